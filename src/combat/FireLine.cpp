/*
 * Moves a particle object from a start point to an end point at a changing speed, waits, then
 * replaces it with a copy at the start and repeats. Update works on copies of the speed and hold
 * time, which Awake fills and each new round resets.
 */
#include "combat/FireLine.h"

#include "engine/core/Clock.h"

namespace VornQel {

void FireLine::Awake() {
    _speed = speed;
    _hold = holdTime;
}

void FireLine::Update() {
    if (!startTrs || !endTrs || !ptlTrs) return;
    const float dt = engine::Clock::DeltaTime();
    const engine::Vector3 from = startTrs->GetTransform().LocalPosition();
    const engine::Vector3 to = endTrs->GetTransform().LocalPosition();
    // Travelling.
    if (_lerp <= 1.0f) {
        ptlTrs->GetTransform().LocalPosition(engine::Vector3::Lerp(from, to, _lerp));
        // Dividing by the length turns distance into a fraction of the path: speed 5, a 0.1 s
        // frame and length 10 add 0.05.
        _speed += accel * dt;
        const float length = engine::Vector3::Distance(from, to);
        // Start and end at one point: the travel is over at once.
        _lerp = length > 0.0f ? _lerp + _speed * dt / length : 2.0f;
        return;
    }
    // Waiting at the end.
    if (_hold > 0.0f) {
        _hold -= dt;
        return;
    }
    // A fresh particle object from the start.
    _lerp = 0.0f;
    _speed = speed;
    _hold = holdTime;
    engine::SceneObject* old = ptlTrs.Get();
    engine::Transform& start = startTrs->GetTransform();
    engine::SceneObject* parent = start.Parent() ? &start.Parent()->GetObject() : nullptr;
    engine::SceneObject* copy = engine::Instantiate(*old, parent);
    // Without a copy the old object stays and travels again, since the round's values are already
    // reset.
    if (!copy) return;
    copy->Name(old->Name());
    copy->GetTransform().LocalPosition(start.LocalPosition());
    copy->GetTransform().LocalRotation(start.LocalRotation());
    engine::Destroy(old);
    ptlTrs = copy;
}

}  // namespace VornQel
