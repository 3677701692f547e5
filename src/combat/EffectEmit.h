#pragma once
// Cartridge cases and the other small one-shot emitters of weapons and turrets: a fixed set of
// emitters thrown out in turn, so a fast weapon shows several at once.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace VornQel {

// One case: its clip plays once while its renderer shows.
class EffectAnimationEmit : public engine::Component {
    ENGINE_COMPONENT(EffectAnimationEmit)
public:
    void Emit();

    float m_length = 0.0f;
    bool m_play = false;
    float m_time = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::Renderer> m_renderer;
};

class EffectAnimationEmitPool : public engine::Component {
    ENGINE_COMPONENT(EffectAnimationEmitPool)
public:
    // Member m_index modulo the member count (none with no members), then the index moves on.
    void Emit();

    std::vector<engine::Ref<EffectAnimationEmit>> m_pool;
    int m_index = 0;

protected:
    void Awake() override;
};

class EffectParticleEmit : public engine::Component {
    ENGINE_COMPONENT(EffectParticleEmit)
public:
    void Emit() {}
};

class EffectParticleEmitPool : public engine::Component {
    ENGINE_COMPONENT(EffectParticleEmitPool)
public:
    // Only counts: a particle case shows nothing of its own.
    void Emit() { m_index += 1; }

    std::vector<engine::Ref<EffectParticleEmit>> m_pool;
    int m_index = 0;

protected:
    void Awake() override;
};

}  // namespace VornQel
