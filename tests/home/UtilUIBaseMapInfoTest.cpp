// The map overlay's points: stage point looks and names, and the wave point's first placement and fade.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "engine/ui/TestDriver.h"
#include "engine/ui/Tween.h"
#include "home/UtilUIBaseMapInfo.h"

using namespace VornQel;

namespace {

// The shipped point templates under an overlay whose area-map picture is 568 x 320, without a map camera.
constexpr const char* kOverlay = R"(<Scene><Object name="UI">
  <Root scalingStyle="PixelPerfect"/>
  <Object name="Map">
    <UtilUIBaseMapInfo mapEventsParentTran="@UI/Map/Stages @UI/Map/Waves" mapTexture="@UI/Map/World @UI/Map/Area"
                       stagePointTemplate="UI/HomeStagePoint" wavePointTemplate="UI/HomeWavePoint"/>
    <Object name="World"><Texture width="1136" height="640"/></Object>
    <Object name="Area"><Texture width="568" height="320"/></Object>
    <Object name="Stages"/>
    <Object name="Waves"/>
  </Object>
</Object></Scene>)";

class MapOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        ASSERT_TRUE(world.LoadSceneDocument("Overlay", kOverlay));
        world.Step(0.02f);
        map = world.Find("Map")->GetComponent<UtilUIBaseMapInfo>();
    }
    engine::testing::World world;
    UtilUIBaseMapInfo* map = nullptr;
};

TEST_F(MapOverlayTest, AStagePointShowsTheLookOfItsNodesState) {
    struct Case {
        bool clear, current;
        const char* look;
    };
    const Case cases[] = {{true, true, "Cleared"}, {false, true, "Current"}, {false, false, "Other"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        engine::SceneObject* point = map->CreateStagePoint(3, true, nullptr, nullptr, c.clear, c.current,
                                                           "icon_stage", {10, 20, 0}, "");
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->Name(), "Stage3");
        for (const char* look : {"Current", "Cleared", "Other"})
            EXPECT_EQ(point->GetTransform().Find(look)->GetObject().ActiveSelf(),
                      std::string(look) == c.look);
        const engine::SceneObject& shown = point->GetTransform().Find(c.look)->GetObject();
        // A point without a name shows "STAGE " and its id; without a 3D mark it stays where it was put.
        EXPECT_EQ(engine::ui::TestDriver::TextOf(&shown.GetTransform().Find("Name")->GetObject()), "STAGE 3");
        EXPECT_FLOAT_EQ(point->GetTransform().LocalPosition().x, 10);
        map->ClearStagePoints();
        EXPECT_TRUE(map->StagePoints().empty());
    }
}

TEST_F(MapOverlayTest, AWavePointIsFirstPlacedOnTheAreaPictureAndFadesInOverASecond) {
    engine::SceneObject* point =
        map->CreateWavePoint(2, true, 3, nullptr, nullptr, false, false, {568, -320, 0}, -1, "");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Name(), "Wave2");
    // From a 1136 x 640 screen to the 568 x 320 picture.
    const engine::Vector3 at = point->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 284);
    EXPECT_FLOAT_EQ(at.y, -160);
    // A won boss level: the boss look with three stars; its panel depth is its id.
    EXPECT_TRUE(point->GetTransform().Find("Elite/Won")->GetObject().ActiveSelf());
    EXPECT_TRUE(point->GetTransform().Find("Elite/Won/Stars")->GetObject().ActiveSelf());
    EXPECT_EQ(point->GetComponent<engine::ui::Panel>()->Depth(), 2);
    auto* fade = point->GetComponent<engine::ui::TweenAlpha>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->Value(), 0.0f);
    world.Step(0.1f, 5);
    EXPECT_GT(fade->Value(), 0.0f);
    EXPECT_LT(fade->Value(), 1.0f);
    world.Step(0.1f, 6);
    EXPECT_FLOAT_EQ(fade->Value(), 1.0f);

    // A locked level (-1 stars) uses the other look and hides no stars it does not have.
    engine::SceneObject* locked =
        map->CreateWavePoint(4, false, -1, nullptr, nullptr, false, false, {}, 7, "");
    EXPECT_TRUE(locked->GetTransform().Find("Normal/Other")->GetObject().ActiveSelf());
    EXPECT_EQ(locked->GetComponent<engine::ui::Panel>()->Depth(), 7);
    EXPECT_EQ(locked->GetComponent<UtilUIBaseWavePointInfoData>()->STARS(), -1);
}

}  // namespace
