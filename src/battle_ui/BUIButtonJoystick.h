#pragma once
// The two touch sticks of the battle HUD. The fixed stick (aim and fire) sits at the bottom-right corner
// and measures touches from there; the floating stick (move) sits at the bottom-left corner, and a new
// touch anywhere in the left half of the screen brings it under the finger until the finger lifts. A
// stick keeps the finger that pressed it until that finger's Ended entry and reports Down, Move and Up
// with a strength ((distance - min) / (max - min), negative near the centre) and an angle (radians, 0
// right, counter-clockwise, in [0, 2 pi)). While a battle tutorial lesson runs, a stick takes touches
// only during its own lesson, and touching the stick ends that lesson.
#include "battle/Tutorial.h"
#include "battle_ui/BUIControl.h"
#include "engine/math/Vector3.h"

namespace VornQel {

// What both sticks share: their knobs, their reach, the finger that holds them and the last reading, and
// one path through a touch. A Began that the stick takes reads Down, a later entry of its finger Move,
// and that finger's Ended lets go (Up); the kinds differ in where they measure from, which touches they
// take and what letting go puts back.
class BUIStick : public BUIControl {
public:
    static constexpr int CommandDown = 1;
    static constexpr int CommandMove = 2;
    static constexpr int CommandUp = 3;

    engine::Ref<engine::SceneObject> m_JoyStickButtonUnpress;
    engine::Ref<engine::SceneObject> m_JoyStickButtonPress;
    float m_MinDistance = 0.0f;  // UI units
    float m_MaxDistance = 0.0f;
    float m_Direction = 0.0f;    // radians
    float m_Distance = 0.0f;     // at most m_MaxDistance
    engine::Vector2 m_beganPos;  // UI world point of the last Began offered; (0, 0) when released
    bool m_bPressed = false;
    int m_iFingerId = -1;  // -1 when free

    // An Ended entry of its finger lets go; so does the tutorial's Ended of finger 0 at (0, 0), whichever
    // finger holds the stick, so that no lesson starts with a stick stuck down.
    bool HandleInput(const BUIInput& input) final;
    bool IsPressed() const { return m_iFingerId >= 0; }

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        BUIControl::Describe(d);
        d.Param("joyStickButtonUnpress", &BUIStick::m_JoyStickButtonUnpress);
        d.Param("joyStickButtonPress", &BUIStick::m_JoyStickButtonPress);
        d.Param("minDistance", &BUIStick::m_MinDistance);
        d.Param("maxDistance", &BUIStick::m_MaxDistance);
    }

protected:
    using Phase = Tutorial::TutorialPhaseState;

    void Start() override;
    // The stick's own lesson.
    virtual Phase LessonPhase(const Tutorial& tutorial) const = 0;
    virtual void EndLesson(Tutorial& tutorial) const = 0;
    // The touch in UI units from the corner the stick measures from.
    virtual engine::Vector2 Touch(engine::Vector2 screen) const = 0;
    // Whether the stick takes a Began at that UI world point (and takes it); `lesson` while its own
    // lesson runs.
    virtual bool TakeBegan(const BUIInput& input, engine::Vector2 world, engine::Vector2 touch,
                           bool lesson) = 0;
    // A later entry at that point, before the finger is checked: false turns it away.
    virtual bool Slide(const BUIInput& input, engine::Vector2 world, bool lesson) = 0;
    // Free again: the free knob, no finger, a zero reading, Up reported.
    virtual void Release();
    // The pressed knob in place of the free one.
    void ShowPressed(bool pressed);

private:
    // The reading of a touch: the pressed knob follows it and the command reports it.
    void Read(engine::Vector2 touch, int command);
};

// The fixed stick (aim and fire), measured from the bottom-right corner.
class BUIButtonJoystick : public BUIStick {
    ENGINE_COMPONENT(BUIButtonJoystick)
public:
    engine::Vector2 m_touchPos;

    // The scene's fire stick (the tutorial lets go of it).
    static BUIButtonJoystick* Instance() { return s_statics.instance.Get(); }

    static void Describe(engine::TypeDescriber<BUIButtonJoystick>& d) { BUIStick::Describe(d); }

protected:
    void Awake() override { s_statics.instance = this; }
    void OnDestroy() override;
    Phase LessonPhase(const Tutorial& tutorial) const override { return tutorial.TutorialPahseFire(); }
    void EndLesson(Tutorial& tutorial) const override { tutorial.TutorialPahseFire(Phase::Done); }
    engine::Vector2 Touch(engine::Vector2 screen) const override;
    bool TakeBegan(const BUIInput& input, engine::Vector2 world, engine::Vector2 touch, bool lesson) override;
    bool Slide(const BUIInput& input, engine::Vector2 world, bool lesson) override;
    void Release() override;

private:
    void Press(int fingerId);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BUIButtonJoystick> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIButtonJoystick::Statics BUIButtonJoystick::s_statics;
inline void BUIButtonJoystick::ResetStatics() { s_statics = {}; }

// The floating stick (move), at home in the bottom-left corner and measured from there; a new touch
// anywhere in the left half of the screen brings it under the finger until the finger lifts.
class BUIButtonJoystickEx : public BUIStick {
    ENGINE_COMPONENT(BUIButtonJoystickEx)
public:
    engine::Ref<engine::SceneObject> m_JoyStickBk;  // optional background, hidden while moved
    engine::Vector3 m_originalPos;                  // local position at start: home
    // m_bPressed: moved from home, or taken by a moving finger.

    // The scene's move stick (the tutorial lets go of it).
    static BUIButtonJoystickEx* Instance() { return s_statics.instance.Get(); }

    static void Describe(engine::TypeDescriber<BUIButtonJoystickEx>& d);

protected:
    void Awake() override { s_statics.instance = this; }
    void Start() override;
    void OnDestroy() override;
    Phase LessonPhase(const Tutorial& tutorial) const override { return tutorial.TutorialPahseMove(); }
    void EndLesson(Tutorial& tutorial) const override { tutorial.TutorialPahseMove(Phase::Done); }
    engine::Vector2 Touch(engine::Vector2 screen) const override { return ToUIUnits(screen); }
    bool TakeBegan(const BUIInput& input, engine::Vector2 world, engine::Vector2 touch, bool lesson) override;
    bool Slide(const BUIInput& input, engine::Vector2 world, bool lesson) override;
    // Home again first.
    void Release() override;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BUIButtonJoystickEx> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIButtonJoystickEx::Statics BUIButtonJoystickEx::s_statics;
inline void BUIButtonJoystickEx::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
