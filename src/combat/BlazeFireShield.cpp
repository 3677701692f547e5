/*
 * Each frame copies the host's position, not its rotation, and turns the ring about Y by frame
 * time; a missing object skips its half.
 */
#include "combat/BlazeFireShield.h"

#include "engine/core/Clock.h"

namespace VornQel {

void BlazeFireShield::Update() {
    if (engine::SceneObject* host = hostTransform.Get())
        GetTransform().Position(host->GetTransform().Position());
    if (engine::SceneObject* ring = rotatePoint.Get())
        ring->GetTransform().Rotate({0.0f, kDegreesPerSecond * engine::Clock::DeltaTime(), 0.0f});
}

}  // namespace VornQel
