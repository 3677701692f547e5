#pragma once
// The drag handle of a roster item of the team screen.
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DragDropItem.h"

namespace VornQel {

// Placed on the child "Arrow" of a roster item; it reports with the roster item object (the handle's
// parent). The handle itself never follows the finger: the controller moves a cursor instead.
class UtilUIStandbyPlayerFormationControl : public engine::ui::DragDropItem {
    ENGINE_COMPONENT(UtilUIStandbyPlayerFormationControl)
public:
    std::function<void(engine::SceneObject*, bool)> pressEvent;
    std::function<void(engine::SceneObject*)> dragStartEvent;
    std::function<void(engine::SceneObject*, engine::Vector2)> dragMoveEvent;
    std::function<void(engine::SceneObject*)> dragReleaseEvent;

    void BlindFuntion(std::function<void(engine::SceneObject*, bool)> press,
                      std::function<void(engine::SceneObject*)> start,
                      std::function<void(engine::SceneObject*, engine::Vector2)> move,
                      std::function<void(engine::SceneObject*)> release);

    // The toolkit's notifications.
    void OnPress(bool pressed);
    void OnDragStartEvent();
    void OnDragEvent(engine::Vector2 delta) { OnDrag(delta); }
    void OnDragEndEvent() { OnDragEnd(); }

    static void Describe(engine::TypeDescriber<UtilUIStandbyPlayerFormationControl>& d);

protected:
    void OnDragDropMove(const engine::Vector3& delta) override;
    void OnDragDropRelease(engine::SceneObject* surface) override;

private:
    engine::SceneObject* Item() const;
    engine::Ref<engine::SceneObject> m_item;  // the roster item, kept while the handle is lifted
};

}  // namespace VornQel
