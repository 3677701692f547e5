#pragma once
// The elite special attributes of enemies: the attribute and effect kinds, and one record class per kind
// holding its tuning values. The records are filled from the special-attribute table
// (DataConf::LoadSpecialAttributeData) and only read by the battle code.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/NumberSection.h"

namespace VornQel {

class Character;

class SpecialAttribute {
public:
    SpecialAttribute() = delete;

    // Documents and spawn entries write the number.
    enum class AttributeType {
        Random = 0,  // never names a record: a spawn entry asking for it gets a drawn kind
        Reinforcement = 1,
        Mania = 2,
        Rapid = 3,
        Dodge = 4,
        Decay = 5,
        Harden = 6,
        Rifrigerate = 7,
        Electric = 8,
        Variation = 9,
        Hellfire = 10,
        Strengthen = 11,
        Endure = 12,
        DeadSpawnBomb = 13,
        Bloodsucking = 14,
        RangeWeaken = 15,
        Territory = 16,
        StrickBack = 17,
        InvalidSkill = 18,
        PoisonClaw = 19,
        Exacerbate = 20,
        Knell = 21,
        Elegy = 22,
        Vampire = 23,
        Grind = 24,
        Split = 25,
        Tornado = 26,
        God = 27,
        PusBlood = 28,
        Bomb = 29,
        LiquidNitrogen = 30,
        Summon = 31,
        LifeLink = 32,
        Count = 33,
    };

    // The pooled objects and effects an attribute shows or spawns; the battle's pools are keyed by it.
    enum class SpecialAttributeEffectType {
        Strong = 0,
        Manic = 1,
        Rapid = 2,
        Avoid = 3,
        Monsters_01 = 4,
        Retain1 = 5,
        Monsters_02 = 6,
        Burst_D_01 = 7,
        Leakage = 8,
        Health_Bomb = 9,
        Monsters_12_01 = 10,
        Monsters_Vampire_0 = 11,
        Tornado = 12,
        SporePusBlood = 13,
        SporeBomb = 14,
        SporeLiquidNitrogen = 15,
        Relentless = 16,
        LifeLink = 17,
        Monsters_14_01 = 18,
        Monsters_16 = 19,
        Monsters_17 = 20,
        Monsters_18 = 21,
        Monsters_19 = 22,
        Small_halo_B = 23,
        Small_halo_G = 24,
        Small_halo_P = 25,
        Small_halo_Y = 26,
        Monsters_04 = 27,
        HellFirePower = 28,
    };

    enum class SpecialAttribteTriggerType { Once = 0, Always = 1, BeHit = 2, Attack = 3 };

    // The member name for log lines; a value that is no member gives its number.
    static std::string Name(AttributeType type);

    // How many objects of one kind the battle pools for an attribute.
    class SpecialAttributeEffectData {
    public:
        SpecialAttributeEffectType type = SpecialAttributeEffectType::Strong;
        int bufferCount = 0;
    };

    class SpecialAttributeData {
    public:
        // Virtual only so that a record reached through the table can be told apart by its class.
        virtual ~SpecialAttributeData() = default;

        AttributeType type = AttributeType::Random;
        std::string name;
        std::string description;
        std::vector<SpecialAttributeEffectData> effects;  // in table order; read by position
    };

    // The base of the 32 kind records.
    class EnemySpecialAttributeData : public SpecialAttributeData {};

    class SpecialAttributeReinforcement : public EnemySpecialAttributeData {
    public:
        float damage = 0;
    };
    class SpecialAttributeMania : public EnemySpecialAttributeData {
    public:
        std::uint16_t proCrit = 0;
        float critDamage = 0;
    };
    class SpecialAttributeRapid : public EnemySpecialAttributeData {
    public:
        float attFrequency = 0;
        float addMoveSpeedPercent = 0;
    };
    class SpecialAttributeDodge : public EnemySpecialAttributeData {
    public:
        std::uint16_t proDodge = 0;
    };
    class SpecialAttributeDecay : public EnemySpecialAttributeData {
    public:
        float reduceHpPercent = 0;  // never above 0
        float frequency = 0;
    };
    class SpecialAttributeHarden : public EnemySpecialAttributeData {
    public:
        float reduceDamage = 0;
    };
    class SpecialAttributeRifrigerate : public EnemySpecialAttributeData {
    public:
        float reduceSpeed = 0;  // never above 0
        float frozenTime = 0;
        std::uint16_t probability = 0;
    };
    class SpecialAttributeElectric : public EnemySpecialAttributeData {
    public:
        std::uint16_t probability = 0;
        float reduceDamage = 0;
    };
    class SpecialAttributeVariation : public EnemySpecialAttributeData {
    public:
        float damage = 0;
        float attFrequency = 0;
        float addMoveSpeedPercent = 0;
    };
    class SpecialAttributeHellfire : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
    };
    class SpecialAttributeStrengthen : public EnemySpecialAttributeData {
    public:
        float hpMax = 0;
    };
    class SpecialAttributeEndure : public EnemySpecialAttributeData {
    public:
        std::uint16_t probability = 0;
        float duration = 0;
    };
    class SpecialAttributeDeadSpawnBomb : public EnemySpecialAttributeData {
    public:
        std::uint16_t probability = 0;
    };
    class SpecialAttributeBloodsucking : public EnemySpecialAttributeData {
    public:
        float addSpeedPercent = 0;
        float damage = 0;
        float duration = 0;
        std::uint16_t accumulate = 0;
    };
    class SpecialAttributeRangeWeaken : public EnemySpecialAttributeData {
    public:
        float reduceDamage = 0;
    };
    class SpecialAttributeRangeTerritory : public EnemySpecialAttributeData {
    public:
        float critDamage = 0;
        float normalDamage = 0;
    };
    class SpecialAttributeStrickBack : public EnemySpecialAttributeData {
    public:
        float bombDamage = 0;
        float frozenTime = 0;
        std::uint16_t probability = 0;
    };
    class SpecialAttributeInvalidSkill : public EnemySpecialAttributeData {};
    class SpecialAttributePoisonClaw : public EnemySpecialAttributeData {
    public:
        std::uint16_t probability = 0;
        float duration = 0;
        NumberSection<float> damage;
    };
    class SpecialAttributeExacerbate : public EnemySpecialAttributeData {
    public:
        std::uint16_t probability = 0;
        float duration = 0;
        NumberSection<float> damage;
    };
    class SpecialAttributeKnell : public EnemySpecialAttributeData {
    public:
        std::uint16_t probability = 0;
    };
    class SpecialAttributeElegy : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
        float hp = 0;
    };
    class SpecialAttributeVampire : public EnemySpecialAttributeData {};
    class SpecialAttributeGrind : public EnemySpecialAttributeData {
    public:
        float reduceAtt = 0;
        float reduceMoveSpeed = 0;  // never above 0
        float duration = 0;
    };
    class SpecialAttributeSplit : public EnemySpecialAttributeData {
    public:
        float hp = 0;
        float newHp = 0;
    };
    class SpecialAttributeTornado : public EnemySpecialAttributeData {
    public:
        float attFrequency = 0;
        NumberSection<float> damage;
    };
    class SpecialAttributeGod : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
        float duration = 0;
    };
    class SpecialAttributePusBlood : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
        float damage = 0;
        float poisonDuration = 0;
        float poisonFrequency = 0;
    };
    class SpecialAttributeBomb : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
        float damage = 0;
    };
    class SpecialAttributeLiquidNitrogen : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
        float damage = 0;
        float frozenTime = 0;
    };
    class SpecialAttributeSummon : public EnemySpecialAttributeData {
    public:
        float frequency = 0;
        std::uint16_t zombie = 0;
        std::uint16_t zombieBomb = 0;
        float addSpeedPercent = 0;
    };
    class SpecialAttributeLifeLink : public EnemySpecialAttributeData {};

    // ---- The battle's registry of live attributes that other enemies pick up as auras ----

    // A live attribute: its kind and the elite that spreads it; the id is given on registration.
    class SpecialAttributeGameData {
    public:
        SpecialAttributeGameData(AttributeType attributeType, Character* carrier)
            : type(attributeType), creater(carrier) {}

        AttributeType type;
        Character* creater;
        int uudi = 0;  // registry id
    };

    using Registry = std::map<int, std::shared_ptr<SpecialAttributeGameData>>;  // walked by ascending id

    // A new empty registry, ids from 0 again; called when a battle is set up.
    static void Init();
    // Registers the data under the counter's value (creating the registry when there is none) and
    // answers that id.
    static int AddEnemySpecailAttribute(std::shared_ptr<SpecialAttributeGameData> data);
    // An id that is not registered changes nothing.
    static void RemoveEnemySpecialAttribute(int uuid);
    // Advances the counter and answers the new value.
    static int ApplyUUID();
    static void Refresh() {}

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        int uudiCounter = 0;
        // Absent until the first registration or the start of a battle.
        std::optional<Registry> enemySpecailAttributesCentre;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline SpecialAttribute::Statics SpecialAttribute::s_statics;
inline void SpecialAttribute::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
