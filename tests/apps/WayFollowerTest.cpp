// The tour's move stick on its way to a goal: straight at it while nothing stands between, round a wall
// by the nav mesh's corners (widened for a wide walker), planned again when the goal moves or the plan
// ages, and past a corner the walker cannot come nearer to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavComponents.h"
#include "engine/testing/World.h"
#include "qel/WayFollower.h"

namespace {

using engine::Vector3;
using qelapp::WayFollower;

// A 30 x 30 floor with a wall across its middle (z = 0) from its west side to x = 9: the way from the
// south to the north goes through the gap at the east end.
struct WayFollowerTest : ::testing::Test {
    engine::testing::World world;
    static constexpr float kWallEnd = 9.0f;

    void SetUp() override {
        engine::NavMesh::Reset();
        auto* floor = engine::SceneObject::Create("Floor")->AddComponent<engine::NavSurface>();
        floor->m_center = Vector3(0, -0.5f, 0);
        floor->m_size = Vector3(30, 1, 30);
        auto* wall = engine::SceneObject::Create("Wall")->AddComponent<engine::NavObstacle>();
        wall->m_center = Vector3((kWallEnd - 15.0f) / 2.0f, 1, 0);
        wall->m_size = Vector3(kWallEnd + 15.0f, 2, 1);
    }
    void TearDown() override { engine::NavMesh::Reset(); }

    // Where a walker of the radius that stepped to p ends: pushed out of the wall along the contact's
    // normal, as a controller is, so that it slides along the wall and round its end.
    static Vector3 PushedOut(const Vector3& p, float radius) {
        const Vector3 nearest(std::min(p.x, kWallEnd), 0, std::clamp(p.z, -0.5f, 0.5f));
        const float d = std::hypot(p.x - nearest.x, p.z - nearest.z);
        if (d >= radius || d < 1e-6f) return p;
        return {nearest.x + (p.x - nearest.x) / d * radius, 0, nearest.z + (p.z - nearest.z) / d * radius};
    }
};

float Flat(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

TEST_F(WayFollowerTest, AWalkerHeadingWhereItSaysGoesRoundTheWallToItsGoal) {
    // A hero, and the squad leader as wide as its squad.
    for (float width : {0.5f, 2.3f}) {
        SCOPED_TRACE("width " + std::to_string(width));
        WayFollower way;
        const Vector3 goal(-5, 0, 10);
        Vector3 at(-5, 0, -10);
        // 4 m/s at 30 frames a second.
        const float speed = 4.0f / 30.0f;
        long frame = 0;
        for (; frame < 30 * 60 && Flat(at, goal) > 0.5f; ++frame) {
            const Vector3 to = way.Next(at, goal, width, frame);
            const float d = Flat(at, to);
            ASSERT_GT(d, 0.0f);
            const float step = std::min(speed, d);
            at = PushedOut({at.x + (to.x - at.x) / d * step, 0, at.z + (to.z - at.z) / d * step}, width);
        }
        EXPECT_LT(Flat(at, goal), 0.5f) << "stopped at " << at.x << ", " << at.z;
        // Round the wall's end and back: some 45 m at 4 m/s, with little lost on its corner.
        EXPECT_LT(frame, 30 * 16);
    }
}

TEST_F(WayFollowerTest, TheGoalItselfWhileTheWayIsStraightOrThereIsNoMesh) {
    WayFollower way;
    const Vector3 goal(-5, 0, -2), at(-10, 0, -12);
    const Vector3 to = way.Next(at, goal, 2.3f, 0);
    EXPECT_EQ(to.x, goal.x);
    EXPECT_EQ(to.z, goal.z);
    EXPECT_EQ(way.Corners().size(), 2u);

    // Behind the wall the answer is a corner by the wall's end, on the walker's side.
    const Vector3 corner = way.Next(at, {-5, 0, 10}, 2.3f, 1);
    EXPECT_GT(corner.x, kWallEnd);
    EXPECT_LT(corner.z, 0.0f);

    engine::NavMesh::Clear();
    WayFollower none;
    const Vector3 there = none.Next(at, {-5, 0, 10}, 2.3f, 0);
    EXPECT_EQ(there.x, -5.0f);
    EXPECT_EQ(there.z, 10.0f);
}

TEST_F(WayFollowerTest, TheWayIsPlannedAgainWhenTheGoalMovesFarOrThePlanAges) {
    WayFollower way;
    const Vector3 at(-5, 0, -10);
    way.Next(at, {-5, 0, 10}, 0.5f, 0);
    const auto planned = way.Corners();
    ASSERT_GE(planned.size(), 3u);
    // A goal that moved a little, from where the walker stands after a few steps: the same way.
    const Vector3 walked(-4, 0, -9);
    way.Next(walked, {-4, 0, 10}, 0.5f, WayFollower::kReplanFrames - 1);
    EXPECT_EQ(way.Corners().front().x, planned.front().x);
    // The plan aged: from where the walker stands now.
    way.Next(walked, {-4, 0, 10}, 0.5f, WayFollower::kReplanFrames);
    EXPECT_NEAR(way.Corners().front().x, walked.x, 0.3f);
    // The goal moved far (onto the walker's side of the wall): at once, and straight.
    const Vector3 to = way.Next(walked, {-4, 0, -2}, 0.5f, WayFollower::kReplanFrames + 1);
    EXPECT_EQ(to.z, -2.0f);
}

TEST_F(WayFollowerTest, ACornerTheWalkerComesNoNearerToIsPassedOver) {
    WayFollower way;
    const Vector3 at(-5, 0, -10), goal(-5, 0, 10);
    const Vector3 first = way.Next(at, goal, 0.5f, 0);
    ASSERT_GE(way.Corners().size(), 3u);
    Vector3 later = first;
    for (long frame = 1; frame <= WayFollower::kStuckFrames + 1; ++frame)
        later = way.Next(at, goal, 0.5f, frame);
    EXPECT_GT(Flat(first, later), 0.5f) << "still the first corner";
}

TEST(WayFollowerWiden, ATurnMovesOutFromWhatItBendsRound) {
    struct Case {
        const char* what;
        std::vector<Vector3> corners;
        float extra;
        Vector3 second;
    };
    const float h = std::sqrt(0.5f);
    for (const Case& c : std::vector<Case>{
             {"a left turn", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 1.0f, {10 + h, 0, -h}},
             {"a right turn", {{0, 0, 0}, {10, 0, 0}, {10, 0, -10}}, 1.0f, {10 + h, 0, h}},
             {"no turn", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 1.0f, {10, 0, 0}},
             {"no wider walker", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, -0.2f, {10, 0, 0}},
         }) {
        SCOPED_TRACE(c.what);
        std::vector<Vector3> corners = c.corners;
        WayFollower::Widen(corners, c.extra);
        EXPECT_NEAR(corners[1].x, c.second.x, 1e-4f);
        EXPECT_NEAR(corners[1].z, c.second.z, 1e-4f);
        // The ends stay where they are.
        EXPECT_EQ(corners.front().x, c.corners.front().x);
        EXPECT_EQ(corners.back().z, c.corners.back().z);
    }
}

}  // namespace
