#include "sound/BAudioManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/App.h"
#include "engine/services/Settings.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/BAudioLimitTimeAndCount.h"
#include "sound/IBAudioEvent.h"
#include "sound/IBAudioRule.h"

namespace VornQel {

// ---- Creation ----

BAudioManager* BAudioManager::instance() {
    if (s_statics.instance) return s_statics.instance.Get();
    if (!engine::App::IsRunning()) return nullptr;
    engine::SceneObject* go = engine::SceneObject::Create("BAudioManager");
    engine::DontDestroyOnLoad(go);
    auto* manager = go->AddComponent<BAudioManager>();
    // While a document is being built, waking waits; the new manager is the current one all the same.
    if (!s_statics.instance) s_statics.instance = manager;
    return s_statics.instance.Get();
}

bool BAudioManager::checkInstance() { return static_cast<bool>(s_statics.instance); }

void BAudioManager::Awake() {
    // Only one manager: a newer one removes the older one's object.
    if (s_statics.instance && s_statics.instance.Get() != this)
        engine::Destroy(&s_statics.instance->GetObject());
    // The game's listener: the scene's, or a persistent one of our own.
    engine::AudioListener* listener = engine::SceneObject::FindObjectOfType<engine::AudioListener>();
    if (!listener) {
        engine::SceneObject* go = engine::SceneObject::Create("AudioListener");
        engine::DontDestroyOnLoad(go);
        listener = go->AddComponent<engine::AudioListener>();
    }
    audioListener = listener;
    s_statics.instance = this;
}

void BAudioManager::OnDestroy() {
    // An older manager removed by a newer one must not unregister its successor.
    if (s_statics.instance.Get() == this) s_statics.instance.Reset();
}

std::string BAudioManager::SampleName(const engine::SceneObject& go) {
    const std::string& name = go.Name();
    return name.substr(0, name.find("(Clone)"));
}

// ---- Playing and stopping ----

BAudioManager::AudioInfo* BAudioManager::Entry(engine::AudioSource* audio) {
    return m_playAudios.Find(audio->InstanceId());
}

void BAudioManager::PlaySound(engine::AudioSource* audio, const Clip& clip, bool loop, bool cutoff,
                              bool talk) {
    Play(audio, clip, loop, cutoff, talk, true);
}

void BAudioManager::PlaySound(engine::AudioSource* audio, const Clip& clip, bool loop) {
    PlaySound(audio, clip, loop, false, false);
}

void BAudioManager::PlayTalk(engine::AudioSource* audio, const Clip& clip, bool loop, bool talk) {
    PlaySound(audio, clip, loop, true, talk);
}

void BAudioManager::PlayMusic(engine::AudioSource* audio, const Clip& clip, bool loop, bool cutoff) {
    Play(audio, clip, loop, cutoff, false, false);
}

void BAudioManager::PlayMusic(engine::AudioSource* audio, const Clip& clip, bool loop) {
    PlayMusic(audio, clip, loop, false);
}

void BAudioManager::Play(engine::AudioSource* audio, const Clip& clip, bool loop, bool cutoff, bool talk,
                         bool sfx) {
    // Without a source or a clip there is nothing to time, record or start.
    if (!audio || !clip) {
        engine::Log::Warning(std::string(sfx ? "PlaySound" : "PlayMusic") + ": no " +
                             (audio ? "clip" : "source") +
                             (audio ? " for " + audio->GetObject().Name() : std::string()));
        return;
    }
    // The rules of the sample name; a pitch that holds the position still ends with the clip's length.
    const float pitch = audio->Pitch();
    const float length = pitch > 0.0f ? clip->Length() / pitch : clip->Length();
    if (!TryPlay(&audio->GetObject(), length)) return;
    // The entry: made once, later requests refresh only the volume.
    if (AudioInfo* entry = Entry(audio)) {
        entry->volume = audio->Volume();
    } else {
        AudioInfo info;
        info.audioEvt = audio->GetObject().GetComponent<IBAudioEvent>();
        info.loop = loop;
        info.sfx = sfx;
        info.volume = audio->Volume();
        info.talk = sfx && talk;
        info.source = audio;
        m_playAudios.Set(audio->InstanceId(), std::move(info));
    }
    // The factor: music always, effects unless they are talk.
    if (!sfx)
        audio->Volume(audio->Volume() * m_musicVolume);
    else if (!talk)
        audio->Volume(audio->Volume() * m_soundVolume);
    const bool on = sfx ? m_isSoundOn : m_isMusicOn;
    // A loop takes the source over.
    if (loop) {
        audio->Loop(true);
        audio->Clip(clip);
        if (on) audio->Play();
        return;
    }
    // A one-shot either restarts the source with the clip or overlaps what it plays.
    audio->Loop(false);
    if (cutoff) audio->Clip(clip);
    if (!on) return;
    if (cutoff)
        audio->Play();
    else
        audio->PlayOneShot(clip);
}

void BAudioManager::StopSound(engine::AudioSource* audio) {
    if (!audio) return;
    audio->Stop();
    TryStop(&audio->GetObject());
    m_playAudios.Remove(audio->InstanceId());
}

void BAudioManager::StopMusic(engine::AudioSource* audio) { StopSound(audio); }

void BAudioManager::Pause(engine::AudioSource* audio) {
    if (audio) audio->Pause();
}

void BAudioManager::StopAll() {
    std::vector<engine::Ref<IBAudioEvent>> events;
    for (const auto& [id, info] : m_playAudios) events.push_back(info.audioEvt);
    for (const auto& evt : events)
        if (evt) evt->Stop();
    m_playAudios.Clear();
}

// ---- Rules ----

bool BAudioManager::TryPlay(engine::SceneObject* go, float length) {
    if (!go) return false;
    const auto* rules = m_audio_rules.Find(SampleName(*go));
    if (!rules) return true;
    const std::string name = SampleName(*go);
    const double overTime = engine::Clock::RealtimeSinceStartup() + length;
    // A rule may stop another sound, which comes back here; the walk keeps its own copy.
    const std::vector<engine::Ref<IBAudioRule>> walk = *rules;
    for (const auto& rule : walk) {
        // A rule whose object is gone has no slots left to judge with.
        if (!rule) continue;
        if (!rule->Try(name, go, overTime)) return false;
    }
    return true;
}

void BAudioManager::TryStop(engine::SceneObject* go) {
    if (!go) return;
    const auto* rules = m_audio_rules.Find(SampleName(*go));
    if (!rules) return;
    const std::vector<engine::Ref<IBAudioRule>> walk = *rules;
    for (const auto& rule : walk)
        if (rule) rule->Stop(go);
}

void BAudioManager::RegistRule(const std::string& name, IBAudioRule* rule) {
    m_audio_rules[name].push_back(rule);
}

void BAudioManager::ClearRegistRule() { m_audio_rules.Clear(); }

void BAudioManager::ClearMemory() {
    if (s_statics.instance) s_statics.instance->ClearRegistRule();
    BAudioEffectRandom::ClearMemory();
    BAudioLimitTimeAndCount::ClearRecords();
}

// ---- Switches and volumes ----

void BAudioManager::isMusicOn(bool value) {
    if (value == m_isMusicOn) return;
    m_isMusicOn = value;
    for (auto& [id, info] : m_playAudios) {
        if (info.sfx || !info.source) continue;
        if (value)
            info.source->Play();
        else
            info.source->Pause();
    }
    engine::Settings::SetInt("MusicOff", value ? 0 : 1);
}

void BAudioManager::isSoundOn(bool value) {
    if (value == m_isSoundOn) return;
    m_isSoundOn = value;
    // A trigger may add entries; the walk keeps its own copy.
    std::vector<AudioInfo> entries;
    for (const auto& [id, info] : m_playAudios) entries.push_back(info);
    for (const AudioInfo& info : entries) {
        if (!info.sfx) continue;
        if (value) {
            if (info.loop && info.audioEvt) info.audioEvt->Trigger();
        } else if (info.source) {
            info.source->Stop();
        }
    }
    engine::Settings::SetInt("SoundOff", value ? 0 : 1);
}

void BAudioManager::musicVolume(float value) {
    m_musicVolume = std::clamp(value, 0.0f, 1.0f);
    for (auto& [id, info] : m_playAudios)
        if (!info.sfx && info.source) info.source->Volume(m_musicVolume * info.volume);
}

void BAudioManager::soundVolume(float value) {
    m_soundVolume = std::clamp(value, 0.0f, 1.0f);
    for (auto& [id, info] : m_playAudios)
        if (info.sfx && info.source) info.source->Volume(m_soundVolume * info.volume);
}

// ---- Per-frame sweep and talk ducking ----

void BAudioManager::Update() {
    // Finished events, ended talk and destroyed sources leave the table; any playing talk ducks.
    m_talkPlaying = false;
    m_sweep.clear();
    for (const auto& [id, info] : m_playAudios) {
        if (!info.source) {
            m_sweep.push_back(id);
            continue;
        }
        if (const IBAudioEvent* evt = info.audioEvt.Get(); evt && !evt->isPlaying()) {
            m_sweep.push_back(id);
            continue;
        }
        if (info.talk) {
            if (info.source->IsPlaying())
                m_talkPlaying = true;
            else
                m_sweep.push_back(id);
        }
    }
    for (std::int64_t id : m_sweep) m_playAudios.Remove(id);
    const float step = engine::Clock::DeltaTime();
    if (m_talkPlaying) {
        // Fall to half over m_volumeDaownTime; once down the factor holds until the talk ends.
        if (m_volumeState == SoundVolumeState::Down) return;
        if (m_volumeAdjustTimer < m_volumeDaownTime && m_soundVolume > 0.5f) {
            m_volumeAdjustTimer += step;
            m_soundVolume = std::clamp(m_soundVolume - (0.5f / m_volumeDaownTime) * step, 0.0f, 1.0f);
            if (m_volumeAdjustTimer >= m_volumeDaownTime) {
                m_volumeAdjustTimer = 0.0f;
                m_volumeState = SoundVolumeState::Down;
                m_soundVolume = 0.5f;
            }
            ApplyDucking();
        }
    } else if (m_volumeState == SoundVolumeState::Down) {
        // Rise back to 1 over m_volomuUpTime.
        if (m_volumeAdjustTimer < m_volomuUpTime && m_soundVolume < 1.0f) {
            m_volumeAdjustTimer += step;
            m_soundVolume = std::clamp(m_soundVolume + (0.5f / m_volomuUpTime) * step, 0.0f, 1.0f);
            if (m_volumeAdjustTimer >= m_volomuUpTime) {
                m_volumeAdjustTimer = 0.0f;
                m_volumeState = SoundVolumeState::Normal;
                m_soundVolume = 1.0f;
            }
            ApplyDucking();
        }
    } else {
        // Quiet and not ducked: the factor is 1 again (a set value does not outlive a quiet frame).
        m_soundVolume = 1.0f;
    }
}

void BAudioManager::ApplyDucking() {
    for (auto& [id, info] : m_playAudios)
        if (!info.talk && info.source) info.source->Volume(m_soundVolume * info.volume);
}

}  // namespace VornQel
