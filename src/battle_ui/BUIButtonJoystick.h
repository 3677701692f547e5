#pragma once
// The touch sticks of the battle HUD: BUIButtonJoystick is the fire stick, BUIButtonJoystickEx the move
// stick. A stick follows the finger that began on it and answers a magnitude (0 to 1) and an angle
// (radians, 0 to 2 pi); a released stick answers 0 and 0. While a battle tutorial lesson runs a stick
// takes touches only during its own lesson, and a touch that begins on it ends that lesson.
#include "battle/Tutorial.h"
#include "battle_ui/BUIInput.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class BUIButtonJoystick : public engine::Component {
    ENGINE_COMPONENT(BUIButtonJoystick)
public:
    float radius = 100.0f;  // screen pixels around the stick's position

    float m_magnitude = 0.0f;
    float m_angle = 0.0f;
    int m_fingerId = -1;  // the finger holding the stick; -1 at rest

    static BUIButtonJoystick* Instance() { return s_instance.Get(); }

    // One touch entry; true when the stick used it. An Ended entry of its finger, or of finger 0 at
    // (0, 0) (how the tutorial lets go of a stick), puts it back to rest.
    bool HandleInput(const BUIInput& input);
    bool IsPressed() const { return m_fingerId >= 0; }

    void Awake() override;
    void OnDestroy() override;

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        d.Param("radius", &BUIButtonJoystick::radius);
    }

protected:
    // The lesson of this stick.
    virtual Tutorial::TutorialPhaseState LessonPhase() const;
    virtual void EndLesson();
    virtual void Register();
    virtual void Unregister();

private:
    void Release();
    bool Inside(const engine::Vector2& point) const;

    static engine::Ref<BUIButtonJoystick>& s_instance;

public:
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BUIButtonJoystick> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIButtonJoystick::Statics BUIButtonJoystick::s_statics;
inline decltype(BUIButtonJoystick::Statics::instance)& BUIButtonJoystick::s_instance =
    BUIButtonJoystick::s_statics.instance;
inline void BUIButtonJoystick::ResetStatics() { s_statics = {}; }

class BUIButtonJoystickEx : public BUIButtonJoystick {
    ENGINE_COMPONENT(BUIButtonJoystickEx)
public:
    static BUIButtonJoystickEx* Instance() { return s_instance.Get(); }

    static void Describe(engine::TypeDescriber<BUIButtonJoystickEx>& d) { BUIButtonJoystick::Describe(d); }

protected:
    Tutorial::TutorialPhaseState LessonPhase() const override;
    void EndLesson() override;
    void Register() override;
    void Unregister() override;

private:
    static engine::Ref<BUIButtonJoystickEx>& s_instance;

public:
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BUIButtonJoystickEx> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIButtonJoystickEx::Statics BUIButtonJoystickEx::s_statics;
inline decltype(BUIButtonJoystickEx::Statics::instance)& BUIButtonJoystickEx::s_instance =
    BUIButtonJoystickEx::s_statics.instance;
inline void BUIButtonJoystickEx::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
