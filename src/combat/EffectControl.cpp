/*
 * Starts, stops and ends visual effects built from particles, animations and animators. StartEmit
 * shows the root and plays the parts a variant drives; StopEmit halts and hides them, unless a
 * TimerDestroy sits on the object, which makes it do nothing. Update in the non-looping variants
 * hides the root when playback has run out. EffectParticleContinuous also has a separate preview
 * path, PlayEffect and UpdatePreview, with a clock of its own.
 */
#include "combat/EffectControl.h"

#include <algorithm>

#include "battle/TimerDestroy.h"
#include "combat/EffectAudioBehaviour.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

bool SoundOn() { return DataCenter::Save().PlaySound(); }

template <class T>
std::vector<engine::Ref<T>> RefsInChildren(const engine::SceneObject& root, bool includeInactive) {
    // Held as Refs, which StartEmit, StopEmit and HasRunOut test before use.
    std::vector<engine::Ref<T>> out;
    for (T* t : root.GetComponentsInChildren<T>(includeInactive)) out.emplace_back(t);
    return out;
}

}  // namespace

// ---- EffectControl ----

engine::SceneObject* EffectControl::Root() const { return m_root ? m_root.Get() : &GetObject(); }

bool EffectControl::HasTimerDestroy() const { return GetComponent<TimerDestroy>() != nullptr; }

void EffectControl::BaseStart() {
    isBegin = true;
    isFinish = false;
    Root()->SetActive(true);
}

void EffectControl::BaseStop() {
    isBegin = false;
    isFinish = true;
    Root()->SetActive(false);
}

void EffectControl::StartEmit(bool) { BaseStart(); }

void EffectControl::StopEmit() {
    // The request is ignored here: flags and visibility stay as they are.
    if (HasTimerDestroy()) return;
    BaseStop();
}

void EffectControl::OnDisable() {
    // Repeats what BaseStop sets, for the cases where the root is hidden directly, as the Update
    // methods do when an effect has run out.
    isBegin = false;
    isFinish = true;
}

// ---- EffectParticleContinuous ----

void EffectParticleContinuous::Awake() {
    // What the effect is made of, inactive parts included, set to the template's looping.
    m_particles = RefsInChildren<engine::ParticleSystem>(GetObject(), true);
    for (auto& ps : m_particles) {
        ps->PlayOnAwake(enableEmission);
        ps->EnableEmission(enableEmission);
        ps->Loop(loop);
    }
    m_animations = RefsInChildren<engine::Animation>(GetObject(), true);
    for (auto& a : m_animations) a->WrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    m_animators = RefsInChildren<engine::Animator>(GetObject(), true);
    m_audio = Root()->GetComponentInChildren<EffectAudioBehaviour>(true);
}

void EffectParticleContinuous::StartEmit(bool playAudio) {
    BaseStart();
    for (auto& ps : m_particles) {
        if (!ps) continue;
        ps->EnableEmission(true);
        ps->Play(false);
    }
    for (auto& a : m_animations)
        if (a) a->Play();
    if (SoundOn() && m_audio && playAudio) m_audio->PlaySFX();
}

void EffectParticleContinuous::StopEmit() {
    if (HasTimerDestroy()) return;
    engine::Log::Info("============= " + Root()->Name());
    for (auto& ps : m_particles) {
        if (!ps) continue;
        // Back to the template's setting, as StartEmit had forced emission on.
        ps->EnableEmission(enableEmission);
        ps->Stop(false);
        // Clear also removes the particles already emitted, so none of them remain at the next
        // start.
        ps->Clear(false);
    }
    for (auto& a : m_animations)
        if (a) a->Stop();
    BaseStop();
    if (SoundOn() && m_audio) m_audio->StopSFX();
}

bool EffectParticleContinuous::HasRunOut() const {
    // One unfinished part is enough to keep the effect: an animator at 0.6 of its clip is still
    // running, at 1.0 it has played once through.
    for (const auto& an : m_animators)
        if (an && an->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) return false;
    for (const auto& a : m_animations)
        if (a && a->IsPlaying()) return false;
    return true;
}

void EffectParticleContinuous::Update() {
    UpdatePreview();
    // Particles alone never end themselves: the pool's timer ends them.
    if (loop || (m_animators.empty() && m_animations.empty())) return;
    if (HasRunOut()) Root()->SetActive(false);
}

void EffectParticleContinuous::PlayEffect() {
    play = true;
    m_Time = 0.0f;
    // Active parts alone are gathered this time, and these lists replace the ones from Awake.
    m_particles = RefsInChildren<engine::ParticleSystem>(GetObject(), false);
    m_animations = RefsInChildren<engine::Animation>(GetObject(), false);
    m_animators = RefsInChildren<engine::Animator>(GetObject(), false);
    // Measured once and then kept. Animations decide first, particles count when there are none,
    // animators when both are absent: clips of 0.8 and 1.2 s give 1.2 s, however long the
    // particles last.
    if (m_maxTime == 0.0f) {
        for (auto& a : m_animations)
            for (engine::AnimationState* s : a->States()) m_maxTime = std::max(m_maxTime, s->Length());
        if (m_animations.empty())
            for (auto& ps : m_particles) m_maxTime = std::max(m_maxTime, ps->Duration());
        if (m_animations.empty() && m_particles.empty())
            for (auto& an : m_animators)
                m_maxTime = std::max(m_maxTime, an->GetCurrentAnimatorStateInfo(0).length);
    }
    for (auto& a : m_animations) a->Play();
    for (auto& ps : m_particles) {
        ps->EnableEmission(true);
        ps->Play(false);
    }
    if (auto* audio = GetComponent<EffectAudioBehaviour>()) audio->PlaySFX();
}

void EffectParticleContinuous::UpdatePreview() {
    if (!play) return;
    m_Time += engine::Clock::DeltaTime();
    // With no measured length the preview has no end time and keeps going.
    if (m_maxTime <= 0.0f || m_Time < m_maxTime) return;
    for (auto& a : m_animations)
        if (a) a->Stop();
    for (auto& ps : m_particles)
        if (ps) ps->Stop(false);
    if (auto* audio = GetComponent<EffectAudioBehaviour>()) audio->StopSFX();
    m_Time = 0.0f;
    play = false;
}

// ---- EffectPlayedByAnimation ----

void EffectPlayedByAnimation::Awake() {
    if (!m_root) m_root = &GetObject();
    m_animation = GetComponent<engine::Animation>();
}

void EffectPlayedByAnimation::Start() {
    if (m_animation) m_animation->WrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
}

void EffectPlayedByAnimation::StartEmit(bool) {
    // Rewound before the root is shown and played after, so the effect does not reappear in its
    // last pose.
    if (m_animation) m_animation->Rewind();
    BaseStart();
    if (m_animation) m_animation->Play();
}

void EffectPlayedByAnimation::StopEmit() {
    if (HasTimerDestroy()) return;
    if (m_animation) m_animation->Stop();
    BaseStop();
}

void EffectPlayedByAnimation::SetSpeed(float speed) {
    // The state is found by the default clip's name, so without a clip there is nothing to set.
    if (!m_animation || !m_animation->Clip()) return;
    if (engine::AnimationState* s = m_animation->GetState(m_animation->Clip()->Name())) s->Speed(speed);
}

void EffectPlayedByAnimation::Update() {
    // An effect without an animation is not ended here.
    if (!loop && m_animation && !m_animation->IsPlaying()) Root()->SetActive(false);
}

// ---- EffectPlayedByAnimator ----

void EffectPlayedByAnimator::Awake() {
    if (!m_root) m_root = &GetObject();
}

// Until Start has found one, animator is null and Update leaves the effect alone.
void EffectPlayedByAnimator::Start() { animator = GetComponent<engine::Animator>(); }

void EffectPlayedByAnimator::Update() {
    if (!loop && animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        Root()->SetActive(false);
}

}  // namespace VornQel
