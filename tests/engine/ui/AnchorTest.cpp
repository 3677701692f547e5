// Edge anchors: an anchored object sits at its corner of the screen in the root's units, and follows a
// resized screen.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Root.h"

using namespace engine;

// With PixelPerfect a unit is a pixel until the screen is taller than maximumHeight. At 2048 x
// 1536 the height is held at 768 units, the width becomes 768 * 2048 / 1536 = 1024, and the corner
// lies at half of each, (512, 384), as on the 1024 x 768 screen.
TEST(Anchor, KeepsItsObjectAtItsCornerOfTheScreen) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneDocument("Hud", R"(<Scene>
      <Object name="Root">
        <Root scalingStyle="PixelPerfect" minimumHeight="1" maximumHeight="768"/>
        <Object name="TopRight"><Anchor side="TopRight"/></Object>
        <Object name="BottomLeft"><Anchor side="BottomLeft"/></Object>
        <Object name="Centre" position="5 5 0"><Anchor/></Object>
      </Object></Scene>)"));
    struct Case {
        int width, height;
        Vector2 topRight;  // in root units; the bottom left is its mirror
    };
    const Case cases[] = {{1136, 640, {568, 320}}, {1024, 768, {512, 384}}, {2048, 1536, {512, 384}}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        world.Step();
        const Transform& root = world.Find("Root")->GetTransform();
        // World positions are turned into the root's units, so the check does not depend on the
        // root's own scale.
        const Vector3 tr = root.InverseTransformPoint(world.Find("TopRight")->GetTransform().Position());
        const Vector3 bl = root.InverseTransformPoint(world.Find("BottomLeft")->GetTransform().Position());
        const Vector3 centre = root.InverseTransformPoint(world.Find("Centre")->GetTransform().Position());
        EXPECT_NEAR(tr.x, c.topRight.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(tr.y, c.topRight.y, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(bl.x, -c.topRight.x, 1e-3);
        EXPECT_NEAR(bl.y, -c.topRight.y, 1e-3);
        // An anchor without a side pulls its object from 5 to the middle.
        EXPECT_NEAR(centre.x, 0.0f, 1e-3);
    }
}

TEST(Anchor, PutsItsObjectBackAfterAMoveOfItOrOfAnObjectAbove) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneDocument("Hud", R"(<Scene>
      <Object name="Root">
        <Root scalingStyle="PixelPerfect" minimumHeight="1" maximumHeight="768"/>
        <Object name="Direct"><Anchor side="TopRight"/></Object>
        <Object name="Middle" position="10 20 0">
          <Object name="Nested"><Anchor side="TopRight"/></Object>
        </Object>
      </Object></Scene>)"));
    Screen::SetSize(1136, 640);
    world.Step();
    struct Case {
        const char* moved;
        Vector3 by;
    };
    // The moves are not undone, so they add up. Nested has to make up for its parent's offset,
    // first (10, 20) and, once Middle has moved, (10, 23).
    const Case cases[] = {
        {"Direct", {7, 0, 0}}, {"Nested", {0, -4, 0}}, {"Middle", {0, 3, 0}}, {"Root", {2, 2, 0}}};
    for (const Case& c : cases) {
        Transform& moved = world.Find(c.moved)->GetTransform();
        moved.LocalPosition(moved.LocalPosition() + c.by);
        world.Step();
        // The expected place is fixed in root units, so it moves along when the root itself is
        // moved.
        const Transform& root = world.Find("Root")->GetTransform();
        for (const char* anchored : {"Direct", "Nested"}) {
            const Vector3 at = root.InverseTransformPoint(world.Find(anchored)->GetTransform().Position());
            EXPECT_NEAR(at.x, 568.0f, 1e-3) << c.moved << " moved, " << anchored;
            EXPECT_NEAR(at.y, 320.0f, 1e-3) << c.moved << " moved, " << anchored;
        }
    }
}

TEST(Anchor, FollowsAChangeOfTheRootsHeight) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneDocument("Hud", R"(<Scene>
      <Object name="Root">
        <Root scalingStyle="FixedSize" manualHeight="720"/>
        <Object name="TopRight"><Anchor side="TopRight"/></Object>
      </Object></Scene>)"));
    Screen::SetSize(1136, 640);
    auto* root = world.Find("Root")->GetComponent<ui::Root>();
    ASSERT_NE(root, nullptr);
    // FixedSize makes the screen manualHeight units high. For 720 the corner is at 1136 * 720 /
    // 640 / 2 = 639 by 360, for 360 at 319.5 by 180.
    for (const int height : {720, 360, 720}) {
        // Written straight to the field, with no call that could announce the change; the next
        // step has to pick it up.
        root->m_manualHeight = height;
        world.Step();
        const Vector3 tr =
            root->GetTransform().InverseTransformPoint(world.Find("TopRight")->GetTransform().Position());
        EXPECT_NEAR(tr.x, 1136.0f * height / 640.0f / 2.0f, 1e-3) << height;
        EXPECT_NEAR(tr.y, height / 2.0f, 1e-3) << height;
    }
}
