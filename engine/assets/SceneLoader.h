#pragma once
// Scenes by name, with build indexes from "Scenes/index". A load replaces the scene at the end of the
// frame: non-persistent objects are destroyed, the new scene's objects created and woken together,
// then the scene-loaded event reaches every subscriber.
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct SceneLoadOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool failed = false;
    // Readiness for routines that wait on the load.
    bool Ready() const { return isDone; }
};

class SceneLoader {
public:
    static constexpr int kAsyncFrames = 3;

    // Reads the scene index; false (with an error line) when it is missing or malformed.
    static bool LoadIndex();
    static int BuildIndex(const std::string& name);  // -1 when unknown
    static std::string NameOf(int buildIndex);       // empty when unknown
    static int SceneCount();

    // At the end of the current frame; an unknown name logs an error and keeps the current scene.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Activated after a few frames, the same way.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Loads at once (the application's first scene, tests).
    static bool LoadNow(const std::string& name);

    static const std::string& ActiveSceneName();
    static int ActiveSceneIndex();
    static Event<const std::string&, int>& SceneLoaded();

    static void Reset();
};

}  // namespace engine
