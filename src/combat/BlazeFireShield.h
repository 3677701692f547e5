#pragma once
// The fire boss's shield ring: it follows the boss and spins its ring at 100 degrees per second. The
// boss shows and hides it and arms its hit volumes.
#include "engine/core/SceneObject.h"

namespace VornQel {

class BlazeFireShield : public engine::Component {
    ENGINE_COMPONENT(BlazeFireShield)
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    engine::Ref<engine::SceneObject> hostTransform;  // the boss it follows
    engine::Ref<engine::SceneObject> rotatePoint;    // the ring that spins

    static void Describe(engine::TypeDescriber<BlazeFireShield>& d) {
        d.Param("rotatePoint", &BlazeFireShield::rotatePoint);
    }

protected:
    void Update() override;
};

}  // namespace VornQel
