#pragma once
// A line of fire: a particle object travels, speeding up, from a start point to an end point, waits
// there, and a fresh copy starts again from the start (so its particles restart).
#include "engine/core/SceneObject.h"

namespace VornQel {

class FireLine : public engine::Component {
    ENGINE_COMPONENT(FireLine)
public:
    engine::Ref<engine::SceneObject> startTrs;
    engine::Ref<engine::SceneObject> endTrs;
    engine::Ref<engine::SceneObject> ptlTrs;
    float speed = 3.0f;
    float accel = 1.0f;
    float holdTime = 1.0f;
    float _lerp = 0.0f;
    float _speed = 0.0f;
    float _hold = 0.0f;

    static void Describe(engine::TypeDescriber<FireLine>& d) {
        d.Param("startTrs", &FireLine::startTrs);
        d.Param("endTrs", &FireLine::endTrs);
        d.Param("ptlTrs", &FireLine::ptlTrs);
        d.Param("speed", &FireLine::speed);
        d.Param("accel", &FireLine::accel);
        d.Param("holdTime", &FireLine::holdTime);
    }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace VornQel
