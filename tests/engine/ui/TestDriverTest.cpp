// The test driver's own fingers: held fingers report Stationary each frame, several move at once, a
// cancel ends a finger like a lift, and a gesture out of turn is refused with a reason.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/TestDriver.h"

using namespace engine;

namespace {

// The touches of the frame just stepped, as (finger, phase).
std::vector<std::pair<int, TouchPhase>> Seen() {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : Input::Touches()) out.emplace_back(t.fingerId, t.phase);
    return out;
}

}  // namespace

TEST(TestDriverFingers, HeldFingersRestMoveTogetherAndEndByLiftOrCancel) {
    engine::testing::World world;
    ui::TestDriver driver;
    using P = TouchPhase;
    ASSERT_TRUE(driver.FingerDown(1, {100, 100}));
    ASSERT_TRUE(driver.FingerDown(2, {900, 100}));
    driver.Step();
    EXPECT_EQ(Seen(), (std::vector<std::pair<int, P>>{{1, P::Began}, {2, P::Began}}));

    ASSERT_TRUE(driver.FingerMove(2, {950, 140}));
    driver.Step();
    EXPECT_EQ(Seen(), (std::vector<std::pair<int, P>>{{2, P::Moved}, {1, P::Stationary}}));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 50.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x, 100.0f);

    driver.Step(2);  // both rest
    EXPECT_EQ(Seen(), (std::vector<std::pair<int, P>>{{1, P::Stationary}, {2, P::Stationary}}));

    ASSERT_TRUE(driver.FingerCancel(1));
    ASSERT_TRUE(driver.FingerLift(2));
    driver.Step();
    EXPECT_EQ(Seen(), (std::vector<std::pair<int, P>>{{1, P::Canceled}, {2, P::Ended}}));
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.x, 950.0f);  // lifted where it was
    EXPECT_FALSE(driver.IsFingerDown(1));
    driver.Step();
    EXPECT_TRUE(Seen().empty());
}

TEST(TestDriverFingers, AGestureOutOfTurnIsRefusedWithAReason) {
    engine::testing::World world;
    ui::TestDriver driver;
    EXPECT_FALSE(driver.FingerMove(3, {1, 1}));
    EXPECT_EQ(driver.Error(), "finger 3 is not down");
    EXPECT_FALSE(driver.FingerLift(3));
    ASSERT_TRUE(driver.FingerDown(3, {1, 1}));
    EXPECT_FALSE(driver.FingerMove(3, {2, 2}));
    EXPECT_EQ(driver.Error(), "finger 3 already has a phase for the next frame");
    driver.Step();
    EXPECT_FALSE(driver.FingerDown(3, {1, 1}));
    EXPECT_EQ(driver.Error(), "finger 3 is already down");
}
