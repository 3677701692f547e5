#include "combat/EffectAudioBehaviour.h"

namespace VornQel {

void EffectAudioBehaviour::Awake() {
    if (m_DelayTime.empty()) m_DelayTime.assign(m_AudioName.size(), 0.0f);
}

void EffectAudioBehaviour::OnEnable() {
    if (m_playOnEnable) PlaySFX();
}

void EffectAudioBehaviour::PlaySFX() {
    for (std::size_t i = 0; i < m_AudioName.size(); ++i) {
        // A list of delays shorter than the names plays the rest at once rather than reading past it.
        const float delay = i < m_DelayTime.size() ? m_DelayTime[i] : 0.0f;
        StartRoutine(PlayDelayed(m_AudioName[i], delay));
    }
}

void EffectAudioBehaviour::StopSFX() {
    StopAllRoutines();
    for (const std::string& name : m_AudioName) {
        // The loaded event is named after the last segment of its path.
        const std::size_t slash = name.rfind('/');
        StopAudio(slash == std::string::npos ? name : name.substr(slash + 1));
    }
}

engine::Routine EffectAudioBehaviour::PlayDelayed(std::string name, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    PlayAudio(name);
}

}  // namespace VornQel
