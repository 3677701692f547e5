#pragma once
// A fresh, deterministic engine for one test: manual clock, its own resources and a private user data
// folder, frames stepped by hand.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine::testing {

class World {
public:
    // Resets every engine singleton; resources come from the repository's assets unless a test points
    // the root elsewhere or registers texts.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Steps `frames` frames of `dt` real seconds each.
    void Step(float dt = 1.0f / 30.0f, int frames = 1);
    // Loads a scene by name at once (as the end of a frame would).
    bool LoadScene(const std::string& name);
    // Adds the document as scene `name` (to an in-memory scene index) and loads it at once.
    bool LoadSceneDocument(const std::string& name, std::string xml);
    SceneObject* Find(std::string_view name) const { return SceneObject::Find(name); }

    // Input for the next frame: touches pass once, keys and mouse buttons stay as fed.
    void Touch(int fingerId, TouchPhase phase, Vector2 position) {
        Input::FeedTouch({fingerId, phase, position, {}});
    }
    void Key(KeyCode key, bool down) { Input::FeedKey(key, down); }

    // Raises the application's pause or resume, as the desktop runner does.
    void Pause(bool paused);
    void SetResourceRoot(std::string root);
    void RegisterResource(std::string path, std::string text);
    // The private user data folder of this world (the configuration's DataFolder).
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    static void ResetEngine();
    // A reset that every new world runs after the engine's: the program's own process-wide state, which
    // the engine does not know.
    static void SetFreshStart(void (*reset)());

private:
    std::filesystem::path m_dataFolder;
    std::vector<std::string> m_sceneNames;
};

}  // namespace engine::testing
