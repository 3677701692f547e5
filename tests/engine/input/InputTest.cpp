// The frame's touches: every fed touch keeps its finger, phase and position for exactly one frame, in
// the order it was fed.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/World.h"

using namespace engine;

TEST(InputTouches, EveryPhasePassesOnceInFeedOrder) {
    engine::testing::World world;
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                 TouchPhase::Ended, TouchPhase::Canceled};
    for (int i = 0; i < 5; ++i) world.Touch(i + 1, phases[i], {10.0f * i, 20.0f});
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const Touch t = Input::GetTouch(i);
        EXPECT_EQ(t.fingerId, i + 1);
        EXPECT_EQ(t.phase, phases[i]);
        EXPECT_FLOAT_EQ(t.position.x, 10.0f * i);
    }
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: an empty touch
}
