// The session and profile messages through the dispatcher and the loopback game server: each reply and
// what it leaves in the player model.
#include <gtest/gtest.h>

#include "data/DataSave.h"
#include "data/TeamData.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "fixtures/NetTestSupport.h"
#include "net/CheckUpdateScript.h"

using namespace VornQel;
using nlohmann::json;

namespace {

// Builds whole server replies, has the loopback game server return them, and checks the code from
// Exchange and what the reply wrote to the save, the team and the UI statics. Profile puts a good
// reply together from Hero and Sites, and the tests change or erase single members of it. Several
// tests load a second reply over the first to show what is replaced, what is added and what stays.
// A hero whose siteNum is -1 is in the roster but not on the team.
json Hero(int index, int site) {
    json use = {{"currEquipIndex", 2}, {"currEquipLevel", 3}};
    return json{{"heroIndex", index},       {"weaponLevel", 4},     {"weaponMaxLevel", 10},
                {"weaponStar", 1},          {"skillLevel", 2},      {"skillMaxLevel", 10},
                {"skillStar", 1},           {"siteNum", site},      {"state", 2},
                {"unlockNeedTeamLevel", 0}, {"unlockCost", 100},    {"unlockCostType", "crystal"},
                {"power", "321"},           {"helmetUseInfo", use}, {"armorUseInfo", use},
                {"ornamentUseInfo", use}};
}

// Site i opens at team level i * 5, so the fifth one, site 4, has 20, which the profile test looks
// for. A good reply has five sites; a count of six makes a bad one.
json Sites(int count) {
    json sites = json::array();
    for (int i = 0; i < count; ++i)
        sites.push_back(
            json{{"state", 1}, {"unlockTeamLevel", i * 5}, {"unlockCrystal", 10}, {"unlockMoney", 100}});
    return sites;
}

// The members come in different JSON forms: loginCode is a number and is stored as the text
// "8812", while lesson and the power of a hero are text and are read as numbers. Of the two heroes
// only hero 0 has a site.
json Profile() {
    return json{{"code", "0"},
                {"loginCode", 8812},
                {"userName", "Vorn"},
                {"lesson", "6"},
                {"money", 500},
                {"crystal", 20},
                {"honor", 7},
                {"moneyExchangeRate", 100},
                {"honorExchangeRate", 50},
                {"teamLevel", 3},
                {"teamMaxLevel", 30},
                {"teamExp", 40},
                {"teamMaxExp", 90},
                {"teamSites", Sites(5)},
                {"heroes", json::array({Hero(0, 0), Hero(3, -1)})},
                {"stuffs", json::array()},
                {"geniusList", json::array({json{{"index", 1}, {"level", 2}}})},
                {"evolutionList", json::array({json{{"index", 0}, {"level", 1}}})}};
}

struct SessionTest : qeltest::DispatcherTest {
    // The next reply of an action.
    void Reply(const char* action, json reply) {
        // The handler keeps its own copy of the reply, because it runs later, when the server gets
        // the request.
        game->On(action, [reply](const json&) { return reply; });
    }
    DataSave& Save() { return DataCenter::Save(); }
    TeamData& Team() { return Save().GetTeamData(); }
};

}  // namespace

TEST_F(SessionTest, TheProfileReplacesRosterTalentsAndEvolutionsAndTheFirstNameAddsToThem) {
    // A hero and a talent from before the load. Neither may survive it: afterwards the roster has
    // the two heroes of the profile and the talents only its one entry.
    Save().AddHero(std::make_shared<PlayerData>());
    Team().talents.Set(static_cast<TeamSpecialAttribute::TeamAttributeType>(5), 9);
    Reply("userHandler.loadProfile", Profile());
    ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    EXPECT_EQ(Save().loginCode(), "8812");
    EXPECT_EQ(Save().userName(), "Vorn");
    // The lesson "6" becomes this step, and reaching it leaves the warning checked next.
    EXPECT_EQ(Save().tutorialStep, Defined::TutorialStep::EnterBattle);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "########## enter battle ##########"));
    EXPECT_EQ(Save().Money(), 500);
    EXPECT_EQ(UIConstant::MoneyExchangRate(), 100);
    EXPECT_EQ(Team().teamMaxExp, 90);
    EXPECT_EQ(Team().teamSitesData[4].unlockSiteLevel, 20);
    ASSERT_EQ(Save().GetHeroList().size(), 2u);
    const auto leader = Save().GetHeroList()[0];
    // The names differ between reply and model: combat comes from "power", sent as "321", and the
    // Acc slot from "ornamentUseInfo".
    EXPECT_EQ(leader->combat, 321);
    EXPECT_EQ(leader->costType, Defined::COST_TYPE::Crystal);
    EXPECT_EQ(leader->equips.Find(Defined::EQUIP_TYPE::Acc)->currEquipLevel, 3);
    // The team site and the roster share one hero object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(Team().teamSitesData[0].playerData, leader);
    EXPECT_EQ(Team().talents.Size(), 1u);
    EXPECT_EQ(Team().evolves.Size(), 1u);

    json named = Profile();
    // A first-name reply has to be readable without these four members.
    for (const char* k : {"loginCode", "userName", "moneyExchangeRate", "honorExchangeRate"}) named.erase(k);
    named["heroes"] = json::array({Hero(5, -1)});
    named["geniusList"] = json::array({json{{"index", 2}, {"level", 1}}});
    named["evolutionList"] = json::array({json{{"index", 3}, {"level", 1}}});
    Reply("userHandler.createUserName", named);
    ASSERT_EQ(Exchange(RT::CreatePlayerData), 0);
    // The two heroes of the profile stay and one joins them. The talent and the evolution have
    // indexes not used before, so each count goes from 1 to 2.
    EXPECT_EQ(Save().GetHeroList().size(), 3u);
    EXPECT_EQ(Team().talents.Size(), 2u);
    EXPECT_EQ(Team().evolves.Size(), 2u);
    // The same talent again cannot be added.
    Reply("userHandler.createUserName", named);
    EXPECT_EQ(Exchange(RT::CreatePlayerData), -1);
}

TEST_F(SessionTest, BrokenProfileRepliesAreUnreadable) {
    // Each row alters a good reply in one place. A refusal gives its own code, here 1004, and an
    // unreadable reply -1. The amount 4294967296 is 2 to the power of 32 and would turn into 0 if
    // it were cut to 32 bits, so it must be rejected before it is stored. Site 5 is one past the
    // last, as sites run from 0 to 4. A lesson sent as a number is still accepted.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        int code;
    } cases[] = {
        {"noUser", [](json& r) { r["code"] = "noUser"; }, 1004},
        {"no stuffs", [](json& r) { r.erase("stuffs"); }, -1},
        {"six sites", [](json& r) { r["teamSites"] = Sites(6); }, -1},
        {"site 5", [](json& r) { r["heroes"] = json::array({Hero(1, 5)}); }, -1},
        {"money as text", [](json& r) { r["money"] = "500"; }, -1},
        {"money past 32 bits", [](json& r) { r["money"] = 4294967296LL; }, -1},
        {"lesson as number", [](json& r) { r["lesson"] = 3; }, 0},
    };
    for (const auto& c : cases) {
        json reply = Profile();
        c.change(reply);
        // No reply here carries -5, so finding it afterwards proves that money was not written.
        // That is asked only of the refusal, since an unreadable reply may already have written
        // its earlier members.
        Save().Money(-5);
        Reply("userHandler.loadProfile", reply);
        EXPECT_EQ(Exchange(RT::Get_PlayerData), c.code) << c.what;
        if (c.code == 1004) {
            EXPECT_EQ(Save().Money(), -5) << "a refusal writes nothing";
        }
    }
}

TEST_F(SessionTest, AProfileWithAMalformedHeroLeavesTheRosterAndTheTeamAsTheyWere) {
    Reply("userHandler.loadProfile", Profile());
    ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    const auto before = Save().GetHeroList();
    const auto leader = Team().teamSitesData[0].playerData;
    ASSERT_NE(leader, nullptr);
    // The malformed hero stands first, in the middle and last. In the last case two good heroes
    // have been read before the failure, and they must not be left behind either.
    for (std::size_t broken : {0u, 1u, 2u}) {
        json reply = Profile();
        reply["heroes"] = json::array({Hero(1, 1), Hero(2, 2), Hero(4, 3)});
        reply["heroes"][broken].erase("armorUseInfo");
        reply["money"] = 900;
        Reply("userHandler.loadProfile", reply);
        EXPECT_EQ(Exchange(RT::Get_PlayerData), -1) << broken;
        // The lists hold shared pointers, so this demands the same hero objects in the same order,
        // not just equal ones.
        EXPECT_EQ(Save().GetHeroList(), before) << broken;
        EXPECT_EQ(Team().teamSitesData[0].playerData, leader) << broken;
        // Hero 1 is meant for site 1 and is well formed when the broken one is second or third. If
        // heroes were placed while they were being read, it would show up here.
        EXPECT_EQ(Team().teamSitesData[1].playerData, nullptr) << broken;
        EXPECT_EQ(Save().Money(), 900) << "the members before the heroes stay written";
    }
}

TEST_F(SessionTest, TheTeamSitesAreTheServersAfterAProfileOrAFirstName) {
    // Before: heroes 0, 3 and 5 on sites 0, 1 and 2.
    json reply = Profile();
    reply["heroes"] = json::array({Hero(0, 0), Hero(3, 1), Hero(5, 2)});
    Reply("userHandler.loadProfile", reply);
    ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    // Gives the index of the hero on a site, or -1 for an empty one. It looks at the team anew on
    // each call, so it serves before and after every reply.
    auto heroAt = [&](int site) {
        const auto& p = Team().teamSitesData[static_cast<std::size_t>(site)].playerData;
        return p ? p->heroIndex : -1;
    };
    // The starting line-up is asserted, since the later comparisons mean nothing without it.
    ASSERT_EQ((std::vector<int>{heroAt(0), heroAt(1), heroAt(2), heroAt(3), heroAt(4)}),
              (std::vector<int>{0, 3, 5, -1, -1}));

    // The server took hero 3 off the team and moved hero 5 to site 4.
    reply["heroes"] = json::array({Hero(0, 0), Hero(3, -1), Hero(5, 4)});
    Reply("userHandler.loadProfile", reply);
    ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    EXPECT_EQ((std::vector<int>{heroAt(0), heroAt(1), heroAt(2), heroAt(3), heroAt(4)}),
              (std::vector<int>{0, -1, -1, -1, 5}));
    // The link is also checked from the other side: a hero that names a site must be the one
    // standing on it. Heroes with -1 are passed over.
    for (const auto& hero : Save().GetHeroList()) {
        const int site = hero->siteNum;
        if (site != -1) {
            EXPECT_EQ(heroAt(site), hero->heroIndex);
        }
    }

    // A first-name reply adds hero 7 on site 1 and moves nobody else.
    json named = Profile();
    for (const char* k : {"loginCode", "userName", "moneyExchangeRate", "honorExchangeRate"}) named.erase(k);
    named["heroes"] = json::array({Hero(7, 1)});
    // Left as Profile builds it, this list would bring talent 1 a second time, and the reply would
    // fail as unreadable.
    named["geniusList"] = json::array();
    named["evolutionList"] = json::array();
    Reply("userHandler.createUserName", named);
    ASSERT_EQ(Exchange(RT::CreatePlayerData), 0);
    EXPECT_EQ((std::vector<int>{heroAt(0), heroAt(1), heroAt(2), heroAt(3), heroAt(4)}),
              (std::vector<int>{0, 7, -1, -1, 5}));
}

TEST_F(SessionTest, SmallRepliesWriteTheirValues) {
    // The heartbeat reads a number or its text alike.
    for (json three : {json("3"), json(3)}) {
        Reply("userHandler.heartbeat", json{{"code", "0"}, {"newAchievement", three}, {"unreadMsgs", "1"}});
        ASSERT_EQ(Exchange(RT::HeartBeat), 0);
        EXPECT_EQ(UIConstant::s_statics.gProbeNewAchievementCount, 3);
    }
    // A refused player creation still brings its session code.
    Reply("userHandler.createUser", json{{"code", "noUser"}, {"loginCode", "fresh-1"}});
    EXPECT_EQ(Exchange(RT::CreateUser), 1004);
    EXPECT_EQ(Save().loginCode(), "fresh-1");
    // The server clock.
    world.Step(7.4f);
    Reply("userHandler.getServerTime", json{{"code", "0"}, {"serverTime", 1700000000}});
    ASSERT_EQ(Exchange(RT::GET_SERVERTIME), 0);
    const auto now = Util::GetServerTime().time_since_epoch().count();
    EXPECT_LE(std::abs(now - 1700000000LL), 1);
    // The clock runs on with the world: 1700000000 plus 60 seconds gives 1700000060.
    world.Step(60.0f);
    EXPECT_LE(std::abs(Util::GetServerTime().time_since_epoch().count() - 1700000060LL), 1);
}

TEST_F(SessionTest, TheVersionExchangeListsOnlyServerTables) {
    // A boot controller that stays asleep: only the reply changes it.
    engine::SceneObject* bootObject = engine::SceneObject::Create("Boot");
    // The object is switched off before the component is added, so the controller does not begin a
    // check of its own.
    bootObject->SetActive(false);
    CheckUpdateScript& boot = *bootObject->AddComponent<CheckUpdateScript>();
    CheckUpdateScript::s_statics.instance = &boot;
    // The client holds version 4 of one table. The request must list exactly that, and the reply
    // offers version 5.
    Save().configVersion.emplace();
    Save().configVersion->Set("heroesConfig", "4");
    Reply(
        "userHandler.loadConfigs",
        json{{"code", "0"},
             {"result", json::array({json{{"name", "heroesConfig"}, {"version", 5}, {"content", "<Heroes/>"}},
                                     json{{"name", "../../evil"}, {"version", "1"}, {"content", "x"}}})}});
    ASSERT_EQ(Exchange(RT::GET_SERVERCONFIGS), 0);
    EXPECT_EQ(game->RequestsFor("userHandler.loadConfigs")[0].json,
              (json{{"versions", json::array({json{{"name", "heroesConfig"}, {"version", "4"}}})}}));
    EXPECT_EQ(boot.Phase(), CheckUpdateScript::CheckPhase::DownLoading);
    EXPECT_EQ(boot.SliderBarSteps(), 2);
    ASSERT_EQ(boot.needDownloadConfigList.size(), 1u);
    EXPECT_EQ(boot.needDownloadConfigList[0].second, "<Heroes/>");
    // The version arrives as the number 5 and is stored as text, the form in which the next
    // request sends it.
    EXPECT_EQ(Save().configVersion->At("heroesConfig"), "5");
    // A name that is not a server table is passed over by itself: it gets no download and no
    // version, only a warning, while the other row is used and the code stays 0.
    EXPECT_FALSE(Save().configVersion->Contains("../../evil"));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "../../evil"));
    // The static outlives this test, so it must let go of the controller that belongs to this
    // world.
    CheckUpdateScript::s_statics.instance.Reset();
}

TEST_F(SessionTest, TheLessonReportCarriesTheTutorialStep) {
    Save().tutorialStep = Defined::TutorialStep::SetTeam;
    Save().loginCode("code-7");
    json sent;
    // The handler writes to a local variable of the test by reference. Exchange returns only after
    // the server has answered, so the body is there when it is read.
    game->On("userHandler.lesson", [&sent](const json& body) {
        sent = body;
        return json{{"code", "0"}};
    });
    ASSERT_EQ(Exchange(RT::Lesson), 0);
    // The step goes out as its number, and SetTeam is 5.
    EXPECT_EQ(sent["step"], 5);
    EXPECT_EQ(sent["loginCode"], "code-7");
    EXPECT_TRUE(sent.contains("userId"));
}
