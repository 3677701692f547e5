#pragma once
// A spore an elite places in the current room: it bursts 5 s after it is shown, hitting the other side
// within 2 units with a burst of its kind (poison, blast or freeze). It takes no damage itself.
#include "battle/QelActiveObject.h"

namespace VornQel {

class Character;

class Spore : public QelActiveObject {
public:
    enum class SporeType { PusBlood = 0, Bomb = 1, LiquidNitrogen = 2 };

    static constexpr float kFuseTime = 5.0f;
    static constexpr float kBlastRadius = 2.0f;

    explicit Spore(SporeType type = SporeType::PusBlood);

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    // The same set-up around an existing scene object.
    void Initialize(engine::SceneObject* sceneObject) override;
    // Its burst effect joins the effect pools.
    void LoadResources() override;
    void Destroy(bool destroy) override;
    // Counts as a hit and takes nothing.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;

    // The fixed range damage-damage.
    void SetDamage(float damage);
    // Hides it; or shows it on the creator's side and restarts its fuse.
    void SetActive(bool active, Character* creator);

    // The pooled burst effect of a kind.
    static Defined::EFFECT_TYPE BurstEffect(SporeType type);

    SporeType m_type;
    float m_timer = 0.0f;
    float m_time = 0.0f;  // not used
    Character* m_creator = nullptr;
    float m_damage = 0.0f;  // the strength last set

private:
    void SetUp();
    void OnIdle(AIState::AIPhase phase);
    void Burst();

    float m_frameTime = 0.0f;
};

}  // namespace VornQel
