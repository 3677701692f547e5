/*
 * Holds input in two stages so that readers see one state until the next snapshot. The Feed calls
 * write the fed fields; Snapshot, hooked to the Input phase by the first S() call, passes them to
 * the current fields that the getters read. It also keeps the previous buttons and keys, from
 * which the Down and Up getters find changes. Screen's size lives in the same state.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::vector<Touch> fed;
    std::vector<Touch> touches;
    Vector2 fedMouse, mouse;
    std::array<bool, kMouseButtons> fedButtons{}, buttons{}, previousButtons{};
    std::array<bool, kKeys> fedKeys{}, keys{}, previousKeys{};
    std::string platform = "Android";
    int width = 1136, height = 640;
    int handler = 0;
};

InputState& S() {
    static InputState s;
    if (s.handler == 0) s.handler = Runtime::AddPhaseHandler(FramePhase::Input, [] { Input::Snapshot(); });
    return s;
}

// Out-of-range codes share slot 0 with KeyCode::None, which the key getters never report, so a bad
// code cannot index past the arrays.
std::size_t K(KeyCode k) { return static_cast<std::size_t>(k) < kKeys ? static_cast<std::size_t>(k) : 0; }
bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height) {
    // Each dimension is taken only when positive: SetSize(800, 0) on the default gives 800 x 640.
    if (width > 0) S().width = width;
    if (height > 0) S().height = height;
}
void Screen::Reset() {
    S().width = 1136;
    S().height = 640;
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    // An index out of range gives a default Touch, which reads as finger 0 with phase Began, so
    // callers check TouchCount first.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::Touches() { return S().touches; }

Vector2 Input::MousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().buttons[static_cast<std::size_t>(b)]; }
// True only in the snapshot where the button goes down: for up, down, down it gives false, true,
// false.
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().buttons[static_cast<std::size_t>(b)] &&
           !S().previousButtons[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && !S().buttons[static_cast<std::size_t>(b)] &&
           S().previousButtons[static_cast<std::size_t>(b)];
}

bool Input::GetKey(KeyCode key) { return S().keys[K(key)] && key != KeyCode::None; }
bool Input::GetKeyDown(KeyCode key) { return GetKey(key) && !S().previousKeys[K(key)]; }
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::None && !S().keys[K(key)] && S().previousKeys[K(key)];
}

float Input::GetAxisRaw(std::string_view axis) {
    auto dir = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        // Two keys for one direction count once, and opposite keys cancel: LeftArrow with A gives
        // -1, A with D gives 0.
        float v = 0.0f;
        if (GetKey(neg1) || GetKey(neg2)) v -= 1.0f;
        if (GetKey(pos1) || GetKey(pos2)) v += 1.0f;
        return v;
    };
    if (axis == "Horizontal") return dir(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (axis == "Vertical") return dir(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return 0.0f;
}

const std::string& Input::Platform() { return S().platform; }
void Input::SetPlatform(std::string platform) { S().platform = std::move(platform); }

void Input::FeedTouch(const Touch& touch) { S().fed.push_back(touch); }
void Input::FeedMouse(Vector2 position, int button, bool down) {
    S().fedMouse = position;
    if (ValidButton(button)) S().fedButtons[static_cast<std::size_t>(button)] = down;
}
void Input::FeedMousePosition(Vector2 position) { S().fedMouse = position; }
void Input::FeedKey(KeyCode key, bool down) { S().fedKeys[K(key)] = down; }

void Input::Snapshot() {
    InputState& s = S();
    // Touches last for one snapshot, whereas buttons and keys hold until they are fed again.
    s.touches = std::move(s.fed);
    s.fed.clear();
    // The old state is saved before it is overwritten. A second call in the same frame would make
    // both equal and lose the Down and Up changes.
    s.previousButtons = s.buttons;
    s.buttons = s.fedButtons;
    s.mouse = s.fedMouse;
    s.previousKeys = s.keys;
    s.keys = s.fedKeys;
}

void Input::Reset() {
    InputState& s = S();
    int handler = s.handler;
    s = InputState{};
    // Keeps the registration, so S() does not hook Snapshot twice.
    s.handler = handler;
}

}  // namespace engine
