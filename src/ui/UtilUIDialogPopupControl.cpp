/*
 * Fills, shows and hides the two dialog popups and passes their button clicks on to callbacks.
 * Awake subscribes the handlers once; each Show only swaps the stored callbacks, so the
 * subscriptions never need to change. A click hides the popup first and then runs a copy of the
 * stored callback, which lets that callback open the same popup again. Backdrop and popup are
 * switched together in Show and Hide.
 */
#include "ui/UtilUIDialogPopupControl.h"

#include "engine/core/Log.h"
#include "engine/ui/PlayTween.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

// An empty std::function throws when called, so a button without a callback writes a debug line
// instead. The popup is already hidden by then.
void RunOrComplain(const std::function<void()>& callback) {
    if (callback)
        callback();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// A popup without a sound component simply opens silently.
void PlayOwnSound(engine::SceneObject& popup) {
    if (auto* sound = popup.GetComponent<engine::ui::PlaySound>()) sound->Play();
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// ---- Popup A ----

void UtilUIDialogPopupControl::Describe(engine::TypeDescriber<UtilUIDialogPopupControl>& d) {
    d.Param("btn", &UtilUIDialogPopupControl::btn);
    d.Param("closeBtn", &UtilUIDialogPopupControl::closeBtn);
    d.Param("msgLabel", &UtilUIDialogPopupControl::msgLabel);
    d.Param("blockGO", &UtilUIDialogPopupControl::blockGO);
    d.Param("btnIcon", &UtilUIDialogPopupControl::btnIcon);
    d.Param("btnLabel", &UtilUIDialogPopupControl::btnLabel);
}

// The handlers read the stored callback at click time, so they run whatever the latest Show has
// set.
void UtilUIDialogPopupControl::Awake() {
    if (btn) btn->onClick.Add(this, [this] { HandleOKBtnClick(); });
    if (closeBtn) closeBtn->onClick.Add(this, [this] { HandleCloseBtnClick(); });
}

void UtilUIDialogPopupControl::Show(const std::string& text, engine::ui::Pivot pivot,
                                    const std::string& iconName, const std::string& buttonLabel,
                                    bool showCloseButton, std::function<void()> onOK) {
    if (msgLabel) {
        msgLabel->Text(text);
        msgLabel->m_pivot = pivot;
    }
    // Replaced even when onOK is empty, so a callback from an earlier message cannot run for this
    // one.
    _event = std::move(onOK);
    if (btnIcon) {
        // An empty name hides the icon and leaves its old sprite in place; a later Show with a
        // name sets the sprite and reveals it again.
        btnIcon->GetObject().SetActive(!iconName.empty());
        if (!iconName.empty()) btnIcon->SpriteName(iconName);
    }
    if (btnLabel) btnLabel->Text(buttonLabel);
    if (closeBtn) closeBtn->GetObject().SetActive(showCloseButton);
    GetObject().SetActive(true);
    SetShown(blockGO, true);
    PlayOwnSound(GetObject());
}

// The callback stays stored after hiding. Closing through the close button therefore runs nothing,
// and the next Show overwrites it.
void UtilUIDialogPopupControl::Hide() {
    SetShown(blockGO, false);
    GetObject().SetActive(false);
}

void UtilUIDialogPopupControl::HandleOKBtnClick() {
    // Hiding must come before the callback: if the callback shows the popup again, a later Hide
    // would close the new message.
    Hide();
    // The callback may show this popup again, so it runs from a copy.
    std::function<void()> callback = _event;
    RunOrComplain(callback);
}

// ---- Popup B ----

void UtilUIDialogPopupBControl::Describe(engine::TypeDescriber<UtilUIDialogPopupBControl>& d) {
    d.Param("lBtn", &UtilUIDialogPopupBControl::lBtn);
    d.Param("lBtnLabel", &UtilUIDialogPopupBControl::lBtnLabel);
    d.Param("rBtn", &UtilUIDialogPopupBControl::rBtn);
    d.Param("rBtnIcon", &UtilUIDialogPopupBControl::rBtnIcon);
    d.Param("rBtnLabel", &UtilUIDialogPopupBControl::rBtnLabel);
    d.Param("msgLabel", &UtilUIDialogPopupBControl::msgLabel);
    d.Param("blockGO", &UtilUIDialogPopupBControl::blockGO);
    d.Param("rewardPartGO", &UtilUIDialogPopupBControl::rewardPartGO);
    d.Param("reward1GO", &UtilUIDialogPopupBControl::reward1GO);
    d.Param("reward1Icon", &UtilUIDialogPopupBControl::reward1Icon);
    d.Param("reward1Label", &UtilUIDialogPopupBControl::reward1Label);
    d.Param("reward2GO", &UtilUIDialogPopupBControl::reward2GO);
    d.Param("reward2Icon", &UtilUIDialogPopupBControl::reward2Icon);
    d.Param("reward2Label", &UtilUIDialogPopupBControl::reward2Label);
}

void UtilUIDialogPopupBControl::Awake() {
    if (lBtn) lBtn->onClick.Add(this, [this] { HandleLeftBtnClick(); });
    if (rBtn) rBtn->onClick.Add(this, [this] { HandleRightBtnClick(); });
}

// A leftLabel other than "Cancel" is only logged, and the popup still opens with everything else
// applied. Each widget is optional and skipped when unassigned. Both callbacks are replaced on
// every call, even by empty ones.
void UtilUIDialogPopupBControl::Show(const std::string& text, engine::ui::Pivot pivot,
                                     std::function<void()> left, std::function<void()> right,
                                     Defined::COST_TYPE cost1, int amount1, Defined::COST_TYPE cost2,
                                     int amount2, const std::string& leftLabel, const std::string& rightLabel,
                                     bool rightIconVisible) {
    // The left label keeps the text it was made with.
    if (leftLabel != "Cancel")
        engine::Log::Error("Warnning u lose this place already use the button text function");
    // Callbacks, right label, message and pivot.
    _lEvent = std::move(left);
    _rEvent = std::move(right);
    if (rBtnLabel) rBtnLabel->Text(rightLabel);
    if (msgLabel) {
        msgLabel->Text(text);
        msgLabel->m_pivot = pivot;
    }
    // The right icon.
    if (rBtnIcon) rBtnIcon->GetObject().SetActive(rightIconVisible);
    // The cost lines with an amount.
    SetShown(reward1GO, false);
    // Both lines start hidden, because fill only ever shows a line; without this, a cost from the
    // previous message would stay visible.
    SetShown(reward2GO, false);
    auto fill = [](const engine::Ref<engine::SceneObject>& line, const engine::Ref<engine::ui::Sprite>& icon,
                   const engine::Ref<engine::ui::Label>& label, Defined::COST_TYPE type, int amount) {
        // Zero and negative amounts mean no cost. With amounts 300 and 0, the first line shows
        // "300" and the second stays hidden.
        if (amount <= 0) return;
        if (icon) icon->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(type));
        if (label) label->Text(std::to_string(amount));
        SetShown(line, true);
    };
    // The lines are independent, so the second can show without the first.
    fill(reward1GO, reward1Icon, reward1Label, cost1, amount1);
    fill(reward2GO, reward2Icon, reward2Label, cost2, amount2);
    // The popup becomes visible only after its texts, icons and cost lines are filled.
    GetObject().SetActive(true);
    SetShown(blockGO, true);
    PlayOwnSound(GetObject());
}

// Leaves both callbacks stored, which the click handlers rely on, since they read them after
// hiding.
void UtilUIDialogPopupBControl::Hide() {
    SetShown(blockGO, false);
    GetObject().SetActive(false);
}

void UtilUIDialogPopupBControl::HandleLeftBtnClick() {
    Hide();
    // A callback that calls Show assigns _lEvent while it is still running; the copy keeps the
    // running function alive.
    std::function<void()> callback = _lEvent;
    RunOrComplain(callback);
}

void UtilUIDialogPopupBControl::HandleRightBtnClick() {
    Hide();
    // Copied for the same reason as on the left side: Show may replace _rEvent during the call.
    std::function<void()> callback = _rEvent;
    RunOrComplain(callback);
}

}  // namespace VornQel
