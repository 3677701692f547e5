// The busy overlays by id and the drift toast.
#include <gtest/gtest.h>

#include "data/UIConstant.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/DebugText.h"
#include "fixtures/UiWorld.h"

using namespace VornQel;
using Type = UIEffectManager::EffectType;

namespace {

// Runs on the shared UI world and looks at the loading overlay from outside, by whether its object
// is switched on.
struct OverlayTest : qeltest::UiWorldTest {
    // Reads the object's own active flag, so it tells what is on display but not which ids are
    // holding it there.
    bool LoadingShown() { return Effects().GetEffectObject(Type::E_Loading)->ActiveSelf(); }
};

struct ToastTest : qeltest::UiWorldTest {
    // The size is fixed before the boot, and the toast's start height of -160 and end height of 0
    // are checked against this screen.
    void BeforeBoot() override { engine::Screen::SetSize(1136, 800); }
    UIDriftMessageReminder& Toast() { return *Dialog().driftMessageReminderScript; }
    float Y() { return InDialog("Toast")->GetTransform().LocalPosition().y; }
    float Alpha() { return Toast().tweenAlpha->Value(); }
};

}  // namespace

// Ids 3 and 9 both hold the overlay. Hiding 3 leaves 9, hiding 7 takes nothing away, and hiding 9
// releases the last hold and switches the overlay off.
TEST_F(OverlayTest, TheLoadingOverlayStaysWhileAnyIdHoldsIt) {
    auto& e = Effects();
    EXPECT_FALSE(LoadingShown());
    e.ShowEffect(Type::E_Loading, 3);
    e.ShowEffect(Type::E_Loading, 9);
    e.HideEffect(Type::E_Loading, 3);
    EXPECT_TRUE(LoadingShown());
    e.HideEffect(Type::E_Loading, 7);  // never shown
    EXPECT_TRUE(LoadingShown());
    e.HideEffect(Type::E_Loading, 9);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(OverlayTest, ShowingAnIdTwiceOrHidingAnUnknownOneOnlyWritesDebugLines) {
    // The two messages go to the debug text, which this test reads back. The mode is set through a
    // static call, so it is switched off again at the end.
    UIConstant::DebugMode(true);
    Effects().ShowEffect(Type::E_Loading, 4);
    // Ids are shared by all three effect types used here: id 4 already belongs to the loading
    // overlay, so this call is turned down as a duplicate and the unlock overlay stays off.
    Effects().ShowEffect(Type::E_Team_Unlock, 4);
    Effects().HideEffect(Type::E_Team_Break, 8);
    const auto& lines = engine::ui::DebugText::Lines();
    // Two lines and not three, because the first show of id 4 succeeds silently.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Effect E_Team_Unlock,4is already show!!!");
    EXPECT_EQ(lines[1], "Effect E_Team_Breakis already hide!!!");
    EXPECT_FALSE(Effects().GetEffectObject(Type::E_Team_Unlock)->ActiveSelf());
    EXPECT_TRUE(LoadingShown());
    UIConstant::DebugMode(false);
}

TEST_F(OverlayTest, ATypeWithoutAnOverlayObjectIsLoggedAndSkipped) {
    // Cut to two entries, the list has no object for E_Team_Unlock, so the show has to log the
    // error and leave early.
    Effects().lsEffectGOS.resize(2);
    Effects().ShowEffect(Type::E_Team_Unlock, 5);
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Error, "Effect E_Team_Unlock has no overlay object"));
    // The id must not be recorded for an overlay that could not show, or it would count as held
    // with nothing on display.
    EXPECT_FALSE(Effects().ids.Contains(5));
    Effects().ClearEffects();
}

TEST_F(OverlayTest, AParticleBurstPlaysAtTheGivenPlace) {
    Effects().ShowEffectParticle(Type::E_Team_LevelUp, 1, 2, 0);
    engine::SceneObject* burst = Effects().GetEffectObject(Type::E_Team_LevelUp);
    EXPECT_TRUE(burst->ActiveSelf());
    EXPECT_FLOAT_EQ(burst->GetTransform().Position().y, 2.0f);
    // The particle system sits on the burst's first child, not on the burst object itself.
    EXPECT_TRUE(
        burst->GetTransform().GetChild(0)->GetObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(ToastTest, TheToastDriftsUpStaysAndFadesOut) {
    EXPECT_FLOAT_EQ(Toast().startPosY, -160.0f);
    EXPECT_FLOAT_EQ(Toast().endPosY, 0.0f);
    Dialog().ShowDriftMsgInfoUI("Not enough points.");
    world.Step(0.1f);
    // One step of 0.1 s covers 32 of the 160 units, a fifth of the way, so the whole drift takes
    // about half a second.
    EXPECT_NEAR(Y(), -128.0f, 0.5f);
    world.Step(0.1f, 5);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    world.Step(0.1f, 8);  // 1.4 s after the start: still held
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // This makes 1.6 s since the start, when the fade has begun; five more steps make 2.1 s, when
    // it is over.
    world.Step(0.1f, 2);
    EXPECT_LT(Alpha(), 1.0f);
    world.Step(0.1f, 5);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // A finished toast goes back to a start time of -1 but stays active with its text, so its end
    // shows in the alpha and not in the active flag.
    EXPECT_FLOAT_EQ(Toast().fStartTime, -1.0f);
    EXPECT_TRUE(InDialog("Toast")->ActiveSelf());
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("Toast/Label")), "Not enough points.");
}

TEST_F(ToastTest, ASecondToastRestartsTheDriftAndTheHold) {
    Dialog().ShowDriftMsgInfoUI("first");
    world.Step(0.1f, 2);
    Dialog().ShowDriftMsgInfoUI("second");
    // Checked before the next step: the call itself puts the toast back to its start height and
    // makes it transparent.
    EXPECT_FLOAT_EQ(Y(), -160.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    world.Step(0.1f, 14);  // 1.6 s after the first, 1.4 s after the second: still held
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // 2.1 s after the second toast, the same point at which a single toast has faded out.
    world.Step(0.1f, 7);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ToastTest, TheToastRunsOnWhileTheGameIsPaused) {
    engine::Clock::TimeScale(0.0f);
    Dialog().ShowDriftMsgInfoUI("paused");
    world.Step(0.1f, 6);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // the hold counts game time, which stands still
    // Three more seconds of real time do not end the hold. The drift and the fade-in have finished
    // all the same, so those two do not depend on the time scale.
    world.Step(0.1f, 30);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    engine::Clock::TimeScale(1.0f);
}
