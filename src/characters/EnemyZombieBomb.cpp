/*
 * Runs an enemy that chases its target, catches fire when close and blows up on contact or death.
 * Initialize replaces the Death and Melee states with blasts and hooks OnChase into the chase,
 * where the burning is started and counted. Reset undoes the growth and the burning flag so that
 * the object can be used again.
 */
#include <cmath>

#include "battle/GameLayer.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateChase.h"
#include "combat/AIStateSmashSelf.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectPlayManager.h"
#include "engine/core/Clock.h"

namespace VornQel {

void EnemyZombieBomb::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                 const engine::Vector3& position, const engine::Quaternion& rotation,
                                 int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    using C = AIState::Controller;
    // Killed, it blows up where it fell; at its target, with the larger blast.
    auto death = std::make_shared<AIStateSmashSelf>(this, "Death", C::System);
    death->SetSmash(kFuse, kDeathBlastRadius, GameLayer::BitActiveObject, true);
    auto melee = std::make_shared<AIStateSmashSelf>(this, "Melee", C::System);
    melee->SetSmash(kFuse, kMeleeBlastRadius, GameLayer::BitActiveObject, true);
    m_baseMeleeRange = kMeleeRange;
    meleeRange = kMeleeRange;
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    // These must come after the base Initialize, so that they are the states found under these
    // names from then on.
    AddAIState("Death", death);
    AddAIState("Melee", melee);
    stateChase = std::dynamic_pointer_cast<AIStateChase>(GetAIState("Chase"));
    if (stateChase) {
        stateChase->SetCustomFunc([this](AIState::AIPhase phase) { OnChase(phase); });
        stateChase->SetChase(1000.0f, MoveSpeed());
        stateChase->animName = GetAnimationName("Move", 1);
        animLowerBody = stateChase->animName;
    }
    shootAble = false;
}

void EnemyZombieBomb::LoadResources() {
    Enemy::LoadResources();
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_BOMB_1, 1, -1);
}

void EnemyZombieBomb::Reset() {
    // Takes back the 1.3 growth; otherwise the size would multiply with each further life.
    if (engine::Transform* t = GetTransform()) t->LocalScale(engine::Vector3::One());
    Enemy::Reset();
    m_bTriggerBurn = false;
}

// Before the fire this watches the distance; afterwards it only takes health at each
// m_burnDamageDuration. The early return in the burning part is what keeps speed and size from
// rising again.
void EnemyZombieBomb::OnChase(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        m_burnTimer = 0.0f;
        return;
    }
    if (phase != AIState::AIPhase::Update) return;
    if (m_bTriggerBurn) {
        m_burnTimer += engine::Clock::DeltaTime();
        if (m_burnTimer < m_burnDamageDuration) return;
        m_burnTimer = 0.0f;
        // The loss is a share of full health, rounded down: with hpMax 250 and m_burnDamage 0.05
        // it is 12.
        Hp(m_hp - static_cast<int>(std::floor(m_burnDamage * static_cast<float>(hpMax))));
        // Burning to death leads to the same Death blast as being killed.
        if (!Alive()) ChangeAIState("Death", true);
        return;
    }
    QelActiveObject* target = stateChase ? stateChase->target : nullptr;
    engine::Transform* self = GetTransform();
    if (!target || !target->GetTransform() || !self) return;
    const float d2 = (target->GetTransform()->Position() - self->Position()).SqrMagnitude();
    if (d2 >= m_triggerToBombRange * m_triggerToBombRange) return;
    // Once per life: faster and bigger until it blows up.
    m_bTriggerBurn = true;
    if (effectPlayManager) effectPlayManager->PlayEffect("Burn", true);
    MoveSpeed(MoveSpeed() * 1.8f);
    self->LocalScale(self->LocalScale() * 1.3f);
}

}  // namespace VornQel
