#pragma once
// The team's talents and evolutions: their kinds, one record class per talent kind and the evolution
// record, filled from the team talent table (DataConf::LoadTeamAttributeData) and read by the heroes.
// Per-level arrays hold the value of level L at element L - 1; they are held in the record itself (a talent
// has five levels), so that the table's load allocates nothing for them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/SpecialAttribute.h"
#include "engine/core/InlineList.h"

namespace VornQel {

class TeamSpecialAttribute {
public:
    TeamSpecialAttribute() = delete;

    enum class TeamAttributeType {
        Reinforcement = 0,
        UrgentTreatment = 1,
        SpecialTraining = 2,
        Armsmaster = 3,
        Biobomb = 4,
        LinkedLives = 5,
        LivingCells = 6,
        Mania = 7,
        VolatileBomb = 8,
        ForceField = 9,
        Prayer = 10,
        ProlongedFirepower = 11,
        Nanotech = 12,
        SealingTechnique = 13,
        Stun = 14,
        Freeze = 15,
        Splash = 16,
        ShadowWalk = 17,
        AimedShot = 18,
        Resolve = 19,
        Resurrection = 20,
        RelentlessRage = 21,
        Vampire = 22,
        Cooling = 23,
        Executioner = 24,
    };

    enum class TeamAttributeEvolveType {
        Broken = 0,
        Weak = 1,
        MagneticField = 2,
        EndBattle = 3,
        StrikeBack = 4,
        Stealth = 5,
        Shortsightedness = 6,
        Thorns = 7,
        Dumdum = 8,
        Blessed = 9,
    };

    // Member names for log lines; a value that is no member gives its number.
    static std::string Name(TeamAttributeType type);
    static std::string Name(TeamAttributeEvolveType type);

    // A talent's value at `level`: element level - 1. A level past the array logs an error and takes the
    // last element, a level below 1 the first; an empty array gives 0.
    static float LevelValue(std::span<const float> values, int level);
    static std::uint16_t LevelValue(std::span<const std::uint16_t> values, int level);
    // An evolution's value at `level`: element level - 1 when the array has two or more elements (bounded
    // as LevelValue), else its only element.
    static float EvolveValue(std::span<const float> values, int level);

    using EffectList = std::vector<SpecialAttribute::SpecialAttributeEffectData>;
    using Floats = engine::InlineList<float, 8>;
    using Chances = engine::InlineList<std::uint16_t, 8>;  // percent

    class TeamAttributeData {
    public:
        // Virtual only so that a record reached through the table can be told apart by its class.
        virtual ~TeamAttributeData() = default;

        TeamAttributeType type = TeamAttributeType::Reinforcement;
        std::string name;
        std::string iconFileName;
        std::string description;
        EffectList effects;
    };

    class TeamAttributeEvolveData {
    public:
        TeamAttributeEvolveType type = TeamAttributeEvolveType::Broken;
        std::string name;
        std::string iconFileName;
        Floats probability;  // percent with one decimal
        Floats percent;
        float time = 0;
        std::string description;
        EffectList effects;
    };

    class TeamAttributeReinforcement : public TeamAttributeData {
    public:
        Floats damage;
    };
    class TeamAttributeUrgentTreatment : public TeamAttributeData {
    public:
        float frequency = 0;
        Floats hpPercent;
    };
    class TeamAttributeSpecialTraining : public TeamAttributeData {
    public:
        Floats hpMaxPercent;
    };
    class TeamAttributeArmsmaster : public TeamAttributeData {
    public:
        Floats clipPercent;
        Floats cdPercent;
    };
    class TeamAttributeBiobomb : public TeamAttributeData {
    public:
        Chances proBomb;
    };
    class TeamAttributeLinkedLives : public TeamAttributeData {
    public:
        Chances proShareDamage;
    };
    class TeamAttributeLivingCells : public TeamAttributeData {
    public:
        Chances proResHp;
        float resHpPercent = 0;
    };
    class TeamAttributeMania : public TeamAttributeData {
    public:
        Chances proCrit;
        Floats critDamagePercent;
    };
    class TeamAttributeVolatileBomb : public TeamAttributeData {
    public:
        Chances proBomb;
        Floats stunTime;
    };
    class TeamAttributeForceField : public TeamAttributeData {
    public:
        Chances proReduceDamage;
        float reduceDamagePercent = 0;
    };
    class TeamAttributePrayer : public TeamAttributeData {
    public:
        Floats reduceDamagePercent;
    };
    class TeamAttributeProlongedFirepower : public TeamAttributeData {
    public:
        Floats skillEmplacementTimePercent;
    };
    class TeamAttributeNanotech : public TeamAttributeData {
    public:
        Floats reduceDebuffPercent;
    };
    class TeamAttributeSealingTechnique : public TeamAttributeData {
    public:
        Chances proCd;
    };
    class TeamAttributeStun : public TeamAttributeData {
    public:
        Chances proStun;
        float stunTime = 0;
    };
    class TeamAttributeFreeze : public TeamAttributeData {
    public:
        Chances proReduceMoveSpeedAndAttack;
        float reduceMoveSpeedAndAttackPercent = 0;
        float time = 0;
    };
    class TeamAttributeSplash : public TeamAttributeData {
    public:
        Chances probability;
    };
    class TeamAttributeShadowWalk : public TeamAttributeData {
    public:
        Chances proDodge;
    };
    class TeamAttributeAimedShot : public TeamAttributeData {
    public:
        Chances proIgnoreDefence;
    };
    class TeamAttributeResolve : public TeamAttributeData {
    public:
        float hpReducePercent = 0;
        Floats attackPercent;
    };
    class TeamAttributeResurrection : public TeamAttributeData {
    public:
        Chances proAvoidDead;
        float resHpPercent = 0;
    };
    class TeamAttributeRelentlessRage : public TeamAttributeData {
    public:
        Floats attackPercent;
        Floats proCrit;
    };
    class TeamAttributeVampire : public TeamAttributeData {
    public:
        Chances proResHp;
        float resHpPercent = 0;
    };
    class TeamAttributeCooling : public TeamAttributeData {
    public:
        Chances proNoCd;
    };
    class TeamAttributeExecutioner : public TeamAttributeData {
    public:
        Floats probability;  // per mille
        int critTimes = 0;
    };
};

}  // namespace VornQel
