// The development server plays the whole game: every request type of the client's registry, with the
// body the client's own message builds, is answered from the stored player in a form that message reads,
// and what each answer changes is what the store keeps. A refusal keeps the store as it was.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/UserData.h"
#include "devserver/DevPlayer.h"
#include "engine/services/Config.h"
#include "engine/services/Device.h"
#include "engine/testing/World.h"
#include "fixtures/AccountService.h"
#include "fixtures/FreshProcess.h"
#include "fixtures/TestSupport.h"
#include "net/CheckUpdateScript.h"
#include "net/HttpRequestHandle.h"
#include "net/Protocol.h"

namespace {

using nlohmann::json;
using qeltest::LoopbackPlayer;
using VornQel::HttpRequestHandle;
using RT = HttpRequestHandle::RequestType;
using State = LoopbackPlayer::State;

// Hero 1, whom the cases act on (a new player has it owned, on the bench).
const LoopbackPlayer::Hero& HeroOne(const State& s) {
    // The hero is found by its index and not by its place in the list, falling back to the first
    // one. The result refers into the given state, so it is valid only as long as that state
    // lives.
    for (const LoopbackPlayer::Hero& hero : s.heroes)
        if (hero.heroIndex == 1) return hero;
    return s.heroes.front();
}

class DevPlayerGameTest : public ::testing::Test {
protected:
    // The tests use this id in place of the machine's own device id, so an account can be found
    // again by a name that does not depend on where the test runs.
    static constexpr const char* kDevice = "device-1";

    void SetUp() override {
        qeltest::ResetNetState();
        qeltest::ResetPlayerState();
        std::string error;
        // The keys pack the arena team blob.
        ASSERT_TRUE(engine::Config::Load(qeltest::FixturePath("test.ini"), error)) << error;
        // The same tables go to the client's configuration and to the server, so both sides work
        // with the same prices and levels. They are read before the server is made, because it is
        // built from them.
        tables = qeldev::ReadPlayTables(error);
        ASSERT_FALSE(tables.empty()) << error;
        for (const auto& [name, text] : tables)
            VornQel::CheckUpdateScript::LoadConfigData(VornQel::DataConf::GetConfigTypeByName(name), text);
        player = std::make_unique<qeldev::DevPlayer>(tables);
        qeltest::MakeAccountService();
        // The team screens act on the hero the player chose.
        VornQel::DataCenter::State().selectHeroIndex(1);
        // The messages take the equipment index and kind from the shared state, as they do the
        // hero. A case that needs another target overrides the member in its body.
        VornQel::DataCenter::State().selectEquipIndex(1);
        VornQel::DataCenter::State().selectEquipType(VornQel::Defined::EQUIP_TYPE::Head);
        // The account comes last, since creating it needs the server built above. Every later
        // request is made in its name.
        tid = Start(kDevice);
    }

    // A device's account and its first session; the account id.
    std::string Start(const std::string& device) {
        // The login gives the account id, and creating the user opens the session and hands out
        // the login code. The code is kept by account id, because the requests that follow have to
        // send it back.
        const json login = player->Answer("baHandler.deviceLogin", {{"deviceId", device}});
        const std::string id = login.value("tid", "");
        const json created = player->Answer("userHandler.createUser", {{"userId", id}});
        EXPECT_EQ(created.value("code", ""), "0");
        codes[id] = created.value("loginCode", "");
        return id;
    }

    // The row of the registry of a type.
    static const HttpRequestHandle::Registration& Row(RT type) {
        // A type without a row throws, which fails the test at once with a message instead of
        // sending a request with no action.
        for (const auto& row : HttpRequestHandle::Registry())
            if (row.type == type) return row;
        throw std::runtime_error("no such type");
    }

    // The type's message builds its body from the shared state, the case's members replace some, the
    // server answers for the account, and the message reads the answer: its result code.
    int Play(RT type, const json& members = json::object(), std::string* code = nullptr) {
        const auto& row = Row(type);
        auto message = row.make();
        // The message learns its server and action first and builds its body afterwards. The row
        // supplies all three, so a case needs to name only the type.
        message->Initialize(row.server, row.action);
        // Parsing is told not to throw. A body that is not a JSON object, such as an empty one, is
        // replaced by an empty object, so the case's members can still be merged in.
        json body = json::parse(message->GetRequest(), nullptr, false);
        if (!body.is_object()) body = json::object();
        // The messages that name the player by this device name the one the account was made on.
        if (body.contains("userId"))
            body["userId"] = body["userId"] == engine::Device::UniqueId() ? std::string(kDevice) : tid;
        // The stored login code replaces the one from the client's state. The case's own members
        // are merged after that, so a case has the last word on every member, the account id
        // included.
        if (body.contains("loginCode")) body["loginCode"] = codes[tid];
        if (members.is_object()) body.update(members);
        reply = player->Answer(row.action, body);
        // The session's replies hand out the login code, as the client keeps it.
        if (reply.contains("loginCode") && row.server == std::string(HttpRequestHandle::kGameServer))
            codes[tid] = reply.value("loginCode", "");
        if (code) *code = reply.value("code", "");
        // The result is what the client's own reader makes of the answer, and that can differ from
        // the server's code: the refused second create-user reads as -1.
        return message->GetResponse(reply.dump());
    }

    // Returns a copy, so a state taken before a request stays as it was while the server changes
    // its own. The account must exist.
    State Stored() { return *player->StoredPlayer(tid); }

    qeldev::Tables tables;
    engine::testing::World world;
    std::unique_ptr<qeldev::DevPlayer> player;
    std::string tid;
    std::map<std::string, std::string> codes;
    json reply;
};

// One request: the members it sends beside the client's own, the result code its message reads, and what
// the store keeps of it.
struct Case {
    const char* what;
    RT type;
    json members;
    // The number the client's reader returns. 0 is success and the others are the client's error
    // numbers, while the server itself answers with a text code.
    int code;
    // May be left empty when only the result code matters. The reply is passed along for cases
    // where the answer has to agree with the stored state.
    std::function<void(const State& before, const State& after, const json& reply)> check;
    std::function<void()> stage = {};  // what the screen selects before it sends
};

void Unchanged(const State& before, const State& after, const json&) {
    // Both states are compared in their stored form, so a change to any stored member shows up,
    // and a failure prints the two records.
    EXPECT_EQ(LoopbackPlayer::ToJson(before), LoopbackPlayer::ToJson(after));
}

TEST_F(DevPlayerGameTest, EveryRegisteredTypeIsAnsweredInTheFormItsMessageReads) {
    const json hero1 = {{"currHeroInBagList", "1"}};
    // The cases run in this order on one player, and each starts from what the ones before it left
    // behind. The battle opens the level and earns the achievement, and the chat line must precede
    // the chat room. Moving, adding or removing a case can change what later ones expect.
    const std::vector<Case> cases = {
        // Session.
        {"the version exchange",
         RT::GET_SERVERCONFIGS,
         {{"versions", json::array()}},
         0,
         [](const State&, const State&, const json& r) { EXPECT_EQ(r["result"].size(), 10u); }},
        {"the server clock", RT::GET_SERVERTIME, {}, 0, Unchanged},
        {"the profile",
         RT::Get_PlayerData,
         {},
         0,
         [](const State&, const State& after, const json& r) {
             // The reply is compared with the stored player and not with fixed numbers, so the
             // check holds for any starting set of heroes. The login code must be the stored one,
             // since the next requests are checked against it.
             EXPECT_EQ(r["heroes"].size(), after.heroes.size());
             EXPECT_EQ(r["loginCode"], after.loginCode);
         }},
        {"a first name",
         RT::CreatePlayerData,
         {{"userName", "Ada"}},
         0,
         [](const State&, const State& after, const json&) { EXPECT_EQ(after.userName, "Ada"); }},
        {"the notice file", RT::Http_LoadFile, {{"name", "notice"}}, 0, Unchanged},
        {"the login report",
         RT::Login,
         {{"playTime", 12.5}},
         0,
         [](const State& before, const State& after, const json&) {
             // The play time is added to the stored total and does not replace it. 12.5 has an
             // exact binary form, so it adds no rounding error of its own.
             EXPECT_DOUBLE_EQ(after.playTime, before.playTime + 12.5);
         }},
        {"the tutorial step",
         RT::Lesson,
         {{"step", 7}},
         0,
         [](const State&, const State& after, const json&) { EXPECT_EQ(after.lesson, 7); }},
        // Only the account server's login opens a session; a create-user then finds the player made.
        // The refusal hands out no login code, so its reader, which wants one, reads it as a failure
        // and the client keeps the code it holds.
        {"a second create-user is refused",
         RT::CreateUser,
         {},
         -1,
         [](const State& before, const State& after, const json& r) {
             EXPECT_EQ(r, json({{"code", "kickedOff"}}));
             Unchanged(before, after, r);
         }},
        {"the heartbeat counts the unread welcome mail",
         RT::HeartBeat,
         {},
         0,
         [](const State&, const State&, const json& r) { EXPECT_EQ(r["unreadMsgs"], 1); }},
        // World and battles.
        {"the world",
         RT::Get_WorldNodeList,
         {},
         0,
         [](const State&, const State&, const json& r) { EXPECT_EQ(r["worldNodes"].size(), 1u); }},
        {"the first level's reward",
         RT::Get_LevelReward,
         {{"worldIndex", 0}, {"areaIndex", 0}, {"areaMode", 0}},
         0,
         [](const State&, const State&, const json& r) { EXPECT_GT(r["money"].get<int>(), 0); }},
        {"a level not reached",
         RT::Get_LevelReward,
         {{"worldIndex", 0}, {"areaIndex", 3}, {"areaMode", 0}},
         1037,
         Unchanged},
        {"a won battle opens the next level and pays",
         RT::BattleResult,
         {{"worldIndex", 0},
          {"areaIndex", 0},
          {"areaMode", 0},
          {"battleResult", 0},
          {"stars", 2},
          {"addMoney", 30},
          {"addCrystal", 1}},
         0,
         [](const State& before, const State& after, const json& r) {
             // Progress moves to 2, which opens the second level, and the two stars are kept for
             // the first level in mode 0.
             EXPECT_EQ(after.worldNodes[0].progress[0], 2);
             EXPECT_EQ(after.worldNodes[0].stars[0][0], 2);
             // The reply gives its rewards as text, so they are converted first. The stored gold
             // has to grow by exactly the amount the player is told.
             EXPECT_EQ(after.money, before.money + std::stoi(r["rewardMoney"].get<std::string>()));
             EXPECT_EQ(after.crystal, before.crystal + 1);
             // A level gained takes 100 experience out of the counter, so that amount is added
             // back for each one. If 90 experience and a reward of 30 led to one more level with
             // 20 left, both sides would come to 120.
             EXPECT_EQ(after.teamExp + (after.teamLevel - before.teamLevel) * 100,
                       before.teamExp + std::stoi(r["rewardExp"].get<std::string>()));
         }},
        {"a revive costs crystals",
         RT::BattleRevive,
         {{"reviveTimes", 1}},
         0,
         [](const State& before, const State& after, const json&) {
             EXPECT_EQ(after.crystal, before.crystal - 10);
             EXPECT_EQ(after.reviveTimes, 1);
         }},
        // Team.
        {"the hero's equipment", RT::Team_LoadEquipmentInfo, hero1, 0, Unchanged},
        {"a weapon level costs gold and raises the next price", RT::Team_LevelUpWeapon, hero1, 0,
         [](const State& before, const State& after, const json&) {
             // The price paid is the one from before the upgrade, and the next price is 50 higher.
             // The shortage case further down relies on that raised price.
             EXPECT_EQ(HeroOne(after).weaponLevel, 2);
             EXPECT_EQ(after.money, before.money - HeroOne(before).weaponCost);
             EXPECT_EQ(HeroOne(after).weaponCost, HeroOne(before).weaponCost + 50);
         }},
        {"a skill level", RT::Team_LevelUpSkill, hero1, 0,
         [](const State&, const State& after, const json&) { EXPECT_EQ(HeroOne(after).skillLevel, 2); }},
        {"a breakthrough waits for team level 5",
         RT::Team_BreakEquipment,
         {{"currHeroInBagList", "1"}, {"equipmentType", "weapon"}},
         1029,
         Unchanged},
        {"the worn helmet's level",
         RT::Team_LevelUpEquipment,
         {{"currHeroInBagList", "1"}, {"type", "0"}, {"index", "1"}},
         0,
         [](const State&, const State& after, const json&) {
             // The level is kept twice, in the tree and in the slot the hero wears. Raising a worn
             // item has to change both, or the two would disagree.
             EXPECT_EQ(HeroOne(after).trees[0][0].level, 1);
             EXPECT_EQ(HeroOne(after).worn[0].level, 1);
         }},
        {"the open helmet opened again", RT::Team_UnlockEquipment, {}, 1026, Unchanged},
        {"wearing the helmet",
         RT::Team_UseEquipment,
         {{"currHeroInBagList", "1"}, {"type", "0"}, {"index", "1"}},
         0,
         [](const State&, const State& after, const json&) {
             EXPECT_EQ(HeroOne(after).worn[0].equipIndex, 100);
         }},
        {"site 1 is for sale from the start",
         RT::Team_BuyTeamSite,
         {{"siteIndex", "1"}},
         0,
         [](const State& before, const State& after, const json&) {
             // The price is read from the state before the purchase, so the check follows the
             // tables when a price changes.
             EXPECT_EQ(after.sites[1].state, 2);
             EXPECT_EQ(after.money, before.money - before.sites[1].unlockMoney);
         }},
        {"site 3 waits for team level 15", RT::Team_BuyTeamSite, {{"siteIndex", "3"}}, 1029, Unchanged},
        {"the benched hero takes site 0",
         RT::Team_EquipHero,
         {{"currHeroInBagList", "1"}, {"siteNum", "0"}},
         0,
         [](const State&, const State& after, const json&) { EXPECT_EQ(HeroOne(after).siteNum, 0); }},
        {"the developer's grant takes the gold and crystals away",
         RT::Ardel_Test,
         {{"money", -100000}, {"crystal", -100000}},
         0,
         [](const State&, const State& after, const json&) {
             // A grant larger than the balance stops at 0 instead of going negative. The empty
             // purse is what the two shortage cases after it need, and a later grant fills it
             // again for the purchases that follow.
             EXPECT_EQ(after.money, 0);
             EXPECT_EQ(after.crystal, 0);
         }},
        {"a shortage names the gold missing",
         RT::Team_LevelUpWeapon,
         {{"useCrystal", 0}},
         1001,
         [](const State& before, const State& after, const json& r) {
             // The shortage is the price less the gold at hand. With the gold at 0 that is the
             // full price, and the refused attempt must not take anything.
             EXPECT_EQ(r["shortMoney"], HeroOne(before).weaponCost - before.money);
             Unchanged(before, after, r);
         }},
        {"crystals do not cover it", RT::Team_LevelUpWeapon, {{"useCrystal", 1}}, 1000, Unchanged},
        {"the gold and crystals given back", RT::Ardel_Test, {{"money", 5000}, {"crystal", 100}}, 0, {}},
        {"a locked hero is not for sale", RT::Team_BuyHero, {{"currHeroInBagList", "9"}}, 1033, Unchanged},
        // Talents and evolutions: the pages open with the team level.
        {"the talent page", RT::Team_GetListGeniusInfos, {}, 0, Unchanged},
        {"a talent level takes the point",
         RT::Team_LevelUpGenius,
         {{"index", "0"}},
         0,
         [](const State& before, const State& after, const json&) {
             // One level costs one point, so both sides of the exchange are checked. A level given
             // without taking the point would otherwise pass.
             EXPECT_EQ(after.talents[0].level, 1);
             EXPECT_EQ(after.remainingPoints, before.remainingPoints - 1);
         }},
        {"a bought point",
         RT::Team_BuyGeniusPoint,
         {},
         0,
         [](const State& before, const State& after, const json&) {
             // The point is paid for at the price that stood before the purchase, which is why the
             // cost comes from the earlier state.
             EXPECT_EQ(after.remainingPoints, before.remainingPoints + 1);
             EXPECT_EQ(after.crystal, before.crystal - before.extraPointCost);
         }},
        {"a talent of a higher team level", RT::Team_UnlockGenius, {{"index", "5"}}, 1029, Unchanged},
        {"the free reset",
         RT::Team_ResetGenius,
         {},
         0,
         [](const State&, const State& after, const json&) { EXPECT_EQ(after.freeResetTimes, 0); }},
        {"an evolution on the locked page", RT::Team_UnlockEvolution, {{"index", "1"}}, 1011, Unchanged},
        {"an evolution level on the locked page",
         RT::Team_LevelUpEvolution,
         {{"index", "0"}},
         1011,
         Unchanged},
        // Arena.
        {"the arena search",
         RT::Arena_SearchPVPUsers,
         {},
         0,
         [](const State&, const State&, const json& r) { EXPECT_EQ(r["users"].size(), 3u); }},
        {"the older search", RT::PVP_SEARCHUSERS, {}, 0, {}},
        {"a rival's profile",
         RT::Arena_LoadProfile,
         {},
         0,
         {},
         [] { VornQel::DataCenter::State().selectArenaTargetUUId("rival-1"); }},
        {"the rank list", RT::Arena_GetRankList, {{"local", "global"}}, 0, {}},
        {"the top list", RT::Arena_GetTopList, {}, 0, {}},
        {"the older top list", RT::PVP_GETTOPS, {}, 0, {}},
        {"the team blob", RT::PVP_INIT, {}, 0, {}},
        {"the team blob again", RT::PVP_UPLOAD, {}, 0, {}},
        {"the team blob read back",
         RT::PVP_GETDATA,
         {},
         0,
         {},
         [this] {
             // The player selects itself as the target, so the blob read back is the one it stored
             // in the two cases before. The id is known only at run time, which is why this step
             // captures the fixture.
             auto me = std::make_shared<VornQel::PVP_Target>();
             me->sUUID = tid;
             VornQel::DataCenter::User().PVP_SelectTarget(me);
         }},
        {"the arena figures", RT::PVP_GETINFO, {}, 0, {}},
        {"a challenge uses one of the day's battles",
         RT::Arena_StartPVP,
         {{"rank", "3"}},
         0,
         [](const State& before, const State& after, const json&) {
             // The battle is taken off when the challenge starts and not when it ends, so leaving
             // a battle would not give it back.
             EXPECT_EQ(after.pvpTimes, before.pvpTimes - 1);
         },
         [] { VornQel::DataCenter::User().PVP_SelectTarget(std::make_shared<VornQel::PVP_Target>()); }},
        // The older challenge's reader takes every success for a failure (nothing sends it): it is
        // refused, and no battle is spent.
        {"the older challenge", RT::PVP_BATTLE_START, {}, 1042, Unchanged},
        {"a lost arena battle",
         RT::PVP_BATTLE_END,
         {{"targetRank", "3"}, {"battleResult", 1}},
         0,
         [](const State&, const State& after, const json&) { EXPECT_EQ(after.arenaResults.back(), 1); }},
        // Mail, achievements, chat, store.
        {"the mail probe", RT::Mail_Probe, {}, 0, {}},
        {"the mail list", RT::Mail_Get, {}, 0, {}},
        {"the welcome gift",
         RT::Mail_ReceiveAccessory,
         {{"msgIds", {"welcome"}}},
         0,
         [](const State& before, const State& after, const json&) {
             EXPECT_EQ(after.crystal, before.crystal + 20);
             EXPECT_EQ(after.money, before.money + 1000);
             // The taken mark is what makes the next case fail with 1054: the mail stays in the
             // list after its gift has been paid out, and is removed only by the deletion later
             // on.
             EXPECT_TRUE(after.mails[0].taken);
         }},
        {"the gift taken twice", RT::Mail_ReceiveAccessory, {{"msgIds", {"welcome"}}}, 1054, Unchanged},
        {"a mail read", RT::Mail_Readed, {{"msgIds", {"welcome"}}}, 0, {}},
        // The won battle and the login have done the first win and the daily: both claimable, gold
        // and honor their rewards, no hero.
        {"the achievements",
         RT::Achievement_Get,
         {},
         0,
         [](const State&, const State&, const json& r) {
             // The size is asserted before the entries are looked at, since two are expected and a
             // loop over an empty list would pass without checking anything.
             ASSERT_EQ(r["quests"].size(), 2u);
             for (const json& quest : r["quests"]) {
                 SCOPED_TRACE(quest.dump());
                 EXPECT_EQ(quest["state"], 1);
                 EXPECT_EQ(quest["hero"], -1);
             }
         }},
        {"the first win's reward",
         RT::Achievement_ClaimReward,
         {},
         0,
         [](const State& before, const State& after, const json&) {
             // Claiming pays 200 gold and puts the follow-up into the same place of the list. The
             // next cases rely on this: "ten-wins" is then listed but refused with 1044.
             EXPECT_EQ(after.money, before.money + 200);
             EXPECT_EQ(after.listedQuests[0], "ten-wins");
         },
         [] { VornQel::DataCenter::State().selectAchievementId("first-win"); }},
        {"ten wins not reached", RT::Achievement_ClaimReward, {{"questId", "ten-wins"}}, 1044, Unchanged},
        {"the follow-up not yet done",
         RT::Achievement_Get,
         {},
         0,
         [](const State&, const State&, const json& r) {
             ASSERT_EQ(r["quests"].size(), 2u);
             EXPECT_EQ(r["quests"][0]["questId"], "ten-wins");
             EXPECT_EQ(r["quests"][0]["state"], 0);
         }},
        {"a chat line", RT::Chat_SendMsg, {{"message", "hello"}, {"local", "english"}}, 0, {}},
        {"the chat room",
         RT::Chat_GetMsgList,
         {{"local", "english"}},
         0,
         [](const State&, const State&, const json& r) {
             // The line sent by the case before must come last, so new messages are added at the
             // end. Both cases name the same room.
             EXPECT_EQ(r["messages"].back()["message"], "hello");
         }},
        {"the offers", RT::Store_GetOfferList, {}, 0, {}},
        {"the older shop list", RT::Store_GetShopList, {}, 0, {}},
        {"gold for crystals",
         RT::Store_CrystalExchangMoney,
         {{"iapId", "gold-small"}},
         0,
         [](const State& before, const State& after, const json&) {
             // Crystals go down and gold goes up in the same request, 10 against 1000, so both are
             // checked against one earlier state.
             EXPECT_EQ(after.crystal, before.crystal - 10);
             EXPECT_EQ(after.money, before.money + 1000);
         }},
        {"the developer's grant",
         RT::Ardel_Test,
         {{"money", 5}},
         0,
         [](const State& before, const State& after, const json&) {
             EXPECT_EQ(after.money, before.money + 5);
         }},
        {"the mail removed",
         RT::Mail_Deleted,
         {{"msgIds", {"welcome"}}},
         0,
         [](const State&, const State& after, const json&) { EXPECT_TRUE(after.mails.empty()); }},
        // Accounts.
        {"the device login",
         RT::Account_DeviceLogin,
         {{"deviceId", "device-1"}},
         0,
         [this](const State&, const State&, const json& r) { EXPECT_EQ(r["tid"], tid); }},
        {"a registration",
         RT::Account_Register,
         {{"deviceId", "device-1"}, {"email", "a@b.cd"}, {"password", "pass1"}},
         0,
         [this](const State&, const State&, const json& r) { EXPECT_EQ(r["tid"], tid); }},
        {"the login",
         RT::Account_UserLogin,
         {{"deviceId", "x"}, {"email", "a@b.cd"}, {"password", "pass1"}},
         0,
         [this](const State&, const State&, const json& r) { EXPECT_EQ(r["tid"], tid); }},
        {"a wrong password",
         RT::Account_UserLogin,
         {{"deviceId", "x"}, {"email", "a@b.cd"}, {"password", "pass2"}},
         1062,
         {}},
        {"an unknown address",
         RT::Account_UserLogin,
         {{"deviceId", "x"}, {"email", "z@b.cd"}, {"password", "pass1"}},
         1061,
         {}},
        {"the address registered twice",
         RT::Account_Register,
         {{"deviceId", "device-2"}, {"email", "a@b.cd"}, {"password", "pass1"}},
         1060,
         {}},
        {"a reminder", RT::Account_remindEmailPassword, {{"email", "a@b.cd"}}, 0, {}},
    };
    std::set<RT> played;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection comes first, because the message reads it while building its body. The
        // earlier state is taken after that and before the request, so the difference belongs to
        // the request alone.
        if (c.stage) c.stage();
        const State before = Stored();
        std::string code;
        // A wrong code is recorded without stopping the loop, so one run shows all failing cases.
        // One failure can cause others further down, since they share the player, so the first one
        // reported is the place to start.
        EXPECT_EQ(Play(c.type, c.members, &code), c.code) << reply.dump();
        if (c.check) c.check(before, Stored(), reply);
        played.insert(c.type);
    }
    // A type added to the registry without a case here fails under its own name, which keeps the
    // list above complete.
    for (const auto& row : HttpRequestHandle::Registry()) EXPECT_TRUE(played.contains(row.type)) << row.name;
}

}  // namespace

namespace {

// The state is written, read and written again, and the two texts are compared. Values are changed
// from the fixture's first, so that a member which is dropped and comes back with its default is
// noticed.
TEST(LoopbackPlayerJson, AStateComesBackAsItWasWritten) {
    LoopbackPlayer fixture;
    LoopbackPlayer::State state = fixture.Snapshot();
    // An empty optional has to come back empty and not as 0. The two changes after it reach into
    // nested lists, one inside a world node and one inside a hero.
    state.resetCostCrystal.reset();
    state.worldNodes[0].progress[2] = 4;
    state.heroes[1].worn[2] = {313, 2};
    const json written = LoopbackPlayer::ToJson(state);
    EXPECT_EQ(LoopbackPlayer::ToJson(LoopbackPlayer::FromJson(written)), written);
    // A record written before a member existed reads with the member's default; a wrong kind is refused.
    json older = written;
    // Erasing the member stands in for an older record. It is compared with a fresh State, so the
    // check holds when the default itself changes.
    older.erase("pvpTimes");
    EXPECT_EQ(LoopbackPlayer::FromJson(older).pvpTimes, LoopbackPlayer::State{}.pvpTimes);
    // Text in place of a number must throw and not fall back to the default, or a damaged record
    // would quietly cost the player the gold.
    older["money"] = "lots";
    EXPECT_THROW(LoopbackPlayer::FromJson(older), json::exception);
}

// The store keeps a player as the members listed in LoopbackPlayerJson.cpp; a member added to the state
// without a line there would be forgotten between requests. The sizes tell that the lists were reviewed:
// whoever adds a member adds it to the list and sets the new size here.
TEST(LoopbackPlayerJson, TheStoredListsNameEveryMemberOfTheState) {
    // The sizes include padding and the library's own string and container layouts, so they belong
    // to the platform the tests are built on. When one changes, the field list is extended first
    // and the number after it.
    EXPECT_EQ(sizeof(LoopbackPlayer::State), 960u) << "add the new State member to QEL_STATE_FIELDS";
    EXPECT_EQ(sizeof(LoopbackPlayer::Hero), 200u) << "add the new Hero member to QEL_HERO_FIELDS";
    EXPECT_EQ(sizeof(LoopbackPlayer::Item), 80u) << "add the new Item member to its list";
    EXPECT_EQ(sizeof(LoopbackPlayer::Quest), 160u) << "add the new Quest member to its list";
    EXPECT_EQ(sizeof(LoopbackPlayer::Mail), 176u) << "add the new Mail member to its list";
}

}  // namespace
