/*
 * Runs at most one Dear ImGui frame per pass, opened on demand and closed by a phase handler. Each
 * widget call goes through BeginPass, which starts the frame or reports that the GUI is disabled;
 * most widgets then record what they draw and merge in scripted input waiting in the shared
 * GuiState. EndPass ends the frame and publishes the record as Drawn().
 */
#include "engine/debug/Gui.h"

#include <imgui.h>

#include <deque>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine::debug {
namespace {

struct GuiState {
#ifdef NDEBUG
    bool enabled = false;
#else
    bool enabled = true;
#endif
    ImGuiContext* context = nullptr;
    bool inPass = false;
    std::vector<std::string> drawing, drawn;
    std::deque<std::string> clicks;
    std::deque<std::string> typed;
    std::map<int, Vector2> drags;
    Color color = Color(1, 1, 1, 1);
    int handler = 0;
};

GuiState& S() {
    static GuiState s;
    // Zero means not yet registered. The first use of the state hooks EndPass to the DebugGui
    // phase.
    if (s.handler == 0) s.handler = Runtime::AddPhaseHandler(FramePhase::DebugGui, [] { Gui::EndPass(); });
    return s;
}

// Starts the frame's pass on the first call of the frame.
bool BeginPass() {
    GuiState& s = S();
    if (!s.enabled) return false;
    if (s.inPass) return true;
    if (!s.context) {
        s.context = ImGui::CreateContext();
        ImGui::SetCurrentContext(s.context);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // nothing is written to the working folder
        io.LogFilename = nullptr;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // the atlas must exist before a frame starts
    }
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    float dt = Clock::UnscaledDeltaTime();
    // ImGui requires a positive time step, so a step of 0 is replaced by 1/60 s.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    ImGui::NewFrame();
    s.inPass = true;
    s.drawing.clear();
    return true;
}

bool TakeScripted(std::deque<std::string>& queue, const std::string& text) {
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (*it == text) {
            queue.erase(it);
            return true;
        }
    return false;
}

}  // namespace

bool Gui::Enabled() { return S().enabled; }
void Gui::SetEnabled(bool enabled) { S().enabled = enabled; }

Rect Gui::Window(int id, const Rect& rect, const std::string& title,
                 const std::function<void(int)>& content) {
    if (!BeginPass()) return rect;
    GuiState& s = S();
    Rect r = rect;
    // A scripted drag is used once. The window is placed at r in every pass, so the caller must
    // pass the returned rectangle back next time: x = 10 dragged by 5 returns 15, and passing 10
    // again would undo it.
    if (auto it = s.drags.find(id); it != s.drags.end()) {
        r.x += it->second.x;
        r.y += it->second.y;
        s.drags.erase(it);
    }
    s.drawing.push_back("Window:" + title);
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    // ImGui shows only the part before ## but identifies the window by the whole name, so equal
    // titles with different ids stay separate.
    std::string name = title + "##" + std::to_string(id);
    if (ImGui::Begin(name.c_str())) {
        if (content) content(id);
    }
    // ImGui wants End even when Begin returned false.
    ImGui::End();
    return r;
}

void Gui::Label(const std::string& text) {
    if (!BeginPass()) return;
    S().drawing.push_back("Label:" + text);
    const Color& c = S().color;
    // The "%s" keeps percent signs in text from being read as formats.
    ImGui::TextColored(ImVec4(c.r, c.g, c.b, c.a), "%s", text.c_str());
}

void Gui::Space(float pixels) {
    if (!BeginPass()) return;
    ImGui::Dummy(ImVec2(0.0f, pixels));
}

void Gui::SetColor(const Color& color) { S().color = color; }

bool Gui::Button(const std::string& text) {
    if (!BeginPass()) return false;
    S().drawing.push_back("Button:" + text);
    bool pressed = ImGui::Button(text.c_str());
    // TakeScripted stands first: after a true pressed, || would skip it and leave the click queued
    // for a later pass.
    return TakeScripted(S().clicks, text) || pressed;
}

bool Gui::Toggle(bool value, const std::string& text) {
    if (!BeginPass()) return value;
    S().drawing.push_back("Toggle:" + text);
    bool v = value;
    ImGui::Checkbox(text.c_str(), &v);
    // Buttons and toggles share the click queue, so a queued text goes to whichever of them draws
    // it first.
    if (TakeScripted(S().clicks, text)) v = !value;
    return v;
}

std::string Gui::TextField(const std::string& text) {
    if (!BeginPass()) return text;
    GuiState& s = S();
    s.drawing.push_back("TextField:" + text);
    if (!s.typed.empty()) {
        std::string typed = std::move(s.typed.front());
        s.typed.pop_front();
        return typed;
    }
    char buffer[256] = {};
    // copy adds no terminator; the zeroed buffer and the spared last byte supply it.
    text.copy(buffer, sizeof buffer - 1);
    ImGui::InputText("##field", buffer, sizeof buffer);
    return buffer;
}

const std::vector<std::string>& Gui::Drawn() { return S().drawn; }
void Gui::ClickNext(const std::string& buttonText) { S().clicks.push_back(buttonText); }
void Gui::TypeNext(const std::string& text) { S().typed.push_back(text); }
void Gui::DragNext(int windowId, Vector2 delta) { S().drags[windowId] = delta; }

void Gui::EndPass() {
    GuiState& s = S();
    if (!s.inPass) {
        // A frame without a pass must not go on reporting what the previous one drew.
        s.drawn.clear();
        return;
    }
    ImGui::SetCurrentContext(s.context);
    ImGui::EndFrame();
    s.inPass = false;
    s.drawn = std::move(s.drawing);
    s.drawing.clear();
    s.color = Color(1, 1, 1, 1);
}

void Gui::Reset() {
    GuiState& s = S();
    if (s.inPass) {
        ImGui::SetCurrentContext(s.context);
        ImGui::EndFrame();
    }
    if (s.context) ImGui::DestroyContext(s.context);
    int handler = s.handler;
    s = GuiState{};
    // The phase handler stays registered across the reset; losing its number would make S() add a
    // second one.
    s.handler = handler;
}

}  // namespace engine::debug
