#pragma once
// Switching scenes through the "Loading" scene, which shows a picture and a tip while the next scene
// loads in the background.
#include <string>

namespace VornQel {

class SceneLoadingManager {
public:
    SceneLoadingManager() = delete;

    // The scene the loading scene loads in the background.
    static std::string& s_nextSceneName;
    // The scene that was current when a move through the loading scene began.
    static std::string& s_lastSceneName;
    // The scene that the "Loading" scene last began to load; set again when the load completes. The
    // battle's spawn information is looked up by it.
    static std::string& s_currSceneName;
    // The loading scene starts its background load only while this is on.
    static bool& s_bSwitch;
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::string nextSceneName;
        std::string lastSceneName;
        std::string currSceneName;
        bool bSwitch = true;
    };
    static Statics s_statics;
    static void ResetStatics();

    // Loads "Loading" at once, which then loads `name`: no fade-out, the scene stack untouched.
    static void SwitchScene(const std::string& name);
};

inline SceneLoadingManager::Statics SceneLoadingManager::s_statics;
inline decltype(SceneLoadingManager::Statics::nextSceneName)& SceneLoadingManager::s_nextSceneName =
    SceneLoadingManager::s_statics.nextSceneName;
inline decltype(SceneLoadingManager::Statics::lastSceneName)& SceneLoadingManager::s_lastSceneName =
    SceneLoadingManager::s_statics.lastSceneName;
inline decltype(SceneLoadingManager::Statics::currSceneName)& SceneLoadingManager::s_currSceneName =
    SceneLoadingManager::s_statics.currSceneName;
inline decltype(SceneLoadingManager::Statics::bSwitch)& SceneLoadingManager::s_bSwitch =
    SceneLoadingManager::s_statics.bSwitch;
inline void SceneLoadingManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
