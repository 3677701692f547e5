#pragma once
// The boot scene's controller. So far: its handling of the configuration tables and their cache files
// ("C/C" + table number + ".dat"), and the phase, progress steps and download list that the version
// exchange reply sets; the version file, login and loading steps join it with the server communication.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataConf.h"

namespace VornQel {

class CheckUpdateScript {
public:
    enum class CheckPhase { Connecting = 0, DownLoading = 1, Loading = 2, Finish = 3 };

    // The boot controller of the running boot scene; null outside it.
    static inline CheckUpdateScript* s_instance = nullptr;

    // (table name, XML text) pairs that the version exchange reply asks to replace.
    std::vector<std::pair<std::string, std::string>> needDownloadConfigList;

    CheckPhase Phase() const { return m_phase; }
    void Phase(CheckPhase phase) { m_phase = phase; }
    int SliderBarSteps() const { return m_sliderSteps; }
    void SetSliderBarSteps(int steps) { m_sliderSteps = steps; }
    float SliderValue() const { return m_sliderValue; }
    void SetSliderValue(float value) { m_sliderValue = value; }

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

private:
    CheckPhase m_phase = CheckPhase::Connecting;
    int m_sliderSteps = 0;
    float m_sliderValue = 0.0f;
};

}  // namespace VornQel
