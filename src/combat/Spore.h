#pragma once
// A spore an elite places in the current room: it bursts 5 s after it is shown, hitting the other side
// within 2 units with a burst of its kind (poison, blast or freeze). It takes no damage itself.
#include "combat/PlacedObject.h"

namespace VornQel {

class Spore : public ElitePlacedObject {
public:
    enum class SporeType { PusBlood = 0, Bomb = 1, LiquidNitrogen = 2 };

    static constexpr float kFuseTime = 5.0f;
    static constexpr float kBlastRadius = 2.0f;

    explicit Spore(SporeType type = SporeType::PusBlood);

    // Its burst effect joins the effect pools.
    void LoadResources() override;

    // The fixed range damage-damage.
    void SetDamage(float damage);
    // The pooled burst effect of a kind.
    static Defined::EFFECT_TYPE BurstEffect(SporeType type);

    SporeType m_type;
    float m_time = 0.0f;    // not used
    float m_damage = 0.0f;  // the strength last set

protected:
    void SetUpKind(engine::SceneObject& wrap) override;
    void OnIdle(AIState::AIPhase phase) override;
    // Its fuse starts again.
    void OnShown() override;

private:
    void Burst();
};

}  // namespace VornQel
