#pragma once
// The drag surface laid over the home map: a drag moves the map camera instead of the surface, and its
// release pulls the view back inside its area.
#include "engine/ui/DragDropItem.h"

namespace VornQel {

class UtilUISoliderMapDrag : public engine::ui::DragDropItem {
    ENGINE_COMPONENT(UtilUISoliderMapDrag)
public:
    // The pull-back's finish message; nothing to do.
    void OnExploreFinished() {}
    // Logs where the double tap was, on the screen and on the map.
    void OnDoubleClick();

    static void Describe(engine::TypeDescriber<UtilUISoliderMapDrag>& d) {
        engine::ui::DragDropItem::Describe(d);
        d.Message("OnExploreFinished", &UtilUISoliderMapDrag::OnExploreFinished);
        d.Message("OnDoubleClick", &UtilUISoliderMapDrag::OnDoubleClick);
    }

protected:
    void OnDragDropMove(const engine::Vector3& delta) override;
    void OnDragDropRelease(engine::SceneObject* surface) override;
};

}  // namespace VornQel
