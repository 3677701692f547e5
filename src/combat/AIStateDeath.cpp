#include "combat/AIStateDeath.h"

#include "battle/QelActiveObject.h"

namespace VornQel {

void AIStateDeath::OnEnter() {
    AIState::OnEnter();
    m_deathTimer = 0.0f;
    m_deathOver = false;
    QelActiveObject* owner = Owner();
    if (!owner || owner->objectType != Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) return;
    const std::string clip = bViolent && owner->HasAnimation("DeathViolent") ? "DeathViolent" : "Death";
    owner->AnimationCrossFade(clip, false, true, 0.2f);
}

void AIStateDeath::OnUpdate(float deltaTime) {
    AIState::OnUpdate(deltaTime);
    QelActiveObject* owner = Owner();
    if (!owner || owner->objectType != Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY || m_deathOver) return;
    m_deathTimer += deltaTime;
    if (m_deathTimer < kDeathOverTime) return;
    // Once per entry: the owner is parked by it and must not be ended twice.
    m_deathOver = true;
    owner->OnDeathOver();
}

}  // namespace VornQel
