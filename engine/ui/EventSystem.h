#pragma once
// The widget toolkit's touch and mouse dispatch. At the frame's UI-event step it hit-tests each touch and
// the mouse against the touch targets seen by the event cameras, then sends the toolkit's notifications
// as by-name messages to every component of the object hit: OnPress(bool), OnClick, OnDoubleClick,
// OnHover(bool) (mouse only), OnSelect(bool), OnDragStart, OnDrag(Vector2 pixels), OnDragEnd and
// OnDrop(SceneObject* dragged) to the object under the release.
//
// Touch targets are our own rectangles, not physics colliders: an object with an enabled HitArea, or a
// widget flagged raycastTarget. A target takes a touch when it is active, not fully transparent (its
// widget's final alpha, else its panel's), inside the clip regions of its panels and on a layer its
// camera sees. The topmost target wins: cameras by higher depth first; within a camera the higher panel
// depth, then the higher widget depth (for a target without its own widget, the highest depth of the
// visible widgets below it), then the later-created object. A target without any handler still takes the
// touch, which is how a full-screen panel blocks what lies under it.
//
// A click is a press and a release on the same object with no drag between; a drag starts once the
// pointer has moved more than kDragThreshold pixels from where it pressed (the first OnDrag then carries
// the whole movement since the press, so the deltas add up to the pointer's path). Two clicks on one
// object within kDoubleClickSeconds of real time add OnDoubleClick. Order on release: OnDragEnd, OnDrop,
// OnPress(false), OnClick, OnDoubleClick. A receiver may destroy its object, at once or deferred, inside
// any notification: later notifications of that pointer skip it.
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace engine::ui {

// Marks a camera whose view takes touches (typically the UI camera under a Root, orthographic, size 1).
class EventCamera : public Component {
    ENGINE_COMPONENT(EventCamera)
public:
    int m_eventMask = -1;  // layers it hit-tests, within the camera's culling mask

    Camera* GetCamera() const { return GetComponent<Camera>(); }
    static void Describe(TypeDescriber<EventCamera>& d) { d.Param("eventMask", &EventCamera::m_eventMask); }

protected:
    void Awake() override;
};

// A touch rectangle in the object's space: centre and size, or, with a zero size, the rectangle of the
// widget on the same object.
class HitArea : public Component {
    ENGINE_COMPONENT(HitArea)
public:
    Vector2 m_center;
    Vector2 m_size;

    // Zero size when neither a size nor a widget gives one.
    Rect LocalRect() const;
    static void Describe(TypeDescriber<HitArea>& d) {
        d.Param("center", &HitArea::m_center);
        d.Param("size", &HitArea::m_size);
    }
};

// The record of one pointer notification, for listeners that want more than the notification itself:
// the pointer's id (EventSystem::kMouseId for the mouse), its screen position in pixels, the movement
// that came with a drag notification (zero for the others) and the object notified.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    SceneObject* target = nullptr;
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;
    static constexpr double kDoubleClickSeconds = 0.25;
    static constexpr int kMouseId = -1;  // the pointer id of the mouse's left button

    // The topmost touch target at a screen point, and the camera that sees it; nullptr when none.
    static SceneObject* Raycast(Vector2 screen, Camera** camera = nullptr);
    // Where a person would touch the object: the centre of its touch rectangle (of its widget when it is
    // no target) through the first event camera that shows it on screen. False when none does.
    static bool ScreenPointOf(const SceneObject& object, Vector2& screen);
    // The screen point on the plane of a transform, in that transform's space; false when the camera's
    // ray runs along the plane or (perspective) meets it behind the eye.
    static bool ScreenToLocal(const Camera& camera, const Transform& space, Vector2 screen, Vector2& local);
    // The current pointer's movement in pixels turned into the units of a space, through the camera that
    // took the touch; 1:1 when there is no camera or no space.
    static Vector3 PixelDeltaIn(const Transform* space, Vector2 pixelDelta);

    // The pointer of the notification being delivered (or of the last one processed).
    static Vector2 CurrentTouchPosition();
    static int CurrentTouchId();
    static Camera* CurrentCamera();
    // The record of the notification being delivered to `target`, with the drag movement when it is one.
    static PointerEventData CurrentPointerEvent(SceneObject* target, Vector2 delta = {});
    // Under the mouse, or under a finger that is dragging; nullptr when nothing is.
    static SceneObject* HoveredObject();
    // The selected object: the one last pressed or selected by code; nullptr after a press on nothing and
    // once it is deselected.
    static SceneObject* SelectedObject();
    // Selection by code, told as a press tells it: OnSelect(false) to the object selected before,
    // OnSelect(true) to the new one; nothing when it is already selected. A field that leaves its
    // selection (a submit, a hide) deselects itself here too, so that the next press on it selects it
    // again; Deselect does nothing when another object is selected.
    static void Select(SceneObject* object);
    static void Deselect(const SceneObject* object);
    static bool IsDragging();
    // The instance id of the object that took the last click, and the frame of that click (0, 0 before
    // any), so that a driver can tell whether its click arrived where it aimed.
    static std::int64_t LastClickedId();
    static std::int64_t LastClickFrame();

    // One dispatch pass over this frame's input (the frame's UI-event step calls it).
    static void Process();
    // Hooks Process into the frame once; event cameras call it when they wake.
    static void EnsureRegistered();
    // Forgets pointers, selection and hover.
    static void Reset();
};

}  // namespace engine::ui
