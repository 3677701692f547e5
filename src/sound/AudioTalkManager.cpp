/*
 * Picks a random voice line of the requested kind and passes it to BAudioManager as talk. Most
 * kinds roll their chance and play at once through PlayLine. The skill line rolls first and then
 * waits: PlaySkill(false) only raises a flag, Update counts the delay, and PlaySkill(true) plays.
 * Nothing sounds while the save's sound setting is off.
 */
#include "sound/AudioTalkManager.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "sound/BAudioManager.h"

namespace VornQel {

namespace {

bool SoundOn() { return DataCenter::Save().PlaySound(); }

// A whole number from 0 to 99 below the chance.
bool Chance(std::uint16_t percent) { return engine::Random::Range(0, 100) < percent; }

}  // namespace

void AudioTalkManager::Describe(engine::TypeDescriber<AudioTalkManager>& d) {
    engine::DescribeClips(d, "death", &AudioTalkManager::death);
    engine::DescribeClips(d, "hurt", &AudioTalkManager::hurt);
    engine::DescribeClips(d, "fire", &AudioTalkManager::fire);
    engine::DescribeClips(d, "kill", &AudioTalkManager::kill);
    engine::DescribeClips(d, "life", &AudioTalkManager::life);
    engine::DescribeClips(d, "select", &AudioTalkManager::select);
    engine::DescribeClips(d, "skill", &AudioTalkManager::skill);
}

void AudioTalkManager::PlaySelect() { PlayLine(select, playProbabilitySelect); }
void AudioTalkManager::PlayHurt() { PlayLine(hurt, playProbabilityHurt); }
void AudioTalkManager::PlayDeath() { PlayLine(death, playProbabilityDeath); }
void AudioTalkManager::PlayFire() { PlayLine(fire, playProbabilityFire); }
void AudioTalkManager::PlayKill() { PlayLine(kill, playProbabilityKill); }
void AudioTalkManager::PlayLife() { PlayLine(life, playProbabilityLife); }

void AudioTalkManager::PlaySkill(bool play) {
    if (!SoundOn()) return;
    if (play) {
        m_bPlaySkill = false;
        PlayRandom(skill);
        return;
    }
    // A failed roll leaves a line that is already pending untouched, and a successful one does not
    // reset its timer.
    if (Chance(playProbabilitySkill)) m_bPlaySkill = true;
}

void AudioTalkManager::Update() {
    if (!m_bPlaySkill) return;
    // Game time: the wait stands still while the game is paused.
    m_playSkillTimer += engine::Clock::DeltaTime();
    if (m_playSkillTimer >= kSkillDelay) {
        m_bPlaySkill = false;
        m_playSkillTimer = 0.0f;
        // The chance was rolled when the skill was used and is not rolled again. The sound setting
        // is read again, so switching sound off during the wait drops the line.
        PlaySkill(true);
    }
}

void AudioTalkManager::PlayLine(const engine::ClipList& clips, std::uint16_t chance) {
    if (!SoundOn()) return;
    if (Chance(chance)) PlayRandom(clips);
}

void AudioTalkManager::PlayRandom(const engine::ClipList& clips) {
    // A kind without lines says nothing.
    if (clips.empty()) return;
    // The upper bound is exclusive: three clips give an index from 0 to 2.
    const auto& clip =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    BAudioManager* manager = BAudioManager::instance();
    if (manager) manager->PlayTalk(GetComponent<engine::AudioSource>(), clip, false, true);
}

}  // namespace VornQel
