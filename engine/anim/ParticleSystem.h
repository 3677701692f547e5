#pragma once
// A particle emitter without particles: it keeps the timing that game code reads (playing, alive,
// looping, duration, lifetime) and draws nothing. Particles are born while it plays with emission on
// (through the duration, or for ever when looping) and each lives startLifetime seconds of scaled time.
// A non-looping system stops by itself after duration + startLifetime. With playOnAwake it plays each
// time it is enabled; disabling it stops and clears it.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // With children: the same for every particle system below, inactive ones included.
    // Playing a system that plays already changes nothing; otherwise it starts from time 0.
    void Play(bool withChildren = true);
    // Stops the emission; the particles already born live out their lifetime.
    void Stop(bool withChildren = true);
    // Removes the living particles.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return m_playing; }
    // Playing or with living particles.
    bool IsAlive(bool withChildren = true) const;
    // Seconds since it started playing, within the current cycle when looping.
    float Time() const;

    bool Loop() const { return m_loop; }
    void Loop(bool loop) { m_loop = loop; }
    // Negative or non-finite durations and lifetimes count as 0.
    float Duration() const { return m_duration; }
    void Duration(float seconds);
    float StartLifetime() const { return m_startLifetime; }
    void StartLifetime(float seconds);
    bool EnableEmission() const { return m_emission; }
    void EnableEmission(bool enabled) { m_emission = enabled; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void PlayOnAwake(bool play) { m_playOnAwake = play; }

    static void Describe(TypeDescriber<ParticleSystem>& d);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void AdvanceComponent(Component& c, float dt);
    void Advance(float dt);
    void Emit();
    bool ParticlesLeft() const { return m_clock < m_particlesUntil; }
    float SafeDuration() const;
    float SafeLifetime() const;

    bool m_loop = true;
    float m_duration = 5.0f;
    float m_startLifetime = 5.0f;
    bool m_emission = true;
    bool m_playOnAwake = true;

    bool m_playing = false;
    float m_clock = 0.0f;            // seconds since the last Play
    float m_particlesUntil = -1.0f;  // clock time at which the last living particle dies
};

}  // namespace engine
