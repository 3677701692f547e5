#pragma once
// A limit that never refuses: it fades each play of its event in, and with autoFadeout out again before
// the clip ends, stopping the source through the sound manager once silent.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "sound/IBAudioLimit.h"

namespace VornQel {

class BAudioAuxFade : public IBAudioLimit {
    ENGINE_COMPONENT(BAudioAuxFade)
public:
    using OnFadeOutDegelate = std::function<void()>;

    int fadeInTime = 0;   // milliseconds
    int fadeOutTime = 0;  // milliseconds
    bool autoFadeout = false;

    bool isCanPlay() override { return true; }
    void OnAudioTrigger(const std::shared_ptr<const engine::AudioClip>& clip) override;

    engine::Routine FadeIn();
    engine::Routine FadeOut(OnFadeOutDegelate onFadeOutDegelate);
    engine::Routine AutoFadeOut(std::shared_ptr<const engine::AudioClip> clip);

    static void Describe(engine::TypeDescriber<BAudioAuxFade>& d);

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> m_source;
};

}  // namespace VornQel
