/*
 * Ramps an audio source's volume by the real-time clock: up from silence when a play is reported,
 * and down to silence on request or ahead of the clip's end. OnAudioTrigger starts the routines,
 * and AutoFadeOut waits before it hands over to FadeOut; all share the source found in Awake. The
 * trigger must come after the source has its volume, since FadeIn takes that value as its target.
 */
#include "sound/BAudioAuxFade.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "sound/BAudioManager.h"

namespace VornQel {

namespace {

double Now() { return engine::Clock::RealtimeSinceStartup(); }

}  // namespace

void BAudioAuxFade::Describe(engine::TypeDescriber<BAudioAuxFade>& d) {
    d.Param("fadeInTime", &BAudioAuxFade::fadeInTime);
    d.Param("fadeOutTime", &BAudioAuxFade::fadeOutTime);
    d.Param("autoFadeout", &BAudioAuxFade::autoFadeout);
}

void BAudioAuxFade::Awake() { m_source = GetComponent<engine::AudioSource>(); }

void BAudioAuxFade::OnAudioTrigger(const std::shared_ptr<const engine::AudioClip>& clip) {
    // Fades of an earlier play end here; left running, they would write the same volume as the new
    // ones.
    StopAllRoutines();
    StartRoutine(FadeIn());
    if (autoFadeout && fadeOutTime > 0) StartRoutine(AutoFadeOut(clip));
}

engine::Routine BAudioAuxFade::FadeIn() {
    if (fadeInTime <= 0 || !m_source) co_return;
    // From silence up to the volume the event and the manager just gave the source.
    const float target = m_source->Volume();
    // Volume per second: a target of 0.8 over 500 ms gives 1.6.
    const float rate = target / (fadeInTime / 1000.0f);
    m_source->Volume(0.0f);
    double last = Now();
    while (m_source) {
        const double now = Now();
        const float volume = m_source->Volume() + rate * static_cast<float>(now - last);
        last = now;
        // A silent target has nothing to rise to.
        if (volume > target || rate <= 0.0f) {
            m_source->Volume(target);
            co_return;
        }
        m_source->Volume(volume);
        co_await engine::NextFrame{};
    }
}

engine::Routine BAudioAuxFade::AutoFadeOut(std::shared_ptr<const engine::AudioClip> clip) {
    // The clip's own length, without the source's pitch.
    const double length = clip ? clip->Length() : 0.0;
    const double fade = fadeOutTime / 1000.0;
    // A 3 s clip with a 500 ms fade waits 2.5 s; a missing clip, or one no longer than the fade,
    // starts fading at once.
    if (length > fade) {
        const double start = Now();
        while (!(Now() - start > length - fade)) co_await engine::NextFrame{};
    }
    co_await FadeOut(nullptr);
}

engine::Routine BAudioAuxFade::FadeOut(OnFadeOutDegelate onFadeOutDegelate) {
    if (fadeOutTime <= 0 || !m_source) co_return;
    const float rate = m_source->Volume() / (fadeOutTime / 1000.0f);
    double last = Now();
    while (m_source) {
        const double now = Now();
        const float volume = m_source->Volume() - rate * static_cast<float>(now - last);
        last = now;
        // From a volume of 0 the rate is 0 and the value never drops below zero, so the second
        // test ends the loop.
        if (volume < 0.0f || rate <= 0.0f) {
            m_source->Volume(0.0f);
            if (BAudioManager* manager = BAudioManager::instance()) manager->StopSound(m_source.Get());
            if (onFadeOutDegelate) onFadeOutDegelate();
            co_return;
        }
        m_source->Volume(volume);
        co_await engine::NextFrame{};
    }
}

}  // namespace VornQel
