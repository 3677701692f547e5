#pragma once
// A mover that ends its battle object after a distance and, after a short straight start, turns towards
// a target: every re-aim turns it over 0.3 s, until its homing time runs out or the target goes.
#include "combat/LinearMove.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace VornQel {

class HomingMoveToDestroy : public LinearMove {
    ENGINE_COMPONENT(HomingMoveToDestroy)
public:
    static constexpr float kStraightStart = 0.3f;
    static constexpr float kTurnTime = 0.3f;

    virtual void Move(float speed, const engine::Vector3& direction, engine::SceneObject* target,
                      float homing_interval, float homing_life, float lifeDistance, bool destroy);
    using LinearMove::Move;
    virtual void Destroy();

    float m_distance = 0.0f;
    float m_value = 0.0f;
    bool m_destroy = false;
    float m_homing_interval = 0.0f;
    float m_homing_life = 0.0f;
    float m_homing_value = 0.0f;
    engine::Ref<engine::SceneObject> m_homing_target;
    engine::Quaternion m_start_rotation = engine::Quaternion::Identity();
    engine::Quaternion m_target_rotation = engine::Quaternion::Identity();
    float m_rotate_time = 0.0f;
    float m_start_homing_time = 0.5f;

    static void Describe(engine::TypeDescriber<HomingMoveToDestroy>&) {}

protected:
    void Update() override;

private:
    bool TargetLive() const;
    // Looks towards the target taken at the bullet's own height.
    engine::Quaternion TowardsTarget() const;
};

}  // namespace VornQel
