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
    for (const DataConf::ServerTable& table : DataConf::ServerTables()) {
        const DataConf::ConfigType type = table.type;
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
            engine::Log::Error("LoadConfigData " + std::string(table.name) + ": " + e.what());
        }
        if (!loaded) {
            engine::Log::Info("Read file erro!! " + path);
            // The list may be missing when it could not be read at all.
            if (!save.configVersion) save.configVersion.emplace();
            save.configVersion->Set(std::string(table.name), "0");
        }
    }
}

void CheckUpdateScript::LoadConfigData(DataConf::ConfigType configType, std::string_view text) {
    if (const DataConf::ServerTable* table = DataConf::FindServerTable(configType))
        (DataCenter::Conf().*table->load)(text);
}

bool CheckUpdateScript::SaveConfigData(DataConf::ConfigType configType, std::string_view text) {
    if (!DataConf::FindServerTable(configType)) return false;
    const int n = static_cast<int>(configType);
    const std::string packed = Util::PackText(text, Util::ENCRYPT_KEY2());
    if (packed.empty()) return false;
    std::string name = "C";
    name += std::to_string(n);
    name += ".dat";
    return FileUtil::WriteSave(DataSave::kConfigFolder, name, packed);
}

}  // namespace VornQel
