#pragma once
// A battle character's named sounds: the sound events placed under the children of its object's
// "Audios" child, each by the child's name ("Death", "Skill", the names of its model's animation events).
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

class Character;
class AudioManager;

// On the character's model: receives the "PlayAudio" animation events and hands them to the sound map.
class AudioManagerEvents : public engine::Component {
    ENGINE_COMPONENT(AudioManagerEvents)
public:
    void PlayAudio(std::string name);

    static void Describe(engine::TypeDescriber<AudioManagerEvents>& d);

private:
    friend class AudioManager;
    AudioManager* m_audioManager = nullptr;  // cleared when the map goes first
};

class AudioManager {
public:
    // Builds the map from `characterObject`'s child "Audios"; without one the map stays empty.
    AudioManager(Character* callBack, engine::SceneObject* characterObject);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Names not in the map are ignored.
    void PlayAudio(const std::string& name);
    void StopAudio(const std::string& name);
    // Lets the model's animation events reach PlayAudio by name.
    void ReceiveAnimationEvents(engine::SceneObject& model);

    Character* m_object = nullptr;
    std::unordered_map<std::string, engine::Ref<IBAudioEvent>> m_audios;

private:
    engine::Ref<AudioManagerEvents> m_receiver;
};

}  // namespace VornQel
