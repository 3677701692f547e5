/*
 * Requests the achievement table, draws one row per record in two grids and sends a claim when a
 * row's button is pressed. Start sends the list request, and its callback rebuilds the rows
 * through InitAchievement, SerializeItem and UpdateItemUI. A claim stores its id in the shared
 * state before the request goes out, and a successful answer rebuilds the rows from the same
 * global table. Two maps tie rows and records together, one from id to row and record, one from
 * row object back to id, so they have to change in step.
 */
#include "home/UINewAchievementManage.h"

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "net/HttpRequestHandle.h"
#include "ui/SceneManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"

namespace VornQel {

void UINewAchievementManage::Start() {
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->SetPropertyScript(UIPROPERTYINFO());
    WireTopBar(true);
    ShowSaveAmounts("ACHIEVEMENTS");
    RequestGetAchievementList();
}

void UINewAchievementManage::RequestGetAchievementList() {
    ScreenRequest::Send(HttpRequestHandle::RequestType::Achievement_Get, kListBusyId, this,
                        &UINewAchievementManage::OnGetAchievementListFinished);
}

void UINewAchievementManage::OnGetAchievementListFinished(int code) {
    // A non-zero code is shown and the present rows stay as they are; only 0 leads to a rebuild.
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    InitAchievement(UIConstant::s_statics.gDictAchievementData);
}

void UINewAchievementManage::InitAchievement(
    const engine::OrderedMap<std::string, std::shared_ptr<AchievementData>>& achievements) {
    // No old row survives.
    for (auto& [id, item] : dictAchievementInfo)
        if (item.go) engine::DestroyImmediate(item.go.Get());
    dictAchievementInfo.Clear();
    // The keys here are plain object pointers, which would dangle once the rows above are
    // destroyed.
    dictMapAchievementInfo.clear();
    // Daily ones in the first list, the others in the second, placed by their site.
    for (const auto& [id, record] : achievements) {
        if (!record) continue;
        const std::size_t list = record->bDaily ? 0 : 1;
        // A record whose factory is not bound is left out without a message.
        if (list < autoCreate.size() && autoCreate[list])
            SerializeItem(record->site, id, record, *autoCreate[list]);
    }
    // Laid out once, after the last row has been made.
    for (auto& g : grid)
        if (g) g->Reposition();
}

void UINewAchievementManage::SerializeItem(int site, const std::string& id,
                                           const std::shared_ptr<AchievementData>& record,
                                           AutoCreatByTemplate& factory) {
    engine::SceneObject* go = factory.CreateCopy(site);
    if (!go) return;
    go->SetActive(true);
    UtilUIAchievementInfo* row = go->GetComponent<UtilUIAchievementInfo>();
    // A copy without the row component cannot be filled or clicked, so it is destroyed before
    // either map learns of it.
    if (!row) {
        engine::DestroyImmediate(go);
        return;
    }
    // Both entries come before UpdateItemUI, which looks the id up here and would otherwise return
    // without drawing the row.
    dictAchievementInfo.Set(id, ACHIEVEMENTITEMINFO{row, record, go});
    dictMapAchievementInfo[go] = id;
    row->BlindFunction([this](engine::SceneObject* o) { HandleClaimRewardBtnClickEvent(o); });
    UpdateItemUI(id);
}

void UINewAchievementManage::UpdateItemUI(const std::string& id) {
    const ACHIEVEMENTITEMINFO* item = dictAchievementInfo.Find(id);
    if (!item || !item->ui || !item->data) return;
    const AchievementData& a = *item->data;
    item->ui->UpdateTitle(a.title);
    item->ui->UpdateContent(a.des);
    item->ui->UpdateSlider(a.scheduleMin, a.scheduleMax);
    item->ui->UpdateClaimBtnState(a.state);
    item->ui->UpdateReward(a.money, a.crystal, a.honor, a.hero);
}

void UINewAchievementManage::HandleClaimRewardBtnClickEvent(engine::SceneObject* row) {
    auto found = dictMapAchievementInfo.find(row);
    if (found == dictMapAchievementInfo.end()) return;
    const ACHIEVEMENTITEMINFO* item = dictAchievementInfo.Find(found->second);
    if (!item || !item->data) return;
    // State 0 answers with a message and state 3 is ignored; every other value, for example 2,
    // goes on to a claim request.
    switch (item->data->state) {
        case 0:
            if (UIDialogManager* dialog = UIDialogManager::Instance())
                dialog->ShowDriftMsgInfoUI("Unable to claim.");
            return;
        case 3:
            return;
        default:
            RequestClaimReward(found->second);
    }
}

void UINewAchievementManage::RequestClaimReward(const std::string& id) {
    // Send takes no achievement id, so the choice has to be in the shared state before the request
    // is sent.
    DataCenter::State().selectAchievementId(id);
    ScreenRequest::Send(HttpRequestHandle::RequestType::Achievement_ClaimReward, kClaimBusyId, this,
                        &UINewAchievementManage::OnClaimRewardFinished);
}

void UINewAchievementManage::OnClaimRewardFinished(int code) {
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    InitAchievement(UIConstant::s_statics.gDictAchievementData);
    ShowSaveAmounts("null#");
}

void UINewAchievementManage::HandleBackBtnClickEvent() {
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("UIBase");
}

}  // namespace VornQel
