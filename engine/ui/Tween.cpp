/*
 * Changes alpha, colour, position, rotation or scale over time. Tweens enter a shared list in
 * Awake, and a phase handler calls UpdateAll, which advances the active ones by unscaled time.
 * Advance turns time into a factor, Sample shapes it by easing and then by the curve, and the
 * concrete tween's OnUpdate blends its two ends with the result. A Once tween that reaches its end
 * goes through Finish, which disables it and then runs the handlers.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// A factor this close to an end counts as there, so that steps that add up to the duration end on time.
constexpr float kEndSlack = Clock::kDueTolerance;

struct State {
    std::vector<Ref<Tweener>> tweens;  // in the order they woke
    bool registered = false;
};

State& S() {
    static State s;
    return s;
}

// Each method maps 0 to 0 and 1 to 1. At t = 0.5 EaseIn gives about 0.29, EaseOut 0.71 and
// EaseInOut 0.5.
float Ease(Tweener::Method method, float t) {
    switch (method) {
        case Tweener::Method::EaseIn:
            return 1.0f - std::sin(0.5f * Math::kPi * (1.0f - t));
        case Tweener::Method::EaseOut:
            return std::sin(0.5f * Math::kPi * t);
        case Tweener::Method::EaseInOut:
            return t - std::sin(2.0f * Math::kPi * t) / (2.0f * Math::kPi);
        case Tweener::Method::Linear:
            break;
    }
    return t;
}

}  // namespace

Tweener* Tweener::s_current = nullptr;

// Keys have to be in ascending x. Beyond them the end values hold, and without keys t comes back
// unchanged. With (0, 0), (0.5, 1) and (1, 0), t = 0.75 gives 0.5. Where two keys share an x, that
// exact t takes the earlier value and a later t starts from the second, which makes a jump.
float Curve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].x) {
            const Vector2 a = keys[i - 1], b = keys[i];
            return b.x > a.x ? Math::LerpUnclamped(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
        }
    return keys.back().y;
}

void Tweener::Awake() {
    State& s = S();
    s.tweens.emplace_back(this);
    if (!s.registered) {
        s.registered = true;
        Runtime::AddPhaseHandler(FramePhase::Tweens, [] { Tweener::UpdateAll(); });
    }
}

void Tweener::UpdateAll() {
    State& s = S();
    std::erase_if(s.tweens, [](const Ref<Tweener>& t) { return !t; });
    const float dt = Clock::UnscaledDeltaTime();
    const std::vector<Ref<Tweener>> tweens = s.tweens;  // handlers may add or destroy tweens
    for (const auto& t : tweens)
        if (t && t->IsActiveAndEnabled()) t->Advance(dt);
}

// The registered flag stays set, so tweens that wake later do not add a second phase handler.
void Tweener::Reset() {
    State& s = S();
    s.tweens.clear();
    s_current = nullptr;
}

// m_factor is left alone, so a tween reversed at 0.3 runs back from 0.3.
void Tweener::Play(bool forward) {
    m_amountPerDelta = std::fabs(m_amountPerDelta) * (forward ? 1.0f : -1.0f);
    Enabled(true);
}

// The beginning depends on the direction: 1 for a backward tween, otherwise 0. Clearing m_started
// makes the delay count again.
void Tweener::ResetToBeginning() {
    m_started = false;
    m_factor = m_amountPerDelta < 0.0f ? 1.0f : 0.0f;
    Sample(m_factor, false);
}

// Plays forward from factor 0; any higher factor plays backward, even when the tween was already
// going that way.
void Tweener::Toggle() { Play(!(m_factor > 0.0f)); }

void Tweener::Sample(float factor, bool isFinished) {
    float value = Ease(m_method, Math::Clamp01(factor));
    // The curve receives the eased value and its result is not clamped, so it can overshoot both
    // ends.
    if (!m_curve.Empty()) value = m_curve.Evaluate(value);
    OnUpdate(value, isFinished);
}

void Tweener::Advance(float dt) {
    if (!m_started) {
        m_started = true;
        m_delayLeft = m_delay;
    }
    // A delay of 0.1 at 0.03 per frame ends in the fourth frame with 0.02 to spare, and that 0.02
    // already moves the factor.
    if (m_delayLeft > 0.0f) {
        m_delayLeft -= dt;
        if (m_delayLeft > kEndSlack) return;
        dt = m_delayLeft < 0.0f ? -m_delayLeft : 0.0f;  // the part of the frame after the delay counts
        m_delayLeft = 0.0f;
    }
    // Worked out on each call, so a duration changed while playing takes effect. Only the sign of
    // m_amountPerDelta carries over, as the direction.
    const float speed = m_duration > 0.0f ? 1.0f / m_duration : 1000.0f;
    const bool forward = m_amountPerDelta >= 0.0f;
    m_amountPerDelta = forward ? speed : -speed;
    m_factor += m_amountPerDelta * dt;
    switch (m_style) {
        case Style::Loop:
            // 1.2 wraps to 0.2, and -0.1 wraps to 0.9 when playing backward.
            if (m_factor > 1.0f || m_factor < 0.0f) m_factor -= std::floor(m_factor);
            break;
        case Style::PingPong:
            if (m_factor > 1.0f) {
                // 1.2 is reflected to 0.8 and turns backward; in the branch below, -0.3 becomes
                // 0.3 and turns forward.
                m_factor = 1.0f - (m_factor - std::floor(m_factor));
                m_amountPerDelta = -speed;
            } else if (m_factor < 0.0f) {
                m_factor = -m_factor;
                m_factor -= std::floor(m_factor);
                m_amountPerDelta = speed;
            }
            break;
        case Style::Once:
            if (m_duration <= 0.0f || (forward && m_factor >= 1.0f - kEndSlack) ||
                (!forward && m_factor <= kEndSlack)) {
                m_factor = forward ? 1.0f : 0.0f;
                Sample(m_factor, true);
                Finish();
                return;
            }
            break;
    }
    Sample(m_factor, false);
}

void Tweener::Finish() {
    Ref<Tweener> self(this);
    // Disabled before the handlers run, so that one which calls Play leaves the tween enabled.
    Enabled(false);
    Tweener* previous = s_current;
    s_current = this;
    // Copied before the first handler runs, as it may destroy this tween along with its members.
    const Bindings bindings = m_onFinished;
    const Ref<SceneObject> receiver = m_eventReceiver;
    const std::string message = m_callWhenFinished;
    InvokeCopy(onFinished);
    InvokeBindings(bindings);
    if (receiver && !message.empty()) receiver->SendMessage(message, static_cast<Object*>(self.Get()));
    s_current = previous;
}

// ---- TweenAlpha ----

float TweenAlpha::Value() const {
    // A widget comes before a panel here and in the setter, so both work on the same component.
    if (const Widget* w = GetComponent<Widget>()) return w->Alpha();
    if (const Panel* p = GetComponent<Panel>()) return p->Alpha();
    return 1.0f;
}

void TweenAlpha::Value(float alpha) {
    if (Widget* w = GetComponent<Widget>())
        w->Alpha(alpha);
    else if (Panel* p = GetComponent<Panel>())
        p->Alpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool) { Value(Math::LerpUnclamped(m_from, m_to, factor)); }

TweenAlpha* TweenAlpha::Begin(SceneObject& object, float duration, float alpha) {
    TweenAlpha* t = BeginOn<TweenAlpha>(object, duration);
    t->m_from = t->Value();
    t->m_to = alpha;
    return t;
}

// ---- TweenColor ----

Color TweenColor::Value() const {
    const Widget* w = GetComponent<Widget>();
    return w ? w->m_color : Color::White();
}

void TweenColor::Value(const Color& color) {
    if (Widget* w = GetComponent<Widget>()) w->m_color = color;
}

void TweenColor::OnUpdate(float factor, bool) { Value(Color::LerpUnclamped(m_from, m_to, factor)); }

TweenColor* TweenColor::Begin(SceneObject& object, float duration, const Color& color) {
    TweenColor* t = BeginOn<TweenColor>(object, duration);
    t->m_from = t->Value();
    t->m_to = color;
    return t;
}

// ---- TweenPosition ----

Vector3 TweenPosition::Value() const {
    return m_worldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void TweenPosition::Value(const Vector3& position) {
    if (m_worldSpace)
        GetTransform().Position(position);
    else
        GetTransform().LocalPosition(position);
}

void TweenPosition::OnUpdate(float factor, bool) { Value(Vector3::LerpUnclamped(m_from, m_to, factor)); }

TweenPosition* TweenPosition::Begin(SceneObject& object, float duration, const Vector3& position) {
    TweenPosition* t = BeginOn<TweenPosition>(object, duration);
    // The start is read in world or local space as m_worldSpace says, and position has to be given
    // in that same space.
    t->m_from = t->Value();
    t->m_to = position;
    return t;
}

// ---- TweenRotation ----

Quaternion TweenRotation::Value() const { return GetTransform().LocalRotation(); }
void TweenRotation::Value(const Quaternion& rotation) { GetTransform().LocalRotation(rotation); }

void TweenRotation::OnUpdate(float factor, bool) {
    // Angles are blended per axis, not along the shortest arc: 350 to 10 goes back through 180,
    // and 0 to 360 is a full turn.
    Value(Quaternion::Euler(Vector3::LerpUnclamped(m_from, m_to, factor)));
}

TweenRotation* TweenRotation::Begin(SceneObject& object, float duration, const Vector3& eulerAngles) {
    TweenRotation* t = BeginOn<TweenRotation>(object, duration);
    t->m_from = t->Value().EulerAngles();
    t->m_to = eulerAngles;
    return t;
}

// ---- TweenScale ----

Vector3 TweenScale::Value() const { return GetTransform().LocalScale(); }
void TweenScale::Value(const Vector3& scale) { GetTransform().LocalScale(scale); }
void TweenScale::OnUpdate(float factor, bool) { Value(Vector3::LerpUnclamped(m_from, m_to, factor)); }

TweenScale* TweenScale::Begin(SceneObject& object, float duration, const Vector3& scale) {
    TweenScale* t = BeginOn<TweenScale>(object, duration);
    t->m_from = t->Value();
    t->m_to = scale;
    return t;
}

// ---- TweenTransform ----

void TweenTransform::OnUpdate(float factor, bool) {
    const SceneObject* to = m_to.Get();
    if (!to) return;
    Transform& t = GetTransform();
    // Captured once, because the updates move this very transform and reading it again would shift
    // the start each time. It serves while m_from is empty.
    if (!m_haveStart) {
        m_haveStart = true;
        m_startPosition = t.Position();
        m_startRotation = t.Rotation();
        m_startScale = t.LocalScale();
    }
    // Both ends are read at each update, so the tween follows objects that move. Position and
    // rotation are blended in world space, scale in local space.
    const SceneObject* from = m_from.Get();
    const Vector3 p0 = from ? from->GetTransform().Position() : m_startPosition;
    const Quaternion r0 = from ? from->GetTransform().Rotation() : m_startRotation;
    const Vector3 s0 = from ? from->GetTransform().LocalScale() : m_startScale;
    const Transform& end = to->GetTransform();
    t.Position(Vector3::LerpUnclamped(p0, end.Position(), factor));
    t.Rotation(Quaternion::SlerpUnclamped(r0, end.Rotation(), factor));
    t.LocalScale(Vector3::LerpUnclamped(s0, end.LocalScale(), factor));
}

}  // namespace engine::ui
