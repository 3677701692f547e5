/*
 * Moves an object by speed times frame time along a unit direction, and offers the distance count
 * and the ending that destroying movers build on. Move stores the flight and Update carries it
 * out.
 */
#include "combat/LinearMove.h"

#include "battle/QelObject.h"
#include "battle/QelObjectStub.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

void LinearMove::Move(float speed, const engine::Vector3& direction) {
    m_speed = speed;
    m_direction = direction.Normalized();
}

void LinearMove::Stop() {
    m_speed = 0.0f;
    m_direction = {};
}

void LinearMove::Step(float deltaTime) {
    engine::Transform& t = GetObject().GetTransform();
    t.Position(t.Position() + m_direction * (m_speed * deltaTime));
}

// The step is taken before the check, so the flight can overshoot: at 2 units a frame and a life
// distance of 5 the count goes 2, 4, 6 and the third frame returns true. Landing exactly on the
// distance still returns false.
bool LinearMove::StepWithin(float deltaTime, float lifeDistance, float& flown) {
    Step(deltaTime);
    flown += m_speed * deltaTime;
    if (lifeDistance <= 0.0f || flown <= lifeDistance) return false;
    flown = 0.0f;
    return true;
}

// Does nothing when no battle object is bound to the mover's object.
void LinearMove::EndBoundObject(bool destroy) {
    if (QelObject* obj = QelObjectStub::GetObject<QelObject>(&GetObject())) obj->Destroy(destroy);
}

void LinearMove::Update() { Step(engine::Clock::DeltaTime()); }

void LinearMoveToDestroy::Move(float speed, const engine::Vector3& direction, float lifeDistance,
                               bool destroy) {
    LinearMove::Move(speed, direction);
    m_distance = lifeDistance;
    m_destroy = destroy;
    m_value = 0.0f;
}

void LinearMoveToDestroy::Destroy() { EndBoundObject(m_destroy); }

void LinearMoveToDestroy::Update() {
    if (StepWithin(engine::Clock::DeltaTime(), m_distance, m_value)) Destroy();
}

}  // namespace VornQel
