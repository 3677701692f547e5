#pragma once
// A timed reward buff as the reward chests hand it out.
namespace VornQel {

class BuffBase {
public:
    enum class EBuffType {
        E_None = 0,
        E_MoveSpeedPercent = 1,
        E_AttackDamagePercent = 2,
        E_SkillDamagePercent = 3,
        E_HpAdditionPercent = 4,
        E_SkillCoolDownCancel = 5,
        E_Invincible = 6,
    };

    BuffBase() = default;
    explicit BuffBase(EBuffType type) : eBuffType(type) {}
    virtual ~BuffBase() = default;

    EBuffType eBuffType = EBuffType::E_None;
    float fDuration = 0.0f;
};

class SkillDamagePercentBuff : public BuffBase {
public:
    SkillDamagePercentBuff() : BuffBase(EBuffType::E_SkillDamagePercent) {}
    void Init(float duration, float percent) {
        fDuration = duration;
        skillDamageUpPercent = percent;
    }

    float skillDamageUpPercent = 0.0f;     // of the hero's base damage
    float skillDamageChangedValue = 0.0f;  // the amount last added
};

class SkillCoolDownCancelBuff : public BuffBase {
public:
    SkillCoolDownCancelBuff() : BuffBase(EBuffType::E_SkillCoolDownCancel) {}

    float skillCDTotalTimeValue = 0.0f;  // the hero's cool-down kept while the buff runs
};

}  // namespace VornQel
