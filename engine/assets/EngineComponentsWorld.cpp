/*
 * Enters the animation, particle, audio, camera and renderer types in ComponentRegistry. These
 * live directly in the engine namespace, unlike the widget families, whose types come from the
 * nested ui namespace.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterWorldComponents() {
    ComponentRegistry::Of<Animation>();
    ComponentRegistry::Of<Animator>();
    ComponentRegistry::Of<ParticleSystem>();
    ComponentRegistry::Of<AudioSource>();
    ComponentRegistry::Of<AudioListener>();
    ComponentRegistry::Of<Camera>();
    ComponentRegistry::Of<Renderer>();
}

}  // namespace engine
