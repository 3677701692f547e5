#pragma once
// A sound event that climbs its clips one per trigger, stays on the last while triggers keep coming, and
// starts at the first again after a pause longer than deltaTime.
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipList.h"
#include "sound/IBAudioEvent.h"
#include "sound/IBAudioLimit.h"

namespace VornQel {

class BAudioEffectSequence : public IBAudioEvent {
    ENGINE_COMPONENT(BAudioEffectSequence)
public:
    bool isSfx = true;
    engine::ClipList audioClips;
    float deltaTime = 0.2f;  // seconds; negative: never starts over

    void Trigger() override;
    void Stop() override;
    // A sequence never counts as playing or looping: a controller's StopAudio leaves it alone and the
    // manager's sweep drops its entry on the next frame.
    bool isPlaying() const override { return false; }
    bool isLoop() const override { return false; }
    int LastPlayIndex() const { return m_lastPlayIndex; }

    void SendTriggerEvent(const std::shared_ptr<const engine::AudioClip>& clip);

    static void Describe(engine::TypeDescriber<BAudioEffectSequence>& d);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<IBAudioLimit>> m_audioLimits;
    engine::Ref<engine::AudioSource> m_source;
    int m_lastPlayIndex = -1;
    double m_triggerTime = 0.0;
    bool m_isTimeout = true;
    bool m_awake = false;
};

}  // namespace VornQel
