// The headless run's play log: a line per scene entered, battle fought and reward granted, from the
// scene loader, the battle's end and the dispatcher's answered replies, and none once it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameBattle.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/ServerRecords.h"
#include "data/UIConstant.h"
#include "engine/testing/World.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/NetTestSupport.h"
#include "net/HttpRequestHandle.h"
#include "qel/PlayLog.h"

namespace {

using VornQel::DataCenter;
using VornQel::Defined;
using RT = VornQel::HttpRequestHandle::RequestType;

void Answer(RT type, int code) { VornQel::HttpRequestHandle::Answered().Invoke(type, code); }

TEST(PlayLog, WritesALinePerSceneBattleAndGrantedRewardAndNoneOnceGone) {
    engine::testing::World world;
    std::vector<std::string> lines;
    auto log = std::make_unique<qelapp::PlayLog>([&](const std::string& line) { lines.push_back(line); });
    VornQel::DataState& state = DataCenter::State();
    VornQel::DataSave& save = DataCenter::Save();

    ASSERT_TRUE(world.LoadSceneDocument("Probe", "<Scene/>"));
    // A lost battle and its reply: the reward is what the server granted; a refusal grants nothing.
    state.selectWorldNode(0);
    state.selectAreaNode(1);
    state.selectLevelMode(Defined::LevelMode::Hard);
    state.battleResult(Defined::BattleResult::Failed);
    state.battleStars(0);
    VornQel::GameBattle::Ended().Invoke(48.26f);
    auto drop = std::make_shared<VornQel::LevelDropData>();
    drop->money = 140;
    drop->exp = 10;
    save.selectLevelDropData(drop);
    Answer(RT::BattleResult, 1033);
    Answer(RT::BattleResult, 0);
    drop->money = drop->exp = 0;
    Answer(RT::BattleResult, 0);  // nothing granted: no line
    // A mail's attachments.
    VornQel::UIConstant::s_statics.gDictMailRewardStatistics.Add(Defined::COST_TYPE::Crystal, 20);
    VornQel::UIConstant::s_statics.gDictMailRewardStatistics.Add(Defined::COST_TYPE::Money, 1000);
    Answer(RT::Mail_ReceiveAccessory, 0);
    // An achievement's reward, named though the claim took it off the page; one never listed is not
    // guessed at.
    auto quest = std::make_shared<VornQel::AchievementData>();
    quest->id = "q1";
    quest->title = "First win";
    quest->money = 200;
    quest->honor = 5;
    VornQel::UIConstant::s_statics.gDictAchievementData.Add("q1", quest);
    Answer(RT::Achievement_Get, 0);
    VornQel::UIConstant::s_statics.gDictAchievementData.Remove("q1");
    state.selectAchievementId(std::string("q1"));
    Answer(RT::Achievement_ClaimReward, 0);
    state.selectAchievementId(std::string("q2"));
    Answer(RT::Achievement_ClaimReward, 0);
    // An arena battle is named as such.
    state.isPVPMode(true);
    state.battleResult(Defined::BattleResult::Win);
    state.battleStars(1);
    VornQel::GameBattle::Ended().Invoke(12.0f);
    log->TourEnded("no button \"OK\" showed");

    EXPECT_EQ(lines, (std::vector<std::string>{
                         "play: scene Probe",
                         "play: battle level 1-2 (Hard): Failed, 0 stars, 0 kills, 48.3 s",
                         "play: reward for level 1-2 (Hard): 140 gold, 10 exp",
                         "play: reward of mail: 20 crystals, 1000 gold",
                         "play: reward of achievement \"First win\": 200 gold, 5 honor",
                         "play: battle arena: Win, 1 star, 0 kills, 12.0 s",
                         "play: tour stopped: no button \"OK\" showed",
                     }));
    EXPECT_EQ(log->Lines(), static_cast<int>(lines.size()));

    log.reset();
    ASSERT_TRUE(world.LoadSceneDocument("Other", "<Scene/>"));
    VornQel::GameBattle::Ended().Invoke(1.0f);
    Answer(RT::Mail_ReceiveAccessory, 0);
    EXPECT_EQ(lines.size(), 7u);
}

// The real battle controller raises the end once, on the win, with its kills and the fight's length.
TEST(PlayLog, TheBattleControllersWinIsOneLineWithItsKills) {
    engine::testing::World world;
    qeltest::LevelBattle battle(world);
    std::vector<std::string> lines;
    qelapp::PlayLog log([&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(battle.Start({}, 7));
    battle.ToGame();
    battle.Frame(30);
    lines.clear();
    battle.Battle()->KillEnemiesCount(4);
    battle.Battle()->GameState(VornQel::GameBattle::State::Win);
    battle.Battle()->GameState(VornQel::GameBattle::State::Win);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("play: battle level 1-1 (Normal): Win, ")) << lines[0];
    // A second of fight on the manual clock, give or take the frame of the start.
    EXPECT_NE(lines[0].find(", 4 kills, 1."), std::string::npos) << lines[0];
}

// A long battle writes where it stands every 30 s of play, and one left before its end (given up through
// the pause panel, which tells no end) still writes its line, as a retreat, once its scene is gone.
TEST(PlayLog, ALongBattleWritesItsProgressAndALeftOneItsLine) {
    engine::testing::World world;
    qeltest::LevelBattle battle(world);
    std::vector<std::string> lines;
    qelapp::PlayLog log([&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(battle.Start({}, 7));
    battle.ToGame();
    lines.clear();
    // Paused, the battle's time stands still.
    battle.Battle()->GameState(VornQel::GameBattle::State::Pause);
    battle.Frame(30 * 40);
    EXPECT_EQ(lines, std::vector<std::string>{});
    battle.Battle()->GameState(VornQel::GameBattle::State::Game);
    battle.Frame(30 * 31);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("play: battle level 1-1 (Normal): 30 s in, ")) << lines[0];
    EXPECT_NE(lines[0].find(" left"), std::string::npos) << lines[0];
    battle.Battle()->KillEnemiesCount(3);
    battle.Frame(1);
    battle.Leave();
    battle.Frame(2);
    // The neutral scene's line, and the battle's.
    std::vector<std::string> battles;
    for (const std::string& line : lines)
        if (line.starts_with("play: battle ")) battles.push_back(line);
    ASSERT_EQ(battles.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(battles[1].starts_with("play: battle level 1-1 (Normal): Retreat, 0 stars, 3 kills, 31."))
        << battles[1];
}

TEST(PlayLog, AProgressLineNamesTheEnemiesLeftAndTheBossHp) {
    qelapp::PlayLog::Progress progress;
    progress.level = "level 1-1 (Normal)";
    progress.seconds = 60.4f;
    progress.enemies = 1;
    EXPECT_EQ(qelapp::PlayLog::ProgressLine(progress),
              "play: battle level 1-1 (Normal): 60 s in, 1 enemy left");
    progress.enemies = 7;
    progress.bossHp = 5400;
    progress.bossHpMax = 9000;
    EXPECT_EQ(qelapp::PlayLog::ProgressLine(progress),
              "play: battle level 1-1 (Normal): 60 s in, 7 enemies left, boss 5400/9000 hp");
}

// Through the dispatcher: the reward line comes once the message has read the server's reply, and a
// refused claim writes none.
struct PlayLogDispatcherTest : qeltest::DispatcherTest {};

TEST_F(PlayLogDispatcherTest, AGrantedRewardIsLoggedFromTheReadReplyAndARefusalIsNot) {
    std::vector<std::string> lines;
    qelapp::PlayLog log([&](const std::string& line) { lines.push_back(line); });
    nlohmann::json reply = {
        {"code", "0"}, {"items", "money:1000,crystal:20"}, {"money", 1}, {"crystal", 1}, {"honor", 1}};
    game->On("messageHandler.receiveMessageItems", [&reply](const nlohmann::json&) { return reply; });
    ASSERT_EQ(Exchange(RT::Mail_ReceiveAccessory), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"play: reward of mail: 1000 gold, 20 crystals"});
    reply = {{"code", "messageTakeItems_taken"}};
    const std::optional<int> refused = Exchange(RT::Mail_ReceiveAccessory);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(*refused, 0);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
