// The development server's player answers what the client's messages read: every member they require,
// of the kind they read it as.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "battle/CharacterKinds.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "devserver/DevPlayer.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/World.h"
#include "fixtures/NetHelpers.h"
#include "loopback/LoopbackServer.h"
#include "loopback/ServerTableSet.h"
#include "net/BrenikAds.h"
#include "net/CheckUpdateScript.h"

namespace {

using nlohmann::json;
using qeltest::LoopbackServer;
using State = qeltest::LoopbackPlayer::State;

// The fixture puts one DevPlayer behind three loopback servers, so a session opened through the
// account server is known to the game and chat servers too. Requests go over real HTTP, sealed and
// opened with the test key, which lets these tests cover the transport as well as the answers.
class DevPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The table set comes from the fixture directory, not from ReadPlayTables, and its order
        // matters: the profile test takes the hero table as tables[1].
        tables = qeltest::ReadServerTableSet(QEL_FIXTURE_DIR, error);
        ASSERT_FALSE(tables.empty()) << error;
        player = std::make_unique<qeldev::DevPlayer>(tables);
        // The servers are members and already exist here, but they have no player to answer for
        // them until this call. It must come after the player is made and before the first Ask.
        player->Serve(game, chat, account);
    }

    // A device's account id, from the account server.
    std::string Account(const std::string& device) {
        // A refused login gives an empty id. Each call also vouches for one more session of the
        // account, so a test that wants to boot a device again calls this before loading the
        // profile with code "0".
        return Ask(account, "baHandler.deviceLogin", {{"deviceId", device}}).value("tid", "");
    }
    // A device's account and its first session as the client opens it (the profile load refused, the
    // player created): the account id and the login code.
    std::pair<std::string, std::string> Session(const std::string& device) {
        // The device login has to come first: createUser answers "noUser" for an id the account
        // server never issued.
        const std::string id = Account(device);
        // Expecting "noUser" also means that Session may be called once per device in a test; a
        // second call would find the player the first one created. These are EXPECTs because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(
            Ask(game, "userHandler.loadProfile", {{"userId", id}, {"loginCode", "0"}}).value("code", ""),
            "noUser");
        const json created = Ask(game, "userHandler.createUser", {{"userId", id}});
        return {id, created.value("loginCode", "")};
    }

    // Posts the body as the client's transport does and opens the reply; null when it did not open.
    json Ask(const LoopbackServer& server, const std::string& action, const json& body) {
        auto& http = engine::net::HttpClient::Instance();
        // The post is asynchronous and returns a handle. Error and Body are meaningful once
        // PollUntilDone has seen the request finish.
        const auto id = http.Post(server.ActionUrl(action), qeltest::Seal(body, qeltest::kTestKey));
        EXPECT_TRUE(qeltest::PollUntilDone({id}));
        EXPECT_EQ(http.Error(id), "") << action;
        const auto reply = qeltest::Open(http.Body(id), qeltest::kTestKey);
        // The body is opened before the release, since the handle must not be used after it.
        http.Release(id);
        // A null result makes value() throw in the caller, while indexing a temporary null result
        // with a key yields null, so a lost reply fails the test either way.
        return reply ? *reply : json();
    }

    // The kinds mirror how strictly the client reads a member: Int refuses "5" as text, Text takes
    // "5" or 5, and TextInt takes both but refuses "abc".
    enum class Kind { Int, String, Text, TextInt, Array, Object };
    // Every member at its pointer, of its kind (text: a string or a number; text-as-int: its decimal).
    static void ExpectMembers(const json& reply, const std::vector<std::pair<std::string, Kind>>& members) {
        // ASSERT leaves just this helper, not the test that called it. A caller that goes on to
        // index the reply needs its own ASSERT on sizes.
        ASSERT_TRUE(reply.is_object());
        // Success is checked before the members, so a call with an empty list is still a test: it
        // demands an object whose code is "0".
        EXPECT_EQ(reply.value("code", ""), "0");
        for (const auto& [path, kind] : members) {
            // The path is a JSON pointer in which a number selects an array element:
            // "/heroes/0/state" is the state of the first hero. The contains check must precede
            // the read, because reading a missing key from a const object is undefined.
            const json::json_pointer pointer(path);
            ASSERT_TRUE(reply.contains(pointer)) << path;
            const json& v = reply[pointer];
            switch (kind) {
                case Kind::Int:
                    EXPECT_TRUE(v.is_number_integer()) << path;
                    break;
                case Kind::String:
                    EXPECT_TRUE(v.is_string()) << path;
                    break;
                case Kind::Text:
                    EXPECT_TRUE(v.is_string() || v.is_number()) << path;
                    break;
                case Kind::TextInt:
                    // A number must be an integer, and a text must be non-empty and hold nothing
                    // but digits and minus signs: "12" and "-1" pass, "" and "1.5" fail.
                    EXPECT_TRUE(v.is_number_integer() ||
                                (v.is_string() && !v.get<std::string>().empty() &&
                                 v.get<std::string>().find_first_not_of("-0123456789") == std::string::npos))
                        << path;
                    break;
                case Kind::Array:
                    EXPECT_TRUE(v.is_array()) << path;
                    break;
                case Kind::Object:
                    EXPECT_TRUE(v.is_object()) << path;
                    break;
            }
        }
    }

    // The player before the servers, so that the servers stop before it goes.
    std::vector<std::pair<std::string, std::string>> tables;
    std::unique_ptr<qeldev::DevPlayer> player;
    // All three roles share the key that Ask seals with, so one helper can talk to any of them;
    // the role decides which server a test means to reach.
    LoopbackServer game{LoopbackServer::Role::GameServer, qeltest::kTestKey};
    LoopbackServer chat{LoopbackServer::Role::ChatServer, qeltest::kTestKey};
    LoopbackServer account{LoopbackServer::Role::AccountServer, qeltest::kTestKey};
};

TEST(DevServerTables, EachOfTheTenLoadsWithoutAWarning) {
    engine::testing::World world;
    std::string error;
    const auto tables = qeldev::ReadPlayTables(error);
    // This is checked before the capture starts, so a failure here cannot leave the log captured
    // for later tests.
    ASSERT_EQ(tables.size(), VornQel::DataConf::ServerTables().size()) << error;
    engine::Log::StartCapture();
    for (const auto& [name, text] : tables) {
        // Clearing before each table ties a captured line to the table that caused it, which is
        // what makes the name in the failure message right.
        engine::Log::ClearCaptured();
        VornQel::CheckUpdateScript::LoadConfigData(VornQel::DataConf::GetConfigTypeByName(name), text);
        // Any level other than Info fails, so errors are caught here along with warnings.
        for (const engine::Log::Line& line : engine::Log::Captured())
            EXPECT_EQ(line.level, engine::Log::Level::Info) << name << ": " << line.text;
    }
    engine::Log::StopCapture();
}

// Every hero kind can be recruited and played: a row of its kind, the weapon of its kind and a skill.
TEST(DevServerTables, EveryHeroKindHasItsRowItsWeaponAndItsSkill) {
    engine::testing::World world;
    std::string error;
    const auto tables = qeldev::ReadPlayTables(error);
    ASSERT_EQ(tables.size(), VornQel::DataConf::ServerTables().size()) << error;
    // Every table is loaded before the first lookup, because a hero row points to its weapon by
    // type and the skill is looked up by the hero's kind.
    for (const auto& [name, text] : tables)
        VornQel::CheckUpdateScript::LoadConfigData(VornQel::DataConf::GetConfigTypeByName(name), text);
    VornQel::DataConf& conf = VornQel::DataCenter::Conf();
    std::set<int> indexes;
    // Shepard is the inclusive upper bound. A kind added after it in the enum is not covered until
    // this bound moves.
    for (int kind = 0; kind <= static_cast<int>(VornQel::CharacterType::Shepard); ++kind) {
        const auto type = static_cast<VornQel::CharacterType>(kind);
        const auto hero = conf.GetHeroDataByCharacterType(type);
        ASSERT_NE(hero, nullptr) << kind;
        // insert reports false in second when the index is already there, so two kinds sharing one
        // index fail at the later kind.
        EXPECT_TRUE(indexes.insert(hero->index).second) << kind;
        // The lookup by index must lead back to the same row, not merely to some row, since
        // profiles name heroes by index.
        EXPECT_EQ(conf.GetHeroDataByIndex(hero->index), hero) << kind;
        const auto weapon = conf.GetWeaponDataByType(hero->weaponType);
        ASSERT_NE(weapon, nullptr) << kind;
        EXPECT_FALSE(weapon->upgradePhaseList.empty()) << kind;
        EXPECT_NE(conf.GetHeroSkillInfo(type, 0, 1), nullptr) << kind;
    }
}

TEST_F(DevPlayerTest, TheVersionExchangeSendsEveryTableTheDeviceLacks) {
    // The server's version is "1". The device has enemiesConfig at that version, holds
    // heroesConfig at an older one and does not mention the rest, so the three cases a table can
    // be in are all in one request.
    const json request = {{"versions", json::array({{{"name", "enemiesConfig"}, {"version", "1"}},
                                                    {{"name", "heroesConfig"}, {"version", "0"}}})}};
    const json reply = Ask(game, "userHandler.loadConfigs", request);
    ExpectMembers(reply, {{"/result", Kind::Array}});
    // Everything but enemiesConfig is sent: the outdated table and each one the request left out,
    // hence one less than the whole set.
    ASSERT_EQ(reply["result"].size(), tables.size() - 1);
    for (const json& entry : reply["result"]) {
        EXPECT_NE(entry.value("name", ""), "enemiesConfig");
        EXPECT_EQ(entry.value("version", ""), "1");
        EXPECT_FALSE(entry.value("content", "").empty());
    }
    // A device holding every table at the server's version gets none.
    json all = json::array();
    for (const auto& table : tables) all.push_back({{"name", table.first}, {"version", "1"}});
    EXPECT_TRUE(Ask(game, "userHandler.loadConfigs", {{"versions", all}})["result"].empty());
}

TEST_F(DevPlayerTest, TheProfileHoldsTheServedHeroesTheFirstOwned) {
    const auto [id, code] = Session("a");
    // The code from createUser is the current one, so this load needs no new device login.
    const json reply =
        Ask(game, "userHandler.loadProfile", {{"userId", id}, {"registerBa", 0}, {"loginCode", code}});
    std::vector<std::pair<std::string, Kind>> members = {
        {"/loginCode", Kind::Text},        {"/userName", Kind::String},
        {"/lesson", Kind::TextInt},        {"/money", Kind::Int},
        {"/crystal", Kind::Int},           {"/honor", Kind::Int},
        {"/moneyExchangeRate", Kind::Int}, {"/honorExchangeRate", Kind::Int},
        {"/teamLevel", Kind::Int},         {"/teamMaxLevel", Kind::Int},
        {"/teamExp", Kind::Int},           {"/teamMaxExp", Kind::Int},
        {"/teamSites", Kind::Array},       {"/heroes", Kind::Array},
        {"/stuffs", Kind::Array},          {"/geniusList", Kind::Array},
        {"/evolutionList", Kind::Array},
    };
    // Five sites with four members each add twenty pointers, from "/teamSites/0/state" to
    // "/teamSites/4/unlockMoney".
    for (int site = 0; site < 5; ++site)
        for (const char* name : {"state", "unlockTeamLevel", "unlockCrystal", "unlockMoney"})
            members.push_back({"/teamSites/" + std::to_string(site) + "/" + name, Kind::Int});
    for (const char* name :
         {"heroIndex", "weaponLevel", "weaponMaxLevel", "weaponStar", "skillLevel", "skillMaxLevel",
          "skillStar", "siteNum", "state", "unlockNeedTeamLevel", "unlockCost"})
        members.push_back({std::string("/heroes/0/") + name, Kind::Int});
    // These two are kept out of the loop above because the client reads them more loosely than as
    // plain integers.
    members.push_back({"/heroes/0/unlockCostType", Kind::Text});
    members.push_back({"/heroes/0/power", Kind::TextInt});
    for (const char* use : {"helmetUseInfo", "armorUseInfo", "ornamentUseInfo"})
        for (const char* name : {"currEquipIndex", "currEquipLevel"})
            members.push_back({std::string("/heroes/0/") + use + "/" + name, Kind::Int});
    ExpectMembers(reply, members);
    EXPECT_EQ(reply["teamSites"].size(), 5u);
    // The size is asserted because the lines below index the first two heroes.
    ASSERT_EQ(reply["heroes"].size(), 3u);
    // The leader first, on site 0; the table's first hero owned beside it on the bench.
    EXPECT_EQ(reply["heroes"][0]["state"], 2);
    EXPECT_EQ(reply["heroes"][0]["siteNum"], 0);
    EXPECT_EQ(reply["heroes"][1]["heroIndex"], 1);
    EXPECT_EQ(reply["heroes"][1]["state"], 2);
    // Both heroes have state 2, so ownership does not tell them apart; the site does, with 0 for
    // the leader's place and -1 for none.
    EXPECT_EQ(reply["heroes"][1]["siteNum"], -1);
    // Not "newbie": a boot that finds the player is a returning player's and ends at the home screen.
    EXPECT_NE(reply["userName"], "newbie");

    engine::testing::World world;
    // With the same hero table loaded on the client's side, the leader's index must find a row
    // there, or the client could not show the hero it was sent.
    VornQel::CheckUpdateScript::LoadConfigData(VornQel::DataConf::ConfigType::Hero, tables[1].second);
    EXPECT_NE(VornQel::DataCenter::Conf().GetHeroDataByIndex(reply["heroes"][0]["heroIndex"].get<int>()),
              nullptr);
}

TEST_F(DevPlayerTest, SessionRepliesCarryWhatTheirMessagesRead) {
    // The server time is asked for without an account or a code, before any session exists.
    ExpectMembers(Ask(game, "userHandler.getServerTime", json::object()), {{"/serverTime", Kind::Int}});
    const std::string id = Account("a");
    // The profile load that Session makes first is not required: a device login is enough for
    // createUser.
    const json created = Ask(game, "userHandler.createUser", {{"userId", id}});
    ExpectMembers(created, {{"/loginCode", Kind::Text}});
    const std::string code = created.value("loginCode", "");
    // The empty list leaves the code as the one thing checked.
    ExpectMembers(Ask(game, "userHandler.login", {{"userId", id}, {"loginCode", code}}), {});
    ExpectMembers(Ask(game, "userHandler.heartbeat", {{"userId", id}, {"loginCode", code}}),
                  {{"/newAchievement", Kind::TextInt}, {"/unreadMsgs", Kind::TextInt}});
    const json world = Ask(game, "userHandler.loadWorldNodes", {{"userId", id}, {"loginCode", code}});
    ExpectMembers(world, {{"/worldNodeIndex", Kind::Int},
                          {"/worldNodes/0/modeProgress", Kind::Int},
                          {"/worldNodes/0/normalProgress", Kind::Int},
                          {"/worldNodes/0/hardProgress", Kind::Int},
                          {"/worldNodes/0/hellProgress", Kind::Int},
                          {"/worldNodes/0/normalStars", Kind::Array},
                          {"/worldNodes/0/hardStars", Kind::Array},
                          {"/worldNodes/0/hellStars", Kind::Array}});
    // A new player is sent a single node; a second joins it once the first node's Normal levels
    // are won.
    EXPECT_EQ(world["worldNodes"].size(), 1u);
}

TEST_F(DevPlayerTest, ADeviceKeepsItsAccountAndTheChatRoomKeepsItsLines) {
    const json first = Ask(account, "baHandler.deviceLogin", {{"deviceId", "abc"}});
    ExpectMembers(first, {{"/tid", Kind::Text}, {"/email", Kind::Text}, {"/password", Kind::Text}});
    EXPECT_EQ(Ask(account, "baHandler.deviceLogin", {{"deviceId", "abc"}})["tid"], first["tid"]);
    EXPECT_NE(Ask(account, "baHandler.deviceLogin", {{"deviceId", "xyz"}})["tid"], first["tid"]);

    // Session still works after the logins above, because a device login issues an account but
    // creates no player, so the profile load still answers "noUser".
    const auto [id, code] = Session("abc");
    // The code was issued by the game server and is accepted by the chat server, as both answer
    // from the same player object.
    Ask(chat, "messageHandler.chat",
        {{"userId", id}, {"local", "english"}, {"message", "hello"}, {"loginCode", code}});
    const json list =
        Ask(chat, "messageHandler.listChats", {{"userId", id}, {"local", "english"}, {"loginCode", code}});
    ExpectMembers(list, {{"/messages/0/userId", Kind::Text},
                         {"/messages/0/userName", Kind::Text},
                         {"/messages/0/userInfo", Kind::Text},
                         {"/messages/0/message", Kind::Text},
                         {"/messages/0/time", Kind::Int}});
    EXPECT_EQ(list["messages"][0]["message"], "hello");
}

TEST_F(DevPlayerTest, TwoClientsChatThroughOneRoom) {
    const auto [ann, annCode] = Session("ann");
    const auto [bob, bobCode] = Session("bob");
    Ask(chat, "messageHandler.chat",
        {{"userId", ann}, {"local", "english"}, {"message", "hi bob"}, {"loginCode", annCode}});
    const json heard =
        Ask(chat, "messageHandler.chat",
            {{"userId", bob}, {"local", "english"}, {"message", "hi ann"}, {"loginCode", bobCode}});
    // The answer to a chat line is the room itself, with the line just sent: Bob sees Ann's
    // earlier line and his own.
    ASSERT_EQ(heard["messages"].size(), 2u);
    const json room = Ask(chat, "messageHandler.listChats",
                          {{"userId", ann}, {"local", "english"}, {"loginCode", annCode}});
    ASSERT_EQ(room["messages"].size(), 2u);
    // Lines are listed oldest first, and each carries its sender's account id.
    EXPECT_EQ(room["messages"][0]["userId"], ann);
    EXPECT_EQ(room["messages"][1]["userId"], bob);
    EXPECT_EQ(room["messages"][1]["message"], "hi ann");
}

// A chat line of 40 MB would make every listing of the room larger than the client reads: it is refused
// by its length before it is read, and the room stays as it was for everyone.
TEST_F(DevPlayerTest, AHugeChatLineIsRefusedAndTheRoomGoesOn) {
    const auto [ann, annCode] = Session("ann");
    const auto [bob, bobCode] = Session("bob");
    Ask(chat, "messageHandler.chat",
        {{"userId", ann}, {"local", "english"}, {"message", "hi bob"}, {"loginCode", annCode}});
    // The request is posted by hand because Ask expects no transport error, and here an error is
    // the wanted result.
    auto& http = engine::net::HttpClient::Instance();
    const auto id = http.Post(chat.ActionUrl("messageHandler.chat"),
                              qeltest::Seal({{"userId", bob},
                                             {"local", "english"},
                                             {"message", std::string(40 << 20, 'x')},
                                             {"loginCode", bobCode}},
                                            qeltest::kTestKey));
    ASSERT_TRUE(qeltest::PollUntilDone({id}));
    EXPECT_NE(http.Error(id), "");
    http.Release(id);
    // Bob lists the room himself, which shows that his refused request did not cost him his
    // session.
    const json room = Ask(chat, "messageHandler.listChats",
                          {{"userId", bob}, {"local", "english"}, {"loginCode", bobCode}});
    ASSERT_EQ(room["messages"].size(), 1u);
    EXPECT_EQ(room["messages"][0]["message"], "hi bob");
    EXPECT_EQ(Ask(game, "userHandler.heartbeat", {{"userId", ann}, {"loginCode", annCode}})["code"], "0");
}

TEST_F(DevPlayerTest, TheArenaNamesThePlayerByItsDeviceAndReachesItsAccount) {
    const auto [ann, annCode] = Session("ann-phone");
    Session("bob-phone");
    // The userId member holds the device name here, but the login code must still be that of the
    // account the device is bound to.
    EXPECT_EQ(
        Ask(game, "userHandler.startPvp", {{"userId", "ann-phone"}, {"loginCode", annCode}, {"rank", "2"}})
            .value("code", ""),
        "0");
    // An end counts only for a battle that was started, so the start above is needed for the
    // result to be stored.
    Ask(game, "userHandler.endPvp",
        {{"userId", "ann-phone"}, {"loginCode", annCode}, {"targetRank", 0}, {"battleResult", 1}});
    EXPECT_EQ(player->StoredPlayer(ann)->arenaResults, std::vector<int>{1});
    // A device no account is bound to names nobody.
    EXPECT_EQ(
        Ask(game, "userHandler.endPvp", {{"userId", "lost-phone"}, {"battleResult", 1}}).value("code", ""),
        "noUser");
}

TEST_F(DevPlayerTest, AnArenaSearchFindsAnotherStoredPlayerAndFillsTheRestWithRivals) {
    const auto [ann, annCode] = Session("ann");
    const auto [bob, bobCode] = Session("bob");
    // Ranks follow the order in which players were created: Ann holds 1 and Bob 2. His search
    // lists Ann first and fills the remaining slots up to kArenaSlots with made-up rivals.
    const json search = Ask(game, "userHandler.searchPvpUsers", {{"userId", bob}, {"loginCode", bobCode}});
    ASSERT_EQ(search["users"].size(), static_cast<std::size_t>(qeldev::DevPlayer::kArenaSlots));
    EXPECT_EQ(search["users"][0]["userId"], ann);
    EXPECT_EQ(search["users"][0]["rank"], 1);
    // rfind with position 0 can match at the start alone, so this is a test for the prefix.
    EXPECT_EQ(search["users"][1]["userId"].get<std::string>().rfind("rival-", 0), 0u);
    // Bob beats Ann: the two trade their ranks.
    Ask(game, "userHandler.startPvp", {{"userId", bob}, {"loginCode", bobCode}, {"rank", "1"}});
    // A battleResult of 0 is a win and 1 is a loss. Bob at 2 beats the holder of 1, so Bob moves
    // to 1 and Ann to 2.
    Ask(game, "userHandler.endPvp",
        {{"userId", bob}, {"loginCode", bobCode}, {"targetRank", 1}, {"battleResult", 0}});
    EXPECT_EQ(player->StoredPlayer(bob)->arenaRank, 1);
    EXPECT_EQ(player->StoredPlayer(ann)->arenaRank, 2);
    // A rank no search offered is not won: a third player claims rank 1 from far below.
    const auto [cid, cCode] = Session("cid");
    // Cid and Dan take ranks 3 and 4, which puts Eve at 5, too far down to challenge rank 1 as Bob
    // could from rank 2.
    Session("dan");
    const auto [eve, eveCode] = Session("eve");
    EXPECT_EQ(Ask(game, "userHandler.startPvp", {{"userId", eve}, {"loginCode", eveCode}, {"rank", "1"}})
                  .value("code", ""),
              "noUser");
    // The end is sent although the start was refused, to show that a claimed win without a started
    // battle moves nobody.
    Ask(game, "userHandler.endPvp",
        {{"userId", eve}, {"loginCode", eveCode}, {"targetRank", 1}, {"battleResult", 0}});
    EXPECT_EQ(player->StoredPlayer(eve)->arenaRank, 5);
    EXPECT_EQ(player->StoredPlayer(bob)->arenaRank, 1);
    // The userId names the player looked at and the code belongs to the one asking, so Bob may
    // read Ann's arena profile with his own code.
    const json profile = Ask(game, "userHandler.loadPvpProfile", {{"userId", ann}, {"loginCode", bobCode}});
    EXPECT_EQ(profile.value("code", ""), "0");
    EXPECT_EQ(profile["heroes"].size(), 1u);
}

TEST_F(DevPlayerTest, ASecondSessionOfAnAccountEndsTheFirst) {
    const auto [id, first] = Session("ann");
    // The device boots again: its device login opens a new session.
    EXPECT_EQ(Account("ann"), id);
    const json second = Ask(game, "userHandler.loadProfile", {{"userId", id}, {"loginCode", "0"}});
    ASSERT_NE(second.value("loginCode", ""), first);
    // The first code stops working as soon as the second is issued, even though both belong to the
    // same device.
    const json stale = Ask(game, "userHandler.heartbeat", {{"userId", id}, {"loginCode", first}});
    EXPECT_EQ(stale.value("code", ""), "kickedOff");
    EXPECT_EQ(Ask(game, "userHandler.heartbeat", {{"userId", id}, {"loginCode", second["loginCode"]}})
                  .value("code", ""),
              "0");
    // An id the account server never issued has no player.
    EXPECT_EQ(
        Ask(game, "userHandler.loadProfile", {{"userId", "dev-999"}, {"loginCode", "0"}}).value("code", ""),
        "noUser");
    EXPECT_EQ(Ask(game, "userHandler.createUser", {{"userId", "dev-999"}}).value("code", ""), "noUser");
}

TEST_F(DevPlayerTest, ANewAccountHasNoPlayerUntilTheClientCreatesOne) {
    const std::string id = Account("new-phone");
    // The first boot of a device: the game server does not know it, and no player is made by asking.
    EXPECT_EQ(Ask(game, "userHandler.loadProfile", {{"userId", id}, {"loginCode", "0"}}).value("code", ""),
              "noUser");
    EXPECT_EQ(player->PlayerCount(), 0);
    const json created = Ask(game, "userHandler.createUser", {{"userId", id}});
    ASSERT_EQ(created.value("code", ""), "0");
    EXPECT_FALSE(created.value("loginCode", "").empty());
    ASSERT_EQ(player->PlayerCount(), 1);
    // Its courses are ahead of it.
    EXPECT_EQ(player->StoredPlayer(id)->lesson, 0);
    // What it does is kept: a second boot loads it, and a repeated create makes no second player.
    player->EditPlayer(id, [](State& s) { s.money = 1234; });
    // The account now has a player with a running session, so a create without a code is refused
    // like any other request for it.
    EXPECT_EQ(Ask(game, "userHandler.createUser", {{"userId", id}}).value("code", ""), "kickedOff");
    EXPECT_EQ(Account("new-phone"), id);
    const json again = Ask(game, "userHandler.loadProfile", {{"userId", id}, {"loginCode", "0"}});
    EXPECT_EQ(again.value("code", ""), "0");
    EXPECT_EQ(again.value("money", 0), 1234);
    EXPECT_EQ(player->PlayerCount(), 1);
}

TEST_F(DevPlayerTest, ANameTakenByAnotherPlayerIsRefused) {
    const auto [ann, annCode] = Session("ann");
    const auto [bob, bobCode] = Session("bob");
    const json name = {{"userName", "Ada"}, {"local", "english"}, {"registerBa", 0}};
    // The two requests differ only in account and code, because update overwrites those members
    // and keeps the name.
    json request = name;
    request.update(json{{"userId", ann}, {"loginCode", annCode}});
    EXPECT_EQ(Ask(game, "userHandler.createUserName", request).value("code", ""), "0");
    request.update(json{{"userId", bob}, {"loginCode", bobCode}});
    EXPECT_EQ(Ask(game, "userHandler.createUserName", request).value("code", ""), "userNameExist");
    // The refused request leaves Bob with the name a new player starts with.
    EXPECT_EQ(player->StoredPlayer(bob)->userName, "Developer");
}

TEST_F(DevPlayerTest, TheVersionFileNamesTheThreeServersForThisClientsVersion) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(qeldev::DevPlayer::VersionFile(game, chat, account).c_str()));
    // A missing node or attribute reads as an empty string in pugixml, so a wrong path fails the
    // comparison without crashing.
    EXPECT_STREQ(doc.select_node("//AppVersion").node().attribute("Value").value(), "1.11");
    for (const char* entry : {"//Server/ServerInfo", "//TestServer/ServerInfo"}) {
        const pugi::xml_node info = doc.select_node(entry).node();
        ASSERT_TRUE(info) << entry;
        EXPECT_STREQ(info.attribute("DomainName").value(), "127.0.0.1");
        EXPECT_STREQ(info.attribute("ReserveIP").value(), "127.0.0.1");
        // The attribute is text, so the port number is turned into text for the comparison.
        EXPECT_EQ(info.attribute("Port").value(), std::to_string(game.Port()));
        EXPECT_EQ(info.attribute("AccountDomainNameAndPort").value(), account.HostAndPort());
        EXPECT_EQ(info.attribute("ChatDomainNameAndPort").value(), chat.HostAndPort());
    }
    EXPECT_FALSE(
        std::string(doc.select_node("//OtherInformation/NoticeInfo").node().attribute("Content").value())
            .empty());

    const auto adverts = Brenik::Plugin::BrenikAds::Configure::Parse(qeldev::DevPlayer::AdvertConfig());
    ASSERT_TRUE(adverts);
    EXPECT_EQ(adverts->adsType, 1);
    EXPECT_TRUE(adverts->admobTestDeviceIds.empty());
}

}  // namespace

TEST_F(DevPlayerTest, WinsOpenTheLevelsInOrderThenNightmareAndTheNextNodeThenHell) {
    const auto [id, code] = Session("world");
    const json who{{"userId", id}, {"loginCode", code}};
    // Each call copies the account and code and adds the level, so no request carries members over
    // from an earlier one.
    auto level = [&](int world, int mode, int area) {
        json body = who;
        body.update({{"worldIndex", world}, {"areaIndex", area}, {"areaMode", mode}});
        return body;
    };
    auto win = [&](int world, int mode, int area) {
        json body = level(world, mode, area);
        body.update({{"battleResult", 0}, {"stars", 3}});
        return Ask(game, "userHandler.battleWorldArea", body);
    };
    int goldenGoblins = 0;
    json node;
    // Modes 0 and 1, Normal and the one after it, are played through; mode 2 is only checked to
    // have opened.
    for (int mode = 0; mode < 2; ++mode) {
        for (int area = 0; area < 18; ++area) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", level " + std::to_string(area));
            const json reward = Ask(game, "userHandler.getWorldAreaReward", level(0, mode, area));
            ASSERT_EQ(reward.value("code", ""), "0");
            // The flag arrives as text. It is counted once per level, from the single successful
            // reward request made for it.
            if (reward.value("dropGoldenMonster", "") == "1") ++goldenGoblins;
            // The level after it is still shut.
            EXPECT_EQ(Ask(game, "userHandler.getWorldAreaReward", level(0, mode, area + 1)).value("code", ""),
                      "chapterNotReachable");
            // The reward request alone opens nothing; it is the reported win that moves the
            // progress on.
            const json reply = win(0, mode, area);
            ASSERT_EQ(reply.value("code", ""), "0");
            node = reply["worldNodes"][0];
            if (area < 17) {
                // Progress is the number of open levels: winning area 0 leaves two open, so it
                // reads 2, and winning area 16 makes it 18. Area 17 is left out because no level
                // follows it.
                EXPECT_EQ(node[mode == 0 ? "normalProgress" : "hardProgress"], area + 2);
            }
        }
        // The mode's last level, not the arena's record after it, opens the next mode.
        EXPECT_EQ(node["modeProgress"], mode + 1);
        // The newly opened mode starts with one open level.
        EXPECT_EQ(node[mode == 0 ? "hardProgress" : "hellProgress"], 1);
        // The next node comes with the end of Normal, and finishing the second mode adds no third
        // one.
        EXPECT_EQ(Ask(game, "userHandler.loadWorldNodes", who)["worldNodes"].size(), 2u) << "the next node";
    }
    // Two modes of 18 levels make 36, and every fourth level on average drops one, which gives 9.
    EXPECT_EQ(goldenGoblins, 36 / 4);
    // The second node opened at its first Normal level.
    EXPECT_EQ(Ask(game, "userHandler.getWorldAreaReward", level(1, 0, 0)).value("code", ""), "0");
    EXPECT_EQ(Ask(game, "userHandler.getWorldAreaReward", level(1, 0, 1)).value("code", ""),
              "chapterNotReachable");
    // The second node's harder mode waits for that node's own Normal levels; having won the first
    // node's does not open it.
    EXPECT_EQ(Ask(game, "userHandler.getWorldAreaReward", level(1, 1, 0)).value("code", ""),
              "chapterNotReachable");
}
