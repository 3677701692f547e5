#pragma once
// Moves an object's local position towards a target in real (unscaled) time, so it keeps moving while the
// game is paused: each frame the remaining distance shrinks by the factor exp(-strength * dt). Within
// kArrival of the target it lands on it, disables itself and then calls onFinished (code, then document
// bindings). On a scroll view's panel the move goes through the view, so its clip region and scroll bars
// follow.
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Bindings.h"

namespace engine::ui {

class SpringPanel : public Component {
    ENGINE_COMPONENT(SpringPanel)
public:
    static constexpr float kArrival = 0.01f;

    Vector3 m_target;
    float m_strength = 10.0f;
    // Replaced by every Begin, so that a callback never outlives the motion it was given for.
    std::function<void()> onFinished;
    Bindings m_onFinished;

    // Starts (or retargets) the spring on the object, adding one when it has none; a strength of 0 or
    // less, or a non-finite position, lands at once. Returns nullptr only for a non-finite position.
    static SpringPanel* Begin(SceneObject& object, const Vector3& position, float strength);
    // Stops the object's spring where it is, without calling back.
    static void Stop(SceneObject& object);

    // Advances every running spring by the frame's unscaled time (the frame's tween step calls it).
    static void UpdateAll();
    static void Reset();

    static void Describe(TypeDescriber<SpringPanel>& d) {
        d.Param("target", &SpringPanel::m_target);
        d.Param("strength", &SpringPanel::m_strength);
        DescribeBindings(d, "onFinished", &SpringPanel::m_onFinished);
    }

protected:
    void Awake() override;

private:
    void Advance(float dt);
    void MoveTo(const Vector3& position);
    void Finish();
};

}  // namespace engine::ui
