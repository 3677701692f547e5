#pragma once
// The sound manager: every sound of the game starts and stops through it. It keeps the table of the
// sources it was asked to play, applies the music and sound switches and volume factors, asks the rules
// registered for a sound's sample name before anything starts, and lowers the other sounds while a voice
// line plays (talk ducking). It lives on a persistent object "BAudioManager" made on first use.
//
// Delays and rules run on real time; the ducking ramps on the frame step, which stands still while the
// game is paused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class IBAudioEvent;
class IBAudioRule;

class BAudioManager : public engine::Component {
    ENGINE_COMPONENT(BAudioManager)
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    enum class SoundVolumeState { Normal = 0, Down = 1 };

    // One entry per source the manager was asked to play. The source is held weakly: an entry whose
    // source was destroyed with its scene is dropped by the next sweep and never touched.
    struct AudioInfo {
        engine::Ref<IBAudioEvent> audioEvt;
        bool loop = false;
        bool sfx = true;
        float volume = 1.0f;  // the source's own volume when the play was asked
        bool talk = false;
        engine::Ref<engine::AudioSource> source;
    };

    // The current manager; made on a new persistent object when there is none and the application
    // runs. Empty only while the application is not running.
    static BAudioManager* instance();
    static bool checkInstance();

    void PlaySound(engine::AudioSource* audio, const Clip& clip, bool loop, bool cutoff, bool talk);
    void PlaySound(engine::AudioSource* audio, const Clip& clip, bool loop);
    void PlayTalk(engine::AudioSource* audio, const Clip& clip, bool loop, bool talk);
    void PlayMusic(engine::AudioSource* audio, const Clip& clip, bool loop, bool cutoff);
    void PlayMusic(engine::AudioSource* audio, const Clip& clip, bool loop);
    void StopSound(engine::AudioSource* audio);
    void StopMusic(engine::AudioSource* audio);
    void Pause(engine::AudioSource* audio);
    void StopAll();

    bool TryPlay(engine::SceneObject* go, float length);
    void TryStop(engine::SceneObject* go);
    void RegistRule(const std::string& name, IBAudioRule* rule);
    void ClearRegistRule();
    // Empties the rule registry and the per-name memories of the sound events and limits.
    static void ClearMemory();

    bool isMusicOn() const { return m_isMusicOn; }
    void isMusicOn(bool value);
    bool isSoundOn() const { return m_isSoundOn; }
    void isSoundOn(bool value);
    float musicVolume() const { return m_musicVolume; }
    void musicVolume(float value);
    float soundVolume() const { return m_soundVolume; }
    void soundVolume(float value);
    engine::AudioListener* AudioListener() const { return audioListener.Get(); }

    // The object's name cut before its first "(Clone)": the key of the rule registry.
    static std::string SampleName(const engine::SceneObject& go);

    const engine::OrderedMap<std::int64_t, AudioInfo>& PlayAudios() const { return m_playAudios; }
    SoundVolumeState VolumeState() const { return m_volumeState; }
    bool TalkPlaying() const { return m_talkPlaying; }

    // Written directly by the save file's options, without the setters' side effects.
    bool m_isMusicOn = true;
    bool m_isSoundOn = true;
    // The other subsystems move and re-parent the listener's object.
    engine::Ref<engine::AudioListener> audioListener;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(engine::AudioSource* audio, const Clip& clip, bool loop, bool cutoff, bool talk, bool sfx);
    AudioInfo* Entry(engine::AudioSource* audio);
    // Sets every non-talk source to the ducking factor times its entry's volume.
    void ApplyDucking();

    engine::OrderedMap<std::int64_t, AudioInfo> m_playAudios;  // by the source's instance id
    engine::OrderedMap<std::string, std::vector<engine::Ref<IBAudioRule>>> m_audio_rules;
    float m_musicVolume = 1.0f;
    float m_soundVolume = 1.0f;
    bool m_talkPlaying = false;
    SoundVolumeState m_volumeState = SoundVolumeState::Normal;
    float m_volumeDaownTime = 0.5f;
    float m_volomuUpTime = 2.0f;
    float m_volumeAdjustTimer = 0.0f;
    std::vector<std::int64_t> m_sweep;  // kept between frames so the sweep allocates nothing

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BAudioManager> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BAudioManager::Statics BAudioManager::s_statics;
inline void BAudioManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
