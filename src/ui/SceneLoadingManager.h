#pragma once
// Switching scenes through the "Loading" scene, which shows a picture and a tip while the next scene
// loads in the background.
#include <string>

namespace VornQel {

class SceneLoadingManager {
public:
    SceneLoadingManager() = delete;

    // The scene the loading scene loads in the background.
    static inline std::string s_nextSceneName;
    // The scene that was current when a move through the loading scene began.
    static inline std::string s_lastSceneName;
    // The scene that the "Loading" scene last began to load; set again when the load completes. The
    // battle's spawn information is looked up by it.
    static inline std::string s_currSceneName;
    // The loading scene starts its background load only while this is on.
    static inline bool s_bSwitch = true;

    // Loads "Loading" at once, which then loads `name`: no fade-out, the scene stack untouched.
    static void SwitchScene(const std::string& name);
};

}  // namespace VornQel
