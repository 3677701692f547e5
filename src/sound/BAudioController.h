#pragma once
// Loads sound event resources ("SoundEvent/" + path) by path under its object's child "Audio" and
// triggers them; a loaded copy is named after the path's last segment and reused by every later call
// with that name. Subclasses elsewhere in the game add behaviour.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace VornQel {

class BAudioController : public engine::Component {
    ENGINE_COMPONENT(BAudioController)
public:
    // May replace the event path before it is used.
    using OnAudioEventPlay = std::function<void(std::string& path)>;

    // False silences the controller.
    bool useAuidoEvent = true;
    OnAudioEventPlay onAudioEventPlay;

    // "NULL" names no sound: silence without a warning.
    void PlayAudio(std::string objName);
    // Stops the loaded event of that short name, only when it loops: a one-shot is left to finish.
    void StopAudio(const std::string& audioName);
    void SetAudioEventPlayDelegate(OnAudioEventPlay onAudioEventDelegate);
    void PreLoad() {}

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        d.Param("useAuidoEvent", &BAudioController::useAuidoEvent);
    }
};

// Beside a controller: the target of animation events that name a sound, with an elite variant.
class AudioControllerEx : public engine::Component {
    ENGINE_COMPONENT(AudioControllerEx)
public:
    bool isElite = false;
    engine::Ref<BAudioController> m_AudioController;

    // Plays sName, or sName + "_Elite" for an elite; nothing without a controller on the object.
    void PlayAudioWithCondition(std::string sName);

    static void Describe(engine::TypeDescriber<AudioControllerEx>& d);

protected:
    void Awake() override;
};

}  // namespace VornQel
