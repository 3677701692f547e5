#include "sound/BackgroundMusicManager.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

namespace {

bool MusicOn() { return DataCenter::Save().PlayMusic(); }

}  // namespace

std::string BackgroundMusicManager::TrackName(MusicType type) {
    switch (type) {
        case MusicType::UI_BG:
            return "BGM_Theme";
        case MusicType::BGM_Channel:
            return "BGM_Channel";
        case MusicType::BGM_Laboratory:
            return "BGM_Laboratory";
        case MusicType::BGM_Ruin:
            return "BGM_Ruin";
        case MusicType::BGM_BOSS:
            return "BGM_BOSS";
        case MusicType::BGM_Victory:
            return "BGM_Victory";
        case MusicType::BGM_Failure:
            return "BGM_Failure";
    }
    return "BGM_Theme";
}

void BackgroundMusicManager::Awake() {
    // A later manager takes over the registration without removing the earlier one.
    s_statics.sInstance = this;
    engine::DontDestroyOnLoad(&GetObject());
}

engine::AudioSource* BackgroundMusicManager::LoadedSource(const BAudioController& controller,
                                                          const std::string& name) {
    return controller.GetObject().FindChild<engine::AudioSource>("Audio/" + name);
}

void BackgroundMusicManager::PlayBackgroundMusic(MusicType type) { PlayBackgroundMusic(TrackName(type)); }

void BackgroundMusicManager::PlayBackgroundMusic(const std::string& musicFileName) {
    const std::string name = musicFileName;  // the argument may be one of our own names
    if (name == m_LastAudioName) {
        // Back to the previous track: the current one is dropped.
        if (!m_CurrentAudioController) return;
        engine::Destroy(&m_CurrentAudioController->GetObject());
        if (!m_LastAudioController) {
            // The previous track was left for good ("Mus_intro"): no track now.
            m_CurrentAudioController.Reset();
            m_curAudioName.clear();
            return;
        }
        m_CurrentAudioController = m_LastAudioController;
        m_curAudioName = m_LastAudioName;
        m_LastAudioController.Reset();
        m_LastAudioName.clear();
        Resume(name);
        return;
    }
    if (name != m_curAudioName) {
        // A new track; only one paused track is held.
        engine::SceneObject* track = engine::SceneObject::Create(name, &GetObject());
        track->GetTransform().LocalPosition({0.0f, 0.0f, 0.0f});
        if (m_LastAudioController) engine::Destroy(&m_LastAudioController->GetObject());
        m_LastAudioController.Reset();
        if (m_CurrentAudioController) {
            if (m_curAudioName == "Mus_intro") {
                engine::Destroy(&m_CurrentAudioController->GetObject());
                m_CurrentAudioController.Reset();
            } else if (engine::AudioSource* source =
                           LoadedSource(*m_CurrentAudioController, m_curAudioName)) {
                source->Pause();
            }
        }
        m_LastAudioController = m_CurrentAudioController;
        m_LastAudioName = m_curAudioName;
        m_CurrentAudioController = track->AddComponent<BAudioController>();
        m_curAudioName = name;
        if (MusicOn()) m_CurrentAudioController->PlayAudio(name);
        return;
    }
    // The current track asked for again: it plays on.
    Resume(name);
}

void BackgroundMusicManager::Resume(const std::string& name) {
    // A loaded track plays on from where it was; one never loaded (music was off) loads now.
    if (!m_CurrentAudioController || !MusicOn()) return;
    if (engine::AudioSource* source = LoadedSource(*m_CurrentAudioController, name))
        source->Play();
    else
        m_CurrentAudioController->PlayAudio(name);
}

void BackgroundMusicManager::StopBG() {
    if (m_CurrentAudioController) m_CurrentAudioController->StopAudio(m_curAudioName);
}

}  // namespace VornQel
