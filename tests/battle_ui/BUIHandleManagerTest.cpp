// The dispatcher: only in state Game, and while a HUD button is held the first entry that is not Ended
// stops the frame, so Ended entries before it still let their sticks go.
#include <gtest/gtest.h>

#include "fixtures/StickHud.h"

using namespace VornQel;
using engine::TouchPhase;

namespace {

class Dispatch : public qeltest::StickHudTest {};

}  // namespace

TEST_F(Dispatch, WhileAButtonIsHeldOnlyEndedEntriesBeforeTheFirstOtherEntryPass) {
    LoadHud();
    Frame({{1, TouchPhase::Began, {150, 150}, {}}, {2, TouchPhase::Began, {986, 150}, {}}});
    ASSERT_TRUE(move->IsPressed() && fire->IsPressed());
    BUIHandleManager::s_statics.anyUIButtonDown = true;
    // The move finger's Ended comes first and passes; the Began stops the frame, the fire finger's Ended
    // after it is dropped.
    Frame({{1, TouchPhase::Ended, {150, 150}, {}},
           {3, TouchPhase::Began, {400, 300}, {}},
           {2, TouchPhase::Ended, {986, 150}, {}}});
    EXPECT_FALSE(move->IsPressed());
    EXPECT_TRUE(fire->IsPressed());
    EXPECT_EQ(fire->m_iFingerId, 2);
    BUIHandleManager::s_statics.anyUIButtonDown = false;
    Frame({{2, TouchPhase::Ended, {986, 150}, {}}});
    EXPECT_FALSE(fire->IsPressed());
}

TEST_F(Dispatch, OutsideTheFightNoTouchReachesTheSticks) {
    LoadHud();
    battle->m_gameState = GameBattle::State::Pause;
    Frame({{1, TouchPhase::Began, {986, 150}, {}}});
    EXPECT_FALSE(fire->IsPressed());
    battle->m_gameState = GameBattle::State::Game;
    Frame({{1, TouchPhase::Began, {986, 150}, {}}});
    EXPECT_TRUE(fire->IsPressed());
}
