#pragma once
// The component of the "Loading" scene: a random loading picture and tip on its first frame, then the
// background load of SceneLoadingManager::s_statics.nextSceneName, which the engine activates when ready.
#include <memory>

#include "engine/assets/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class SceneLoading : public engine::Component {
    ENGINE_COMPONENT(SceneLoading)
public:
    engine::Ref<engine::ui::Texture> characterIcon;
    engine::Ref<engine::ui::Label> tips;

    static void Describe(engine::TypeDescriber<SceneLoading>& d) {
        d.Param("characterIcon", &SceneLoading::characterIcon);
        d.Param("tips", &SceneLoading::tips);
    }

protected:
    void Start() override;
    void Update() override;

private:
    bool m_bLoaded = false;
    float m_timer = 0.0f;
    std::shared_ptr<engine::SceneLoadOperation> m_unloadProcess;
    std::shared_ptr<engine::SceneLoadOperation> m_loadProcess;
};

// The intro-movie scene: the movie the new player must watch, then the tutorial battle.
class UINewPlayerCGExcessiveManager : public engine::Component {
    ENGINE_COMPONENT(UINewPlayerCGExcessiveManager)
public:
    // The new player's tutorial battle that follows the intro.
    static constexpr const char* kTutorialBattleScene = "NEW MAP";

protected:
    void Start() override;
};

}  // namespace VornQel
