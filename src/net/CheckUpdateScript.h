#pragma once
// The boot scene's controller: it loads the cached configuration tables, reads the version file through
// the scene's DownloadText, sets up the dispatcher with the servers the file names, hands over to the
// account service, downloads and caches the tables that changed, runs the loading steps (save file,
// built-in tables, profile, world progress) and leaves for the home scene or, for a new player, the intro
// scene. A progress slider and a status label show the phase; a notice panel shows the file's notice.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataConf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class DownloadText;

class CheckUpdateScript : public engine::Component {
    ENGINE_COMPONENT(CheckUpdateScript)
public:
    enum class CheckPhase { Connecting = 0, DownLoading = 1, Loading = 2, Finish = 3 };

    // What the result-code messages show when the version file gives no server, and when the profile or
    // the world progress is refused: "Unable to connect to server", and OK starts over.
    static constexpr int kVersionFailedCode = -999999;
    static constexpr int kProfileFailedCode = -999;
    static constexpr float kLoadingSliderStep = 0.071428575f;  // 1/14

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // The boot controller of the running boot scene; empty outside it.
        engine::Ref<CheckUpdateScript> instance;
    };
    static Statics s_statics;
    static void ResetStatics();

    engine::Ref<engine::SceneObject> noticePanelGO;
    engine::Ref<engine::ui::Label> noticeLabel;
    engine::Ref<DownloadText> downloadText;
    engine::Ref<engine::ui::Label> m_UILabel;
    engine::Ref<engine::ui::ProgressBar> m_UISlider;

    const std::array<std::string, 3> m_labelTextConnecting = {"Connecting...", "Connecting.", "Connecting.."};
    const std::array<std::string, 3> m_labelTextDownLoading = {"Downloading...", "Downloading.",
                                                               "Downloading.."};
    const std::array<std::string, 3> m_labelTextLoading = {"Loading...", "Loading.", "Loading.."};

    // The label's text in Connecting, the next table in DownLoading, the loading step in Loading.
    int m_labelTextPlayIndex = 0;
    float m_timer = 0.0f;
    // The final scene switch has been made.
    bool m_bKeyDown = false;
    // (table name, XML text) pairs that the version exchange reply asks to replace.
    std::vector<std::pair<std::string, std::string>> needDownloadConfigList;

    CheckPhase Phase() const { return m_phase; }
    // Sets the phase and shows it on the label and the slider.
    void Phase(CheckPhase phase);
    int SliderBarSteps() const { return m_sliderSteps; }
    void SetSliderBarSteps(int steps);
    float SliderValue() const { return m_sliderValue; }
    // Values past 1 show a full bar.
    void SetSliderValue(float value);

    // The relative path of a table's cache file. Only the table number names it, never a name that
    // came from a server.
    static std::string CacheFilePath(DataConf::ConfigType configType);
    // What the boot scene does with the local tables when it wakes: the last scene is the menu, the
    // version list is read, and every cached table 0 to 9 is read, unpacked and loaded. A table whose
    // cache fails gets version "0", so the server sends it again.
    static void ReadLocalConfigs();
    // Hands the text to the loader of that table; other values do nothing. Throws TableLoadError.
    static void LoadConfigData(DataConf::ConfigType configType, std::string_view text);
    // Packs the text with the configuration-cache key and writes the table's cache file.
    static bool SaveConfigData(DataConf::ConfigType configType, std::string_view text);

    // The account step is over: the configuration versions go to the game server.
    void StartGameServer();
    // The device login succeeded: the notice panel.
    void ShowNotice();
    void OnNoticeOKBtnClickEvent();
    void OnNewVersionNeedUpgradeBtnClicked();
    void OnDownLoadOKEvent(const std::string& text);
    void OnDownLoadErrorEvent(const std::string& text);
    void OnGetConfigsRequestFinish(int code);
    void GetPlayerDataCallBack(int code);
    void CreatePlayerDataCallBack(int code);
    void CreateWorldNodeListCallBack(int code);

    static void Describe(engine::TypeDescriber<CheckUpdateScript>& d);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateConnecting();
    void UpdateDownLoading();
    void UpdateLoading();
    void UpdateFinish();
    // One loading step's work; returns the next step.
    int RunLoadingStep(int step);
    void ShowUpgradePopup();
    // The result-code message whose OK starts over, forgetting the account id.
    static void ShowFailure(int code);
    void ShowSlider(bool shown);

    CheckPhase m_phase = CheckPhase::Connecting;
    int m_sliderSteps = 0;
    float m_sliderValue = 0.0f;
    bool m_worldNodeListSent = false;
};

inline CheckUpdateScript::Statics CheckUpdateScript::s_statics;
inline void CheckUpdateScript::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
