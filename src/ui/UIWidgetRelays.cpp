/*
 * Turns widget notifications into effects on other objects: panel alpha, toggle values, rotation,
 * messages and delegate calls. The components share no state and do not call each other; each one
 * works from its own references and the notification's argument. References are tested before use,
 * so an unassigned target leaves most of them without effect, while TransMessage logs an error.
 * The last two act on their own object's alpha tween and on UI roots instead.
 */
#include "ui/UIWidgetRelays.h"

#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "ui/UIUtil.h"

namespace VornQel {

// ---- Toggles ----

void UIToggledPanelAlpha::Awake() {
    // A single target is shorthand for a one-entry list. It counts only when both lists are empty;
    // otherwise the lists win and target is cleared.
    if (target && activate.empty() && deactivate.empty())
        (inverse ? deactivate : activate).push_back(target);
    else
        target.Reset();
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) toggle->onChange.Add(this, [this] { Toggle(); });
}

void UIToggledPanelAlpha::Toggle() {
    // The value comes from the toggle now reporting a change, so a call outside such a
    // notification does nothing.
    engine::ui::Toggle* changed = engine::ui::Toggle::Current();
    if (!Enabled() || !changed) return;
    const bool on = changed->Value();
    // Only alpha changes, the objects stay active. Empty references and objects without a panel
    // are skipped.
    auto show = [](const std::vector<engine::Ref<engine::SceneObject>>& list, float alpha) {
        for (const auto& entry : list)
            if (engine::SceneObject* o = entry.Get())
                if (auto* panel = o->GetComponent<engine::ui::Panel>()) panel->Alpha(alpha);
    };
    show(activate, on ? 1.0f : 0.0f);
    show(deactivate, on ? 0.0f : 1.0f);
}

void UIToggleMisc::Flip() {
    if (engine::ui::Toggle* t = toggle.Get(); t && t->Enabled()) t->Value(!t->Value());
}

void UIToggleMisc::OnPress(bool pressed) {
    // The release also arrives here, with false, and must not flip the toggle back.
    if (pressed) Flip();
}

void UIToggleMisc::OnClick() { Flip(); }

void UIInputExSelectDelegate::OnSelect(bool selected) {
    // Calling an empty std::function would throw, hence the test. The handler must accept a null
    // target.
    if (selectEvent)
        selectEvent(selected, target.Get());
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// ---- Drags ----

void UIMoveRotation::OnDrag(engine::Vector2 delta) {
    engine::SceneObject* turned = target.Get();
    if (!turned) return;
    engine::Vector3 euler = turned->GetTransform().LocalEulerAngles();
    // With the default factor 5, a drag of 10 to the right takes a yaw of 30 to -20.
    euler.y -= delta.x * rotateFactor;
    turned->GetTransform().LocalEulerAngles(euler);
}

void UtilUIDragRoation::OnDragEnd() {
    // Sends the movement of the last OnDrag, not the sum: moves of 4 and then 1 send 1.
    if (engine::SceneObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
        receiver->SendMessage(callWhenFinished, lastDragDelta, false);
}

// ---- Relays ----

void UIMessageTransfer::OnHover(bool over) {
    if (bHover && target) target->SendMessage("OnHover", over, false);
}

void UIMessageTransfer::OnPress(bool pressed) {
    if (bPress && target) target->SendMessage("OnPress", pressed, false);
}

void TransMessage::TranMessage(std::string functionName) {
    if (engine::SceneObject* receiver = target.Get())
        receiver->SendMessage(functionName, {}, true);
    else
        engine::Log::Error("TransMessage " + GetObject().Name() + ": no target for " + functionName);
}

UIPointerEventListener* UIPointerEventListener::Get(engine::SceneObject& go) {
    auto* listener = go.GetComponent<UIPointerEventListener>();
    return listener ? listener : go.AddComponent<UIPointerEventListener>();
}

void UIPointerEventListener::Relay(const Delegate& delegate, engine::Vector2 delta) {
    // The event record is built only when a delegate is bound.
    if (delegate) delegate(engine::ui::EventSystem::CurrentPointerEvent(&GetObject(), delta));
}

// ---- Alpha and roots ----

void AutoAlphaUI::Do(float durationTime, float fromA, float toA) {
    // The old tween goes at once, so two tweens never drive the same alpha.
    if (auto* old = GetComponent<engine::ui::TweenAlpha>()) engine::DestroyImmediate(old);
    auto* tween = GetObject().AddComponent<engine::ui::TweenAlpha>();
    tween->m_from = fromA;
    tween->m_to = toA;
    tween->m_duration = durationTime;
    // Must follow the new range and duration, so that the fade starts from fromA.
    tween->ResetToBeginning();
    tween->PlayForward();
    tweenAlpha = tween;
}

void AndroidUIRootFit::Awake() {
    for (engine::ui::Root* root : GetObject().GetComponentsInChildren<engine::ui::Root>(true)) {
        root->m_scalingStyle = engine::ui::Root::Scaling::FixedSizeOnMobiles;
        root->m_manualHeight = 640;
        root->m_minimumHeight = 320;
        root->m_maximumHeight = 768;
    }
}

}  // namespace VornQel
