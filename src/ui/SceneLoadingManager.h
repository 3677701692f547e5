#pragma once
// Switching scenes through the "Loading" scene, which shows a picture and a tip while the next scene
// loads in the background.
#include <string>

namespace VornQel {

class SceneLoadingManager {
public:
    SceneLoadingManager() = delete;

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // The scene the loading scene loads in the background.
        std::string nextSceneName;
        // The scene that was current when a move through the loading scene began.
        std::string lastSceneName;
        // The scene that the "Loading" scene last began to load; set again when the load completes. The
        // battle's spawn information is looked up by it.
        std::string currSceneName;
        // The loading scene starts its background load only while this is on.
        bool bSwitch = true;
    };
    static Statics s_statics;
    static void ResetStatics();

    // Loads "Loading" at once, which then loads `name`: no fade-out, the scene stack untouched.
    static void SwitchScene(const std::string& name);
};

inline SceneLoadingManager::Statics SceneLoadingManager::s_statics;
inline void SceneLoadingManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
