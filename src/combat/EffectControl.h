#pragma once
// The start and stop component of a visual effect, and the three kinds the effect templates use: one
// over particle systems, legacy animations and animators in its children, one over its own legacy
// animation and one over its own animator. The pooled effects and the effects built into the models
// carry them.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class EffectAudioBehaviour;

class EffectControl : public engine::Component {
    ENGINE_COMPONENT(EffectControl)
public:
    // The object shown and hidden; the component's own object when none is set.
    engine::SceneObject* Root() const;

    // Started: shows the root.
    virtual void StartEmit(bool playAudio);
    // Hides the root; nothing while the object carries a TimerDestroy, which ends it instead.
    virtual void StopEmit();
    virtual engine::SceneObject* GetSceneObject() { return Root(); }
    virtual void SetSpeed(float speed) { (void)speed; }

    engine::Ref<engine::SceneObject> m_root;
    bool isBegin = false;
    bool isFinish = false;

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        d.Param("root", &EffectControl::m_root);
    }

protected:
    void OnEnable() override {}
    void OnDisable() override;
    bool HasTimerDestroy() const;
    void BaseStart();
    void BaseStop();
};

class EffectParticleContinuous : public EffectControl {
    ENGINE_COMPONENT(EffectParticleContinuous)
public:
    void StartEmit(bool playAudio) override;
    void StopEmit() override;
    // The developer preview: plays everything once for m_maxTime (measured when 0).
    void PlayEffect();

    bool loop = false;
    bool enableEmission = false;
    float m_maxTime = 0.0f;
    bool play = false;
    float m_Time = 0.0f;

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        EffectControl::Describe(d);
        d.Param("loop", &EffectParticleContinuous::loop);
        d.Param("enableEmission", &EffectParticleContinuous::enableEmission);
        d.Param("maxTime", &EffectParticleContinuous::m_maxTime);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdatePreview();
    bool HasRunOut() const;

    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;
    std::vector<engine::Ref<engine::Animation>> m_animations;
    std::vector<engine::Ref<engine::Animator>> m_animators;
    engine::Ref<EffectAudioBehaviour> m_audio;
};

class EffectPlayedByAnimation : public EffectControl {
    ENGINE_COMPONENT(EffectPlayedByAnimation)
public:
    void StartEmit(bool playAudio) override;
    void StopEmit() override;
    // The playback speed of the default clip (weapons match their fire rate).
    void SetSpeed(float speed) override;

    bool loop = false;

    static void Describe(engine::TypeDescriber<EffectPlayedByAnimation>& d) {
        EffectControl::Describe(d);
        d.Param("loop", &EffectPlayedByAnimation::loop);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animation> m_animation;
};

class EffectPlayedByAnimator : public EffectControl {
    ENGINE_COMPONENT(EffectPlayedByAnimator)
public:
    bool loop = false;
    engine::Ref<engine::Animator> animator;

    static void Describe(engine::TypeDescriber<EffectPlayedByAnimator>& d) {
        EffectControl::Describe(d);
        d.Param("loop", &EffectPlayedByAnimator::loop);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace VornQel
