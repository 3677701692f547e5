// The engine's reset: what one test leaves in the engine's process-wide values, the next does not see.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/services/Config.h"
#include "engine/testing/World.h"
#include "engine/ui/DebugText.h"

using namespace engine;

namespace {

// The values are first moved away from their defaults, so the checks prove that ResetEngine put
// them back and not that they were never touched.
TEST(WorldTest, ResetEngineGivesBackTheListenerDebugTextAndConfigurationOfANewProcess) {
    AudioListener::Volume(0.25f);
    AudioListener::Pause(true);
    ui::DebugText::Add("left by an earlier test");
    Config::Set("TransportKey", "earlier");

    engine::testing::World::ResetEngine();

    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_TRUE(ui::DebugText::Lines().empty());
    EXPECT_FALSE(Config::Has("TransportKey"));
}

TEST(WorldTest, ANewWorldStartsFromTheResetAndKeepsOnlyItsOwnDataFolder) {
    AudioListener::Pause(true);
    ui::DebugText::Add("left by an earlier test");
    Config::Set("TransportKey", "earlier");

    // Built after the leftovers, because constructing a World performs the reset.
    engine::testing::World world;

    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_TRUE(ui::DebugText::Lines().empty());
    EXPECT_FALSE(Config::Has("TransportKey"));
    // Config is not quite empty after the reset: the World has set its own data folder.
    EXPECT_EQ(Config::DataFolder(), world.DataFolder().string());
}

}  // namespace
