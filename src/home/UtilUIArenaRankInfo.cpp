/*
 * Fetches and shows three rank lists through one set of methods, where k picks the list: 0
 * contest, 1 global points, 2 local points. A tab that turns on sends a request; the reply handler
 * takes the records from UIConstant and gives them to InitList, which rebuilds the rows, the
 * lookup tables and the personal row. The same k indexes toggles, grid, autoCreat and personals,
 * so the layout has to list each of them in that order. A row click goes from object to rank to
 * record, and the record's user id is passed on.
 */
#include "home/UtilUIArenaRankInfo.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "net/HttpRequestHandle.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using RT = HttpRequestHandle::RequestType;

// An unknown hero gives an empty sprite name, so callers can pass the result on without a check.
std::string HeroIcon(int heroIndex) {
    auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    return hero ? hero->iconFileName : std::string();
}

// Size and spacing are set along with the text because the same label switches between a number
// (26, 0) and "--" (48, 4); setting the text alone would leave the style of the previous state.
void SetLabel(const engine::Ref<engine::ui::Label>& label, const std::string& text, int fontSize,
              int spacing) {
    if (!label) return;
    label->Text(text);
    label->m_fontSize = fontSize;
    label->m_spacingX = spacing;
}

}  // namespace

void UtilUIArenaRankInfo::Describe(engine::TypeDescriber<UtilUIArenaRankInfo>& d) {
    d.Param("toggles", &UtilUIArenaRankInfo::toggles);
    d.Param("grid", &UtilUIArenaRankInfo::grid);
    d.Param("autoCreat", &UtilUIArenaRankInfo::autoCreat);
    d.Param("personals", &UtilUIArenaRankInfo::personals);
    d.Message("HandleTitleContestValueChanged", &UtilUIArenaRankInfo::HandleTitleContestValueChanged);
    d.Message("HandleTitlePointGlobalValueChanged", &UtilUIArenaRankInfo::HandleTitlePointGlobalValueChanged);
    d.Message("HandleTitlePointLocalValueChanged", &UtilUIArenaRankInfo::HandleTitlePointLocalValueChanged);
}

void UtilUIArenaRankInfo::Awake() {
    personalsUIInfo.clear();
    for (const auto& ref : personals) {
        engine::SceneObject* row = ref.Get();
        PERSONALUIINFO info;
        if (row) {
            info.rank = row->FindChild<engine::ui::Label>("Rank");
            info.icon = row->FindChild<engine::ui::Sprite>("Icon");
            info.level = row->FindChild<engine::ui::Label>("Level");
            info.city = row->FindChild<engine::ui::Label>("City");
            info.point = row->FindChild<engine::ui::Label>("Point");
            if (engine::Transform* rewards = row->FindChild<engine::Transform>("Rewards"))
                for (engine::Transform* slot : rewards->Children())
                    info.rewardGOS.emplace_back(&slot->GetObject());
        }
        // A missing row object still adds an empty entry, so that index k in personalsUIInfo keeps
        // matching index k in personals.
        personalsUIInfo.push_back(std::move(info));
    }
}

// ---- Tabs and requests ----

bool UtilUIArenaRankInfo::IsOn(int k) const {
    // A negative k becomes a huge unsigned value, so the single size test below rejects both ends
    // of the range.
    const std::size_t i = static_cast<std::size_t>(k);
    return i < toggles.size() && toggles[i] && toggles[i]->Value();
}

void UtilUIArenaRankInfo::SetToggleValue(int index, bool value) {
    const std::size_t i = static_cast<std::size_t>(index);
    if (i < toggles.size() && toggles[i]) toggles[i]->Value(value);
}

// The type only selects the branch here: 39 requests the top list, and any other value the rank
// list. The busy id is passed through to ScreenRequest.
void UtilUIArenaRankInfo::Send(int busyId, int type) {
    if (type == 39)
        ScreenRequest::Send(RT::Arena_GetTopList, busyId, this, &UtilUIArenaRankInfo::OnGetTopListFinished);
    else
        ScreenRequest::Send(RT::Arena_GetRankList, busyId, this, &UtilUIArenaRankInfo::OnGetRankListFinished);
}

void UtilUIArenaRankInfo::HandleTitleContestValueChanged() {
    // The message also arrives when the tab turns off; the test keeps that change from sending a
    // request.
    if (IsOn(0)) Send(kTopBusyId, 39);
}

void UtilUIArenaRankInfo::HandleTitlePointGlobalValueChanged() {
    if (!IsOn(1)) return;
    // Stored before the request goes out, because both point tabs share one request type and one
    // reply handler, and OnGetRankListFinished reads this value back to choose the list.
    DataCenter::State().selectArenaRankTypeByLanguage("global");
    Send(kRankBusyId, 38);
}

void UtilUIArenaRankInfo::HandleTitlePointLocalValueChanged() {
    if (!IsOn(2)) return;
    DataCenter::State().selectArenaRankTypeByLanguage(UIUtil::GetProtocolLaguageCode());
    Send(kRankBusyId, 38);
}

void UtilUIArenaRankInfo::OnGetTopListFinished(int code) {
    // On failure the message is shown and the rows of the last successful reply stay in place.
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    InitContest(UIConstant::s_statics.gDictTopTargetData);
}

void UtilUIArenaRankInfo::OnGetRankListFinished(int code) {
    if (code != 0) {
        if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
        return;
    }
    // A selection that was never made counts as local, since the empty fallback does not equal
    // "global".
    if (DataCenter::State().selectArenaRankTypeByLanguage().value_or("") == "global")
        InitPointGlobal(UIConstant::s_statics.gDictRankGlobalTargetData);
    else
        InitPointLocal(UIConstant::s_statics.gDictRankLocalTargetData);
}

// ---- Lists ----

engine::OrderedMap<int, UtilUIArenaRankInfo::CONTESTITEMINFO>& UtilUIArenaRankInfo::Items(int k) {
    return k == 0 ? dictContestInfo : k == 1 ? dictPointGlobalInfo : dictPointLocalInfo;
}

std::map<const engine::SceneObject*, int>& UtilUIArenaRankInfo::Map(int k) {
    return k == 0 ? dictMapContestInfo : k == 1 ? dictMapPointGlobalInfo : dictMapPointLocalInfo;
}

void UtilUIArenaRankInfo::InitList(int k, const RankMap& ranks) {
    // No old row survives.
    for (auto& [rank, item] : Items(k))
        if (item.go) engine::DestroyImmediate(item.go.Get());
    // Both tables are emptied together with the rows: Map(k) is keyed by object address, and a key
    // left from a destroyed row could match a later object.
    Items(k).Clear();
    Map(k).clear();
    // One row per ranked player, in the reply's order.
    for (const auto& [rank, record] : ranks)
        if (record) SerializeItem(k, rank, record);
    // The player's own standing.
    const std::size_t i = static_cast<std::size_t>(k);
    // The own record is one shared value for all three lists. When it is null,
    // UpdatePersonalInfoUI falls back to the unranked view.
    if (i < personalsUIInfo.size())
        UpdatePersonalInfoUI(personalsUIInfo[i], UIConstant::s_statics.gMyRankDataInfo.get());
    // Done last, when the old rows are gone and the new ones exist, so the grid lays out the final
    // set once.
    if (i < grid.size() && grid[i]) grid[i]->Reposition();
}

void UtilUIArenaRankInfo::SerializeItem(int k, int rank, const std::shared_ptr<PVP_RankTargetData>& record) {
    const std::size_t i = static_cast<std::size_t>(k);
    if (i >= autoCreat.size() || !autoCreat[i]) return;
    engine::SceneObject* go = autoCreat[i]->CreateCopy(rank);
    if (!go) return;
    go->SetActive(true);
    auto* row = go->GetComponent<UtilUIArenaRankContestInfo>();
    if (!row) {
        // A copy without the row component can be neither filled nor clicked, so it is removed
        // before it enters the tables.
        engine::DestroyImmediate(go);
        return;
    }
    // Both tables must be filled before UpdateItemUI runs, because it looks the row up by rank and
    // does nothing when there is no entry.
    Items(k).Set(rank, CONTESTITEMINFO{row, record, go});
    Map(k)[go] = rank;
    // The row reports its own object, which is the key just stored in Map(k). The callback holds a
    // plain this, so the panel has to outlive any click on its rows.
    row->BlindFuntion([this, k](engine::SceneObject* o) { HandleItemClicked(k, o); });
    UpdateItemUI(k, rank);
}

void UtilUIArenaRankInfo::UpdateItemUI(int k, int rank) {
    const CONTESTITEMINFO* item = Items(k).Find(rank);
    if (!item || !item->ui || !item->data) return;
    UtilUIArenaRankContestInfo& row = *item->ui;
    const PVP_RankTargetData& d = *item->data;
    // Rank 4 passes true and gets bg_frame065, rank 3 passes false and gets bg_frame064.
    row.UpdateBackground(rank % 2 == 0);
    row.UpdateIcon(HeroIcon(d.teamLeaderIndex));
    row.UpdateRank(std::to_string(rank));
    row.UpdateLv("LV " + std::to_string(d.teamLevel));
    row.UpdateCity(d.userName);
    // Succeeds only for the point rows, which derive from the contest row; contest rows have no
    // points label and skip this.
    if (auto* points = dynamic_cast<UtilUIArenaRankPointInfo*>(&row))
        points->UpdatePoint(std::to_string(d.rewardPoint));
    row.UpdateReward(d.rewardHonor, d.rewardCrystal, d.rewardMoney);
}

void UtilUIArenaRankInfo::UpdatePersonalInfoUI(PERSONALUIINFO& row, const PVP_RankTargetData* d) {
    if (d) {
        SetLabel(row.rank, std::to_string(d->rank), 26, 0);
        if (row.icon) row.icon->SpriteName(HeroIcon(d->teamLeaderIndex));
        if (row.level) row.level->Text("LV " + std::to_string(d->teamLevel));
        if (row.city) row.city->Text(d->userName);
        SetLabel(row.point, std::to_string(d->rewardPoint), 26, 0);
        // Without any reward the slots stay as they were.
        const int n = UtilUIArenaRankContestInfo::FillRewardSlots(row.rewardGOS, d->rewardHonor,
                                                                  d->rewardCrystal, d->rewardMoney);
        if (n > 0) UtilUIArenaRankContestInfo::PlaceRewardSlots(row.rewardGOS, n);
        return;
    }
    // Not ranked: the player's own team instead.
    DataSave& save = DataCenter::Save();
    SetLabel(row.rank, "--", 48, 4);
    const auto& leader = save.GetTeamSiteData(static_cast<int>(Defined::TEAM_SITE::TEAM_LEADER)).playerData;
    if (row.icon) row.icon->SpriteName(leader ? HeroIcon(leader->heroIndex) : std::string());
    if (row.level) row.level->Text("LV " + std::to_string(save.GetTeamData().teamLevel));
    if (row.city) row.city->Text(save.userName());
    SetLabel(row.point, "--", 48, 4);
    // A count of 0 hides the first two slots, so rewards shown for an earlier ranked record do not
    // remain beside "--".
    UtilUIArenaRankContestInfo::PlaceRewardSlots(row.rewardGOS, 0);
}

// An object that is not in the table, or a row without a record, is ignored. The record is found
// in two steps, object to rank and rank to item.
void UtilUIArenaRankInfo::HandleItemClicked(int k, engine::SceneObject* row) {
    auto found = Map(k).find(row);
    if (found == Map(k).end()) return;
    const CONTESTITEMINFO* item = Items(k).Find(found->second);
    if (!item || !item->data) return;
    if (itemClickEvent)
        itemClickEvent(item->data->userId);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

}  // namespace VornQel
