#include "engine/ui/Anchor.h"

#include "engine/input/Input.h"
#include "engine/ui/Root.h"

namespace engine::ui {

void Anchor::Apply() {
    SceneObject& object = GetObject();
    Root* root = object.Parent() ? object.Parent()->GetComponentInParent<Root>() : nullptr;
    if (!root) return;
    // The root's scale first, so that a screen resized since its last frame is already followed.
    root->UpdateScale();
    const float width = static_cast<float>(Screen::Width()) * root->PixelSizeAdjustment();
    const float height = static_cast<float>(root->ActiveHeight());
    const Vector2 at = PivotOffset(m_side);
    const Vector3 corner((at.x - 0.5f) * width, (at.y - 0.5f) * height, 0.0f);
    Transform& t = GetTransform();
    const Vector3 world = root->GetTransform().TransformPoint(corner);
    t.Position(Vector3(world.x, world.y, t.Position().z));
}

}  // namespace engine::ui
