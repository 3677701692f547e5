#include "engine/ui/Anchor.h"

#include <bit>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/ui/Root.h"

namespace engine::ui {
namespace {

bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(const Quaternion& a, const Quaternion& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

bool Anchor::Same(const Placement& a, const Placement& b) {
    return a.parent == b.parent && ui::Same(a.target, b.target) && ui::Same(a.local, b.local) &&
           ui::Same(a.parentPosition, b.parentPosition) && ui::Same(a.parentRotation, b.parentRotation) &&
           ui::Same(a.parentScale, b.parentScale);
}

void Anchor::Apply() {
    SceneObject& object = GetObject();
    Root* root = object.Parent() ? Root::Above(*object.Parent()) : nullptr;
    if (!root) return;
    // The root's scale first, so that a screen resized since its last frame is already followed.
    root->UpdateScale();
    const float width = static_cast<float>(Screen::Width()) * root->PixelSizeAdjustment();
    const float height = static_cast<float>(root->ActiveHeight());
    const Vector2 at = PivotOffset(m_side);
    const Vector3 corner((at.x - 0.5f) * width, (at.y - 0.5f) * height, 0.0f);
    Transform& t = GetTransform();
    const Vector3 world = root->GetTransform().TransformPoint(corner);
    Placement now;
    now.parent = t.Parent();
    now.target = Vector3(world.x, world.y, t.Position().z);
    now.local = t.LocalPosition();
    if (now.parent) {
        now.parentPosition = now.parent->Position();
        now.parentRotation = now.parent->Rotation();
        now.parentScale = now.parent->LossyScale();
    }
    if (m_placed && Same(now, m_last)) return;
    t.Position(now.target);
    now.local = t.LocalPosition();
    m_last = now;
    m_placed = true;
}

}  // namespace engine::ui
