#include "net/CheckUpdateScript.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "data/Util.h"
#include "engine/core/Log.h"

namespace VornQel {

std::string CheckUpdateScript::CacheFilePath(DataConf::ConfigType configType) {
    return "C/C" + std::to_string(static_cast<int>(configType)) + ".dat";
}

void CheckUpdateScript::ReadLocalConfigs() {
    DataCenter::State().lastSceneType(Defined::SceneType::Menu);
    DataSave& save = DataCenter::Save();
    save.LoadServerConfigData();
    for (int n = 0; n < static_cast<int>(DataConf::ConfigType::None); ++n) {
        const auto type = static_cast<DataConf::ConfigType>(n);
        const std::string path = CacheFilePath(type);
        bool loaded = false;
        try {
            if (std::optional<std::string> packed = FileUtil::ReadSave(path); packed && !packed->empty()) {
                const std::string text = Util::UnpackText(*packed, Util::ENCRYPT_KEY2());
                if (!text.empty()) {
                    LoadConfigData(type, text);
                    loaded = true;
                }
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("LoadConfigData ") + DataConf::GetConfigNameByType(type) + ": " +
                               e.what());
        }
        if (!loaded) {
            engine::Log::Info("Read file erro!! " + path);
            // The list may be missing when it could not be read at all.
            if (!save.configVersion) save.configVersion.emplace();
            save.configVersion->Set(DataConf::GetConfigNameByType(type), "0");
        }
    }
}

void CheckUpdateScript::LoadConfigData(DataConf::ConfigType configType, std::string_view text) {
    DataConf& conf = DataCenter::Conf();
    switch (configType) {
        case DataConf::ConfigType::Enemy:
            conf.LoadEnemyData(text);
            break;
        case DataConf::ConfigType::Hero:
            conf.LoadHeroData(text);
            break;
        case DataConf::ConfigType::Stuff:
            conf.LoadStuffData(text);
            break;
        case DataConf::ConfigType::Weapon:
            conf.LoadWeaponData(text);
            break;
        case DataConf::ConfigType::Equip:
            conf.LoadEquipData(text);
            break;
        case DataConf::ConfigType::HeroSkill:
            conf.LoadHeroSkillData(text);
            break;
        case DataConf::ConfigType::LoadingTips:
            conf.LoadLoadingTips(text);
            break;
        case DataConf::ConfigType::RewardBox:
            conf.LoadRewardBoxData(text);
            break;
        case DataConf::ConfigType::SpecialAttribute:
            conf.LoadSpecialAttributeData(text);
            break;
        case DataConf::ConfigType::TeamSpecialAttribute:
            conf.LoadTeamAttributeData(text);
            break;
        default:
            break;
    }
}

bool CheckUpdateScript::SaveConfigData(DataConf::ConfigType configType, std::string_view text) {
    const int n = static_cast<int>(configType);
    if (n < 0 || n >= static_cast<int>(DataConf::ConfigType::None)) return false;
    const std::string packed = Util::PackText(text, Util::ENCRYPT_KEY2());
    if (packed.empty()) return false;
    std::string name = "C";
    name += std::to_string(n);
    name += ".dat";
    return FileUtil::WriteSave(DataSave::kConfigFolder, name, packed);
}

}  // namespace VornQel
