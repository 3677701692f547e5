#include "data/DataConf.h"

#include <array>
#include <functional>

#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "data/Util.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

constexpr std::array<std::string_view, 10> kConfigNames = {
    "enemiesConfig", "heroesConfig",    "stuffsConfig",           "weaponsConfig",
    "equipsConfig",  "heroSkillConfig", "specialAttributeConfig", "teamSpecialAttributeConfig",
    "loadingTips",   "rewardBoxConfig"};

// A missing built-in document goes to the loader as an empty text, which it rejects.
std::string BuiltIn(std::string_view path) { return FileUtil::LoadResourcesFile(path).value_or(""); }

}  // namespace

DataConf::DataConf() { LoadConf(); }

std::string DataConf::GetConfigNameByType(ConfigType type) {
    const int v = static_cast<int>(type);
    if (v < 0 || v >= static_cast<int>(kConfigNames.size())) return "";
    return std::string(kConfigNames[static_cast<std::size_t>(v)]);
}

DataConf::ConfigType DataConf::GetConfigTypeByName(std::string_view name) {
    for (std::size_t i = 0; i < kConfigNames.size(); ++i)
        if (kConfigNames[i] == name) return static_cast<ConfigType>(i);
    return ConfigType::None;
}

void DataConf::LoadWeaponDataFromDisk() { LoadWeaponData(BuiltIn("Configs/Weapons")); }
void DataConf::LoadAnimationDataFromDisk() { LoadAnimationData(BuiltIn("Configs/Animation")); }
void DataConf::LoadEffectDataFromDisk() { LoadEffectData(BuiltIn("Configs/Effect")); }
void DataConf::LoadBulletDataFromDisk() { LoadBulletData(BuiltIn("Configs/Bullet")); }
void DataConf::LoadSpecailEffectDataFromDisk() {
    LoadSpecialEffectData(BuiltIn("Configs/SpecialAttributeEffect"));
}
void DataConf::LoadEnemyDataFromDisk() { LoadEnemyData(BuiltIn("Configs/Enemies")); }
void DataConf::LoadHeroDataFromDisk() { LoadHeroData(BuiltIn("Configs/Heroes")); }
void DataConf::LoadStuffDataFromDisk() { LoadStuffData(BuiltIn("Configs/Stuffs")); }
void DataConf::LoadEquipDataFromDisk() { LoadEquipData(BuiltIn("Configs/Equips")); }
void DataConf::LoadHeroSkillDataFromDisk() { LoadHeroSkillData(BuiltIn("Configs/HeroSkill")); }
void DataConf::LoadLoadingTipsFromDisk() { LoadLoadingTips(BuiltIn("Configs/LoadingTips")); }
void DataConf::LoadRewardBoxDataFromDisk() { LoadRewardBoxData(BuiltIn("Configs/rewardBox")); }

void DataConf::LoadConf() {
    if (!Util::s_debug) return;
    // Developer builds only. A table that fails to load is reported and the rest still load, rather than
    // the failure escaping from the data holder's construction.
    const std::pair<const char*, void (DataConf::*)()> readers[] = {
        {"Configs/Weapons", &DataConf::LoadWeaponDataFromDisk},
        {"Configs/Enemies", &DataConf::LoadEnemyDataFromDisk},
        {"Configs/Animation", &DataConf::LoadAnimationDataFromDisk},
        {"Configs/Effect", &DataConf::LoadEffectDataFromDisk},
        {"Configs/Bullet", &DataConf::LoadBulletDataFromDisk},
        {"Configs/Heroes", &DataConf::LoadHeroDataFromDisk},
        {"Configs/Stuffs", &DataConf::LoadStuffDataFromDisk},
        {"Configs/Equips", &DataConf::LoadEquipDataFromDisk},
        {"Configs/HeroSkill", &DataConf::LoadHeroSkillDataFromDisk},
        {"Configs/GameLevel/SelectGameLevel", &DataConf::LoadGameLevelNodeDataFromDisk},
        {"Configs/HeroRefresh", &DataConf::LoadHeroRefreshData},
        {"Configs/Store", &DataConf::LoadStoreData},
        {"Configs/StoreExchange", &DataConf::LoadStoreExchangeData},
        {"Configs/SpecialAttribute", &DataConf::LoadSpecialAttribteDataFromDisk},
        {"Configs/SpecialAttributeEffect", &DataConf::LoadSpecailEffectDataFromDisk},
        {"Configs/TeamSpecialAttribute", &DataConf::LoadTeamAttribteDataFromDisk},
        {"Configs/LoadingTips", &DataConf::LoadLoadingTipsFromDisk},
        {"Configs/rewardBox", &DataConf::LoadRewardBoxDataFromDisk},
    };
    for (const auto& [path, reader] : readers) {
        try {
            std::invoke(reader, this);
        } catch (const TableLoadError& e) {
            engine::Log::Error(std::string("LoadConf ") + path + ": " + e.what());
        }
    }
}

}  // namespace VornQel
