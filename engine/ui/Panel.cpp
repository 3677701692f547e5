/*
 * Answers where a panel's region lies, how opaque it ends up and whether a point shows in it.
 * Nesting is resolved by walking up the scene objects on each call, with nothing cached, so
 * changes of parent or alpha count at once.
 */
#include "engine/ui/Panel.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/ui/Root.h"

namespace engine::ui {

void Panel::Alpha(float alpha) { m_alpha = Math::Clamp01(alpha); }

Panel* Panel::Find(const SceneObject& object) {
    // A disabled panel is passed over, and the search goes on to the objects above it.
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (Panel* p : o->GetComponents<Panel>())
            if (p->Enabled()) return p;
    return nullptr;
}

Panel* Panel::ParentPanel() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? Find(*parent) : nullptr;
}

float Panel::FinalAlpha() const {
    if (!IsActiveAndEnabled()) return 0.0f;
    float alpha = m_alpha;
    // Disabled panels on the way up add no factor, as ParentPanel skips them. Alphas of 0.5 in a
    // panel and 0.5 in its parent give 0.25.
    for (const Panel* p = ParentPanel(); p; p = p->ParentPanel()) alpha *= p->m_alpha;
    return alpha;
}

Rect Panel::FinalClipRegion() const {
    const Vector2 centre = m_clipCenter + m_clipOffset;
    // The rectangle starts at its lower left: size 300 x 200 around (0, 0) starts at (-150, -100).
    return Rect(centre - m_clipSize * 0.5f, m_clipSize);
}

std::array<Vector3, 4> Panel::WorldCorners() const {
    Rect r;
    const Transform* space = &GetTransform();
    if (m_clipping == Clipping::Clip) {
        r = FinalClipRegion();
    } else {
        // The screen in the root's units, centred on the root; in pixels around the panel without one.
        const Root* root = GetObject().GetComponentInParent<Root>();
        const float adjustment = root ? root->PixelSizeAdjustment() : 1.0f;
        const float w = static_cast<float>(Screen::Width()) * adjustment;
        const float h = static_cast<float>(Screen::Height()) * adjustment;
        r = Rect(-w * 0.5f, -h * 0.5f, w, h);
        // The rectangle is in the root's units here, so the root's transform must take the corners
        // to world space, not the panel's.
        if (root) space = &root->GetTransform();
    }
    return {space->TransformPoint(Vector3(r.XMin(), r.YMin())),
            space->TransformPoint(Vector3(r.XMin(), r.YMax())),
            space->TransformPoint(Vector3(r.XMax(), r.YMax())),
            space->TransformPoint(Vector3(r.XMax(), r.YMin()))};
}

bool Panel::IsVisible(const Vector3& worldPoint) const {
    if (m_clipping == Clipping::None) return true;
    const Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
    const Rect r = FinalClipRegion();
    // Points exactly on the border count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine::ui
