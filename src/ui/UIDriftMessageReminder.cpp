/*
 * Runs one toast at a time around fStartTime. Do stamps it with the game time and starts the
 * position and alpha tweens; Update waits for the drift and the hold to end, starts the fade-out
 * and sets the stamp back to -1. Text and font size are set separately and do not start anything.
 */
#include "ui/UIDriftMessageReminder.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"

namespace VornQel {

void UIDriftMessageReminder::Describe(engine::TypeDescriber<UIDriftMessageReminder>& d) {
    d.Param("tweenAlpha", &UIDriftMessageReminder::tweenAlpha);
    d.Param("tweenPos", &UIDriftMessageReminder::tweenPos);
    d.Param("label", &UIDriftMessageReminder::label);
    d.Param("startPosYOfScreenHeightPercent", &UIDriftMessageReminder::startPosYOfScreenHeightPercent);
    d.Param("endPosYOfScreenHeightPercent", &UIDriftMessageReminder::endPosYOfScreenHeightPercent);
    d.Param("driftPosAndFadeInDurationSec", &UIDriftMessageReminder::driftPosAndFadeInDurationSec);
    d.Param("continueSec", &UIDriftMessageReminder::continueSec);
    d.Param("fadeOutSec", &UIDriftMessageReminder::fadeOutSec);
}

void UIDriftMessageReminder::Place() {
    // The heights are worked out once, by whichever of Awake and Do gets here first. With a screen
    // 800 high and the default shares, startPosY is -400 + 240 = -160 and endPosY is -400 + 400 =
    // 0, the centre.
    if (m_placed) return;
    m_placed = true;
    const float h = static_cast<float>(engine::Screen::Height());
    startPosY = -0.5f * h + startPosYOfScreenHeightPercent * h;
    endPosY = -0.5f * h + endPosYOfScreenHeightPercent * h;
}

void UIDriftMessageReminder::Awake() { Place(); }

void UIDriftMessageReminder::UpdateLabel(const std::string& text) {
    if (label) label->Text(text);
}

void UIDriftMessageReminder::SetLabelSize(int fontSize) {
    if (label) label->m_fontSize = fontSize;
}

void UIDriftMessageReminder::Do() {
    // The hold counts from now, in game time.
    fStartTime = static_cast<float>(engine::Clock::Time());
    // Switched on (a toast never shown before is placed now).
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
    Place();
    // Drift in: position and alpha together.
    if (engine::ui::TweenPosition* pos = tweenPos.Get()) {
        pos->m_from = engine::Vector3(0.0f, startPosY, 0.0f);
        pos->m_to = engine::Vector3(0.0f, endPosY, 0.0f);
        pos->m_duration = driftPosAndFadeInDurationSec;
        pos->ResetToBeginning();
        pos->PlayForward();
    }
    if (engine::ui::TweenAlpha* alpha = tweenAlpha.Get()) {
        alpha->m_from = 0.0f;
        alpha->m_to = 1.0f;
        alpha->m_duration = driftPosAndFadeInDurationSec;
        alpha->Value(0.0f);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
}

void UIDriftMessageReminder::Update() {
    if (fStartTime < 0.0f) return;
    engine::ui::TweenPosition* pos = tweenPos.Get();
    // A tween counts as finished only when it is both disabled and at its end, so one switched off
    // halfway keeps the toast waiting.
    const bool drifted = !pos || (!pos->Enabled() && pos->TweenFactor() >= 1.0f);
    if (!drifted) return;
    // The hold includes the drift-in: by default the fade starts 1.5 s after Do, not 2 s.
    if (static_cast<float>(engine::Clock::Time()) - fStartTime < continueSec) return;
    if (engine::ui::TweenAlpha* alpha = tweenAlpha.Get()) {
        alpha->m_from = 1.0f;
        alpha->m_to = 0.0f;
        alpha->m_duration = fadeOutSec;
        alpha->Value(1.0f);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    // Ends the wait, so the fade is started once and not again on each frame.
    fStartTime = -1.0f;
}

}  // namespace VornQel
