#pragma once
// The workhorse sound event: one clip of a list at random, by weights or evenly, never the same clip twice
// in a row for the same event name, with optional silence, start delay, spacing of bursts, volume and
// pitch jitter and three loop modes. Every event object of one name shares one no-repeat memory and one
// spacing schedule for the whole process.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipList.h"
#include "sound/IBAudioEvent.h"
#include "sound/IBAudioLimit.h"

namespace VornQel {

class BAudioEffectRandom : public IBAudioEvent {
    ENGINE_COMPONENT(BAudioEffectRandom)
public:
    // Default: one play per trigger; SingleLoop: the source loops one clip; MultiLoop: a new clip each
    // time the last one has played through.
    enum class LoopMode { Default = 0, SingleLoop = 1, MultiLoop = 2 };

    bool isSfx = true;
    engine::ClipList audioClips;
    std::vector<float> probability;  // empty: pick evenly
    float volumOffset = 0.0f;
    float pitchOffset = 0.0f;
    LoopMode loopMode = LoopMode::Default;
    bool cutoff = false;
    int delayTime = 0;  // milliseconds
    bool autoDestroy = false;
    bool randomStartPosition = false;
    int maxIntervalTime = 0;   // whole seconds; 0 or less: no spacing of bursts
    int intervalRangeMin = 0;  // milliseconds
    int intervalRangeMax = 0;  // milliseconds
    int delatLimit = 1000;     // milliseconds: a longer delay drops the trigger

    void Trigger() override { Trigger(false); }
    // `delay` marks a trigger coming back from a delay or a loop timer.
    void Trigger(bool delay);
    void Stop() override;
    bool isPlaying() const override { return m_isPlaying; }
    bool isLoop() const override;
    int currentPlayIndex() const { return m_lastRandomIndex; }
    float NullProbability() const { return nullProbability; }

    engine::Routine TriggerDelay(float time);
    engine::Routine PlayOver(float time);
    void SendTriggerEvent(const std::shared_ptr<const engine::AudioClip>& clip);

    static void ClearMemory();

    static void Describe(engine::TypeDescriber<BAudioEffectRandom>& d);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string Key() const;
    int Choose(const std::string& key);
    void PlayByMode(const std::shared_ptr<const engine::AudioClip>& clip);
    void Play(const std::shared_ptr<const engine::AudioClip>& clip, bool loop, bool cut);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::unordered_map<std::string, int> random_index;
        std::unordered_map<std::string, double> play_interval;
    };
    static Statics s_statics;
    static void ResetStatics();

private:
    std::vector<engine::Ref<IBAudioLimit>> m_audioLimits;
    engine::Ref<engine::AudioSource> m_source;
    int m_lastRandomIndex = -1;
    float m_volumBase = 1.0f;
    float m_pitchBase = 1.0f;
    float nullProbability = -1.0f;
    bool m_isPlaying = false;
    bool m_awake = false;
};

inline BAudioEffectRandom::Statics BAudioEffectRandom::s_statics;
inline void BAudioEffectRandom::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
