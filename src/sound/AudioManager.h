#pragma once
// A character's named sound events: the events under the character's child "Audios", each by its
// object's name.
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace VornQel {

class Character;
class IBAudioEvent;

class AudioManager {
public:
    explicit AudioManager(Character* owner);

    // Triggers the event of that name; a name without an event does nothing.
    void PlayAudio(const std::string& eventName);

private:
    std::map<std::string, engine::Ref<IBAudioEvent>> m_audios;
};

}  // namespace VornQel
