/*
 * Enters the grid, table, scrolling, spring panel and drag-and-drop types in ComponentRegistry.
 * Each Of call is made for its effect alone, so its result is dropped.
 */
#include "engine/assets/EngineComponents.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"

namespace engine {

void RegisterScrollComponents() {
    ComponentRegistry::Of<ui::Grid>();
    ComponentRegistry::Of<ui::Table>();
    ComponentRegistry::Of<ui::ScrollView>();
    ComponentRegistry::Of<ui::DragScrollView>();
    ComponentRegistry::Of<ui::ScrollBar>();
    ComponentRegistry::Of<ui::SpringPanel>();
    ComponentRegistry::Of<ui::DragDropItem>();
    ComponentRegistry::Of<ui::DragDropContainer>();
}

}  // namespace engine
