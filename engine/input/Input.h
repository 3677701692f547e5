#pragma once
// The frame's input: touches, mouse, keys and the raw axes. Tests and replays feed the next frame's
// input; the snapshot is taken at the frame's input step, so every reader of a frame sees the same.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
};

enum class KeyCode {
    None = 0,
    Escape,
    Space,
    Return,
    Backspace,
    A,
    D,
    S,
    W,
    Q,
    E,
    R,
    F,
    Tab,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    Comma,
    Period,
    F2,
    F3,
    F6,
    F7,
    F8,
    Keypad0,
    Keypad1,
    KeypadMinus,
    F4,
    F5,
    Count
};

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static void Reset();  // a phone's 1136 x 640
};

class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Horizontal" and "Vertical": -1, 0 or 1 from the arrow and WASD keys; 0 for other names.
    static float GetAxisRaw(std::string_view axis);

    static const std::string& Platform();  // "Android" unless set
    static void SetPlatform(std::string platform);

    // Feeding the next frame.
    static void FeedTouch(const Touch& touch);
    static void FeedMouse(Vector2 position, int button, bool down);
    static void FeedMousePosition(Vector2 position);
    static void FeedKey(KeyCode key, bool down);

    // Taken at the frame's input step.
    static void Snapshot();
    static void Reset();
};

}  // namespace engine
