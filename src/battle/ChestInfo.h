#pragma once
// A reward chest: a hero or ally touching it opens it; half a second later it grants one reward drawn by
// weight from the reward-box table to the whole squad, and a second later it is gone. Unopened, it
// removes itself after its lifetime.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class ChestInfo : public engine::Component {
    ENGINE_COMPONENT(ChestInfo)
public:
    bool bOpened = false;
    float lifeTime = 60.0f;
    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::SceneObject> effect;
    std::vector<engine::Ref<engine::SceneObject>> currencyPos;  // spots the pieces start from

    void Open();
    void GetRewardRandom();
    // Grants the reward of that kind (DataConf::RewardBoxType as int); other values grant nothing.
    void GetReward(int rewardType);
    void ShowEffect() {
        if (effect) effect->SetActive(true);
    }
    void Destroy() { engine::Destroy(&GetObject()); }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeDescriber<ChestInfo>& d) {
        d.Param("lifeTime", &ChestInfo::lifeTime);
        d.Param("animation", &ChestInfo::animation);
        d.Param("effect", &ChestInfo::effect);
        d.Param("currencyPos", &ChestInfo::currencyPos);
    }

private:
    // Scaled seconds until each pending call; below 0: none pending.
    float m_destroyIn = -1.0f;
    float m_rewardIn = -1.0f;
    void DropPieces(int poolType, int value);
};

}  // namespace VornQel
