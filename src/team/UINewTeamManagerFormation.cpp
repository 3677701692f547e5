// The drag formation of the team screen: a press on a roster hero's drag handle, held for more than
// 0.1 s of game time or dragged, shows a cursor with the hero's icon; dropped on a site the hero may go
// to, it asks the server to put the hero there.
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "team/UINewTeamManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"

namespace VornQel {
namespace {

using Phase = UtilUICourseInfo::CoursePhaseState;
using Course = UtilUICourseInfo::CourseId;

bool Contains(const std::vector<int>& list, int value) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

// Walks every site index and keeps those a hero on the given site could go to. With -1 no index is
// skipped as the hero's own place, so a hero outside the squad may be offered every available
// site. Suppose sites 0 and 1 hold heroes, 2 is available but empty and the rest are not
// available: (-1, true) gives 0, 1, 2; (0, true) gives only 1; (1, false) gives only 0.
std::vector<int> UINewTeamManager::GetCanEnqueueList(int site, bool includeFreeSeat) const {
    std::vector<int> list;
    DataSave& save = DataCenter::Save();
    for (int i = 0; i < Defined::TEAM_SITE_MAX_COUNT; ++i) {
        if (i == site) continue;
        const TeamSiteData& data = save.GetTeamSiteData(i);
        if (static_cast<unsigned>(data.state) < static_cast<unsigned>(Defined::ItemState::Available))
            continue;
        // The leader may only change places, so that site 0 is never left empty.
        if (data.playerData || (includeFreeSeat && site != 0)) list.push_back(i);
    }
    return list;
}

// Checks each frame whether a press has lasted long enough to become a drag. A press time of -1
// means that no press is waiting.
void UINewTeamManager::Update() {
    if (pressTime <= 0.0) return;
    // A hold of exactly the threshold does not start the drag.
    if (engine::Clock::Time() - pressTime <= kHoldSeconds + engine::Clock::kDueTolerance) return;
    // Cleared before the drag starts, so one press starts it only once from here. The hero is
    // looked up again by the id kept at the press; if the roster no longer has that entry, nothing
    // happens.
    pressTime = -1.0;
    UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get();
    if (PLAYERINFO* entry = roster ? roster->GetPlayerInfoById(gPlayerInfo) : nullptr)
        HandleStandbyPlayerFormationControlDragStartEvent(*entry);
}

void UINewTeamManager::UpdateCursorPosition(engine::Vector2 screenPoint) {
    if (!cursorGO) return;
    cursorGO->GetTransform().LocalPosition(
        Util::ScreenPointToUI(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f)));
}

// Ends a running drag as if it had been released at the cursor's present place; the release
// handler ignores its argument, so null is fine. Clearing the press time keeps a waiting hold from
// starting a drag later.
void UINewTeamManager::StandbyPlayerDragStart() {
    HandleStandPlayerFormationControlDragReleasedEvent(nullptr);
    pressTime = -1.0;
}

void UINewTeamManager::HandleStandbyPlayerFormationControlPressEvent(PLAYERINFO& entry, bool pressed) {
    if (!pressed) {
        // Letting go ends a drag if one is running. After a short tap the handler returns at once,
        // and clearing the press time below stops Update from starting a drag with no finger down.
        HandleStandPlayerFormationControlDragReleasedEvent(nullptr);
        pressTime = -1.0;
        return;
    }
    pressTime = engine::Clock::Time();
    gPlayerInfo = entry.data ? entry.data->ID() : -1;
    // Kept because the cursor appears only once the drag starts, and it must first show where the
    // press began.
    currentStartPos = engine::ui::EventSystem::CurrentTouchPosition();
    if (!CourseInProgress(Course::RosterTutorialHero)) return;
    // The press step of the tutorial is done: point at the site and show the drag.
    SetCourse(Course::RosterTutorialHero, Phase::Done);
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    engine::SceneObject* site = teamSiteBtnGO.Get();
    if (auto* course = overlay->AddCursor(Course::BuyTeamSiteNoExplanation, site,
                                          site ? site->GetTransform().Position() : engine::Vector3())) {
        course->SetExplainGO(nullptr);
        course->STATE(Phase::InProgress);
    }
    engine::SceneObject* item = TutorialHeroItem();
    if (!item) return;
    // The scroll component goes away at once, so that moving the handle drags the hero and does
    // not scroll the roster.
    if (auto* scroll = item->FindChild<engine::ui::DragScrollView>("Arrow")) engine::DestroyImmediate(scroll);
    if (auto* course = overlay->AddCursor(Course::DragTutorialHeroToSite, item, item, site,
                                          item->FindChild("ExplainGODrag"))) {
        course->SetMoveToUnderTargetTrans(item->FindChild("CoureseTrans"));
        course->STATE(Phase::InProgress);
    }
}

// The drag flag is cleared first and set only at the end. For an entry without data or a hero not
// owned it stays false, which makes the move and release handlers do nothing.
void UINewTeamManager::HandleStandbyPlayerFormationControlDragStartEvent(PLAYERINFO& entry) {
    bStartDragAvibalCharacter = false;
    const PlayerData* hero = entry.data ? entry.data->playData.get() : nullptr;
    // Heroes that are not owned cannot be placed.
    if (!hero || hero->state != Defined::ItemState::Available) return;
    if (cursorGO) cursorGO->SetActive(true);
    if (cursorIcon)
        if (auto record = DataCenter::Conf().GetHeroDataByIndex(hero->heroIndex))
            cursorIcon->SpriteName(record->iconFileName);
    UpdateCursorPosition(currentStartPos);
    bStartDragAvibalCharacter = true;
}

// Moves the cursor to the touch and marks the site below it. Over no site (-1) the marks are
// reset; over a site outside lsShowingArrows they stay as they were.
void UINewTeamManager::HandleStandbyPlayerFormationControlDragMovedEvent(engine::SceneObject*,
                                                                         engine::Vector2) {
    if (!bStartDragAvibalCharacter) return;
    UpdateCursorPosition(engine::ui::EventSystem::CurrentTouchPosition());
    UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get();
    const int hit = cursorInfo ? cursorInfo->CrashDetectionIndex() : -1;
    if (!sites) return;
    if (hit == -1)
        sites->SetFormationSiteAccessReset();
    else if (Contains(lsShowingArrows, hit))
        sites->SetFormationSiteAccess(hit);
}

// Ends the drag without a request. The release handler has already hidden the cursor by the time
// it calls this.
void UINewTeamManager::CancelDrop() {
    if (UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get()) sites->SetFormationSiteAccessReset();
    bStartDragAvibalCharacter = false;
}

// Every path past the first check clears the drag flag, so a second release event for the same
// drag returns at once and sends no second request.
void UINewTeamManager::HandleStandPlayerFormationControlDragReleasedEvent(engine::SceneObject*) {
    if (!bStartDragAvibalCharacter) return;
    if (cursorGO) cursorGO->SetActive(false);
    const int hit = cursorInfo ? cursorInfo->CrashDetectionIndex() : -1;
    UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get();
    // While the tutorial runs, lsShowingArrows is not consulted: site 1 is accepted and every
    // other hit is cancelled. Outside it, the hit must be in that list.
    if (overlay && overlay->TutorialInProgress()) {
        // The tutorial hero goes to the first teammate site only; anything else starts the press again.
        if (hit != 1) {
            CancelDrop();
            const auto running = [this](int id) {
                UtilUICourseInfo::CourseInfo* c = Course(id);
                return c && c->STATE() == Phase::InProgress;
            };
            // A missed drop closes both drag hints and starts the roster course again, so the
            // player is led back to the press step.
            if (running(Course::BuyTeamSiteNoExplanation) || running(Course::DragTutorialHeroToSite)) {
                SetCourse(Course::BuyTeamSiteNoExplanation, Phase::Done);
                SetCourse(Course::DragTutorialHeroToSite, Phase::Done);
                StartRosterCourse();
            }
            return;
        }
    } else if (hit == -1 || !Contains(lsShowingArrows, hit)) {
        CancelDrop();
        return;
    }
    UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get();
    DataState& state = DataCenter::State();
    // The hero comes from the roster's selected item and not from gPlayerInfo, so the dragged hero
    // must be the selected one by now. Both indices have to be staged before the send, and the
    // reply handler reads them back from DataState.
    state.selectHeroIndex(roster ? roster->nowSelectStoreItemIndex : -1);
    state.selectTeamSiteIndex(hit);
    engine::Log::Info("DataCenter.State().selectHeroIndex " + std::to_string(state.selectHeroIndex()));
    ScreenRequest::Send(ScreenRequest::Type::Team_EquipHero, kEquipHeroBusyId, this,
                        &UINewTeamManager::OnTeamEquipHeroFinished);
    bStartDragAvibalCharacter = false;
}

// On an error code the player sees the message and the local model stays unchanged. On success the
// staged hero and site are applied to the local save.
void UINewTeamManager::OnTeamEquipHeroFinished(int code) {
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    DataSave& save = DataCenter::Save();
    const DataState& state = DataCenter::State();
    const int heroIndex = state.selectHeroIndex();
    const int site = state.selectTeamSiteIndex();
    // Must come before the redraws and GetCanEnqueueList, which work from the saved squad.
    save.SetHeroOnTeamSite(save.GetPlayerData(heroIndex), site);
    if (UtilUIStandbyPlayersInfo* roster = m_scriptUIStandbyPlayersInfo.Get()) {
        roster->UpdateAllStandbyPlayersUI();
        roster->SelectPlayerInTheCenterOfTheView(heroIndex);
    }
    // The placed hero now counts as a squad member, so empty sites are left out: with heroes on 0,
    // 1 and 2 and the drop on 2, the list is 0, 1.
    lsShowingArrows = GetCanEnqueueList(site, false);
    lastSelectTeamSitenum = site;
    UpdateTeamUI();
    if (UtilUITeamPlayersInfo* sites = m_scriptUITeamPlayersInfo.Get()) {
        sites->SetFormationSiteAccessReset();
        sites->PlayEquipedHeroSound(site);
    }
    // Either drag hint still running means this placement was the tutorial's. Both are closed, the
    // step is reported, and the next hint points at the back button.
    if (CourseInProgress(Course::BuyTeamSiteNoExplanation) ||
        CourseInProgress(Course::DragTutorialHeroToSite)) {
        SetCourse(Course::BuyTeamSiteNoExplanation, Phase::Done);
        SetCourse(Course::DragTutorialHeroToSite, Phase::Done);
        ReportTutorialStep(Defined::TutorialStep::SetTeam);
        if (UtilUICourseInfo* overlay = m_scriptUIBaseCourseInfo.Get())
            if (auto* course =
                    overlay->AddCursor(Course::TopBarBackButton, backGO.Get(),
                                       backGO ? backGO->GetTransform().Position() : engine::Vector3()))
                course->STATE(Phase::InProgress);
    }
}

}  // namespace VornQel
