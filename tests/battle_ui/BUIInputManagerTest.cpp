// The frame's touch snapshot: built once per frame from the device's touches, Stationary left out, and a
// touch the system cancels handed on as Ended so that it lets go of its stick.
#include <gtest/gtest.h>

#include "battle_ui/BUIInputManager.h"
#include "fixtures/StickHud.h"

using namespace VornQel;
using engine::TouchPhase;

namespace {

class TouchSnapshot : public qeltest::StickHudTest {};

}  // namespace

TEST_F(TouchSnapshot, IsBuiltOncePerFrameWithStationaryLeftOutAndCancelledAsEnded) {
    LoadHud();
    Frame({{1, TouchPhase::Began, {10, 20}, {}},
           {2, TouchPhase::Stationary, {30, 40}, {}},
           {3, TouchPhase::Moved, {50, 60}, {}},
           {4, TouchPhase::Ended, {70, 80}, {}},
           {5, TouchPhase::Canceled, {90, 100}, {}}});
    // A reference to the manager's own list and not a copy, so the clear further down empties this
    // one too.
    const std::vector<BUIInput>& snapshot = BUIInputManager::GetInput();
    struct Entry {
        int finger;
        BUIInputType type;
        float x;
    };
    // Five touches leave four entries in the device's order: finger 2 is dropped, and finger 5
    // arrives as Ended.
    const Entry expected[] = {{1, BUIInputType::Began, 10},
                              {3, BUIInputType::Moved, 50},
                              {4, BUIInputType::Ended, 70},
                              {5, BUIInputType::Ended, 90}};
    // Has to stop the test on a mismatch, because the loop indexes the expected table by the
    // snapshot's size.
    ASSERT_EQ(snapshot.size(), std::size(expected));
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        EXPECT_EQ(snapshot[i].fingerId, expected[i].finger);
        EXPECT_EQ(snapshot[i].inputType, expected[i].type);
        EXPECT_FLOAT_EQ(snapshot[i].position.x, expected[i].x);
    }
    // A second reader of the frame gets the same snapshot, even after the device's list changed.
    BUIInputManageriOS::s_statics.input.clear();
    // The list emptied by hand stays empty for the rest of the frame, which shows that a second
    // read does not build it again.
    EXPECT_TRUE(BUIInputManager::GetInput().empty());
    world.Step();
    EXPECT_TRUE(BUIInputManager::GetInput().empty());
}

TEST_F(TouchSnapshot, ACancelledTouchLetsGoOfItsStick) {
    LoadHud();
    Frame({{6, TouchPhase::Began, {1026, 150}, {}}});
    ASSERT_TRUE(fire->IsPressed());
    // The touch lies straight to the right, so its angle is 0 and the sum rests on the strength of
    // 30 / 70; without it the zeros after the cancel would prove nothing.
    ASSERT_NE(receiver->right_lparam + receiver->right_wparam, 0.0f);
    Frame({{6, TouchPhase::Canceled, {1026, 150}, {}}});
    EXPECT_FALSE(fire->IsPressed());
    EXPECT_EQ(receiver->right_wparam, 0.0f);
    EXPECT_EQ(receiver->right_lparam, 0.0f);
}

TEST(TouchSnapshotMouse, TheMouseFormGivesBeganMovedOnlyWhenMovingAndEnded) {
    engine::testing::World world;
    // The button state is static and outlives a test; it must start as up for the first step to
    // count as a press.
    BUIInputManagerWindows::s_statics.buttonDown = false;
    struct Step {
        bool down;
        engine::Vector2 at;
        int entries;
        BUIInputType type;
    };
    // Began and Ended come from a change of the button, Moved from a change of position while it
    // is down: x going from 5 to 9 gives one entry, holding still or staying up gives none. The
    // type of a row without entries is not compared.
    const Step steps[] = {{true, {5, 5}, 1, BUIInputType::Began},
                          {true, {5, 5}, 0, BUIInputType::Began},
                          {true, {9, 5}, 1, BUIInputType::Moved},
                          {false, {9, 5}, 1, BUIInputType::Ended},
                          {false, {9, 5}, 0, BUIInputType::Ended}};
    for (const Step& s : steps) {
        engine::Input::FeedMouse(s.at, 0, s.down);
        world.Step();
        BUIInputManagerWindows::UpdateInput();
        ASSERT_EQ(static_cast<int>(BUIInputManagerWindows::GetInput().size()), s.entries);
        if (s.entries) {
            EXPECT_EQ(BUIInputManagerWindows::GetInput()[0].inputType, s.type);
            // The mouse always reports as finger 0.
            EXPECT_EQ(BUIInputManagerWindows::GetInput()[0].fingerId, 0);
        }
    }
}
