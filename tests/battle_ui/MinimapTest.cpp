// The older immediate-mode minimap: its whole-number scale, the level rectangle measured from the
// origin, the scroll window clamped to the map, texture regions, and the layout switch.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle_ui/Minimap.h"
#include "engine/debug/Gui.h"
#include "engine/input/Input.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;

namespace {

class LegacyMinimap : public qeltest::BattleFixture {
protected:
    ~LegacyMinimap() override {
        engine::Screen::Reset();
        engine::debug::Gui::Reset();
    }
    Minimap* Load(int screenWidth) {
        engine::Screen::SetSize(screenWidth, 640);
        world.RegisterResource("Minimap/minimapTex.xml", R"(<Texture2D width="64" height="64"/>)");
        EXPECT_TRUE(world.LoadSceneDocument("Level", R"(<Scene>
          <Object name="Area" tag="NodeGroup"><Renderer boundsCenter="20 0 10" boundsSize="20 1 40"/></Object>
          <Object name="Map"><Minimap/></Object></Scene>)"));
        StartBattle();
        world.Step();
        return world.Find("Map")->GetComponent<Minimap>();
    }
};

}  // namespace

TEST_F(LegacyMinimap, ScalesByWholeStepsOfTheScreenAndMeasuresTheLevelFromTheOrigin) {
    const std::pair<int, float> scales[] = {{200, 1.0f}, {960, 3.0f}, {1000, 3.0f}, {1280, 4.0f}};
    for (const auto& [width, scale] : scales) {
        Minimap* map = Load(width);
        EXPECT_FLOAT_EQ(map->m_scale, scale) << width;
        EXPECT_EQ(map->m_rooms.size(), 2u);  // the room is taken twice
        // A room from x 10 to 30 and z -10 to 30 spans |10| + |30| by |30| + |-10|.
        EXPECT_FLOAT_EQ(map->m_oringinalView.x, 10.0f);
        EXPECT_FLOAT_EQ(map->m_oringinalView.y, -10.0f);
        EXPECT_FLOAT_EQ(map->m_oringinalView.width, 40.0f);
        EXPECT_FLOAT_EQ(map->m_oringinalView.height, 40.0f);
    }
    Minimap* map = Load(960);
    const engine::Rect uv = map->Region(2, 2, 43, 43);
    EXPECT_FLOAT_EQ(uv.x, 2.0f / 64.0f);
    EXPECT_FLOAT_EQ(uv.y, 1.0f - 45.0f / 64.0f);
    EXPECT_FLOAT_EQ(uv.width, 43.0f / 64.0f);
}

TEST_F(LegacyMinimap, TheScrollWindowFollowsTheHeroWithinTheMapAndTheButtonSwitchesLayouts) {
    engine::debug::Gui::SetEnabled(true);
    Minimap* map = Load(1280);
    Player* hero = MakeUnit<Player>(QelActiveObject::Clique::Player, 100, "Models/NewCharacters/Mike");
    battle->m_player = hero;
    world.Step();
    ASSERT_TRUE(map->m_bOverall);
    ASSERT_FALSE(map->LastPass().empty());  // the backdrop, the room twice and the hero
    engine::debug::Gui::ClickNext("-");
    world.Step(1.0f / 30.0f, 2);
    ASSERT_FALSE(map->m_bOverall);
    struct Case {
        float x, z;
        engine::Vector2 viewPos;
    };
    // At scale 4 the map is 160 x 160 with its corner at (40, -40); the window 120 x 120 scrolls by at
    // most 40 each way.
    const Case cases[] = {{30, 10, {-20, -20}}, {20, 0, {0, -40}}, {40, 30, {-40, 0}}};
    for (const Case& c : cases) {
        hero->GetTransform()->Position({c.x, 0, c.z});
        world.Step();
        EXPECT_FLOAT_EQ(map->m_viewPos.x, c.viewPos.x) << c.x;
        EXPECT_FLOAT_EQ(map->m_viewPos.y, c.viewPos.y) << c.z;
    }
}
