#pragma once
// Drives screens the way a person does, for tests: touches go in at an object's screen point and pass
// through the event system over real frames, and readers give what the person would see. An action
// first checks that the object itself would take the touch; when something else would (a blocking
// panel, a popup), or nothing, it touches nothing, returns false and says why in Error().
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

    float m_frameSeconds;
    int m_finger;
    bool m_holding = false;
    Vector2 m_position;
    std::string m_error;
};

}  // namespace engine::ui
