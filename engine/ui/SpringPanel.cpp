/*
 * Eases objects towards a target once per Tweens phase. Begin sets up and enables a spring,
 * UpdateAll advances the enabled ones from a static list filled in Awake, and Finish disables a
 * spring on arrival before calling back.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

struct State {
    std::vector<Ref<SpringPanel>> springs;  // in the order they woke
    bool registered = false;
};

State& S() {
    static State s;
    return s;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void SpringPanel::Awake() {
    State& s = S();
    s.springs.emplace_back(this);
    if (!s.registered) {
        s.registered = true;
        Runtime::AddPhaseHandler(FramePhase::Tweens, [] { SpringPanel::UpdateAll(); });
    }
}

SpringPanel* SpringPanel::Begin(SceneObject& object, const Vector3& position, float strength) {
    if (!Finite(position)) return nullptr;
    SpringPanel* sp = object.GetComponent<SpringPanel>();
    if (!sp) sp = object.AddComponent<SpringPanel>();
    sp->m_target = position;
    sp->m_strength = strength;
    // Cleared on every start, so a caller has to set its callback after Begin returns.
    sp->onFinished = nullptr;
    sp->Enabled(true);
    return sp;
}

void SpringPanel::Stop(SceneObject& object) {
    if (SpringPanel* sp = object.GetComponent<SpringPanel>()) sp->Enabled(false);
}

void SpringPanel::UpdateAll() {
    State& s = S();
    std::erase_if(s.springs, [](const Ref<SpringPanel>& sp) { return !sp; });
    const float dt = Clock::UnscaledDeltaTime();
    const std::vector<Ref<SpringPanel>> springs = s.springs;  // callbacks may add or destroy springs
    for (const auto& sp : springs)
        if (sp && sp->IsActiveAndEnabled()) sp->Advance(dt);
}

void SpringPanel::Reset() { S().springs.clear(); }

void SpringPanel::Advance(float dt) {
    const Vector3 current = GetTransform().LocalPosition();
    // The negated comparison also sends a NaN strength straight to the target.
    const bool instant = !(m_strength > 0.0f) || !std::isfinite(m_strength);
    // Strength 10 and a dt of 0.1 cover 1 - exp(-1), about 63% of the rest; two steps of 0.05
    // cover the same.
    Vector3 next = instant ? m_target : Vector3::Lerp(current, m_target, 1.0f - std::exp(-m_strength * dt));
    const bool arrived = (m_target - next).Magnitude() <= kArrival;
    if (arrived) next = m_target;
    MoveTo(next);
    if (arrived) Finish();
}

void SpringPanel::MoveTo(const Vector3& position) {
    if (ScrollView* view = GetComponent<ScrollView>()) {
        // Passed as a difference so the view can move its clip offset along.
        view->MoveRelative(position - GetTransform().LocalPosition());
        return;
    }
    GetTransform().LocalPosition(position);
}

void SpringPanel::Finish() {
    // Disabled before the callbacks, so a handler that calls Begin enables the spring again and
    // its new motion is kept.
    Enabled(false);
    Ref<SpringPanel> self(this);
    // Copies: a handler may begin a new motion (replacing onFinished) or destroy the spring.
    const std::function<void()> callback = onFinished;
    const Bindings bindings = m_onFinished;
    if (callback) callback();
    if (self) InvokeBindings(bindings);
}

}  // namespace engine::ui
