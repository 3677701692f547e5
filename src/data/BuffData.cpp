/*
 * Applies a reward buff to a hero and takes it back. Begin stores what End needs, the added damage
 * or the old cooldown, in the buff object itself, so one buff object can serve only one
 * application at a time. Each Begin needs its End before the next.
 */
#include "data/BuffData.h"

#include "battle/Player.h"
#include "combat/BuffBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

using Type = BuffBase::EBuffType;

// These kinds are valid but leave the hero untouched here, so Begin and End pass over them without
// logging an error.
bool ChangesNothing(Type t) {
    return t == Type::E_MoveSpeedPercent || t == Type::E_AttackDamagePercent ||
           t == Type::E_HpAdditionPercent || t == Type::E_Invincible;
}

}  // namespace

void BuffData::Begin() {
    buffStartTime = static_cast<float>(engine::Clock::RealtimeSinceStartup());
    // Without a buff or a hero there is nothing to change (and nothing to dereference).
    if (!buffBase || !target) {
        engine::Log::Error("buffBase buffType is none");
        return;
    }
    Type type = buffBase->eBuffType;
    if (auto* skill = dynamic_cast<SkillDamagePercentBuff*>(buffBase.get());
        skill && type == Type::E_SkillDamagePercent) {
        // The bonus comes from the lower end of the base damage and moves both ends alike: with
        // 100 and a factor of 0.2, a skill range of 50 to 60 becomes 70 to 80.
        float v = target->baseAttribute.damage.left * skill->skillDamageUpPercent;
        skill->skillDamageChangedValue = v;
        // The range may be shared with other records: a new one replaces it.
        const NumberSection<float>& d = *target->skillHitInfo->damage;
        target->skillHitInfo->damage = MakeSection(d.left + v, d.right + v);
    } else if (auto* cd = dynamic_cast<SkillCoolDownCancelBuff*>(buffBase.get());
               cd && type == Type::E_SkillCoolDownCancel) {
        // Saved before it is zeroed; a second Begin without an End would save the 0 and lose the
        // real cooldown.
        cd->skillCDTotalTimeValue = target->m_skillTotalCDTime;
        target->m_skillTotalCDTime = 0.0f;
        target->FillCDTime();
    } else if (!ChangesNothing(type)) {
        engine::Log::Error("buffBase buffType is none");
    }
}

void BuffData::End() {
    if (!buffBase || !target) {
        engine::Log::Error("buffBase buffType is none");
        return;
    }
    Type type = buffBase->eBuffType;
    if (auto* skill = dynamic_cast<SkillDamagePercentBuff*>(buffBase.get());
        skill && type == Type::E_SkillDamagePercent) {
        // Subtracts the stored amount instead of working it out again, as the hero's base damage
        // may have changed since Begin.
        float v = skill->skillDamageChangedValue;
        const NumberSection<float>& d = *target->skillHitInfo->damage;
        target->skillHitInfo->damage = MakeSection(d.left - v, d.right - v);
        skill->skillDamageChangedValue = 0.0f;
    } else if (auto* cd = dynamic_cast<SkillCoolDownCancelBuff*>(buffBase.get());
               cd && type == Type::E_SkillCoolDownCancel) {
        target->m_skillTotalCDTime = cd->skillCDTotalTimeValue;
        target->FillCDTime();
        cd->skillCDTotalTimeValue = 0.0f;
    } else if (!ChangesNothing(type)) {
        engine::Log::Error("buffBase buffType is none");
    }
}

}  // namespace VornQel
