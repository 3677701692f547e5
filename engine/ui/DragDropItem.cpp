/*
 * Carries out a drag by splitting it between two roles: the pressed item, which gets the drag
 * messages, and the moving item, which is the same component or the one on a fresh copy. The
 * pressed item holds m_moving and forwards each step to the moving item's virtuals, while the home
 * fields are filled in on the moving item, where Restore reads them. m_dragging is set on both,
 * and OnDrag and OnDragEnd do nothing unless OnDragStart got that far.
 */
#include "engine/ui/DragDropItem.h"

#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

DragDropItem* ItemOn(SceneObject* object) { return object ? object->GetComponent<DragDropItem>() : nullptr; }

}  // namespace

void DragDropItem::SetTouchable(bool on) {
    SceneObject* moving = m_moving.Get();
    if (!moving) return;
    for (HitArea* h : moving->GetComponentsInChildren<HitArea>(true)) h->Enabled(on);
}

void DragDropItem::OnDragStart() {
    if (!IsActiveAndEnabled() || !m_interactable || m_dragging) return;
    SceneObject& self = GetObject();
    Transform* parent = self.GetTransform().Parent();
    m_moving = &self;
    if (m_cloneOnDrag) {
        SceneObject* copy = Instantiate(self, parent ? &parent->GetObject() : nullptr, false);
        if (!copy) return;
        copy->GetTransform().LocalPosition(self.GetTransform().LocalPosition());
        m_moving = copy;
        if (DragDropItem* item = ItemOn(copy)) {
            item->m_isCopy = true;
            item->m_cloneOnDrag = false;
        }
    }
    DragDropItem* item = ItemOn(m_moving.Get());
    if (!item) return;
    m_dragging = true;
    Transform& t = m_moving->GetTransform();
    // Home is recorded before SetParent below: without cloning, self is the moving object, and its
    // parent, position and sibling index would already be those under the root.
    item->m_homeParent = parent ? &parent->GetObject() : nullptr;
    item->m_hadHome = parent != nullptr;
    item->m_homePosition = self.GetTransform().LocalPosition();
    item->m_homeSibling = self.GetTransform().SiblingIndex();
    item->m_dragging = true;
    // Off its touch rectangles, so that the finger finds the surface under it.
    SetTouchable(false);
    if (Root* root = self.GetComponentInParent<Root>()) t.SetParent(&root->GetTransform(), true);
    // The override may destroy the item; the pressed item then leaves the drag, so OnDrag and
    // OnDragEnd return at once.
    Ref<DragDropItem> keep(item);
    item->OnDragDropStart();
    if (!keep) m_dragging = false;
}

void DragDropItem::OnDrag(Vector2 delta) {
    if (!m_dragging || !std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    DragDropItem* item = ItemOn(m_moving.Get());
    if (!item) {
        m_dragging = false;
        return;
    }
    // Measured in the parent's space because OnDragDropMove adds it to LocalPosition, which is
    // relative to that parent.
    const Vector3 local = EventSystem::PixelDeltaIn(item->GetTransform().Parent(), delta);
    if (std::isfinite(local.x) && std::isfinite(local.y)) item->OnDragDropMove(local);
}

void DragDropItem::OnDragEnd() {
    if (!m_dragging) return;
    m_dragging = false;
    DragDropItem* item = ItemOn(m_moving.Get());
    if (!item) return;
    item->m_dragging = false;
    // The hit areas are still off here, so they do not hide the surface; they come back on after
    // the release has been handled.
    SceneObject* surface = EventSystem::Raycast(EventSystem::CurrentTouchPosition());
    Ref<SceneObject> moving = m_moving;
    Ref<DragDropItem> keep(item);
    item->OnDragDropRelease(surface);
    if (keep && moving) SetTouchable(true);
}

void DragDropItem::OnDragDropMove(const Vector3& delta) {
    Transform& t = GetTransform();
    t.LocalPosition(t.LocalPosition() + delta);
}

void DragDropItem::OnDragDropRelease(SceneObject* surface) {
    DragDropContainer* container = nullptr;
    // Climbs from the touched object to the nearest ancestor with a container, so a drop on a
    // child of a container counts as well.
    for (SceneObject* o = surface; o && !container; o = o->Parent())
        container = o->GetComponent<DragDropContainer>();
    if (!container) {
        Restore();
        return;
    }
    SceneObject& target = container->Target();
    GetTransform().SetParent(&target.GetTransform(), true);
    if (Grid* grid = target.GetComponent<Grid>()) grid->Reposition();
    if (Table* table = target.GetComponent<Table>()) table->Reposition();
}

void DragDropItem::Restore() {
    if (m_isCopy) {
        Destroy(&GetObject());
        return;
    }
    Transform& t = GetTransform();
    SceneObject* home = m_homeParent.Get();
    // m_hadHome tells a destroyed parent from an item that had none: both give a null home, but
    // the second goes back to the top level.
    if (m_hadHome && !home) return;  // the old place is gone: it stays where it was dropped
    t.SetParent(home ? &home->GetTransform() : nullptr, false);
    t.LocalPosition(m_homePosition);
    // Set after SetParent, since a sibling index counts within the current parent.
    t.SiblingIndex(m_homeSibling);
}

}  // namespace engine::ui
