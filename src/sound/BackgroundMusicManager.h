#pragma once
// The persistent music switcher. It keeps one current track and one paused previous track, each under
// its own child object with a sound controller, so that going back to the previous track (battle ->
// menu) resumes it instead of loading it again. It pauses and resumes its tracks' sources directly; only
// a first load goes through the sound event and so through the sound manager.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "sound/BAudioController.h"

namespace VornQel {

class BackgroundMusicManager : public engine::Component {
    ENGINE_COMPONENT(BackgroundMusicManager)
public:
    enum class MusicType {
        UI_BG = 0,
        BGM_Channel = 1,
        BGM_Laboratory = 2,
        BGM_Ruin = 3,
        BGM_BOSS = 4,
        BGM_Victory = 5,
        BGM_Failure = 6
    };

    // The track name of a type; any other value is the menu theme.
    static std::string TrackName(MusicType type);

    void PlayBackgroundMusic(MusicType type);
    void PlayBackgroundMusic(const std::string& musicFileName);
    // Stops the current track when it loops; nothing without one.
    void StopBG();
    static BackgroundMusicManager* Instance() { return s_statics.sInstance.Get(); }

    const std::string& CurrentName() const { return m_curAudioName; }
    const std::string& LastName() const { return m_LastAudioName; }
    BAudioController* Current() const { return m_CurrentAudioController.Get(); }
    BAudioController* Last() const { return m_LastAudioController.Get(); }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BackgroundMusicManager> sInstance;
    };
    static Statics s_statics;
    static void ResetStatics();

protected:
    void Awake() override;

private:
    // The audio source of a track's loaded event, or nullptr before it is loaded.
    static engine::AudioSource* LoadedSource(const BAudioController& controller, const std::string& name);
    void Resume(const std::string& name);

    engine::Ref<BAudioController> m_LastAudioController;
    engine::Ref<BAudioController> m_CurrentAudioController;
    std::string m_LastAudioName;
    std::string m_curAudioName;
};

inline BackgroundMusicManager::Statics BackgroundMusicManager::s_statics;
inline void BackgroundMusicManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
