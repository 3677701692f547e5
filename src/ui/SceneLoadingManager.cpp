/*
 * Notes the active scene and the wanted one before loading "Loading", whose component then reads
 * nextSceneName.
 */
#include "ui/SceneLoadingManager.h"

#include "engine/assets/SceneLoader.h"

namespace VornQel {

void SceneLoadingManager::SwitchScene(const std::string& name) {
    s_statics.lastSceneName = engine::SceneLoader::ActiveSceneName();
    s_statics.nextSceneName = name;
    engine::SceneLoader::LoadScene("Loading");
}

}  // namespace VornQel
