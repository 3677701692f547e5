/*
 * Steps through a clip list, one clip per trigger, and goes back to the first after a long enough
 * pause. Update watches the time since the last trigger and sets a flag; Trigger reads and clears
 * that flag, picks the step and hands the clip to the manager as sound or music. A trigger vetoed
 * by a limit returns before any of this, so it neither uses up a step nor prolongs the run.
 */
#include "sound/BAudioEffectSequence.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "sound/BAudioManager.h"

namespace VornQel {

void BAudioEffectSequence::Describe(engine::TypeDescriber<BAudioEffectSequence>& d) {
    d.Param("isSfx", &BAudioEffectSequence::isSfx);
    engine::DescribeClips(d, "audioClips", &BAudioEffectSequence::audioClips);
    d.Param("deltaTime", &BAudioEffectSequence::deltaTime);
}

void BAudioEffectSequence::Awake() {
    for (IBAudioLimit* limit : GetObject().GetComponents<IBAudioLimit>()) m_audioLimits.emplace_back(limit);
    m_source = GetComponent<engine::AudioSource>();
    m_awake = true;
}

void BAudioEffectSequence::OnDestroy() {
    if (BAudioManager::checkInstance()) Stop();
}

void BAudioEffectSequence::Update() {
    if (!m_isTimeout && engine::Clock::RealtimeSinceStartup() - m_triggerTime > deltaTime) m_isTimeout = true;
}

void BAudioEffectSequence::Trigger() {
    if (!m_awake) engine::Log::Warning("BAudioEffectSequence is not Awake");
    if (audioClips.empty()) return;
    for (const auto& limit : m_audioLimits)
        if (limit && !limit->isCanPlay()) return;
    // The next step, or the first after a pause.
    const int count = static_cast<int>(audioClips.size());
    // Three clips give steps 0, 1, 2, 2 and so on; the initial -1 makes the first step 0.
    int step = std::min(m_lastPlayIndex + 1, count - 1);
    // With a negative deltaTime Update still raises the flag, but it is not read here, so the
    // sequence holds its last clip.
    if (deltaTime >= 0.0f) {
        if (m_isTimeout) step = 0;
        m_isTimeout = false;
        // Each accepted trigger restarts the pause, so only the gap between two triggers counts,
        // not the length of the run.
        m_triggerTime = engine::Clock::RealtimeSinceStartup();
    }
    // Stored before the checks below, so an empty slot still uses up its step.
    m_lastPlayIndex = step;
    const auto& clip = audioClips[static_cast<std::size_t>(step)];
    BAudioManager* manager = BAudioManager::instance();
    if (!clip || !manager || !m_source) return;
    if (isSfx)
        manager->PlaySound(m_source.Get(), clip, m_source->Loop(), false, false);
    else
        manager->PlayMusic(m_source.Get(), clip, m_source->Loop(), false);
    SendTriggerEvent(clip);
}

void BAudioEffectSequence::Stop() {
    BAudioManager* manager = BAudioManager::instance();
    if (!manager || !m_source) return;
    if (isSfx)
        manager->StopSound(m_source.Get());
    else
        manager->StopMusic(m_source.Get());
}

void BAudioEffectSequence::SendTriggerEvent(const std::shared_ptr<const engine::AudioClip>& clip) {
    ReportAudioTrigger(m_audioLimits, clip);
}

}  // namespace VornQel
