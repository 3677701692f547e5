/*
 * Enters the navigation types and the physics types in ComponentRegistry, one Of call each.
 * Collider gets its own entry beside the sphere, capsule and box shapes, since every document name
 * needs a registration.
 */
#include "engine/assets/EngineComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Of<NavSurface>();
    ComponentRegistry::Of<NavAreaVolume>();
    ComponentRegistry::Of<NavObstacle>();
    ComponentRegistry::Of<NavAgent>();
    ComponentRegistry::Of<Collider>();
    ComponentRegistry::Of<SphereCollider>();
    ComponentRegistry::Of<CapsuleCollider>();
    ComponentRegistry::Of<BoxCollider>();
    ComponentRegistry::Of<CharacterController>();
    ComponentRegistry::Of<Rigidbody>();
}

}  // namespace engine
