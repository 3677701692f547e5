// The developer panel: its text commands (tuning values, the currency grant and its one test request to
// the game server), its help and notification texts, its window and the cheat keys in a battle.
#include <gtest/gtest.h>

#include <memory>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/Buff.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/UIConstant.h"
#include "engine/core/Random.h"
#include "engine/debug/Gui.h"
#include "engine/input/Input.h"
#include "engine/services/Config.h"
#include "engine/ui/DebugText.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/NetHelpers.h"
#include "fixtures/TestSupport.h"
#include "fixtures/UiWorld.h"
#include "loopback/LoopbackServer.h"
#include "net/HttpClient.h"
#include "net/HttpRequestHandle.h"
#include "ui/developer/ArdelDebug.h"

using namespace VornQel;
using RT = HttpRequestHandle::RequestType;

namespace {

// Feeds the developer panel text commands, window input and key presses, then checks the saved
// tuning values, the log, the battle and what reached a server on the local machine. The command
// tests boot the UI world and connect the game's HTTP handle to that server with a shared key; the
// key-press tests use a battle scene instead. Tuning values and currency amounts live in
// process-wide state, so the first fixture gives the amounts known values on entry and resets both
// on exit. Key presses and network traffic take effect only when the world is stepped.
constexpr const char* kGrant = "userHandler.addMoneys";

// SetUp builds in a fixed order: the base class boots the world, calling BeforeBoot on the way,
// then the server starts, and then the HTTP handle is pointed at its address. The panel comes
// last.
struct DebugPanel : qeltest::UiWorldTest {
    void BeforeBoot() override {
        qeltest::ResetPlayerState();
        std::string error;
        ASSERT_TRUE(engine::Config::Load(qeltest::FixturePath("test.ini"), error)) << error;
        // Read before the server is created, since both ends of the connection are given this key.
        key = engine::Config::GetOr("TransportKey", "");
    }
    void SetUp() override {
        UiWorldTest::SetUp();
        UIConstant::DebugMode(true);
        game = std::make_unique<qeltest::LoopbackServer>(qeltest::LoopbackServer::Role::GameServer, key);
        // Answers each grant request with code "0" and nothing else.
        game->On(kGrant, [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; });
        handle = engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
        // All three addresses lead to the one local server, so a request sent to any of them is
        // counted there.
        handle->Init(game->Url(), game->Url(), game->Url(), key);
        panel = engine::SceneObject::Create("Debug")->AddComponent<ArdelDebug>();
        // Four different amounts, so a value that lands in the wrong currency, or one that should
        // have stayed, can be told apart.
        UIConstant::MONEY(1);
        UIConstant::CRYSTAL(2);
        UIConstant::HORNOR(3);
        UIConstant::EXP(4);
    }
    void TearDown() override {
        // The tuning values and amounts are process-wide: later tests start from a new process's.
        UIConstant::DebugMode(false);
        qeltest::ResetPlayerState();
        UIConstant::MONEY(0);
        UIConstant::CRYSTAL(0);
        UIConstant::HORNOR(0);
        UIConstant::EXP(0);
    }
    // Polls the transport until the server has heard `count` requests.
    bool Heard(std::size_t count) {
        // Every poll also steps the world by a millisecond, as waiting alone would not move the
        // request along. It is satisfied by count or more, so a test that needs an exact number
        // checks that itself.
        return qeltest::PollUntil([&] {
            world.Step(0.001f);
            return game->RequestCount() >= count;
        });
    }
    std::string key;
    // Destroyed before the base class's world, so the HTTP handle in that world briefly outlives
    // the server.
    std::unique_ptr<qeltest::LoopbackServer> game;
    // Neither this nor the panel is owned by the fixture; both are components of objects created
    // in SetUp.
    HttpRequestHandle* handle = nullptr;
    ArdelDebug* panel = nullptr;
};

}  // namespace

TEST_F(DebugPanel, TagsSetTuningValuesAndSayTheNewValue) {
    DataSave& save = DataCenter::Save();
    // Each row points at the field its tag should change, so the loop checks both the stored value
    // and the logged reply. In the "[6]3[6]" row a second tag after the number does not disturb
    // it: the value is still 3.
    struct Case {
        const char* command;
        float* value;
        float expected;
        const char* reply;
    } cases[] = {
        {"[1]4.5", &save.m_fPlayerCautionAreaRadius, 4.5f, "PlayerCautionAreaRadius is 4.5"},
        {"[2]12", &save.m_fPlayerCautionSectorRadius, 12, "PlayerCautionSectorRadius is 12"},
        {"[3]45", &save.m_fPlayerCautionSectorAngle, 45, "PlayerCautionSectorAngle is 45"},
        {"[4]0.25", &save.m_fLockRJoystickMaxTime, 0.25f, "LockRJoystickMaxTime is 0.25"},
        {"[6]3[6]", &save.m_ffreshEnemyByTime_TimeRate, 3, "freshEnemyByTime_TimeRate is 3"},
        {"[7]5", &save.m_ffreshEnemyByTime_EnemyCount, 5, "freshEnemyByTime_EnemyCount is 5"},
    };
    for (const Case& c : cases) {
        panel->ProcessKeyString(c.command);
        EXPECT_EQ(*c.value, c.expected) << c.command;
        EXPECT_TRUE(engine::Log::Contains(c.reply)) << c.command;
    }
    // This tag takes the number of an enum entry, 0 for Zombie, and replies with its name.
    panel->ProcessKeyString("[8]0");
    EXPECT_EQ(save.m_ifreshEnemyByTime_EnemyType, Enemy::EnemyType::Zombie);
    EXPECT_TRUE(engine::Log::Contains("freshEnemyByTime_EnemyType is Zombie"));

    // A number that does not parse, a tag that is not in the table, and "[5]" outside a battle change
    // nothing.
    for (const char* nothing : {"[3]forty", "[9]45", "[5]2"}) panel->ProcessKeyString(nothing);
    // 45 was set by the "[3]45" row above, so "[3]forty" neither changed it nor reset it to zero.
    EXPECT_EQ(save.m_fPlayerCautionSectorAngle, 45.0f);
    EXPECT_FALSE(engine::Log::Contains("SkillCommonnalityTotalCDTime is"));
}

TEST_F(DebugPanel, TheCurrencyGrantSetsTheNamedAmountsAndSendsOneTestRequest) {
    // A letter picks the currency and the digits are its new amount, replacing the old one: money
    // goes from 1 to 500. The empty piece between the two commas is skipped and does not end the
    // command.
    panel->ProcessKeyString("[999]m500,,c20");
    EXPECT_EQ(UIConstant::MONEY(), 500);
    EXPECT_EQ(UIConstant::CRYSTAL(), 20);
    EXPECT_EQ(UIConstant::HORNOR(), 3);
    EXPECT_EQ(UIConstant::EXP(), 4);
    // Waits for the request, as it is sent while the world steps and not inside ProcessKeyString.
    ASSERT_TRUE(Heard(1));
    const auto requests = game->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].action, kGrant);
    EXPECT_EQ(requests[0].json.value("money", ""), "500");
    EXPECT_EQ(requests[0].json.value("crystal", ""), "20");
    // The request carries all four amounts as text, including honor and exp, which the command did
    // not name.
    EXPECT_EQ(requests[0].json.value("honor", ""), "3");
    EXPECT_EQ(requests[0].json.value("exp", ""), "4");

    // Pieces are applied from left to right without undoing: h7 takes effect, "exx" ends the
    // command, and c9 is never reached.
    panel->ProcessKeyString("[999]h7,exx,c9");
    EXPECT_EQ(UIConstant::HORNOR(), 7);
    EXPECT_EQ(UIConstant::CRYSTAL(), 20) << "the command ended at the number that does not parse";
    // Twenty more frames give a second request the chance to appear. The count stays at 1, so a
    // command that breaks off sends nothing.
    world.Step(0.001f, 20);
    EXPECT_EQ(game->RequestCount(), 1u);
}

TEST_F(DebugPanel, HelpAndNotificationTextsAndTheCommandLineOfTheWindow) {
    const std::string help = ArdelDebug::ShowKeyCodePrefixMean();
    EXPECT_TRUE(help.starts_with("  [1] PlayerCautionAreaRadius: when the target in this area"));
    EXPECT_NE(help.find("\n  [999] money crystal hornor exp added(Ex:[999]m999,c99,e999,h999)"),
              std::string::npos);
    // Newlines only separate the lines: one line for each of the tags 1 to 8 and 999 makes nine
    // lines and eight newlines.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 8);

    ArdelDebug::ShowDebugNotifaction();
    const auto& lines = engine::ui::DebugText::Lines();
    // Lines are counted from the end, so text written earlier does not shift them. The size is
    // checked first because size() - 7 is unsigned and would wrap round to a huge index.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[lines.size() - 7], "Push (Save GameData) to Save GameData");
    EXPECT_TRUE(lines[lines.size() - 5].ends_with("Now it is True")) << "manual skill use starts on";

    engine::debug::Gui::SetEnabled(true);
    // The window is described anew for every frame and the frame is then stepped. A click or text
    // queued with ClickNext or TypeNext has to come before the draw that should receive it.
    auto draw = [&] {
        engine::debug::Gui::Window(1, panel->windowRect, "Debug", [&](int id) { panel->DebugWindow(id); });
        world.Step();
    };
    engine::debug::Gui::ClickNext("Begin Dynamic Input");
    draw();
    EXPECT_TRUE(panel->bStartRemember);
    EXPECT_TRUE(engine::Log::Contains("KeyCodePrefixMean:\n  [1] PlayerCautionAreaRadius"));
    // Typing needs a frame of its own, after the one that began the input and before the one that
    // finishes it.
    engine::debug::Gui::TypeNext("[2]9");
    draw();
    engine::debug::Gui::ClickNext("Finish Dynamic Input");
    draw();
    EXPECT_FALSE(panel->bStartRemember);
    EXPECT_TRUE(engine::Log::Contains("Input String:[2]9"));
    // Finishing runs the typed text as an ordinary command and then empties it, so the next input
    // starts blank.
    EXPECT_EQ(DataCenter::Save().m_fPlayerCautionSectorRadius, 9.0f);
    EXPECT_TRUE(panel->gInputString.empty());
}

namespace {

struct DebugPanelInBattle : qeltest::BattleFixture {};

}  // namespace

TEST_F(DebugPanelInBattle, OfTwoBuffKeysOnlyTheFirstActsAndKeypadMinusTakesAFifthOfMaxHp) {
    LoadBattleScene(2);
    StepToGame();
    engine::SceneObject::Create("Debug")->AddComponent<ArdelDebug>();
    const std::vector<Player*> squad = battle->GetAllTeammateList();
    ASSERT_EQ(squad.size(), 2u);
    // Both keys go down before a single step, so the panel sees them in the same frame. F1 wins
    // and gives the speed buff to the whole squad; the attack buff of F2 is given to nobody.
    world.Key(engine::KeyCode::F1, true);
    world.Key(engine::KeyCode::F2, true);
    world.Step();
    world.Key(engine::KeyCode::F1, false);
    world.Key(engine::KeyCode::F2, false);
    world.Step();
    for (Player* hero : squad) {
        EXPECT_TRUE(hero->GetBuffManager()->HasBuff(Buff::AffectType::MoveSpeed));
        EXPECT_FALSE(hero->GetBuffManager()->HasBuff(Buff::AffectType::AddATK));
    }
    std::vector<int> expected;
    // Worked out before the key goes down, from the current HP but a fifth of the maximum. The
    // loss is cut to a whole number: a maximum of 333 would cost 66.
    for (Player* hero : squad) expected.push_back(hero->Hp() - static_cast<int>(hero->hpMax * 0.2f));
    world.Key(engine::KeyCode::KeypadMinus, true);
    world.Step();
    world.Key(engine::KeyCode::KeypadMinus, false);
    world.Step();
    for (std::size_t i = 0; i < squad.size(); ++i) EXPECT_EQ(squad[i]->Hp(), expected[i]);
}

TEST_F(DebugPanelInBattle, KeypadOnePlacesARewardChestBehindTheControlledHero) {
    LoadBattleScene(1);
    StepToGame();
    engine::SceneObject::Create("Debug")->AddComponent<ArdelDebug>();
    engine::Transform& hero = *battle->GetPlayer()->GetTransform();
    // Scripted after the battle has loaded, so that draws made during loading do not use up these
    // numbers.
    engine::Random::Script({2.0, -2, 1});  // 2 units behind, then 2 to the left and 1 forward
    // Two units behind and one forward leave -1 on the z axis. The point is taken in the hero's
    // own space before the step, so it does not depend on which way the hero faces.
    const engine::Vector3 expected = hero.TransformPoint({-2, 0, -1});
    world.Key(engine::KeyCode::Keypad1, true);
    world.Step();
    world.Key(engine::KeyCode::Keypad1, false);
    world.Step();
    std::vector<engine::SceneObject*> chests;
    // The chest is recognised only by the name of its copied object, and exactly one may exist
    // after the key was held for one frame.
    for (engine::SceneObject* o : engine::SceneObject::AllLiveObjects())
        if (o->Name() == "Chest(Clone)") chests.push_back(o);
    ASSERT_EQ(chests.size(), 1u);
    qeltest::ExpectNear(chests[0]->GetTransform().Position(), expected);
}

TEST_F(DebugPanelInBattle, KeypadZeroBringsAGoldenGoblinToTheControlledHeroAsAnOrdinaryFoe) {
    LoadBattleScene(1);
    StepToGame();
    engine::SceneObject::Create("Debug")->AddComponent<ArdelDebug>();
    // Position and enemy count are taken before the key press, since both may change once the
    // world steps.
    const engine::Vector3 at = battle->GetPlayer()->GetTransform()->Position();
    const int before = GameBattle::s_statics.enemyCount;
    world.Key(engine::KeyCode::Keypad0, true);
    world.Step();
    world.Key(engine::KeyCode::Keypad0, false);
    world.Step();
    std::vector<Enemy*> goblins;
    for (QelActiveObject* unit : battle->GetComputerList())
        if (auto* enemy = dynamic_cast<Enemy*>(unit);
            enemy && enemy->enemyType == Enemy::EnemyType::GoldenGoblin)
            goblins.push_back(enemy);
    ASSERT_EQ(goblins.size(), 1u);
    EXPECT_FALSE(goblins[0]->isBoss);
    EXPECT_EQ(goblins[0]->eliteType, Enemy::EnemyEliteType::None);
    EXPECT_TRUE(goblins[0]->GetSceneObject()->ActiveSelf());
    // The goblin also counts towards the battle's number of enemies, like any other foe.
    EXPECT_EQ(GameBattle::s_statics.enemyCount, before + 1);
    // Two frames pass after the key goes down, so the goblin is expected near the recorded spot
    // and not exactly on it.
    EXPECT_LT(engine::Vector3::Distance(goblins[0]->GetTransform()->Position(), at), 1.0f);
}
