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

class BUIButtonJoystick : public BUIControl {
    ENGINE_COMPONENT(BUIButtonJoystick)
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
    engine::Vector2 m_touchPos;

    // The scene's fire stick (the tutorial lets go of it).
    static BUIButtonJoystick* Instance() { return s_instance.Get(); }

    // An Ended entry of its finger lets go; so does the tutorial's Ended of finger 0 at (0, 0), whichever
    // finger holds the stick, so that no lesson starts with a stick stuck down.
    bool HandleInput(const BUIInput& input) override;
    bool IsPressed() const { return m_iFingerId >= 0; }

    static void Describe(engine::TypeDescriber<BUIButtonJoystick>& d);

protected:
    void Awake() override { s_instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void Press(int fingerId);
    void Release();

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

class BUIButtonJoystickEx : public BUIControl {
    ENGINE_COMPONENT(BUIButtonJoystickEx)
public:
    static constexpr int CommandDown = 1;
    static constexpr int CommandMove = 2;
    static constexpr int CommandUp = 3;

    engine::Ref<engine::SceneObject> m_JoyStickButtonUnpress;
    engine::Ref<engine::SceneObject> m_JoyStickButtonPress;
    engine::Ref<engine::SceneObject> m_JoyStickBk;  // optional background, hidden while moved
    float m_MinDistance = 0.0f;
    float m_MaxDistance = 0.0f;
    float m_Direction = 0.0f;
    float m_Distance = 0.0f;
    engine::Vector3 m_originalPos;  // local position at start: home
    engine::Vector2 m_beganPos;
    bool m_bPressed = false;  // moved from home, or taken by a moving finger
    int m_iFingerId = -1;

    // The scene's move stick (the tutorial lets go of it).
    static BUIButtonJoystickEx* Instance() { return s_instance.Get(); }

    // As the fixed stick's, the tutorial's let-go included.
    bool HandleInput(const BUIInput& input) override;
    bool IsPressed() const { return m_iFingerId >= 0; }

    static void Describe(engine::TypeDescriber<BUIButtonJoystickEx>& d);

protected:
    void Awake() override { s_instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void Release();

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
