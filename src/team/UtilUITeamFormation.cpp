#include "team/UtilUITeamFormation.h"

#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

void MissingDelegate() { UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4"); }

}  // namespace

// ---- Drag handle ----

void UtilUIStandbyPlayerFormationControl::BlindFuntion(
    std::function<void(engine::SceneObject*, bool)> press, std::function<void(engine::SceneObject*)> start,
    std::function<void(engine::SceneObject*, engine::Vector2)> move,
    std::function<void(engine::SceneObject*)> release) {
    pressEvent = std::move(press);
    dragStartEvent = std::move(start);
    dragMoveEvent = std::move(move);
    dragReleaseEvent = std::move(release);
}

engine::SceneObject* UtilUIStandbyPlayerFormationControl::Item() const {
    if (!IsDragging() || !m_item) return GetObject().Parent();
    return m_item.Get();
}

void UtilUIStandbyPlayerFormationControl::OnPress(bool pressed) {
    if (pressEvent)
        pressEvent(Item(), pressed);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayerFormationControl::OnDragStartEvent() {
    // The toolkit lifts the handle under the root, so the item is taken first.
    m_item = GetObject().Parent();
    OnDragStart();
    if (dragStartEvent)
        dragStartEvent(m_item.Get());
    else
        MissingDelegate();
}

void UtilUIStandbyPlayerFormationControl::OnDragDropMove(const engine::Vector3&) {
    engine::SceneObject* under =
        engine::ui::EventSystem::Raycast(engine::ui::EventSystem::CurrentTouchPosition());
    if (!under) return;
    if (dragMoveEvent)
        dragMoveEvent(under, engine::Vector2{});
    else
        MissingDelegate();
}

void UtilUIStandbyPlayerFormationControl::OnDragDropRelease(engine::SceneObject* surface) {
    engine::Ref<UtilUIStandbyPlayerFormationControl> keep(this);
    if (dragReleaseEvent)
        dragReleaseEvent(surface);
    else
        MissingDelegate();
    if (keep) DragDropItem::OnDragDropRelease(surface);
}

void UtilUIStandbyPlayerFormationControl::Describe(
    engine::TypeDescriber<UtilUIStandbyPlayerFormationControl>& d) {
    d.Param("cloneOnDrag", &UtilUIStandbyPlayerFormationControl::m_cloneOnDrag);
    d.Param("interactable", &UtilUIStandbyPlayerFormationControl::m_interactable);
    d.Message("OnPress", &UtilUIStandbyPlayerFormationControl::OnPress);
    d.Message("OnDragStart", &UtilUIStandbyPlayerFormationControl::OnDragStartEvent);
    d.Message("OnDrag", &UtilUIStandbyPlayerFormationControl::OnDragEvent);
    d.Message("OnDragEnd", &UtilUIStandbyPlayerFormationControl::OnDragEndEvent);
}

// ---- Cursor hit test ----

void UtilUITeamCursorInfo::Awake() {
    MeasureTargets();
    mBounds = engine::ui::Widget::AbsoluteBounds(GetObject());
}

void UtilUITeamCursorInfo::MeasureTargets() {
    targetBounds.clear();
    for (const engine::Ref<engine::SceneObject>& target : targets)
        targetBounds.push_back(target ? engine::ui::Widget::AbsoluteBounds(*target) : engine::Bounds{});
}

int UtilUITeamCursorInfo::CrashDetectionIndex() {
    mBounds = engine::ui::Widget::AbsoluteBounds(GetObject());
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
    if (bHandleBtnToCheck) return;
    bHandleBtnToCheck = true;
    Check();
}

void UITeamTeamInfoTweenPosReset::Check() {
    auto* tween = GetComponent<engine::ui::TweenPosition>();
    if (!tween || !transA || !transB) return;
    engine::Transform* parent = GetTransform().Parent();
    auto local = [parent](engine::SceneObject& o) {
        const engine::Vector3 world = o.GetTransform().Position();
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    const float height = std::fabs(local(*transA).y - local(*transB).y);
    tween->m_to = engine::Vector3(tween->m_to.x, height, tween->m_to.z);
}

}  // namespace VornQel
