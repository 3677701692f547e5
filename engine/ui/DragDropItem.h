#pragma once
// Drag a widget out of its place and drop it on another object. While dragged the item (or, with
// cloneOnDrag, a copy of it) follows the finger under the UI root, so no clipping panel hides it, and its
// touch rectangles are off, so the touch finds what lies under it. Game classes override the three
// virtuals; the base release puts the item into a DragDropContainer under the finger, or back where it
// came from when dropped on anything else or on nothing (a copy is then destroyed; an item whose old
// parent was destroyed meanwhile stays where it was dropped).
//
// The item, its copy or the surface may be destroyed inside any of the virtuals: later steps of that drag
// skip what is gone.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

// A place that takes dropped items: they become children of the target (this object when not set), and a
// Grid or Table there lays them out again.
class DragDropContainer : public Component {
    ENGINE_COMPONENT(DragDropContainer)
public:
    Ref<SceneObject> m_reparentTarget;

    SceneObject& Target() const { return m_reparentTarget ? *m_reparentTarget : GetObject(); }
    static void Describe(TypeDescriber<DragDropContainer>& d) {
        d.Param("reparentTarget", &DragDropContainer::m_reparentTarget);
    }
};

class DragDropItem : public Component {
    ENGINE_COMPONENT(DragDropItem)
public:
    bool m_cloneOnDrag = false;
    bool m_interactable = true;

    bool IsDragging() const { return m_dragging; }
    // The object that moves: this item's, or the copy made for the current drag.
    SceneObject* Dragged() const { return m_moving.Get(); }

    void OnDragStart();
    void OnDrag(Vector2 delta);
    void OnDragEnd();

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("cloneOnDrag", &DragDropItem::m_cloneOnDrag);
        d.Param("interactable", &DragDropItem::m_interactable);
        d.Message("OnDragStart", &DragDropItem::OnDragStart);
        d.Message("OnDrag", &DragDropItem::OnDrag);
        d.Message("OnDragEnd", &DragDropItem::OnDragEnd);
    }

protected:
    // Called on the item that moves (the copy's component with cloneOnDrag), once it is under the root.
    virtual void OnDragDropStart() {}
    // The movement in the space of the item's parent; the base moves the item by it.
    virtual void OnDragDropMove(const Vector3& delta);
    // surface: the touch target under the finger at release, nullptr when none.
    virtual void OnDragDropRelease(SceneObject* surface);
    // Puts the item back under its old parent at its old place.
    void Restore();

private:
    void SetTouchable(bool on);

    bool m_dragging = false;
    bool m_isCopy = false;
    Ref<SceneObject> m_moving;  // on the pressed item: what moves
    Ref<SceneObject> m_homeParent;
    bool m_hadHome = false;
    Vector3 m_homePosition;
    int m_homeSibling = 0;
};

}  // namespace engine::ui
