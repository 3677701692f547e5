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

void LinearMove::Update() { Step(engine::Clock::DeltaTime()); }

void LinearMoveToDestroy::Move(float speed, const engine::Vector3& direction, float lifeDistance,
                               bool destroy) {
    LinearMove::Move(speed, direction);
    m_distance = lifeDistance;
    m_destroy = destroy;
    m_value = 0.0f;
}

void LinearMoveToDestroy::Destroy() {
    if (QelObject* obj = QelObjectStub::GetObject<QelObject>(&GetObject())) obj->Destroy(m_destroy);
}

void LinearMoveToDestroy::Update() {
    const float dt = engine::Clock::DeltaTime();
    // The step and the distance flown.
    Step(dt);
    m_value += m_speed * dt;
    // Past the life distance the flight ends.
    if (m_distance > 0.0f && m_value > m_distance) {
        m_value = 0.0f;
        Destroy();
    }
}

}  // namespace VornQel
