#pragma once
// The controller of the home scene "UIBase", on its object "UIManager": the hub of the home side. It
// shows the 3D world map with one stage point per world node, flies down to a node's area map with one
// wave point per level of the chosen difficulty, asks the game server for a level's rewards before the
// confirm-battle panel, and launches the level's battle scene through the loading scene. Around the map
// it keeps the top bar, the team summary, the options panel and the chat room (which it polls), the
// create-name panel of a new player, the home side of the tutorial, and the buttons to the other screens.
#include <string>

#include "engine/core/SceneObject.h"
#include "home/UtilUIBaseConfirmBattleInfo.h"
#include "home/UtilUIBaseCreateNameInfo.h"
#include "home/UtilUIBaseMapInfo.h"
#include "home/UtilUIBaseOpitionInfo.h"
#include "home/UtilUIBaseTeamInfo.h"
#include "home/UtilUIChatInfo.h"
#include "ui/UtilUICourseInfo.h"
#include "ui/UtilUIPropertyInfo.h"

namespace VornQel {

class UINewBaseManager : public engine::Component {
    ENGINE_COMPONENT(UINewBaseManager)
public:
    enum class PageType : int { E_WorldMap = 0, E_AreaMap = 1, E_ConfirmWave = 2 };

    // Busy ids of the screen's requests.
    static constexpr int kBusyLevelReward = 5;
    static constexpr int kBusyTeam = 9;
    static constexpr int kBusyProfile = 47;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kFirstChatPollSeconds = 0.1f;
    static constexpr float kChatPollSeconds = 15.0f;

    engine::Ref<UtilUIPropertyInfo> m_scriptUIPropertyInfo;
    engine::Ref<UtilUIBaseTeamInfo> m_scriptTeamInfo;
    engine::Ref<UtilUIBaseMapInfo> m_scriptUIBaseMapInfo;
    engine::Ref<UtilUIBaseConfirmBattleInfo> m_scriptUIBaseConfirmBattleInfo;
    engine::Ref<UtilUIBaseOpitionInfo> m_scritpUIBaseOpitionInfo;
    engine::Ref<UtilUIChatInfo> m_scritpUIBaseChatInfo;
    engine::Ref<UtilUIBaseCreateNameInfo> m_scritpUIBaseCreatePlayerInfo;
    engine::Ref<UtilUICourseInfo> m_scriptUIBaseCourseInfo;
    engine::Ref<engine::SceneObject> BaseBtnNewTipsGO;
    engine::Ref<engine::SceneObject> MailBtnNewTipsGO;
    engine::Ref<engine::SceneObject> AchievementBtnNewTipsGO;
    engine::Ref<engine::SceneObject> mapBlock;
    PageType nowPageType = PageType::E_WorldMap;
    engine::Ref<engine::SceneObject> confirmBattleStartGO;
    engine::Ref<engine::SceneObject> teamBtnGO;
    int coureseType = -1;  // this visit's course: -1 none, 0 the team button, 1 the first battle

    // The controller of the current "UIBase" scene, found on "UIManager" on first use.
    static UINewBaseManager* Instance();

    UtilUIPropertyInfo* UIPROPERTYINFO() const { return m_scriptUIPropertyInfo.Get(); }
    UtilUIBaseTeamInfo* UITEAMINFO() const { return m_scriptTeamInfo.Get(); }
    UtilUIBaseMapInfo* UIBASEMAPINFO() const { return m_scriptUIBaseMapInfo.Get(); }
    UtilUIBaseConfirmBattleInfo* UIBASECONFIRMBATTLEINFO() const {
        return m_scriptUIBaseConfirmBattleInfo.Get();
    }
    UtilUIBaseOpitionInfo* UIBASEOPTITIONINFO() const { return m_scritpUIBaseOpitionInfo.Get(); }
    UtilUIChatInfo* UIBASECHATINFO() const { return m_scritpUIBaseChatInfo.Get(); }
    UtilUIBaseCreateNameInfo* UIBASECREATEPLAYERINFO() const { return m_scritpUIBaseCreatePlayerInfo.Get(); }
    UtilUICourseInfo* UIBASECOURSEINFO() const { return m_scriptUIBaseCourseInfo.Get(); }

    // The unlock notice for the kinds in the list, in the order hero, equipment, genius, evolution, with
    // the last piece's comma dropped; empty when nothing is new.
    static std::string UnlockNoticeText();

    void BlindFunction();
    void AddStaticCourse();
    void Init();
    void CheckBaseNewThingsUnlocked(bool bRemove, bool bShowTips);
    void CheckNewMsg();
    void UpdatePropertyInfoPart(const std::string& name, int rank, int gold, int crystal);
    void EnterWorldMapImmediately(const engine::Vector3& position);
    void EnterAreaMapImmediately(const engine::Vector3& position);
    void EnterWorldMap();
    void EnterWorldMap(const engine::Vector3& position);
    void EnterAreaMap();
    void EnterAreaMap(const engine::Vector3& position);
    void InitWorldMap();
    void InitAreaMap();
    void InitAreaMap(Defined::LevelMode levelMode, int worldIndex);
    void UpdateStagePoinInfo();
    void UpdateWorldMapEffect();
    void UpdateWavePoinInfo(int worldIndex, Defined::LevelMode levelMode);
    void CheckNewUnlockFromBattle();
    void HandleStagePointClickEvent(UtilUIBaseStagePointInfoData& point);
    void HandleCustomsDifficultyToggleStateChangedEvent(int index, bool bChecked);
    void HandleCustomsDifficultDisableBtnClickEvent(int levelMode);
    void HandleWavePointClickEvent(UtilUIBaseWavePointInfoData& point);
    void OnGetLevelRewardDataFinished(int code);
    void HandleStartGameBattleEvent();
    void HandleBackBtnClickEvent();
    void HandleTeamBtn();
    void OnGetPlayerDataFinished_Init(int code);
    void HandleFormationBtn();
    void HandleShopBtn();
    void HandleBagBtn();
    void HandleNetBtn();
    void HandleOpenMailBtn();
    void HandleOpenAchievementBtn();
    void HandleChatBtn();
    void HandleOpenSettingBtn();
    void HandleOpenShopBtnClickEvent();
    void HandleShopFinishedEvent(int code);
    void RepeatUpdateChatInfo();
    void OnGetChatMsgInfoFinished(int code);
    void OnGetHeartBeatFinished(int code);
    void OnGetPlayerDataFinished(int code);

    static void Describe(engine::TypeDescriber<UINewBaseManager>& d);

protected:
    void Start() override;

private:
    // The course of that id when the overlay has it (the overlay warns about one never added).
    UtilUICourseInfo::CourseInfo* Course(int courseId) const;
    void SetCourse(int courseId, UtilUICourseInfo::CoursePhaseState state) const;
    bool CourseRunning(int courseId) const;
    engine::Vector3 StageCameraPosition(int node) const;
    engine::Vector3 AreaCameraPosition(int node) const;
    void SwitchThroughLoading(const std::string& scene);
    void SwitchTo(const std::string& scene);

public:
    struct Statics {
        engine::Ref<UINewBaseManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UINewBaseManager::Statics UINewBaseManager::s_statics;
inline void UINewBaseManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
