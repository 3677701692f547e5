// The sticks' receiver: Up clears a stick's values, Down and Move overwrite them, and each frame the four
// values go to the controlled hero, or in squad mode to the squad leader, unless input is locked or a
// HUD button is held.
#include <gtest/gtest.h>

#include <numbers>

#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "fixtures/StickHud.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;

namespace {

class Receiver : public qeltest::StickHudTest {};

}  // namespace

TEST_F(Receiver, UpClearsAStickAndDownOrMoveOverwriteIt) {
    LoadHud();
    receiver->HandleEventJoystickLeft(BUIButtonJoystick::CommandDown, 0.5f, 1.0f, nullptr);
    receiver->HandleEventJoystickRight(BUIButtonJoystick::CommandMove, 0.25f, 2.0f, nullptr);
    EXPECT_EQ(receiver->left_wparam, 0.5f);
    EXPECT_EQ(receiver->right_lparam, 2.0f);
    receiver->HandleEventJoystickLeft(BUIButtonJoystick::CommandUp, 0.9f, 0.9f, nullptr);
    EXPECT_EQ(receiver->left_wparam, 0.0f);
    EXPECT_EQ(receiver->left_lparam, 0.0f);
    EXPECT_EQ(receiver->right_wparam, 0.25f);
}

TEST_F(Receiver, PassesTheMoveStickToTheControlledHeroOnlyWhenNothingHoldsItBack) {
    LoadHud();
    Player* hero = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike");
    battle->m_player = hero;
    DataSave& save = DataCenter::Save();
    struct Case {
        const char* what;
        bool squadMode, locked, buttonHeld, walks;
    };
    const Case cases[] = {
        {"single-hero mode", false, false, false, true},
        {"squad mode without a squad leader", true, false, false, false},
        {"input locked", false, true, false, false},
        {"a HUD button held", false, false, true, false},
    };
    for (const Case& c : cases) {
        hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
        hero->m_moveKeyDown = false;
        save.squadMode = c.squadMode;
        GameBattle::s_bInputLocked = c.locked;
        BattleUIEvent::s_anyButtonDown = c.buttonHeld;
        receiver->HandleEventJoystickLeft(BUIButtonJoystick::CommandMove, 1.0f, std::numbers::pi_v<float> / 2,
                                          nullptr);
        world.Step(1.0f / 30.0f, 3);
        EXPECT_EQ(hero->MoveKeyDown(), c.walks) << c.what;
    }
    save.squadMode = true;
    GameBattle::s_bInputLocked = false;
    BattleUIEvent::s_anyButtonDown = false;
}
