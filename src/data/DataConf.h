#pragma once
// The static game tables. Each loader takes one whole XML document as text and rebuilds its table under
// the shared reading rules (TableReader.h); lookups hand out the stored record, which callers only read.
// Ten tables come from the game server (ConfigType) and are cached on the device; the presentation tables
// are built into the application under "Configs/".
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CharacterKinds.h"
#include "combat/WeaponType.h"
#include "data/Defined.h"
#include "data/NumberSection.h"
#include "data/SpecialAttribute.h"
#include "data/TeamSpecialAttribute.h"
#include "engine/core/InlineList.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Vector2.h"

namespace VornQel::TableReader {
class Node;
}

namespace VornQel {

class HeroSkillInfo;

class DataConf {
public:
    // The numbering of the server-delivered tables; the number also names the table's cache file.
    enum class ConfigType {
        Enemy = 0,
        Hero = 1,
        Stuff = 2,
        Weapon = 3,
        Equip = 4,
        HeroSkill = 5,
        SpecialAttribute = 6,
        TeamSpecialAttribute = 7,
        LoadingTips = 8,
        RewardBox = 9,
        None = 10,  // ends every walk over the types
    };

    // A server-delivered table: its number, its name in the server's version list, its built-in document
    // and the loader of its text. ServerTables() is the one list every reader of the tables walks.
    struct ServerTable {
        ConfigType type;
        std::string_view name;
        std::string_view builtInPath;
        void (DataConf::*load)(std::string_view text);
    };
    // The ten tables in their numbering, which is also the order the cached copies load at start-up.
    static std::span<const ServerTable> ServerTables();
    // The table of a type; nullptr for None and any value outside 0 to 9.
    static const ServerTable* FindServerTable(ConfigType type);

    // One upgrade phase (star) of a weapon.
    class WeaponUpgradePhase {
    public:
        NumberSection<float> damage;  // at the first level of the phase; only the right bound counts
        float damageIncr = 0;         // per level above the phase's first level
        int ammo = 0;                 // 0 or less shows as unlimited
        float reloadTime = 0;
        float fireFrequence = 0;  // seconds between two shots
        int rapid = 0;
        float rapidInterval = 0;
    };

    class WeaponData {
    public:
        WeaponType type = WeaponType::ShotGun_01;
        std::string name;
        std::string modelFileName;
        std::string iconFileName;
        int bulletType = 0;
        float bulletSpeed = 0;
        float attackRange = 0;
        int hitType = 0;
        NumberSection<float> repelDis;
        float repelTime = 0;
        int effectHit = 0;
        int hitStrength = 0;
        std::array<float, 5> extra{};
        float emitTimeInAnimation = 0;
        int deviationStart = 0;
        float deviationRecoverTime = 0;
        float deviationDeltaAngle = 0;
        float deviationMaxAngle = 0;
        std::vector<WeaponUpgradePhase> upgradePhaseList;  // position = phase (star) index

        // Damage at that level (or the next step with bNext) for a weapon of `stars` stars whose current
        // cap is levelMax. Throws std::out_of_range when the phase is not in the list.
        float GetDamage(int level, int stars, int levelMax, bool bNext) const;
        // Magazine size and seconds between shots of the level's phase (level / levels per phase).
        // Throw std::out_of_range when the phase is not in the list.
        int Ammo(int level) const;
        float FireFrequence(int level) const;

    private:
        const WeaponUpgradePhase& PhaseOfLevel(int level) const;
    };

    class AnimData {
    public:
        std::string name;  // the clip name
        int count = 1;     // variants of the clip
    };

    class EffectData {
    public:
        int index = 0;  // the effect kind it is meant for; lookups go by list position
        std::string fileName;
        Defined::EffectAnimType animType = Defined::EffectAnimType::Particle;
        float playTime = 0;  // -1 keeps an instance until it is put away
        int bufferNum = 0;
    };

    class BulletData {
    public:
        int index = 0;
        std::string fileNmae;  // the bullet template under "Models/Bullets/"
        bool isModel = true;
        int hitType = 0;
    };

    class SpecialEffectData {
    public:
        int index = 0;
        std::string fileName;
        Defined::EffectAnimType animType = Defined::EffectAnimType::Particle;
        float playTime = 0;
    };

    // ---- Enemies, heroes, items and equipment ----

    class EnemyDropData {
    public:
        std::uint16_t probability = 0;       // percent chance that a killed enemy drops coins
        std::uint16_t eruptProbability = 0;  // the part of that chance that drops a burst instead
        int money = 0;                       // coin value before the level increase
        int crystal = 0;                     // the document has no attribute for it: stays 0
        float increase = 0;                  // coin value = money * (1 + increase * enemy level)
    };

    // One enemy skill; the enemy kinds pick them by position.
    class SkillInfo {
    public:
        std::string name;
        SkillType type = SkillType::Dash;
        float attackRange = 0;
        float speed = 0;
        float time = 0;
        float damage = 0;
        float percentDamage = 0;
        float repelDis = 0;  // a single number here, not a range
        float repelTime = 0;
        std::string animReady;
        std::string animProcess;
        std::string animEnd;
    };

    class EnemyData {
    public:
        int index = 0;  // the EnemyType value
        std::string name;
        std::string modelFileName;  // also the enemy's key in the enemy animation map
        std::string iconFileName;
        int hp = 0;  // at monster level 1
        float eliteScale = 0;
        float bossScale = 0;
        float moveSpeed = 0;
        int level = 0;
        int rank = 0;
        NumberSection<float> damage;  // at monster level 1
        int proCritical = 0;
        float critDamage = 0;
        float attackPrequence = 0;  // attack interval
        int proFirstAttackLose = 0;
        float repelTime = 0;
        NumberSection<float> repelDis;
        int proStun = 0;
        int proResurge = 0;
        EnemyDropData dropData;
        // Absent, not empty, for an enemy without skills.
        std::optional<std::vector<SkillInfo>> skillInfos;
    };

    class HeroData {
    public:
        int index = 0;  // the heroIndex of the player's hero records
        CharacterType characterType = CharacterType::Mike;
        WeaponType weaponType = WeaponType::ShotGun_01;
        float equipAdditionPercent = 0;  // factor on the hit points that worn equipment adds
        std::string name;                // also the hero's key in the hero animation map
        std::string profession;
        std::string modelFileName;
        std::string iconFileName;
        int hp = 0;
        float moveSpeed = 0;
        int hitRate = 0;
        std::uint16_t proCritical = 0;
        float critDamage = 0;
        int dodge = 0;
        std::string description;
    };

    // One bag item kind; BoxData and ExpTomeData share its index space.
    class StuffData {
    public:
        virtual ~StuffData() = default;

        bool Useable() const { return stuffType == Defined::STUFF_TYPE::Box; }

        int index = 0;
        Defined::STUFF_TYPE stuffType = Defined::STUFF_TYPE::Stuff;
        std::string name;
        std::string fileName;
        Defined::RANK_TYPE rank = Defined::RANK_TYPE::WHITE;
        int cost = 0;
        std::string description;
    };

    // One possible content of a box.
    class BoxItemInfo {
    public:
        std::string type;                  // "money" or "stuff"
        engine::InlineList<int, 4> index;  // candidates; opening picks one
        int count = 0;
        NumberSection<int> probability;  // applies when a draw of 0 to 99 lies within the bounds
    };

    class BoxData : public StuffData {
    public:
        Defined::BOX_RANK boxRank = Defined::BOX_RANK::Copper;
        int needKey = -1;  // item index of the key; -1 when none is needed
        std::vector<BoxItemInfo> boxItemInfo;
        std::optional<BoxItemInfo> systemEncourage;  // the guaranteed reward of gold boxes
    };

    class ExpTomeData : public StuffData {
    public:
        int value = 0;
        Defined::CalType calType = Defined::CalType::General;
    };

    class EquipData {
    public:
        int index = 0;
        std::string name;
        std::string fileName;
        Defined::EQUIP_TYPE equipType = Defined::EQUIP_TYPE::Head;
        Defined::RANK_TYPE rank = Defined::RANK_TYPE::WHITE;
        std::vector<int> hp;  // per equipment level
        float def = 0;
        std::uint16_t proCrit = 0;
        float critDamagePercent = 0;
        std::uint16_t proResilience = 0;
        std::uint16_t proHit = 0;
        float hpPercent = 0;
        std::uint16_t proDodge = 0;
        std::uint16_t proStab = 0;
        float atkPercent = 0;
        float atkFrequencyPercent = 0;
        float reduceDamagePercent = 0;
        float moveSpeedPercent = 0;
        float atkRange = 0;
        std::uint16_t specialAttr = 0;
        std::string description;
    };

    // ---- Hero skills (HeroSkill.h) ----
    // Declared outside the table class so that a battle hero can hold its own copy without this header.
    using HeroSkillInfo = VornQel::HeroSkillInfo;

    // ---- In-battle reward boxes (RewardBox.h) and loading tips ----
    enum class RewardBoxType {
        E_MoveSpeed = 0,
        E_AddDamage = 1,
        E_SkillDamagePercent = 2,
        E_DropGold = 3,
        E_DropCrystal = 4,
        E_HpMaxPercent = 5,
        E_SkillCoolDownCancel = 6,
        E_Invincible = 7,
        E_AddHp = 8,
    };
    class RewardBoxBase;

    // ---- Local shop and hero draw (read by the debug loader only) ----
    class HeroRefreshItemData {
    public:
        Defined::RANK_TYPE rank = Defined::RANK_TYPE::WHITE;
        std::vector<int> index;          // hero indexes that can be drawn at this rank
        NumberSection<int> probability;  // the rank is drawn when a draw of 0 to 99 lies within the bounds
    };

    // The offer of one draw type (not the player model's draw counters).
    class HeroRefreshData {
    public:
        Defined::COST_TYPE costType = Defined::COST_TYPE::Money;
        int cost = 0;
        int limitTimeOneDay = 0;
        engine::OrderedMap<Defined::RANK_TYPE, HeroRefreshItemData> refreshItemData;  // in document order
    };

    class StoreItemData {
    public:
        Defined::ITEM_TYPE itemType = Defined::ITEM_TYPE::Money;
        int index = 0;  // item or equipment index
        Defined::COST_TYPE costType = Defined::COST_TYPE::Money;
        int cost = 0;
        int limitCountOneDay = 0;
    };

    template <class K, class V>
    using Map = engine::OrderedMap<K, V>;
    using AnimMap = Map<std::string, std::shared_ptr<const AnimData>>;

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // Weapon levels per upgrade phase, set by LoadWeaponData.
        int weaponLevelPerPhase = 0;
        // Enemy tuning values from the enemy table's root, zero until it loads.
        NumberSection<float> enemySkillCdTime{};
        int enemyRandomSkillInterval = 0;
        float enemyRandomSkillOdds = 0;
        // Skill levels per upgrade phase, set by LoadHeroSkillData.
        int skillLevelPerPhase = 0;
    };
    static Statics s_statics;
    static void ResetStatics();

    // Runs the debug loader, which reads the built-in tables only while Util::s_statics.debug is on.
    DataConf();

    // The server name of a table; "" for None and any value outside 0 to 9.
    static std::string GetConfigNameByType(ConfigType type);
    // The table whose server name equals the text exactly; None otherwise.
    static ConfigType GetConfigTypeByName(std::string_view name);

    // ---- Loaders: throw TableLoadError; a malformed document leaves the previous table, a later failure
    // leaves the new table with the records read so far ----
    void LoadWeaponData(std::string_view text);
    void LoadAnimationData(std::string_view text);
    void LoadEffectData(std::string_view text);
    void LoadBulletData(std::string_view text);
    void LoadSpecialEffectData(std::string_view text);
    void LoadEnemyData(std::string_view text);
    void LoadHeroData(std::string_view text);
    void LoadStuffData(std::string_view text);
    void LoadEquipData(std::string_view text);
    void LoadHeroSkillData(std::string_view text);
    void LoadRewardBoxData(std::string_view text);
    // Appends: tips of every document loaded in the run stay in the list.
    void LoadLoadingTips(std::string_view text);
    // Name, icon, cool-down and description of a skill element's Basic and Description children.
    static void LoadHeroSkillBaseData(const TableReader::Node& element, HeroSkillInfo& skill);

    // ---- Lookups: a miss answers null ----
    std::shared_ptr<const WeaponData> GetWeaponDataByType(WeaponType type) const;
    std::shared_ptr<const AnimData> GetCharacterAnim(std::string_view typeName) const;
    std::shared_ptr<const AnimData> GetNewCharacterAnim(std::string_view heroName,
                                                        std::string_view typeName) const;
    std::shared_ptr<const AnimData> GetEnemyAnim(std::string_view enemyTag, std::string_view typeName) const;
    std::shared_ptr<const EffectData> GetEffectDataByIndex(int position) const;
    std::shared_ptr<const BulletData> GetBulletDataByIndex(int position) const;
    std::shared_ptr<const SpecialEffectData> GetSpecialEffectDataByIndex(int position) const;
    // The purple kinds answer the record of their base kind.
    std::shared_ptr<const EnemyData> GetEnemyDataByType(EnemyType type) const;
    // Replaces the coin and crystal drop of the enemy table entry of that kind with a changed copy (so a
    // record already handed out stays as it was); false when the table has no such entry.
    bool SetEnemyDropMoneyAndCrystal(EnemyType type, int money, int crystal);
    std::shared_ptr<const HeroData> GetHeroDataByIndex(int index) const;
    // The hero table in the order the server sent it.
    const Map<int, std::shared_ptr<const HeroData>>& HeroTable() const { return m_heroData; }
    // The first hero in table order of that kind.
    std::shared_ptr<const HeroData> GetHeroDataByCharacterType(CharacterType type) const;
    // A StuffData, BoxData or ExpTomeData.
    std::shared_ptr<const StuffData> GetStuffDataByIndex(int index) const;
    std::shared_ptr<const EquipData> GetEquipDataByIndex(int index) const;
    // The one shared record of that kind with its phase set to the level and star; null (silently) for
    // a kind without a record.
    std::shared_ptr<HeroSkillInfo> GetHeroSkillInfo(CharacterType type, int level, int star);
    // A copy of the tips in order; empty before any tip document was loaded.
    std::vector<std::string> GetLoadingTips() const;
    std::shared_ptr<const HeroRefreshData> GetHeroRefreshDataByType(Defined::HERO_REFRESH_TYPE type) const;
    std::optional<std::vector<StoreItemData>> GetStoreListByType(Defined::STORE_ITEM_TYPE type) const;
    std::vector<StoreItemData> GetStoreExchangeList() const { return m_storeExchangeData; }

    // The live tables.
    const AnimMap& GetCharacterAnimMap() const { return m_characterAnimMap; }
    const std::vector<std::shared_ptr<const EffectData>>& GetEffectsData() const { return m_effectData; }
    const std::vector<std::shared_ptr<const BulletData>>& GetBulletsData() const { return m_bulletData; }
    const std::vector<std::shared_ptr<const SpecialEffectData>>& GetSpecialEffectsData() const {
        return m_specialEffectData;
    }

    // ---- Readers of the built-in documents ----
    void LoadWeaponDataFromDisk();
    void LoadAnimationDataFromDisk();
    void LoadEffectDataFromDisk();
    void LoadBulletDataFromDisk();
    void LoadSpecailEffectDataFromDisk();
    void LoadEnemyDataFromDisk();
    void LoadHeroDataFromDisk();
    void LoadStuffDataFromDisk();
    void LoadEquipDataFromDisk();
    void LoadHeroSkillDataFromDisk();
    void LoadLoadingTipsFromDisk();
    void LoadRewardBoxDataFromDisk();
    // The local-shop tables have no server copy: their loaders read the built-in documents.
    void LoadHeroRefreshData();
    void LoadStoreData();
    void LoadStoreExchangeData();

    // The debug loader.
    void LoadConf();

    int radarIndex = -1;  // item index of the radar item; kept when a table has none
    // Walked in insertion order by the reward chest's weighted draw.
    Map<RewardBoxType, std::shared_ptr<const RewardBoxBase>> dictRewardbox;

    // ---- Enemy special attributes, team talents and evolutions ----

    // Throw TableLoadError; a later load replaces the tables, while the per-kind records below are
    // replaced only for the kinds the new document holds.
    void LoadSpecialAttributeData(std::string_view text);
    void LoadTeamAttributeData(std::string_view text);
    // A miss logs a warning and answers null.
    std::shared_ptr<const SpecialAttribute::SpecialAttributeData> GetSpecialAttributeData(
        SpecialAttribute::AttributeType type) const;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeData> GetTeamAttributeData(
        TeamSpecialAttribute::TeamAttributeType type) const;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeEvolveData> GetTeamAttributeEvolveData(
        TeamSpecialAttribute::TeamAttributeEvolveType type) const;
    // The built-in copies, loaded only when present and not empty.
    void LoadSpecialAttribteDataFromDisk();
    void LoadTeamAttribteDataFromDisk();

    // The record of each kind read last; the battle code reads the parameters straight from here.
    std::shared_ptr<const SpecialAttribute::SpecialAttributeReinforcement> m_specialAttributeReinforcement;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeMania> m_specialAttributeMania;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeRapid> m_specialAttributeRapid;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeDodge> m_specialAttributeDodge;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeDecay> m_specialAttributeDecay;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeHarden> m_specialAttributeHarden;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeRifrigerate> m_specialAttributeRifrigerate;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeElectric> m_specialAttributeElectric;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeVariation> m_specialAttributeVariation;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeHellfire> m_specialAttributeHellfire;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeStrengthen> m_specialAttributeStrengthen;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeEndure> m_specialAttributeEndure;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeDeadSpawnBomb> m_specialAttributeDeadSpawnBomb;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeBloodsucking> m_specialAttributeBloodsucking;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeRangeWeaken> m_specialAttributeRangeWeaken;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeRangeTerritory> m_specialAttributeRangeTerritory;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeStrickBack> m_specialAttributeStrickBack;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeInvalidSkill> m_specialAttributeInvalidSkill;
    std::shared_ptr<const SpecialAttribute::SpecialAttributePoisonClaw> m_specialAttributePoisonClaw;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeExacerbate> m_specialAttributeExacerbate;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeKnell> m_specialAttributeKnell;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeElegy> m_specialAttributeElegy;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeVampire> m_specialAttributeVampire;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeGrind> m_specialAttributeGrind;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeSplit> m_specialAttributeSplit;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeTornado> m_specialAttributeTornado;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeGod> m_specialAttributeGod;
    std::shared_ptr<const SpecialAttribute::SpecialAttributePusBlood> m_specialAttributePusBlood;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeBomb> m_specialAttributeBomb;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeLiquidNitrogen> m_specialAttributeLiquidNitrogen;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeSummon> m_specialAttributeSummon;
    std::shared_ptr<const SpecialAttribute::SpecialAttributeLifeLink> m_specialAttributeLifeLink;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeReinforcement> m_teamAttributeReinforcement;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeUrgentTreatment> m_teamAttributeUrgentTreatment;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeSpecialTraining> m_teamAttributeSpecialTraining;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeArmsmaster> m_teamAttributeArmsmaster;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeBiobomb> m_teamAttributeBiobomb;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeLinkedLives> m_teamAttributeLinkedLives;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeLivingCells> m_teamAttributeLivingCells;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeMania> m_teamAttributeMania;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeVolatileBomb> m_teamAttributeVolatileBomb;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeForceField> m_teamAttributeForceField;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributePrayer> m_teamAttributePrayer;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeProlongedFirepower>
        m_teamAttributeProlongedFirepower;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeNanotech> m_teamAttributeNanotech;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeSealingTechnique>
        m_teamAttributeSealingTechnique;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeStun> m_teamAttributeStun;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeFreeze> m_teamAttributeFreeze;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeSplash> m_teamAttributeSplash;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeShadowWalk> m_teamAttributeShadowWalk;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeAimedShot> m_teamAttributeAimedShot;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeResolve> m_teamAttributeResolve;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeResurrection> m_teamAttributeResurrection;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeRelentlessRage> m_teamAttributeRelentlessRage;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeVampire> m_teamAttributeVampire;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeCooling> m_teamAttributeCooling;
    std::shared_ptr<const TeamSpecialAttribute::TeamAttributeExecutioner> m_teamAttributeExecutioner;

    // ---- World map, levels and encounter teams ----

    // One world node (stage) of the world map.
    class GameLevelNodeData {
    public:
        std::uint16_t index = 0;  // world progress refers to nodes by it
        std::string gameLevelID;  // the node's level document under "Configs/GameLevel/"
        std::string name;
        std::string texIcon;
        std::string iconName;
        engine::Vector2 mapNodePos;
    };

    class GameLevelDialogData {
    public:
        int playerID = -1;  // hero index of the speaker; -1 for a line without portrait
        std::string dialog;
    };

    // One level of a world node.
    class GameLevelData {
    public:
        virtual ~GameLevelData() = default;

        bool isBossLevel() const { return battleMode == Defined::BattleMode::Boss; }
        bool isEncounter() const { return battleMode == Defined::BattleMode::Encounter; }

        std::uint16_t index = 0;  // position in its mode's list
        std::string id;           // also the name of its battle scene
        std::string name;
        int depth = -1;
        engine::Vector2 mapNodePos;
        Defined::LevelMode mode = Defined::LevelMode::Normal;
        int level = 0;  // monster level; the level-reward reply overwrites it
        Defined::BattleMode battleMode = Defined::BattleMode::Normal;
        std::string sBGM;
        std::string title;
        std::string description;
        // Absent, not empty, for a level without such an element.
        std::optional<std::vector<GameLevelDialogData>> dialogStart;
        std::optional<std::vector<GameLevelDialogData>> dialogEnd;
    };

    // Every level whose battleMode is Encounter is one of these.
    class GameLevelEncounterModeData : public GameLevelData {
    public:
        std::string enenyTeamID;  // the enemy team document under "Configs/GameLevel/EncounterEnemyTeam/"
    };

    using GameLevelList = std::vector<std::shared_ptr<GameLevelData>>;

    // Throw TableLoadError. A missing built-in document logs an error and changes nothing.
    void LoadGameLevelNodeData(std::string_view text);
    void LoadGameLevelNodeDataFromDisk();
    void LoadSelectGameLevelDataFromDisk(const std::string& gameLevelID);
    void LoadSelectGameLevelData(std::string_view text);
    void LoadEncounterEnemyTeam(const std::string& teamId);

    // ---- Spawn information ----
    // While Util::s_statics.debugBuild is on, replaces the battle scene's chain of main spawn points with the
    // one of "Configs/SpwanInfos/" + scene name + "_si.xml" when that document exists. A document that cannot
    // be used is reported and the scene keeps its own points.
    void LoadEnemySpawnInfoFromDisk();
    // Throws TableLoadError before anything in the scene changes: a malformed document, a missing or bad
    // number, an unknown enemy type, elite rank or attribute kind, a point without waves, or a scene
    // without "EnemySpawnPoint".
    void LoadEnemySpawnInfo(std::string_view text);

    // Copies of the lists; the records in them are the stored ones.
    std::vector<std::shared_ptr<const GameLevelNodeData>> GetGameLevelNodeList() const {
        return m_gameLevelNodes;
    }
    // Null, with an error line, for a mode without levels.
    std::optional<GameLevelList> GetCurrentGameLevelList(Defined::LevelMode mode) const;
    // Selects the level at that position of the mode's list, or the tutorial level for index -1.
    void SetCurrentGameLevel(Defined::LevelMode mode, int index);
    const std::shared_ptr<GameLevelData>& GetCurrentGameLevelData() const { return m_selectedGameLevelData; }

    std::vector<std::shared_ptr<const GameLevelNodeData>> m_gameLevelNodes;
    Map<Defined::LevelMode, GameLevelList> m_selectGameLevelNode;
    std::shared_ptr<GameLevelData> m_selectedGameLevelData;

private:
    Map<WeaponType, std::shared_ptr<const WeaponData>> m_weaponData;
    AnimMap m_characterAnimMap;
    Map<std::string, AnimMap> m_newCharacterAnimMap;
    Map<std::string, AnimMap> m_enemyAnimMap;
    Map<std::string, Map<std::string, std::string>> m_weaponAnimMap;
    std::vector<std::shared_ptr<const EffectData>> m_effectData;
    std::vector<std::shared_ptr<const BulletData>> m_bulletData;
    std::vector<std::shared_ptr<const SpecialEffectData>> m_specialEffectData;
    Map<EnemyType, std::shared_ptr<const EnemyData>> m_enemyData;
    Map<int, std::shared_ptr<const HeroData>> m_heroData;
    Map<int, std::shared_ptr<const StuffData>> m_stuffData;
    Map<int, std::shared_ptr<const EquipData>> m_equipData;
    Map<CharacterType, std::shared_ptr<HeroSkillInfo>> m_characterSkills;
    std::optional<std::vector<std::string>> m_loadingTips;
    Map<Defined::HERO_REFRESH_TYPE, std::shared_ptr<const HeroRefreshData>> m_heroRefreshData;
    Map<Defined::STORE_ITEM_TYPE, std::vector<StoreItemData>> m_storeData;
    std::vector<StoreItemData> m_storeExchangeData;
    Map<SpecialAttribute::AttributeType, std::shared_ptr<const SpecialAttribute::SpecialAttributeData>>
        m_specialAttributeData;
    Map<TeamSpecialAttribute::TeamAttributeType,
        std::shared_ptr<const TeamSpecialAttribute::TeamAttributeData>>
        m_teamAttributeData;
    Map<TeamSpecialAttribute::TeamAttributeEvolveType,
        std::shared_ptr<const TeamSpecialAttribute::TeamAttributeEvolveData>>
        m_teamAttributeEvolve;

    // The text of a built-in document; empty, with an error line, when it is missing.
    static std::optional<std::string> BuiltInDocument(std::string_view path);
};

inline DataConf::Statics DataConf::s_statics;
inline void DataConf::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
