#pragma once
// A coin or crystal pickup on a pooled template. The dropper (an enemy's death, a reward chest) places
// and shows it, writes its value and idle time and pushes it out with Emit; the pickup then lies on the
// ground (bouncing on its rigid body and spinning) for its idle time and flies into the controlled hero,
// faster every physics step. One that lands within a unit of the hero is taken after a second. Taking it
// only shows the reward: the dropper credits it.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace VornQel {

class Player;

class Gold : public engine::Component {
    ENGINE_COMPONENT(Gold)
public:
    static constexpr float kSpinDegreesPerSecond = 720.0f;
    static constexpr float kStartSpeed = 10.0f;

    // Lying again with a fresh timer and the start speed; takes its rigid body (a new one after a
    // collection), its rotation frozen, and pushes it with the force.
    void Emit(const engine::Vector3& force);
    // Lying again with a fresh timer; pushes the current rigid body, if any.
    void Emit(float forceX, float forceY, float forceZ);
    // A random push: up 300 to 349, sideways 50 to 99 either way, the same along x and z.
    void Emit();

    float IdleTime() const { return m_idleTime; }
    void IdleTime(float value) { m_idleTime = value; }

    int money = 0;    // the pickup itself never reads it
    int m_state = 0;  // 0 lying, 1 flying to the hero
    engine::Ref<engine::Rigidbody> m_rigidBody;
    float m_idleTime = 5.0f;
    float m_timer = 0.0f;
    float speed = kStartSpeed;
    float accelerate = 0.04f;  // growth of the speed per physics step
    engine::Vector3 m_force;   // the last push

    static void Describe(engine::TypeDescriber<Gold>& d) {
        d.Param("money", &Gold::money);
        d.Param("idleTime", &Gold::m_idleTime);
        d.Param("accelerate", &Gold::accelerate);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Collect(Player& hero);

    bool m_loggedNoHero = false;
};

}  // namespace VornQel
