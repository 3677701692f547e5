// The battle minimap: its scale from the screen width and the rooms' root, the map laid out inside the
// top-right corner, walkway marks turned like their colliders, spawn-point marks that count the main
// points left, and the story points' positions.
#include <gtest/gtest.h>

#include <string>

#include "battle/EnemySpawnPoint.h"
#include "battle/Player.h"
#include "battle_ui/MinimapPane.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;

namespace {

// One room from x -10 to 30 and z 0 to 20 under a root of the given scale, a walkway turned by 90
// degrees beside it, and two main points of one story step.
std::string Level(const std::string& rootScale) {
    return R"(<Scene>
  <Object name="Rooms" scale=")" +
           rootScale + R"(">
    <Object name="Room1">
      <Object name="Area" tag="NodeGroup"><Renderer boundsCenter="10 0 10" boundsSize="40 1 20"/></Object>
      <Object name="WalkWay">
        <Object name="Corridor" position="10 0 5" rotation="0 90 0"><BoxCollider size="4 1 10"/></Object>
      </Object>
    </Object>
  </Object>
  <Object name="EnemySpawnPoint">
    <Object name="SpawnPointChain">
      <Object name="PointA" position="0 0 5"><EnemySpawnPointMain storyPoint="0"/></Object>
      <Object name="PointB" position="20 0 15"><EnemySpawnPointMain storyPoint="0"/></Object>
    </Object>
  </Object>
  <Object name="Pane">
    <MinimapPane/>
    <Object name="bg"><Sprite/></Object>
    <Object name="room"><Sprite/></Object>
    <Object name="player"><Sprite/></Object>
    <Object name="ally"><Sprite width="8" height="8"/></Object>
    <Object name="spawnPoint"><Sprite spriteName="pic_decal005"/></Object>
  </Object>
</Scene>)";
}

class Minimap : public qeltest::BattleFixture {
protected:
    ~Minimap() override { engine::Screen::Reset(); }
    MinimapPane* Load(int screenWidth, const std::string& rootScale = "1 1 1") {
        engine::Screen::SetSize(screenWidth, 640);
        EXPECT_TRUE(world.LoadSceneDocument("Level", Level(rootScale)));
        world.Step();
        return MinimapPane::Instance();
    }
    // The warnings about a story point the pane has no position for.
    static int MissingPointLines() {
        int lines = 0;
        for (const engine::Log::Line& line : engine::Log::Captured())
            if (line.level == engine::Log::Level::Warning &&
                line.text.find("GetCurrentMainPointPosition") != std::string::npos)
                ++lines;
        return lines;
    }
    engine::SceneObject* Part(const char* name) const {
        engine::Transform* t = world.Find("Pane")->GetTransform().Find(name);
        return t ? &t->GetObject() : nullptr;
    }
};

}  // namespace

TEST_F(Minimap, TheScaleFollowsTheScreenWidthAndTheRoomsRoot) {
    struct Case {
        int width;
        const char* rootScale;
        float scale;
    };
    const Case cases[] = {{800, "1 1 1", 1.4f},  {960, "1 1 1", 1.4f},  {1200, "1 1 1", 1.75f},
                          {1440, "1 1 1", 2.1f}, {2048, "1 1 1", 2.1f}, {960, "2 2 2", 0.7f}};
    for (const Case& c : cases) {
        MinimapPane* pane = Load(c.width, c.rootScale);
        ASSERT_NE(pane, nullptr);
        EXPECT_FLOAT_EQ(pane->m_scale, c.scale) << c.width << " " << c.rootScale;
    }
}

TEST_F(Minimap, TheMapLiesTenUnitsInsideTheCornerWithItsMarks) {
    MinimapPane* pane = Load(960);
    // The room of 40 x 20 at 1.4: a map of 56 x 28 placed at (-66, -38).
    EXPECT_FLOAT_EQ(pane->m_viewSize.x, -66.0f);
    EXPECT_FLOAT_EQ(pane->m_viewSize.y, -38.0f);
    EXPECT_FLOAT_EQ(pane->m_viewSize.width, 56.0f);
    EXPECT_FLOAT_EQ(pane->m_viewSize.height, 28.0f);
    const engine::Vector3 bg = Part("bg")->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(bg.x, -38.0f);
    EXPECT_FLOAT_EQ(bg.y, -24.0f);
    EXPECT_EQ(Part("bg")->GetComponent<engine::ui::Sprite>()->Width(), 66);
    EXPECT_EQ(Part("bg")->GetComponent<engine::ui::Sprite>()->Height(), 38);

    // The walkway turned by 90 degrees about y gives a room mark turned by 90 degrees about z, sized by
    // its collider, and its scene object is gone.
    EXPECT_EQ(engine::SceneObject::Find("WalkWay"), nullptr);
    engine::SceneObject* walkway = Part("room");
    ASSERT_NE(walkway, nullptr);
    EXPECT_NEAR(walkway->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3);
    EXPECT_EQ(walkway->GetComponent<engine::ui::Sprite>()->Width(), static_cast<int>(4 * 1.4f));
    EXPECT_EQ(walkway->GetComponent<engine::ui::Sprite>()->Height(), 14);
    const engine::Vector3 at = walkway->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, -66.0f + 10 * 1.4f + 14.0f, 1e-3);  // world x 10 from the map's left edge at -10
    EXPECT_NEAR(at.y, -38.0f + 5 * 1.4f, 1e-3);

    // Seven hidden teammate marks from the "ally" template, which is gone.
    EXPECT_EQ(pane->m_allyMarksTex.size(), 7u);
    EXPECT_EQ(Part("ally"), nullptr);
    EXPECT_FALSE(Part("allyMark")->ActiveSelf());
}

TEST_F(Minimap, TheLastClearedSpawnPointEmptiesTheMap) {
    MinimapPane* pane = Load(960);
    const std::int64_t a = world.Find("EnemySpawnPoint/SpawnPointChain/PointA")->InstanceId();
    const std::int64_t b = world.Find("EnemySpawnPoint/SpawnPointChain/PointB")->InstanceId();
    ASSERT_EQ(MinimapPane::GetSpawnPointLeftCount(), 2);
    engine::ui::Sprite* markB = pane->m_spawnPointTex.at(b).Get();
    const engine::Vector3 at = markB->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, -66.0f + 30 * 1.4f, 1e-3);  // world (20, 15)
    EXPECT_NEAR(at.y, -38.0f + 15 * 1.4f, 1e-3);

    MinimapPane::SetSpawnPointInBattle(b);
    EXPECT_EQ(markB->SpriteName(), "pic_decal006");
    MinimapPane::SetSpawnPointEnable(12345, false);  // no such point
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 2);
    MinimapPane::SetSpawnPointEnable(a, false);
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 1);
    MinimapPane::SetSpawnPointEnable(a, false);  // forgotten: nothing more
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 1);
    MinimapPane::SetSpawnPointEnable(b, false);
    EXPECT_EQ(MinimapPane::GetSpawnPointLeftCount(), 0);
    EXPECT_FALSE(markB->GetObject().ActiveSelf());
    EXPECT_TRUE(pane->m_spawnPointTex.empty());
}

TEST_F(Minimap, AStoryPointKeepsItsFirstPosition) {
    Load(960);
    GameBattle::s_statics.storyPoint = 0;
    const engine::Vector3 first = MinimapPane::GetCurrentMainPointPosition();
    EXPECT_FLOAT_EQ(first.x, 0.0f);
    EXPECT_FLOAT_EQ(first.z, 5.0f);
    GameBattle::s_statics.storyPoint = 3;
    const engine::Vector3 none = MinimapPane::GetCurrentMainPointPosition();
    EXPECT_FLOAT_EQ(none.z, 0.0f);
    // Asked every frame, the missing point is told once.
    for (int frame = 0; frame < 5; ++frame) MinimapPane::GetCurrentMainPointPosition();
    EXPECT_EQ(MissingPointLines(), 1);
    GameBattle::s_statics.storyPoint = 0;
}

TEST_F(Minimap, ASceneWithoutMainPointsHasNothingToTell) {
    MinimapPane* pane = Load(960);
    // The arena's map: no story point to point at, and nothing is wrong with that.
    pane->m_mainPointPosition.clear();
    GameBattle::s_statics.storyPoint = 0;
    const engine::Vector3 none = MinimapPane::GetCurrentMainPointPosition();
    EXPECT_FLOAT_EQ(none.z, 0.0f);
    EXPECT_EQ(MissingPointLines(), 0);
}

TEST_F(Minimap, TeammatesAreTakenOnTheFirstFrameAndTheControlledOneHasNoMark) {
    MinimapPane* pane = Load(960);
    StartBattle();
    std::vector<Player*> team;
    for (int i = 0; i < 3; ++i)
        team.push_back(MakeUnit<Player>(QelActiveObject::Clique::Player, 100, "Models/NewCharacters/Mike",
                                        {static_cast<float>(5 * i), 0, 10}));
    team[0]->m_bCurrentController = true;
    battle->m_player = team[0];
    battle->m_teammateList = {team[0], team[1]};
    world.Step();
    // World (5, 10): x 5 * 1.4 + 14 - 66 less half the 8-unit mark.
    engine::ui::Sprite* first = pane->m_allyMarksTex[0].Get();
    ASSERT_TRUE(first->GetObject().ActiveSelf());
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, -66.0f + 7.0f + 14.0f - 4.0f, 1e-3);
    EXPECT_NEAR(first->GetTransform().LocalPosition().y, -38.0f + 14.0f - 4.0f, 1e-3);
    // A teammate who joins later gets no mark: the list was taken on the first frame.
    battle->m_teammateList.push_back(team[2]);
    world.Step();
    EXPECT_FALSE(pane->m_allyMarksTex[1]->GetObject().ActiveSelf());
}
