/*
 * Runs the boot scene from the first connection to the switch into the game. Awake loads the
 * cached tables; the downloaded version file then gives the server addresses, and the account
 * service calls back to start the server requests or show the notice. From there Update drives a
 * phase machine: Connecting, DownLoading when tables changed, Loading in numbered steps, and
 * Finish. Most state passes through m_phase, m_labelTextPlayIndex and m_timer, which the phases
 * share, and server callbacks move the loading on by writing the step index themselves.
 */
#include "net/CheckUpdateScript.h"

#include <exception>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "data/Util.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/OpenUrl.h"
#include "net/DownloadText.h"
#include "net/HttpRequestHandle.h"
#include "net/UtilUIAccountManager.h"
#include "net/VersionValidationScript.h"
#include "sound/BackgroundMusicManager.h"
#include "ui/SceneManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

using RT = HttpRequestHandle::RequestType;

void CheckUpdateScript::Describe(engine::TypeDescriber<CheckUpdateScript>& d) {
    d.Param("noticePanelGO", &CheckUpdateScript::noticePanelGO);
    d.Param("noticeLabel", &CheckUpdateScript::noticeLabel);
    d.Param("downloadText", &CheckUpdateScript::downloadText);
    d.Param("m_UILabel", &CheckUpdateScript::m_UILabel);
    d.Param("m_UISlider", &CheckUpdateScript::m_UISlider);
    d.Message("OnNoticeOKBtnClickEvent", &CheckUpdateScript::OnNoticeOKBtnClickEvent);
}

// ---- The boot scene wakes ----

void CheckUpdateScript::Awake() {
    s_statics.instance = this;
    if (!downloadText) downloadText = GetComponent<DownloadText>();
    if (DownloadText* download = downloadText.Get()) {
        // The callbacks hold a Ref instead of a bare pointer, so a reply that arrives after this
        // component is gone finds nothing and is dropped.
        engine::Ref<CheckUpdateScript> self(this);
        download->m_DownLoadOKEvent = [self](const std::string& text) {
            if (CheckUpdateScript* live = self.Get()) live->OnDownLoadOKEvent(text);
        };
        download->m_DownLoadErrorEvent = [self](const std::string& text) {
            if (CheckUpdateScript* live = self.Get()) live->OnDownLoadErrorEvent(text);
        };
    }
    needDownloadConfigList.clear();
    ReadLocalConfigs();
}

void CheckUpdateScript::Start() {
    Phase(CheckPhase::Connecting);
    m_timer = 0.0f;
    m_bKeyDown = false;
    if (UtilUIAccountManager* account = UtilUIAccountManager::s_statics.mInstance.Get()) {
        engine::Ref<CheckUpdateScript> self(this);
        // The first delegate goes on to the game server's tables, the second opens the notice
        // panel, whose OK button resumes the account step.
        account->SetAccountDelegates(
            [self] {
                if (CheckUpdateScript* live = self.Get()) live->StartGameServer();
            },
            [self] {
                if (CheckUpdateScript* live = self.Get()) live->ShowNotice();
            });
    } else {
        engine::Log::Error("The boot scene has no account service");
    }
}

void CheckUpdateScript::OnDestroy() {
    if (s_statics.instance == this) s_statics.instance.Reset();
}

// ---- Local tables ----

std::string CheckUpdateScript::CacheFilePath(DataConf::ConfigType configType) {
    // Type 3 gives "C/C3.dat". SaveConfigData builds the file name by itself, so a change to the
    // naming has to be made in both places or the cache is no longer found.
    return "C/C" + std::to_string(static_cast<int>(configType)) + ".dat";
}

void CheckUpdateScript::ReadLocalConfigs() {
    DataCenter::State().lastSceneType(Defined::SceneType::Menu);
    DataSave& save = DataCenter::Save();
    // The version list must be read before the loop, which resets the entries of tables that could
    // not be loaded.
    save.LoadServerConfigData();
    for (const DataConf::ServerTable& table : DataConf::ServerTables()) {
        const DataConf::ConfigType type = table.type;
        const std::string path = CacheFilePath(type);
        bool loaded = false;
        // The try block sits inside the loop so that one damaged file costs one table and the
        // others still load.
        try {
            if (std::optional<std::string> packed = FileUtil::ReadSave(path); packed && !packed->empty()) {
                const std::string text = Util::UnpackText(*packed, Util::ENCRYPT_KEY2());
                if (!text.empty()) {
                    LoadConfigData(type, text);
                    // Set after the load has returned: a missing or empty file, a failed unpacking
                    // and an exception all leave it false.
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
            // Version "0" marks the table as not held, so that the server's copy is asked for
            // instead of relying on the cache.
            save.configVersion->Set(std::string(table.name), "0");
        }
    }
}

void CheckUpdateScript::LoadConfigData(DataConf::ConfigType configType, std::string_view text) {
    // A type without a server table is ignored. The table entry holds a pointer to the DataConf
    // member that parses its text.
    if (const DataConf::ServerTable* table = DataConf::FindServerTable(configType))
        (DataCenter::Conf().*table->load)(text);
}

// Returns false for an unknown type, an empty packing result or a failed write. The key must be
// the one ReadLocalConfigs unpacks with, or the next boot cannot read the file.
bool CheckUpdateScript::SaveConfigData(DataConf::ConfigType configType, std::string_view text) {
    if (!DataConf::FindServerTable(configType)) return false;
    const std::string packed = Util::PackText(text, Util::ENCRYPT_KEY2());
    if (packed.empty()) return false;
    std::string name = "C";
    name += std::to_string(static_cast<int>(configType));
    name += ".dat";
    return FileUtil::WriteSave(DataSave::kConfigFolder, name, packed);
}

// ---- Version file, servers, account step ----

void CheckUpdateScript::OnDownLoadErrorEvent(const std::string&) { ShowFailure(kVersionFailedCode); }

void CheckUpdateScript::OnDownLoadOKEvent(const std::string& text) {
    // Read the file; an unreadable one gives no server to talk to.
    VersionValidationScript& version = VersionValidationScript::Instance();
    if (!version.LoadData(text)) {
        ShowFailure(kVersionFailedCode);
        return;
    }
    // The notice text is set before the address checks, so it is in place whenever the account
    // service asks for the panel.
    if (noticeLabel) noticeLabel->Text(version.m_otherInfo.m_noticContent);
    // The three addresses of this client's entry.
    bool needUpgrade = false;
    // GetURL also reports through needUpgrade whether this client is too old, so it has to run
    // before the test below.
    const std::string gameURL = version.GetURL(needUpgrade);
    const std::string accountURL = version.GetAccountURL();
    const std::string chatURL = version.GetChatURL();
    // A newer release: the upgrade popup, and nothing else.
    if (needUpgrade) {
        ShowUpgradePopup();
        return;
    }
    // An entry without an address cannot be used: say so and start over on OK.
    HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance;
    if (gameURL.empty() || accountURL.empty() || chatURL.empty() || !handle) {
        engine::Log::Error(handle ? "The version file gives no usable server entry (game \"" + gameURL +
                                        "\", account \"" + accountURL + "\", chat \"" + chatURL + "\")"
                                  : std::string("The boot scene has no dispatcher"));
        ShowFailure(kVersionFailedCode);
        return;
    }
    // The dispatcher, the server clock and the device login.
    handle->Init(gameURL, accountURL, chatURL, Util::ENCRYPT_KEY());
    handle->ReqServerTime();
    // Nothing here waits for the login; the boot goes on when the account service calls one of the
    // delegates set in Start.
    if (UtilUIAccountManager* account = UtilUIAccountManager::s_statics.mInstance.Get())
        account->GetBAccountByLocalDeviceID();
    else
        engine::Log::Error("The boot scene has no account service");
}

void CheckUpdateScript::ShowUpgradePopup() {
    UIDialogManager* dialog = UIDialogManager::Instance();
    if (!dialog) return;
    engine::Ref<CheckUpdateScript> self(this);
    // The boot stops at this popup: OnDownLoadOKEvent has returned before Init, so no server
    // request follows, and a click leads to a method that opens the popup again.
    dialog->ShowPopupA("There's a new version available. Download now!", engine::ui::Pivot::Center, false,
                       [self] {
                           if (CheckUpdateScript* live = self.Get())
                               live->OnNewVersionNeedUpgradeBtnClicked();
                       });
}

void CheckUpdateScript::OnNewVersionNeedUpgradeBtnClicked() {
    const std::string store = engine::Config::GetOr("StoreUrl", "");
    // An empty setting short-circuits the test, so OpenUrl is not called without an address. The
    // popup returns whether or not the store opened.
    if (store.empty() || !engine::OpenUrl(store)) engine::Log::Error("The store page cannot be opened");
    ShowUpgradePopup();
}

void CheckUpdateScript::ShowFailure(int code) {
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
}

void CheckUpdateScript::ShowNotice() {
    if (noticePanelGO) noticePanelGO->SetActive(true);
}

void CheckUpdateScript::OnNoticeOKBtnClickEvent() {
    if (noticePanelGO) noticePanelGO->SetActive(false);
    if (UtilUIAccountManager* account = UtilUIAccountManager::s_statics.mInstance.Get())
        account->Begin();
    else
        engine::Log::Error("The boot scene has no account service");
}

void CheckUpdateScript::StartGameServer() {
    ScreenRequest::Send(RT::GET_SERVERCONFIGS, ScreenRequest::kNoBusy, this,
                        &CheckUpdateScript::OnGetConfigsRequestFinish);
}

void CheckUpdateScript::OnGetConfigsRequestFinish(int) {
    // The reply has switched to DownLoading when tables changed; otherwise loading starts now.
    if (needDownloadConfigList.empty()) Phase(CheckPhase::Loading);
}

// ---- Phase display ----

void CheckUpdateScript::ShowSlider(bool shown) {
    if (m_UISlider) m_UISlider->GetObject().SetActive(shown);
}

// Enters a phase and resets m_labelTextPlayIndex, whose meaning depends on the phase: the label
// text in Connecting, the table in DownLoading, the step in Loading. Without the reset, Loading
// would begin at the number of downloaded tables and skip steps. m_timer is left alone.
void CheckUpdateScript::Phase(CheckPhase phase) {
    m_phase = phase;
    m_labelTextPlayIndex = 0;
    std::string label;
    switch (phase) {
        case CheckPhase::Connecting:
            label = m_labelTextConnecting[0];
            ShowSlider(false);
            break;
        case CheckPhase::DownLoading:
            label = m_labelTextDownLoading[0];
            ShowSlider(true);
            if (m_UISlider && m_UISlider->Foreground())
                m_UISlider->Foreground()->m_color = engine::Color(1.0f, 1.0f, 0.25f, 0.65f);
            break;
        case CheckPhase::Loading:
            label = m_labelTextLoading[0];
            ShowSlider(true);
            if (m_UISlider && m_UISlider->Foreground())
                m_UISlider->Foreground()->m_color = engine::Color(0.25f, 1.0f, 0.31f, 0.75f);
            SetSliderBarSteps(15);
            SetSliderValue(0.0f);
            break;
        case CheckPhase::Finish:
            // The label text stays empty in this phase, so the last loading text is cleared
            // together with the bar.
            ShowSlider(false);
            break;
    }
    if (m_UILabel) m_UILabel->Text(label);
}

void CheckUpdateScript::SetSliderBarSteps(int steps) {
    // The value is kept in the field as well, so the state is still tracked when the scene has no
    // slider.
    m_sliderSteps = steps;
    if (m_UISlider) m_UISlider->m_numberOfSteps = steps;
}

void CheckUpdateScript::SetSliderValue(float value) {
    m_sliderValue = value;
    if (m_UISlider) m_UISlider->Value(value);
}

// ---- Per frame ----

void CheckUpdateScript::Update() {
    switch (m_phase) {
        case CheckPhase::Connecting:
            UpdateConnecting();
            break;
        case CheckPhase::DownLoading:
            UpdateDownLoading();
            break;
        case CheckPhase::Loading:
            UpdateLoading();
            break;
        case CheckPhase::Finish:
            UpdateFinish();
            break;
    }
}

void CheckUpdateScript::UpdateConnecting() {
    m_timer += engine::Clock::DeltaTime();
    if (m_timer < 0.5f) return;
    m_timer = 0.0f;
    // The remainder wraps the index: with three texts it runs 0, 1, 2, 0, moving on about every
    // half second.
    m_labelTextPlayIndex = (m_labelTextPlayIndex + 1) % static_cast<int>(m_labelTextConnecting.size());
    if (m_UILabel) m_UILabel->Text(m_labelTextConnecting[m_labelTextPlayIndex]);
}

void CheckUpdateScript::UpdateDownLoading() {
    const int count = static_cast<int>(needDownloadConfigList.size());
    // None left: loading starts, and only now does the version list match the cache files.
    if (m_labelTextPlayIndex >= count) {
        Phase(CheckPhase::Loading);
        // Written once, after the last table, and includes the "0" entries set for tables that
        // failed on the way.
        DataCenter::Save().SaveServerConfigData();
        return;
    }
    // One table a frame: load it, cache it.
    const auto& [name, text] = needDownloadConfigList[m_labelTextPlayIndex];
    const DataConf::ConfigType type = DataConf::GetConfigTypeByName(name);
    try {
        LoadConfigData(type, text);
        // A failed write is thrown so that it ends in the same handler as a failed load. The table
        // is then already in memory and usable in this session; just its version is reset.
        if (!SaveConfigData(type, text)) throw std::runtime_error("its cache file was not written");
    } catch (const std::exception& e) {
        // A table that stays broken would be taken again every frame: it is asked for again at the
        // next boot instead, and the download goes on.
        engine::Log::Error("Config " + name + " failed: " + e.what());
        DataSave& save = DataCenter::Save();
        if (!save.configVersion) save.configVersion.emplace();
        save.configVersion->Set(name, "0");
    }
    // Advances after a failure too, otherwise the same table would be tried without end.
    ++m_labelTextPlayIndex;
    // With four tables, the bar stands at 1/4 * 2 = 0.5 after the second.
    SetSliderValue(1.0f / static_cast<float>(count) * static_cast<float>(m_labelTextPlayIndex));
}

void CheckUpdateScript::UpdateLoading() {
    engine::Log::Info("load progress m_labelTextPlayIndex: " + std::to_string(m_labelTextPlayIndex));
    // The returned step overwrites the index, so the server callbacks, which write the index
    // directly, must run after this call. One that ran inside Send at step 7 would have its 9 or
    // 11 replaced by the returned 8.
    m_labelTextPlayIndex = RunLoadingStep(m_labelTextPlayIndex);
    // Steps 15 and 16 reach past 1, which shows a full bar.
    if (m_phase == CheckPhase::Loading)
        SetSliderValue(static_cast<float>(m_labelTextPlayIndex) * kLoadingSliderStep);
}

// Does one step and returns the next, one call a frame, so the screen keeps drawing between loads.
// Returning the same number means waiting: step 8 for the profile, step 12 for the world progress,
// step 16 for the timer. Steps without a case, such as 5, 6 and 9 to 11, just pass a frame. A
// known player runs 0 to 8, 11, 12, 13 to 16; a new one goes from 8 to 9.
int CheckUpdateScript::RunLoadingStep(int step) {
    DataConf& conf = DataCenter::Conf();
    DataSave& save = DataCenter::Save();
    try {
        switch (step) {
            case 0:
                // Stays false until UpdateFinish sets it, once the whole loading is through.
                DataCenter::State().gameLoaded(false);
                save.LoadGameData();
                // Without a music manager there is nothing to play the menu music.
                if (save.PlayMusic())
                    if (BackgroundMusicManager* music = BackgroundMusicManager::Instance())
                        music->PlayBackgroundMusic(BackgroundMusicManager::MusicType::UI_BG);
                return 1;
            case 1:
                conf.LoadAnimationDataFromDisk();
                conf.LoadEffectDataFromDisk();
                return 2;
            case 2:
                conf.LoadBulletDataFromDisk();
                return 3;
            case 3:
                conf.LoadGameLevelNodeDataFromDisk();
                return 4;
            case 4:
                conf.LoadSpecailEffectDataFromDisk();
                return 5;
            case 7:
                // Sent a single time, because the step moves to 8 in the same frame and does not
                // come back to 7.
                ScreenRequest::Send(RT::Get_PlayerData, ScreenRequest::kNoBusy, this,
                                    &CheckUpdateScript::GetPlayerDataCallBack);
                return 8;
            case 8:
                return 8;  // the profile callback moves on
            case 12:
                if (save.bNewUser) return 13;
                // This step repeats each frame until the reply arrives; without the flag, every
                // one of those frames would send another request. New players skip the request
                // altogether.
                if (!m_worldNodeListSent) {
                    m_worldNodeListSent = true;
                    ScreenRequest::Send(RT::Get_WorldNodeList, ScreenRequest::kNoBusy, this,
                                        &CheckUpdateScript::CreateWorldNodeListCallBack);
                }
                return 12;  // the world progress callback moves on
            case 16:
                // The timer is not reset on entry, so time left over from Connecting counts
                // towards this half second.
                m_timer += engine::Clock::DeltaTime();
                if (m_timer >= 0.5f) {
                    m_timer = 0.0f;
                    Phase(CheckPhase::Finish);
                }
                return 16;
            default:
                return step + 1;
        }
    } catch (const std::exception& e) {
        // A built-in table that does not load is the build's fault; the boot goes on without it.
        engine::Log::Error("load progress step " + std::to_string(step) + " failed: " + e.what());
        // A failed step counts as done, since returning the same number would repeat the failure
        // every frame.
        return step + 1;
    }
}

void CheckUpdateScript::UpdateFinish() {
    m_timer += engine::Clock::DeltaTime();
    if (m_timer < 0.5f) return;
    m_timer = 0.0f;
    // The login and play-time report, every 0.5 s while the boot scene is shown.
    DataCenter::State().gameLoaded(true);
    if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance) handle->SetLogin();
    // The scene switch, once.
    if (m_bKeyDown) return;
    m_bKeyDown = true;
    DataSave& save = DataCenter::Save();
    // Known players go to the main interface; new ones get their level set first and are sent to
    // the introduction scene.
    save.BattleTutorialFinished = !save.bNewUser;
    if (save.BattleTutorialFinished) {
        if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("UIBase");
        try {
            UIUtil::ShowMoravl(true);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ShowMoravl: ") + e.what());
        }
    } else {
        DataCenter::Conf().SetCurrentGameLevel(DataCenter::State().selectLevelMode(), -1);
        engine::SceneLoader::LoadScene("UINewPlayerCGExcessive");
    }
}

// ---- Loading-step callbacks ----

void CheckUpdateScript::GetPlayerDataCallBack(int code) {
    DataSave& save = DataCenter::Save();
    if (code == 1004) {
        // No player on the game server yet: it is created, and the boot does not wait for it.
        m_labelTextPlayIndex = 9;
        save.bNewUser = true;
        ScreenRequest::Send(RT::CreateUser);
    } else if (code == 0) {
        m_labelTextPlayIndex = 11;
        // A profile still named "newbie" counts as a new user although the server knows it, so it
        // too skips the world progress and takes the introduction path.
        save.bNewUser = save.userName() == "newbie";
    } else {
        // The index is not changed here, so Loading stays at step 8 behind the failure message.
        engine::Log::Error("Get player data from sever failed! code: " + std::to_string(code));
        ShowFailure(kProfileFailedCode);
    }
}

void CheckUpdateScript::CreateWorldNodeListCallBack(int code) {
    if (code == 0) {
        m_labelTextPlayIndex = 13;
        return;
    }
    // Waiting at this step would never end: the player is told, and OK starts over.
    engine::Log::Error("Create world node list from sever failed!");
    ShowFailure(kProfileFailedCode);
}

void CheckUpdateScript::CreatePlayerDataCallBack(int code) {
    if (code == 0)
        ++m_labelTextPlayIndex;
    else
        engine::Log::Error("Create player data from sever failed!");
}

}  // namespace VornQel
