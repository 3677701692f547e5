/*
 * Runs one alpha tween for both fade directions. Awake finds the tween and parks it, and FadeOut
 * and FadeIn, called directly or through the two flags that Update polls, replay it through
 * Restart. The finish handler sits on the tween and not on the fade, so a caller sets or clears it
 * with a separate SubFinishEvent call.
 */
#include "ui/FadeInfoScript.h"

#include "engine/core/Log.h"

namespace VornQel {

FadeInfoScript* FadeInfoScript::Instance() {
    if (!s_statics.mInstance)
        if (engine::SceneObject* anchor = engine::SceneObject::Find("Fade Anchor"))
            s_statics.mInstance = anchor->GetComponent<FadeInfoScript>();
    return s_statics.mInstance.Get();
}

void FadeInfoScript::Awake() {
    engine::SceneObject* cover = targetCompent.Get();
    if (!cover) cover = GetObject().FindChild("Panel/Sprite");
    if (cover) tweenAlpha = cover->GetComponent<engine::ui::TweenAlpha>();
    if (engine::ui::TweenAlpha* tween = tweenAlpha.Get()) {
        // Parked until Restart plays it.
        tween->m_style = engine::ui::Tweener::Style::Once;
        tween->m_delay = 0.0f;
        tween->Enabled(false);
    }
    engine::DontDestroyOnLoad(&GetObject());
}

void FadeInfoScript::Update() {
    // Each flag is cleared first, so it gives one fade per setting. With both set, the fade-out
    // restarts the same tween and wins.
    if (bFadeIn) {
        bFadeIn = false;
        FadeIn(1.0f);
    }
    if (bFadeOut) {
        bFadeOut = false;
        FadeOut(1.0f);
    }
}

void FadeInfoScript::Restart(float from, float to, float duration) {
    engine::ui::TweenAlpha* tween = tweenAlpha.Get();
    if (!tween) {
        engine::Log::Error("tween is null");
        return;
    }
    tween->m_from = from;
    tween->m_to = to;
    tween->m_duration = duration;
    // Shows the start alpha at once instead of what the last fade left.
    tween->Value(from);
    tween->ResetToBeginning();
    tween->PlayForward();
}

void FadeInfoScript::FadeOut(float duration) { Restart(0.0f, 1.0f, duration); }
void FadeInfoScript::FadeIn(float duration) { Restart(1.0f, 0.0f, duration); }

void FadeInfoScript::SubFinishEvent(engine::SceneObject* receiver, const std::string& message) {
    engine::ui::TweenAlpha* tween = tweenAlpha.Get();
    if (!tween) {
        engine::Log::Error("tween is null");
        return;
    }
    // A single slot: a later call replaces the receiver and message, while the other overload adds
    // to a list.
    tween->m_eventReceiver = receiver;
    tween->m_callWhenFinished = message;
}

void FadeInfoScript::SubFinishEvent(engine::Object* receiver, std::function<void()> callback) {
    engine::ui::TweenAlpha* tween = tweenAlpha.Get();
    if (!tween) {
        engine::Log::Error("tween is null");
        return;
    }
    tween->onFinished.Add(receiver, std::move(callback));
}

}  // namespace VornQel
