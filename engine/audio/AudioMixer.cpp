/*
 * Keeps a list of living sources, which add and remove themselves in their constructor and
 * destructor. Each frame Advance moves their play positions, while Playing takes a snapshot of
 * current voices and the history collects what sources report through Record.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

struct MixerState {
    std::vector<AudioSource*> sources;  // creation order
    std::vector<AudioMixer::Started> history;
};

MixerState& S() {
    static MixerState s;
    return s;
}

}  // namespace

// The static local registers Advance once, with the first source ever added, however many follow.
void AudioMixer::Add(AudioSource* source) {
    // The mixer runs at the frame's tween step, on real time.
    static int s_handler = Runtime::AddPhaseHandler(FramePhase::Tweens, &AudioMixer::Advance);
    (void)s_handler;
    S().sources.push_back(source);
}

// Called from the source's destructor, which keeps the raw pointers in the list from dangling.
void AudioMixer::Remove(AudioSource* source) { std::erase(S().sources, source); }

void AudioMixer::Record(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    S().history.push_back({source.GetObject().Name(), clip.Name(), oneShot, Clock::RealtimeSinceStartup()});
}

void AudioMixer::Advance() {
    // Holds one-shots as well as clips, because both move only through AudioSource::Advance.
    if (AudioListener::Pause()) return;
    const float dt = Clock::UnscaledDeltaTime();
    // Sources only move their own positions: no callback can change the list while it is walked.
    for (AudioSource* source : S().sources) {
        // A step of 0.02 s at pitch 1.5 moves positions by 0.03 s. Zero, negative or non-finite
        // pitch gives a step of 0, which holds the source in place.
        const float pitch = source->m_pitch;
        source->Advance(std::isfinite(pitch) && pitch > 0.0f ? dt * pitch : 0.0f);
    }
}

std::vector<AudioMixer::Voice> AudioMixer::Playing() {
    std::vector<Voice> out;
    // One source can yield several voices: its clip at scale 1, then each one-shot at its own
    // scale.
    for (AudioSource* source : S().sources) {
        if (source->IsPlaying())
            out.push_back({source, source->m_clip, source->m_time, source->Audible(1.0f), false});
        for (const auto& shot : source->m_oneShots)
            out.push_back({source, shot.clip, shot.time, source->Audible(shot.volumeScale), true});
    }
    return out;
}

const std::vector<AudioMixer::Started>& AudioMixer::History() { return S().history; }

void AudioMixer::ClearHistory() { S().history.clear(); }

// Sources are stopped but stay listed, so they can play again without being added anew.
void AudioMixer::Reset() {
    for (AudioSource* source : S().sources) source->Stop();
    S().history.clear();
    AudioListener::Volume(1.0f);
    AudioListener::Pause(false);
}

}  // namespace engine
