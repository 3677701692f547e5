/*
 * Plays one main clip, with pause and loop, plus any number of overlapping one-shots. Play and
 * PlayOneShot only set up state and report the start to AudioMixer; the mixer then calls Advance
 * every frame to move positions and retire finished sounds. Disabling the component stops
 * everything, and playing requires it to be active and enabled.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Play positions add up in floats: within this of the end is the end.
constexpr float kEpsilon = Clock::kDueTolerance;

// Non-finite values are tested first because std::clamp passes NaN through.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

// Listed for its whole lifetime, enabled or not, which gives the mixer its creation order.
AudioSource::AudioSource() { AudioMixer::Add(this); }

AudioSource::~AudioSource() { AudioMixer::Remove(this); }

void AudioSource::Describe(TypeDescriber<AudioSource>& d) {
    // The reader returns an error text, empty on success; an empty path clears the clip and is no
    // error. Cloning shares the clip, which is immutable.
    d.Custom(
        "clip",
        [](AudioSource& s, std::string_view path, ValueContext&) -> std::string {
            if (path.empty()) {
                s.m_clip.reset();
                return {};
            }
            s.m_clip = AudioClip::Load(path);
            return s.m_clip ? std::string() : "no audio clip " + std::string(path);
        },
        [](const AudioSource& src, AudioSource& dst, const CloneMap&) { dst.m_clip = src.m_clip; });
    d.Param("loop", &AudioSource::m_loop);
    d.Param("volume", &AudioSource::m_volume);
    d.Param("pitch", &AudioSource::m_pitch);
    d.Param("mute", &AudioSource::m_mute);
    d.Param("playOnAwake", &AudioSource::m_playOnAwake);
    d.Param("spatialBlend", &AudioSource::m_spatialBlend);
}

// Assigning the current clip again leaves playback alone. A different one stops and rewinds the
// main clip, while one-shots, which hold their own clips, play on.
void AudioSource::Clip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    m_playing = m_paused = false;
    m_time = 0.0f;
    m_clip = std::move(clip);
}

// Document values bypass the setters, so reads clamp too.
float AudioSource::Volume() const { return Clamp01(m_volume); }
void AudioSource::Volume(float volume) { m_volume = Clamp01(volume); }
void AudioSource::SpatialBlend(float blend) { m_spatialBlend = Clamp01(blend); }

// Limited to the clip: with a 2 s clip, 5 becomes 2, and without a clip any value becomes 0.
void AudioSource::Time(float seconds) {
    const float length = m_clip ? m_clip->Length() : 0.0f;
    m_time = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
}

bool AudioSource::CanPlay(const char* operation) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + operation + ": cannot play a disabled audio source on " +
                 GetObject().Name());
    return false;
}

void AudioSource::Play() {
    if (!m_clip) {
        Log::Warning("AudioSource.Play: no clip on " + GetObject().Name());
        return;
    }
    if (!CanPlay("Play")) return;
    // Resuming keeps the position and returns before Record, which keeps it out of the history.
    if (m_paused) {
        m_paused = false;
        return;
    }
    // Playing again restarts from 0. A source that was not playing starts at m_time, so a position
    // set through Time beforehand is kept.
    if (m_playing) m_time = 0.0f;
    m_playing = true;
    AudioMixer::Record(*this, *m_clip, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource.PlayOneShot: no clip on " + GetObject().Name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Recorded before the push, because the move leaves clip null.
    AudioMixer::Record(*this, *clip, true);
    m_oneShots.push_back({std::move(clip), 0.0f, Clamp01(volumeScale)});
}

void AudioSource::Pause() {
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

// Unlike Pause, this also drops the one-shots.
void AudioSource::Stop() {
    m_playing = m_paused = false;
    m_time = 0.0f;
    m_oneShots.clear();
}

// Runs on every enable, not just the first. The clip test avoids Play's missing-clip warning.
void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Source volume 0.5, scale 0.5 and listener volume 0.8 give 0.2.
float AudioSource::Audible(float volumeScale) const {
    return m_mute ? 0.0f : Volume() * volumeScale * AudioListener::Volume();
}

void AudioSource::Advance(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    if (m_playing && !m_paused && m_clip) {
        const float length = m_clip->Length();
        m_time += seconds;
        if (m_time >= length - kEpsilon) {
            if (!m_loop) {
                m_playing = false;
                m_time = 0.0f;
            } else {
                // The overshoot carries into the next round: in a 2 s clip, 2.04 becomes 0.04, and
                // a long step to 5 becomes 1. A zero length is kept away from fmod, which would
                // return NaN.
                m_time = length > 0.0f ? std::fmod(m_time, length) : 0.0f;
                // A position just short of the end is within tolerance but unchanged by fmod, so
                // it is moved to the start here.
                if (m_time >= length - kEpsilon) m_time = 0.0f;
            }
        }
    }
    // One-shots ignore m_paused and m_loop: they run once and are erased at their end. One of zero
    // length goes on the first positive step.
    for (OneShot& shot : m_oneShots) shot.time += seconds;
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.time >= s.clip->Length() - kEpsilon; });
}

}  // namespace engine
