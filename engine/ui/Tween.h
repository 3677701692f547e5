#pragma once
// Tweens: components that move a value from `from` to `to` over `duration` seconds of real (unscaled)
// time, so they keep running while the game is paused. They advance at the frame's tween step, only while
// enabled and active: enabling a tween plays it, and a tween that plays once disables itself at its end.
//
// - The delay is waited each time the tween starts: when it first plays and after ResetToBeginning.
// - Once stops at the end (forward) or the beginning (reverse); Loop starts over; PingPong turns back.
// - At the end of a Once tween, in order: the last value is applied, the tween disables itself, then its
//   onFinished handlers run (code ones, then document ones) with Tweener::Current() set to it, then the
//   message callWhenFinished is sent to eventReceiver with the tween as its argument. A handler may play
//   the tween again or destroy it.
// - The factor goes through the method's easing and then, when set, through the curve.
// - A tween whose target is gone (its widget or object destroyed) does nothing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Bindings.h"

namespace engine::ui {

// A curve through keys (time, value), straight between them and flat beyond the first and last.
struct Curve {
    std::vector<Vector2> keys;

    bool Empty() const { return keys.empty(); }
    float Evaluate(float t) const;
};

class Tweener : public Component {
    ENGINE_COMPONENT(Tweener)
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    float m_duration = 1.0f;
    float m_delay = 0.0f;
    Style m_style = Style::Once;
    Method m_method = Method::Linear;
    Curve m_curve;         // empty: none
    int m_tweenGroup = 0;  // lets PlayTween pick some of an object's tweens
    Event<> onFinished;
    Bindings m_onFinished;
    Ref<SceneObject> m_eventReceiver;
    std::string m_callWhenFinished;

    // 0 at the beginning, 1 at the end.
    float TweenFactor() const { return m_factor; }
    Direction GetDirection() const {
        return m_amountPerDelta < 0.0f ? Direction::Reverse : Direction::Forward;
    }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays in that direction from where the tween is (enabling it).
    void Play(bool forward);
    // Back to the beginning of the current direction (factor 0 forward, 1 reverse), applied at once; the
    // delay is waited again.
    void ResetToBeginning();
    // Plays back towards the beginning when past it, else forward.
    void Toggle();
    // Applies the value at a factor (0..1) without changing the tween's state.
    void Sample(float factor, bool isFinished);

    // The tween whose finish handlers are running; nullptr outside them.
    static Tweener* Current() { return s_current; }
    // Advances every playing tween by the frame's unscaled time (the frame's tween step calls it).
    static void UpdateAll();
    static void Reset();

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("duration", &Tweener::m_duration);
        d.Param("delay", &Tweener::m_delay);
        d.Param("style", &Tweener::m_style,
                {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
        d.Param("method", &Tweener::m_method,
                {{"Linear", Method::Linear},
                 {"EaseIn", Method::EaseIn},
                 {"EaseOut", Method::EaseOut},
                 {"EaseInOut", Method::EaseInOut}});
        d.Param("tweenGroup", &Tweener::m_tweenGroup);
        d.Param("eventReceiver", &Tweener::m_eventReceiver);
        d.Param("callWhenFinished", &Tweener::m_callWhenFinished);
        DescribeBindings(d, "onFinished", &Tweener::m_onFinished);
        // "t v t v ...": the keys of the curve.
        d.Custom(
            "curve",
            [](D& t, std::string_view text, ValueContext&) -> std::string {
                std::vector<float> values;
                if (!ParseValue(text, values) || values.size() % 2 != 0)
                    return "expected \"time value ...\" pairs";
                t.m_curve.keys.clear();
                for (std::size_t i = 0; i < values.size(); i += 2)
                    t.m_curve.keys.emplace_back(values[i], values[i + 1]);
                return {};
            },
            [](const D& src, D& dst, const CloneMap&) { dst.m_curve = src.m_curve; });
    }

protected:
    void Awake() override;
    // Applies the eased value; isFinished on the last sample of a Once tween.
    virtual void OnUpdate(float factor, bool isFinished) { (void)factor, (void)isFinished; }
    // Gets the tween of type T on the object (adding one), set to play once forward from its start.
    template <class T>
    static T* BeginOn(SceneObject& object, float duration);

private:
    void Advance(float dt);
    void Finish();

    float m_factor = 0.0f;
    float m_amountPerDelta = 1.0f;  // sign: direction
    bool m_started = false;
    float m_delayLeft = 0.0f;
    static Tweener* s_current;
};

class TweenAlpha : public Tweener {
    ENGINE_COMPONENT(TweenAlpha)
public:
    float m_from = 1.0f;
    float m_to = 1.0f;

    // The alpha of the widget on the object, else of its panel.
    float Value() const;
    void Value(float alpha);
    static TweenAlpha* Begin(SceneObject& object, float duration, float alpha);

    static void Describe(TypeDescriber<TweenAlpha>& d) {
        Tweener::Describe(d);
        d.Param("from", &TweenAlpha::m_from);
        d.Param("to", &TweenAlpha::m_to);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenColor : public Tweener {
    ENGINE_COMPONENT(TweenColor)
public:
    Color m_from = Color::White();
    Color m_to = Color::White();

    // The colour of the widget on the object.
    Color Value() const;
    void Value(const Color& color);
    static TweenColor* Begin(SceneObject& object, float duration, const Color& color);

    static void Describe(TypeDescriber<TweenColor>& d) {
        Tweener::Describe(d);
        d.Param("from", &TweenColor::m_from);
        d.Param("to", &TweenColor::m_to);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenPosition : public Tweener {
    ENGINE_COMPONENT(TweenPosition)
public:
    Vector3 m_from;
    Vector3 m_to;
    bool m_worldSpace = false;

    Vector3 Value() const;
    void Value(const Vector3& position);
    static TweenPosition* Begin(SceneObject& object, float duration, const Vector3& position);

    static void Describe(TypeDescriber<TweenPosition>& d) {
        Tweener::Describe(d);
        d.Param("from", &TweenPosition::m_from);
        d.Param("to", &TweenPosition::m_to);
        d.Param("worldSpace", &TweenPosition::m_worldSpace);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Local Euler angles, interpolated angle by angle (0 to 360 makes a whole turn).
class TweenRotation : public Tweener {
    ENGINE_COMPONENT(TweenRotation)
public:
    Vector3 m_from;
    Vector3 m_to;

    Quaternion Value() const;
    void Value(const Quaternion& rotation);
    static TweenRotation* Begin(SceneObject& object, float duration, const Vector3& eulerAngles);

    static void Describe(TypeDescriber<TweenRotation>& d) {
        Tweener::Describe(d);
        d.Param("from", &TweenRotation::m_from);
        d.Param("to", &TweenRotation::m_to);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public Tweener {
    ENGINE_COMPONENT(TweenScale)
public:
    Vector3 m_from = Vector3::One();
    Vector3 m_to = Vector3::One();

    Vector3 Value() const;
    void Value(const Vector3& scale);
    static TweenScale* Begin(SceneObject& object, float duration, const Vector3& scale);

    static void Describe(TypeDescriber<TweenScale>& d) {
        Tweener::Describe(d);
        d.Param("from", &TweenScale::m_from);
        d.Param("to", &TweenScale::m_to);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Moves the object between two transforms' world position, rotation and scale; without `from` it starts
// from where the object was when the tween first sampled.
class TweenTransform : public Tweener {
    ENGINE_COMPONENT(TweenTransform)
public:
    Ref<SceneObject> m_from;
    Ref<SceneObject> m_to;

    static void Describe(TypeDescriber<TweenTransform>& d) {
        Tweener::Describe(d);
        d.Param("from", &TweenTransform::m_from);
        d.Param("to", &TweenTransform::m_to);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool m_haveStart = false;
    Vector3 m_startPosition, m_startScale;
    Quaternion m_startRotation;
};

template <class T>
T* Tweener::BeginOn(SceneObject& object, float duration) {
    T* t = object.GetComponent<T>();
    if (!t) t = object.AddComponent<T>();
    t->m_duration = duration;
    t->m_style = Style::Once;
    t->m_factor = 0.0f;
    t->m_amountPerDelta = 1.0f;
    t->m_started = false;
    t->Enabled(true);
    return t;
}

}  // namespace engine::ui
