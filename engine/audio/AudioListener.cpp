/*
 * Keeps the master volume and pause flag as process-wide values, independent of any listener
 * object; the mixer reads the pause flag and sources read the volume. Listener components are
 * found by searching the scene when needed.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

float s_volume = 1.0f;
bool s_pause = false;

}  // namespace

float AudioListener::Volume() { return s_volume; }
void AudioListener::Volume(float volume) {
    // A volume of 1.5 becomes 1; NaN or infinity becomes 0, since clamping alone would let NaN
    // through.
    s_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}
bool AudioListener::Pause() { return s_pause; }
void AudioListener::Pause(bool paused) { s_pause = paused; }
void AudioListener::Reset() {
    s_volume = 1.0f;
    s_pause = false;
}

AudioListener* AudioListener::Active() {
    for (AudioListener* l : SceneObject::FindObjectsOfType<AudioListener>())
        if (l->Enabled()) return l;
    return nullptr;
}

// Stops at the first other active listener, so enabling one logs at most one warning.
void AudioListener::OnEnable() {
    for (AudioListener* l : SceneObject::FindObjectsOfType<AudioListener>())
        if (l != this && l->IsActiveAndEnabled()) {
            Log::Warning("There are 2 audio listeners in the scene: " + l->GetObject().Name() + " and " +
                         GetObject().Name());
            return;
        }
}

}  // namespace engine
