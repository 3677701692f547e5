/*
 * Single entry point that makes every engine component family known to the component registry.
 */
#include "engine/assets/EngineComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterWorldComponents();
    RegisterPhysicsComponents();
    RegisterWidgetComponents();
    RegisterControlComponents();
    RegisterTweenComponents();
    RegisterScrollComponents();
}

}  // namespace engine
