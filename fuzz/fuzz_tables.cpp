// Every table loader from arbitrary bytes: the first byte picks the loader (the numbers below), the rest
// is the document. A load either fills its table or fails with a TableLoadError, never crashes; any
// other exception escapes and is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

using VornQel::DataConf;

// Loaders that read a built-in resource get the document under that resource's path.
void FromResource(const std::string& path, std::string_view doc, void (*load)(DataConf&, const std::string&),
                  DataConf& conf, const std::string& argument) {
    engine::Resources::Register(path, std::string(doc));
    load(conf, argument);
    engine::Resources::Unregister(path);
}

void Load(DataConf& conf, int loader, std::string_view doc) {
    switch (loader) {
        // The ten server tables, numbered as their configuration types.
        case 0:
            return conf.LoadEnemyData(doc);
        case 1:
            return conf.LoadHeroData(doc);
        case 2:
            return conf.LoadStuffData(doc);
        case 3:
            return conf.LoadWeaponData(doc);
        case 4:
            return conf.LoadEquipData(doc);
        case 5:
            return conf.LoadHeroSkillData(doc);
        case 6:
            return conf.LoadSpecialAttributeData(doc);
        case 7:
            return conf.LoadTeamAttributeData(doc);
        case 8:
            return conf.LoadLoadingTips(doc);
        case 9:
            return conf.LoadRewardBoxData(doc);
        // The built-in tables.
        case 10:
            return conf.LoadAnimationData(doc);
        case 11:
            return conf.LoadEffectData(doc);
        case 12:
            return conf.LoadBulletData(doc);
        case 13:
            return conf.LoadSpecialEffectData(doc);
        case 14:
            return FromResource(
                "Configs/HeroRefresh", doc, [](DataConf& c, const std::string&) { c.LoadHeroRefreshData(); },
                conf, "");
        case 15:
            return FromResource(
                "Configs/Store", doc, [](DataConf& c, const std::string&) { c.LoadStoreData(); }, conf, "");
        case 16:
            return FromResource(
                "Configs/StoreExchange", doc,
                [](DataConf& c, const std::string&) { c.LoadStoreExchangeData(); }, conf, "");
        // The world map, a world's levels and an encounter team.
        case 17:
            return conf.LoadGameLevelNodeData(doc);
        case 18:
            return conf.LoadSelectGameLevelData(doc);
        case 19:
            return FromResource(
                "Configs/GameLevel/EncounterEnemyTeam/Fuzz", doc,
                [](DataConf& c, const std::string& id) { c.LoadEncounterEnemyTeam(id); }, conf, "Fuzz");
        // Spawn information, into a scene that has the spawn root.
        default:
            engine::SceneObject::Create("EnemySpawnPoint");
            return conf.LoadEnemySpawnInfo(doc);
    }
}

constexpr int kLoaders = 21;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelfuzz::Prepare();
    if (size == 0) return 0;
    DataConf conf;
    try {
        Load(conf, data[0] % kLoaders, qelfuzz::Text(data + 1, size - 1));
    } catch (const VornQel::TableLoadError&) {
        // The documented failure.
    }
    engine::Runtime::Reset();
    return 0;
}
