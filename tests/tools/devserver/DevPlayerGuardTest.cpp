// The development server refuses what a player may not do, however the request is written: a request
// for an account answers only its current login code, a reward is paid once and only in the order the
// game allows, a chat line has a length. A refused request leaves the store as it was, and the players
// it was aimed at go on playing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devserver/DevPlayer.h"
#include "engine/services/Config.h"
#include "fixtures/TestSupport.h"

namespace {

using nlohmann::json;
using qeltest::LoopbackPlayer;
using State = LoopbackPlayer::State;

class DevPlayerGuardTest : public ::testing::Test {
protected:
    struct Session {
        std::string device, id, code;
    };

    void SetUp() override {
        std::string error;
        // The keys pack the arena team blob.
        ASSERT_TRUE(engine::Config::Load(qeltest::FixturePath("test.ini"), error)) << error;
        tables = qeldev::ReadPlayTables(error);
        ASSERT_FALSE(tables.empty()) << error;
        player = std::make_unique<qeldev::DevPlayer>(tables);
        ann = Start("ann-phone");
        eve = Start("eve-phone");
    }

    // A device's first boot as the client makes it: the device login, the profile load the server does
    // not know, the player created.
    Session Start(const std::string& device) {
        Session s{device, player->Answer("baHandler.deviceLogin", {{"deviceId", device}}).value("tid", ""),
                  ""};
        EXPECT_EQ(player->Answer("userHandler.loadProfile", {{"userId", s.id}, {"loginCode", "0"}})["code"],
                  "noUser");
        const json created = player->Answer("userHandler.createUser", {{"userId", s.id}});
        EXPECT_EQ(created.value("code", ""), "0");
        s.code = created.value("loginCode", "");
        return s;
    }

    json Ask(const std::string& action, json body) { return player->Answer(action, body); }
    // A request of the session's holder: its account and code beside the members.
    json As(const Session& s, const std::string& action, json members = json::object()) {
        members["userId"] = s.id;
        members["loginCode"] = s.code;
        return player->Answer(action, members);
    }
    json Stored(const Session& s) { return LoopbackPlayer::ToJson(*player->StoredPlayer(s.id)); }
    json Chat() { return As(ann, "messageHandler.listChats", {{"local", "english"}})["messages"]; }

    qeldev::Tables tables;
    std::unique_ptr<qeldev::DevPlayer> player;
    Session ann, eve;
};

TEST_F(DevPlayerGuardTest, ARequestForAnAccountWithoutItsCurrentLoginCodeIsKickedOffAndChangesNothing) {
    struct Case {
        const char* what;
        const char* action;
        json body;  // Ann's account named; the login code as the case gives it
    };
    const std::string a = ann.id;
    const std::vector<Case> cases = {
        {"gold added without a code", "userHandler.addMoneys", {{"userId", a}, {"money", "100000"}}},
        {"gold added with the other's code",
         "userHandler.addMoneys",
         {{"userId", a}, {"loginCode", eve.code}, {"money", "100000"}}},
        {"crystals exchanged", "userHandler.exchangeMoney", {{"userId", a}, {"iapId", "gold-small"}}},
        {"the player renamed", "userHandler.createUserName", {{"userId", a}, {"userName", "Taken"}}},
        {"renamed with the code of no session",
         "userHandler.createUserName",
         {{"userId", a}, {"loginCode", "0"}, {"userName", "Taken"}}},
        {"the gift taken", "messageHandler.receiveMessageItems", {{"userId", a}, {"msgIds", {"welcome"}}}},
        {"a weapon level", "userHandler.levelUpWeapon", {{"userId", a}, {"currHeroInBagList", "1"}}},
        {"a chat line in her name",
         "messageHandler.chat",
         {{"userId", a}, {"loginCode", "x"}, {"message", "hi"}, {"local", "english"}}},
        {"the login report", "userHandler.login", {{"userId", a}, {"playTime", 99.0}}},
        {"a revive", "userHandler.reviveHeroes", {{"userId", a}, {"reviveTimes", 1}}},
        {"an arena battle by her device", "userHandler.startPvp", {{"userId", "ann-phone"}, {"rank", "3"}}},
        {"her profile with a wrong code", "userHandler.loadProfile", {{"userId", a}, {"loginCode", "wrong"}}},
        {"her profile without a code", "userHandler.loadProfile", {{"userId", a}}},
        {"her profile with the code of no session",
         "userHandler.loadProfile",
         {{"userId", a}, {"loginCode", "0"}}},
        {"her player created again", "userHandler.createUser", {{"userId", a}}},
    };
    const json chatBefore = Chat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const json before = Stored(ann);
        EXPECT_EQ(Ask(c.action, c.body), json({{"code", "kickedOff"}}));
        EXPECT_EQ(Stored(ann), before);
        // Her own session goes on.
        EXPECT_EQ(As(ann, "userHandler.heartbeat")["code"], "0");
    }
    EXPECT_EQ(Chat(), chatBefore);
    EXPECT_EQ(As(eve, "userHandler.heartbeat")["code"], "0");
}

TEST_F(DevPlayerGuardTest, OnlyTheAccountServersLoginStartsASessionAndItEndsTheOlderOne) {
    // Another boot of Ann's device: its device login vouches for the next session, once.
    ASSERT_EQ(Ask("baHandler.deviceLogin", {{"deviceId", "ann-phone"}})["tid"], ann.id);
    const json profile = Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}});
    ASSERT_EQ(profile["code"], "0");
    const std::string second = profile["loginCode"];
    EXPECT_NE(second, ann.code);
    EXPECT_EQ(As(ann, "userHandler.heartbeat")["code"], "kickedOff");
    EXPECT_EQ(Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}})["code"], "kickedOff");
    // The current code loads the profile and keeps the session.
    const json again = Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", second}});
    EXPECT_EQ(again["loginCode"], second);
    // Eve's device login vouches for Eve's account, not Ann's.
    Ask("baHandler.deviceLogin", {{"deviceId", "eve-phone"}});
    EXPECT_EQ(Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}})["code"], "kickedOff");
    // A password login vouches for its account, and the device it was made on brings it back.
    ASSERT_EQ(Ask("baHandler.register",
                  {{"deviceId", "ann-phone"}, {"email", "ann@qel.test"}, {"password", "pass1"}})["tid"],
              ann.id);
    ASSERT_EQ(Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}})["code"], "0");
    const json login = Ask("baHandler.userLogin",
                           {{"deviceId", "tablet"}, {"email", "ann@qel.test"}, {"password", "pass1"}});
    ASSERT_EQ(login["tid"], ann.id);
    ASSERT_EQ(Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}})["code"], "0");
    Ask("baHandler.deviceLogin", {{"deviceId", "tablet"}});
    EXPECT_EQ(Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}})["code"], "0");
    // A wrong password vouches for nothing.
    Ask("baHandler.userLogin", {{"deviceId", "x"}, {"email", "ann@qel.test"}, {"password", "wrong"}});
    EXPECT_EQ(Ask("userHandler.loadProfile", {{"userId", ann.id}, {"loginCode", "0"}})["code"], "kickedOff");
}

// One player's requests in the order given: the answer, and the stored player before and after.
TEST_F(DevPlayerGuardTest, EachRequestGrantsWhatItsReplySaysOnceAndInTheGamesOrder) {
    struct Case {
        const char* what;
        const char* action;
        json members;
        const char* code;
        std::function<void(const State& before, const State& after, const json& reply)> check;
        bool byDevice = false;  // named by the device, as the arena's older messages and the older shop do
    };
    const auto unchanged = [](const State& before, const State& after, const json&) {
        EXPECT_EQ(LoopbackPlayer::ToJson(before), LoopbackPlayer::ToJson(after));
    };
    const std::vector<Case> cases = {
        {"one mail named twice pays once",
         "messageHandler.receiveMessageItems",
         {{"msgIds", {"welcome", "welcome"}}},
         "0",
         [](const State& before, const State& after, const json& r) {
             EXPECT_EQ(after.crystal, before.crystal + 20);
             EXPECT_EQ(after.money, before.money + 1000);
             EXPECT_EQ(r["items"], "crystal:20,money:1000");
         }},
        {"and not again",
         "messageHandler.receiveMessageItems",
         {{"msgIds", {"welcome"}}},
         "messageTakeItems_taken",
         unchanged},
        {"an arena end without a start",
         "userHandler.endPvp",
         {{"targetRank", 1}, {"battleResult", 0}},
         "noPvpTimes",
         unchanged,
         true},
        {"the older start, which its reader takes for a failure, spends nothing", "userHandler.startPvp",
         json::object(), "noPvpTime", unchanged, true},
        {"a start spends one of the day's battles",
         "userHandler.startPvp",
         {{"rank", "3"}},
         "0",
         [](const State& before, const State& after, const json&) {
             EXPECT_EQ(after.pvpTimes, before.pvpTimes - 1);
             EXPECT_EQ(after.pvpBattleRank, 3);
         }},
        {"its end, by the device",
         "userHandler.endPvp",
         {{"targetRank", 3}, {"battleResult", 1}},
         "0",
         [](const State&, const State& after, const json&) {
             EXPECT_EQ(after.arenaResults, std::vector<int>{1});
             EXPECT_EQ(after.pvpBattleRank, 0);
         },
         true},
        {"ends once",
         "userHandler.endPvp",
         {{"targetRank", 3}, {"battleResult", 0}},
         "noPvpTimes",
         unchanged,
         true},
        {"the team blob by the device", "userHandler.initPvp", {{"data", "blob-1"}}, "0", {}, true},
        {"and again", "userHandler.uploadPvp", {{"data", "blob-2"}}, "0", {}, true},
        {"the older shop list by the device", "userHandler.shopList", json::object(), "0", unchanged, true},
        {"the day's login does the daily quest", "userHandler.login", {{"playTime", 1.0}}, "0", {}},
        {"the daily reward",
         "userHandler.getQuestReward",
         {{"questId", "daily-login"}},
         "0",
         [](const State& before, const State& after, const json&) {
             EXPECT_EQ(after.money, before.money + 50);
             EXPECT_EQ(after.honor, before.honor + 5);
         }},
        {"is listed, not claimable, for the rest of the day", "userHandler.listQuests", json::object(), "0",
         [](const State&, const State&, const json& r) {
             ASSERT_EQ(r["quests"].size(), 2u);
             EXPECT_EQ(r["quests"][1]["questId"], "daily-login");
             EXPECT_EQ(r["quests"][1]["state"], 3);
         }},
        {"another login the same day", "userHandler.login", {{"playTime", 1.0}}, "0", {}},
        {"no second daily reward that day",
         "userHandler.getQuestReward",
         {{"questId", "daily-login"}},
         "completeQuest_notMeet",
         unchanged},
        {"a chat line past the length kept",
         "messageHandler.chat",
         {{"message", std::string(qeldev::DevPlayer::kMaxChatBytes + 1, 'x')}, {"local", "english"}},
         "noItems",
         unchanged},
        {"a chat line at it",
         "messageHandler.chat",
         {{"message", std::string(qeldev::DevPlayer::kMaxChatBytes, 'x')}, {"local", "english"}},
         "0",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const State before = *player->StoredPlayer(ann.id);
        json body = c.members;
        body["userId"] = c.byDevice ? ann.device : ann.id;
        body["loginCode"] = ann.code;
        const json reply = Ask(c.action, body);
        EXPECT_EQ(reply.value("code", ""), c.code) << reply.dump();
        if (c.check) c.check(before, *player->StoredPlayer(ann.id), reply);
    }
    // The blob uploaded by the device is the account's, as the arena reads it.
    EXPECT_EQ(Ask("userHandler.getPvpData", {{"userId", ann.id}, {"loginCode", eve.code}})["data"], "blob-2");
    // Eve's battles are her own.
    EXPECT_EQ(player->StoredPlayer(eve.id)->pvpTimes, 5);

    // The day's battles used: neither a start nor an end.
    player->EditPlayer(ann.id, [](State& s) { s.pvpTimes = 0; });
    State before = *player->StoredPlayer(ann.id);
    EXPECT_EQ(As(ann, "userHandler.startPvp", {{"rank", "3"}})["code"], "noPvpTimes");
    EXPECT_EQ(As(ann, "userHandler.endPvp", {{"targetRank", 3}, {"battleResult", 0}})["code"], "noPvpTimes");
    EXPECT_EQ(LoopbackPlayer::ToJson(*player->StoredPlayer(ann.id)), LoopbackPlayer::ToJson(before));

    // The next day the daily quest is to be done and claimed again.
    player->EditPlayer(ann.id, [](State& s) { --s.day; });
    EXPECT_EQ(As(ann, "userHandler.getQuestReward", {{"questId", "daily-login"}})["code"],
              "completeQuest_notMeet");
    As(ann, "userHandler.login", {{"playTime", 1.0}});
    before = *player->StoredPlayer(ann.id);
    EXPECT_EQ(As(ann, "userHandler.getQuestReward", {{"questId", "daily-login"}})["code"], "0");
    EXPECT_EQ(player->StoredPlayer(ann.id)->money, before.money + 50);
}

}  // namespace
