/*
 * Shows a record's hit effect at the target's effect point; the time of 0 makes
 * GenerateEffectFromBuffer use the effect's own timer value rather than a given duration.
 */
#include "combat/AttackHitEffect.h"

#include "battle/QelActiveObject.h"
#include "combat/BattleBufferManager.h"

namespace VornQel {

void PlayAttackHitEffect(const HitInfo& hit, QelObject& target) {
    if (hit.hitEffect == Defined::EFFECT_TYPE::NONE) return;
    auto* active = dynamic_cast<QelActiveObject*>(&target);
    if (!active || !active->m_effectPoint || !BattleBufferManager::HasInstance()) return;
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(
        hit.hitEffect, active->m_effectPoint->GetTransform().Position(), 0.0f, nullptr, true);
}

}  // namespace VornQel
