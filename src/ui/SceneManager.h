#pragma once
// The scene switcher on "Fade Anchor": a stack of scene names, a 1 s fade-out before every switch, and
// the fade-in of UI and loading scenes once they have loaded. It survives scene loads.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

class SceneManager : public engine::Component {
    ENGINE_COMPONENT(SceneManager)
public:
    std::vector<std::string> stackScenes;  // top last

    // The switcher of "Fade Anchor", looked up again once the cached one is gone.
    static SceneManager* Instance();

    // "UIBase" clears the stack; a name is pushed; "" goes back one scene. Then a 1 s fade-out, after
    // which LoadScene loads the scene; a second call during the fade replaces the scene.
    void SwitchScene(std::string name);
    void Push(const std::string& name);
    // The top, removed; "UIBase" (nothing removed) when the stack is empty.
    std::string Pop();
    void Clear();
    // The top without removing it; "UIBase" when the stack is empty.
    std::string GetCurrentScene() const;
    // The fade's finish message: clears it and loads strSceneName.
    void LoadScene();

    static void Describe(engine::TypeDescriber<SceneManager>& d) {
        d.Message("LoadScene", &SceneManager::LoadScene);
    }

protected:
    void Awake() override;

private:
    void OnSceneLoaded(const std::string& name, int buildIndex);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // The scene that LoadScene loads.
        std::string strSceneName;
        engine::Ref<SceneManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline SceneManager::Statics SceneManager::s_statics;
inline void SceneManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
