#pragma once
// A pooled coin (gold or crystal look) on a pick-up object. So far it keeps its value, its idle time and
// the push it was given; the flight to the hero comes with the stage objects.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Gold : public engine::Component {
    ENGINE_COMPONENT(Gold)
public:
    // Restarts the piece and pushes it out with the force.
    void Emit(const engine::Vector3& force) {
        m_force = force;
        m_emitted = true;
        m_speed = 10.0f;
    }

    int money = 0;            // the piece itself never reads it
    float m_idleTime = 5.0f;  // seconds it lies before it flies to the controlled hero
    engine::Vector3 m_force;  // the last push
    bool m_emitted = false;
    float m_speed = 0.0f;

    static void Describe(engine::TypeDescriber<Gold>& d) {
        d.Param("money", &Gold::money);
        d.Param("idleTime", &Gold::m_idleTime);
    }
};

}  // namespace VornQel
