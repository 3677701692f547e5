/*
 * Drives the home screen: a world map of nodes, an area map with one node's levels, and a confirm
 * panel that starts a battle. Start wires the panels, sends the first requests and picks the
 * opening view. Later view changes are camera flights whose end message runs InitWorldMap or
 * InitAreaMap, which rebuild the points and set nowPageType. Clicks write the chosen node, mode
 * and level to the shared DataState and later steps read them back, so a choice must be stored
 * before the flight or request that uses it. coureseType decides which tutorial cursors the views
 * add and start.
 */
#include "home/UINewBaseManager.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "home/SolidMapCameraControl.h"
#include "home/UtilUIBase3DMapStateControlManager.h"
#include "ui/SceneLoadingManager.h"
#include "ui/SceneManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

using RT = HttpRequestHandle::RequestType;
using Phase = UtilUICourseInfo::CoursePhaseState;
using Step = Defined::TutorialStep;

namespace {

// Null while no map camera is registered, so callers test the result.
SolidMapCameraControl* MapCamera() { return SolidMapCameraControl::s_statics.mInstance.Get(); }

// The world node of that index on the world map; null when the map has none.
std::shared_ptr<const DataConf::GameLevelNodeData> NodeOf(int index) {
    // Matches the node's own index field, not its place in the list, so the list may be in another
    // order or have gaps.
    for (const auto& node : DataCenter::Conf().GetGameLevelNodeList())
        if (node && node->index == index) return node;
    return nullptr;
}

// The level at that position of the mode's list of the loaded node; null when there is none.
std::shared_ptr<DataConf::GameLevelData> LevelAt(Defined::LevelMode mode, int position) {
    const auto levels = DataCenter::Conf().GetCurrentGameLevelList(mode);
    // The sign is tested before the cast, since -1 would become a huge unsigned number. With three
    // levels, positions 0 to 2 are accepted.
    if (!levels || position < 0 || static_cast<std::size_t>(position) >= levels->size()) return nullptr;
    return (*levels)[static_cast<std::size_t>(position)];
}

void Toast(const std::string& text) {
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowDriftMsgInfoUI(text);
}

engine::SceneObject* CourseMark(engine::SceneObject* target) {
    // The child is looked up by exactly this spelling, so the name in the scene and the string
    // here have to change together.
    return target ? target->FindChild("CoureseTrans") : nullptr;
}

std::shared_ptr<const engine::Texture> MainTextureOf(
    const std::shared_ptr<const engine::Material>& material) {
    // A missing material and a material without a main texture both give null, which the caller
    // hands on to the confirm panel as it is.
    if (!material) return nullptr;
    const auto it = material->m_textures.find("_MainTex");
    return it == material->m_textures.end() ? nullptr : engine::Texture::Load(it->second);
}

}  // namespace

// Binds fields and handlers by string. The two Init names must stay registered, because
// EnterWorldMap and EnterAreaMap pass them to the camera as plain text and the compiler cannot
// notice a mismatch.
void UINewBaseManager::Describe(engine::TypeDescriber<UINewBaseManager>& d) {
    using M = UINewBaseManager;
    d.Param("m_scriptUIPropertyInfo", &M::m_scriptUIPropertyInfo);
    d.Param("m_scriptTeamInfo", &M::m_scriptTeamInfo);
    d.Param("m_scriptUIBaseMapInfo", &M::m_scriptUIBaseMapInfo);
    d.Param("m_scriptUIBaseConfirmBattleInfo", &M::m_scriptUIBaseConfirmBattleInfo);
    d.Param("m_scritpUIBaseOpitionInfo", &M::m_scritpUIBaseOpitionInfo);
    d.Param("m_scritpUIBaseChatInfo", &M::m_scritpUIBaseChatInfo);
    d.Param("m_scritpUIBaseCreatePlayerInfo", &M::m_scritpUIBaseCreatePlayerInfo);
    d.Param("m_scriptUIBaseCourseInfo", &M::m_scriptUIBaseCourseInfo);
    d.Param("BaseBtnNewTipsGO", &M::BaseBtnNewTipsGO);
    d.Param("MailBtnNewTipsGO", &M::MailBtnNewTipsGO);
    d.Param("AchievementBtnNewTipsGO", &M::AchievementBtnNewTipsGO);
    d.Param("mapBlock", &M::mapBlock);
    d.Param("confirmBattleStartGO", &M::confirmBattleStartGO);
    d.Param("teamBtnGO", &M::teamBtnGO);
    // The camera's flights end with these messages.
    d.Message("InitWorldMap", &M::InitWorldMap);
    // The cast picks the overload without parameters, as the flight's message brings no mode or
    // node; that overload reads both from DataState.
    d.Message("InitAreaMap", static_cast<void (M::*)()>(&M::InitAreaMap));
    // The scene's buttons.
    d.Message("HandleTeamBtn", &M::HandleTeamBtn);
    d.Message("HandleFormationBtn", &M::HandleFormationBtn);
    d.Message("HandleShopBtn", &M::HandleShopBtn);
    d.Message("HandleBagBtn", &M::HandleBagBtn);
    d.Message("HandleNetBtn", &M::HandleNetBtn);
    d.Message("HandleOpenMailBtn", &M::HandleOpenMailBtn);
    d.Message("HandleOpenAchievementBtn", &M::HandleOpenAchievementBtn);
    d.Message("HandleChatBtn", &M::HandleChatBtn);
    d.Message("HandleOpenSettingBtn", &M::HandleOpenSettingBtn);
}

UINewBaseManager* UINewBaseManager::Instance() {
    // Start normally fills the cache; the search below serves callers that come earlier. A failed
    // search stores null, so the next call tries again.
    if (UINewBaseManager* cached = s_statics.mInstance.Get()) return cached;
    engine::SceneObject* object = engine::SceneObject::Find("UIManager");
    s_statics.mInstance = object ? object->GetComponent<UINewBaseManager>() : nullptr;
    return s_statics.mInstance.Get();
}

// ---- Courses ----

UtilUICourseInfo::CourseInfo* UINewBaseManager::Course(int courseId) const {
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    return overlay ? overlay->GetCourse(courseId) : nullptr;
}

void UINewBaseManager::SetCourse(int courseId, Phase state) const {
    // Without the overlay or the course nothing happens, so the views can call this without
    // checking whether a cursor was ever added.
    if (UtilUICourseInfo::CourseInfo* course = Course(courseId)) course->STATE(state);
}

bool UINewBaseManager::CourseRunning(int courseId) const {
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    // Two conditions are needed: the tutorial as a whole is in progress, and this course is the
    // one in progress. The click handlers use this so that an ordinary click does not finish a
    // course.
    if (!overlay || !overlay->TutorialInProgress()) return false;
    UtilUICourseInfo::CourseInfo* course = Course(courseId);
    return course && course->STATE() == Phase::InProgress;
}

// ---- Camera marks ----

engine::Vector3 UINewBaseManager::StageCameraPosition(int node) const {
    SolidMapCameraControl* camera = MapCamera();
    if (camera && node >= 0 && static_cast<std::size_t>(node) < camera->levelPointsInfo.size())
        if (const auto& mark =
                camera->levelPointsInfo[static_cast<std::size_t>(node)].stagePartStageCameraTrans)
            return mark->GetTransform().LocalPosition();
    // The fallback is the rig's present position, so a flight to a missing mark stays where it is;
    // without a rig the result is a default vector.
    engine::Log::Error("The home map has no world view mark for node " + std::to_string(node));
    return camera && camera->globalCameraTrans ? camera->globalCameraTrans->GetTransform().LocalPosition()
                                               : engine::Vector3();
}

// The same lookup and fallback as StageCameraPosition, but on the node's area mark. Both return
// local positions, which is what TweenCameraLocalPos expects.
engine::Vector3 UINewBaseManager::AreaCameraPosition(int node) const {
    SolidMapCameraControl* camera = MapCamera();
    if (camera && node >= 0 && static_cast<std::size_t>(node) < camera->levelPointsInfo.size())
        if (const auto& mark =
                camera->levelPointsInfo[static_cast<std::size_t>(node)].wavePartStageCameraTrans)
            return mark->GetTransform().LocalPosition();
    engine::Log::Error("The home map has no area view mark for node " + std::to_string(node));
    return camera && camera->globalCameraTrans ? camera->globalCameraTrans->GetTransform().LocalPosition()
                                               : engine::Vector3();
}

// ---- First frame ----

void UINewBaseManager::Start() {
    // Registered before anything else, so that Instance finds this screen during the rest of the
    // start without a search.
    s_statics.mInstance = this;
    DataState& state = DataCenter::State();
    const DataSave& save = DataCenter::Save();
    // The shop dialog refreshes this screen's top bar.
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->SetPropertyScript(m_scriptUIPropertyInfo.Get());
    // Panels, courses, the summary and the badges.
    BlindFunction();
    // Must run before a view is entered: InitWorldMap and InitAreaMap read coureseType to decide
    // which courses to start.
    AddStaticCourse();
    Init();
    // Asks the player but keeps the list, so the badge returns on the next visit until
    // HandleTeamBtn removes the entries.
    CheckBaseNewThingsUnlocked(false, true);
    CheckNewMsg();
    // The heartbeat brings the badge counters, without an overlay.
    ScreenRequest::Send(RT::HeartBeat, ScreenRequest::kNoBusy, this,
                        &UINewBaseManager::OnGetHeartBeatFinished);
    // The fresh profile.
    ScreenRequest::Send(RT::Get_PlayerData, kBusyProfile, this, &UINewBaseManager::OnGetPlayerDataFinished);
    // The first view: the area fought in after a battle, the area left from, else the world view
    // centred on the last unlocked node.
    if (state.lastSceneType() == Defined::SceneType::Battle && !save.bNewUser) {
        CheckNewUnlockFromBattle();
    } else if (state.lastSceneType() != Defined::SceneType::Battle && !UIUtil::s_statics.bStageMapChangedUI) {
        // bStageMapChangedUI is false when the area view was the last one set up, so returning
        // from another screen reopens that area. A new user coming from a battle fails both
        // conditions and reaches the world view below.
        EnterAreaMapImmediately(AreaCameraPosition(state.selectWorldNode()));
    } else {
        // Without world progress the first node is shown.
        const auto current = save.GetCurrentWorldLevelNode();
        EnterWorldMapImmediately(StageCameraPosition(current ? current->index : 0));
    }
    // Back on the menu side; the chat poll starts shortly.
    state.lastSceneType(Defined::SceneType::Menu);
    Invoke([this] { RepeatUpdateChatInfo(); }, kFirstChatPollSeconds);
}

void UINewBaseManager::BlindFunction() {
    if (UtilUIPropertyInfo* bar = m_scriptUIPropertyInfo.Get()) {
        bar->SetBackBtnClickDelegate([this] { HandleBackBtnClickEvent(); });
        bar->SetShopBtnClickDelegate([this] { HandleOpenShopBtnClickEvent(); });
    }
    if (UtilUIBaseMapInfo* map = m_scriptUIBaseMapInfo.Get()) {
        map->customsDifficultyToggleStateChangeEvent = [this](int index, bool checked) {
            HandleCustomsDifficultyToggleStateChangedEvent(index, checked);
        };
        map->customsDifficultyDisableBtnClickEvent = [this](int mode) {
            HandleCustomsDifficultDisableBtnClickEvent(mode);
        };
    }
    if (UtilUIBaseConfirmBattleInfo* confirm = m_scriptUIBaseConfirmBattleInfo.Get()) {
        // Cancel and the top bar's back button share one handler; nowPageType tells it which page
        // to leave.
        confirm->CancelBtnClickedEvent = [this] { HandleBackBtnClickEvent(); };
        confirm->BattleBtnClickedEvent = [this] { HandleStartGameBattleEvent(); };
    }
}

void UINewBaseManager::AddStaticCourse() {
    // Informational only: the home screen logs no warning on an ordinary start.
    const Step step = DataCenter::Save().tutorialStep;
    engine::Log::Info("tutorialStep : " + std::to_string(static_cast<int>(step)));
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    // Course 0 points at the team button. Course 1 leads through the first world point and the
    // first level to the battle button; its middle cursors are added when those points are
    // created. Other steps add no cursor and leave coureseType alone.
    switch (step) {
        case Step::CreateNameFinish:
        case Step::UnlockedTeamSite:
        case Step::EnterBattle:
        case Step::FinishStageOneWaveOne:
            coureseType = 0;
            if (overlay && teamBtnGO) {
                UtilUICourseInfo::CourseInfo* course = overlay->AddCursor(
                    UtilUICourseInfo::HomeTeamButton, teamBtnGO.Get(), teamBtnGO->GetTransform().Position());
                if (course) course->SetMoveToUnderTargetTrans(CourseMark(teamBtnGO.Get()));
            }
            break;
        case Step::SetTeam:
            coureseType = 1;
            if (overlay && confirmBattleStartGO)
                overlay->AddCursor(UtilUICourseInfo::ConfirmBattleButton, confirmBattleStartGO.Get(),
                                   confirmBattleStartGO->GetTransform().Position());
            break;
        default:
            break;
    }
}

// Runs from the saved data at the start and again when the fresh profile arrives, so it must stay
// repeatable.
void UINewBaseManager::Init() {
    DataSave& save = DataCenter::Save();
    const TeamData& team = save.GetTeamData();
    if (UtilUIBaseTeamInfo* summary = m_scriptTeamInfo.Get()) {
        summary->UpdateName(save.userName());
        summary->UpdateLevel(std::to_string(team.teamLevel));
        summary->UpdateCombat(std::to_string(team.GetTeamCombat()));
        // With a maximum of 30, level 29 shows its experience against teamMaxExp, while level 30
        // gets an empty bar and the notice text instead.
        if (team.teamLevel < team.teamMaxLevel) {
            summary->UpdateExpPercent(static_cast<float>(team.teamExp), static_cast<float>(team.teamMaxExp));
            summary->UpdateDetailInfo(team.teamLevel, static_cast<float>(team.teamExp),
                                      static_cast<float>(team.teamMaxExp));
        } else {
            summary->UpdateExpPercent(0, 0);
            summary->UpdateDetailInfo("Team Level:" + std::to_string(team.teamMaxLevel) +
                                      "\nYour team has reached maximum\n level!");
        }
    }
    UpdatePropertyInfoPart("Map", save.m_honor, save.m_money, save.m_crystal);
}

std::string UINewBaseManager::UnlockNoticeText() {
    using Kind = NewUnlockData::E_NewUnlockType;
    static const std::pair<Kind, const char*> kPieces[] = {{Kind::E_Hero, " new hero,"},
                                                           {Kind::E_Equipment, " new equipment,"},
                                                           {Kind::E_Genius, " new genius,"},
                                                           {Kind::E_Evolution, " new evolution,"}};
    const auto& list = UIConstant::s_statics.gLsNewUnlockedInfo;
    std::string text;
    // The pieces follow the order of the table, not of the list, and a kind listed twice is named
    // once. Genius and hero together give " new hero, new genius," before the last comma is cut.
    for (const auto& [kind, piece] : kPieces)
        if (std::find(list.begin(), list.end(), kind) != list.end()) text += piece;
    // Only the last piece loses its comma, so that none stands before the full stop.
    if (!text.empty()) text.pop_back();
    return text;
}

void UINewBaseManager::CheckBaseNewThingsUnlocked(bool bRemove, bool bShowTips) {
    using Kind = NewUnlockData::E_NewUnlockType;
    // Hidden first, so that the badge is on afterwards only if the loop finds one of the four
    // kinds.
    if (BaseBtnNewTipsGO) BaseBtnNewTipsGO->SetActive(false);
    // Taken before the loop, because removing the entries there would leave nothing to name in the
    // popup.
    const std::string text = UnlockNoticeText();
    auto& list = UIConstant::s_statics.gLsNewUnlockedInfo;
    for (Kind kind : {Kind::E_Hero, Kind::E_Equipment, Kind::E_Genius, Kind::E_Evolution}) {
        auto it = std::find(list.begin(), list.end(), kind);
        if (it == list.end()) continue;
        if (BaseBtnNewTipsGO) BaseBtnNewTipsGO->SetActive(true);
        // The erase makes this iterator invalid; the next kind starts a new search, so it is not
        // used again.
        if (bRemove) list.erase(it);
    }
    if (bShowTips && !text.empty())
        if (UIDialogManager* dialog = UIDialogManager::Instance())
            dialog->ShowPopupA("Unlocked" + text + ".\nDo you want to configure in the BASE?",
                               engine::ui::Pivot::Center, false, [this] { HandleTeamBtn(); });
}

// Called once at the start with the counts already held and again when the heartbeat returns, so
// the badges need not wait for the network.
void UINewBaseManager::CheckNewMsg() {
    if (MailBtnNewTipsGO) MailBtnNewTipsGO->SetActive(UIConstant::s_statics.gProbeUnreadMsgsCount > 0);
    if (AchievementBtnNewTipsGO)
        AchievementBtnNewTipsGO->SetActive(UIConstant::s_statics.gProbeNewAchievementCount > 0);
}

// The rank field is fed with the save's honor by the callers here. The name "null#" is a marker
// that keeps the present title while the amounts are refreshed.
void UINewBaseManager::UpdatePropertyInfoPart(const std::string& name, int rank, int gold, int crystal) {
    UtilUIPropertyInfo* bar = m_scriptUIPropertyInfo.Get();
    if (!bar) return;
    // Zero and negative amounts are shown as "0", so -5 does not reach the number formatter.
    auto amount = [](int value) { return value <= 0 ? std::string("0") : UIUtil::NumberPatternText(value); };
    if (name != "null#") bar->UpdateName(name);
    bar->UpdateRank(amount(rank));
    bar->UpdateGold(amount(gold));
    bar->UpdateCrystal(amount(crystal));
}

// ---- Views ----

void UINewBaseManager::EnterWorldMapImmediately(const engine::Vector3& position) {
    // This tween has no receiver to tell, so the view is set up directly below instead of by a
    // message.
    if (SolidMapCameraControl* camera = MapCamera()) camera->TweenCameraLocalPos(position, 0, nullptr, "");
    InitWorldMap();
}

void UINewBaseManager::EnterAreaMapImmediately(const engine::Vector3& position) {
    if (SolidMapCameraControl* camera = MapCamera()) camera->TweenCameraLocalPos(position, 0, nullptr, "");
    InitAreaMap();
}

void UINewBaseManager::EnterWorldMap() {
    const auto current = DataCenter::Save().GetCurrentWorldLevelNode();
    EnterWorldMap(StageCameraPosition(current ? current->index : 0));
}

void UINewBaseManager::EnterWorldMap(const engine::Vector3& position) {
    // The block stays active for the length of the flight; InitWorldMap switches it off on
    // arrival.
    if (mapBlock) mapBlock->SetActive(true);
    if (SolidMapCameraControl* camera = MapCamera())
        camera->TweenCameraLocalPos(position, kFlightSeconds, &GetObject(), "InitWorldMap");
}

void UINewBaseManager::EnterAreaMap() {
    // The target comes from the shared selection, so the node has to be chosen before this call.
    EnterAreaMap(AreaCameraPosition(DataCenter::State().selectWorldNode()));
}

void UINewBaseManager::EnterAreaMap(const engine::Vector3& position) {
    if (mapBlock) mapBlock->SetActive(true);
    // The receiver is this component's own object, and the message name must match the one
    // registered in Describe.
    if (SolidMapCameraControl* camera = MapCamera())
        camera->TweenCameraLocalPos(position, kFlightSeconds, &GetObject(), "InitAreaMap");
}

void UINewBaseManager::InitWorldMap() {
    const DataSave& save = DataCenter::Save();
    if (mapBlock) mapBlock->SetActive(false);
    if (m_scriptTeamInfo) m_scriptTeamInfo->SetDetailVisable(false);
    if (coureseType == 1)
        if (SolidMapCameraControl* camera = MapCamera(); camera && camera->globalTutorialCameraTrans)
            camera->SetCameraTrans(*camera->globalTutorialCameraTrans);
    if (m_scriptUIBaseMapInfo) m_scriptUIBaseMapInfo->ShowWorldMap();
    // In course 1 this adds the cursor for the first node. The SetCourse call further down needs
    // it, and in the reverse order it would find no course to start.
    UpdateStagePoinInfo();
    UIUtil::s_statics.bStageMapChangedUI = true;
    nowPageType = PageType::E_WorldMap;
    UpdatePropertyInfoPart("Map", save.m_honor, save.m_money, save.m_crystal);
    // The world map is the outermost page, and HandleBackBtnClickEvent has no step for it.
    if (m_scriptUIPropertyInfo) m_scriptUIPropertyInfo->SetBackBtnVisable(false);
    // A new user has no name to show yet, so the summary gets a placeholder and the panel for
    // creating the player opens over the map.
    if (save.bNewUser) {
        if (m_scriptTeamInfo) m_scriptTeamInfo->UpdateName("newbie");
        if (m_scritpUIBaseCreatePlayerInfo) m_scritpUIBaseCreatePlayerInfo->SetVisable(true);
    }
    if (coureseType == 1) SetCourse(UtilUICourseInfo::WorldStagePoint, Phase::InProgress);
    if (coureseType == 0) SetCourse(UtilUICourseInfo::HomeTeamButton, Phase::InProgress);
}

void UINewBaseManager::InitAreaMap() {
    const DataState& state = DataCenter::State();
    InitAreaMap(state.selectLevelMode(), state.selectWorldNode());
}

void UINewBaseManager::InitAreaMap(Defined::LevelMode levelMode, int worldIndex) {
    const DataSave& save = DataCenter::Save();
    if (mapBlock) mapBlock->SetActive(false);
    if (m_scriptTeamInfo) m_scriptTeamInfo->SetDetailVisable(false);
    if (UtilUIBaseMapInfo* map = m_scriptUIBaseMapInfo.Get()) {
        map->ShowAreaMap(worldIndex);
        UpdateWorldMapEffect();
        // The open difficulties are set before one is checked, so the toggles already reflect this
        // node's progress when the selection changes.
        map->SetCustomDifficultyTUnlockState(save.GetCurrentUnlockedLevelMode(worldIndex));
        map->SetCustomsDifficultyChecked(static_cast<int>(levelMode), true);
    }
    // Called directly, so the points are built even if checking the toggle raised no event. If it
    // did, the second run does no harm, because the handler clears the points before it builds
    // them.
    HandleCustomsDifficultyToggleStateChangedEvent(static_cast<int>(levelMode), true);
    UIUtil::s_statics.bStageMapChangedUI = false;
    nowPageType = PageType::E_AreaMap;
    // A node missing from the table gives an empty title; the amounts are still shown.
    const auto node = NodeOf(worldIndex);
    UpdatePropertyInfoPart(node ? node->name : std::string(), save.m_honor, save.m_money, save.m_crystal);
    if (m_scriptUIPropertyInfo) m_scriptUIPropertyInfo->SetBackBtnVisable(true);
    if (coureseType == 0) SetCourse(UtilUICourseInfo::HomeTeamButton, Phase::InProgress);
}

void UINewBaseManager::CheckNewUnlockFromBattle() {
    // The node's levels are loaded before the view is entered, because UpdateWavePoinInfo takes
    // its levels from whichever node is loaded.
    const int world = DataCenter::State().selectWorldNode();
    if (const auto node = NodeOf(world))
        DataCenter::Conf().LoadSelectGameLevelDataFromDisk(node->gameLevelID);
    EnterAreaMapImmediately(AreaCameraPosition(world));
}

// ---- Points ----

namespace {

// What a node's look depends on. The points on the map and the 3D markers both take it from
// StateOf, so they cannot disagree.
struct NodeState {
    bool unlocked, current, clear;
};

NodeState StateOf(int n) {
    const DataSave& save = DataCenter::Save();
    // Node 0 counts as current while node 1 is locked, also with no progress at all.
    const bool current = save.isCurrentWorldLevel(n) || (n == 0 && !save.isWorldLevelUnlocked(1));
    // Clear is read from the open difficulty: with only Normal open the value is 0 and the node is
    // not clear, while 1 or 2, Hard or Hell, makes it clear.
    return {save.isWorldLevelUnlocked(n), current, save.GetCurrentUnlockedLevelMode(n) > 0};
}

}  // namespace

void UINewBaseManager::UpdateStagePoinInfo() {
    SolidMapCameraControl* camera = MapCamera();
    UtilUIBaseMapInfo* map = m_scriptUIBaseMapInfo.Get();
    if (!camera || !map) return;
    const auto nodes = DataCenter::Conf().GetGameLevelNodeList();
    // The map's marks and the table's nodes are paired in order; a mark without a node stays empty.
    for (std::size_t i = 0; i < camera->levelPointsInfo.size() && i < nodes.size(); ++i) {
        const auto& node = nodes[i];
        // i only pairs the mark with the table row; n is the identity that progress, clicks and
        // courses use, and the two may differ.
        const int n = node->index;
        const NodeState s = StateOf(n);
        engine::SceneObject* point = map->CreateStagePoint(
            n, s.unlocked, camera->levelPointsInfo[i].stageTrans.Get(),
            [this](UtilUIBaseStagePointInfoData& p) { HandleStagePointClickEvent(p); }, s.clear, s.current,
            node->iconName, engine::Vector3(node->mapNodePos.x, node->mapNodePos.y, 0), node->name);
        // Only the first node carries the course 1 cursor, and only if its point was created and
        // has a mark child.
        if (n == 0 && coureseType == 1 && point && m_scriptUIBaseCourseInfo)
            if (engine::SceneObject* mark = CourseMark(point)) {
                UtilUICourseInfo::CourseInfo* course = m_scriptUIBaseCourseInfo->AddCursor(
                    UtilUICourseInfo::WorldStagePoint, point, mark->GetTransform().Position());
                if (course) course->SetMoveToUnderTargetTrans(mark);
            }
    }
    UpdateWorldMapEffect();
}

// Used by both views, because InitAreaMap refreshes the markers too without rebuilding the world's
// points.
void UINewBaseManager::UpdateWorldMapEffect() {
    UtilUIBase3DMapStateControlManager* markers =
        UtilUIBase3DMapStateControlManager::s_statics.mInstance.Get();
    SolidMapCameraControl* camera = MapCamera();
    if (!markers || !camera) return;
    const auto nodes = DataCenter::Conf().GetGameLevelNodeList();
    for (std::size_t i = 0; i < camera->levelPointsInfo.size() && i < nodes.size(); ++i) {
        const int n = nodes[i]->index;
        const NodeState s = StateOf(n);
        markers->SetState(n, s.current, s.unlocked, s.clear);
    }
}

void UINewBaseManager::UpdateWavePoinInfo(int worldIndex, Defined::LevelMode levelMode) {
    SolidMapCameraControl* camera = MapCamera();
    UtilUIBaseMapInfo* map = m_scriptUIBaseMapInfo.Get();
    // The sign test stands before the cast, so a negative index is refused instead of turning into
    // a large one.
    if (!camera || !map || worldIndex < 0 ||
        static_cast<std::size_t>(worldIndex) >= camera->levelPointsInfo.size())
        return;
    const auto& groups = camera->levelPointsInfo[static_cast<std::size_t>(worldIndex)].waveTrans;
    const auto mode = static_cast<std::size_t>(levelMode);
    // The mode is an index into the groups, so on a node whose layout has a single group, Hard,
    // index 1, shows no points.
    if (mode >= groups.size()) return;
    const auto& marks = groups[mode];
    if (marks.empty()) return;
    // These levels belong to the loaded node, not to worldIndex, so the caller must have loaded
    // that node's data beforehand.
    const auto levels = DataCenter::Conf().GetCurrentGameLevelList(levelMode);
    if (!levels) return;
    const DataSave& save = DataCenter::Save();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Marks and levels are paired by position and the shorter list ends the loop; five marks and
    // three levels give three points.
    for (std::size_t i = 0; i < marks.size() && i < levels->size(); ++i) {
        const auto& level = (*levels)[i];
        const int k = level->index;
        const bool unlocked = save.isGameLevelUnlocked(worldIndex, k, levelMode);
        // -1 stands for a locked level and is what HandleWavePointClickEvent tests. An open level
        // without stars keeps its 0 and can be clicked.
        const int stars =
            unlocked ? save.GetLevelStars(DataCenter::State().selectWorldNode(), levelMode, k) : -1;
        // An open level whose successor is locked is current: level 3 is, while level 4 is still
        // locked. m_iNewAreaLevelUnlocked is one above the level it marks, so a value of 4 makes
        // level 3 current as well.
        const bool current = save.m_iNewAreaLevelUnlocked == k + 1 ||
                             (unlocked && !save.isGameLevelUnlocked(worldIndex, k + 1, levelMode));
        engine::Vector3 position;
        if (marks[i]) {
            const engine::Vector3 viewport =
                camera->WorldToScreenViewPort(marks[i]->GetTransform().Position());
            // Turns viewport fractions into pixels counted from the screen's centre. At a width of
            // 1280, x 0 becomes -640, 0.5 becomes 0 and 1 becomes 640. Without a mark the default
            // position is used.
            position =
                engine::Vector3(viewport.x * width - width / 2, viewport.y * height - height / 2, viewport.z);
        }
        engine::SceneObject* point = map->CreateWavePoint(
            k, level->isBossLevel(), stars, marks[i].Get(),
            [this](UtilUIBaseWavePointInfoData& p) { HandleWavePointClickEvent(p); }, current, current,
            position, level->depth, level->name);
        if (k == 0 && coureseType == 1 && point && m_scriptUIBaseCourseInfo)
            if (engine::SceneObject* mark = CourseMark(point))
                m_scriptUIBaseCourseInfo->AddCursor(UtilUICourseInfo::AreaWavePoint, point,
                                                    mark->GetTransform().Position());
    }
}

// ---- Handlers ----

void UINewBaseManager::HandleStagePointClickEvent(UtilUIBaseStagePointInfoData& point) {
    const int id = point.ID();
    if (point.BUNLOCK()) {
        if (const auto node = NodeOf(id))
            DataCenter::Conf().LoadSelectGameLevelDataFromDisk(node->gameLevelID);
        DataState& state = DataCenter::State();
        // Node and mode are stored before the flight starts: EnterAreaMap takes the camera target
        // from the node, and InitAreaMap reads both on arrival.
        state.selectWorldNode(id);
        // The area opens on its hardest open difficulty.
        state.selectLevelMode(
            static_cast<Defined::LevelMode>(DataCenter::Save().GetCurrentUnlockedLevelMode(id)));
        EnterAreaMap();
    } else {
        // A locked node names the one before it, so node 3 asks for node 2. If that node is not in
        // the table, the name stays empty.
        const auto previous = NodeOf(id - 1);
        Toast("Complete " + (previous ? previous->name : std::string()) + " to unlock.");
    }
    // The cursor sits on node 0, so a click on another node leaves the course in progress.
    if (id == 0 && CourseRunning(UtilUICourseInfo::WorldStagePoint))
        SetCourse(UtilUICourseInfo::WorldStagePoint, Phase::Done);
}

void UINewBaseManager::HandleCustomsDifficultyToggleStateChangedEvent(int index, bool bChecked) {
    // Switching from one toggle to another reports one turned off and one turned on; acting on
    // both would build the points of the wrong difficulty.
    if (!bChecked) return;
    if (m_scriptUIBaseMapInfo) m_scriptUIBaseMapInfo->ClearWavePoints();
    DataState& state = DataCenter::State();
    // Stored first, because the next call and later the level click and the confirm panel read the
    // mode from the shared state.
    state.selectLevelMode(static_cast<Defined::LevelMode>(index));
    UpdateWavePoinInfo(state.selectWorldNode(), state.selectLevelMode());
    // Comes after the points are built, since the cursor for the first level is added along with
    // its point.
    if (coureseType == 1) SetCourse(UtilUICourseInfo::AreaWavePoint, Phase::InProgress);
}

void UINewBaseManager::HandleCustomsDifficultDisableBtnClickEvent(int levelMode) {
    switch (static_cast<Defined::LevelMode>(levelMode)) {
        case Defined::LevelMode::Hell:
            Toast("Hell is locked.");
            break;
        case Defined::LevelMode::Hard:
            // The Hard mode is called "Nightmare" towards the player. The default case below takes
            // Normal and any unknown value.
            Toast("Nightmare is locked.");
            break;
        default:
            Toast("Normal is locked.");
            break;
    }
}

void UINewBaseManager::HandleWavePointClickEvent(UtilUIBaseWavePointInfoData& point) {
    const int id = point.ID();
    // Negative stars are the mark for a locked level set in UpdateWavePoinInfo.
    if (point.STARS() < 0) {
        Toast("Complete last mission to unlock.");
    } else {
        DataState& state = DataCenter::State();
        // Set before the request, because the callback receives only a result code and finds the
        // level through this value.
        state.selectAreaNode(id);
        ScreenRequest::Send(RT::Get_LevelReward, kBusyLevelReward, this,
                            &UINewBaseManager::OnGetLevelRewardDataFinished);
        // The level the battle will run.
        if (const auto level = LevelAt(state.selectLevelMode(), id))
            DataCenter::Conf().SetCurrentGameLevel(state.selectLevelMode(), level->index);
    }
    if (id == 0 && CourseRunning(UtilUICourseInfo::AreaWavePoint))
        SetCourse(UtilUICourseInfo::AreaWavePoint, Phase::Done);
}

void UINewBaseManager::OnGetLevelRewardDataFinished(int code) {
    if (code != 0) {
        ScreenRequest::ShowResultCode(code);
        return;
    }
    const DataState& state = DataCenter::State();
    DataSave& save = DataCenter::Save();
    const DataConf& conf = DataCenter::Conf();
    // The choice is read back from the shared state, which must therefore still hold the clicked
    // level when the answer arrives.
    const auto level = LevelAt(state.selectLevelMode(), state.selectAreaNode());
    const auto node = NodeOf(state.selectWorldNode());
    const auto drops = save.selectLevelDropData();
    UtilUIBaseConfirmBattleInfo* confirm = m_scriptUIBaseConfirmBattleInfo.Get();
    // Everything the panel needs is collected and tested before the first update, so it is not
    // opened half filled.
    if (!level || !node || !drops || !confirm) {
        engine::Log::Error("The confirm panel has no level, node or rewards to show");
        return;
    }
    const int teamCombat = save.GetTeamData().GetTeamCombat();
    confirm->UpdateTitel(level->name);
    confirm->UpdateScenceIconTexture(MainTextureOf(UIUtil::GetEquipTextureMaterial(node->texIcon)));
    confirm->UpdateDifficultWarningColorAndScenceCombat(static_cast<float>(drops->recommendCombat),
                                                        static_cast<float>(teamCombat));
    confirm->UpdateTeamCombat(std::to_string(teamCombat));
    confirm->UpdateShowPartTitle(level->title);
    confirm->UpdateShowPartConent(level->description);
    std::vector<std::optional<std::string>> icons;
    for (const TeamSiteData& site : save.GetTeamData().teamSitesData) {
        std::string icon;
        if (site.playerData)
            if (const auto hero = conf.GetHeroDataByIndex(site.playerData->heroIndex))
                icon = hero->iconFileName;
        // Every site adds an entry, so the entry at position i belongs to site i. An empty site or
        // an unknown hero adds an empty string instead of shifting the icons after it.
        icons.emplace_back(icon);
    }
    confirm->UpdateTeamPlayerInfo(icons);
    confirm->UpdateEXPReward(std::to_string(drops->exp));
    confirm->UpdateGoldReward(std::to_string(drops->money));
    // The panel has room for one item, the first in the list. No list or a null first entry shows
    // "0"; an unknown item still shows its count, but its icon is not updated.
    if (drops->stuffs.empty() || !drops->stuffs.front()) {
        confirm->UpdateItemReward("0");
    } else {
        const auto& first = drops->stuffs.front();
        confirm->UpdateItemReward(std::to_string(first->count));
        if (const auto stuff = conf.GetStuffDataByIndex(first->index))
            confirm->UpdateItemRewardIcon(stuff->fileName);
    }
    confirm->SetVisable(true);
    // From here on the back button closes this panel instead of leaving the area.
    nowPageType = PageType::E_ConfirmWave;
    if (coureseType == 1) SetCourse(UtilUICourseInfo::ConfirmBattleButton, Phase::InProgress);
}

void UINewBaseManager::HandleStartGameBattleEvent() {
    DataSave& save = DataCenter::Save();
    const DataState& state = DataCenter::State();
    // The level chosen.
    const auto level = LevelAt(state.selectLevelMode(), state.selectAreaNode());
    const auto& selected = DataCenter::Conf().GetCurrentGameLevelData();
    // Two sources have to be present: the level behind the click, used for the tutorial check, and
    // the current level set by that click, whose id names the battle scene.
    if (!level || !selected) {
        engine::Log::Error("No level is selected for the battle");
        return;
    }
    // The first-battle course ends here.
    if (CourseRunning(UtilUICourseInfo::ConfirmBattleButton)) {
        SetCourse(UtilUICourseInfo::ConfirmBattleButton, Phase::Done);
        save.tutorialStep = Step::EnterBattle;
        // Sent without a callback, so the launch does not wait for the answer.
        ScreenRequest::Send(RT::Lesson);
        engine::Log::Warning("########## enter battle ##########");
    }
    // The first level of the first node finishes its part of the tutorial; each lesson carries the step
    // current when it is sent.
    if (level->index == 0 && state.selectWorldNode() == 0 && save.tutorialStep != Step::Finish) {
        // With the course running on the very first level, the step goes to EnterBattle and then
        // straight on to this one. Two lessons are sent and this later step is the one saved.
        save.tutorialStep = Step::FinishStageOneWaveOne;
        ScreenRequest::Send(RT::Lesson);
    }
    // No second launch; the save written; the battle scene, named by the level's id, through
    // the loading scene.
    if (m_scriptUIBaseConfirmBattleInfo) m_scriptUIBaseConfirmBattleInfo->SetBattleBtnEnable(false);
    // Saved after both tutorial changes, so the stored step matches the last lesson sent.
    save.SaveGameData();
    // The loading scene takes its target from these statics, so they are filled before the switch.
    SceneLoadingManager::s_statics.lastSceneName = "UIBase";
    SceneLoadingManager::s_statics.nextSceneName = selected->id;
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("Loading");
    UIUtil::HideMoravl();
}

void UINewBaseManager::HandleBackBtnClickEvent() {
    // Each press goes back one page. Closing the confirm panel changes the page at once, while
    // leaving the area only starts a flight, and nowPageType changes when InitWorldMap runs at its
    // end.
    switch (nowPageType) {
        case PageType::E_ConfirmWave:
            if (m_scriptUIBaseConfirmBattleInfo) m_scriptUIBaseConfirmBattleInfo->SetVisable(false);
            nowPageType = PageType::E_AreaMap;
            break;
        case PageType::E_AreaMap:
            EnterWorldMap();
            if (m_scriptUIBaseMapInfo) m_scriptUIBaseMapInfo->ClearWavePoints();
            break;
        case PageType::E_WorldMap:
            break;
    }
}

void UINewBaseManager::HandleTeamBtn() {
    // The player is on the way to the place the notice points to, so the entries are removed and
    // no popup is shown.
    CheckBaseNewThingsUnlocked(true, false);
    ScreenRequest::Send(RT::Get_PlayerData, kBusyTeam, this, &UINewBaseManager::OnGetPlayerDataFinished_Init);
}

// The team screen is entered only with a fresh profile. On a refusal the player stays here and the
// button's course remains in progress, ready for another try.
void UINewBaseManager::OnGetPlayerDataFinished_Init(int code) {
    if (code != 0) {
        ScreenRequest::ShowResultCode(code);
        return;
    }
    if (CourseRunning(UtilUICourseInfo::HomeTeamButton))
        SetCourse(UtilUICourseInfo::HomeTeamButton, Phase::Done);
    SwitchThroughLoading("UITeam");
}

// Goes by way of the loading scene, which needs both names in place before the switch; SwitchTo
// changes to the scene directly.
void UINewBaseManager::SwitchThroughLoading(const std::string& scene) {
    SceneLoadingManager::s_statics.lastSceneName = "UIBase";
    SceneLoadingManager::s_statics.nextSceneName = scene;
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("Loading");
    UIUtil::HideMoravl();
}

void UINewBaseManager::SwitchTo(const std::string& scene) {
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene(scene);
    UIUtil::HideMoravl();
}

void UINewBaseManager::HandleFormationBtn() { SwitchTo("UIFormation"); }
void UINewBaseManager::HandleShopBtn() { SwitchTo("UIShop"); }
void UINewBaseManager::HandleBagBtn() { SwitchTo("UIBag"); }
void UINewBaseManager::HandleNetBtn() { SwitchTo("UIArena"); }
void UINewBaseManager::HandleOpenMailBtn() { SwitchTo("UIMail"); }
void UINewBaseManager::HandleOpenAchievementBtn() { SwitchTo("UIAchievements"); }

void UINewBaseManager::HandleChatBtn() {
    // One button opens and closes the room, so the new visibility is the opposite of the present
    // one.
    if (UtilUIChatInfo* chat = m_scritpUIBaseChatInfo.Get()) chat->SetVisable(!chat->bChatRoomIsUsing);
}

void UINewBaseManager::HandleOpenSettingBtn() {
    if (UtilUIBaseOpitionInfo* options = m_scritpUIBaseOpitionInfo.Get()) options->Init();
}

// Opens the shop as a dialog over this screen, unlike HandleShopBtn, which leaves for the shop
// scene. The map therefore stays as it is and only the amounts need a refresh afterwards.
void UINewBaseManager::HandleOpenShopBtnClickEvent() {
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowShopDialogUI(ScreenRequest::WhileAlive(this, &UINewBaseManager::HandleShopFinishedEvent));
}

// The code is ignored: the amounts are read from the save again whatever the result, and the
// marker name keeps the title of the map or area.
void UINewBaseManager::HandleShopFinishedEvent(int /*code*/) {
    const DataSave& save = DataCenter::Save();
    UpdatePropertyInfoPart("null#", save.m_honor, save.m_money, save.m_crystal);
}

// ---- Requests ----

void UINewBaseManager::RepeatUpdateChatInfo() {
    // Read afresh for each poll, so a changed language counts from the next one on.
    DataCenter::State().selectArenaRankTypeByLanguage(UIUtil::GetProtocolLaguageCode());
    ScreenRequest::Send(RT::Chat_GetMsgList, ScreenRequest::kNoBusy, this,
                        &UINewBaseManager::OnGetChatMsgInfoFinished);
}

// The next poll is queued only after a good answer has been handled, so polls do not overlap and a
// slow answer delays the one after it.
void UINewBaseManager::OnGetChatMsgInfoFinished(int code) {
    // A refusal ends the polling for this visit.
    if (code != 0) {
        ScreenRequest::ShowResultCode(code);
        return;
    }
    const auto& lines = UIConstant::s_statics.gLsChatData;
    // Covers both an empty list and a null last entry, so the time of the newest line is read only
    // when there is one.
    const bool hasLast = !lines.empty() && lines.back();
    UtilUIChatInfo* chat = m_scritpUIBaseChatInfo.Get();
    // The room shows the lines; an open room has seen the newest.
    if (chat) {
        chat->UpdateChatListInfo(lines);
        // The seen time is moved on before the badge is worked out. With the newest line at 500
        // and 480 seen, a closed room turns the badge on; an open room raises the seen time to
        // 500, and the badge stays off.
        if (chat->bChatRoomIsUsing && hasLast)
            UIConstant::s_statics.gLastChatMsgTime = lines.back()->dateSeconds;
        // The badge for lines newer than the newest seen.
        if (chat->ChatBtnNewTipsGO)
            chat->ChatBtnNewTipsGO->SetActive(hasLast && lines.back()->dateSeconds >
                                                             UIConstant::s_statics.gLastChatMsgTime);
    }
    // The next poll.
    Invoke([this] { RepeatUpdateChatInfo(); }, kChatPollSeconds);
}

// The result is not checked, because the badges are drawn from the global counters; after a
// failure they simply show the earlier counts.
void UINewBaseManager::OnGetHeartBeatFinished(int /*code*/) { CheckNewMsg(); }

void UINewBaseManager::OnGetPlayerDataFinished(int code) {
    // On a refusal the summary keeps what the first Init drew from the saved data.
    if (code != 0) {
        ScreenRequest::ShowResultCode(code);
        return;
    }
    Init();
}

}  // namespace VornQel
