/*
 * Turns the toolkit's press and drag notifications on a handle into four callbacks. Press and drag
 * start report the roster item, while move and release report the object that lies under the
 * finger or receives the drop. BlindFuntion has to run before the first touch, or the
 * notifications are merely logged.
 */
#include "ui/UtilUIStandbyPlayerFormationControl.h"

#include "engine/ui/EventSystem.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

void MissingDelegate() { UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4"); }

}  // namespace

void UtilUIStandbyPlayerFormationControl::BlindFuntion(
    std::function<void(engine::SceneObject*, bool)> press, std::function<void(engine::SceneObject*)> start,
    std::function<void(engine::SceneObject*, engine::Vector2)> move,
    std::function<void(engine::SceneObject*)> release) {
    // The four callbacks are replaced together, so an empty argument unbinds that event.
    pressEvent = std::move(press);
    dragStartEvent = std::move(start);
    dragMoveEvent = std::move(move);
    dragReleaseEvent = std::move(release);
}

engine::SceneObject* UtilUIStandbyPlayerFormationControl::Item() const {
    // During a drag the handle's parent is no longer the item, so the object saved at drag start
    // is used. m_item keeps its value after the drag, but it is ignored once IsDragging() is
    // false.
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
    // With nothing under the finger there is no move to report, and the last reported object
    // stands.
    if (!under) return;
    if (dragMoveEvent)
        dragMoveEvent(under, engine::Vector2{});
    else
        MissingDelegate();
}

void UtilUIStandbyPlayerFormationControl::OnDragDropRelease(engine::SceneObject* surface) {
    // The release callback may destroy this handle. The reference is tested again afterwards, and
    // the base class finishes the drop only if the handle still exists.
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
    // The message names differ from the method names here: the base class already has OnDragStart,
    // OnDrag and OnDragEnd, which the bound methods call.
    d.Message("OnDragStart", &UtilUIStandbyPlayerFormationControl::OnDragStartEvent);
    d.Message("OnDrag", &UtilUIStandbyPlayerFormationControl::OnDragEvent);
    d.Message("OnDragEnd", &UtilUIStandbyPlayerFormationControl::OnDragEndEvent);
}

}  // namespace VornQel
