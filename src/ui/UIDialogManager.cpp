/*
 * Runs the dialog layer that outlives single scenes: popups, the toast, the input block, the shop
 * and the currency bar. Request results reach ShowHttpFeedBackMsg, which turns a code into a
 * toast, a popup or the shop, and sends lost connections to the two recovery events. The input
 * block is held by a list of ids and lifts when the last one is gone. As the object survives scene
 * loads, OnSceneLoaded has to clear what the old scene left behind.
 */
#include "ui/UIDialogManager.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Root.h"
#include "home/UtilUIShopControl.h"
#include "net/HttpRequestHandle.h"
#include "net/UtilUIAccountManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

constexpr engine::ui::Pivot kCentre = engine::ui::Pivot::Center;

// A case-sensitive test of the name's start: "UIHome" and "LoadBattle" pass, "Home" doesn't. It
// decides which scenes get their roots fitted and the dialog object switched off and on.
bool IsUIScene(const std::string& name) { return name.starts_with("UI") || name.starts_with("Load"); }

}  // namespace

void UIDialogManager::Describe(engine::TypeDescriber<UIDialogManager>& d) {
    d.Param("driftMessageReminderScript", &UIDialogManager::driftMessageReminderScript);
    d.Param("shopControlScript", &UIDialogManager::shopControlScript);
    d.Param("popupControlScript", &UIDialogManager::popupControlScript);
    d.Param("popupBControlScript", &UIDialogManager::popupBControlScript);
    d.Param("block", &UIDialogManager::block);
    d.Param("reviewDialogScript", &UIDialogManager::reviewDialogScript);
}

// Looks the object up by name on first use and remembers it. The result is null while there is no
// such object or it lacks the component, so callers have to check; each call then searches again.
UIDialogManager* UIDialogManager::Instance() {
    if (!s_statics.mInstance)
        if (engine::SceneObject* dialog = engine::SceneObject::Find("UI Dialog"))
            s_statics.mInstance = dialog->GetComponent<UIDialogManager>();
    return s_statics.mInstance.Get();
}

void UIDialogManager::Awake() {
    // Block ids, popups and the stored shop callback therefore live on from one scene to the next.
    engine::DontDestroyOnLoad(&GetObject());
    // The load handler is added only at the end of this function, so the scene that is already
    // open is fitted here.
    if (IsUIScene(engine::SceneLoader::ActiveSceneName())) UIRootAutoSet();
    // Default recovery steps. OnSystemNetError and OnSystemErrorNeedRelogin call through these two
    // members, so they must be set before a popup's button can lead there.
    systemNetErrorEvent = [] { UIUtil::OnSystemNetError(); };
    systemErrorNeedReloginEvent = [] { UIUtil::OnSystemErrorNeedRelogin(); };
    engine::SceneLoader::SceneLoaded().Add(
        this, [this](const std::string& name, int index) { OnSceneLoaded(name, index); });
}

// ---- Popups and toast ----

void UIDialogManager::ShowPopupA(const std::string& text, engine::ui::Pivot pivot, bool showCloseButton,
                                 std::function<void()> onOK) {
    // The short form has no icon and labels the button "OK".
    ShowPopupA(text, pivot, "", "OK", showCloseButton, std::move(onOK));
}

void UIDialogManager::ShowPopupA(const std::string& text, engine::ui::Pivot pivot,
                                 const std::string& iconName, const std::string& buttonLabel,
                                 bool showCloseButton, std::function<void()> onOK) {
    // Without a popup script the call does nothing, and onOK is neither kept nor run.
    if (popupControlScript)
        popupControlScript->Show(text, pivot, iconName, buttonLabel, showCloseButton, std::move(onOK));
}

void UIDialogManager::HidePopupA() {
    if (popupControlScript) popupControlScript->Hide();
}

void UIDialogManager::ShowPopupB(const std::string& text, engine::ui::Pivot pivot, std::function<void()> left,
                                 std::function<void()> right, const std::string& leftLabel,
                                 const std::string& rightLabel) {
    // The form without a price passes two amounts of 0 and hides the icon on the right button.
    ShowPopupB(text, pivot, std::move(left), std::move(right), Defined::COST_TYPE::Money, 0,
               Defined::COST_TYPE::Honor, 0, leftLabel, rightLabel, false);
}

void UIDialogManager::ShowPopupB(const std::string& text, engine::ui::Pivot pivot, std::function<void()> left,
                                 std::function<void()> right, Defined::COST_TYPE cost1, int amount1,
                                 Defined::COST_TYPE cost2, int amount2, const std::string& leftLabel,
                                 const std::string& rightLabel, bool rightIconVisible) {
    if (popupBControlScript)
        popupBControlScript->Show(text, pivot, std::move(left), std::move(right), cost1, amount1, cost2,
                                  amount2, leftLabel, rightLabel, rightIconVisible);
}

void UIDialogManager::ShowDriftMsgInfoUI(const std::string& text) {
    if (UIDriftMessageReminder* toast = driftMessageReminderScript.Get()) {
        // The text is set first, so that the toast starts with the new message and not the last
        // one.
        toast->UpdateLabel(text);
        toast->Do();
    }
}

// ---- Input block ----

void UIDialogManager::ShowBusy(int id, bool on) {
    // Overlay and block are handled independently: if one manager is missing, the other still does
    // its part. Both get the same id, so a matching call with on = false releases both.
    if (UIEffectManager* effects = UIEffectManager::Instance()) {
        if (on)
            effects->ShowEffect(UIEffectManager::EffectType::E_Loading, id);
        else
            effects->HideEffect(UIEffectManager::EffectType::E_Loading, id);
    }
    if (UIDialogManager* dialog = Instance()) {
        if (on)
            dialog->ShowBlock(id);
        else
            dialog->HideBlock(id);
    }
}

void UIDialogManager::ShowBlock(int id) {
    // An id is held once, however often it is shown; this is a set, not a counter. Show 5, show 5,
    // show 7, hide 5 leaves [7] and the block stays up; hide 7 then lifts it.
    if (std::find(blockIds.begin(), blockIds.end(), id) != blockIds.end()) return;
    if (block) block->SetActive(true);
    blockIds.push_back(id);
}

void UIDialogManager::HideBlock(int id) {
    // Erasing an id that isn't listed changes nothing, so a hide that comes after ClearBlocks does
    // no harm to blocks held by others.
    std::erase(blockIds, id);
    if (blockIds.empty() && block) block->SetActive(false);
}

void UIDialogManager::ClearBlocks() {
    const std::string scene = engine::SceneLoader::ActiveSceneName();
    // An id still listed here was shown without a matching hide; the warning names it and the
    // scene so that the request can be found.
    for (int id : blockIds)
        engine::Log::Warning("In " + scene + " blocks " + std::to_string(id) + " is still active.");
    blockIds.clear();
    if (block) block->SetActive(false);
}

// ---- Result-code messages ----

void UIDialogManager::ShowHttpFeedBackMsg(int code) { ShowHttpFeedBackMsg(code, ""); }

void UIDialogManager::ShowHttpFeedBackMsg(int code, const std::string& inputText) {
    // Code and text alone: both buttons get no callback and the amounts are 0. For a shortage code
    // this still opens the two-button popup, so a caller that wants to offer a purchase must use a
    // longer form.
    ShowHttpFeedBackMsg(code, inputText, nullptr, nullptr, Defined::COST_TYPE::Money, 0,
                        Defined::COST_TYPE::Crystal, 0, "Cancel", "OK", false);
}

void UIDialogManager::ShowHttpFeedBackMsg(int code, const std::string& inputText, std::function<void()> right,
                                          Defined::COST_TYPE cost1, int amount1, Defined::COST_TYPE cost2,
                                          int amount2, const std::string& rightLabel) {
    // The form for paid requests, used by the crystal fallback: the left button is a plain
    // "Cancel", the right one carries the price label, its icon and the action.
    ShowHttpFeedBackMsg(code, inputText, nullptr, std::move(right), cost1, amount1, cost2, amount2, "Cancel",
                        rightLabel, true);
}

void UIDialogManager::ShowHttpFeedBackMsg(int code, const std::string& inputText, std::function<void()> left,
                                          std::function<void()> right, Defined::COST_TYPE cost1, int amount1,
                                          Defined::COST_TYPE cost2, int amount2, const std::string& leftLabel,
                                          const std::string& rightLabel, bool rightIconVisible) {
    // Transport failures and unreadable replies.
    if (code < 1000) {
        // Tested before the code is looked at, since a missing network explains any of these
        // failures, a timeout included. Code 0 would land here as well, so callers must handle
        // success themselves, as OnShopOfferListFinished does.
        if (!Util::IsNetworkConnected()) {
            ShowPopupA("No network available now. Please check network connection.", kCentre, false,
                       [this] { OnSystemNetError(); });
        } else if (code == -6) {
            // A timeout recovers like a missing network, through OnSystemNetError; the remaining
            // low codes ask for a new login instead.
            ShowPopupA("Connection Timeout. Please try again later...", kCentre, false,
                       [this] { OnSystemNetError(); });
        } else {
            engine::Log::Error("Server Error Result is " + std::to_string(code));
            ShowPopupA("Unable to connect to server. Please try again later.", kCentre, false,
                       [this] { OnSystemErrorNeedRelogin(); });
        }
        return;
    }
    // Server refusals.
    switch (code) {
        case 1000:
            // The toast gives the reason, then the shop is requested. Should that request be
            // refused, its code comes back through this same function.
            ShowDriftMsgInfoUI("Not enough bCrystals.");
            HandleOpenShopBtnClickEvent();
            return;
        // The three shortage codes share one offer. inputText completes the sentence, so it must
        // read on from "Buy missing resources to ".
        case 1001:
        case 1002:
        case 1003:
            ShowPopupB("Buy missing resources to " + inputText, kCentre, std::move(left), std::move(right),
                       cost1, amount1, cost2, amount2, leftLabel, rightLabel, rightIconVisible);
            return;
        case 1005:
            return ShowDriftMsgInfoUI("Not enough points.");
        case 1006:
            return ShowDriftMsgInfoUI("Unlock at team level 10.");
        // Eight codes for different limits share one text.
        case 1007:
        case 1013:
        case 1015:
        case 1017:
        case 1021:
        case 1023:
        case 1025:
        case 1029:
            return ShowDriftMsgInfoUI("Reach maximum level.");
        case 1008:
            return ShowDriftMsgInfoUI("You cannot buy any genius points.");
        case 1009:
            return ShowDriftMsgInfoUI("geniusUnlocked.");
        case 1011:
            return ShowDriftMsgInfoUI("Unlock at team level 20.");
        // inputText is the subject of the sentence here; if it is empty the toast reads only "
        // locked.".
        case 1030:
        case 1031:
        case 1032:
            return ShowDriftMsgInfoUI(inputText + " locked.");
        case 1037:
            return ShowDriftMsgInfoUI("Chapter not reachable");
        case 1043:
            return ShowDriftMsgInfoUI("Team leader cannot be empty.");
        case 1050:
            return ShowDriftMsgInfoUI("You can't unlock the slot now!");
        case 1051:
            return ShowDriftMsgInfoUI("User name is repeated!");
        case 1053:
            return ShowDriftMsgInfoUI("Invalid user name.");
        case 1054:
            return ShowDriftMsgInfoUI("Already got it.");
        case 1055:
            return ShowDriftMsgInfoUI("No Items.");
        case 1057:
            // A popup and not a toast, because recovery has to wait until the player presses the
            // button.
            ShowPopupA("Account has already been logged in another device, Please try to connect again!",
                       kCentre, false, [this] { OnSystemNetError(); });
            return;
        default:
            return;  // codes without a text show nothing
    }
}

// ---- Shop dialog and top bar ----

void UIDialogManager::ShowShopDialogUI(UtilUIShopControl::ShopFinished finished) {
    // Busy until the catalogue is read: the id is the dialog's, which its reading ends.
    ShowBusy(kShopBusyId, true);
    // Kept in a member because the reply arrives later. A second call before the reply replaces
    // the callback, and both replies then use the newer one.
    shopFinishEvent = std::move(finished);
    // Sent with kNoBusy since the busy id was already raised by hand above;
    // OnShopOfferListFinished lowers it, whatever the result.
    ScreenRequest::Send(HttpRequestHandle::RequestType::Store_GetOfferList, ScreenRequest::kNoBusy, this,
                        &UIDialogManager::OnShopOfferListFinished);
}

void UIDialogManager::OnShopOfferListFinished(int code) {
    // Not busy any more.
    ShowBusy(kShopBusyId, false);
    // A refusal or failure is told; the shop stays closed.
    if (code != 0) {
        ShowHttpFeedBackMsg(code);
        return;
    }
    // The offers of the reply, then the dialog.
    if (UtilUIShopControl* shop = shopControlScript.Get()) {
        // The offers are filled in before the dialog is shown, so it never opens with the previous
        // list.
        shop->InitOfferShop(UIConstant::s_statics.gLSOfferItemsData, shopFinishEvent);
        shop->SetVisable(true);
    }
}

void UIDialogManager::HandleOpenShopBtnClickEvent() {
    // When the shop is done, the handler refreshes the currency bar.
    ShowShopDialogUI([this](int code) { HandleShopFinishedEvent(code); });
}

void UIDialogManager::HideShopDialogUI() {
    if (shopControlScript) shopControlScript->SetVisable(false);
    // Set even when there is no shop script. OnApplicationPause treats a long absence as a lost
    // connection only while this flag is true.
    UIConstant::s_statics.bNeedLoseConnect = true;
}

void UIDialogManager::HandleShopFinishedEvent(int) {
    // The result code is ignored: the amounts are read afresh from the save, so the bar is right
    // whether or not anything was bought.
    const DataSave& save = DataCenter::Save();
    UpdatePropertyInfoPart("null#", save.Honor(), save.Money(), save.Crystal());
}

void UIDialogManager::UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal) {
    UtilUIPropertyInfo* bar = m_scriptUIPropertyInfo.Get();
    // No bar registered.
    if (!bar) {
        engine::Log::Error("UIPROPERTYINFO IS NULL!!!");
        return;
    }
    // The title, unless kept.
    if (name != "null#") bar->UpdateName(name);
    // The amounts.
    auto shown = [](int amount) {
        // Zero and negative amounts are written as a plain "0" and don't reach the number pattern.
        return amount <= 0 ? std::string("0") : UIUtil::NumberPatternText(amount);
    };
    // Honor is displayed in the bar's rank field.
    bar->UpdateRank(shown(honor));
    bar->UpdateGold(shown(gold));
    bar->UpdateCrystal(shown(crystal));
}

// ---- Recovery ----

void UIDialogManager::OnSystemNetError() {
    // Calling an empty std::function throws, so a cleared event ends in a debug message instead.
    if (systemNetErrorEvent)
        systemNetErrorEvent();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

void UIDialogManager::OnSystemErrorNeedRelogin() {
    if (systemErrorNeedReloginEvent)
        systemErrorNeedReloginEvent();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

void UIDialogManager::UIRootAutoSet() {
    const std::string& name = engine::SceneLoader::ActiveSceneName();
    // The two start scenes are matched by their full names, loading scenes by "Load" anywhere in
    // the name. "LoadBattle" thus counts as a UI scene for OnSceneLoaded but keeps its own root
    // settings.
    if (name == "UIEntry" || name == "UICheckUpdate" || name.find("Load") != std::string::npos) return;
    // All listed roots get the same values, so a root with settings of its own loses them on each
    // UI scene load.
    for (engine::ui::Root* root : engine::ui::Root::List()) {
        root->m_scalingStyle = engine::ui::Root::Scaling::PixelPerfect;
        root->m_manualHeight = 768;
        root->m_minimumHeight = 320;
    }
}

// ---- Scene loads and the background watchdog ----

void UIDialogManager::OnSceneLoaded(const std::string& name, int buildIndex) {
    // The shop dialog closes (and a long absence counts again).
    HideShopDialogUI();
    // No block survives a scene load.
    ClearBlocks();
    // Nor an overlay.
    if (UIEffectManager* effects = UIEffectManager::Instance()) effects->ClearEffects();
    // Nor an account panel.
    if (UtilUIAccountManager* account = UtilUIAccountManager::s_statics.mInstance.Get()) account->HideAll();
    // Popup A goes on the entry and boot scenes only.
    if (name.starts_with("UIEntry") || name.starts_with("UICheckUpdate")) HidePopupA();
    // Off and on again in UI scenes after the first.
    if (buildIndex != 0 && IsUIScene(name)) {
        // The order matters: the object ends up active even if it was switched off before the
        // load.
        GetObject().SetActive(false);
        GetObject().SetActive(true);
    }
    // Fit the UI roots of the new scene.
    if (IsUIScene(name)) UIRootAutoSet();
}

// Called with true on the way into the background and false on the way back; the two calls
// together measure how long the game was away.
void UIDialogManager::OnApplicationPause(bool pause) {
    // Until the battle tutorial is finished nothing is recorded, so an absence that began before
    // then isn't counted later.
    if (!DataCenter::Save().BattleTutorialFinished) return;
    // Only a resume that follows a pause seen here measures an absence.
    const bool wasPaused = paused;
    // Updated before either branch returns, with the old value kept in wasPaused for the test at
    // the end.
    paused = pause;
    const float now = static_cast<float>(engine::Clock::RealtimeSinceStartup());
    // Into the background: the time is noted.
    if (pause) {
        pausedTime = now;
        engine::Log::Warning("OnApplicationPause pausedTime " + std::to_string(pausedTime) + " paused true");
        return;
    }
    // Back: an absence of five minutes or more counts as a lost connection.
    const float elapsed = now - pausedTime;
    engine::Log::Warning("OnApplicationPause elapsed " + std::to_string(elapsed) +
                         " paused false bNeedLoseConnect " +
                         (UIConstant::s_statics.bNeedLoseConnect ? "true" : "false"));
    // All three conditions are needed. Paused at 100 s and resumed at 420 s gives 320 and starts
    // recovery; resumed at 350 s gives 250 and play goes on. A resume without a recorded pause is
    // ignored, as pausedTime would not mark the start of an absence.
    if (wasPaused && elapsed >= 300.0f && UIConstant::s_statics.bNeedLoseConnect) OnSystemNetError();
    pausedTime = now;
}

}  // namespace VornQel
