#include "engine/assets/EngineComponents.h"

#include "engine/nav/NavComponents.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widget.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Of<NavSurface>();
    ComponentRegistry::Of<NavAreaVolume>();
    ComponentRegistry::Of<NavObstacle>();
    ComponentRegistry::Of<NavAgent>();
    ComponentRegistry::Of<Collider>();
    ComponentRegistry::Of<ui::Widget>();
    ComponentRegistry::Of<ui::Label>();
    ComponentRegistry::Of<ui::Sprite>();
}

}  // namespace engine
