/*
 * Maps child names to sound events once, in the constructor, and plays or stops them by name.
 * Animation events take a longer path: the model's AudioManagerEvents component receives them and
 * forwards to the AudioManager it was linked to by ReceiveAnimationEvents. That link is a raw
 * pointer, so this class has to clear it.
 */
#include "sound/AudioManager.h"

#include "engine/core/Log.h"

namespace VornQel {

void AudioManagerEvents::Describe(engine::TypeDescriber<AudioManagerEvents>& d) {
    d.Message("PlayAudio", &AudioManagerEvents::PlayAudio);
}

void AudioManagerEvents::PlayAudio(std::string name) {
    if (m_audioManager) m_audioManager->PlayAudio(name);
}

AudioManager::AudioManager(Character* callBack, engine::SceneObject* characterObject) : m_object(callBack) {
    engine::Transform* audios =
        characterObject ? characterObject->FindChild<engine::Transform>("Audios") : nullptr;
    if (!audios) return;
    for (int i = 0; i < audios->ChildCount(); ++i) {
        engine::SceneObject& child = audios->GetChild(i)->GetObject();
        // Characters are set up while their pooled objects are still inactive.
        auto* evt = child.GetComponentInChildren<IBAudioEvent>(true);
        if (!evt) continue;
        // One sound per name: a second child of the same name would silently replace the first.
        if (!m_audios.emplace(child.Name(), evt).second)
            engine::Log::Error("Audios of " + characterObject->Name() + ": " + child.Name() +
                               " is there twice; the first is kept");
    }
}

AudioManager::~AudioManager() {
    // The component belongs to the model and can outlive this object; an animation event arriving
    // later would otherwise call through a dangling pointer.
    if (m_receiver) m_receiver->m_audioManager = nullptr;
}

void AudioManager::PlayAudio(const std::string& name) {
    auto it = m_audios.find(name);
    if (it != m_audios.end() && it->second) it->second->Trigger();
}

void AudioManager::StopAudio(const std::string& name) {
    auto it = m_audios.find(name);
    if (it != m_audios.end() && it->second) it->second->Stop();
}

void AudioManager::ReceiveAnimationEvents(engine::SceneObject& model) {
    AudioManagerEvents* receiver = model.GetComponent<AudioManagerEvents>();
    if (!receiver) receiver = model.AddComponent<AudioManagerEvents>();
    // When another model takes over, the former one is unlinked so its events no longer sound
    // here. Repeating the call with the same model changes nothing.
    if (m_receiver && m_receiver.Get() != receiver) m_receiver->m_audioManager = nullptr;
    receiver->m_audioManager = this;
    m_receiver = receiver;
}

}  // namespace VornQel
