// The local shop: draw offers, store lists and the store operations on the player model.
#include <vector>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataStore.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"
#include "engine/core/Random.h"
#include "engine/testing/World.h"

using engine::Log;
using engine::Random;
using qeltest::DataFixture;
using qeltest::Replaced;
using VornQel::DataCenter;
using VornQel::DataConf;
using VornQel::DataSave;
using VornQel::Defined;
using VornQel::TableLoadError;
using Draw = Defined::HERO_REFRESH_TYPE;
using Shelf = Defined::STORE_ITEM_TYPE;
using Cost = Defined::COST_TYPE;

namespace {

// These tests use the configuration, save and store held by DataCenter, because the store
// operations work on them. What one test changes is still there for the next, so SetUp sets each
// value the tests rely on.
class LocalShopTest : public qeltest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Load("HeroRefresh", DataFixture("HeroRefresh.xml"));
        Load("Store", DataFixture("Store.xml"));
        Load("StoreExchange", DataFixture("StoreExchange.xml"));
        DataSave& s = save();
        s.m_money = 1000;
        s.m_crystal = 500;
        s.m_element = 100;
        s.m_honor = 0;
        s.m_superRefreshMaker = 0;
        s.m_premiumRefreshMaker = 0;
        // Purchase counts, draw counts and bag items would otherwise carry over from an earlier
        // test and shift the expected numbers.
        s.heroRefreshSaveData.heroRefreshCount.Clear();
        s.storeSaveData.buyCount.Clear();
        s.m_bagData.otherItems.Clear();
        // Read before a test can change it, so that TearDown can put it back.
        m_radarIndex = conf().radarIndex;
    }
    void TearDown() override {
        Random::ClearScript();
        conf().radarIndex = m_radarIndex;  // the holder outlives the test
        TableTest::TearDown();
    }

    // Registers the document and runs its loader.
    void Load(const std::string& name, const std::string& text) {
        world.RegisterResource("Configs/" + name, text);
        if (name == "HeroRefresh") conf().LoadHeroRefreshData();
        if (name == "Store") conf().LoadStoreData();
        if (name == "StoreExchange") conf().LoadStoreExchangeData();
    }
    static DataConf& conf() { return DataCenter::Conf(); }
    static DataSave& save() { return DataCenter::Save(); }
    static VornQel::DataStore& store() { return DataCenter::Store(); }

    engine::testing::World world;
    int m_radarIndex = -1;
};

}  // namespace

TEST_F(LocalShopTest, ShopDocumentsLoadIntoOffersAndLists) {
    auto super = conf().GetHeroRefreshDataByType(Draw::Super);
    ASSERT_TRUE(super);
    EXPECT_EQ(super->costType, Cost::Crystal);
    EXPECT_EQ(super->cost, 200);
    ASSERT_EQ(super->refreshItemData.Size(), 2u);
    // The offer keeps its ranks in the order of the document, not sorted by rank.
    EXPECT_EQ(super->refreshItemData.begin()->first, Defined::RANK_TYPE::BLUE);  // document order
    EXPECT_EQ(super->refreshItemData.At(Defined::RANK_TYPE::PURPLE).index, (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(super->refreshItemData.At(Defined::RANK_TYPE::PURPLE).probability.left, 90);

    EXPECT_EQ(conf().GetStoreListByType(Shelf::Stuff)->size(), 2u);
    EXPECT_EQ(conf().GetStoreListByType(Shelf::BoxAndKey)->at(0).index, 10);
    EXPECT_EQ(conf().GetStoreExchangeList().at(1).cost, 80);

    const std::string refresh = DataFixture("HeroRefresh.xml");
    const std::string store = DataFixture("Store.xml");
    struct Case {
        const char* what;
        const char* name;
        std::string doc;
    };
    // The rows run in order and each load builds on what the one before left, so the checks after
    // the loop describe the last load that changed each table.
    const Case cases[] = {
        {"rank twice in one offer", "HeroRefresh",
         Replaced(refresh, "<Hero rank=\"1\" index=\"4,5\" probability=\"60-89\"/>",
                  "<Hero rank=\"0\" index=\"4,5\" probability=\"60-89\"/>")},
        {"draw type twice", "HeroRefresh", Replaced(refresh, "<Refresh type=\"2\"", "<Refresh type=\"1\"")},
        {"no BoxAndKey", "Store",
         Replaced(Replaced(store, "<BoxAndKey>", "<Boxes>"), "</BoxAndKey>", "</Boxes>")},
        {"bad cost", "StoreExchange",
         Replaced(DataFixture("StoreExchange.xml"), "cost=\"80\"", "cost=\"8O\"")},
        {"no document", "Store", ""},
    };
    for (const Case& c : cases) EXPECT_THROW(Load(c.name, c.doc), TableLoadError) << c.what;
    // What each failed load left: the records before the failure.
    EXPECT_TRUE(conf().GetHeroRefreshDataByType(Draw::Premium));
    // The second draw type 1 stopped the load: Premium had been read by then, and the Super offer
    // was not added under its own type.
    EXPECT_FALSE(conf().GetHeroRefreshDataByType(Draw::Super));
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "GetHeroRefreshDataByType error : Super"));
    // The first exchange offer was added before the second failed on the letter O in its cost.
    EXPECT_EQ(conf().GetStoreExchangeList().size(), 1u);
    EXPECT_TRUE(conf().GetStoreListByType(Shelf::Stuff));  // the empty text left the table as it was
    EXPECT_FALSE(conf().GetStoreListByType(Shelf::BoxAndKey));
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "---------GetStoreListByType!!---- BoxAndKey"));
}

// Rows share the balances, so their order matters: 1000 money pays the first price exactly and
// leaves 0, which no longer covers a price of 1.
TEST_F(LocalShopTest, CostsArePaidOnlyFromACoveringBalance) {
    // The radar count is stored in the bag under this item number, so the number has to be set
    // before Radar(3).
    conf().radarIndex = 5;
    save().Radar(3);
    struct Case {
        Cost type;
        int cost;
        bool paid;
        // A pointer to member lets one loop read a different balance for each row; radars have no
        // such field and are read through Radar().
        int DataSave::*balance;  // null: the radar count
        int left;
    };
    const Case cases[] = {
        {Cost::Money, 1000, true, &DataSave::m_money, 0},
        {Cost::Money, 1, false, &DataSave::m_money, 0},
        {Cost::Crystal, 501, false, &DataSave::m_crystal, 500},
        {Cost::Element, 40, true, &DataSave::m_element, 60},
        {Cost::Element, -50, false, &DataSave::m_element, 60},  // a negative price pays nothing out
        {Cost::Radar, 2, true, nullptr, 1},
        {Cost::Radar, 2, false, nullptr, 1},
        {Cost::Honor, 0, false, &DataSave::m_honor, 0},
        {Cost::Exp, 0, false, &DataSave::m_money, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store().DoCost(c.type, c.cost), c.paid) << Defined::Name(c.type) << " " << c.cost;
        EXPECT_EQ(c.balance ? save().*c.balance : save().Radar(), c.left)
            << Defined::Name(c.type) << " " << c.cost;
    }
}

// A draw makes two passes, each taking one number for the rank and one for the place in that
// rank's list. In the first draw 10 is overruled by the guarantee and 1 picks the second of 8, 9,
// 10, which is 9; then 20 gives blue and 0 its first hero, 6.
TEST_F(LocalShopTest, SuperDrawsGuaranteePurpleHeroes) {
    std::vector<int> heroes;
    // Counter 0: the first pass is purple whatever it drew; the second uses the blue it drew.
    Random::Script({10, 1, 20, 0});
    ASSERT_TRUE(store().HeroRefresh(Draw::Super, heroes));
    EXPECT_EQ(heroes, (std::vector<int>{9, 6}));
    // The counter moves once per pass, not once per draw, while the draw count below goes up by 1.
    EXPECT_EQ(save().m_superRefreshMaker, 2);
    EXPECT_EQ(save().m_crystal, 300);
    EXPECT_EQ(store().GetHeroRefreshCount(Draw::Super), 1);

    // A drawn purple restarts the count at 13; the next guaranteed one comes at 24.
    heroes.clear();
    Random::Script({95, 0, 5, 0});
    ASSERT_TRUE(store().HeroRefresh(Draw::Super, heroes));
    EXPECT_EQ(heroes, (std::vector<int>{8, 6}));
    // The drawn purple sets the counter to 13 and the second pass moves it to 14.
    EXPECT_EQ(save().m_superRefreshMaker, 14);
    // Starting at 23, the first pass is an ordinary one that gives hero 6 and brings the counter
    // to 24. The second is then guaranteed purple although it drew 5, and 2 picks hero 10.
    save().m_superRefreshMaker = 23;
    // Two draws at 200 have left 100, which would not cover a third.
    save().m_crystal = 200;
    heroes.clear();
    Random::Script({5, 0, 5, 2});
    ASSERT_TRUE(store().HeroRefresh(Draw::Super, heroes));
    EXPECT_EQ(heroes, (std::vector<int>{6, 10}));
    EXPECT_EQ(save().m_superRefreshMaker, 25);
}

TEST_F(LocalShopTest, PremiumAndNormalDraws) {
    std::vector<int> heroes;
    // Counter 0: blue first, whatever the draw; then the normal rule at counter 1.
    Random::Script({99, 1, 0, 0});
    ASSERT_TRUE(store().HeroRefresh(Draw::Premium, heroes));
    // The 99 is overruled by the guaranteed blue, and 1 picks its second hero, 7.
    EXPECT_EQ(heroes, (std::vector<int>{7, 4}));
    EXPECT_EQ(save().m_premiumRefreshMaker, 2);
    EXPECT_EQ(save().m_crystal, 450);

    // Both passes on the same rank: the first hero left the working list.
    heroes.clear();
    Random::Script({0, 0, 0, 0});
    ASSERT_TRUE(store().HeroRefresh(Draw::Normal, heroes));
    // Both passes pick place 0. The first takes hero 1 out of the working list, so place 0 then
    // holds hero 2 and one draw cannot give the same hero twice.
    EXPECT_EQ(heroes, (std::vector<int>{1, 2}));
    EXPECT_EQ(save().m_money, 900);
}

// An unpaid draw must leave no trace: the hero list, the counter, the draw count and the balance
// all stay as they were.
TEST_F(LocalShopTest, OnlyAPaidDrawCounts) {
    std::vector<int> heroes = {42};
    save().m_crystal = 100;  // the super draw costs 200
    Random::Script({10, 1, 20, 0});
    EXPECT_FALSE(store().HeroRefresh(Draw::Super, heroes));
    EXPECT_EQ(heroes, (std::vector<int>{42}));
    EXPECT_EQ(save().m_superRefreshMaker, 0);  // the guaranteed purple is still due
    EXPECT_EQ(store().GetHeroRefreshCount(Draw::Super), 0);
    EXPECT_EQ(save().m_crystal, 100);

    // A rank with nobody to draw gives nobody; a draw of nobody is not paid.
    const std::string noPurple = Replaced(DataFixture("HeroRefresh.xml"), "index=\"8,9,10\"", "index=\"\"");
    EXPECT_THROW(Load("HeroRefresh", noPurple), TableLoadError);  // an empty list is no list
    Load("HeroRefresh", Replaced(DataFixture("HeroRefresh.xml"),
                                 "<Hero rank=\"3\" index=\"8,9,10\" probability=\"90-99\"/>", ""));
    save().m_crystal = 500;
    // The forced purple pass uses up only its rank number, since there is no list to pick from, so
    // three numbers serve both passes.
    Random::Script({10, 20, 0});  // forced purple: nobody; then a blue
    heroes.clear();
    ASSERT_TRUE(store().HeroRefresh(Draw::Super, heroes));
    EXPECT_EQ(heroes, (std::vector<int>{6}));
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "no hero left to draw"));
    EXPECT_FALSE(store().HeroRefresh(static_cast<Draw>(7), heroes));  // no such offer
}

TEST_F(LocalShopTest, BuyingPaysCountsAndFillsTheBag) {
    ASSERT_TRUE(store().BuyItem(Shelf::Equip, 0));
    EXPECT_EQ(save().m_money, 700);
    // Purchases are counted by item type and item index, not by position on the shelf: position 0
    // holds equipment 100.
    EXPECT_EQ(store().GetItemBuyCount(Defined::ITEM_TYPE::Equip, 100), 1);
    EXPECT_TRUE(save().m_bagData.otherItems.Empty());  // equipment does not go into the bag

    ASSERT_TRUE(store().BuyItem(Shelf::Stuff, 0));
    ASSERT_TRUE(store().BuyItem(Shelf::Stuff, 0));
    ASSERT_TRUE(store().BuyItem(Shelf::Stuff, 1));  // a money offer: paid and counted only
    EXPECT_EQ(save().m_bagData.otherItems.At(1)->count, 2);
    EXPECT_EQ(save().m_bagData.otherItems.Size(), 1u);
    EXPECT_EQ(store().GetItemBuyCount(Defined::ITEM_TYPE::Stuff, 1), 2);
    EXPECT_EQ(store().GetItemBuyCount(Defined::ITEM_TYPE::Money, 0), 1);

    // The shelf has a single offer at position 0, so these are the nearest positions outside it on
    // both sides.
    for (int position : {-1, 1}) {
        Log::ClearCaptured();
        EXPECT_FALSE(store().BuyItem(Shelf::BoxAndKey, position));
        EXPECT_TRUE(
            Log::Contains(Log::Level::Warning, "BuyItem!! index out of range!! " + std::to_string(position)));
    }
    save().m_crystal = 10;
    EXPECT_FALSE(store().BuyItem(Shelf::BoxAndKey, 0));
    // The refused purchase is not counted either.
    EXPECT_EQ(store().GetItemBuyCount(Defined::ITEM_TYPE::Stuff, 10), 0);

    EXPECT_TRUE(store().ExchangeItemByElement(0));
    EXPECT_EQ(save().m_element, 70);
    // The first exchange took 30 of the 100 elements, and the 70 left do not cover the 80 asked
    // here.
    EXPECT_FALSE(store().ExchangeItemByElement(1));
    EXPECT_FALSE(store().ExchangeItemByElement(2));
    EXPECT_EQ(save().m_element, 70);
}

TEST_F(LocalShopTest, ANewServerDayClearsTheCounts) {
    // Without a server-time reply the clock starts one second before 1970.
    save().storeSaveData.buyCount[Defined::ITEM_TYPE::Stuff][1] = 3;
    save().heroRefreshSaveData.heroRefreshCount[Draw::Normal] = 2;
    // Same date as the clock's 23:59:59, only earlier, so the counts stay and just the stamp moves
    // forward.
    save().storeSaveData.lastOpenStoreDateTime = "1969-12-31 08:00:00";
    store().CheckStoreListBuyCount();
    EXPECT_EQ(store().GetItemBuyCount(Defined::ITEM_TYPE::Stuff, 1), 3);
    EXPECT_EQ(save().storeSaveData.lastOpenStoreDateTime, "1969-12-31 23:59:59");

    // The first stamp is one second ahead of the clock but on another date; the second is no date
    // at all. Both count as a new day and clear the counts.
    for (const char* stamp : {"1970-01-01 00:00:00", "garbage"}) {
        // Filled again for each stamp, because the pass before has cleared them.
        save().storeSaveData.buyCount[Defined::ITEM_TYPE::Stuff][1] = 3;
        save().heroRefreshSaveData.heroRefreshCount[Draw::Normal] = 2;
        save().storeSaveData.lastOpenStoreDateTime = stamp;
        store().CheckStoreListBuyCount();
        EXPECT_EQ(store().GetItemBuyCount(Defined::ITEM_TYPE::Stuff, 1), 0) << stamp;
        EXPECT_EQ(store().GetHeroRefreshCount(Draw::Normal), 0) << stamp;
    }
}
