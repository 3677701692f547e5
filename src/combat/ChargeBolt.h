#pragma once
// The electric area a charged grenade leaves where it lands: it hits every target within 3 units each
// burst interval until its life runs out. One bolt serves all grenades of a weapon; a new landing moves
// it and starts its timers again. The battle controller updates it as an interact object.
#include "battle/QelActiveObject.h"
#include "engine/physics/Collider.h"

namespace VornQel {

class Bullet;
class Character;

class ChargeBolt : public QelActiveObject {
public:
    static constexpr float kBurstRadius = 3.0f;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    void Update(float deltaTime) override;
    // Places and shows the bolt and starts its timers. The weapon prepares the bolt's record; a bolt
    // without one takes a copy of its owner's.
    void BoltBurst(const engine::Vector3& position);

    float burstInterval = 0.5f;
    float burstLife = 3.0f;
    float m_burstDelta = 0.0f;
    float m_burstLifeDelta = 0.0f;
    Character* owner = nullptr;

private:
    void Burst();
    void End();
};

// On a charged grenade's bullet: a contact with anything but a black hole ends the grenade and makes the
// bolt burst there.
class BulletTriigerChargeBolt : public engine::Component {
    ENGINE_COMPONENT(BulletTriigerChargeBolt)
public:
    ChargeBolt* chargeBolt = nullptr;

    static void Describe(engine::TypeDescriber<BulletTriigerChargeBolt>&) {}

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace VornQel
