#pragma once
// The virtual mixer: it moves the play positions of every source on real time × pitch at the frame's
// tween step (nothing moves while AudioListener::Pause holds), and records what plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;

class AudioMixer {
public:
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        float time = 0.0f;
        float volume = 0.0f;  // as heard: source volume × one-shot scale, 0 when muted, × listener volume
        bool oneShot = false;
    };
    struct Started {
        std::string object;  // the source's object name
        std::string clip;
        bool oneShot = false;
        double realTime = 0.0;  // Clock::RealtimeSinceStartup when it started
    };

    // Sources in creation order, each with its clip first, then its one-shots; paused clips are left out.
    static std::vector<Voice> Playing();
    // Every clip started (resuming after a pause is no start) since the last reset.
    static const std::vector<Started>& History();
    static void ClearHistory();
    // Stops every source, forgets the history and sets the listener's volume and pause back.
    static void Reset();

private:
    friend class AudioSource;

    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    static void Record(const AudioSource& source, const AudioClip& clip, bool oneShot);
    static void Advance();
};

}  // namespace engine
