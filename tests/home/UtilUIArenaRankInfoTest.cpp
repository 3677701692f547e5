// The arena rank lists against the loopback player: rows by rank, their backgrounds and reward slots, the
// personal row with and without an own entry, and which tab asks for which list.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "data/DataConf.h"
#include "fixtures/TestSupport.h"
#include "home/UINewArenaManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {

// Checks the arena's rank lists by seeding the loopback player, clicking the tabs and reading the
// rows built from the answers. Each of the three lists keeps its own dictionary of rows keyed by
// rank, and the player's own row sits apart in personalsUIInfo, at index 0 for the contest list
// and 1 for the global one. Hero data and the seeded top three are put in place in Loaded, before
// a test opens the arena. Both tests go through the Rank title first and let the requests settle
// before they touch a row.
class RankListTest : public qeltest::HomeScreenTest {
protected:
    void Loaded() override {
        DataCenter::Conf().LoadHeroData(qeltest::ReadFixture("data/Heroes.xml"));
        // userId, userName, rank, leader, team level, honor, crystal, gold, points
        Player().Edit([](auto& s) {
            s.tops = {{"t-1", "Goldie", 1, 1, 20, 0, 0, 1000, 0},
                      {"t-2", "Pair", 2, 1, 19, 50, 0, 300, 0},
                      {"t-3", "Triple", 3, 7, 18, 5, 6, 7, 0}};
            // Leaves the player without an entry of their own, which is the case the contest test
            // expects in the personal row.
            s.myTop.reset();
        });
    }
    UtilUIArenaRankInfo& Ranks() { return *UINewArenaManager::Instance()->UIRANKINFO(); }
    // Does not check the lookup, so the rank must be listed; the tests assert the size of the
    // dictionary first.
    UtilUIArenaRankContestInfo& Row(int rank) { return *Ranks().dictContestInfo.Find(rank)->ui; }
    // This function hides the inherited At that takes a path, which is why scene lookups in this
    // class and its tests spell out HomeScreenTest::At.
    static engine::Vector3 At(const engine::Ref<engine::SceneObject>& slot) {
        return slot->GetTransform().LocalPosition();
    }
    bool Tab(const std::string& name) {
        return driver.Click(HomeScreenTest::At("UIArena/Ranks/Tabs/" + name));
    }
    std::size_t Sent(const char* action) { return game->RequestsFor(action).size(); }
};

}  // namespace

TEST_F(RankListTest, TheContestListShowsRowsRewardsAndThePersonalRowWithoutAnOwnEntry) {
    ASSERT_TRUE(Open("UIArena") && Settle());
    ASSERT_TRUE(driver.Click(HomeScreenTest::At("UIArena/Titles/Rank"))) << driver.Error();
    ASSERT_TRUE(Tab("Contest")) << driver.Error();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Ranks().dictContestInfo.Size(), 3u);
    EXPECT_EQ(Row(1).GetObject().Name(), "Rank00001") << "the rank is the copy's index";

    // Rewards fill two slots in the order honor, crystal, gold, skipping zeros. Rank 2 has 50
    // honor and 300 gold, so it shows honor and coin; rank 1 has only gold, and its single icon
    // sits at -50 instead of -160.
    struct Case {
        int rank;
        const char* background;
        const char* first;  // the first slot's icon; "" when hidden
        engine::Vector3 firstAt;
        const char* second;  // the second slot's icon; "" when hidden
    } cases[] = {
        {1, "bg_frame064__L10R10T10B10", "icon_coin", {-50, 0, 0}, ""},
        {2, "bg_frame065__L10R10T10B10", "icon_honor", {-160, 0, 0}, "icon_coin"},
        {3, "bg_frame064__L10R10T10B10", "icon_honor", {-160, 0, 0}, "icon_crystal"},  // no slot for gold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        UtilUIArenaRankContestInfo& row = Row(c.rank);
        EXPECT_EQ(row.background->SpriteName(), c.background);
        EXPECT_EQ(row.rank->Text(), std::to_string(c.rank));
        // The seeded team levels are 20, 19 and 18 for ranks 1 to 3, hence 21 minus the rank.
        EXPECT_EQ(row.level->Text(), "LV " + std::to_string(21 - c.rank));
        EXPECT_EQ(row.rewardGOS[0]->ActiveSelf(), *c.first != '\0');
        EXPECT_EQ(engine::ui::TestDriver::SpriteOf(row.rewardGOS[0].Get()), c.first);
        EXPECT_EQ(At(row.rewardGOS[0]), c.firstAt);
        EXPECT_EQ(row.rewardGOS[1]->ActiveSelf(), *c.second != '\0');
        if (*c.second) {
            EXPECT_EQ(engine::ui::TestDriver::SpriteOf(row.rewardGOS[1].Get()), c.second);
        }
    }
    EXPECT_EQ(At(Row(2).rewardGOS[1]), engine::Vector3(30, 0, 0));
    // The 6 is the crystal amount, which proves that the second slot did not take the 7 gold.
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Row(3).rewardGOS[1].Get()), UIUtil::NumberPatternText(6));
    EXPECT_EQ(Row(3).icon->SpriteName(), "icon_eva");

    // Not ranked: the player's own team, and no rewards.
    auto& mine = Ranks().personalsUIInfo[0];
    EXPECT_EQ(mine.rank->Text(), "--");
    // The "--" placeholder has its own larger font; a real rank is set in size 26, as the other
    // test shows.
    EXPECT_EQ(mine.rank->m_fontSize, 48);
    EXPECT_EQ(mine.rank->m_spacingX, 4);
    EXPECT_EQ(mine.icon->SpriteName(), "icon_mike");
    EXPECT_EQ(mine.level->Text(), "LV 5");
    EXPECT_EQ(mine.city->Text(), "Looper");
    EXPECT_FALSE(mine.rewardGOS[0]->ActiveSelf());
    EXPECT_FALSE(mine.rewardGOS[1]->ActiveSelf());

    // A row click opens that player's team.
    ASSERT_TRUE(driver.Click(&Row(2).GetObject())) << driver.Error();
    // The target is the user id of the clicked row, not its rank or name.
    EXPECT_EQ(State().selectArenaTargetUUId(), "t-2");
}

TEST_F(RankListTest, EachTabAsksForItsOwnListAndThePointRowsShowTheOwnStanding) {
    ASSERT_TRUE(Open("UIArena") && Settle());
    ASSERT_TRUE(driver.Click(HomeScreenTest::At("UIArena/Titles/Rank"))) << driver.Error();
    ASSERT_TRUE(Tab("Global")) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastBody("userHandler.listRanks").value("local", ""), "global");
    ASSERT_EQ(Ranks().dictPointGlobalInfo.Size(), 2u);
    EXPECT_EQ(Ranks().dictPointGlobalInfo.Find(1)->ui->rank->Text(), "1");
    auto& mine = Ranks().personalsUIInfo[1];
    EXPECT_EQ(mine.rank->Text(), "120");
    EXPECT_EQ(mine.rank->m_fontSize, 26);
    EXPECT_EQ(mine.point->Text(), "0");
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(mine.rewardGOS[0].Get()), "icon_honor");

    // Turning the global tab off sends nothing; the local tab sends the language word.
    const std::size_t before = Sent("userHandler.listRanks");
    ASSERT_TRUE(Tab("Local")) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("userHandler.listRanks"), before + 1);
    EXPECT_EQ(LastBody("userHandler.listRanks").value("local", ""), UIUtil::GetProtocolLaguageCode());
    EXPECT_EQ(Ranks().dictPointLocalInfo.Size(), 1u);
    EXPECT_EQ(Ranks().dictPointGlobalInfo.Size(), 2u) << "the other list keeps its rows";
}
