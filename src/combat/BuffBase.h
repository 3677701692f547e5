/*
 * Each derived constructor fixes the kind tag in the base, and Init then fills in the duration
 * and, for four of the kinds, a percentage. The static creators run those two steps in that order
 * and hand back a shared pointer. Nothing here counts time down or touches a character; the
 * records only hold values for whoever reads them.
 */
#pragma once
// The older timed buff records: plain records with a duration and a percentage, made by BuffBulider.
// No battle code applies them; the reward data reads a few.
#include <memory>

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
    // Virtual, so a derived record may be deleted through a BuffBase pointer, and a reader holding
    // the base can use dynamic_cast to reach the percentage.
    virtual ~BuffBase() = default;

    // The two kinds without a percentage use this one directly. In the others a two-argument Init
    // hides it, so calling Init with a duration alone on them does not compile.
    void Init(float duration) { fDuration = duration; }

    EBuffType eBuffType = EBuffType::E_None;
    float fDuration = 0.0f;
};

class MoveSpeedPercentBuff : public BuffBase {
public:
    MoveSpeedPercentBuff() : BuffBase(EBuffType::E_MoveSpeedPercent) {}
    // Writes the inherited duration itself instead of calling the base Init. Neither value is
    // checked or clamped.
    void Init(float duration, float percent) {
        fDuration = duration;
        moveSpeedUpPercent = percent;
    }
    float MoveSpeedUpPercent() const { return moveSpeedUpPercent; }

    float moveSpeedUpPercent = 0.0f;
};

class AttackDamagePercentBuff : public BuffBase {
public:
    AttackDamagePercentBuff() : BuffBase(EBuffType::E_AttackDamagePercent) {}
    void Init(float duration, float percent) {
        fDuration = duration;
        attackDamageUpPercent = percent;
    }
    float AttackDamageUpPercent() const { return attackDamageUpPercent; }

    float attackDamageUpPercent = 0.0f;
};

class SkillDamagePercentBuff : public BuffBase {
public:
    SkillDamagePercentBuff() : BuffBase(EBuffType::E_SkillDamagePercent) {}
    void Init(float duration, float percent) {
        fDuration = duration;
        skillDamageUpPercent = percent;
    }
    float SkillDamageUpPercent() const { return skillDamageUpPercent; }

    float skillDamageUpPercent = 0.0f;     // of the hero's base damage
    float skillDamageChangedValue = 0.0f;  // the amount last added
};

class HPAdditionPercentBuff : public BuffBase {
public:
    HPAdditionPercentBuff() : BuffBase(EBuffType::E_HpAdditionPercent) {}
    void Init(float duration, float percent) {
        fDuration = duration;
        hpAdditionPercent = percent;
    }
    float HpAdditionUpPercent() const { return hpAdditionPercent; }

    float hpAdditionPercent = 0.0f;
};

class SkillCoolDownCancelBuff : public BuffBase {
public:
    // Has no Init of its own, so the inherited one sets the duration; skillCDTotalTimeValue stays
    // 0 until a user of the record writes it.
    SkillCoolDownCancelBuff() : BuffBase(EBuffType::E_SkillCoolDownCancel) {}

    float skillCDTotalTimeValue = 0.0f;  // the hero's cool-down kept while the buff runs
};

class InvincibleBuff : public BuffBase {
public:
    InvincibleBuff() : BuffBase(EBuffType::E_Invincible) {}
};

// Each older record in one call.
class BuffBulider {
public:
    BuffBulider() = delete;

    static std::shared_ptr<MoveSpeedPercentBuff> CreateMoveSpeedPercentBuff(float duration, float percent) {
        return Make<MoveSpeedPercentBuff>(duration, percent);
    }
    static std::shared_ptr<AttackDamagePercentBuff> CreateAttackDamagePercentBuff(float duration,
                                                                                  float percent) {
        return Make<AttackDamagePercentBuff>(duration, percent);
    }
    static std::shared_ptr<SkillDamagePercentBuff> CreateSkillDamagePercentBuff(float duration,
                                                                                float percent) {
        return Make<SkillDamagePercentBuff>(duration, percent);
    }
    static std::shared_ptr<HPAdditionPercentBuff> CreateHPAdditionPercentBuff(float duration, float percent) {
        return Make<HPAdditionPercentBuff>(duration, percent);
    }
    // Written out because Make passes two arguments and this record's Init takes one.
    static std::shared_ptr<SkillCoolDownCancelBuff> CreateSkillCoolDownCancelBuff(float duration) {
        auto b = std::make_shared<SkillCoolDownCancelBuff>();
        b->Init(duration);
        return b;
    }
    static std::shared_ptr<InvincibleBuff> CreateInvincibleBuff(float duration) {
        auto b = std::make_shared<InvincibleBuff>();
        b->Init(duration);
        return b;
    }

private:
    // T needs a default constructor and an Init taking duration and percentage. For example,
    // CreateMoveSpeedPercentBuff(5, 0.25) gives a record with fDuration 5 and moveSpeedUpPercent
    // 0.25.
    template <class T>
    static std::shared_ptr<T> Make(float duration, float percent) {
        auto b = std::make_shared<T>();
        b->Init(duration, percent);
        return b;
    }
};

}  // namespace VornQel
