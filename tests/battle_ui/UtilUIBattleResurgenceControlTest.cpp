// The revive panel on the shipped HUD: its cost and button by the next revive's price and the user's
// crystals, the revives used in its message, and the revive asked of the game server: granted, the
// original team stands again at full HP with its leader in control.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle_ui/UIControlManager.h"
#include "battle_ui/UtilUIBattleResurgenceControl.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/NetHelpers.h"
#include "loopback/LoopbackServer.h"
#include "net/HttpRequestHandle.h"

using namespace VornQel;
using State = GameBattle::State;

namespace {

// Runs a real level up to the game state and takes the revive panel from the HUD registry. One
// test feeds prices and crystals straight into the shared data and refreshes the panel by hand;
// the other fails the battle, clicks the button and follows the loopback server's answer back into
// the battle, the save and the panel.
class RevivePanel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.Start({2}, 20261229u, 1));
        level.ToGame();
        battle = level.Battle();
        level.Frame();
        panel = UIControlManager::Instance()
                    ->GetControl(BattleUIEvent::UIControlID::Panel_Resurgence)
                    ->GetComponent<UtilUIBattleResurgenceControl>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // The state is shared and outlives the fixture, so the price and the revive count go back
        // to 0 and 1 for the next test.
        DataCenter::State().nextReviveCrystal = 0;
        DataCenter::State().battleReviveTimes(1);
    }
    // The squad falls: every hero down, the battle failed.
    void Fall() {
        for (Player* hero : battle->GetAllTeammateOriginalList()) hero->Hp(0);
        battle->GameState(State::Failed);
    }

    // The level is built on the world, so the world is declared first and destroyed after it.
    engine::testing::World world;
    qeltest::LevelBattle level{world};
    GameBattle* battle = nullptr;
    UtilUIBattleResurgenceControl* panel = nullptr;
    engine::ui::TestDriver driver;
};

}  // namespace

TEST_F(RevivePanel, TheCostIsFreeAPriceOrOutOfReachAndTheMessageCountsTheRevivesUsed) {
    struct Case {
        int cost, crystals;
        const char* shown;
        bool offered;
    };
    // A price equal to the crystals is still offered, one crystal more is not, and -1 is refused
    // even with 100 crystals. The refused rows follow offered ones, so the empty text also shows
    // that the old price was cleared.
    for (Case c : {Case{0, 0, "free", true}, Case{5, 10, "5", true}, Case{10, 10, "10", true},
                   Case{11, 10, "", false}, Case{-1, 100, "", false}}) {
        DataCenter::State().nextReviveCrystal = c.cost;
        DataCenter::Save().Crystal(c.crystals);
        panel->UpdateConsume();
        EXPECT_EQ(panel->consumeItemCountLabel->Text(), c.shown) << c.cost;
        EXPECT_EQ(panel->consumeItemCountLabel->GetTransform().Parent()->GetObject().ActiveSelf(), c.offered);
        EXPECT_EQ(panel->resurgenceBtn->IsEnabled(), c.offered) << c.cost;
        // Beside a visible price the button sits at x 150; with the price hidden it moves to 0.
        EXPECT_EQ(panel->resurgenceBtn->GetTransform().LocalPosition().x, c.offered ? 150.0f : 0.0f);
        EXPECT_EQ(panel->resurgenceBtn->GetTransform().LocalPosition().y, -80.0f);
    }
    // The stored count starts at 1 and the message shows one less: 1 reads as 0/3, 2 as 1/3.
    EXPECT_EQ(panel->textLabel->Text(), "Revive now, or you won't get any reward.(0/3)");
    DataCenter::State().battleReviveTimes(2);
    panel->UpdateConsume();
    EXPECT_EQ(panel->textLabel->Text(), "Revive now, or you won't get any reward.(1/3)");
}

TEST_F(RevivePanel, AGrantedReviveBringsTheOriginalTeamBackWithItsLeaderInControl) {
    qeltest::LoopbackServer game(qeltest::LoopbackServer::Role::GameServer, qeltest::kTestKey);
    game.On("userHandler.reviveHeroes", [](const nlohmann::json&) {
        return nlohmann::json{
            {"code", "0"}, {"money", "10"}, {"crystal", "40"}, {"honor", "2"}, {"nextReviveCrystal", "20"}};
    });
    auto* requests = engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
    // All three addresses lead to the one loopback server, which was given the same key.
    requests->Init(game.Url(), game.Url(), game.Url(), qeltest::kTestKey);
    Fall();
    // Entering the failed state opens the panel without a frame in between, and the click below
    // needs it open.
    ASSERT_TRUE(panel->GetObject().ActiveSelf());
    ASSERT_TRUE(driver.Click(&panel->resurgenceBtn->GetObject())) << driver.Error();
    // The answer arrives over HTTP, so frames keep running until the battle has left the failed
    // state.
    ASSERT_TRUE(qeltest::PollUntil([&] {
        level.Frame();
        return battle->GameState() == State::Game;
    }));
    // The request carries the count from before this revive; the default of -1 makes a missing
    // field fail.
    EXPECT_EQ(game.Requests().front().json.value("reviveTimes", -1), 1);
    for (Player* hero : battle->GetAllTeammateOriginalList()) {
        EXPECT_TRUE(hero->Alive());
        EXPECT_EQ(hero->Hp(), hero->hpMax);
    }
    const std::vector<Player*>& team = battle->GetAllTeammateOriginalList();
    EXPECT_EQ(battle->GetPlayer(), team.front());
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_EQ(DataCenter::State().battleReviveTimes(), 2);
    EXPECT_EQ(DataCenter::Save().Crystal(), 40);
    // The next price and the new count reach the labels even though the panel is already hidden.
    EXPECT_EQ(panel->consumeItemCountLabel->Text(), "20");
    EXPECT_EQ(panel->textLabel->Text(), "Revive now, or you won't get any reward.(1/3)");
}
