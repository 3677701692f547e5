// The arena messages and the older arena family against the loopback player: the bodies as received,
// the caches each answer fills, the battle squad of the opponent and the team blob's round trip.
#include <gtest/gtest.h>

#include <functional>

#include "battle/GameBattle.h"
#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "data/UserData.h"
#include "fixtures/PlayerTestSupport.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "net/ProtocolArena.h"

using namespace VornQel;
using nlohmann::json;

namespace {

// Sends arena messages through Exchange and checks the body the loopback server received, the code
// that comes back, and the static caches the reply leaves. SetUp makes a player and loads its
// profile before each test, and Loaded then empties the caches the tests look at. Requests take
// their values from DataState or from the opponent chosen with Select, so a test sets those before
// it sends. Replies the loopback player would not give are handed straight to a message by Apply.
struct ArenaTest : qeltest::PlayerDispatcherTest {
    // Runs as the last step of Restart, once the profile is in. The boards and the own row are
    // statics and outlive the fixture. The target list of the search is not emptied here, so a
    // test that reads it sends a search first.
    void Loaded() override {
        UIConstant::s_statics.gMyRankDataInfo = nullptr;
        UIConstant::s_statics.gDictRankGlobalTargetData.Clear();
        UIConstant::s_statics.gDictRankLocalTargetData.Clear();
        User().PVP_SelectTarget(nullptr);
    }
    UserData& User() { return DataCenter::User(); }
    // Only the id and the rank are filled. The model and the caller share one object, so a test
    // may still put a squad on the opponent after selecting it and find there what a reply wrote.
    std::shared_ptr<PVP_Target> Select(const std::string& id, int rank) {
        auto target = std::make_shared<PVP_Target>();
        target->sUUID = id;
        target->iRank = rank;
        User().PVP_SelectTarget(target);
        return target;
    }
};

}  // namespace

TEST_F(ArenaTest, EachBodyCarriesItsValuesInItsFamilysForm) {
    // The older messages name the player by the id in the arena record, the newer ones by the uuid
    // of the save. The table keeps the two apart even where both send the same action.
    const std::string me = User().PVP_myData()->sUUID;
    const std::string lc = "LC-loop";
    // The newer profile request must ask for this op-2, the older getPvpData for the op-1 selected
    // below. With two ids, a body built from the wrong source shows.
    State().selectArenaTargetUUId("op-2");
    State().selectArenaTargetRank(118);
    State().selectArenaRankTypeByLanguage("japanese");
    Select("op-1", 118);
    State().battleResult(Defined::BattleResult::Failed);
    struct Case {
        RT type;
        const char* action;
        json expected;
    };
    // The comparison is of whole bodies, so a missing or additional member fails, and so does a
    // wrong JSON type: the newer startPvp carries the rank as the text "118", while endPvp carries
    // the integer 118.
    const Case cases[] = {
        {RT::Arena_SearchPVPUsers,
         "userHandler.searchPvpUsers",
         {{"userId", Save().uuid()}, {"loginCode", lc}}},
        {RT::Arena_LoadProfile, "userHandler.loadPvpProfile", {{"userId", "op-2"}, {"loginCode", lc}}},
        {RT::Arena_StartPVP,
         "userHandler.startPvp",
         {{"userId", Save().uuid()}, {"rank", "118"}, {"loginCode", lc}}},
        {RT::Arena_GetRankList,
         "userHandler.listRanks",
         {{"userId", Save().uuid()}, {"local", "japanese"}, {"loginCode", lc}}},
        {RT::Arena_GetTopList, "userHandler.listTops", {{"userId", Save().uuid()}, {"loginCode", lc}}},
        {RT::PVP_SEARCHUSERS, "userHandler.searchPvpUsers", {{"userId", me}, {"loginCode", lc}}},
        {RT::PVP_GETDATA, "userHandler.getPvpData", {{"userId", "op-1"}, {"loginCode", lc}}},
        {RT::PVP_GETINFO, "userHandler.getPvpInfo", {{"userId", me}, {"loginCode", lc}}},
        {RT::PVP_BATTLE_START, "userHandler.startPvp", {{"userId", me}, {"loginCode", lc}}},
        {RT::PVP_BATTLE_END,
         "userHandler.endPvp",
         {{"userId", me}, {"targetRank", 118}, {"battleResult", 1}, {"loginCode", lc}}},
        {RT::PVP_GETTOPS, "userHandler.listTops", {{"loginCode", lc}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Any code will do here, because not each of these exchanges gives 0 when it goes well:
        // the older startPvp reads as -1.
        ASSERT_TRUE(Exchange(c.type).has_value());
        // LastBody gives the latest request of an action. The check sits inside the loop because
        // searchPvpUsers, startPvp and listTops each occur in two rows with different bodies.
        EXPECT_EQ(LastBody(c.action), c.expected);
    }
    // The older family's squad bodies: JSON integers and the blob.
    User().PVP_myData()->iPower = 7;
    ASSERT_TRUE(Exchange(RT::PVP_INIT).has_value());
    json init = LastBody("userHandler.initPvp");
    // The blob is only known to be text at this point. It is taken out so that the remaining
    // members can be compared as one object; its content is checked in the round trip further
    // down.
    EXPECT_TRUE(init.at("data").is_string());
    init.erase("data");
    EXPECT_EQ(init, (json{{"userId", me},
                          {"name", User().PVP_myData()->sName},
                          {"faceIndex", 1},
                          {"teamLevel", 5},
                          {"honor", 0},
                          {"power", 7},
                          {"nextActionTime", 0},
                          {"powerCost", 1},  // from the arena record the info reply wrote
                          {"win", 0},
                          {"loginCode", lc}}));
    ASSERT_TRUE(Exchange(RT::PVP_UPLOAD).has_value());
    const json upload = LastBody("userHandler.uploadPvp");
    // The upload is a smaller body than the init. The negated "or" demands that both members are
    // absent.
    EXPECT_FALSE(upload.contains("power") || upload.contains("win"));
    EXPECT_TRUE(upload.contains("data") && upload.contains("faceIndex"));
}

// The steps build on each other: the search makes the target list, the start writes a squad onto
// an entry of that list, and the repeated start needs the squad of the first one. They cannot
// change places.
TEST_F(ArenaTest, TheSearchProfileAndStartFillTheArenaCaches) {
    ASSERT_EQ(Exchange(RT::Arena_SearchPVPUsers), 0);
    EXPECT_EQ(UtilUIArenaMainScreenInfo::s_statics.gMyRank, 120);  // sent as text
    EXPECT_EQ(UtilUIArenaMainScreenInfo::s_statics.gMyReward, 30);
    EXPECT_EQ(UtilUIArenaMainScreenInfo::s_statics.gMyLeftRewardTime, 3600000);
    ASSERT_TRUE(UIConstant::s_statics.gLSTargetAreanData &&
                UIConstant::s_statics.gLSTargetAreanData->size() == 2u);
    const PVP_Target& first = *UIConstant::s_statics.gLSTargetAreanData->at(0);
    EXPECT_EQ(first.sUUID, "op-1");
    EXPECT_EQ(first.iRank, 118);
    EXPECT_EQ(first.iFaceIndex, 2);
    // A search brings no squad. The team stays null until a start fills it.
    EXPECT_FALSE(first.team);

    State().selectArenaTargetUUId("op-1");
    ASSERT_EQ(Exchange(RT::Arena_LoadProfile), 0);
    ASSERT_EQ(UIConstant::s_statics.gLSTargetDetailData->size(), 2u);
    // The team's name, its combat and the user id are repeated on both detail rows, whereas combat
    // and the equipment indexes belong to the single row.
    for (const auto& detail : *UIConstant::s_statics.gLSTargetDetailData) {
        EXPECT_EQ(detail.teamName, "Rival");
        EXPECT_EQ(detail.teamCombat, 600);
        EXPECT_EQ(detail.userId, "op-1");
    }
    EXPECT_EQ(UIConstant::s_statics.gLSTargetDetailData->at(1).helmsEquipIndex, 111);
    EXPECT_EQ(UIConstant::s_statics.gLSTargetDetailData->at(0).combat, 100);

    // The start fills sites 0 and 1 of a fresh opponent and leaves the rest empty.
    UIConstant::s_statics.gLSTargetAreanData->at(0)->team = nullptr;
    // The selected opponent is the same object as the list entry. Its team was just set to null,
    // so the start has to make the TeamData itself before it can fill the sites.
    User().PVP_SelectTarget(UIConstant::s_statics.gLSTargetAreanData->at(0));
    State().selectArenaTargetRank(118);
    ASSERT_EQ(Exchange(RT::Arena_StartPVP), 0);
    const TeamData& team = *User().PVP_SelectTarget()->team;
    EXPECT_EQ(team.teamLevel, 6);
    EXPECT_EQ(team.teamExp, 40);
    EXPECT_EQ(team.teamSitesData[0].playerData->heroIndex, 2);
    EXPECT_EQ(team.teamSitesData[1].playerData->equips.At(Defined::EQUIP_TYPE::Body).currEquipIndex, 211);
    for (int site = 2; site < 5; ++site) EXPECT_FALSE(team.teamSitesData[site].playerData);
    EXPECT_EQ(team.talents.At(static_cast<TeamSpecialAttribute::TeamAttributeType>(1)), 2);
    // A second start on the same squad gives its talents twice; the day's challenges run out.
    EXPECT_EQ(Exchange(RT::Arena_StartPVP), -1);
    // The squad still holds its talents, yet the result is 1041 and not -1: a refusal is reported
    // by its own number.
    Player().Edit([](auto& s) { s.pvpTimes = 0; });
    EXPECT_EQ(Exchange(RT::Arena_StartPVP), 1041);
    // More than five heroes is unreadable.
    json six = Player().Answer("userHandler.startPvp", json::object());
    EXPECT_EQ(six.at("code"), "noPvpTimes");
    Player().Edit([](auto& s) { s.pvpTimes = 1; });
    six = Player().Answer("userHandler.startPvp", json{{"rank", "119"}});
    // Five copies on top of the heroes already in the reply pass the limit of five, however many
    // it came with.
    for (int i = 0; i < 5; ++i) six["heroes"].push_back(six["heroes"][0]);
    // A new opponent without a squad, so that the -1 below cannot come from talents given twice.
    Select("op-2", 119);
    EXPECT_EQ(Apply(RT::Arena_StartPVP, six), -1);
}

// The global board, the local boards and the top list each have a table, but all three write the
// one own row. What it holds depends on the last reply read.
TEST_F(ArenaTest, TheBoardsFillTheirOwnTablesAndTheOwnRowLast) {
    State().selectArenaRankTypeByLanguage("global");
    ASSERT_EQ(Exchange(RT::Arena_GetRankList), 0);
    EXPECT_EQ(UIConstant::s_statics.gDictRankGlobalTargetData.Size(), 2u);
    EXPECT_EQ(UIConstant::s_statics.gDictRankGlobalTargetData.At(2)->userName, "Second");
    ASSERT_TRUE(UIConstant::s_statics.gMyRankDataInfo);
    EXPECT_EQ(UIConstant::s_statics.gMyRankDataInfo->rank, 120);

    // Without a rank of the player's own, the reply must set the own row back to null and not
    // leave the 120 of the global board in it.
    Player().Edit([](auto& s) { s.myRank.reset(); });
    State().selectArenaRankTypeByLanguage("english");
    ASSERT_EQ(Exchange(RT::Arena_GetRankList), 0);
    EXPECT_EQ(UIConstant::s_statics.gDictRankLocalTargetData.Size(), 1u);
    EXPECT_EQ(UIConstant::s_statics.gDictRankGlobalTargetData.Size(), 2u);  // the other board stays
    EXPECT_FALSE(UIConstant::s_statics.gMyRankDataInfo);

    ASSERT_EQ(Exchange(RT::Arena_GetTopList), 0);
    EXPECT_EQ(UIConstant::s_statics.gDictTopTargetData.At(1)->rewardPoint,
              0);  // the contest rows carry no points
    EXPECT_EQ(UIConstant::s_statics.gMyRankDataInfo->rank, 12);

    // A rank given twice: the cleared table keeps the rows read so far, the own row its last value.
    json twice = Player().Answer("userHandler.listRanks", json{{"local", "global"}});
    // Both rows now claim rank 1, and the table is keyed by rank. It is emptied, takes the first
    // row and fails on the second, which gives the size 1 and the code -1.
    twice["ranks"][1]["rank"] = 1;
    State().selectArenaRankTypeByLanguage("global");
    EXPECT_EQ(Apply(RT::Arena_GetRankList, twice), -1);
    EXPECT_EQ(UIConstant::s_statics.gDictRankGlobalTargetData.Size(), 1u);
    // Had the reply been read to its end, the own row would now be null, since myRank was reset
    // above. The 12 still comes from the top list.
    EXPECT_EQ(UIConstant::s_statics.gMyRankDataInfo->rank, 12);
}

TEST_F(ArenaTest, TheOlderFamilyReadsIntegersAndCarriesTheTeamBlob) {
    ASSERT_EQ(Exchange(RT::PVP_SEARCHUSERS), 0);
    ASSERT_EQ(User().PVP_TargetList.size(), 2u);
    EXPECT_EQ(User().PVP_TargetList[1]->iRank, 119);
    EXPECT_EQ(User().PVP_TargetList[1]->iPowerCost, 1);
    ASSERT_EQ(Exchange(RT::PVP_GETINFO), 0);
    EXPECT_EQ(User().PVP_SettleTime(), 86400);
    EXPECT_EQ(User().PVP_myData()->iRank, 120);
    ASSERT_EQ(Exchange(RT::PVP_GETTOPS), 0);
    EXPECT_EQ(User().PVP_TopList.size(), 2u);
    EXPECT_EQ(Exchange(RT::PVP_BATTLE_START), -1);  // its success reads as -1
    ASSERT_EQ(Exchange(RT::PVP_INIT), 0);
    EXPECT_EQ(User().PVP_myData()->iRank, 120);

    // The blob sent by the player comes back as the opponent's squad; an empty site is skipped.
    const std::string me = User().PVP_myData()->sUUID;
    // The player is chosen as the opponent, so getPvpData asks for the very id under which the
    // upload stored its blob.
    auto target = Select(me, 1);
    target->team = std::make_shared<TeamData>();
    auto kept = std::make_shared<PlayerData>();
    kept->heroIndex = 42;
    // The player's own site 1 is empty and goes out as null. After the reply this same pointer
    // must still be on the opponent's site 1.
    target->team->teamSitesData[1].playerData = kept;
    // Two values that can be recognised on the opponent's side after the trip through the blob.
    Save().GetTeamData().teamSitesData[0].playerData->exp = 9;
    Save().GetTeamData().teamSitesData[0].playerData->isNew = false;
    ASSERT_EQ(Exchange(RT::PVP_UPLOAD), 0);
    ASSERT_EQ(Exchange(RT::PVP_GETDATA), 0);
    const PlayerData& mine = *Save().GetTeamData().teamSitesData[0].playerData;
    const PlayerData& theirs = *target->team->teamSitesData[0].playerData;
    EXPECT_EQ(theirs.heroIndex, mine.heroIndex);
    EXPECT_EQ(theirs.exp, 9);
    EXPECT_FALSE(theirs.isNew);
    EXPECT_EQ(theirs.weaponLevel, mine.weaponLevel);
    EXPECT_EQ(theirs.siteNum, 0);
    EXPECT_EQ(target->team->teamSitesData[1].playerData, kept);
    EXPECT_EQ(target->team->teamLevel, 5);
    // The blob holds one entry for each of the five sites, with null for an empty one, so the
    // place in the array is the site number.
    const json blob = ArenaTeamBlob::Unpack(LastBody("userHandler.uploadPvp").at("data"));
    EXPECT_EQ(blob.at("teamSitesData").size(), 5u);
    EXPECT_TRUE(blob.at("teamSitesData")[1].at("playerData").is_null());
    EXPECT_EQ(blob.at("teamSitesData")[0].at("playerData").at("combat"), 100);

    // A blob that does not unpack, and one with a quoted level, are unreadable.
    EXPECT_EQ(Apply(RT::PVP_GETDATA, json{{"code", "0"}, {"data", "bm90IGEgYmxvYg=="}}), -1);
    // This family does not turn text into a number: the rank "3" gives -1 and a warning that names
    // the member, although the newer search reads a rank sent as text.
    EXPECT_EQ(Apply(RT::PVP_GETINFO, json{{"code", "0"}, {"rank", "3"}}), -1);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "----- : member rank is not an integer"));
}

TEST_F(ArenaTest, TheArenaResultSendsTheBattleStateLessThree) {
    Select("op-1", 118);
    for (const auto& [state, sent] : {std::pair{GameBattle::State::Win, 0}, {GameBattle::State::Failed, 1}}) {
        // The result is taken from the running battle, so a level is loaded and stepped once
        // before its instance is used and given an end state.
        ASSERT_TRUE(world.LoadScene("Level_1_01"));
        world.Step();
        ASSERT_NE(GameBattle::Instance(), nullptr);
        GameBattle::Instance()->GameState(state);
        // The battle was begun against the selected opponent: only a battle begun ends.
        Player().Edit([](qeltest::LoopbackPlayer::State& s) { s.pvpBattleRank = 118; });
        // Sent without Exchange. The test waits until the server has recorded one result, then
        // two, and only then reads the body.
        handle->SendRequest(RT::PVP_BATTLE_END);
        ASSERT_TRUE(
            StepUntil([&] { return Player().Snapshot().arenaResults.size() == (sent == 0 ? 1u : 2u); }));
        const json body = LastBody("userHandler.endPvp");
        EXPECT_EQ(body.at("battleResult"), sent);
        EXPECT_TRUE(body.at("battleResult").is_number_integer());
        EXPECT_EQ(body.at("userId"), User().PVP_myData()->sUUID);
    }
    // The player starts at rank 120. After a win and then a loss against rank 118 it stands at
    // 118, so the loss reported second does not put it back.
    EXPECT_EQ(Player().Snapshot().arenaRank, 118);
}
