// The sticks' receiver: Up clears a stick's values, Down and Move overwrite them, and each frame the four
// values go to the controlled hero, or in squad mode to the squad leader, unless input is locked or a
// HUD button is held.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/Player.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/LevelBattle.h"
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
        bool squadMode, storedChoice, locked, buttonHeld, walks;
    };
    const Case cases[] = {
        {"single-hero mode", false, false, false, false, true},
        // A lone hero plays without a squad whatever the player's stored choice says.
        {"a lone hero with the squad choice stored", false, true, false, false, true},
        {"squad mode without a squad leader", true, true, false, false, false},
        {"input locked", false, false, true, false, false},
        {"a HUD button held", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
        hero->m_moveKeyDown = false;
        Util::s_statics.squadMode = c.squadMode;
        save.squadMode = c.storedChoice;
        GameBattle::s_statics.bInputLocked = c.locked;
        BattleUIEvent::s_statics.anyButtonDown = c.buttonHeld;
        receiver->HandleEventJoystickLeft(BUIButtonJoystick::CommandMove, 1.0f, std::numbers::pi_v<float> / 2,
                                          nullptr);
        world.Step(1.0f / 30.0f, 3);
        EXPECT_EQ(hero->MoveKeyDown(), c.walks) << c.what;
    }
    save.squadMode = true;
    GameBattle::s_statics.bInputLocked = false;
    BattleUIEvent::s_statics.anyButtonDown = false;
}

// ---- A whole battle through the HUD ----

namespace {

struct HudBattle : ::testing::Test {
    HudBattle() { engine::Log::StartCapture(); }
    ~HudBattle() override {
        engine::Log::StopCapture();
        DataCenter::Save().squadMode = true;
    }
    // Where a person puts a finger on an object of the HUD.
    engine::Vector2 On(const engine::SceneObject* object) {
        engine::Vector2 point;
        EXPECT_TRUE(engine::ui::TestDriver::ScreenPointOf(object, point))
            << (object ? object->Name() : "none");
        return point;
    }

    engine::testing::World world;
    qeltest::LevelBattle level{world};
    engine::ui::TestDriver driver{qeltest::LevelBattle::kFrame};
};

}  // namespace

TEST_F(HudBattle, TheHeroWalksFiresAndUsesItsSkillThroughTheSticksAndTheSkillButton) {
    // One hero in single-hero mode: the sticks drive the controlled hero.
    ASSERT_TRUE(level.Start({1, 10}, 20261229u));
    DataCenter::Save().squadMode = false;
    level.Battle()->SetSquadMode(false);
    level.ToGame();
    level.Frame(5);
    GameBattle* battle = level.Battle();
    Player* hero = battle->GetPlayer();
    ASSERT_NE(hero, nullptr);
    engine::SceneObject* moveStick = &BUIButtonJoystickEx::Instance()->GetObject();
    engine::SceneObject* fireStick = &BUIButtonJoystick::Instance()->GetObject();

    // The move stick pushed up: the hero walks along +z; let go, it stops.
    const engine::Vector3 from = hero->GetTransform()->Position();
    const engine::Vector2 home = On(moveStick);
    ASSERT_TRUE(driver.FingerDown(1, home));
    driver.Step();
    ASSERT_TRUE(driver.FingerMove(1, home + engine::Vector2(0, 80)));
    driver.Step(45);
    const engine::Vector3 walked = hero->GetTransform()->Position();
    EXPECT_GT(walked.z - from.z, 2.0f);
    EXPECT_LT(std::fabs(walked.x - from.x), 0.5f);
    ASSERT_TRUE(driver.FingerLift(1));
    driver.Step(3);
    EXPECT_FALSE(hero->m_move);
    const engine::Vector3 stopped = hero->GetTransform()->Position();
    driver.Step(10);
    EXPECT_NEAR(hero->GetTransform()->Position().z, stopped.z, 1e-3);

    // The fire stick held upwards (an angle of 0 reads as a released stick): the hero fires; a cancelled
    // touch lets go and the fire stops.
    const engine::Vector2 aim = On(fireStick);
    ASSERT_TRUE(driver.FingerDown(2, aim + engine::Vector2(0, 60)));
    driver.Step(5);
    EXPECT_TRUE(hero->FireKeyDown());
    ASSERT_TRUE(driver.FingerCancel(2));
    driver.Step(15);  // firing ends 0.3 s of real time after the stick is let go
    EXPECT_FALSE(BUIButtonJoystick::Instance()->IsPressed());
    EXPECT_FALSE(hero->FireKeyDown());

    // The skill button: pressed, the hero's skill runs and its cool-down starts; held, it blocks the
    // sticks until it is released.
    engine::SceneObject* skill =
        UIControlManager::Instance()->GetControl(BattleUIEvent::UIControlID::BT_Skill);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(skill->Name(), "Skill");
    ASSERT_FALSE(hero->SkillInCDTime());
    ASSERT_TRUE(driver.Press(skill)) << driver.Error();
    EXPECT_TRUE(hero->SkillInCDTime());
    EXPECT_TRUE(BattleUIEvent::s_statics.anyButtonDown);
    ASSERT_TRUE(driver.FingerDown(1, home));
    driver.Step();
    EXPECT_FALSE(BUIButtonJoystickEx::Instance()->IsPressed());
    ASSERT_TRUE(driver.FingerLift(1));
    ASSERT_TRUE(driver.Release());
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);
    level.Leave();
}
