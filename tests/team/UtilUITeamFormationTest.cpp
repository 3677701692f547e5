// The drag cursor's hit test: touching edges count on every axis, the first site in order wins, and the
// sites are measured once, when the cursor wakes.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "team/UtilUITeamFormation.h"

using namespace VornQel;

namespace {

struct CursorHit : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // Two sites of 100 x 100 side by side, touching at x 50; the cursor is 40 x 40.
        ASSERT_TRUE(world.LoadSceneDocument("Sites", R"(<Scene>
            <Object name="Site0"><Widget width="100" height="100"/></Object>
            <Object name="Site1" position="100 0 0"><Widget width="100" height="100"/></Object>
            <Object name="Cursor" position="500 500 0">
              <Widget width="40" height="40"/>
              <UtilUITeamCursorInfo targets="@Site0 @Site1"/>
            </Object></Scene>)"));
        cursor = world.Find("Cursor")->GetComponent<UtilUITeamCursorInfo>();
    }
    int HitAt(float x, float y) {
        cursor->GetTransform().Position(engine::Vector3(x, y, 0.0f));
        return cursor->CrashDetectionIndex();
    }
    engine::testing::World world;
    UtilUITeamCursorInfo* cursor = nullptr;
};

}  // namespace

TEST_F(CursorHit, TouchingEdgesHitAndTheFirstSiteWins) {
    struct Case {
        float x, y;
        int site;
    };
    const Case cases[] = {
        {-70.0f, 0.0f, 0},    // the cursor's right edge on site 0's left edge
        {-70.5f, 0.0f, -1},   // half a unit short
        {0.0f, 70.0f, 0},     // touching the top edge
        {170.0f, 0.0f, 1},    // touching site 1's right edge
        {50.0f, 0.0f, 0},     // over both: the first in order
        {120.0f, -70.0f, 1},  // touching site 1's bottom edge only
        {500.0f, 500.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(HitAt(c.x, c.y), c.site);
        EXPECT_EQ(cursor->CrashDetection(), c.site < 0 ? nullptr : world.Find(c.site ? "Site1" : "Site0"));
    }
    // A site that moves later keeps the box it had when the cursor woke.
    world.Find("Site0")->GetTransform().Position(engine::Vector3(1000.0f, 0.0f, 0.0f));
    EXPECT_EQ(HitAt(0.0f, 0.0f), 0);
}
