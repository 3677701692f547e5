#pragma once
// The immediate-mode debug GUI of developer tools, drawn from components' OnGUI. It runs Dear ImGui
// without a renderer; what each pass drew is recorded, and tests script clicks, text and drags.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::debug {

class Gui {
public:
    // Developer builds draw the GUI; a release build leaves every call inert.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // A draggable window; returns its rectangle after this pass's drag.
    static Rect Window(int id, const Rect& rect, const std::string& title,
                       const std::function<void(int)>& content);
    static void Label(const std::string& text);
    static void Space(float pixels);
    static void SetColor(const Color& color);
    static bool Button(const std::string& text);
    static bool Toggle(bool value, const std::string& text);
    static std::string TextField(const std::string& text);

    // What the last finished pass drew, in order ("Label:...", "Button:...", "Window:...", "TextField:...").
    static const std::vector<std::string>& Drawn();
    // The next button with that text reports a click (once).
    static void ClickNext(const std::string& buttonText);
    // The next text field returns this text instead of its own.
    static void TypeNext(const std::string& text);
    // Moves the window with that id by delta during its next pass.
    static void DragNext(int windowId, Vector2 delta);

    // Closes the frame's pass (the engine calls it at the debug GUI step).
    static void EndPass();
    static void Reset();
};

}  // namespace engine::debug
