// The reward-box and loading-tip tables.
#include <vector>

#include "data/DataConf.h"
#include "data/RewardBox.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using engine::Log;
using qeltest::DataFixture;
using qeltest::Replaced;
using VornQel::DataConf;
using VornQel::TableLoadError;
using Kind = DataConf::RewardBoxType;

namespace {

class RewardTipTest : public qeltest::TableTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with empty tables.
    DataConf conf;
};

}  // namespace

TEST_F(RewardTipTest, RewardTableKeepsDocumentOrderAndSkipsUnknownKinds) {
    conf.LoadRewardBoxData(DataFixture("RewardBox.xml"));

    // The map is walked in the order the records were added, not sorted by kind; code that lists
    // the rewards may rely on that.
    std::vector<Kind> order;
    for (const auto& [kind, box] : conf.dictRewardbox) {
        EXPECT_EQ(box->eType, kind);
        order.push_back(kind);
    }
    const std::vector<Kind> expected = {
        Kind::E_MoveSpeed,           Kind::E_DropGold,           Kind::E_DropCrystal,
        Kind::E_AddDamage,           Kind::E_SkillDamagePercent, Kind::E_HpMaxPercent,
        Kind::E_SkillCoolDownCancel, Kind::E_Invincible,         Kind::E_AddHp};
    EXPECT_EQ(order, expected);
    // An unknown kind is logged and skipped, so it does not cost the rest of the table.
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "reward index 12"));

    // The cast to a reference throws std::bad_cast when the record has another class, so it also
    // checks that the loader built the class that belongs to the kind.
    const auto& sprint =
        dynamic_cast<const VornQel::RewardBoxMoveSpeed&>(*conf.dictRewardbox.At(Kind::E_MoveSpeed));
    EXPECT_EQ(sprint.name, "Sprint");
    EXPECT_EQ(sprint.iconName, "icon_speed");
    EXPECT_FLOAT_EQ(sprint.durcation, 10.0f);
    EXPECT_FLOAT_EQ(sprint.percentage, 0.3f);
    EXPECT_FLOAT_EQ(conf.dictRewardbox.At(Kind::E_DropGold)->probability, 15.5f);
    EXPECT_FLOAT_EQ(
        dynamic_cast<const VornQel::RewardBoxAddHP&>(*conf.dictRewardbox.At(Kind::E_AddHp)).percentage, 0.4f);

    const auto& crystals =
        dynamic_cast<const VornQel::RewardBoxDropCrystal&>(*conf.dictRewardbox.At(Kind::E_DropCrystal));
    EXPECT_EQ(crystals.stageDropCount, (std::vector<int>{3, 4}));
    EXPECT_EQ(crystals.difficultDropMultiple, (std::vector<int>{1, 2, 3}));
    // This constructor takes the list pieces as text and converts them itself; a piece that is no
    // number raises the same error type as a bad document.
    const VornQel::RewardBoxDropCrystal fromTexts(Kind::E_DropCrystal, "c", 1, 0, "i", {"7", "8"}, {"2"});
    EXPECT_EQ(fromTexts.stageDropCount, (std::vector<int>{7, 8}));
    EXPECT_THROW(VornQel::RewardBoxDropCrystal(Kind::E_DropCrystal, "c", 1, 0, "i", {"x"}, {}),
                 TableLoadError);

    // A well-formed document without records still replaces the table, so the nine rewards are
    // gone.
    conf.LoadRewardBoxData("<RewardBoxes/>");
    EXPECT_TRUE(conf.dictRewardbox.Empty());
}

TEST_F(RewardTipTest, BadRewardsFailAfterTheEarlierOnes) {
    const std::string good = DataFixture("RewardBox.xml");
    struct Case {
        const char* what;
        std::string doc;
        std::size_t kept;
    };
    // The old table is dropped once the document has parsed, then rewards are added until one
    // fails. `kept` is therefore the number of rewards before the bad one: the crystal reward
    // stands third, so spoiling its lists leaves 2.
    const Case cases[] = {
        {"no Property", Replaced(good, "<Property percentage=\"0.3\"/>", ""), 0},
        {"no Stage", Replaced(good, "<Stage dropCount=\"3,4\"/>", ""), 2},
        {"no Difficult", Replaced(good, "<Difficult multiple=\"1,2,3\"/>", ""), 2},
        {"bad list", Replaced(good, "dropCount=\"3,4\"", "dropCount=\"3;4\""), 2},
        {"empty weight", Replaced(good, "probability=\"15.5\"", "probability=\"\""), 1},
        {"repeated kind", Replaced(good, "<Reward index=\"1\"", "<Reward index=\"0\""), 3},
    };
    for (const Case& c : cases) {
        // Filling the table again gives each case nine old records to lose, so a count of 0 to 3
        // can only come from the failing load.
        conf.LoadRewardBoxData(good);
        EXPECT_THROW(conf.LoadRewardBoxData(c.doc), TableLoadError) << c.what;
        EXPECT_EQ(conf.dictRewardbox.Size(), c.kept) << c.what;
    }
    // Not a document: the previous table stays.
    EXPECT_THROW(conf.LoadRewardBoxData("<RewardBoxes>"), TableLoadError);
    // The three rewards are those left by the last case of the loop, "repeated kind".
    EXPECT_EQ(conf.dictRewardbox.Size(), 3u);
}

// Unlike the reward table, a load of tips keeps what was there, so loading the same document twice
// would double its tips.
TEST_F(RewardTipTest, TipsAreAppendedByEveryLoad) {
    EXPECT_TRUE(conf.GetLoadingTips().empty());
    conf.LoadLoadingTips(DataFixture("LoadingTips.xml"));
    conf.LoadLoadingTips(DataFixture("LoadingTipsUpdate.xml"));
    const std::vector<std::string> tips = conf.GetLoadingTips();
    ASSERT_EQ(tips.size(), 5u);
    EXPECT_EQ(tips[0], "Switch heroes to use every skill.");
    EXPECT_EQ(tips[3], tips[0]);  // a repeated tip stays twice
    EXPECT_EQ(tips[4], "Reward chests open when you clear a room in time.");

    // The answer is a copy, and a broken document adds nothing.
    conf.GetLoadingTips().clear();
    EXPECT_THROW(conf.LoadLoadingTips("<LoadingTips><tip"), TableLoadError);
    EXPECT_EQ(conf.GetLoadingTips().size(), 5u);
}
