#pragma once
// The sounds of an effect: each named sound event plays after its own delay once the effect starts.
#include <string>
#include <vector>

#include "sound/BAudioController.h"

namespace VornQel {

class EffectAudioBehaviour : public BAudioController {
    ENGINE_COMPONENT(EffectAudioBehaviour)
public:
    // Every name after its delay, each in a routine of its own.
    void PlaySFX();
    // Cancels the delayed names still waiting, then stops the looping events of every name.
    void StopSFX();

    std::vector<std::string> m_AudioName;
    std::vector<float> m_DelayTime;  // seconds per name
    bool m_playOnEnable = false;

    static void Describe(engine::TypeDescriber<EffectAudioBehaviour>& d) {
        BAudioController::Describe(d);
        d.Param("audioName", &EffectAudioBehaviour::m_AudioName);
        d.Param("delayTime", &EffectAudioBehaviour::m_DelayTime);
        d.Param("playOnEnable", &EffectAudioBehaviour::m_playOnEnable);
        d.Message("PlaySFX", &EffectAudioBehaviour::PlaySFX);
        d.Message("StopSFX", &EffectAudioBehaviour::StopSFX);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine PlayDelayed(std::string name, float delay);
};

}  // namespace VornQel
