#pragma once
// The static game tables. Each loader takes one whole XML document as text and rebuilds its table under
// the shared reading rules (TableReader.h); lookups hand out the stored record, which callers only read.
// Ten tables come from the game server (ConfigType) and are cached on the device; the presentation tables
// are built into the application under "Configs/".
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/NumberSection.h"
#include "combat/Weapon.h"
#include "data/Defined.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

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
        Weapon::WeaponType type = Weapon::WeaponType::ShotGun_01;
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

    template <class K, class V>
    using Map = engine::OrderedMap<K, V>;
    using AnimMap = Map<std::string, std::shared_ptr<const AnimData>>;

    // Weapon levels per upgrade phase, set by LoadWeaponData.
    static inline int s_weaponLevelPerPhase = 0;

    // Runs the debug loader, which reads the built-in tables only while Util::s_debug is on.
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

    // ---- Lookups: a miss answers null ----
    std::shared_ptr<const WeaponData> GetWeaponDataByType(Weapon::WeaponType type) const;
    std::shared_ptr<const AnimData> GetCharacterAnim(std::string_view typeName) const;
    std::shared_ptr<const AnimData> GetNewCharacterAnim(std::string_view heroName,
                                                        std::string_view typeName) const;
    std::shared_ptr<const AnimData> GetEnemyAnim(std::string_view enemyTag, std::string_view typeName) const;
    std::shared_ptr<const EffectData> GetEffectDataByIndex(int position) const;
    std::shared_ptr<const BulletData> GetBulletDataByIndex(int position) const;
    std::shared_ptr<const SpecialEffectData> GetSpecialEffectDataByIndex(int position) const;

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

    // The debug loader.
    void LoadConf();

    int radarIndex = -1;

private:
    Map<Weapon::WeaponType, std::shared_ptr<const WeaponData>> m_weaponData;
    AnimMap m_characterAnimMap;
    Map<std::string, AnimMap> m_newCharacterAnimMap;
    Map<std::string, AnimMap> m_enemyAnimMap;
    Map<std::string, Map<std::string, std::string>> m_weaponAnimMap;
    std::vector<std::shared_ptr<const EffectData>> m_effectData;
    std::vector<std::shared_ptr<const BulletData>> m_bulletData;
    std::vector<std::shared_ptr<const SpecialEffectData>> m_specialEffectData;
};

}  // namespace VornQel
