#include "engine/assets/EngineComponents.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Widget.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Of<Collider>();
    ComponentRegistry::Of<ui::Widget>();
    ComponentRegistry::Of<ui::Label>();
    ComponentRegistry::Of<ui::Sprite>();
}

}  // namespace engine
