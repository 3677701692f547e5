/*
 * Fires short one-shot clips for a weapon by cycling through a set of child emitters. A pool's
 * Emit hands the shot to one member, which shows its renderer, replays its clip and hides again
 * from its own Update once m_length has passed.
 */
#include "combat/EffectEmit.h"

#include "engine/core/Clock.h"

namespace VornQel {

// Hidden and stopped until the first Emit. Without a clip m_length keeps its initial 0, and the
// first Update after an Emit ends the shot.
void EffectAnimationEmit::Start() {
    m_animation = GetComponent<engine::Animation>();
    m_renderer = GetComponent<engine::Renderer>();
    if (engine::Animation* a = m_animation.Get()) {
        a->PlayAutomatically(false);
        a->Stop();
        if (a->Clip()) m_length = a->Clip()->Length();
    }
    if (m_renderer) m_renderer->Enabled(false);
}

void EffectAnimationEmit::Emit() {
    if (m_renderer) m_renderer->Enabled(true);
    if (engine::Animation* a = m_animation.Get()) {
        a->WrapMode(engine::WrapMode::Once);
        a->Stop();
        a->Play();
    }
    m_play = true;
    m_time = 0.0f;
}

void EffectAnimationEmit::Update() {
    if (!m_play) return;
    m_time += engine::Clock::DeltaTime();
    if (m_time < m_length) return;
    m_play = false;
    if (m_animation) m_animation->Stop();
    if (m_renderer) m_renderer->Enabled(false);
}

void EffectAnimationEmitPool::Awake() {
    for (EffectAnimationEmit* e : GetObject().GetComponentsInChildren<EffectAnimationEmit>(true))
        m_pool.emplace_back(e);
}

void EffectAnimationEmitPool::Emit() {
    if (!m_pool.empty()) {
        // With three members, index 4 picks member 1.
        const std::size_t i = static_cast<std::size_t>(m_index) % m_pool.size();
        if (m_pool[i]) m_pool[i]->Emit();
    }
    m_index += 1;
}

void EffectParticleEmitPool::Awake() {
    for (EffectParticleEmit* e : GetObject().GetComponentsInChildren<EffectParticleEmit>(true))
        m_pool.emplace_back(e);
}

}  // namespace VornQel
