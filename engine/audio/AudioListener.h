#pragma once
// The single listener that hears the sources, and the statics every sound obeys.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    // Master volume 0 .. 1.
    static float Volume();
    static void Volume(float volume);
    // Holds every play position while true.
    static bool Pause();
    static void Pause(bool paused);
    // Full volume and no pause, as a new process starts.
    static void Reset();
    // The first enabled listener on an active object, in creation order; nullptr when there is none.
    static AudioListener* Active();

protected:
    // A second enabled listener is an error of the scene: a warning names both.
    void OnEnable() override;
};

}  // namespace engine
