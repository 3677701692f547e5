/*
 * Runs the arena screen: it turns arena mode on, wires the child panels and turns their clicks
 * into requests. The arena tab starts the opponent search, while viewing or challenging a player
 * first stores the target in shared data and then sends a request. The callbacks read shared data
 * to open the team detail, or switch to the battle scene. The mode flag outlives the screen: going
 * back clears it, starting a battle leaves it set.
 */
#include "home/UINewArenaManager.h"

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "data/UserData.h"
#include "net/HttpRequestHandle.h"
#include "ui/SceneLoadingManager.h"
#include "ui/SceneManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"

namespace VornQel {

void UINewArenaManager::Describe(engine::TypeDescriber<UINewArenaManager>& d) {
    d.Param("m_scriptUIPropertyInfo", &UINewArenaManager::m_scriptUIPropertyInfo);
    d.Param("m_scriptArenaMainScreenInfo", &UINewArenaManager::m_scriptArenaMainScreenInfo);
    d.Param("m_scriptArenaTeamDetailInfo", &UINewArenaManager::m_scriptArenaTeamDetailInfo);
    d.Param("m_scriptAreanRankInfo", &UINewArenaManager::m_scriptAreanRankInfo);
    d.Param("toggleTitle", &UINewArenaManager::toggleTitle);
    d.Message("HandleTitleArenaValueChanged", &UINewArenaManager::HandleTitleArenaValueChanged);
    d.Message("HandleTitleRankValueChanged", &UINewArenaManager::HandleTitleRankValueChanged);
}

UINewArenaManager* UINewArenaManager::Instance() {
    // A reference to the static itself, so the component found below is cached for later calls. An
    // empty result is searched for again on the next call.
    auto& instance = s_statics.mInstance;
    if (!instance)
        if (engine::SceneObject* manager = engine::SceneObject::Find("UIManager"))
            instance = manager->GetComponent<UINewArenaManager>();
    return instance.Get();
}

void UINewArenaManager::Start() {
    // The dialog layer refreshes this bar after a shop exchange.
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->SetPropertyScript(UIPROPERTYINFO());
    // From now on a battle is an arena battle.
    DataCenter::State().isPVPMode(true);
    BlindFunction();
    ShowSaveAmounts("ARENA");
    // The search runs when the arena tab turns on, which it does as the screen opens.
}

// Each panel is optional, and a missing one only leaves its own clicks unhandled. The lambdas hold
// a plain this pointer, so they must not be called after the component is gone.
void UINewArenaManager::BlindFunction() {
    WireTopBar(true);
    if (UtilUIArenaMainScreenInfo* main = UIARENAINFO()) {
        main->SetChallengePlayerBtnClickedDelegate(
            [this](const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item) {
                HandleChallengePlayerBtnClickedEvent(item);
            });
        main->SetLookPlayerTeamDetailBtnClickedDelegate(
            [this](const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item) {
                HandleLookPlayerDetailBtnClickedEvent(item);
            });
    }
    if (UtilUIArenaRankInfo* ranks = UIRANKINFO())
        ranks->BlindFuntion([this](const std::string& userId) { HandleShowPlayerDetailEvent(userId); });
}

void UINewArenaManager::HandleTitleArenaValueChanged() {
    // The handler also runs when the tab turns off; without the value check, leaving the tab would
    // start a search too.
    if (toggleTitle.empty() || !toggleTitle[0] || !toggleTitle[0]->Value()) return;
    if (UtilUIArenaMainScreenInfo* main = UIARENAINFO()) main->SearchPVPUsers();
}

void UINewArenaManager::HandleLookPlayerDetailBtnClickedEvent(
    const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item) {
    if (item.data) HandleShowPlayerDetailEvent(item.data->sUUID);
}

// Both the opponent list and the rank list end here. The id travels through the shared state
// because Send has no parameter for it.
void UINewArenaManager::HandleShowPlayerDetailEvent(const std::string& userId) {
    DataCenter::State().selectArenaTargetUUId(userId);
    ScreenRequest::Send(HttpRequestHandle::RequestType::Arena_LoadProfile, kProfileBusyId, this,
                        &UINewArenaManager::OnLoadPVPUsersDetailInfoFinished);
}

void UINewArenaManager::OnLoadPVPUsersDetailInfoFinished(int code) {
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    UtilUIArenaTeamDetailInfo* detail = UITEAMDETAILINFO();
    if (!detail) return;
    detail->SetVisable(true);
    // Without loaded detail data the panel receives an empty list, so an empty optional is never
    // read.
    detail->Init(UIConstant::s_statics.gLSTargetDetailData.value_or(
        std::vector<UtilUIArenaTeamDetailInfo::TargetPlayerDetailDataInfo>{}));
}

void UINewArenaManager::HandleChallengePlayerBtnClickedEvent(
    const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item) {
    // An item without a record is dropped before anything is stored, so the previous target and
    // the rank that goes with it stay together.
    if (!item.data) return;
    DataCenter::State().selectArenaTargetRank(item.data->iRank);
    // Rank and record are both stored before the request, so they are in place when its callback
    // switches to the battle scene.
    DataCenter::User().PVP_SelectTarget(item.data);
    ScreenRequest::Send(HttpRequestHandle::RequestType::Arena_StartPVP, kChallengeBusyId, this,
                        &UINewArenaManager::OnStartPVPFinished);
}

void UINewArenaManager::OnStartPVPFinished(int code) {
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    // The arena mode stays on: it marks the coming battle as an arena battle.
    SceneLoadingManager::SwitchScene("PVPMAP");
}

void UINewArenaManager::HandleBackBtnClickEvent() {
    // Left set, the flag would mark the next ordinary battle as an arena battle.
    DataCenter::State().isPVPMode(false);
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("UIBase");
}

}  // namespace VornQel
