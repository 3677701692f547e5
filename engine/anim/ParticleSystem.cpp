/*
 * Models an emitter with two numbers: a clock that restarts on Play and the clock time at which
 * the last particle dies. The animation phase calls Advance, which moves the clock and lets Emit
 * push that end time forward while the system plays with emission on. Being alive is a comparison
 * of the two, so stopping leaves the end time alone while clearing resets it.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationPhase.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

ParticleSystem::ParticleSystem() { detail::AnimationPhase::Add(this, &ParticleSystem::AdvanceComponent); }

ParticleSystem::~ParticleSystem() { detail::AnimationPhase::Remove(this); }

void ParticleSystem::Describe(TypeDescriber<ParticleSystem>& d) {
    d.Param("loop", &ParticleSystem::m_loop);
    d.Param("duration", &ParticleSystem::m_duration);
    d.Param("startLifetime", &ParticleSystem::m_startLifetime);
    d.Param("enableEmission", &ParticleSystem::m_emission);
    d.Param("playOnAwake", &ParticleSystem::m_playOnAwake);
}

void ParticleSystem::Duration(float seconds) { m_duration = NonNegative(seconds); }
void ParticleSystem::StartLifetime(float seconds) { m_startLifetime = NonNegative(seconds); }
// Document values bypass the setters.
float ParticleSystem::SafeDuration() const { return NonNegative(m_duration); }
float ParticleSystem::SafeLifetime() const { return NonNegative(m_startLifetime); }

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Passing false makes each system found handle only itself, so the hierarchy is not
        // searched again from every one of them.
        for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>(true)) p->Play(false);
        return;
    }
    if (m_playing) return;
    m_playing = true;
    // Old particles keep their own remaining lifetime on the new clock.
    m_particlesUntil = ParticlesLeft() ? m_particlesUntil - m_clock : -1.0f;
    // Has to follow the line above, which needs the old clock: an end time of 8 at clock 6 becomes
    // 2 on the new one.
    m_clock = 0.0f;
    // Emits at once, so particles exist even if Stop comes before the next frame.
    Emit();
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false);
        return;
    }
    m_playing = false;
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>(true)) p->Clear(false);
        return;
    }
    // The clock is never set below 0 here, so -1 means no particles. A system still playing with
    // emission on gets new ones at its next Advance.
    m_particlesUntil = -1.0f;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return m_playing || ParticlesLeft();
    for (ParticleSystem* p : GetObject().GetComponentsInChildren<ParticleSystem>(true))
        if (p->IsAlive(false)) return true;
    return false;
}

float ParticleSystem::Time() const {
    const float duration = SafeDuration();
    if (!m_loop) return std::min(m_clock, duration);
    // Clock 12 with duration 5 reads 2; the test avoids fmod by zero, which gives NaN.
    return duration > 0.0f ? std::fmod(m_clock, duration) : 0.0f;
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    m_playing = false;
    m_particlesUntil = -1.0f;
    m_clock = 0.0f;
}

void ParticleSystem::Emit() {
    if (!m_playing || !m_emission) return;
    // Emission goes on through the duration (for ever when looping).
    const float lastBirth = m_loop ? m_clock : std::min(m_clock, SafeDuration());
    // With duration 5 and lifetime 2, clock 1 gives 3 and clock 6 gives 7. The max keeps older
    // particles that outlast the new ones.
    m_particlesUntil = std::max(m_particlesUntil, lastBirth + SafeLifetime());
}

void ParticleSystem::AdvanceComponent(Component& c, float dt) { static_cast<ParticleSystem&>(c).Advance(dt); }

void ParticleSystem::Advance(float dt) {
    if (!m_playing && !ParticlesLeft()) return;
    m_clock += dt;
    Emit();
    // The tolerance lets a clock summed from many frame steps finish even when rounding leaves it
    // slightly short.
    if (m_playing && !m_loop && m_clock >= SafeDuration() + SafeLifetime() - Clock::kDueTolerance)
        m_playing = false;
}

}  // namespace engine
