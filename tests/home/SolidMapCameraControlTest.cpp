// The home map's camera: drag bounds, speed, the pull-back on release, flights, and the node markers.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Tween.h"
#include "fixtures/TestSupport.h"
#include "home/SolidMapCameraControl.h"
#include "home/UtilUIBase3DMapStateControlManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {

// A camera 20 units high and 35.5 wide (on 1136 x 640) over one ground; the world's area and drag bounds,
// those of node 0's area, and node 0 with two normal levels and one hard one.
constexpr const char* kMap = R"(<Scene>
  <Object name="Map">
    <SolidMapCameraControl mainCamera="@Map/Rig/Camera" globalCameraTrans="@Map/Rig" pointsInfoParent="@Map/Points"
                           lsStagePartStageCameraTrans="@Map/Marks/World0" lsWavePartStageCameraTrans="@Map/Marks/Area0"
                           m_maxRect="@Map/World/A @Map/World/B" m_exploreMaxRect="@Map/ExploreWorld/A @Map/ExploreWorld/B"
                           m_stage1Rect="@Map/Area/A @Map/Area/B" m_exploreStage1Rect="@Map/ExploreArea/A @Map/ExploreArea/B"/>
    <Object name="Rig" position="0 0 50">
      <Object name="Camera" rotation="180 0 0"><Camera orthographic="true" orthographicSize="10"/></Object>
    </Object>
    <Object name="Ground" layer="27"><BoxCollider size="1000 1000 1"/></Object>
    <Object name="World"><Object name="A" position="-50 -40 0"/><Object name="B" position="50 40 0"/></Object>
    <Object name="ExploreWorld"><Object name="A" position="-60 -50 0"/><Object name="B" position="60 50 0"/></Object>
    <Object name="Area"><Object name="A" position="-30 -20 0"/><Object name="B" position="30 20 0"/></Object>
    <Object name="ExploreArea"><Object name="A" position="-40 -30 0"/><Object name="B" position="40 30 0"/></Object>
    <Object name="Marks"><Object name="World0" position="1 2 50"/><Object name="Area0" position="3 4 50"/></Object>
    <Object name="Points">
      <Object name="Node0">
        <Object name="Normal"><Object name="L0"/><Object name="L1"/></Object>
        <Object name="Hard"><Object name="L0"/></Object>
      </Object>
    </Object>
    <Object name="Markers">
      <UtilUIBase3DMapStateControlManager arr3DMapStateControl="@Map/Markers/Node0"/>
      <Object name="Node0">
        <UtilUIBase3DMapStateControlInfo bUnlockEffctGO="@Map/Markers/Node0/Disc"
                                         bCurrentEffectGO="@Map/Markers/Node0/Glow"/>
        <Object name="Disc"><Renderer materials="Game/HomeMapMarker"/></Object>
        <Object name="Glow"/>
      </Object>
    </Object>
  </Object>
</Scene>)";

// GoogleTest builds a new fixture object, and with it a new world, for each test, so a moved rig,
// a changed map type or a rewritten release area belongs to the test that made it.
class MapCameraTest : public ::testing::Test {
protected:
    // The component types are registered before the document that names them is loaded, and one
    // frame runs before a test body looks at the map control. If the load fails, the ASSERT ends
    // SetUp and GoogleTest skips the test body, so the accessors below are not reached without a
    // scene.
    void SetUp() override {
        RegisterGameComponents();
        ASSERT_TRUE(world.LoadSceneDocument("HomeMap", kMap));
        world.Step(1.0f / 30.0f);
    }
    // Precondition: the scene is loaded, because the static instance is dereferenced without a
    // check.
    SolidMapCameraControl& Camera() { return *SolidMapCameraControl::s_statics.mInstance; }
    engine::Transform& Rig() { return Camera().globalCameraTrans->GetTransform(); }
    // Writes straight to the transform, past the bounds and the speed cap, so a case can start at
    // or beyond a limit. The z of 50 is the rig's height in the layout, and the expected positions
    // keep it.
    void PlaceRig(float x, float y) { Rig().LocalPosition({x, y, 50}); }

    engine::testing::World world;
};

TEST_F(MapCameraTest, TheMarksAreReadFromTheLayout) {
    ASSERT_EQ(Camera().levelPointsInfo.size(), 1u);
    const auto& node = Camera().levelPointsInfo[0];
    EXPECT_EQ(node.stageTrans->Name(), "Node0");
    EXPECT_EQ(node.stagePartStageCameraTrans->Name(), "World0");
    // The outer index is the difficulty and the inner one the level: Normal has L0 and L1, Hard
    // has L0 alone.
    ASSERT_EQ(node.waveTrans.size(), 2u);
    EXPECT_EQ(node.waveTrans[0].size(), 2u);
    EXPECT_EQ(node.waveTrans[1].size(), 1u);
    // Each rect comes from a pair of corner objects, with A as the minimum and B as the maximum.
    // Here -60 is the x of ExploreWorld/A, and the 20 below is the y of Area/B.
    EXPECT_FLOAT_EQ(Camera().m_exploreWorldRect.XMin(), -60.0f);
    EXPECT_FLOAT_EQ(Camera().m_stageRect[0].YMax(), 20.0f);
}

// MoveCamera tests the view's edge where the rig stands before the step and then either makes the
// whole step or none of it on that axis; it does not clamp the result to the limit.
TEST_F(MapCameraTest, ADragStepMovesTheRigAgainstTheFingerUntilTheViewMeetsItsBounds) {
    // The world view's drag bounds are x -60..60 and y -50..50; the view's edges lie 17.75 units left and
    // right of the rig and 10 above and below; the margins are 4 and 2.
    struct Case {
        const char* what;
        float x, y, dx, dy;
        engine::Vector3 after;
    };
    // A step is the drag times 0.3 with its sign turned, so 10 gives -3 in x. The camera is turned
    // 180 degrees about x, so the top of the screen lies towards negative y and an up drag raises
    // the rig's y. At x = -39 the left edge is -56.75, past -60 + 4, so a right drag is refused
    // while a left drag still leads away. At y = -37 the top edge is -47, short of -50 + 2, so the
    // full step to -40 is made although it ends past that limit.
    const Case cases[] = {
        {"right drag", 0, 0, 10, 0, {-3, 0, 50}},
        {"left drag", 0, 0, -10, 0, {3, 0, 50}},
        {"up drag", 0, 0, 0, 10, {0, 3, 50}},
        {"right drag at the left limit", -39, 0, 10, 0, {-39, 0, 50}},
        {"left drag at the left limit", -39, 0, -10, 0, {-36, 0, 50}},
        {"left drag at the right limit", 39, 0, -10, 0, {39, 0, 50}},
        {"up drag at the bottom limit", 0, 39, 0, 10, {0, 39, 50}},
        {"down drag at the top limit", 0, -39, 0, -10, {0, -39, 50}},
        {"down drag before the top limit", 0, -37, 0, -10, {0, -40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceRig(c.x, c.y);
        Camera().MoveCamera(c.dx, c.dy, 0);
        qeltest::ExpectNear(Rig().LocalPosition(), c.after);
    }
}

TEST_F(MapCameraTest, OnlyFastPositiveStepsAreCapped) {
    // The cap is a speed, so the expected step depends on the frame time; with a zero frame time
    // the check would say nothing.
    const float frame = engine::Clock::DeltaTime();
    ASSERT_GT(frame, 0.0f);
    PlaceRig(0, 0);
    Camera().MoveCamera(1000, 0, 0);  // 300 units after the factor: capped at 400 units per second
    EXPECT_NEAR(Rig().LocalPosition().x, -400.0f * frame, 1e-3f);
    PlaceRig(0, 0);
    // The drag of -100 becomes a step of 30 units. At a frame of 1/30 s the cap would be about
    // 13.3, so a capped step could not reach 30.
    Camera().MoveCamera(-100, 0, 0);  // negative steps are not capped
    EXPECT_NEAR(Rig().LocalPosition().x, 30.0f, 1e-3f);
}

TEST_F(MapCameraTest, TheMapTypeChoosesBoundsAndSpeed) {
    // At x = -23 the view's left edge (-40.75) is past node 0's drag bounds (-40 + 4), not the world's.
    struct Case {
        int type;
        float afterX;
    };
    // Type 0 uses node 0's drag bounds and refuses the step. Types 4 and 5 use the world's bounds,
    // where the left edge may go to -56, and differ in speed: a drag of 10 moves the rig 3 units
    // on type 4 and 1 unit on type 5.
    const Case cases[] = {{0, -23}, {4, -26}, {5, -24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Camera().SetMapType(c.type);
        // The rig is put back for each type because MoveCamera works from where it stands.
        PlaceRig(-23, 0);
        Camera().MoveCamera(10, 0, 0);
        EXPECT_NEAR(Rig().LocalPosition().x, c.afterX, 1e-3f);
    }
}

// ExploreCamera compares the view's edges with the area of the chosen map type and returns whether
// a target had to be corrected. The tween is made in both cases; without a correction its target
// is the rig's own position.
TEST_F(MapCameraTest, AReleasePullsTheViewBackWithALaterRuleWinningPerAxis) {
    struct Case {
        const char* what;
        float x, y;
        engine::Rect area;  // node 0's release area
        bool corrected;
        engine::Vector3 target;
    };
    // A target is the area's edge moved by half the view, plus the margin of 4 in x or 2 in y.
    // Left: -30 + 17.75 + 4 = -8.25. Bottom: 20 - 10 + 2 = 12. In the last case the right edge
    // gives 10 - 17.75 + 4 = -3.75 and replaces the left edge's 11.75, and the top gives -5 + 10 +
    // 2 = 7 and replaces the bottom's -3.
    const Case cases[] = {
        {"inside", 0, 0, engine::Rect::MinMaxRect(-30, -20, 30, 20), false, {0, 0, 50}},
        {"past the left edge", -15, 0, engine::Rect::MinMaxRect(-30, -20, 30, 20), true, {-8.25f, 0, 50}},
        {"past the bottom edge", 0, 14, engine::Rect::MinMaxRect(-30, -20, 30, 20), true, {0, 12, 50}},
        // A view larger than the area is past both sides: right over left, top over bottom.
        {"past every edge", 0, 0, engine::Rect::MinMaxRect(-10, -5, 10, 5), true, {-3.75f, 7, 50}},
    };
    // Map type 0 makes node 0's area count, the one that each case rewrites in m_stageRect[0].
    Camera().SetMapType(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera().m_stageRect[0] = c.area;
        PlaceRig(c.x, c.y);
        EXPECT_EQ(Camera().ExploreCamera(nullptr, ""), c.corrected);
        // Always a 0.3 s tween, on its curve from 0.2.
        auto* tween = Camera().globalCameraTrans->GetComponent<engine::ui::TweenPosition>();
        ASSERT_NE(tween, nullptr);
        EXPECT_FLOAT_EQ(tween->m_duration, 0.3f);
        EXPECT_FLOAT_EQ(tween->m_curve.Evaluate(0), 0.2f);
        qeltest::ExpectNear(tween->m_to, c.target);
        // Four steps make 0.4 s, longer than the 0.3 s tween, so the rig has arrived and no flight
        // is under way when the next case places it.
        world.Step(0.1f, 4);
        qeltest::ExpectNear(Rig().LocalPosition(), c.target);
    }
}

TEST_F(MapCameraTest, AFlightReplacesTheOneUnderWay) {
    Camera().TweenCameraLocalPos({10, 0, 50}, 0.6f, nullptr, "");
    // After 0.2 s of 0.6 s the first flight is still under way, which is the situation the second
    // call has to handle.
    world.Step(0.1f, 2);
    Camera().TweenCameraLocalPos({0, 20, 50}, 0.6f, nullptr, "");
    // With two tweens on the rig, both would write its position; one component shows that the
    // first flight has given way.
    EXPECT_EQ(Camera().globalCameraTrans->GetComponents<engine::ui::TweenPosition>().size(), 1u);
    world.Step(0.1f, 7);
    qeltest::ExpectNear(Rig().LocalPosition(), {0, 20, 50});
    // A flight of no duration lands on the tween's first update.
    Camera().TweenCameraLocalPos({5, 5, 50}, 0, nullptr, "");
    world.Step(0.02f);
    qeltest::ExpectNear(Rig().LocalPosition(), {5, 5, 50});
}

TEST_F(MapCameraTest, ANodeMarkerShowsClearedBeforeCurrent) {
    struct Case {
        bool current, unlock, clear;
        bool disc, glow;
        engine::Color colour;
    };
    // The first row is both current and cleared, and cleared wins: a yellow disc and no glow. An
    // unlocked node that is neither looks the same as a locked one, a grey disc. The second row
    // shows no disc, so its colour is left empty and is not compared.
    const Case cases[] = {
        {true, true, true, true, false, UIUtil::UIBASEMAPYELLOWColor},
        {true, true, false, false, true, {}},
        {false, true, false, true, false, UIUtil::UIBASEMAPGrayColor},
        {false, false, false, true, false, UIUtil::UIBASEMAPGrayColor},
    };
    auto* markers = UtilUIBase3DMapStateControlManager::s_statics.mInstance.Get();
    ASSERT_NE(markers, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << c.unlock << c.clear);
        markers->SetState(0, c.current, c.unlock, c.clear);
        markers->SetState(7, c.current, c.unlock, c.clear);  // a node without a marker is left alone
        // Read after both calls, so this also shows that the call for node 7 did not change node
        // 0's marker. The rows share one marker, so each state has to undo what the row before it
        // switched on.
        EXPECT_EQ(markers->arr3DMapStateControl[0]->bUnlockEffctGO->ActiveSelf(), c.disc);
        EXPECT_EQ(markers->arr3DMapStateControl[0]->bCurrentEffectGO[0]->ActiveSelf(), c.glow);
        if (c.disc) {
            const auto material = markers->arr3DMapStateControl[0]
                                      ->bUnlockEffctGO->GetComponent<engine::Renderer>()
                                      ->GetMaterial();
            const engine::Color colour = material->GetColor("_Color");
            EXPECT_FLOAT_EQ(colour.r, c.colour.r);
            EXPECT_FLOAT_EQ(colour.a, c.colour.a);
        }
    }
}

}  // namespace
