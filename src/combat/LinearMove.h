#pragma once
// Movers: scene components that fly their object each frame on the scaled frame time. The plain mover
// flies straight; the destroying one also ends its battle object after a distance.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class LinearMove : public engine::Component {
    ENGINE_COMPONENT(LinearMove)
public:
    // The direction is normalised.
    virtual void Move(float speed, const engine::Vector3& direction);
    virtual void Stop();

    float m_speed = 0.0f;
    engine::Vector3 m_direction;

    static void Describe(engine::TypeDescriber<LinearMove>&) {}

protected:
    void Update() override;
    // The step of this frame, in world space.
    void Step(float deltaTime);
    // The step and the distance flown; true when the flight passed a life distance above 0, the count
    // then starting again.
    bool StepWithin(float deltaTime, float lifeDistance, float& flown);
    // The battle object bound to the mover's object ends: destroyed with the flag set, else pooled.
    void EndBoundObject(bool destroy);
};

class LinearMoveToDestroy : public LinearMove {
    ENGINE_COMPONENT(LinearMoveToDestroy)
public:
    // The flown distance starts again from 0; a life distance of 0 never ends the flight.
    virtual void Move(float speed, const engine::Vector3& direction, float lifeDistance, bool destroy);
    using LinearMove::Move;
    // The bound battle object ends: destroyed with the flag set, otherwise back to its pool.
    virtual void Destroy();

    float m_distance = 0.0f;
    float m_value = 0.0f;
    bool m_destroy = false;

    static void Describe(engine::TypeDescriber<LinearMoveToDestroy>&) {}

protected:
    void Update() override;
};

}  // namespace VornQel
