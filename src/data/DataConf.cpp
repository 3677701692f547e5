/*
 * Ties each server table's number, name, built-in path and loader together in one list, and reads
 * the built-in documents. The lookups go through that list, by position for a type and by search
 * for a name. The FromDisk methods fetch a document's text and pass it to the matching loader.
 * Construction runs LoadConf, which in debug mode calls all the listed readers in turn.
 */
#include "data/DataConf.h"

#include <array>
#include <functional>

#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "data/Util.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

using ConfigType = DataConf::ConfigType;

// A row's position is its type's number, because FindServerTable and BuiltInPath index the list
// without searching. A new type needs its row at the same position and a larger array size.
constexpr std::array<DataConf::ServerTable, 10> kServerTables = {{
    {ConfigType::Enemy, "enemiesConfig", "Configs/Enemies", &DataConf::LoadEnemyData},
    {ConfigType::Hero, "heroesConfig", "Configs/Heroes", &DataConf::LoadHeroData},
    {ConfigType::Stuff, "stuffsConfig", "Configs/Stuffs", &DataConf::LoadStuffData},
    {ConfigType::Weapon, "weaponsConfig", "Configs/Weapons", &DataConf::LoadWeaponData},
    {ConfigType::Equip, "equipsConfig", "Configs/Equips", &DataConf::LoadEquipData},
    {ConfigType::HeroSkill, "heroSkillConfig", "Configs/HeroSkill", &DataConf::LoadHeroSkillData},
    {ConfigType::SpecialAttribute, "specialAttributeConfig", "Configs/SpecialAttribute",
     &DataConf::LoadSpecialAttributeData},
    {ConfigType::TeamSpecialAttribute, "teamSpecialAttributeConfig", "Configs/TeamSpecialAttribute",
     &DataConf::LoadTeamAttributeData},
    {ConfigType::LoadingTips, "loadingTips", "Configs/LoadingTips", &DataConf::LoadLoadingTips},
    {ConfigType::RewardBox, "rewardBoxConfig", "Configs/rewardBox", &DataConf::LoadRewardBoxData},
}};

// Swapping the Hero and Stuff rows would put type 2 at position 1 and stop the build. The length
// test also requires None to follow the last table, so a type added before it without a row fails
// too.
constexpr bool InNumbering() {
    for (std::size_t i = 0; i < kServerTables.size(); ++i)
        if (static_cast<std::size_t>(kServerTables[i].type) != i) return false;
    return kServerTables.size() == static_cast<std::size_t>(ConfigType::None);
}
static_assert(InNumbering(), "the server tables are listed in their numbering");

// Has no range check: the type must be one with a row, never None, whose number lies just past the
// end.
constexpr std::string_view BuiltInPath(ConfigType type) {
    return kServerTables[static_cast<std::size_t>(type)].builtInPath;
}

// A missing built-in document goes to the loader as an empty text, which it rejects.
std::string BuiltIn(std::string_view path) { return FileUtil::LoadResourcesFile(path).value_or(""); }

}  // namespace

// DataCenter's holder is still empty while it builds this member, so a loader run from here must
// not reach shared data through DataCenter's accessors.
DataConf::DataConf() { LoadConf(); }

std::span<const DataConf::ServerTable> DataConf::ServerTables() { return kServerTables; }

const DataConf::ServerTable* DataConf::FindServerTable(ConfigType type) {
    const int v = static_cast<int>(type);
    // None equals the list's size and so gives null, as does a negative or larger number cast to
    // the type. A pointer that is returned stays valid, since the list is static.
    if (v < 0 || v >= static_cast<int>(kServerTables.size())) return nullptr;
    return &kServerTables[static_cast<std::size_t>(v)];
}

std::string DataConf::GetConfigNameByType(ConfigType type) {
    const ServerTable* table = FindServerTable(type);
    return table ? std::string(table->name) : "";
}

// Matches the table's name exactly, including case, and not its path: "heroesConfig" gives Hero,
// while "Configs/Heroes" gives None. FindServerTable answers None with null, so an unknown name
// can be passed on to it.
DataConf::ConfigType DataConf::GetConfigTypeByName(std::string_view name) {
    for (const ServerTable& table : kServerTables)
        if (table.name == name) return table.type;
    return ConfigType::None;
}

// Nothing is caught in these readers: a load error goes on to the caller, and a caller other than
// LoadConf must handle it.
void DataConf::LoadWeaponDataFromDisk() { LoadWeaponData(BuiltIn(BuiltInPath(ConfigType::Weapon))); }
void DataConf::LoadAnimationDataFromDisk() { LoadAnimationData(BuiltIn("Configs/Animation")); }
void DataConf::LoadEffectDataFromDisk() { LoadEffectData(BuiltIn("Configs/Effect")); }
void DataConf::LoadBulletDataFromDisk() { LoadBulletData(BuiltIn("Configs/Bullet")); }
void DataConf::LoadSpecailEffectDataFromDisk() {
    LoadSpecialEffectData(BuiltIn("Configs/SpecialAttributeEffect"));
}
void DataConf::LoadEnemyDataFromDisk() { LoadEnemyData(BuiltIn(BuiltInPath(ConfigType::Enemy))); }
void DataConf::LoadHeroDataFromDisk() { LoadHeroData(BuiltIn(BuiltInPath(ConfigType::Hero))); }
void DataConf::LoadStuffDataFromDisk() { LoadStuffData(BuiltIn(BuiltInPath(ConfigType::Stuff))); }
void DataConf::LoadEquipDataFromDisk() { LoadEquipData(BuiltIn(BuiltInPath(ConfigType::Equip))); }
void DataConf::LoadHeroSkillDataFromDisk() { LoadHeroSkillData(BuiltIn(BuiltInPath(ConfigType::HeroSkill))); }
void DataConf::LoadLoadingTipsFromDisk() { LoadLoadingTips(BuiltIn(BuiltInPath(ConfigType::LoadingTips))); }
void DataConf::LoadRewardBoxDataFromDisk() { LoadRewardBoxData(BuiltIn(BuiltInPath(ConfigType::RewardBox))); }

void DataConf::LoadConf() {
    // The flag is read when this runs, so it must be set before the first use of DataCenter;
    // setting it later loads nothing by itself.
    if (!Util::s_statics.debug) return;
    // Developer builds only. A table that fails to load is reported and the rest still load, rather than
    // the failure escaping from the data holder's construction.
    const std::pair<std::string_view, void (DataConf::*)()> readers[] = {
        {BuiltInPath(ConfigType::Weapon), &DataConf::LoadWeaponDataFromDisk},
        {BuiltInPath(ConfigType::Enemy), &DataConf::LoadEnemyDataFromDisk},
        {"Configs/Animation", &DataConf::LoadAnimationDataFromDisk},
        {"Configs/Effect", &DataConf::LoadEffectDataFromDisk},
        {"Configs/Bullet", &DataConf::LoadBulletDataFromDisk},
        {BuiltInPath(ConfigType::Hero), &DataConf::LoadHeroDataFromDisk},
        {BuiltInPath(ConfigType::Stuff), &DataConf::LoadStuffDataFromDisk},
        {BuiltInPath(ConfigType::Equip), &DataConf::LoadEquipDataFromDisk},
        {BuiltInPath(ConfigType::HeroSkill), &DataConf::LoadHeroSkillDataFromDisk},
        {"Configs/GameLevel/SelectGameLevel", &DataConf::LoadGameLevelNodeDataFromDisk},
        {"Configs/HeroRefresh", &DataConf::LoadHeroRefreshData},
        {"Configs/Store", &DataConf::LoadStoreData},
        {"Configs/StoreExchange", &DataConf::LoadStoreExchangeData},
        {BuiltInPath(ConfigType::SpecialAttribute), &DataConf::LoadSpecialAttribteDataFromDisk},
        {"Configs/SpecialAttributeEffect", &DataConf::LoadSpecailEffectDataFromDisk},
        {BuiltInPath(ConfigType::TeamSpecialAttribute), &DataConf::LoadTeamAttribteDataFromDisk},
        {BuiltInPath(ConfigType::LoadingTips), &DataConf::LoadLoadingTipsFromDisk},
        {BuiltInPath(ConfigType::RewardBox), &DataConf::LoadRewardBoxDataFromDisk},
    };
    // The path serves only the log message, as each reader picks its own document; keep the two in
    // step when changing either. If the enemy table fails, the log names Configs/Enemies and the
    // animation table is read next.
    for (const auto& [path, reader] : readers) {
        try {
            std::invoke(reader, this);
        } catch (const TableLoadError& e) {
            // Only TableLoadError is handled; another kind of exception still leaves the
            // constructor and ends the loading.
            engine::Log::Error("LoadConf " + std::string(path) + ": " + e.what());
        }
    }
}

}  // namespace VornQel
