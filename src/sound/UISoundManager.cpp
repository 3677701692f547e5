/*
 * Finds the scene's sound holder on demand and plays its two sounds, each of which stays silent
 * while its reference is unset.
 */
#include "sound/UISoundManager.h"

#include "engine/core/SceneObject.h"

namespace VornQel {

void UISoundManager::Describe(engine::TypeDescriber<UISoundManager>& d) {
    d.Param("levelUpSound", &UISoundManager::levelUpSound);
    d.Param("breakSound", &UISoundManager::breakSound);
}

UISoundManager* UISoundManager::Instance() {
    // A failed search leaves the cache empty, so the next call searches again and callers must
    // expect nullptr.
    if (!s_statics.mInstance)
        if (engine::SceneObject* go = engine::SceneObject::Find("UISound"))
            s_statics.mInstance = go->GetComponent<UISoundManager>();
    return s_statics.mInstance.Get();
}

void UISoundManager::PlayLevelUpSound() {
    if (levelUpSound) levelUpSound->Play();
}

void UISoundManager::PlayBreakSound() {
    if (breakSound) breakSound->Play();
}

}  // namespace VornQel
