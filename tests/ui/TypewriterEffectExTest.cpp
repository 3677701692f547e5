// The typewriter label: one character per 1/60 s of real time, four times as long after a full stop,
// going on while the game is paused.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Clock.h"
#include "engine/testing/World.h"
#include "engine/ui/Widget.h"
#include "ui/TypewriterEffectEx.h"

using namespace VornQel;

TEST(Typewriter, ShowsACharacterPerFrameAndWaitsFourAfterAFullStop) {
    engine::testing::World world;
    RegisterGameComponents();
    ASSERT_TRUE(world.LoadSceneDocument("Talk", R"(<Scene><Object name="Line">
        <Label text="ab.def"/><TypewriterEffectEx/></Object></Scene>)"));
    auto* label = world.Find("Line")->GetComponent<engine::ui::Label>();
    auto* typer = world.Find("Line")->GetComponent<TypewriterEffectEx>();
    typer->Reset();
    EXPECT_EQ(label->Text(), "");
    engine::Clock::TimeScale(0.0f);  // real time, not game time

    const float frame = 1.0f / 60.0f;
    const char* shown[] = {"a", "ab", "ab.", "ab.", "ab.", "ab.", "ab.d", "ab.de", "ab.def", "ab.def"};
    for (const char* expected : shown) {
        world.Step(frame);
        EXPECT_EQ(label->Text(), expected) << "frame " << engine::Clock::FrameCount();
    }
    EXPECT_TRUE(typer->ShowFinish());
    engine::Clock::TimeScale(1.0f);
}
