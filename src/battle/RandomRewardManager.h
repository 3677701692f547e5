#pragma once
// Makes the reward chests of a battle from the scene's chest template.
#include "engine/core/SceneObject.h"

namespace VornQel {

class RandomRewardManager : public engine::Component {
    ENGINE_COMPONENT(RandomRewardManager)
public:
    static RandomRewardManager* Instance() { return s_instance.Get(); }

    engine::Ref<engine::SceneObject> chestTemplate;

    // A copy of the template at the position, unrotated; nullptr without a template.
    engine::SceneObject* CreateChest(const engine::Vector3& position);

    void Awake() override { s_instance = this; }

    static void Describe(engine::TypeDescriber<RandomRewardManager>& d) {
        d.Param("chestTemplate", &RandomRewardManager::chestTemplate);
    }

private:
    static inline engine::Ref<RandomRewardManager> s_instance;
};

}  // namespace VornQel
