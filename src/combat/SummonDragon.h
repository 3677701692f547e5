#pragma once
// The dragon a ninja hero summons: it follows its owner and, while shown, hits every computer-side
// object that is on the screen once at once and then every damage interval, until it disappears after
// its summon time or when its owner dies.
#include <memory>

#include "battle/HitInfo.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class SummonDragon : public engine::Component {
    ENGINE_COMPONENT(SummonDragon)
public:
    void Init(engine::SceneObject* owner, std::shared_ptr<HitInfo> hitInfo, float summonTime,
              float damageInterval);
    void DragonAppear();
    void DragonDisappear();

    engine::Ref<engine::SceneObject> DragonEffect;
    engine::Ref<engine::SceneObject> m_owner;
    std::shared_ptr<HitInfo> m_hitInfo;
    float m_summonTime = 5.0f;
    float m_damageInterval = 0.5f;

    static void Describe(engine::TypeDescriber<SummonDragon>& d) {
        d.Param("DragonEffect", &SummonDragon::DragonEffect);
    }

protected:
    void Update() override;

private:
    engine::Routine DamageRoutine();
    // One pulse; false once the dragon is hidden.
    bool Pulse();

    engine::RoutineId m_routine = 0;
};

}  // namespace VornQel
