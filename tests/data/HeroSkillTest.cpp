// The hero skill table: one shared record per hero kind, phased by skill level and star.
#include "battle/Player.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using engine::Log;
using qeltest::DataFixture;
using qeltest::Replaced;
using VornQel::DataConf;
using VornQel::TableLoadError;
using CT = VornQel::Player::CharacterType;
using Info = DataConf::HeroSkillInfo;

namespace {

// Each test fills its own DataConf, so reloads and phase changes on the shared records stay within
// one test.
class HeroSkillTest : public qeltest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        conf.LoadHeroSkillData(DataFixture("HeroSkill.xml"));  // 10 levels per phase, 3 phases each
    }

    DataConf conf;
};

}  // namespace

TEST_F(HeroSkillTest, EveryKindHasItsRecordClass) {
    EXPECT_EQ(DataConf::s_statics.skillLevelPerPhase, 10);
    // GetHeroSkillInfo answers the base type, and the cast gives null when the record has another
    // class. ASSERT_TRUE therefore both checks the class and guards the reads that follow.
    auto mike = std::dynamic_pointer_cast<VornQel::SkillMike>(conf.GetHeroSkillInfo(CT::Mike, 1, 1));
    ASSERT_TRUE(mike);
    EXPECT_EQ(mike->name, "Mike skill");
    EXPECT_FLOAT_EQ(mike->CDTime, 12.0f);
    EXPECT_EQ(mike->description, "The skill of Mike.");
    EXPECT_FLOAT_EQ(mike->repelDis.right, 2.0f);
    EXPECT_FLOAT_EQ(mike->reduceSpeed, 0.3f);  // "debuffMoveSpd"
    EXPECT_FLOAT_EQ(mike->reduceSpeedTime, 2.0f);

    auto vasily = std::dynamic_pointer_cast<VornQel::SkillVasily>(conf.GetHeroSkillInfo(CT::Vasily, 1, 1));
    ASSERT_TRUE(vasily);
    EXPECT_FLOAT_EQ(vasily->fireFrequence, 600.0f);  // kept as written
    // Kinds may share a record class: Rock and FireDragon both use SkillChris.
    EXPECT_TRUE(std::dynamic_pointer_cast<VornQel::SkillChris>(conf.GetHeroSkillInfo(CT::Rock, 1, 1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<VornQel::SkillChris>(conf.GetHeroSkillInfo(CT::FireDragon, 1, 1)));
    auto zombieEva =
        std::dynamic_pointer_cast<VornQel::SkillEva>(conf.GetHeroSkillInfo(CT::Zombie_Eva, 1, 1));
    ASSERT_TRUE(zombieEva);
    EXPECT_FLOAT_EQ(zombieEva->debuffTime, 3.0f);  // its own element, not Eva's
    EXPECT_TRUE(
        std::dynamic_pointer_cast<VornQel::SkillShepard>(conf.GetHeroSkillInfo(CT::Zombie_Shepard, 1, 1)));
    // Star 3 selects the third phase, whose own values are reached through CurrentPhase(); that
    // can be null, so it is asserted too.
    auto halbrecht =
        std::dynamic_pointer_cast<VornQel::SkillHalbrecht>(conf.GetHeroSkillInfo(CT::Halbrecht, 25, 3));
    ASSERT_TRUE(halbrecht && halbrecht->CurrentPhase());
    EXPECT_FLOAT_EQ(halbrecht->CurrentPhase()->novaPlus, 1.5f);

    Log::ClearCaptured();
    EXPECT_FALSE(conf.GetHeroSkillInfo(static_cast<CT>(18), 1, 1));
    EXPECT_TRUE(Log::Captured().empty());  // a kind without a record answers null silently
}

// The phase is star - 1, with star 0 read as star 1, and phaseLevel is level - 1 - 10 * phase.
// Chris at level 15 and star 2 gives phase 1 and 15 - 1 - 10 = 4, so the left attack value is 150
// + 6 * 4 = 174.
TEST_F(HeroSkillTest, LevelAndStarSelectThePhase) {
    struct Case {
        CT type;
        int level, star;
        int phase, phaseLevel;
        float atkLeft, atkRight;  // phase p: (100 + 50p)-(120 + 50p), plus (5 + p) per level
    };
    const Case cases[] = {
        {CT::Mike, 1, 0, 0, 0, 100, 120},  // star 0 and star 1 both read phase 0
        {CT::Mike, 1, 1, 0, 0, 100, 120},
        {CT::Chris, 15, 2, 1, 4, 150 + 24, 170 + 24},
        {CT::Claire, 30, 3, 2, 9, 200 + 63, 220 + 63},
        {CT::Zero, 5, 2, 1, -6, 150 - 36, 170 - 36},  // below the phase's first level: not clamped
    };
    for (const Case& c : cases) {
        auto skill = conf.GetHeroSkillInfo(c.type, c.level, c.star);
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->phase, c.phase) << c.level << "/" << c.star;
        EXPECT_EQ(skill->phaseLevel, c.phaseLevel) << c.level << "/" << c.star;
        auto atk = skill->GetATK();
        ASSERT_TRUE(atk);
        EXPECT_FLOAT_EQ(atk->left, c.atkLeft);
        EXPECT_FLOAT_EQ(atk->right, c.atkRight);
    }
}

// A missing attack range is an empty result, while missing single numbers answer kNoValue; callers
// have to test for these before calculating with them.
TEST_F(HeroSkillTest, ValuesASkillDoesNotHaveAnswerTheMarker) {
    auto lili = conf.GetHeroSkillInfo(CT::Lili, 13, 2);  // phase 1, 2 levels above it
    EXPECT_FALSE(lili->GetATK());
    EXPECT_FLOAT_EQ(lili->GetBR(), 75 + 4 * 2);
    EXPECT_FLOAT_EQ(lili->GetDR(), 0.3f);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<VornQel::SkillLili>(lili)->GetHealPercent(), 0.15f);

    auto eva = conf.GetHeroSkillInfo(CT::Eva, 4, 1);  // phaseLevel 3
    EXPECT_FALSE(eva->GetATK());
    // The decreases come back negative, ready to be added to the target's value.
    EXPECT_FLOAT_EQ(eva->GetTargetMoveSpeedDecrease(), -0.23f);
    EXPECT_FLOAT_EQ(eva->GetTargetHitRateDecrease(), -0.13f);
    EXPECT_FLOAT_EQ(eva->GetTargetAtkDecrease(), -0.18f);

    // Level 11 with star 2 is the first level of phase 1, so phaseLevel is 0.
    EXPECT_EQ(conf.GetHeroSkillInfo(CT::Jason, 11, 2)->GetMINECOUNT(), 4);

    auto mike = conf.GetHeroSkillInfo(CT::Mike, 1, 1);
    EXPECT_EQ(mike->GetBR(), Info::kNoValue);
    EXPECT_EQ(mike->GetDR(), Info::kNoValue);
    EXPECT_EQ(mike->GetMINECOUNT(), Info::kNoValue);
    EXPECT_EQ(mike->GetTargetAtkDecrease(), Info::kNoValue);
    // Asking for Mike's record changed only that one; the Eva record held since above still
    // answers for its own skill.
    EXPECT_EQ(eva->GetMINECOUNT(), Info::kNoValue);
}

TEST_F(HeroSkillTest, TheSharedRecordFollowsTheLatestCall) {
    auto first = conf.GetHeroSkillInfo(CT::Tanya, 3, 1);
    // Kept before the next call, because first and second are one object and the old range could
    // not be read from it afterwards.
    const auto firstAtk = first->GetATK();
    auto second = conf.GetHeroSkillInfo(CT::Tanya, 18, 2);
    EXPECT_EQ(first, second);
    // The level 18 call moved the held record as well: 18 - 1 - 10 = 7, where level 3 had given 2.
    EXPECT_EQ(first->phaseLevel, 7);
    EXPECT_NE(first->GetATK()->left, firstAtk->left);  // a held record reads the latest phase

    // A reload replaces every record; the one held keeps its values.
    conf.LoadHeroSkillData(Replaced(DataFixture("HeroSkill.xml"), "fireCount=\"15\"", "fireCount=\"99\""));
    auto reloaded = std::dynamic_pointer_cast<VornQel::SkillTanya>(conf.GetHeroSkillInfo(CT::Tanya, 18, 2));
    EXPECT_NE(reloaded, second);
    EXPECT_EQ(reloaded->CurrentPhase()->fireCount, 99);
    // The shared pointer keeps the old record alive after the reload, with the values it was
    // loaded with.
    EXPECT_EQ(std::dynamic_pointer_cast<VornQel::SkillTanya>(second)->CurrentPhase()->fireCount, 15);
}

// Star 5 would mean phase 4, but the list ends at phase 2. That one is used and the error is
// logged; phaseLevel follows the phase really used, 45 - 1 - 20 = 24.
TEST_F(HeroSkillTest, StarsBeyondThePhasesReadTheLastPhase) {
    auto mike = conf.GetHeroSkillInfo(CT::Mike, 45, 5);  // three phases only
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "no upgrade phase for star 5"));
    EXPECT_EQ(mike->phase, 2);
    EXPECT_EQ(mike->phaseLevel, 24);
    EXPECT_FLOAT_EQ(mike->GetATK()->left, 200 + 7 * 24);

    // A skill without phases answers no values instead of reading past its list.
    conf.LoadHeroSkillData(
        Replaced(DataFixture("HeroSkill.xml"),
                 "<Phase debuffHitRate=\"0.05\" debuffMoveSpeed=\"0.1\" debuffAtk=\"0.05\" "
                 "debuffGrowth=\"0\"/>\n      <Phase debuffHitRate=\"0.05\" "
                 "debuffMoveSpeed=\"0.1\" debuffAtk=\"0.05\" debuffGrowth=\"0\"/>\n      "
                 "<Phase debuffHitRate=\"0.05\" debuffMoveSpeed=\"0.1\" debuffAtk=\"0.05\" "
                 "debuffGrowth=\"0\"/>",
                 ""));
    auto zombieEva = conf.GetHeroSkillInfo(CT::Zombie_Eva, 1, 1);
    // With an empty list the phase stays 0, which is no valid position in it, so the getters must
    // check the list before reading.
    EXPECT_EQ(zombieEva->phase, 0);
    EXPECT_EQ(zombieEva->GetTargetMoveSpeedDecrease(), Info::kNoValue);
}

// Records are added in a fixed order and a failure stops the load there. Lili is third, so a fault
// in its element keeps 2; levelPerPhase is read after all 20 records, so a fault in it keeps every
// one.
TEST_F(HeroSkillTest, MissingPartsFailAfterTheEarlierSkills) {
    const std::string good = DataFixture("HeroSkill.xml");
    const std::string shepardEnd = "</SkillShepard>";
    struct Case {
        const char* what;
        std::string doc;
        std::size_t kept;  // records added before the failure
    };
    const Case cases[] = {
        {"no SkillZombieShepard", good.substr(0, good.find("<SkillZombieShepard>")) + "</HeroSkills>", 19},
        {"no Basic", Replaced(good, "<Basic name=\"Lili skill\"", "<Basics name=\"Lili skill\""), 2},
        {"no Description", Replaced(good, "<Description content=\"The skill of Mike.\"/>", ""), 0},
        {"no FixedProperty", Replaced(good, "<FixedProperty keepTime", "<Fixed keepTime"), 9},
        {"no UpgradeProperty",
         Replaced(Replaced(good, "<UpgradeProperty>", "<Upgrade>"), "</UpgradeProperty>", "</Upgrade>"), 0},
        {"bad phase number", Replaced(good, "mineCount=\"4\"", "mineCount=\"4.5\""), 11},
        {"levels per phase", Replaced(good, "levelPerPhase=\"10\"", "levelPerPhase=\"\""), 20},
    };
    for (const Case& c : cases) {
        // Starting from a full table shows that a load drops the old records first; otherwise the
        // kept count would be 20 in every row.
        conf.LoadHeroSkillData(good);
        EXPECT_THROW(conf.LoadHeroSkillData(c.doc), TableLoadError) << c.what;
        std::size_t kept = 0;
        // Kinds without a record answer null, so walking the whole number range counts the
        // records.
        for (int t = 0; t <= 101; ++t) kept += conf.GetHeroSkillInfo(static_cast<CT>(t), 1, 1) ? 1 : 0;
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}
