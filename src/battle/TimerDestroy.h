#pragma once
// Hides or destroys its own scene object after a delay, re-armed whenever the object is active again.
// Effects that carry one live out the timer instead of stopping on request.
#include "engine/core/SceneObject.h"

namespace VornQel {

class TimerDestroy : public engine::Component {
    ENGINE_COMPONENT(TimerDestroy)
public:
    void TimeDestroy(float seconds, bool destroyObject);
    // Destroys the object when `destroy` is set, else deactivates it.
    void Destroy();

    bool destroy = false;
    float time = 0.0f;  // seconds
    bool m_active = false;

    static void Describe(engine::TypeDescriber<TimerDestroy>& d) {
        d.Param("destroy", &TimerDestroy::destroy);
        d.Param("time", &TimerDestroy::time);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace VornQel
