#pragma once
// Switching scenes through the "Loading" scene. So far it carries the name of the scene being loaded,
// which the battle's spawn information is looked up by.
#include <string>

namespace VornQel {

class SceneLoadingManager {
public:
    // The scene that the "Loading" scene last began to load; set again when the load completes.
    static inline std::string s_currSceneName;
};

}  // namespace VornQel
