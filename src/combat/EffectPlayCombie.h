#pragma once
// A group of effects started and stopped as one, with one sound component for the group.
#include <vector>

#include "combat/EffectControl.h"

namespace VornQel {

class EffectPlayCombie : public engine::Component {
    ENGINE_COMPONENT(EffectPlayCombie)
public:
    // Every child effect with its sound, then the group itself.
    virtual void StartEmit(bool playAudio);
    virtual void StopEmit();

    bool lockDirection = true;  // keeps a fixed orientation while the parent turns

    static void Describe(engine::TypeDescriber<EffectPlayCombie>& d) {
        d.Param("lockDirection", &EffectPlayCombie::lockDirection);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Collect();

    bool m_collected = false;
    std::vector<engine::Ref<EffectControl>> m_effects;
    engine::Ref<EffectAudioBehaviour> m_audio;
};

}  // namespace VornQel
