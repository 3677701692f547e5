// The sprite-frame animation: four frames over one second of game time, none while paused, and a single
// frame hides its object.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Clock.h"
#include "engine/testing/World.h"
#include "engine/ui/TestDriver.h"
#include "ui/UITweenImageAnimation.h"

using namespace VornQel;

// Plays the sprite-frame animation by stepping a world in slices of 0.05 s and reading the sprite
// name off the object after each run of steps. Step counts add up along the test, so each
// expectation depends on the steps before it.
TEST(SpriteFrames, EachOfFourFramesShowsAQuarterSecondOfGameTime) {
    engine::testing::World world;
    RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument("Spin", R"(<Scene>
        <Object name="Loader"><Sprite/><UITweenImageAnimation frames="f0 f1 f2 f3" duration="1"/></Object>
        <Object name="Still"><Sprite/><UITweenImageAnimation frames="f0"/></Object></Scene>)"));
    engine::SceneObject* loader = world.Find("Loader");
    const std::pair<int, const char*> steps[] = {{5, "f0"}, {1, "f1"}, {4, "f1"},
                                                 {1, "f2"}, {5, "f3"}, {5, "f0"}};
    // Running totals are 5, 6, 10, 11, 16 and 21 steps. Five steps make 0.25 s and still show f0;
    // the sixth changes it, and step 21 wraps round to f0.
    for (const auto& [frames, sprite] : steps) {
        world.Step(0.05f, frames);
        EXPECT_EQ(engine::ui::TestDriver::SpriteOf(loader), sprite) << engine::Clock::FrameCount();
    }
    engine::Clock::TimeScale(0.0f);
    world.Step(0.05f, 10);
    engine::Clock::TimeScale(1.0f);
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(loader), "f0") << "paused";
    world.Step(0.05f, 5);
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(loader), "f1");
    EXPECT_EQ(world.Find("Still"), nullptr) << "one frame hides its object";
}
