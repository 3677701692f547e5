/*
 * Tests the drag cursor's freshly measured box against the target boxes stored by MeasureTargets,
 * and separately derives a slide tween's vertical end from two reference objects.
 */
#include "team/UtilUITeamFormation.h"

#include <cmath>

#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace VornQel {
// ---- Cursor hit test ----

void UtilUITeamCursorInfo::Awake() {
    MeasureTargets();
    mBounds = engine::ui::Widget::AbsoluteBounds(GetObject());
}

void UtilUITeamCursorInfo::MeasureTargets() {
    targetBounds.clear();
    // An unset target still gets a default box, so both lists keep the same indices.
    for (const engine::Ref<engine::SceneObject>& target : targets)
        targetBounds.push_back(target ? engine::ui::Widget::AbsoluteBounds(*target) : engine::Bounds{});
}

int UtilUITeamCursorInfo::CrashDetectionIndex() {
    mBounds = engine::ui::Widget::AbsoluteBounds(GetObject());
    // Both sizes are checked because the two lists are public and can differ in length.
    for (std::size_t i = 0; i < targetBounds.size() && i < targets.size(); ++i)
        if (targets[i] && targetBounds[i].Intersects(mBounds)) return static_cast<int>(i);
    return -1;
}

engine::SceneObject* UtilUITeamCursorInfo::CrashDetection() {
    const int index = CrashDetectionIndex();
    return index < 0 ? nullptr : targets[static_cast<std::size_t>(index)].Get();
}

// ---- Tween reset ----

void UITeamTeamInfoTweenPosReset::HandleBtnToCheck() {
    // Awake calls Check directly and leaves this flag alone, so the first press still measures
    // again.
    if (bHandleBtnToCheck) return;
    bHandleBtnToCheck = true;
    Check();
}

void UITeamTeamInfoTweenPosReset::Check() {
    auto* tween = GetComponent<engine::ui::TweenPosition>();
    if (!tween || !transA || !transB) return;
    engine::Transform* parent = GetTransform().Parent();
    // Both points go into the parent's space first, so its scale counts: local y of 300 and -120
    // give 420.
    auto local = [parent](engine::SceneObject& o) {
        const engine::Vector3 world = o.GetTransform().Position();
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    const float height = std::fabs(local(*transA).y - local(*transB).y);
    tween->m_to = engine::Vector3(tween->m_to.x, height, tween->m_to.z);
}

}  // namespace VornQel
