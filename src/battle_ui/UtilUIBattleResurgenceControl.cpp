/*
 * Prices a revive, asks for it and carries out the answer. UpdateConsume sets the button and texts
 * from the saved crystals and the revive counters. OnOK puts up a loading effect and a dialog
 * block, and its debug, no-dispatcher and server routes all end in OnResurgenceFinished. That
 * method takes both down under the same busy id before it restores the team or fails the battle.
 */
#include "battle_ui/UtilUIBattleResurgenceControl.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "combat/Buff.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/TeamData.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "net/HttpRequestHandle.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"

namespace VornQel {

// A negative cost means no revive can be bought. With 20 crystals and a cost of 30 the price is
// hidden and the revive button is disabled and moved to x 0; with 30 crystals it is enabled at x
// 150. A cost of 0 reads "free".
void UtilUIBattleResurgenceControl::UpdateConsume() {
    const DataState& state = DataCenter::State();
    const int cost = state.nextReviveCrystal;
    engine::ui::Label* costLabel = consumeItemCountLabel.Get();
    engine::Transform* costIcon = costLabel ? costLabel->GetTransform().Parent() : nullptr;
    engine::ui::Button* revive = resurgenceBtn.Get();
    if (cost < 0 || cost > DataCenter::Save().Crystal()) {
        if (costLabel) costLabel->Text("");
        if (costIcon) costIcon->GetObject().SetActive(false);
        if (revive) {
            revive->IsEnabled(false);
            revive->GetTransform().LocalPosition({0.0f, -80.0f, 0.0f});
        }
    } else {
        if (costLabel) costLabel->Text(cost == 0 ? "free" : std::to_string(cost));
        if (costIcon) costIcon->GetObject().SetActive(true);
        if (revive) {
            revive->IsEnabled(true);
            revive->GetTransform().LocalPosition({150.0f, -80.0f, 0.0f});
        }
    }
    // The counter runs one ahead of the revives used: a value of 1 with 3 allowed shows "(0/3)".
    if (engine::ui::Label* message = textLabel.Get())
        message->Text(originalText + "(" + std::to_string(state.battleReviveTimes() - 1) + "/" +
                      std::to_string(state.allReviveTimes) + ")");
}

void UtilUIBattleResurgenceControl::OnOK() {
    if (UIEffectManager* effects = UIEffectManager::Instance())
        effects->ShowEffect(UIEffectManager::EffectType::E_Loading, kBusyId);
    if (UIDialogManager* dialogs = UIDialogManager::Instance()) dialogs->ShowBlock(kBusyId);
    if (Util::s_statics.debug) {
        OnResurgenceFinished(0);
        return;
    }
    if (!HttpRequestHandle::s_statics.instance) {
        // No dispatcher to ask: nothing can grant the revive.
        engine::Log::Error("UtilUIBattleResurgenceControl: no request dispatcher for the revive");
        // Failing through the common completion also removes the loading effect and the block put
        // up above.
        OnResurgenceFinished(-1);
        return;
    }
    // The reply can arrive after the panel is gone, so the callback holds a Ref and tests it
    // instead of keeping a bare pointer.
    engine::Ref<UtilUIBattleResurgenceControl> self(this);
    HttpRequestHandle::s_statics.instance->SendRequest(
        HttpRequestHandle::RequestType::BattleRevive, [self](int code) {
            if (UtilUIBattleResurgenceControl* panel = self.Get()) panel->OnResurgenceFinished(code);
        });
}

void UtilUIBattleResurgenceControl::OnCancel() {
    if (GameBattle* battle = GameBattle::Instance()) battle->DoFaid();
}

void UtilUIBattleResurgenceControl::OnResurgenceFinished(int resultCode) {
    if (UIEffectManager* effects = UIEffectManager::Instance())
        effects->HideEffect(UIEffectManager::EffectType::E_Loading, kBusyId);
    if (UIDialogManager* dialogs = UIDialogManager::Instance()) dialogs->HideBlock(kBusyId);
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    if (resultCode != 0) {
        battle->DoFaid();
        return;
    }
    engine::Log::Info("### OnResurgenceFinished ###");
    const auto& leaderData = DataCenter::Save().GetTeamData().teamSitesData[0].playerData;
    Player* leader = nullptr;
    const std::vector<Player*>& team = battle->GetAllTeammateOriginalList();
    // The index doubles as the formation site, so the list must keep its original order; an empty
    // entry is skipped without shifting the heroes after it.
    for (std::size_t i = 0; i < team.size(); ++i) {
        Player* hero = team[i];
        if (!hero) continue;
        if (hero->isBetray)
            if (IBuffManager* buffs = hero->GetBuffManager();
                buffs && buffs->HasBuff(Buff::AffectType::Confuse))
                buffs->RemoveBuff(Buff::AffectType::Confuse);
        hero->Hp(hero->hpMax);
        // Back to the place it had in the formation when the battle began.
        if (hero->SquadSite() != static_cast<int>(i)) hero->SquadSite(static_cast<int>(i));
        hero->Reset();
        hero->WeaponsReset();
        hero->ResumeNav();
        // Passing through "Idle" first means the default state is entered from there and not from
        // the state the hero fell in.
        if (std::shared_ptr<AIState> idle = hero->GetAIState("Idle")) hero->SwitchFSM(idle);
        if (const std::shared_ptr<AIState>& initial = hero->GetDefaultAIState()) hero->SwitchFSM(initial);
        // One hero leads, even when the team holds the same hero twice.
        const bool leads = !leader && leaderData && hero->heroIndex == leaderData->heroIndex;
        if (leads) leader = hero;
        // Called for every hero, so control is also taken from those that do not lead.
        hero->CurrentController(leads);
    }
    battle->ChangeCurrentContorlPlayer(leader);
    battle->GameState(GameBattle::State::Game);
    if (SquadController* squad = battle->GetSquadController()) squad->UpdatePointsPosition();
    GameBattle::s_statics.bInputLocked = false;
    GetObject().SetActive(false);
    DataState& state = DataCenter::State();
    // The counter goes up before the refresh, so the panel already shows the new count the next
    // time it opens: 1 becomes 2 and reads as one revive used.
    state.battleReviveTimes(state.battleReviveTimes() + 1);
    UpdateConsume();
}

}  // namespace VornQel
