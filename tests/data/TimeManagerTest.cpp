// Count-down timers on scene objects, ticked by the scaled frame time.
#include <gtest/gtest.h>

#include <vector>

#include "data/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

using engine::Log;
using VornQel::TimeManager;

namespace {

// Runs TimeManager's count-down timers frame by frame in a World and judges them by their
// callbacks, by the scene objects that carry them and by the captured log. The manager is reached
// through Instance(), and a test moves time only with world.Step.
struct TimeManagerTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override { Log::StartCapture(); }
    void TearDown() override { Log::StopCapture(); }
};

}  // namespace

TEST_F(TimeManagerTest, TimerTicksDownAndTimesOutOnItsLastTick) {
    std::vector<float> ticks;
    int timeOuts = 0;
    TimeManager::Instance().Init(
        0, 0.75f, [&] { ++timeOuts; }, [&](float left) { ticks.push_back(left); }, "E_ArenaGetRewardTime");
    ASSERT_TRUE(world.Find("TimeCalculagraph_E_ArenaGetRewardTime"));
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "Init TimeCountDown 0"));

    world.Step(0.25f, 2);
    EXPECT_EQ(ticks, (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(timeOuts, 0);
    // One tick of the 0.75 s is left, so the two extra frames must add neither a tick nor a second
    // time-out.
    world.Step(0.25f, 3);
    EXPECT_EQ(ticks, (std::vector<float>{0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "CallBack_TimeOut 0|0.75"));
    EXPECT_FALSE(TimeManager::Instance().CheckTimeCalculaIsOwn(0));
    EXPECT_FALSE(world.Find("TimeCalculagraph_E_ArenaGetRewardTime"));
}

TEST_F(TimeManagerTest, TimersAreNamedCountedAndDestroyedById) {
    TimeManager& manager = TimeManager::Instance();
    EXPECT_EQ(&TimeManager::Instance(), &manager);
    ASSERT_TRUE(world.Find("TimeManager"));
    std::vector<float> endless;
    // The first frame already passes the 0.1 s: 0.1 - 0.25 = -0.15, then -0.4.
    manager.Init(7, 0.1f, nullptr, [&](float left) { endless.push_back(left); });
    manager.Init(
        7, 5.0f, [] {}, nullptr);
    manager.Init(
        8, 5.0f, [] {}, nullptr);
    // Unnamed timers are numbered across ids: the third Init gets 3 although it is the first of id
    // 8.
    EXPECT_TRUE(world.Find("TimeCalculagraph_3"));

    // Without a time-out callback a timer goes on with negative remaining time.
    world.Step(0.25f, 2);
    ASSERT_EQ(endless.size(), 2u);
    EXPECT_LT(endless[1], 0.0f);

    // Takes one timer of id 7, the older; the step lets the frame's sweep remove its object.
    manager.DestroyCalculagraph(7);
    world.Step();
    EXPECT_FALSE(world.Find("TimeCalculagraph_1"));
    EXPECT_TRUE(manager.CheckTimeCalculaIsOwn(7));
    manager.DestroyAllCalculagraph(7);
    world.Step();
    EXPECT_FALSE(manager.CheckTimeCalculaIsOwn(7));
    EXPECT_TRUE(manager.CheckTimeCalculaIsOwn(8));
    EXPECT_EQ(manager.Calculagraphs().size(), 1u);
}

TEST_F(TimeManagerTest, TimeOutMayRestartATimerOfTheSameId) {
    int rewards = 0;
    std::function<void()> restart;
    restart = [&] {
        ++rewards;
        TimeManager::Instance().DestroyCalculagraph(0);
        TimeManager::Instance().Init(0, 0.5f, restart, nullptr, "E_ArenaGetRewardTime");
    };
    TimeManager::Instance().Init(0, 0.5f, restart, nullptr, "E_ArenaGetRewardTime");
    // Four frames are 1 s, with time-outs in the second and fourth. A timer restarted inside a
    // time-out first counts in the next frame; otherwise there would be three.
    world.Step(0.25f, 4);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(TimeManager::Instance().Calculagraphs().size(), 1u);
}
