// The player model: roster lookups, the team-site rules, world progress queries and the local bag.
#include <memory>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataTestSupport.h"
#include "engine/core/Random.h"

using engine::Log;
using namespace VornQel;
using Mode = Defined::LevelMode;

namespace {

// gtest builds a new fixture object for each test, so every test works on its own DataSave. The
// log capture started in the base SetUp is what the Log::Contains checks read.
class DataSaveTest : public qeltest::DataFolderTest {
protected:
    // The hero joins the roster without being put on a site. The roster keeps this same pointer,
    // so a test can read siteNum through it after the save has moved the hero.
    std::shared_ptr<PlayerData> Hero(int heroIndex) {
        auto hero = std::make_shared<PlayerData>();
        hero->heroIndex = heroIndex;
        save.AddHero(hero);
        return hero;
    }
    // Null means the site is empty, so callers that dereference the result need a site they know
    // is filled.
    std::shared_ptr<PlayerData> OnSite(int site) { return save.GetTeamSiteData(site).playerData; }

    DataSave save;
};

}  // namespace

// Each row puts B on site 2. In the second row A stands on 2 and B on 4; the call sends A to the
// site B left, so A ends with siteNum 4 and OnSite(4) is A.
TEST_F(DataSaveTest, HeroOnATakenSiteSwapsWithTheOccupantOrSendsItAway) {
    struct Case {
        const char* what;
        int newcomerSite;  // -1: outside the team
        bool siteTaken;
        int occupantAfter;         // the occupant's site number afterwards
        bool newcomerSiteEmptied;  // the newcomer's old site is left empty
    };
    const Case cases[] = {
        {"B from outside onto A's site: A leaves the team", -1, true, -1, false},
        {"B from site 4 onto A's site: A moves to site 4", 4, true, 4, false},
        {"B from site 4 onto an empty site: site 4 is emptied", 4, false, -1, true},
    };
    for (const Case& c : cases) {
        // All rows share one save, so heroes left on sites by the previous row would otherwise
        // count as occupants in this one.
        save.ResetTeamData();
        auto a = Hero(1);
        auto b = Hero(2);
        if (c.siteTaken) save.SetHeroOnTeamSite(a, 2);
        if (c.newcomerSite != -1) save.SetHeroOnTeamSite(b, c.newcomerSite);

        EXPECT_TRUE(save.SetHeroOnTeamSite(b, 2)) << c.what;
        EXPECT_EQ(OnSite(2), b) << c.what;
        EXPECT_EQ(b->siteNum, 2) << c.what;
        if (c.siteTaken) {
            EXPECT_EQ(a->siteNum, c.occupantAfter) << c.what;
        }
        // A newcomer from outside leaves no site behind, and -1 is no site to look up, so the old
        // site is checked only for the rows starting on 4.
        if (c.newcomerSite != -1) {
            EXPECT_EQ(OnSite(c.newcomerSite), c.newcomerSiteEmptied ? nullptr : a) << c.what;
        }
    }
}

TEST_F(DataSaveTest, EmptyingASiteAndPlacingAHeroWhereItStandsChangeNothingElse) {
    auto a = Hero(1);
    save.SetHeroOnTeamSite(a, 0);
    // On the second call the hero is newcomer and occupant at once; the swap rule must not push it
    // off its own site.
    save.SetHeroOnTeamSite(a, 0);
    EXPECT_EQ(OnSite(0), a);
    EXPECT_EQ(a->siteNum, 0);

    save.SetHeroOnTeamSite(nullptr, 0);
    EXPECT_EQ(OnSite(0), nullptr);
    EXPECT_EQ(a->siteNum, 0);  // the former occupant keeps its number

    // Sites run from 0 to 4, so 5 is the first number refused: the answer is false and the error
    // names the site.
    EXPECT_FALSE(save.SetHeroOnTeamSite(a, 5));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "SetHeroOnTeamSite site : 5"));
}

// The hero's siteNum alone does not prove that it stands there. After the clean-up b still says 4
// while c holds that site, so a move of b has to check the site itself.
TEST_F(DataSaveTest, SiteNumberLeftFromAnEmptiedTeamDoesNotDisturbTheHeroStandingThere) {
    auto a = Hero(1);
    auto b = Hero(2);
    auto c = Hero(3);
    save.SetHeroOnTeamSite(b, 4);
    save.CleanTeamSitePlayerData();
    EXPECT_EQ(b->siteNum, 4);  // kept through the clean-up
    save.SetHeroOnTeamSite(c, 4);
    save.SetHeroOnTeamSite(a, 2);

    // Trusting b's old 4 would send a to site 4 and push c out. Since c stands there, b counts as
    // coming from outside and a gets -1.
    save.SetHeroOnTeamSite(b, 2);
    EXPECT_EQ(OnSite(4), c);
    EXPECT_EQ(c->siteNum, 4);
    EXPECT_EQ(a->siteNum, -1);  // b came from outside the team
}

// Hero 30 already holds site 1, so the tutorial hero meant for it, hero 1, is not placed; the
// other four sites get theirs.
TEST_F(DataSaveTest, TutorialTeamFillsOnlyTheEmptySites) {
    auto a = Hero(30);
    save.SetHeroOnTeamSite(a, 1);
    save.CreateTeamForTutorial();
    const int expected[] = {0, 30, 6, 7, 16};
    for (int site = 0; site < 5; ++site) {
        EXPECT_EQ(OnSite(site)->heroIndex, expected[site]);
        EXPECT_EQ(OnSite(site)->siteNum, site);
    }
}

TEST_F(DataSaveTest, ATutorialHeroTheHeroTableLacksGivesWayToASpareHeroOfTheTable) {
    // The save is handed no table; it reads the heroes through DataCenter::Conf(), so loading them
    // there decides which tutorial heroes can be created.
    DataCenter::Conf().LoadHeroData(qeltest::ReadFixture("data/Heroes.xml"));  // heroes 1, 7 and 9
    save.CreateTeamForTutorial();
    // The leader's hero 0 is not served: hero 9 stands in (1 and 7 are of the team already); with no
    // hero left to spare, the sites of 6 and 16 stay empty.
    const int expected[] = {9, 1, -1, 7, -1};
    // Two sites are expected to be empty, so the pointer is tested before heroIndex is read, and
    // -1 stands for an empty site.
    for (int site = 0; site < 5; ++site)
        EXPECT_EQ(OnSite(site) ? OnSite(site)->heroIndex : -1, expected[site]) << site;
}

TEST_F(DataSaveTest, RosterLookupMissLogsAWarning) {
    auto hero = Hero(5);
    EXPECT_EQ(save.GetPlayerData(5), hero);
    EXPECT_EQ(save.GetPlayerData(8), nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "Have no this hero!! id : 8"));
    save.RemoveHero(hero);
    EXPECT_TRUE(save.GetHeroList().empty());
}

// The list holds one entry per unlocked world. With two entries, worlds 0 and 1 are open, world 1
// is the current one and world 2 is locked.
TEST_F(DataSaveTest, WorldProgressAnswersForUnlockedAndLockedWorlds) {
    auto first = std::make_shared<GameProgressData>();
    // Each number counts the unlocked levels of one mode. Normal has 3, so areas 0 to 2 are open,
    // area 2 is current and area 3 is locked; Hard has 1.
    first->levelProgress = {3, 1, 0};
    first->modeProgress = 1;
    first->levelStars.Set(Mode::Normal, {3, 2, 0});
    save.SetWorldNodeProgress({first});
    save.AddWorldNodeProgress(std::make_shared<GameProgressData>());

    EXPECT_FALSE(save.isCurrentWorldLevel(0));
    EXPECT_TRUE(save.isCurrentWorldLevel(1));
    EXPECT_FALSE(save.isWorldLevelUnlocked(2));
    EXPECT_EQ(save.GetCurrentUnlockedLevelMode(0), 1);
    EXPECT_EQ(save.GetCurrentUnlockedLevelMode(5), 0);
    for (int area : {0, 1, 2}) EXPECT_TRUE(save.isGameLevelUnlocked(0, area, Mode::Normal));
    EXPECT_FALSE(save.isGameLevelUnlocked(0, 3, Mode::Normal));
    EXPECT_TRUE(save.isCurrentGameLevel(0, 2, Mode::Normal));
    EXPECT_FALSE(save.isCurrentGameLevel(0, 1, Mode::Normal));
    EXPECT_FALSE(save.isGameLevelUnlocked(4, 0, Mode::Normal));
    EXPECT_EQ(save.GetAreaLevelProgress(0, Mode::Hard), 1);

    EXPECT_EQ(save.GetLevelStars(0, Mode::Normal, 1), 2);
    // Without a level index the call answers the mode's whole star array, and null when the mode
    // has none.
    EXPECT_EQ(save.GetLevelStars(0, Mode::Hell), nullptr);
    // Every query that answers 0 or none for an index out of range says which one.
    struct Case {
        int world;
        Mode mode;
        int level;
        const char* error;
    };
    const Case misses[] = {
        {0, Mode::Normal, 3, "GetLevelStars levelIndex : 3"},  // no stars sent for that level
        {0, Mode::Normal, -1, "GetLevelStars levelIndex : -1"},
        {0, Mode::Hell, 0, "GetLevelStars levelMode : 2"},     // a mode without a star array
        {3, Mode::Normal, 0, "GetLevelStars worldIndex : 3"},  // a world without entry
    };
    for (const Case& c : misses) {
        // Cleared for each row, so that a message from an earlier row cannot satisfy this row's
        // check.
        Log::ClearCaptured();
        EXPECT_EQ(save.GetLevelStars(c.world, c.mode, c.level), 0) << c.error;
        EXPECT_TRUE(Log::Contains(Log::Level::Error, c.error)) << c.error;
    }
    Log::ClearCaptured();
    EXPECT_EQ(save.GetLevelStars(0, Mode::Normal, 2), 0);  // a level with no stars yet is no miss
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "GetLevelStars"));
    EXPECT_EQ(save.GetWorldProgressData(7), nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "GameProgressData worldIndex : 7"));

    // Starting over leaves one world with its first Normal level as the current one, so world 1 is
    // locked again.
    save.InitGameProgress();
    EXPECT_TRUE(save.isCurrentGameLevel(0, 0, Mode::Normal));
    EXPECT_FALSE(save.isWorldLevelUnlocked(1));
}

namespace {

// Item 2 is the key of box 10, item 3 the radar, box 11 has no lock.
class BagTest : public DataSaveTest {
protected:
    void SetUp() override {
        DataSaveTest::SetUp();
        // Whether an item is a box, a key or the radar comes from this table, not from the bag, so
        // it has to be loaded before the bag is used.
        DataCenter::Conf().LoadStuffData(qeltest::ReadFixture("data/BagStuffs.xml"));
    }
    void TearDown() override {
        // The scripted numbers belong to the Random class, not to the fixture, and unused ones
        // would reach the next test.
        engine::Random::ClearScript();
        DataSaveTest::TearDown();
    }
    // Only index and count are filled in; the id is given by the bag when the item is added.
    void Give(int index, int count) {
        auto item = std::make_shared<StuffData>();
        item->index = index;
        item->count = count;
        save.AddStuffToBag(item);
    }
    // Reads the bag's map directly, so an item that is not owned counts as 0 without the warning
    // GetStuffDataByIndex would log.
    int Count(int index) const {
        const auto* item = save.m_bagData.otherItems.Find(index);
        return item ? (*item)->count : 0;
    }
};

}  // namespace

TEST_F(BagTest, MoreOfAnOwnedItemAddsToItsCountUnderTheSameId) {
    Give(1, 2);
    const int id = save.GetStuffDataByIndex(1)->id;
    Give(1, 3);
    EXPECT_EQ(save.GetStuffList().size(), 1u);
    EXPECT_EQ(Count(1), 5);
    EXPECT_EQ(save.GetStuffDataById(id)->index, 1);
    // An index not yet in the bag gets the next id; the 3 added to item 1 above used none up.
    Give(4, 1);
    EXPECT_EQ(save.GetStuffDataByIndex(4)->id, id + 1);

    // With 5 owned, using 6 or a negative count is refused and changes nothing, so using 4 leaves
    // exactly 1.
    EXPECT_FALSE(save.UseStuff(1, 6, 0));
    EXPECT_FALSE(save.UseStuff(1, -2, 0));
    EXPECT_TRUE(save.UseStuff(1, 4, 0));
    EXPECT_EQ(Count(1), 1);
    save.RemoveStuffFromBag(1, 1);
    EXPECT_EQ(save.GetStuffDataByIndex(1), nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "Have no this stuff!! index : 1"));
    EXPECT_EQ(save.GetStuffDataById(999), nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "Have no this stuff!! id : 999"));
}

TEST_F(BagTest, PayingWithRadarsLowersTheCountAndTheLastOneLeavesTheBag) {
    EXPECT_EQ(save.Radar(), 0);
    Give(3, 5);
    // Radar(n) sets the count and does not add to it, so paying means reading first: 5 - 2 = 3,
    // then 3 - 3 = 0, which removes the entry.
    save.Radar(save.Radar() - 2);
    EXPECT_EQ(save.Radar(), 3);
    save.Radar(save.Radar() - 3);
    EXPECT_FALSE(save.m_bagData.otherItems.Contains(3));
    save.Radar(4);  // given while none is owned
    EXPECT_EQ(save.Radar(), 4);
}

TEST_F(BagTest, LockedBoxTakesItsKeyAndGivesEveryEntryTheDrawHits) {
    // The bag is still empty here: StuffUseable asks the table whether an item can be used at all,
    // while StuffUseCondition below also asks whether the key is owned.
    EXPECT_TRUE(save.StuffUseable(10));
    EXPECT_FALSE(save.StuffUseable(2));
    EXPECT_FALSE(save.StuffUseable(99));
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "Have no this stuff!! index : 99"));
    Give(10, 2);
    EXPECT_FALSE(save.StuffUseCondition(10));
    Give(2, 1);
    EXPECT_TRUE(save.StuffUseCondition(10));

    // 45 lies in both entries' ranges; the stuff entry picks its second candidate.
    engine::Random::Script({45, 1, 0});
    // The starting balance is not set by this test, so the 500 is checked as a difference.
    const int money = save.Money();
    BoxItemData item;
    ASSERT_TRUE(save.UseStuff(10, item));
    EXPECT_EQ(Count(10), 1);
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(Count(7), 2);
    EXPECT_EQ(save.Money(), money + 500);
    EXPECT_EQ(item.itemType, Defined::ITEM_TYPE::Money);  // the last hit fills the result
    EXPECT_EQ(item.count, 500);

    // One box is still owned, but its only key went with the first one.
    EXPECT_FALSE(save.UseStuff(10, item));  // no key left
    EXPECT_FALSE(save.UseStuff(2, item));   // not a box
}

TEST_F(BagTest, BoxWithoutALockIsUsedUpAndGivesItsContent) {
    Give(11, 1);
    EXPECT_TRUE(save.StuffUseCondition(11));
    BoxItemData item;
    ASSERT_TRUE(save.UseStuff(11, item));
    EXPECT_EQ(Count(11), 0);
    EXPECT_EQ(item.count, 50);
    // The single box was used up above, so there is nothing left to open.
    EXPECT_FALSE(save.UseStuff(11, item));
}
