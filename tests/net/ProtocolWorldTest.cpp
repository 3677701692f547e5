// The world and battle messages through the dispatcher and the loopback game server: the world progress,
// the level reward preview, the battle result and the revive, and what each leaves in the shared state.
#include <gtest/gtest.h>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/GameProgressData.h"
#include "data/LevelDropData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "data/UIConstant.h"
#include "fixtures/NetTestSupport.h"

using namespace VornQel;
using nlohmann::json;
using LM = Defined::LevelMode;

namespace {

// Runs four game server actions through the request dispatcher and checks both sides of the
// exchange: the members the client sent, and what the reply wrote into the saved data, the session
// state and the loaded tables. The builder functions make complete, readable replies; a test then
// alters or removes one member to reach a failure. A reply has to be registered on the loopback
// server before its request goes out. The data holders are reached through static accessors, so
// tests set the starting values they rely on before the exchange.
constexpr const char* kWorldNodes = "userHandler.loadWorldNodes";
constexpr const char* kLevelReward = "userHandler.getWorldAreaReward";
constexpr const char* kBattleResult = "userHandler.battleWorldArea";
constexpr const char* kRevive = "userHandler.reviveHeroes";

// One enemy kind, the golden goblin, with a coin drop the level reward replaces.
constexpr const char* kGoblinTable = R"(<Enemies EliteHpMultiple="4" BossHpMultiple="12" skillcdTime="5-8"
    randomSkillInterval="3" randomSkillOdds="25">
  <Enemy index="29" name="GoldenGoblin" modelName="Goblin_Gold" iconFileName="icon_goblin" hp="300"
         eliteScale="1" bossScale="1" moveSpeed="4" level="1" rank="0" damage="0-0" proCritical="0"
         critDamage="0" attackFrequence="0" proFirstAttackLose="0" repelTime="0" repelDis="0-0" proStun="0"
         proResurge="0">
    <Drops probability="100" eruptProbability="100" money="1" increase="0"/>
  </Enemy>
</Enemies>)";

// The same tuning values without any enemy kind.
constexpr const char* kNoGoblinTable = R"(<Enemies EliteHpMultiple="4" BossHpMultiple="12" skillcdTime="5-8"
    randomSkillInterval="3" randomSkillOdds="25"/>)";

// One world's progress. A star array holds one entry per area, in area order, and normalProgress
// is what later shows up in levelProgress[0]. The braces at the call sites build JSON arrays: {1}
// becomes the array [1], not the number 1.
json Node(int normal, json normalStars, json hardStars) {
    return json{{"modeProgress", 1},         {"normalProgress", normal},   {"hardProgress", 1},
                {"hellProgress", 0},         {"normalStars", normalStars}, {"hardStars", hardStars},
                {"hellStars", json::array()}};
}

// The first world has three Normal areas with 3, 2 and 0 stars and an empty Hard row, the second
// has one area in both. Rows of different length show whether a row was resized to fit its own
// data.
json WorldReply() {
    return json{{"code", "0"},
                {"worldNodeIndex", 1},
                {"worldNodes", json::array({Node(3, {3, 2, 0}, json::array()), Node(1, {1}, {2})})}};
}

// Some amounts are text ("45.5", "25", "2") and others plain numbers, so reading this one reply
// covers both forms. The goblin flag is text as well, "1" or "0".
json LevelReward(json stuffs, const char* golden) {
    return json{{"code", "0"},       {"monsterlevel", 12}, {"money", 300},
                {"exp", 40},         {"honor", 5},         {"extraHonor", 1},
                {"extraMoney", 2},   {"extraCrystal", 3},  {"battlepoints", 900},
                {"stuffs", stuffs},  {"killTime", "45.5"}, {"dropGoldenMonster", golden},
                {"dropMoney", "25"}, {"dropCrystal", 3},   {"allReviveTimes", "2"}};
}

json Stuff(int index, int count) { return json{{"stuffIndex", index}, {"stuffCount", count}}; }

// update() merges the members into the world reply, so the result carries the world nodes next to
// the stars and currencies. money is the new balance of 1500, while rewardMoney is the 200 that
// ends up in the level drop data.
json BattleResult() {
    json reply = WorldReply();
    reply.update(json{{"stars", "3"},
                      {"exp", "55"},
                      {"teamLevel", "4"},
                      {"teamMaxExp", 120},
                      {"money", "1500"},
                      {"crystal", 60},
                      {"honor", "8"},
                      {"rewardExp", "30"},
                      {"rewardMoney", "200"},
                      {"rewardCrystal", "2"},
                      {"rewardHonor", "1"},
                      {"unlockInfos", json::array({"unlockHero", "unlockHero", "unlockEvolutionButton"})}});
    return reply;
}

struct WorldTest : qeltest::DispatcherTest {
    // The handler captures its own copy, so later changes to the caller's json do not reach the
    // server. A second call for the same action replaces the answer, which lets one test go
    // through several replies.
    void Reply(const char* action, json reply) {
        game->On(action, [reply](const json&) { return reply; });
    }
    DataSave& Save() { return DataCenter::Save(); }
    DataState& State() { return DataCenter::State(); }
    // Returns a copy of the row, and at() throws for a world index outside the list instead of
    // reading past it.
    std::vector<std::uint16_t> Stars(int world, LM mode) {
        return Save().m_gameProgress.at(world)->levelStars.At(mode);
    }
    // The progress a battle is played in: world 0, Normal, three levels.
    void PlayedLevel(int world, int area) {
        // The progress comes in through a real exchange, so the rows have the lengths of
        // WorldReply: world 0, Normal, is {3, 2, 0}.
        Reply(kWorldNodes, WorldReply());
        ASSERT_EQ(Exchange(RT::Get_WorldNodeList), 0);
        State().selectWorldNode(world);
        State().selectAreaNode(area);
        State().selectLevelMode(LM::Normal);
        // A balance that BattleResult() does not carry (it sends 1500): finding 7 afterwards
        // proves that the currencies were not written.
        Save().Money(7);
    }
    // EXPECT_TRUE because the ASSERT macros compile only in functions returning void. After a
    // failed load the function still returns whatever Instance() gives, so the pointer can be
    // null.
    GameBattle* StartBattle() {
        EXPECT_TRUE(world.LoadScene("Level_1_01"));
        world.Step();
        return GameBattle::Instance();
    }
};

}  // namespace

TEST_F(WorldTest, TheWorldProgressReplyReplacesTheProgressAndKeepsAnEmptyStarRow) {
    // Five worlds against the two in the reply: a size of 2 afterwards shows that the list was
    // replaced, not merged. The new slots share one object, since resize copies the pointer, which
    // is enough where only the size counts.
    Save().m_gameProgress.resize(5, std::make_shared<GameProgressData>());
    Save().loginCode("LC-1");
    Reply(kWorldNodes, WorldReply());
    ASSERT_EQ(Exchange(RT::Get_WorldNodeList), 0);
    ASSERT_EQ(Save().m_gameProgress.size(), 2u);
    EXPECT_EQ(Save().m_gameProgress[0]->levelProgress[0], 3);
    EXPECT_EQ(Stars(0, LM::Normal), (std::vector<std::uint16_t>{3, 2, 0}));
    EXPECT_TRUE(Stars(0, LM::Hard).empty());
    EXPECT_EQ(Stars(1, LM::Hard), std::vector<std::uint16_t>{2});
    const auto sent = game->RequestsFor(kWorldNodes);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json.at("loginCode"), "LC-1");
}

TEST_F(WorldTest, AWorldNodeValueOutsideItsRangeFailsTheReadingAndIsNeverStoredWrapped) {
    struct Case {
        const char* member;
        json value;
    };
    // Values just outside the 16-bit range or far beyond it. Cut down to 16 bits, -1 would turn
    // into 65535, 65536 into 0 and 70000 into 4464, all of which look like valid progress.
    const Case cases[] = {
        {"normalStars", json::array({3, -1})},
        {"hardStars", json::array({65536})},
        {"normalProgress", -1},
        {"hellProgress", 70000},
        {"modeProgress", -1},
        {"hellStars", json::array({std::uint64_t{1} << 63})},
    };
    for (const Case& c : cases) {
        Save().m_gameProgress.assign(1, std::make_shared<GameProgressData>());
        Save().m_gameProgress[0]->levelProgress[0] = 2;
        json reply = WorldReply();
        // The bad value sits in the second world while the first is fine and has a normalProgress
        // of 3. A reader that stored world by world would leave 3 in place of the old 2 before it
        // failed.
        reply["worldNodes"][1][c.member] = c.value;
        Reply(kWorldNodes, reply);
        EXPECT_EQ(Exchange(RT::Get_WorldNodeList), -1) << c.member;
        ASSERT_EQ(Save().m_gameProgress.size(), 1u) << c.member;  // the old progress stays whole
        EXPECT_EQ(Save().m_gameProgress[0]->levelProgress[0], 2) << c.member;
    }
}

TEST_F(WorldTest, TwoLevelRewardRepliesKeepTheStuffsOfBothAndSetTheGoldenGoblin) {
    DataCenter::Conf().LoadEnemyData(kGoblinTable);
    // Gives the reply's monsterlevel a level to be written to; with none selected that write is
    // skipped, as the next test shows.
    DataCenter::Conf().SetCurrentGameLevel(LM::Normal, -1);
    State().selectWorldNode(2);
    State().selectAreaNode(1);
    State().selectLevelMode(LM::Hard);
    State().nextReviveCrystal = 40;
    // Drops items collected earlier in the process. Replies add to the existing list, so leftovers
    // would push the count past the 2 + 1 = 3 expected below.
    Save().selectLevelDropData(nullptr);
    Reply(kLevelReward, LevelReward(json::array({Stuff(4, 2), Stuff(7, 1)}), "1"));
    ASSERT_EQ(Exchange(RT::Get_LevelReward), 0);
    Reply(kLevelReward, LevelReward(json::array({Stuff(9, 5)}), "0"));
    ASSERT_EQ(Exchange(RT::Get_LevelReward), 0);

    const LevelDropData& drop = *Save().selectLevelDropData();
    ASSERT_EQ(drop.stuffs.size(), 3u);
    EXPECT_EQ(drop.stuffs[2]->index, 9);
    EXPECT_EQ(drop.stuffs[2]->count, 5);
    // Items add up over the replies, but single values follow the latest one: the "0" of the
    // second reply clears the flag that the first had set.
    EXPECT_FALSE(drop.bDropGoldenMonster);
    EXPECT_EQ(drop.iDropMoneyByKillGoldenMonster, 25);
    EXPECT_EQ(drop.recommendCombat, 900);
    EXPECT_FLOAT_EQ(drop.fKillInTimeShowRewardBox, 45.5f);
    const auto goblin = DataCenter::Conf().GetEnemyDataByType(Enemy::EnemyType::GoldenGoblin);
    // The table gives the goblin a drop of 1 coin; the reply's dropMoney of 25 overwrites it in
    // the loaded enemy data itself.
    EXPECT_EQ(goblin->dropData.money, 25);
    EXPECT_EQ(goblin->dropData.crystal, 3);
    EXPECT_EQ(DataCenter::Conf().GetCurrentGameLevelData()->level, 12);
    // The reply has no nextReviveCrystal, so the 40 from above is reset by the reading itself: a
    // new level starts without a revive price.
    EXPECT_EQ(State().nextReviveCrystal, 0);
    EXPECT_EQ(State().allReviveTimes, 2);
    const json sent = game->RequestsFor(kLevelReward).at(0).json;
    EXPECT_EQ(sent.at("worldIndex"), 2);
    EXPECT_EQ(sent.at("areaIndex"), 1);
    // Hard travels as the number 1; the world and area indexes go out just as they were selected.
    EXPECT_EQ(sent.at("areaMode"), 1);
}

TEST_F(WorldTest, ALevelRewardWithoutALevelOrAGoblinSkipsThoseWritesAndABadKillTimeStopsTheReading) {
    // No level selected and no golden goblin in the table, whatever ran before in this process.
    DataCenter::Conf().m_selectedGameLevelData = nullptr;
    DataCenter::Conf().LoadEnemyData(kNoGoblinTable);
    Reply(kLevelReward, LevelReward(json::array(), "1"));
    ASSERT_EQ(Exchange(RT::Get_LevelReward), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "no level is selected"));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "has no GoldenGoblin"));
    EXPECT_EQ(State().allReviveTimes, 2);
    // Four ways to be unusable: infinity and not-a-number, which common number parsers accept,
    // 1e99, which fits a double but exceeds the largest float of about 3.4e38, and plain text.
    for (const char* killTime : {"inf", "nan", "1e99", "soon"}) {
        SCOPED_TRACE(killTime);
        json reply = LevelReward(json::array(), "1");
        reply["killTime"] = killTime;
        reply["money"] = 111;
        Reply(kLevelReward, reply);
        EXPECT_EQ(Exchange(RT::Get_LevelReward), -1);
        EXPECT_EQ(Save().selectLevelDropData()->money, 111);  // written before the kill time
        // Still the value of the good reply before the loop, since a refused kill time leaves the
        // old one in place.
        EXPECT_FLOAT_EQ(Save().selectLevelDropData()->fKillInTimeShowRewardBox, 45.5f);
    }
}

TEST_F(WorldTest, ALevelRewardThatFailsPartWayAddsNoItemsAndItsRetryAddsThemOnce) {
    DataCenter::Conf().LoadEnemyData(kGoblinTable);
    Save().selectLevelDropData(nullptr);
    json broken = LevelReward(json::array({Stuff(4, 2)}), "1");
    broken["killTime"] = "soon";  // read after the items
    Reply(kLevelReward, broken);
    EXPECT_EQ(Exchange(RT::Get_LevelReward), -1);
    // The drop data exists after the failure but holds no items, although these were read before
    // the kill time. Had they been added as they were read, the retry below would end with two
    // entries instead of one.
    EXPECT_TRUE(Save().selectLevelDropData()->stuffs.empty());
    Reply(kLevelReward, LevelReward(json::array({Stuff(4, 2)}), "1"));
    ASSERT_EQ(Exchange(RT::Get_LevelReward), 0);
    ASSERT_EQ(Save().selectLevelDropData()->stuffs.size(), 1u);
    EXPECT_EQ(Save().selectLevelDropData()->stuffs[0]->index, 4);
}

TEST_F(WorldTest, TheBattleResultRequestCarriesTheBattlesAmountsOrZerosWithoutABattle) {
    Reply(kBattleResult, json{{"code", "0"}});
    State().battleResult(Defined::BattleResult::Failed);
    State().battleStars(2);
    Save().squadMode = false;
    // Has to go out before StartBattle: with a battle running, the amounts would be taken from it
    // instead of being zero.
    handle->SendRequest(RT::BattleResult);
    ASSERT_TRUE(StepUntil([&] { return game->RequestsFor(kBattleResult).size() == 1; }));
    GameBattle* battle = StartBattle();
    ASSERT_NE(battle, nullptr);
    battle->getMoneyInBattle = 340;
    battle->getCrystalInBattle = 6;
    battle->KillEnemiesCount(31);
    // Raised by hand so that the next send can be seen to lower it.
    battle->bGetBattleResultData = true;
    Save().squadMode = true;
    handle->SendRequest(RT::BattleResult);
    // Checked before any step, so it is the sending that clears the flag, not the reply. A flag
    // left over from an earlier result could otherwise pass for the answer to this request.
    EXPECT_FALSE(battle->bGetBattleResultData);
    ASSERT_TRUE(StepUntil([&] { return game->RequestsFor(kBattleResult).size() == 2; }));
    const auto sent = game->RequestsFor(kBattleResult);
    EXPECT_EQ(sent[0].json.at("addMoney"), 0);
    EXPECT_EQ(sent[0].json.at("kills"), 0);
    EXPECT_EQ(sent[0].json.at("battleMode"), "normal");
    EXPECT_EQ(sent[0].json.at("battleResult"), 1);
    EXPECT_EQ(sent[0].json.at("stars"), 2);
    EXPECT_EQ(sent[1].json.at("addMoney"), 340);
    EXPECT_EQ(sent[1].json.at("addCrystal"), 6);
    EXPECT_EQ(sent[1].json.at("kills"), 31);
    EXPECT_EQ(sent[1].json.at("battleMode"), "squad");
}

TEST_F(WorldTest, ABattleResultWithoutWorldNodesIsUnreadableAfterItsOtherWrites) {
    // Area 2 is the one with 0 stars, so the result's 3 stars turn {3, 2, 0} into {3, 2, 3}.
    PlayedLevel(0, 2);
    GameBattle* battle = StartBattle();
    // Evolution is already listed when the reply brings unlockHero twice and unlockEvolutionButton
    // once. The list must keep its order and gain a single entry, E_Hero.
    UIConstant::s_statics.gLsNewUnlockedInfo = {NewUnlockData::E_NewUnlockType::E_Evolution};
    json reply = BattleResult();
    reply.erase("worldNodes");
    Reply(kBattleResult, reply);
    EXPECT_EQ(Exchange(RT::BattleResult), -1);
    EXPECT_EQ(Stars(0, LM::Normal), (std::vector<std::uint16_t>{3, 2, 3}));
    EXPECT_EQ(Save().GetTeamData().teamLevel, 4);
    EXPECT_EQ(Save().GetTeamData().teamMaxExp, 120);
    EXPECT_EQ(Save().Money(), 1500);
    EXPECT_EQ(Save().selectLevelDropData()->money, 200);
    EXPECT_EQ(UIConstant::s_statics.gLsNewUnlockedInfo,
              (std::vector<NewUnlockData::E_NewUnlockType>{NewUnlockData::E_NewUnlockType::E_Evolution,
                                                           NewUnlockData::E_NewUnlockType::E_Hero}));
    // Raised even though the reading returned -1, so the battle learns that an answer came.
    EXPECT_TRUE(battle->bGetBattleResultData);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Info, "1 , unlockHero"));

    // With the world nodes, the reply's progress replaces the star written before it.
    Reply(kBattleResult, BattleResult());
    EXPECT_EQ(Exchange(RT::BattleResult), 0);
    EXPECT_EQ(Stars(0, LM::Normal), (std::vector<std::uint16_t>{3, 2, 0}));
}

TEST_F(WorldTest, AStarOutsideTheProgressOrOutsideSixteenBitsStopsBeforeTheCurrencies) {
    // Valid here are worlds 0 and 1, and areas 0 to 2 in world 0. The first four cases miss the
    // progress by one at either end, where -1 would become a huge index if taken as unsigned. The
    // last two name an existing area, but stars that do not fit 0 to 65535.
    struct Case {
        int world;
        int area;
        const char* stars;
    } cases[] = {{0, 3, "3"}, {0, -1, "3"}, {2, 0, "3"}, {-1, 0, "3"}, {0, 1, "70000"}, {0, 1, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.area) + " " + c.stars);
        // Reloads the progress and puts the money back to 7 in each round, so no case sees what
        // the one before it left.
        PlayedLevel(c.world, c.area);
        json reply = BattleResult();
        reply["stars"] = c.stars;
        Reply(kBattleResult, reply);
        EXPECT_EQ(Exchange(RT::BattleResult), -1);
        // The star is checked before the currencies are written; in the other order a failed
        // result would already have changed the balance to 1500.
        EXPECT_EQ(Save().Money(), 7);
        EXPECT_EQ(Stars(0, LM::Normal), (std::vector<std::uint16_t>{3, 2, 0}));
    }
}

TEST_F(WorldTest, ARefusedBattleResultIsShownAtOnceAndWritesNothing) {
    PlayedLevel(0, 1);
    Reply(kBattleResult, json{{"code", "chapterNotReachable"}});
    handle->SendRequest(RT::BattleResult);  // as the battle sends it: no callback
    // Without a callback there is no result to wait for, so the wait ends once no HTTP task is
    // open. The step after it gives the toast a frame to appear.
    ASSERT_TRUE(StepUntil([&] { return HttpClient::Instance().OpenTaskCount() == 0; }));
    world.Step();
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("Toast/Label")), "Chapter not reachable");
    EXPECT_EQ(Save().Money(), 7);
}

TEST_F(WorldTest, TheReviveReplySetsCurrenciesAndTheNextPrice) {
    State().battleReviveTimes(2);
    // Starts at 0 so that the 30 expected below can come only from the reply.
    State().nextReviveCrystal = 0;
    Reply(kRevive,
          json{{"code", "0"}, {"money", 10}, {"crystal", "15"}, {"honor", "2"}, {"nextReviveCrystal", "30"}});
    ASSERT_EQ(Exchange(RT::BattleRevive), 0);
    EXPECT_EQ(Save().Crystal(), 15);
    EXPECT_EQ(State().nextReviveCrystal, 30);
    EXPECT_EQ(game->RequestsFor(kRevive).at(0).json.at("reviveTimes"), 2);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Info, "--------ProtocolBattleRevive jsonText : {"));
}
