#pragma once
// A camera as data: projection, viewport and the conversions between world, viewport and screen points.
// Nothing is drawn; game code and the widget toolkit's event system use the conversions.
//
// Conventions: the camera looks along its object's forward (+z), y up. Screen points are pixels of the
// target (the screen, or the target texture when one is set) with the origin at the bottom left; their
// z is the distance along the camera's forward. Viewport points are 0..1 across the camera's own rect.
//
// Degenerate cases give finite numbers, never NaN: a viewport without area has aspect 1 and maps every
// screen point to viewport 0 on its empty axis; a point in the camera's own plane projects as if it lay
// a hair in front. A point behind a perspective camera keeps the projective form (mirrored x and y) with
// a negative z, so callers tell it apart by z < 0.
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    bool m_orthographic = false;
    float m_fieldOfView = 60.0f;      // vertical, degrees
    float m_orthographicSize = 5.0f;  // half the viewed height, world units
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    Rect m_rect = Rect(0, 0, 1, 1);  // normalised viewport
    std::shared_ptr<RenderTexture> m_targetTexture;
    int m_cullingMask = -1;  // a bit per layer
    float m_depth = 0.0f;

    // Width over height of the pixel rect, unless set; Aspect(0) goes back to the pixel rect's.
    float Aspect() const;
    void Aspect(float aspect) { m_aspect = aspect; }
    // The viewport in target pixels: m_rect clipped to 0..1 and scaled by the target size.
    Rect PixelRect() const;
    void PixelRect(const Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;
    // Pictures rendered so far: one per frame while the camera is enabled and active, counted at the end
    // of the frame's tween step (a camera switched off before then renders nothing that frame). A target
    // texture counts the pictures rendered into it too.
    int RenderedFrames() const { return m_renderedFrames; }

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask >> layer & 1) != 0; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // From the near plane through the point: away from the eye for a perspective camera, along the
    // forward for an orthographic one.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled, active camera tagged "MainCamera", in creation order; nullptr when none.
    static Camera* Main();
    // Every enabled, active camera in creation order.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount() { return static_cast<int>(AllCameras().size()); }
    // Forgets the cameras known to Main and AllCameras (the test world's fresh start).
    static void Reset();

    static void Describe(TypeDescriber<Camera>& d);

protected:
    void Awake() override;

private:
    // The frame's pictures of every enabled, active camera.
    static void RenderAll();
    // The camera's own frame: x right, y up, z forward.
    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;
    float TargetWidth() const;
    float TargetHeight() const;

    float m_aspect = 0.0f;
    int m_renderedFrames = 0;
};

}  // namespace engine
