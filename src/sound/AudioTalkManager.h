#pragma once
// A hero's voice lines, played on the audio source of its own object as talk through the sound manager:
// a new line cuts the hero's previous one and ducks every other sound while it plays. Each kind has a
// fixed chance in percent; the skill line comes 0.7 s of game time after the skill was used.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipList.h"
#include "engine/core/Component.h"

namespace VornQel {

class AudioTalkManager : public engine::Component {
    ENGINE_COMPONENT(AudioTalkManager)
public:
    static constexpr std::uint16_t playProbabilityDeath = 100;
    static constexpr std::uint16_t playProbabilityHurt = 100;
    static constexpr std::uint16_t playProbabilityFire = 100;
    static constexpr std::uint16_t playProbabilityKill = 10;
    static constexpr std::uint16_t playProbabilityLife = 100;
    static constexpr std::uint16_t playProbabilitySelect = 100;
    static constexpr std::uint16_t playProbabilitySkill = 80;
    static constexpr float kSkillDelay = 0.7f;

    engine::ClipList death, hurt, fire, kill, life, select, skill;

    void PlaySelect();
    void PlayHurt();
    void PlayDeath();
    void PlayFire();
    void PlayKill();
    void PlayLife();
    // False: a skill line 0.7 s later with its chance (a pending one is not restarted); true: one now.
    void PlaySkill(bool play);
    bool SkillPending() const { return m_bPlaySkill; }

    static void Describe(engine::TypeDescriber<AudioTalkManager>& d);

protected:
    void Update() override;

private:
    void PlayLine(const engine::ClipList& clips, std::uint16_t chance);
    void PlayRandom(const engine::ClipList& clips);

    bool m_bPlaySkill = false;
    float m_playSkillTimer = 0.0f;
};

}  // namespace VornQel
