#pragma once
// The hero skill records: one class per skill with its fixed values and its upgrade phases. There is one
// record per hero kind, shared by every caller: DataConf::GetHeroSkillInfo re-sets its phase on each call,
// so a read follows the most recent call for that kind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataConf.h"
#include "data/NumberSection.h"

namespace VornQel {

class HeroSkillInfo {
public:
    // The answer of a value the skill does not have.
    static constexpr int kNoValue = -9999;

    virtual ~HeroSkillInfo() = default;
    // A copy of the record of this kind, so that a battle hero keeps the phase of its own level and star
    // while the table's shared record moves on with later lookups.
    virtual std::shared_ptr<HeroSkillInfo> Clone() const = 0;

    virtual std::optional<NumberSection<float>> GetATK() const { return std::nullopt; }
    virtual float GetBR() const { return kNoValue; }
    virtual float GetDR() const { return kNoValue; }
    virtual float GetTargetHitRateDecrease() const { return kNoValue; }
    virtual float GetTargetMoveSpeedDecrease() const { return kNoValue; }
    virtual float GetTargetAtkDecrease() const { return kNoValue; }
    virtual int GetMINECOUNT() const { return kNoValue; }

    // Star s covers the levels (s - 1) * levels per phase + 1 to s * levels per phase. A star beyond the
    // record's phases logs an error and takes the last phase, so reads never leave the phase list.
    void SetSkillPhase(int level, int star);

    std::string name;
    std::string fileName;
    float CDTime = 0;
    std::string description;
    int phase = 0;       // position in the phase list
    int phaseLevel = 0;  // levels above the first level of the phase; may be negative

protected:
    virtual std::size_t PhaseCount() const = 0;
};

// ---- Upgrade phases ----

class SkillDamageUpgrade {
public:
    NumberSection<float> damage;  // at the phase's first level
    float damageIncr = 0;         // per level above it
};

class SkillJasonUpgrade : public SkillDamageUpgrade {
public:
    int mineCount = 0;
};

class SkillTanyaUpgrade : public SkillDamageUpgrade {
public:
    int fireCount = 0;
};

class SkillHalbrechtUpgrade : public SkillDamageUpgrade {
public:
    float novaPlus = 0;
};

class SkillLiliUpgrade {
public:
    float healPercent = 0;
    float healValue = 0;
    float healValueGrow = 0;
    float reduceDamage = 0;
};

class SkillEvaUpgrade {
public:
    float debuffHitRate = 0;
    float debuffMoveSpeed = 0;
    float debuffAtk = 0;
    float debuffGrowth = 0;
};

// A skill with its list of phase records.
template <class Phase>
class SkillWithPhases : public DataConf::HeroSkillInfo {
public:
    std::vector<Phase> upgradePhaseList;

    // The record of the current phase; null when the skill has no phases.
    const Phase* CurrentPhase() const {
        if (phase < 0 || static_cast<std::size_t>(phase) >= upgradePhaseList.size()) return nullptr;
        return &upgradePhaseList[static_cast<std::size_t>(phase)];
    }

protected:
    std::size_t PhaseCount() const override { return upgradePhaseList.size(); }
};

// A skill that deals damage: its phases grow the damage range linearly per level.
template <class Phase = SkillDamageUpgrade>
class DamageSkill : public SkillWithPhases<Phase> {
public:
    std::optional<NumberSection<float>> GetATK() const override {
        const Phase* p = this->CurrentPhase();
        if (!p) return std::nullopt;
        const float add = p->damageIncr * static_cast<float>(this->phaseLevel);
        return NumberSection<float>(p->damage.left + add, p->damage.right + add);
    }
};

// ---- The skills ----

class SkillMike : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillMike>(*this);
    }
    NumberSection<float> repelDis;
    float stunTime = 0;
    float reduceSpeed = 0;
    float reduceSpeedTime = 0;
};

class SkillChris : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillChris>(*this);
    }
    float dashDistance = 0;
    float dashTime = 0;
    NumberSection<float> repelDis;
};

class SkillFireDragon : public SkillChris {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillFireDragon>(*this);
    }
};
class SkillRock : public SkillChris {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillRock>(*this);
    }
};

class SkillLili : public SkillWithPhases<SkillLiliUpgrade> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillLili>(*this);
    }
    float GetBR() const override;  // the heal amount
    float GetDR() const override;  // the damage reduction
    float GetHealPercent() const;

    float healTime = 0;
    float healInterval = 0;
};

class SkillVasily : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillVasily>(*this);
    }
    int bulletType = 0;
    float speed = 0;
    float range = 0;
    int hitType = 0;
    int effectHitType = 0;
    float fireFrequence = 0;  // as written, not converted
    float lifeTime = 0;
};

class SkillClaire : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillClaire>(*this);
    }
    int missileCount = 0;
    float missileAngle = 0;
};

class SkillZero : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillZero>(*this);
    }
    float summonTime = 0;
    float damageInterval = 0;
};

class SkillArnoud : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillArnoud>(*this);
    }
    float damageRadius = 0;
    float speed = 0;
    float range = 0;
    float fireFrequence = 0;
    float lifeTime = 0;
};

class SkillXJohnX : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillXJohnX>(*this);
    }
    float range = 0;
    float laserInterval = 0;
};

class SkillClint : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillClint>(*this);
    }
    float keepTime = 0;
};

class SkillEva : public SkillWithPhases<SkillEvaUpgrade> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillEva>(*this);
    }
    float GetTargetHitRateDecrease() const override;
    float GetTargetMoveSpeedDecrease() const override;
    float GetTargetAtkDecrease() const override;
    float GetDebuffGrowth() const;

    float debuffTime = 0;
};

class SkillJason : public DamageSkill<SkillJasonUpgrade> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillJason>(*this);
    }
    int GetMINECOUNT() const override;

    float setRadius = 0;
    float explodeRadius = 0;
};

class SkillTanya : public DamageSkill<SkillTanyaUpgrade> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillTanya>(*this);
    }
    float damageRadius = 0;
    NumberSection<float> repelDis;
};

class SkillBourne : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillBourne>(*this);
    }
    float shootTime = 0;
    int damageCount = 0;
    float damageRadius = 0;
    NumberSection<float> repelDis;
    float debuffMoveSpeed = 0;
    float debuffTime = 0;
};

class SkillWesker : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillWesker>(*this);
    }
    float damageRadius = 0;
    NumberSection<float> repelDis;
    float limitTime = 0;
    float moveSpeed = 0;
    int count = 0;
};

class SkillHalbrecht : public DamageSkill<SkillHalbrechtUpgrade> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillHalbrecht>(*this);
    }
    float frozeTime = 0;
};

class SkillShepard : public DamageSkill<> {
public:
    std::shared_ptr<DataConf::HeroSkillInfo> Clone() const override {
        return std::make_shared<SkillShepard>(*this);
    }
    float speed = 0;
    float radius = 0;
    float time = 0;
    float damageInterval = 0;
};

}  // namespace VornQel
