/*
 * Turns touches and the mouse into messages on scene objects. Each pass updates the roots, runs
 * every touch through HandlePointer and then the mouse through the same function under its own id,
 * so both share the press, drag and click rules. Raycast does the hit testing: it gathers the
 * current targets afresh, then walks the cameras from the top and picks the best target under the
 * point. Pointers, selection, hover and click history live in one State, which is updated before
 * most messages go out so that receivers can query it. Objects are remembered there by Ref,
 * because a receiver may destroy them between two steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// One finger, or the mouse, from its press to its release. The pressed object receives the drag
// messages wherever the pointer goes, and the camera that saw the press stays in use for the whole
// gesture.
struct Pointer {
    bool down = false;
    Ref<SceneObject> pressed;
    Ref<Camera> camera;
    Vector2 pressPosition, lastPosition;
    bool dragging = false;
    Ref<SceneObject> over;  // under the pointer while it drags
};

struct State {
    std::map<int, Pointer> pointers;
    Ref<SceneObject> selected, hovered, lastClicked;
    double lastClickTime = 0.0;
    std::int64_t lastClickedId = 0, lastClickFrame = 0;
    Vector2 currentPosition, lastMouse;
    int currentId = 0;
    Ref<Camera> currentCamera;
    bool registered = false;
};

State& S() {
    static State s;
    return s;
}

// A touch target: its rectangle in its own space and its sort keys.
struct Target {
    SceneObject* object;
    Rect rect;
    int panelDepth;
    int depth;
};

Widget* OwnWidget(const SceneObject& o) {
    for (Widget* w : o.GetComponents<Widget>())
        if (w->Enabled()) return w;
    return nullptr;
}

// The target of an object, when it is one and can take a touch now.
std::optional<Target> TargetOf(SceneObject& o) {
    if (!o.ActiveInHierarchy()) return std::nullopt;
    Rect rect;
    bool target = false;
    // The first enabled HitArea decides the rectangle, ahead of the widget's own, even when the
    // widget is flagged as a target.
    for (HitArea* h : o.GetComponents<HitArea>())
        if (h->Enabled()) {
            rect = h->LocalRect();
            target = true;
            break;
        }
    // Looked up even when a HitArea gave the rectangle, as the widget still supplies the alpha and
    // the depth.
    Widget* widget = OwnWidget(o);
    if (!target && widget && widget->m_raycastTarget) {
        rect = widget->LocalRect();
        target = true;
    }
    if (!target || rect.width <= 0.0f || rect.height <= 0.0f) return std::nullopt;
    const Panel* panel = Panel::Find(o);
    const float alpha = widget ? widget->FinalAlpha() : (panel ? panel->FinalAlpha() : 1.0f);
    if (alpha <= 0.001f) return std::nullopt;
    int depth = 0;
    if (widget) {
        depth = widget->m_depth;
    } else {
        // INT_MIN marks that no visible widget was found, which keeps negative depths usable:
        // widgets at -5 and -2 give -2, and none at all gives 0.
        int best = INT_MIN;
        for (const Widget* w : o.GetComponentsInChildren<Widget>())
            if (w->IsVisible()) best = std::max(best, w->m_depth);
        depth = best == INT_MIN ? 0 : best;
    }
    return Target{&o, rect, panel ? panel->m_depth : 0, depth};
}

std::vector<Target> AllTargets() {
    std::vector<SceneObject*> objects;
    for (HitArea* h : SceneObject::FindObjectsOfType<HitArea>()) objects.push_back(&h->GetObject());
    for (Widget* w : SceneObject::FindObjectsOfType<Widget>())
        if (w->m_raycastTarget) objects.push_back(&w->GetObject());
    // An object with both a HitArea and a flagged widget is listed twice; sorting puts the equal
    // pointers side by side for unique. The address order does not affect the hit, since Above
    // ranks targets by depth and instance id.
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    std::vector<Target> out;
    for (SceneObject* o : objects)
        if (auto t = TargetOf(*o)) out.push_back(*t);
    return out;
}

// Event cameras that can take touches, topmost first.
std::vector<Camera*> EventCameras() {
    std::vector<Camera*> out;
    for (EventCamera* e : SceneObject::FindObjectsOfType<EventCamera>()) {
        Camera* c = e->Enabled() ? e->GetCamera() : nullptr;
        if (c && c->IsActiveAndEnabled()) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        return a->m_depth != b->m_depth ? a->m_depth > b->m_depth : a->InstanceId() > b->InstanceId();
    });
    return out;
}

int EventMask(const Camera& c) {
    const EventCamera* e = c.GetComponent<EventCamera>();
    // A camera without an EventCamera is limited by its culling mask alone, because -1 has every
    // bit set. With a culling mask of 6 and an event mask of 3, the result is 2: layer 1 only.
    return c.m_cullingMask & (e ? e->m_eventMask : -1);
}

bool SeesLayer(const Camera& c, int layer) {
    // The range test comes first because shifting a 32-bit int by a negative count or by 32 or
    // more is undefined.
    return layer >= 0 && layer < 32 && (EventMask(c) >> layer & 1) != 0;
}

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line from a
// to b the point lies, and zero means on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The rectangle through the camera contains the screen point: a convex quad, either winding.
bool Contains(const Camera& camera, const Transform& space, const Rect& r, Vector2 screen) {
    // Listed around the outline, so that each corner and the next form an edge; another order
    // would cross the quad over itself.
    const Vector3 local[4] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    Vector2 q[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 s = camera.WorldToScreenPoint(space.TransformPoint(local[i]));
        if (!camera.m_orthographic && s.z <= 0.0f) return false;  // behind the eye
        q[i] = Vector2(s.x, s.y);
    }
    // Adds the two triangles of the quad. A rectangle seen edge-on collapses to a line, where the
    // side test below could accept points beyond its ends.
    if (std::fabs(Cross(q[0], q[1], q[2])) + std::fabs(Cross(q[0], q[2], q[3])) < 1e-6f)
        return false;  // no area
    bool positive = false, negative = false;
    // The point is inside when it lies on the same side of all four edges. For corners (0,0),
    // (0,10), (10,10), (10,0), the point (5,5) gives -50 four times and is inside; (15,5) gives
    // -150 on the first edge and +50 on the third and is outside. A zero sets neither flag, so the
    // border counts as inside.
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[i], q[(i + 1) % 4], screen);
        positive |= c > 0.0f;
        negative |= c < 0.0f;
    }
    return !(positive && negative);
}

bool InsideClipping(const Camera& camera, const SceneObject& o, Vector2 screen) {
    // Every clipping panel up the chain must contain the point. Each test runs in that panel's own
    // space, so a moved, scaled or rotated panel needs no special case.
    for (const Panel* p = Panel::Find(o); p; p = p->ParentPanel()) {
        if (p->m_clipping == Panel::Clipping::None) continue;
        Vector2 local;
        if (!EventSystem::ScreenToLocal(camera, p->GetTransform(), screen, local)) return false;
        const Rect r = p->FinalClipRegion();
        if (local.x < r.XMin() || local.x > r.XMax() || local.y < r.YMin() || local.y > r.YMax())
            return false;
    }
    return true;
}

bool Above(const Target& a, const Target& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.object->InstanceId() > b.object->InstanceId();
}

// Sends a notification to every component of the object that handles it, stopping as soon as the object
// is gone or inactive (a receiver may destroy it at once).
void Deliver(SceneObject* object, const std::string& name, MessageArg arg = {}) {
    if (!object || !object->ActiveInHierarchy()) return;
    Ref<SceneObject> ref(object);
    // Receivers are collected before the first call, as a handler may add or remove components and
    // upset a walk over the live list. Each is held by Ref, so one destroyed on the way is
    // skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->Components())
        if (c->Type().FindMessage(name)) receivers.emplace_back(c.get());
    const MessageArg args[1] = {std::move(arg)};
    // A default argument holds monostate and becomes an empty span, so that OnClick arrives with
    // no arguments, while OnPress(false) arrives with one.
    const std::span<const MessageArg> span = std::holds_alternative<std::monostate>(args[0])
                                                 ? std::span<const MessageArg>()
                                                 : std::span<const MessageArg>(args, 1);
    for (auto& c : receivers) {
        if (!ref || !ref->ActiveInHierarchy()) return;
        if (!c) continue;
        if (const MessageHandler* h = c->Type().FindMessage(name)) (*h)(*c, span);
    }
}

void MoveSelection(SceneObject* object) {
    State& s = S();
    SceneObject* old = s.selected.Get();
    if (old == object) return;
    // Stored before the messages, so a handler that asks for the selected object already gets the
    // new one.
    s.selected = object;
    Deliver(old, "OnSelect", false);
    Deliver(object, "OnSelect", true);
}

void Release(Pointer& p, Vector2 position, bool canceled) {
    State& s = S();
    SceneObject* pressed = p.pressed.Get();
    p.down = false;
    if (!pressed) return;
    s.currentCamera = p.camera;
    // Hit-tested before any message goes out, since OnDragEnd can move objects or, in
    // DragDropItem, turn hit areas back on. OnDrop and the click test both use this result.
    Ref<SceneObject> hit(EventSystem::Raycast(position));
    if (p.dragging) {
        Deliver(p.pressed.Get(), "OnDragEnd");
        if (!canceled && hit && hit != p.pressed)
            Deliver(hit.Get(), "OnDrop", static_cast<Object*>(p.pressed.Get()));
    }
    Deliver(p.pressed.Get(), "OnPress", false);
    if (canceled || p.dragging || !p.pressed || hit != p.pressed) return;
    // Recorded before OnClick, so its receivers already read this click's id and frame.
    s.lastClickedId = p.pressed->InstanceId();
    s.lastClickFrame = Clock::FrameCount();
    Deliver(p.pressed.Get(), "OnClick");
    const double now = Clock::UnscaledTime();
    if (p.pressed && s.lastClicked == p.pressed &&
        now - s.lastClickTime <= EventSystem::kDoubleClickSeconds) {
        // Forgetting the object makes the next click start a new pair: clicks at 0.0, 0.2 and 0.4
        // seconds give one OnDoubleClick, at 0.2, and not a second at 0.4.
        s.lastClicked.Reset();
        Deliver(p.pressed.Get(), "OnDoubleClick");
    } else {
        s.lastClicked = p.pressed;
        s.lastClickTime = now;
    }
}

void HandlePointer(int id, TouchPhase phase, Vector2 position) {
    State& s = S();
    Pointer& p = s.pointers[id];
    s.currentId = id;
    s.currentPosition = position;
    switch (phase) {
        case TouchPhase::Began: {
            // A press whose release never came ends without a click.
            if (p.down) Release(p, p.lastPosition, true);
            p = Pointer{};
            p.down = true;
            p.pressPosition = p.lastPosition = position;
            Camera* camera = nullptr;
            SceneObject* hit = EventSystem::Raycast(position, &camera);
            p.pressed = hit;
            p.camera = camera;
            s.currentCamera = camera;
            Deliver(hit, "OnPress", true);
            MoveSelection(hit);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            if (!p.down) break;
            s.currentCamera = p.camera;
            // The press hit nothing, or its object has been destroyed: the position is still
            // followed, but no drag starts or continues.
            if (!p.pressed) {
                p.lastPosition = position;
                break;
            }
            // Pressed at x = 100, a move to 106 is within the threshold of 10 and only updates
            // lastPosition. A move to 112 starts the drag, and resetting lastPosition to 100 makes
            // the first delta 12 rather than 6.
            if (!p.dragging && (position - p.pressPosition).Magnitude() > EventSystem::kDragThreshold) {
                p.dragging = true;
                p.lastPosition = p.pressPosition;  // the first OnDrag carries the movement since the press
                Deliver(p.pressed.Get(), "OnDragStart");
            }
            const Vector2 delta = position - p.lastPosition;
            p.lastPosition = position;
            if (p.dragging) {
                p.over = EventSystem::Raycast(position);
                // A finger held still refreshes what it is over but sends no empty OnDrag.
                if (delta.SqrMagnitude() > 0.0f) Deliver(p.pressed.Get(), "OnDrag", delta);
            }
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (p.down) Release(p, position, phase == TouchPhase::Canceled);
            s.pointers.erase(id);
            break;
    }
}

void UpdateMouse() {
    State& s = S();
    const Vector2 mouse = Input::MousePosition();
    const bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0),
               up = Input::GetMouseButtonUp(0);
    const bool moved = !(mouse == s.lastMouse);
    s.lastMouse = mouse;
    if (down)
        HandlePointer(EventSystem::kMouseId, TouchPhase::Began, mouse);
    else if (held)
        HandlePointer(EventSystem::kMouseId, moved ? TouchPhase::Moved : TouchPhase::Stationary, mouse);
    else if (up)
        HandlePointer(EventSystem::kMouseId, TouchPhase::Ended, mouse);
    // Hover follows the mouse only once it moves or clicks, so an idle mouse at the corner hovers nothing.
    if (!moved && !down && !up) return;
    SceneObject* over = EventSystem::Raycast(mouse);
    SceneObject* old = s.hovered.Get();
    if (over == old) return;
    s.hovered = over;
    s.currentId = EventSystem::kMouseId;
    s.currentPosition = mouse;
    Deliver(old, "OnHover", false);
    Deliver(over, "OnHover", true);
}

}  // namespace

void EventCamera::Awake() { EventSystem::EnsureRegistered(); }

Rect HitArea::LocalRect() const {
    // Both sizes must be positive for the area's own rectangle: centre (10, 0) and size (40, 20)
    // give the corner (-10, -10) and x from -10 to 30. Otherwise the widget's rectangle is used,
    // shifted by the centre.
    if (m_size.x > 0.0f && m_size.y > 0.0f) return Rect(m_center - m_size * 0.5f, m_size);
    const Widget* w = OwnWidget(GetObject());
    if (!w) return Rect();
    Rect r = w->LocalRect();
    r.x += m_center.x;
    r.y += m_center.y;
    return r;
}

SceneObject* EventSystem::Raycast(Vector2 screen, Camera** cameraOut) {
    if (cameraOut) *cameraOut = nullptr;
    const std::vector<Target> targets = AllTargets();
    // The first camera with a hit ends the search, so a target seen by a lower camera is reached
    // only where the higher ones find nothing, whatever its depth.
    for (Camera* camera : EventCameras()) {
        if (!camera->PixelRect().Contains(screen)) continue;
        const Target* best = nullptr;
        for (const Target& t : targets) {
            if (!SeesLayer(*camera, t.object->Layer())) continue;
            // The depth comparison comes before the projection and clipping tests, sparing those
            // for targets that could not win anyway.
            if (best && !Above(t, *best)) continue;
            if (!Contains(*camera, t.object->GetTransform(), t.rect, screen)) continue;
            if (!InsideClipping(*camera, *t.object, screen)) continue;
            best = &t;
        }
        if (best) {
            if (cameraOut) *cameraOut = camera;
            return best->object;
        }
    }
    return nullptr;
}

bool EventSystem::ScreenPointOf(const SceneObject& object, Vector2& screen) {
    Rect rect;
    if (auto t = TargetOf(const_cast<SceneObject&>(object))) {
        rect = t->rect;
    } else if (const Widget* w = OwnWidget(object)) {
        rect = w->LocalRect();
    } else {
        return false;
    }
    const Vector3 centre = object.GetTransform().TransformPoint(Vector3(rect.Center()));
    // Only the centre is tested against the cameras, not what covers it: a Raycast at the
    // resulting point may return another object.
    for (Camera* camera : EventCameras()) {
        if (!SeesLayer(*camera, object.Layer())) continue;
        const Vector3 s = camera->WorldToScreenPoint(centre);
        if (!camera->m_orthographic && s.z <= 0.0f) continue;
        if (!camera->PixelRect().Contains(Vector2(s.x, s.y))) continue;
        screen = Vector2(s.x, s.y);
        return true;
    }
    return false;
}

bool EventSystem::ScreenToLocal(const Camera& camera, const Transform& space, Vector2 screen,
                                Vector2& local) {
    const Ray ray = camera.ScreenPointToRay(Vector3(screen));
    const Vector3 normal = space.Forward();
    const float denominator = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denominator) < 1e-6f) return false;
    // Distance along the ray to the plane: from z = -10 looking along +z at a plane through z = 0,
    // it is 10 / 1 = 10. An orthographic camera may use a negative value, as its rays have no eye
    // to lie behind.
    const float t = Vector3::Dot(space.Position() - ray.origin, normal) / denominator;
    if (!camera.m_orthographic && t < 0.0f) return false;
    const Vector3 p = space.InverseTransformPoint(ray.GetPoint(t));
    local = Vector2(p.x, p.y);
    return true;
}

Vector3 EventSystem::PixelDeltaIn(const Transform* space, Vector2 pixelDelta) {
    const Camera* camera = CurrentCamera();
    if (!space || !camera) return Vector3(pixelDelta);
    const Vector2 now = CurrentTouchPosition();
    Vector2 a, b;
    // Projects the points before and after the movement onto the plane and subtracts them, which
    // takes in camera zoom and the scale of the space: where one unit covers two pixels, 10 pixels
    // become 5 units. It relies on the current position being the one the movement ended at, which
    // HandlePointer sets before it sends OnDrag.
    if (!ScreenToLocal(*camera, *space, now - pixelDelta, a) || !ScreenToLocal(*camera, *space, now, b))
        return Vector3(pixelDelta);
    return Vector3(b - a);
}

Vector2 EventSystem::CurrentTouchPosition() { return S().currentPosition; }
int EventSystem::CurrentTouchId() { return S().currentId; }
PointerEventData EventSystem::CurrentPointerEvent(SceneObject* target, Vector2 delta) {
    return PointerEventData{S().currentId, S().currentPosition, delta, target};
}
Camera* EventSystem::CurrentCamera() { return S().currentCamera.Get(); }
SceneObject* EventSystem::SelectedObject() { return S().selected.Get(); }

void EventSystem::Select(SceneObject* object) { MoveSelection(object); }

void EventSystem::Deselect(const SceneObject* object) {
    if (object && S().selected.Get() == object) MoveSelection(nullptr);
}

SceneObject* EventSystem::HoveredObject() {
    // The map is ordered by id, so with several dragging fingers the lowest id answers, and with
    // null if nothing is under it. The mouse is left out because s.hovered already follows it
    // during a drag.
    for (const auto& [id, p] : S().pointers)
        if (p.dragging && id != kMouseId) return p.over.Get();
    return S().hovered.Get();
}

bool EventSystem::IsDragging() {
    for (const auto& [id, p] : S().pointers)
        if (p.dragging) return true;
    return false;
}

std::int64_t EventSystem::LastClickedId() { return S().lastClickedId; }
std::int64_t EventSystem::LastClickFrame() { return S().lastClickFrame; }

void EventSystem::Process() {
    // Comes before any hit test, so that the targets are tested with the roots already updated.
    Root::UpdateAll();
    // A copy: a receiver may feed input or start another pass of nothing but reading.
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) HandlePointer(t.fingerId, t.phase, t.position);
    UpdateMouse();
}

void EventSystem::EnsureRegistered() {
    State& s = S();
    if (s.registered) return;
    s.registered = true;
    Runtime::AddPhaseHandler(FramePhase::UIEvents, [] { EventSystem::Process(); });
}

void EventSystem::Reset() {
    State& s = S();
    // The registration flag outlives the reset, because the phase handler is not removed: if it
    // were cleared, the next camera to wake would add a second handler and each frame's input
    // would be processed twice.
    const bool registered = s.registered;
    s = State{};
    s.registered = registered;
}

}  // namespace engine::ui
