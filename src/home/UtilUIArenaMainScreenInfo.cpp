/*
 * Shows the arena's opponents in a fixed set of slots, with the player's own data and a reward
 * count-down beside them. A successful search fills two maps, from opponent id to item and from
 * slot object to id, and then redraws everything. A slot's position in lsAreanUI is also its seat
 * in the model manager, which ties together the slot, the opponent and the rendered model. Presses
 * and buttons are traced from the slot object back to the opponent and handed to the owner's
 * callbacks. When the count-down ends it starts a new search, which sets the count-down again.
 */
#include "home/UtilUIArenaMainScreenInfo.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/TimeManager.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "engine/ui/EventListener.h"
#include "net/HttpRequestHandle.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"
#include "ui/UtilUIStandbyPlayersInfo.h"

namespace VornQel {

void UtilUIArenaMainScreenInfo::Describe(engine::TypeDescriber<UtilUIArenaMainScreenInfo>& d) {
    d.Param("m_modelManagerScript", &UtilUIArenaMainScreenInfo::m_modelManagerScript);
    d.Param("selectPlayerEffectPrefab", &UtilUIArenaMainScreenInfo::selectPlayerEffectPrefab);
    d.Param("myName", &UtilUIArenaMainScreenInfo::myName);
    d.Param("myRank", &UtilUIArenaMainScreenInfo::myRank);
    d.Param("myRewards", &UtilUIArenaMainScreenInfo::myRewards);
    d.Param("myLeftRewardTime", &UtilUIArenaMainScreenInfo::myLeftRewardTime);
    d.Param("myIcon", &UtilUIArenaMainScreenInfo::myIcon);
    d.Param("slots", &UtilUIArenaMainScreenInfo::slots);
}

void UtilUIArenaMainScreenInfo::Awake() {
    // The slots of the layout, with their press, release and button events.
    lsAreanUI.clear();
    // Used when no slots are bound: children whose names begin with "Slot" are taken in child
    // order. That order decides the seat numbers, so moving them in the layout changes which
    // opponent appears where.
    if (slots.empty())
        for (engine::Transform* child : GetTransform().Children())
            if (child->GetObject().Name().starts_with("Slot")) slots.emplace_back(&child->GetObject());
    for (const auto& ref : slots) {
        engine::SceneObject* go = ref.Get();
        if (!go) continue;
        TargetAreanUIInfo info;
        info.go = go;
        info.name = go->FindChild<engine::ui::Label>("Name");
        info.icon = go->FindChild<engine::ui::Texture>("Icon");
        info.rank = go->FindChild<engine::ui::Label>("Rank");
        info.challngeButton = go->FindChild<engine::ui::Button>("Challenge");
        info.searchButton = go->FindChild<engine::ui::Button>("Search");
        // The listener sits on the slot itself, so its handlers receive the slot object. The two
        // buttons below pass their own object instead, and their handlers step up to the parent.
        engine::ui::EventListener::Get(*go)->onPress.Add(this, [this](engine::SceneObject* o, bool down) {
            if (down)
                HandleLookDetailBtnOnPressEvent(o);
            else
                HandleLookDetailBtnOnReleaseEvent(o);
        });
        if (engine::ui::Button* b = info.challngeButton.Get()) {
            engine::SceneObject* button = &b->GetObject();
            b->onClick.Add(this, [this, button] { HandleChallngeBtnClickedEvent(button); });
        }
        if (engine::ui::Button* b = info.searchButton.Get()) {
            engine::SceneObject* button = &b->GetObject();
            b->onClick.Add(this, [this, button] { HandleLookDetailBtnClickedEvent(button); });
        }
        // Null slots were skipped above, so the indexes here run without gaps and may differ from
        // those in slots.
        lsAreanUI.push_back(std::move(info));
    }
}

// ---- Search ----

void UtilUIArenaMainScreenInfo::SearchPVPUsers() {
    ScreenRequest::Send(HttpRequestHandle::RequestType::Arena_SearchPVPUsers, kSearchBusyId, this,
                        &UtilUIArenaMainScreenInfo::OnSearchPVPUsersFinished);
}

// A failed search shows a message and leaves the present opponents and maps in place.
void UtilUIArenaMainScreenInfo::OnSearchPVPUsersFinished(int code) {
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    // A missing list counts as an empty one, which clears both maps and leaves no slot with an
    // opponent.
    InitData(UIConstant::s_statics.gLSTargetAreanData.value_or(std::vector<std::shared_ptr<PVP_Target>>{}));
    UpdateUI();
}

// Assigns opponents to slots by their position in the list. A null entry leaves its slot
// unassigned instead of moving the rest up: for A, null, C, A gets seat 0 and C gets seat 2. With
// 3 slots and 5 opponents, the last two are logged and left out.
void UtilUIArenaMainScreenInfo::InitData(const std::vector<std::shared_ptr<PVP_Target>>& targets) {
    dictTargetArenaItems.Clear();
    dictMapTargetArenaItems.clear();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        // The layout has as many slots as it shows; further opponents are left out.
        if (i >= lsAreanUI.size()) {
            engine::Log::Warning("Arena opponent " + targets[i]->sUUID + " has no slot to show it in");
            continue;
        }
        TARGETARENAITEM item{lsAreanUI[i], targets[i], static_cast<int>(i)};
        dictTargetArenaItems.Set(targets[i]->sUUID, item);
        // Keyed by the slot object, because that is what the press and button events supply.
        dictMapTargetArenaItems[lsAreanUI[i].go.Get()] = targets[i]->sUUID;
    }
}

void UtilUIArenaMainScreenInfo::UpdateUI() {
    UpdateMyUI();
    for (const auto& [id, item] : dictTargetArenaItems) UpdateTargetUI(item);
}

// Puts a hero's model on a seat and points an icon at it. The icons share the texture of one
// render camera, and the UV rectangle for the seat selects the part that belongs to this model.
// Without the model manager or a hero record the icon keeps its present picture.
void UtilUIArenaMainScreenInfo::ShowModel(int seat, int heroIndex,
                                          const engine::Ref<engine::ui::Texture>& icon) {
    UITeamModelManager* models = m_modelManagerScript.Get();
    auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    if (!models || !hero) return;
    models->AddModelInfo_Force(seat, *hero, Defined::RANK_TYPE::WHITE, true, 10.0f);
    if (engine::ui::Texture* t = icon.Get()) {
        if (IconRenderCamera* camera = models->iconRenderCamera.Get()) t->MainTexture(camera->Texture());
        t->UvRect(models->GetTexUV(seat));
    }
}

void UtilUIArenaMainScreenInfo::UpdateTargetUI(const TARGETARENAITEM& item) {
    if (!item.data) return;
    if (item.ui.name) item.ui.name->Text(item.data->sName);
    if (item.ui.rank) item.ui.rank->Text("Rank:" + std::to_string(item.data->iRank));
    // The opponent's picture is the model of the hero given by iFaceIndex.
    ShowModel(item.seatID, item.data->iFaceIndex, item.ui.icon);
}

void UtilUIArenaMainScreenInfo::UpdateMyUI() {
    DataSave& save = DataCenter::Save();
    if (myName) myName->Text(save.userName());
    if (myRank) myRank->Text(std::to_string(s_statics.gMyRank));
    if (myRewards) myRewards->Text(std::to_string(s_statics.gMyReward));
    const auto& leader = save.GetTeamSiteData(static_cast<int>(Defined::TEAM_SITE::TEAM_LEADER)).playerData;
    // The player's model is that of the team leader, on a seat of its own; with nobody in the
    // leader's place the icon is not updated.
    if (leader) ShowModel(mySeatID, leader->heroIndex, myIcon);
    // One reward count-down, replaced by every search.
    TimeManager& timers = TimeManager::Instance();
    const int id = static_cast<int>(TimeManageType::E_ArenaGetRewardTime);
    // The timer from the previous search has the same id, so it is removed before the new one
    // starts.
    timers.DestroyCalculagraph(id);
    // The timer is held by TimeManager, not by this component, so both callbacks keep a Ref and
    // test it before they call back.
    engine::Ref<UtilUIArenaMainScreenInfo> self(this);
    // The remaining time is in milliseconds and the timer takes seconds: 90000 becomes 90.0.
    timers.Init(
        id, static_cast<float>(s_statics.gMyLeftRewardTime) / 1000.0f,
        [self] {
            if (self) self->OnGetRewardTimeFinishedDelg();
        },
        [self](float remaining) {
            if (self) self->OnGetRewardTimeUpdatedDelg(remaining);
        },
        "E_ArenaGetRewardTime");
}

// The fraction is cut off before formatting, so 59.9 seconds is shown as 59.
void UtilUIArenaMainScreenInfo::OnGetRewardTimeUpdatedDelg(float remainingSeconds) {
    if (myLeftRewardTime)
        myLeftRewardTime->Text(UIUtil::TimeToStr_AHMS(static_cast<std::int64_t>(remainingSeconds)));
}

// Fetches new data once the time is up; the reply passes through UpdateMyUI, which starts the next
// count-down.
void UtilUIArenaMainScreenInfo::OnGetRewardTimeFinishedDelg() { SearchPVPUsers(); }

// ---- Slot events ----

const UtilUIArenaMainScreenInfo::TARGETARENAITEM* UtilUIArenaMainScreenInfo::ItemOfSlot(
    const engine::SceneObject* slot) const {
    // Goes from slot to id to item. The result is null for a slot without an opponent, and
    // otherwise points into dictTargetArenaItems, so it is good only until InitData clears that
    // map.
    auto found = dictMapTargetArenaItems.find(slot);
    return found == dictMapTargetArenaItems.end() ? nullptr : dictTargetArenaItems.Find(found->second);
}

// Shared by the look and challenge events: finds the slot's opponent and passes it to the
// callback. A callback that was not set is logged instead of called.
void UtilUIArenaMainScreenInfo::Run(const ItemCallback& callback, const engine::SceneObject* slot) {
    // A slot that holds no opponent does nothing.
    const TARGETARENAITEM* item = ItemOfSlot(slot);
    if (!item) return;
    if (callback)
        callback(*item);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// Marks the slot's model with a halo and an outline while the slot is held down.
void UtilUIArenaMainScreenInfo::HandleLookDetailBtnOnPressEvent(engine::SceneObject* slot) {
    const TARGETARENAITEM* item = ItemOfSlot(slot);
    UITeamModelManager* models = m_modelManagerScript.Get();
    if (!item || !models) return;
    if (engine::SceneObject* model = models->GetModel(item->seatID)) {
        UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(true, model,
                                                                  selectPlayerEffectPrefab.Get());
        UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(true, model, 5.0f);
    }
}

// Removes both effects and then opens the details, so a press and release on the slot has the same
// result as its Search button.
void UtilUIArenaMainScreenInfo::HandleLookDetailBtnOnReleaseEvent(engine::SceneObject* slot) {
    const TARGETARENAITEM* item = ItemOfSlot(slot);
    UITeamModelManager* models = m_modelManagerScript.Get();
    if (!item || !models) return;
    // A model that is not there just skips the effects; the details callback below still runs.
    if (engine::SceneObject* model = models->GetModel(item->seatID)) {
        UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(false, model,
                                                                  selectPlayerEffectPrefab.Get());
        UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(false, model, 5.0f);
    }
    Run(lookDetailBtnClickDele, slot);
}

void UtilUIArenaMainScreenInfo::HandleLookDetailBtnClickedEvent(engine::SceneObject* button) {
    // The map knows slots, not buttons, so the button must be a direct child of its slot. A null
    // button becomes a null slot.
    Run(lookDetailBtnClickDele, button ? button->Parent() : nullptr);
}

void UtilUIArenaMainScreenInfo::HandleChallngeBtnClickedEvent(engine::SceneObject* button) {
    // Finds the slot in the same way as the Search button, but ends in the challenge callback.
    Run(challengeBtnClickDele, button ? button->Parent() : nullptr);
}

}  // namespace VornQel
