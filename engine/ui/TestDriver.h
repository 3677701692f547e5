#pragma once
// Drives screens the way a person does, for tests: touches go in at an object's screen point and pass
// through the event system over real frames, and readers give what the person would see. An action
// first checks that the object itself would take the touch; when something else would (a blocking
// panel, a popup), or nothing, it touches nothing, returns false and says why in Error().
#include <map>
#include <set>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

class TestDriver {
public:
    explicit TestDriver(float frameSeconds = 1.0f / 30.0f, int fingerId = 7)
        : m_frameSeconds(frameSeconds), m_finger(fingerId) {}

    // Touch down and up on the object: two frames. True only when the object itself took the click (not
    // something that its press opened over it).
    bool Click(SceneObject* object);
    // Touch down on the object and hold: one frame. Release lifts the finger where it is: one frame.
    bool Press(SceneObject* object);
    bool Release();
    // Touch down on the object, move by delta (pixels) over `steps` frames, lift: steps + 2 frames.
    bool Drag(SceneObject* object, Vector2 delta, int steps = 5);
    // Clicks the text field (the object's ui::Input, else the first below it) and types the text, a line
    // break submitting: three frames. Fails when the click does not select a field.
    bool TypeInto(SceneObject* object, const std::string& text);

    // Fingers of their own, for controls that read the frame's touches themselves instead of taking
    // them through the event system (the battle's sticks). Each call puts one phase of that finger into
    // the next frame and steps nothing; Step runs frames, and a finger that is down and was given
    // nothing else for a frame reports Stationary, as a device does. Several fingers may be down at
    // once. False (with Error() saying why) when the finger is not up for FingerDown, or not down for
    // the others.
    bool FingerDown(int finger, Vector2 point);
    bool FingerMove(int finger, Vector2 point);
    bool FingerLift(int finger);
    // The system takes the touch away (an incoming call, a system gesture): phase Canceled.
    bool FingerCancel(int finger);
    void Step(int frames = 1);
    bool IsFingerDown(int finger) const { return m_fingers.count(finger) != 0; }
    // Where the object's centre is on screen: its touch rectangle or widget as the event system sees it,
    // else its position through the first event camera that sees its layer. False when none shows it.
    static bool ScreenPointOf(const SceneObject* object, Vector2& point);

    // Why the last action failed; empty after a success.
    const std::string& Error() const { return m_error; }

    // What a widget of the object shows (the object's own, else the first below it): text as shown,
    // sprite name, final alpha, visibility and depth. Empty, 0 or false without such a widget.
    static std::string TextOf(const SceneObject* object);
    static std::string SpriteOf(const SceneObject* object);
    static float AlphaOf(const SceneObject* object);
    static bool IsVisible(const SceneObject* object);
    static int DepthOf(const SceneObject* object);

private:
    bool Aim(SceneObject* object, const char* action, Vector2& point);
    void Touch(TouchPhase phase, Vector2 point);
    void Frame();

    bool FingerFeed(int finger, TouchPhase phase, Vector2 point);

    float m_frameSeconds;
    int m_finger;
    std::map<int, Vector2> m_fingers;  // the own fingers that are down, where they are
    std::set<int> m_fedFingers;        // the own fingers given a phase for the next frame
    bool m_holding = false;
    Vector2 m_position;
    std::string m_error;
};

}  // namespace engine::ui
