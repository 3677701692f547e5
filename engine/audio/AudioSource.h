#pragma once
// A sound emitter: one clip played, paused and stopped, plus one-shots layered on top. The mixer moves the
// play positions on real time × pitch at the frame's tween step, so sounds go on while the time scale is
// 0; only AudioListener::Pause holds them.
//
// Rules: Play on a paused source resumes it, on a playing one restarts it, otherwise starts at Time()
// (0 after Stop). IsPlaying is about the clip only; one-shots end by themselves and are listed by the
// mixer. A source that is disabled or on an inactive object cannot play (a warning) and stops when it
// is disabled; with playOnAwake it plays its clip each time it is enabled. Pitches below 0 or not finite
// hold the position; volumes are clamped to 0 .. 1.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // Another clip stops the one playing.
    void Clip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return m_loop; }
    void Loop(bool loop) { m_loop = loop; }
    float Volume() const;
    void Volume(float volume);
    float Pitch() const { return m_pitch; }
    void Pitch(float pitch) { m_pitch = pitch; }
    bool Mute() const { return m_mute; }
    void Mute(bool mute) { m_mute = mute; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void PlayOnAwake(bool play) { m_playOnAwake = play; }
    // 0 is a flat (2D) sound, 1 fully placed in the world; kept as data.
    float SpatialBlend() const { return m_spatialBlend; }
    void SpatialBlend(float blend);
    // The clip's play position in seconds; setting it clamps to the clip.
    float Time() const { return m_time; }
    void Time(float seconds);

    void Play();
    // Plays the clip once over whatever plays, at Volume() × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    // Stops the clip (rewound) and the one-shots.
    void Stop();
    bool IsPlaying() const { return m_playing && !m_paused; }

    static void Describe(TypeDescriber<AudioSource>& d);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
    };

    bool CanPlay(const char* operation) const;
    void Advance(float seconds);
    // What the listener hears: volume, mute and the listener's volume.
    float Audible(float volumeScale) const;

    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_spatialBlend = 0.0f;

    float m_time = 0.0f;
    bool m_playing = false;
    bool m_paused = false;
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
