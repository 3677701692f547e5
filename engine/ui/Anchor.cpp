/*
 * Each Apply looks up the nearest Root above the object, works out the chosen corner in world
 * space and moves the object there. Two snapshots save work: one keeps the corner while its inputs
 * are unchanged, the other skips writing a position that is already in place.
 */
#include "engine/ui/Anchor.h"

#include <bit>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/ui/Root.h"

namespace engine::ui {
namespace {

// Compares bits, not values: a NaN matches itself and so does not force new work every frame,
// while 0 and -0 count as different and only cost a recalculation.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(const Quaternion& a, const Quaternion& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

// The ui:: prefix is needed because the member overloads named Same hide the free functions.
bool Anchor::Same(const Placement& a, const Placement& b) {
    return a.parent == b.parent && ui::Same(a.target, b.target) && ui::Same(a.local, b.local) &&
           ui::Same(a.parentPosition, b.parentPosition) && ui::Same(a.parentRotation, b.parentRotation) &&
           ui::Same(a.parentScale, b.parentScale);
}

bool Anchor::Same(const Corner& a, const Corner& b) {
    return a.root == b.root && a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight &&
           a.side == b.side && a.scaling == b.scaling && a.manualHeight == b.manualHeight &&
           a.minimumHeight == b.minimumHeight && a.maximumHeight == b.maximumHeight &&
           ui::Same(a.rootPosition, b.rootPosition) && ui::Same(a.rootRotation, b.rootRotation) &&
           ui::Same(a.rootScale, b.rootScale);
}

Vector3 Anchor::CornerInWorld(Root& root) {
    const Transform& rt = root.GetTransform();
    Corner now;
    now.root = &root;
    now.screenWidth = Screen::Width();
    now.screenHeight = Screen::Height();
    now.side = m_side;
    now.scaling = static_cast<int>(root.m_scalingStyle);
    now.manualHeight = root.m_manualHeight;
    now.minimumHeight = root.m_minimumHeight;
    now.maximumHeight = root.m_maximumHeight;
    now.rootPosition = rt.LocalPosition();
    now.rootRotation = rt.LocalRotation();
    now.rootScale = rt.LocalScale();
    // A parent's transform is not part of the snapshot, so a root that has one is worked out anew
    // each time.
    const bool keepable = !rt.Parent() && root.m_scalingStyle != Root::Scaling::FixedSizeOnMobiles;
    if (keepable && m_cornerKept && Same(now, m_corner)) return m_cornerWorld;
    // The root's scale first, so that a screen resized since its last frame is already followed.
    root.UpdateScale();
    const float width = static_cast<float>(now.screenWidth) * root.PixelSizeAdjustment();
    const float height = static_cast<float>(root.ActiveHeight());
    const Vector2 at = PivotOffset(m_side);
    // The corner is measured from the root's centre: with a width of 1280, an offset of 1 gives x
    // = 640, 0.5 gives 0 and 0 gives -640.
    const Vector3 corner((at.x - 0.5f) * width, (at.y - 0.5f) * height, 0.0f);
    const Vector3 world = rt.TransformPoint(corner);
    // UpdateScale may have changed the scale; keeping the one read earlier would make the next
    // comparison fail.
    now.rootScale = rt.LocalScale();
    m_cornerKept = keepable;
    m_corner = now;
    m_cornerWorld = world;
    return world;
}

void Anchor::Apply() {
    SceneObject& object = GetObject();
    // The search starts at the parent, so a Root on this same object is not used.
    Root* root = object.Parent() ? object.Parent()->GetComponentInParent<Root>() : nullptr;
    if (!root) return;
    const Vector3 world = CornerInWorld(*root);
    Transform& t = GetTransform();
    Placement now;
    now.parent = t.Parent();
    // Only x and y follow the corner; the object keeps its own world depth.
    now.target = Vector3(world.x, world.y, t.Position().z);
    now.local = t.LocalPosition();
    if (now.parent) {
        now.parentPosition = now.parent->Position();
        now.parentRotation = now.parent->Rotation();
        now.parentScale = now.parent->LossyScale();
    }
    if (m_placed && Same(now, m_last)) return;
    t.Position(now.target);
    // Read back after the write, so the next call compares against what the transform really
    // holds. If other code moves the object, the local position differs and it is placed again.
    now.local = t.LocalPosition();
    m_last = now;
    m_placed = true;
}

}  // namespace engine::ui
