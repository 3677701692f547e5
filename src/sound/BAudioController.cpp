/*
 * Turns an event path into a triggered sound event, keeping the loaded copies as children so that
 * later calls find them by name instead of loading again. PlayAudio lets the hook change the path,
 * looks for a copy, makes one if needed and triggers it; StopAudio looks in the same place.
 * AudioControllerEx only picks the name and passes it on to the controller on its own object.
 */
#include "sound/BAudioController.h"

#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

void BAudioController::PlayAudio(std::string objName) {
    if (!useAuidoEvent || objName == "NULL") return;
    // The hook may rename the event.
    if (onAudioEventPlay) onAudioEventPlay(objName);
    // The copy is named after the last segment of the path.
    const std::size_t slash = objName.rfind('/');
    // "Boss/Roar" gives the short name "Roar", while the resource is still loaded by its full
    // path, "SoundEvent/Boss/Roar".
    const std::string shortName = slash == std::string::npos ? objName : objName.substr(slash + 1);
    // The "Audio" child that holds the loaded events.
    engine::Transform& own = GetTransform();
    engine::Transform* audio = own.Find("Audio");
    if (!audio) {
        engine::SceneObject* go = engine::SceneObject::Create("Audio", &GetObject());
        go->GetTransform().LocalPosition({0.0f, 0.0f, 0.0f});
        audio = &go->GetTransform();
    }
    // The event, loaded once.
    engine::Transform* loaded = own.Find("Audio/" + shortName);
    if (!loaded) {
        engine::SceneObject* tmpl = engine::AssetDocument::LoadTemplate("SoundEvent/" + objName);
        engine::SceneObject* copy = tmpl ? engine::Instantiate(*tmpl, &audio->GetObject()) : nullptr;
        if (!copy) {
            engine::Log::Warning(objName + " is null");
            return;
        }
        // The lookup above and StopAudio search by this name; under any other name the copy would
        // not be found and each call would load one more.
        copy->Name(shortName);
        copy->GetTransform().LocalPosition({0.0f, 0.0f, 0.0f});
        loaded = &copy->GetTransform();
    }
    if (auto* evt = loaded->GetObject().GetComponent<IBAudioEvent>()) evt->Trigger();
}

void BAudioController::StopAudio(const std::string& audioName) {
    engine::SceneObject* loaded = GetObject().FindChild("Audio/" + audioName);
    if (!loaded) {
        engine::Log::Warning("Audio/" + audioName + " is null");
        return;
    }
    // An object without an IBAudioEvent component is passed over silently here, as in PlayAudio.
    if (auto* evt = loaded->GetComponent<IBAudioEvent>(); evt && evt->isLoop()) evt->Stop();
}

void BAudioController::SetAudioEventPlayDelegate(OnAudioEventPlay onAudioEventDelegate) {
    onAudioEventPlay = std::move(onAudioEventDelegate);
}

// ---- AudioControllerEx ----

void AudioControllerEx::Describe(engine::TypeDescriber<AudioControllerEx>& d) {
    d.Param("isElite", &AudioControllerEx::isElite);
    d.Message("PlayAudioWithCondition", &AudioControllerEx::PlayAudioWithCondition);
}

void AudioControllerEx::Awake() { m_AudioController = GetComponent<BAudioController>(); }

void AudioControllerEx::PlayAudioWithCondition(std::string sName) {
    if (!m_AudioController) return;
    // Added before PlayAudio runs, so its hook sees the name with the suffix.
    if (isElite) sName += "_Elite";
    m_AudioController->PlayAudio(sName);
}

}  // namespace VornQel
