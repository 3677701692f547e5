// The home map's layout tool: keys that clear and create points, and the list of their positions.
#include "../BaseScreenTestSupport.h"
#include "engine/input/Input.h"
#include "home/developer/BaseMapPositionEdior.h"

using namespace VornQel;

namespace {

class LayoutToolTest : public qeltest::BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        OpenHome();
        ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
        tool = Home()->GetObject().AddComponent<BaseMapPositionEdior>();
    }
    // A key pressed for one frame and released in the next, when the tool acts.
    void Press(engine::KeyCode key) {
        world.Key(key, true);
        world.Step(0.02f);
        world.Key(key, false);
        world.Step(0.02f);
    }
    BaseMapPositionEdior* tool = nullptr;
};

}  // namespace

TEST_F(LayoutToolTest, KeysMakePointsThatTheListShows) {
    UtilUIBaseMapInfo& map = *Home()->UIBASEMAPINFO();
    const std::size_t stages = map.StagePoints().size();
    Press(engine::KeyCode::F2);
    ASSERT_EQ(map.StagePoints().size(), stages + 1);
    EXPECT_EQ(map.StagePoints().back()->ID(), static_cast<int>(stages) + 1);
    Press(engine::KeyCode::F3);
    Press(engine::KeyCode::F4);
    ASSERT_EQ(map.WavePoints().size(), 2u);
    EXPECT_FALSE(map.WavePoints()[0]->BELITE());
    EXPECT_TRUE(map.WavePoints()[1]->BELITE());
    EXPECT_EQ(map.WavePoints()[1]->STARS(), 1);

    const auto lines = tool->InfoLines();
    ASSERT_EQ(lines.size(), 2 + (stages + 1) + 1 + 2);
    EXPECT_EQ(lines[1], "========Stages Info List========");
    EXPECT_EQ(lines[2 + stages + 1], "========Waves Info List========");
    EXPECT_EQ(lines.back().rfind("Wave2's position: ", 0), 0u);

    // F5 makes the points draggable; F1 clears the wave points.
    Press(engine::KeyCode::F5);
    EXPECT_NE(map.WavePoints()[0]->UI()->m_Btn->GetComponent<BaseMapPointDrag>(), nullptr);
    Press(engine::KeyCode::F1);
    EXPECT_TRUE(map.WavePoints().empty());
}
