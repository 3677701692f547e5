// The debug GUI drawn from OnGUI, with scripted clicks, typing and window drags.
#include <gtest/gtest.h>

#include "engine/debug/Gui.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

class DebugPanel : public Component {
    ENGINE_COMPONENT(DebugPanel)
public:
    // Window gets this rectangle and its result is stored back, so a drag carries over to later
    // frames.
    Rect m_rect{100, 20, 200, 200};
    int m_saves = 0;
    std::string m_command;

    void OnGUI() override {
        // The id 7 ties this window to the DragNext call in the test.
        m_rect = debug::Gui::Window(7, m_rect, "Debug", [this](int) {
            debug::Gui::Label("1136 x 640");
            if (debug::Gui::Button("Save GameData")) ++m_saves;
            m_command = debug::Gui::TextField(m_command);
        });
    }
};

}  // namespace

TEST(DebugGui, ScriptedClicksTypingAndDragsReachTheWindow) {
    engine::testing::World world;
    debug::Gui::SetEnabled(true);
    auto* panel = SceneObject::Create("Debug")->AddComponent<DebugPanel>();
    world.Step();
    EXPECT_EQ(debug::Gui::Drawn(), (std::vector<std::string>{"Window:Debug", "Label:1136 x 640",
                                                             "Button:Save GameData", "TextField:"}));
    EXPECT_EQ(panel->m_saves, 0);

    // The three scripted inputs are laid down before the step and used up by the OnGUI pass inside
    // it.
    debug::Gui::ClickNext("Save GameData");
    debug::Gui::TypeNext("money 100");
    debug::Gui::DragNext(7, {30, -10});
    world.Step();
    EXPECT_EQ(panel->m_saves, 1);
    EXPECT_EQ(panel->m_command, "money 100");
    // The drag is added to the corner: 100 + 30 = 130 and 20 - 10 = 10.
    EXPECT_FLOAT_EQ(panel->m_rect.x, 130.0f);
    EXPECT_FLOAT_EQ(panel->m_rect.y, 10.0f);
    world.Step();
    EXPECT_EQ(panel->m_saves, 1);  // a scripted click counts once

    // The switch is static and outlives the test's world, so it is turned off again here.
    debug::Gui::SetEnabled(false);
    world.Step();
    EXPECT_TRUE(debug::Gui::Drawn().empty());
}
