/*
 * Flies a battle object straight at first, then bends its path towards a target by turning the
 * object and copying its forward axis into the flight direction. Move sets up the timers and the
 * first turn; Update counts them down, re-aims at each interval and ends the object once the life
 * distance is passed. The straight step runs in each phase, so the flight goes on when homing
 * stops.
 */
#include "combat/HomingMoveToDestroy.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace VornQel {

bool HomingMoveToDestroy::TargetLive() const {
    engine::SceneObject* target = m_homing_target.Get();
    return target && target->ActiveInHierarchy();
}

// Needs a target that is set: both callers check TargetLive first. With no horizontal distance
// left it returns the current rotation.
engine::Quaternion HomingMoveToDestroy::TowardsTarget() const {
    const engine::Vector3 from = GetObject().GetTransform().Position();
    engine::Vector3 to = m_homing_target.Get()->GetTransform().Position();
    to.y = from.y;
    const engine::Vector3 d = to - from;
    if (d.SqrMagnitude() <= 0.0f) return GetObject().GetTransform().Rotation();
    return engine::Quaternion::LookRotation(d);
}

void HomingMoveToDestroy::Move(float speed, const engine::Vector3& direction, engine::SceneObject* target,
                               float homing_interval, float homing_life, float lifeDistance, bool destroy) {
    // The target and the first turn.
    m_homing_target = target;
    if (TargetLive()) {
        m_start_rotation = GetObject().GetTransform().Rotation();
        m_target_rotation = TowardsTarget();
        m_rotate_time = 0.0f;
    }
    // The flight.
    LinearMove::Move(speed, direction);
    // Distances and homing times.
    m_distance = lifeDistance;
    m_value = 0.0f;
    m_homing_interval = homing_interval;
    m_homing_life = homing_life;
    // Starts at a full interval, so the first turn uses the aim taken at launch. With an interval
    // of 0.5 the first re-aim comes about 0.8 s after launch.
    m_homing_value = homing_interval;
    m_destroy = destroy;
    m_start_homing_time = kStraightStart;
}

void HomingMoveToDestroy::Destroy() { EndBoundObject(m_destroy); }

void HomingMoveToDestroy::Update() {
    const float dt = engine::Clock::DeltaTime();
    engine::Transform& t = GetObject().GetTransform();
    // A straight start.
    m_start_homing_time -= dt;
    if (m_start_homing_time <= 0.0f) {
        // Homing while time is left and the target is there.
        m_homing_life -= dt;
        // The homing life starts to run down only after the straight start; at 0 or below the last
        // direction is kept.
        if (m_homing_life > 0.0f && TargetLive()) {
            m_homing_value -= dt;
            if (m_homing_value <= 0.0f) {
                m_start_rotation = t.Rotation();
                m_target_rotation = TowardsTarget();
                m_rotate_time = 0.0f;
                m_homing_value = m_homing_interval;
            }
            // Half way round at 0.15 s. The cap at 1 holds the aim when the interval is longer
            // than the turn; a shorter one starts the next turn from the rotation reached so far.
            t.Rotation(engine::Quaternion::Slerp(m_start_rotation, m_target_rotation,
                                                 std::min(m_rotate_time / kTurnTime, 1.0f)));
            m_rotate_time += dt;
            m_direction = t.Forward();
        }
    }
    if (StepWithin(dt, m_distance, m_value)) Destroy();
}

}  // namespace VornQel
