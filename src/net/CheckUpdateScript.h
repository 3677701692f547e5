#pragma once
// The boot scene's controller. So far: its handling of the configuration tables and their cache files
// ("C/C" + table number + ".dat"); the version file, login and loading steps join it with the server
// communication.
#include <string>
#include <string_view>

#include "data/DataConf.h"

namespace VornQel {

class CheckUpdateScript {
public:
    // The relative path of a table's cache file. Only the table number names it, never a name that
    // came from a server.
    static std::string CacheFilePath(DataConf::ConfigType configType);

    // What the boot scene does with the local tables when it wakes: the last scene is the menu, the
    // version list is read, and every cached table 0 to 9 is read, unpacked and loaded. A table whose
    // cache fails gets version "0", so the server sends it again.
    void ReadLocalConfigs();

    // Hands the text to the loader of that table; other values do nothing. Throws TableLoadError.
    static void LoadConfigData(DataConf::ConfigType configType, std::string_view text);
    // Packs the text with the configuration-cache key and writes the table's cache file.
    static bool SaveConfigData(DataConf::ConfigType configType, std::string_view text);
};

}  // namespace VornQel
