// UIUtil and UICommon as function tables.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Random.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"
#include "ui/UICommon.h"
#include "ui/UIUtil.h"

using namespace VornQel;
using Rank = Defined::RANK_TYPE;
using Cost = Defined::COST_TYPE;

// Calls the static helpers directly and compares whole results, so separators, trailing spaces and
// fallback texts are all part of what is fixed here. Most cases are plain input and output; the
// weighted choice depends on scripted random draws, and the skill texts on a table loaded from a
// fixture first. Values cast from numbers outside the named enum entries pin down what each table
// falls back to.
TEST(UIUtil, ColourTagsCutEachChannelToAWholeNumber) {
    // 0.5 x 255 is 127.5, which is cut to 127, or 7f; rounding would give 80.
    EXPECT_EQ(UIUtil::GetCombinationString(1.0f, 0.5f, 0.0f, 1.0f, "x"), "[ff7f00]x[-]");
    EXPECT_EQ(UIUtil::GetCombinationString(Rank::GREEN, "ok"), "[08cf08]ok[-]");
    EXPECT_EQ(UIUtil::GetCombinationString(static_cast<Rank>(9), "w"), "[eaeeea]w[-]");
}

TEST(UIUtil, RankAndCurrencyTables) {
    EXPECT_EQ(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(Cost::Radar), "");
    EXPECT_EQ(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(static_cast<Cost>(6)), "");
    EXPECT_EQ(UIUtil::GetCurrencyNameByCurrencyType(Cost::Element), "Elementium");
    EXPECT_EQ(UIUtil::GetCurrencyNameByCurrencyType(static_cast<Cost>(6)), "");
    std::string frame, pressed;
    UIUtil::GetBackgroundSpriteNameByRankType(Rank::BLUE, frame, pressed);
    EXPECT_EQ(frame, "daojukuang_lan");
    EXPECT_EQ(pressed, "daojukuang_lan_dianji");
    EXPECT_EQ(UIUtil::GetColorSpriteNameByRankType(Rank::WHITE), "");
    // The fallbacks differ between tables: this one answers a rank of -1 with a real sprite name,
    // while the currency tables answer an unlisted value with an empty string.
    EXPECT_EQ(UIUtil::GetBoxColorSpriteNameByRankType(static_cast<Rank>(-1)), "SD_kuang_bai");
    EXPECT_EQ(UIUtil::GetQualityNameByRankType(Rank::PURPLE), "Epic");
}

TEST(UIUtil, TimeTexts) {
    // 90061 seconds, one of each unit, so the result shows which units a format drops: TimeLeft
    // keeps only days and hours here.
    constexpr std::int64_t kDHMS = 86400 + 3600 + 60 + 1;
    // The unit of the value depends on the function: MinuteTimeBase takes minutes, so 1501 is 1d
    // 1h 1m, while the others take seconds. For 25 hours, AHMS lets the hours run past 24 and HMS
    // wraps to 01. MS lets minutes run past 59, so 3725 gives 62:05. TimeLeft leaves a space
    // behind when the smaller unit is zero, as in 60.
    struct Case {
        std::string (*fn)(std::int64_t);
        std::int64_t value;
        const char* text;
    } cases[] = {
        {UIUtil::TimeLeft, kDHMS, "1d 1h "},
        {UIUtil::TimeLeft, 3599, "59m 59s"},
        {UIUtil::TimeLeft, 60, "1m "},
        {UIUtil::TimeLeft, 0, ""},
        {UIUtil::TimeLeftFullShow, 2 * 86400 + 3600, "2 Days, 1 Hour"},
        {UIUtil::TimeLeftFullShow, 2 * 3600 + 60, "2 Hours, 1 Minute"},
        {UIUtil::TimeLeftFullShow, 125, "2 Minutes, 5 Seconds"},
        {UIUtil::TimeLeftFullShowDHM, kDHMS, "1 Day, 1 Hour, 1 Min"},
        {UIUtil::MinuteTimeBase, 1440 + 61, "1d 1h 1m"},
        {UIUtil::TimeToStr_AHMS, 25 * 3600 + 61, "25:01:01"},
        {UIUtil::TimeToStr_HMS, 25 * 3600 + 61, "01:01:01"},
        {UIUtil::TimeToStr_MS, 3725, "62:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.value), c.text) << c.value;
}

TEST(UIUtil, WeightedChoiceWithZeroWeights) {
    engine::testing::World world;
    const std::vector<std::pair<int, int>> zeroFirst = {{7, 0}, {9, 5}};
    // The weights total 5. A draw of 0 is the risky one: if it could match the running total of 0
    // after the first entry, id 7 would come back despite its zero weight.
    for (double draw : {0.0, 4.0}) {
        engine::Random::Script({draw});
        EXPECT_EQ(UIUtil::GetIDByPercent(zeroFirst), 9);
    }
    const std::vector<std::pair<int, int>> allZero = {{7, 0}};
    // With nothing but zero weights an id from the list is still returned; -9999 is the answer for
    // an empty list, which is also logged.
    EXPECT_EQ(UIUtil::GetIDByPercent(allZero), 7);
    EXPECT_EQ(UIUtil::GetIDByPercent({}), -9999);
    EXPECT_TRUE(engine::Log::Contains("Error!!! Function:GetIDByPercent the list is null or count = 0"));
}

TEST(UIUtil, LevelCapsAndAmounts) {
    // The cap is the level rounded up to a multiple of the second argument: 25 becomes 30 and 30
    // stays. Level 0 is the exception, giving 10 and not 0.
    EXPECT_EQ(UIUtil::CalMaxLV(25, 10), 30);
    EXPECT_EQ(UIUtil::CalMaxLV(30, 10), 30);
    EXPECT_EQ(UIUtil::CalMaxLV(0, 10), 10);
    struct Case {
        std::int64_t amount;
        const char* text;
    } cases[] = {{5, " 5"}, {123, " 123"}, {1234, "1, 234"}, {123456, "123, 456"}, {1234567, "1,234, 567"}};
    // Only the last group of three is preceded by a comma and a space; earlier groups get a bare
    // comma. Below 1000 the leading space remains without a comma.
    for (const auto& c : cases) EXPECT_EQ(UIUtil::NumberPatternText(c.amount), c.text);
}

TEST(UIUtil, SkillTextsFillWhatTheHeroKnowsAndShowMinusOneForTheRest) {
    engine::testing::World world;
    DataCenter::Conf().LoadHeroSkillData(qeltest::ReadFixture("data/HeroSkill.xml"));
    EXPECT_EQ(
        UIUtil::GetHeroSkillInfo(Player::CharacterType::Mike, 1, 1, "Hits [BSkill#atk*], [BSkill#dr*] less."),
        "Hits 100, -1 less.");
    // This overload overwrites the values of the keys it is given. Both start at numbers that
    // differ from the skill's own, so an entry left untouched would show.
    std::map<std::string, float> values = {{"[BSkill#br*]", 3.0f}, {"[BSkill#dr*]", -1.0f}};
    UIUtil::GetHeroSkillInfo(Player::CharacterType::Lili, 1, 1, values);
    EXPECT_FLOAT_EQ(values["[BSkill#dr*]"], 0.2f);
    EXPECT_NE(values["[BSkill#br*]"], 3.0f);
}

TEST(UICommon, FormatsAndRectangles) {
    const std::vector<std::string> values = {"Mike", "3"};
    // An index past the end of the values, and braces without a number, stay in the text as they
    // are.
    EXPECT_EQ(UICommon::StringFormat("{0} reached {1}, {0}! {2} {x}", values),
              "Mike reached 3, Mike! {2} {x}");
    const engine::Rect a(0, 0, 10, 10), b(5, 6, 10, 10), far(20, 20, 5, 5);
    // The overlap runs from x 5 to 10 and from y 6 to 10, hence 5 by 4.
    const engine::Rect r = UICommon::RectIntersect(a, b);
    EXPECT_EQ(r.x, 5.0f);
    EXPECT_EQ(r.y, 6.0f);
    EXPECT_EQ(r.width, 5.0f);
    EXPECT_EQ(r.height, 4.0f);
    EXPECT_TRUE(UICommon::IsRectIntersect(a, b));
    const engine::Rect none = UICommon::RectIntersect(a, far);
    EXPECT_EQ(none.width, 0.0f);
    EXPECT_EQ(none.height, 0.0f);
    EXPECT_FALSE(UICommon::IsRectIntersect(a, far));
    EXPECT_FALSE(UICommon::IsRectIntersect(a, engine::Rect(10, 0, 5, 5)));  // touching edges only
}

// Reads a static shared by the whole process, so a test that clears the flag has to set it back.
TEST(UIUtil, StageMapStartsMarkedForRebuilding) { EXPECT_TRUE(UIUtil::s_statics.bStageMapChangedUI); }
