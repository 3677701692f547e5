#pragma once
// Makes the reward chests of a battle from the scene's chest template.
#include "engine/core/SceneObject.h"

namespace VornQel {

class RandomRewardManager : public engine::Component {
    ENGINE_COMPONENT(RandomRewardManager)
public:
    static RandomRewardManager* Instance() { return s_statics.instance.Get(); }

    engine::Ref<engine::SceneObject> chestTemplate;

    // A copy of the template at the position, unrotated; nullptr without a template.
    engine::SceneObject* CreateChest(const engine::Vector3& position);

    void Awake() override { s_statics.instance = this; }

    static void Describe(engine::TypeDescriber<RandomRewardManager>& d) {
        d.Param("chestTemplate", &RandomRewardManager::chestTemplate);
    }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<RandomRewardManager> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline RandomRewardManager::Statics RandomRewardManager::s_statics;
inline void RandomRewardManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
