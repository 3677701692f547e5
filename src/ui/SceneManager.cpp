#include "ui/SceneManager.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "ui/FadeInfoScript.h"

namespace VornQel {

SceneManager* SceneManager::Instance() {
    if (!s_statics.mInstance)
        if (engine::SceneObject* anchor = engine::SceneObject::Find("Fade Anchor"))
            s_statics.mInstance = anchor->GetComponent<SceneManager>();
    return s_statics.mInstance.Get();
}

void SceneManager::Awake() {
    engine::SceneLoader::SceneLoaded().Add(
        this, [this](const std::string& name, int index) { OnSceneLoaded(name, index); });
}

void SceneManager::SwitchScene(std::string name) {
    // "UIBase" starts the stack again.
    if (name == "UIBase") Clear();
    // Push, or go back one scene.
    if (!name.empty()) {
        Push(name);
    } else {
        Pop();
        name = GetCurrentScene();
    }
    // Every switch shows in the log.
    engine::Log::Info("############  " + name + "  ############");
    // The scene to load once covered.
    s_statics.strSceneName = name;
    // Cover the screen, then load.
    if (FadeInfoScript* fade = FadeInfoScript::Instance()) {
        fade->FadeOut(1.0f);
        fade->SubFinishEvent(&GetObject(), "LoadScene");
    }
}

void SceneManager::Push(const std::string& name) { stackScenes.push_back(name); }

std::string SceneManager::Pop() {
    if (stackScenes.empty()) return "UIBase";
    std::string top = stackScenes.back();
    stackScenes.pop_back();
    return top;
}

void SceneManager::Clear() { stackScenes.clear(); }

std::string SceneManager::GetCurrentScene() const {
    return stackScenes.empty() ? "UIBase" : stackScenes.back();
}

void SceneManager::LoadScene() {
    if (FadeInfoScript* fade = FadeInfoScript::Instance()) fade->SubFinishEvent(nullptr, "");
    engine::SceneLoader::LoadScene(s_statics.strSceneName);
}

void SceneManager::OnSceneLoaded(const std::string& name, int buildIndex) {
    engine::Log::Warning("Scene loaded: " + name);
    // The first scene of the build and the battle scenes are not faded in here; a battle fades in itself.
    const bool loading = name.starts_with("Load");
    if (buildIndex == 0 || !(loading || name.starts_with("UI"))) return;
    if (FadeInfoScript* fade = FadeInfoScript::Instance()) {
        fade->FadeIn(loading ? 0.1f : 1.0f);
        fade->SubFinishEvent(nullptr, "");
    }
}

}  // namespace VornQel
