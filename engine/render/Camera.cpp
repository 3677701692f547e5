/*
 * Converts points between world, viewport and screen space for a camera, and keeps a process-wide
 * list of cameras. A world point is turned into the camera's frame, projected to viewport
 * coordinates and scaled by the pixel rect; the reverse functions undo these steps in the opposite
 * order, and the rays are built on them. Awake adds a camera to the list and hooks RenderAll into
 * the frame. Main and RenderAll read the list through AllCameras, which prunes, filters and sorts
 * it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Keeps divisions finite: a zero becomes a tiny value of the same (or positive) sign.
constexpr float kTiny = 1e-6f;
float NonZero(float v) { return std::fabs(v) < kTiny ? (v < 0.0f ? -kTiny : kTiny) : v; }

std::vector<Ref<Camera>>& Known() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::Describe(TypeDescriber<Camera>& d) {
    d.Param("orthographic", &Camera::m_orthographic);
    d.Param("fieldOfView", &Camera::m_fieldOfView);
    d.Param("orthographicSize", &Camera::m_orthographicSize);
    d.Param("nearClipPlane", &Camera::m_nearClipPlane);
    d.Param("farClipPlane", &Camera::m_farClipPlane);
    d.Param("cullingMask", &Camera::m_cullingMask);
    d.Param("depth", &Camera::m_depth);
    // "x y width height", normalised.
    d.Custom(
        "rect",
        [](Camera& c, std::string_view text, ValueContext&) -> std::string {
            float v[4];
            if (!ParseFloats(text, v, 4)) return "expected \"x y width height\"";
            c.m_rect = Rect(v[0], v[1], v[2], v[3]);
            return {};
        },
        [](const Camera& src, Camera& dst, const CloneMap&) { dst.m_rect = src.m_rect; });
    // A render texture document by path.
    d.Custom(
        "targetTexture",
        [](Camera& c, std::string_view text, ValueContext&) -> std::string {
            if (text.empty()) {
                c.m_targetTexture.reset();
                return {};
            }
            // Assigned before the check, so a failed load leaves the camera without a target. A
            // path to a plain Texture2D fails too, because the load yields null for it.
            c.m_targetTexture = RenderTexture::Load(text);
            return c.m_targetTexture ? std::string() : "no render texture " + std::string(text);
        },
        [](const Camera& src, Camera& dst, const CloneMap&) { dst.m_targetTexture = src.m_targetTexture; });
}

void Camera::Awake() {
    // The static initialiser runs once, for the first camera to wake; registering per camera would
    // make RenderAll count a frame several times.
    static const int s_handler = Runtime::AddPhaseHandler(FramePhase::Tweens, &Camera::RenderAll);
    (void)s_handler;
    Known().emplace_back(this);
}

void Camera::RenderAll() {
    for (Camera* c : AllCameras()) {
        ++c->m_renderedFrames;
        if (c->m_targetTexture) ++c->m_targetTexture->m_renderCount;
    }
}

float Camera::TargetWidth() const {
    return static_cast<float>(m_targetTexture ? m_targetTexture->m_width : Screen::Width());
}
float Camera::TargetHeight() const {
    return static_cast<float>(m_targetTexture ? m_targetTexture->m_height : Screen::Height());
}

Rect Camera::PixelRect() const {
    // Clamps both edges rather than the width: x = -0.25 with width 0.5 on an 800 pixel target
    // gives edges 0 and 0.25, so 200 pixels from 0. A negative width ends as 0 through the max
    // below.
    const float x0 = Math::Clamp01(m_rect.x), x1 = Math::Clamp01(m_rect.x + m_rect.width);
    const float y0 = Math::Clamp01(m_rect.y), y1 = Math::Clamp01(m_rect.y + m_rect.height);
    const float w = TargetWidth(), h = TargetHeight();
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

// Stores the rect unclipped; clipping happens when it is read back. A target size below 1 counts
// as 1, so the division stays finite.
void Camera::PixelRect(const Rect& pixels) {
    const float w = std::max(TargetWidth(), 1.0f), h = std::max(TargetHeight(), 1.0f);
    m_rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    if (m_aspect > 0.0f) return m_aspect;
    const Rect r = PixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::ToView(const Vector3& world) const {
    const Transform& t = GetTransform();
    return Quaternion::Inverse(t.Rotation()) * (world - t.Position());
}

Vector3 Camera::FromView(const Vector3& view) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 v = ToView(world);
    const float aspect = Aspect();
    float x, y;
    if (m_orthographic) {
        const float size = NonZero(m_orthographicSize);
        x = v.x / (size * aspect);
        y = v.y / size;
    } else {
        // t is half the view height at distance 1. With 60 degrees it is tan 30 = 0.577, so at
        // depth 10 a point 5.77 up gives y = 1 and viewport y 1, the top edge.
        const float t = NonZero(std::tan(m_fieldOfView * 0.5f * Math::kDeg2Rad));
        const float z = NonZero(v.z);
        x = v.x / (z * t * aspect);
        y = v.y / (z * t);
    }
    // Returns the true v.z, not the nudged divisor, so the sign still tells front from behind.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, v.z};
}

// Here viewport.z is the depth at which to place the point. At depth 0 a perspective camera
// returns its own position whatever x and y are, so that depth cannot be mapped back.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float aspect = Aspect();
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    Vector3 v;
    if (m_orthographic) {
        v = {nx * m_orthographicSize * aspect, ny * m_orthographicSize, viewport.z};
    } else {
        const float t = std::tan(m_fieldOfView * 0.5f * Math::kDeg2Rad);
        v = {nx * t * aspect * viewport.z, ny * t * viewport.z, viewport.z};
    }
    return FromView(v);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, m_nearClipPlane});
    if (m_orthographic) return Ray(origin, GetTransform().Forward());
    // The point one unit ahead always differs from the eye, so the direction is never zero.
    const Vector3 ahead = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    // The eye, the near-plane origin and this point lie on one line, so the difference from the
    // eye is also the direction from the origin.
    return Ray(origin, ahead - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::vector<Camera*> Camera::AllCameras() {
    auto& known = Known();
    std::erase_if(known, [](const Ref<Camera>& c) { return !c; });
    std::vector<Camera*> out;
    for (const auto& c : known)
        if (c->IsActiveAndEnabled()) out.push_back(c.Get());
    // Known holds cameras in the order they woke; sorting by id makes Main's choice among several
    // tagged cameras independent of that.
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->InstanceId() < b->InstanceId(); });
    return out;
}

Camera* Camera::Main() {
    for (Camera* c : AllCameras())
        if (c->GetObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

// Cameras that are already awake do not come back, since Awake is what adds them.
void Camera::Reset() { Known().clear(); }

}  // namespace engine
