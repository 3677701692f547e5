// The team talent and evolution table, and talent and evolution values by level.
#include <cstdint>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataTestSupport.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"
#include "net/CheckUpdateScript.h"

using engine::Log;
using qeltest::DataFixture;
using qeltest::Replaced;
using VornQel::DataConf;
using VornQel::TableLoadError;
using VornQel::TeamSpecialAttribute;
using TT = TeamSpecialAttribute::TeamAttributeType;
using ET = TeamSpecialAttribute::TeamAttributeEvolveType;

namespace {

// Tests here load either the full fixture table or a small document put together by the helpers
// below. No test starts a log capture itself, so the checks on captured lines depend on the base
// fixture for it.
class TeamTalentTest : public qeltest::TableTest {
protected:
    // A document with these talent and evolution attributes.
    static std::string Doc(const std::string& talents, const std::string& evolves = "") {
        // Both sections are written even when their text is empty, so a test that needs one
        // missing has to spell out the whole document by hand.
        return "<TeamSpecialAttribute><Talent>" + talents + "</Talent><Evolve>" + evolves +
               "</Evolve></TeamSpecialAttribute>";
    }
    static std::string Talent(int index, const std::string& params) {
        // The params text goes in as it is and must hold complete attributes with their quotes,
        // such as proBomb="1,2,3". The index is signed so that a number like -1 can be tried.
        return "<Attribute index=\"" + std::to_string(index) + "\" name=\"t" + std::to_string(index) +
               "\" iconFileName=\"i\" description=\"d\" " + params + "/>";
    }
    static std::string Evolve(int index, const std::string& probability) {
        // Percent and time are fixed and good, so a failure can be put down to the index or the
        // probability. An empty probability gives an attribute that is present but blank, which is
        // not the same as a missing one.
        return "<Attribute name=\"e\" iconFileName=\"i\" index=\"" + std::to_string(index) +
               "\" probability=\"" + probability + "\" percent=\"0.5\" time=\"1\" description=\"d\"/>";
    }

    // GoogleTest builds a new fixture object for each test, so records loaded by one test are not
    // seen by the next.
    DataConf conf;
};

// The data holder reads the device id from the settings store: keep it in a private folder.
class TeamTalentBootTest : public qeltest::DataFolderTest {};

}  // namespace

TEST_F(TeamTalentTest, TheFullTableGivesEveryTalentAndEvolutionItsRecord) {
    conf.LoadTeamAttributeData(DataFixture("TeamSpecialAttributes.xml"));
    for (int i = 0; i <= 24; ++i) {
        const auto type = static_cast<TT>(i);
        auto record = conf.GetTeamAttributeData(type);
        // The record is dereferenced right after this, so a missing one has to end the test here.
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(record->type, type);
        EXPECT_EQ(record->name, TeamSpecialAttribute::Name(type));
    }
    for (int i = 0; i <= 9; ++i) {
        const auto type = static_cast<ET>(i);
        auto record = conf.GetTeamAttributeEvolveData(type);
        ASSERT_TRUE(record) << i;
        // The enum type picks the overload of Name: value 0 as a TT and value 0 as an ET are
        // different kinds.
        EXPECT_EQ(record->name, TeamSpecialAttribute::Name(type));
    }
    // This comes after both loops, so it also shows that lookups which find their record log
    // nothing.
    EXPECT_TRUE(Log::Captured().empty());

    // A talent can be reached through its own field or through the table, and both ways must lead
    // to the same record.
    EXPECT_EQ(conf.m_teamAttributeBiobomb, conf.GetTeamAttributeData(TT::Biobomb));
    EXPECT_EQ(conf.m_teamAttributeBiobomb->proBomb, (std::vector<std::uint16_t>{2, 4, 6, 8, 10}));
    EXPECT_EQ(conf.m_teamAttributeBiobomb->iconFileName, "talent_04");
    const auto& freeze = *conf.m_teamAttributeFreeze;
    EXPECT_EQ(freeze.proReduceMoveSpeedAndAttack.size(), 5u);
    EXPECT_FLOAT_EQ(freeze.reduceMoveSpeedAndAttackPercent, 0.3f);
    EXPECT_FLOAT_EQ(freeze.time, 2.0f);
    EXPECT_EQ(conf.m_teamAttributeExecutioner->critTimes, 3);
    ASSERT_EQ(conf.m_teamAttributeRelentlessRage->effects.size(), 1u);
    EXPECT_EQ(conf.m_teamAttributeRelentlessRage->effects[0].type,
              VornQel::SpecialAttribute::SpecialAttributeEffectType::Relentless);
    const auto weak = conf.GetTeamAttributeEvolveData(ET::Weak);
    // One value is still read as a list, here of size one. The test of values by level uses this
    // record for its single value case.
    EXPECT_EQ(weak->probability, (std::vector<float>{2.5f}));
    EXPECT_FLOAT_EQ(weak->time, 3.0f);
    EXPECT_EQ(weak->iconFileName, "evolve_01");
}

TEST_F(TeamTalentTest, ValuesByLevelStayInsideTheirArrays) {
    conf.LoadTeamAttributeData(DataFixture("TeamSpecialAttributes.xml"));
    const auto& damage = conf.m_teamAttributeReinforcement->damage;                 // 0.05 .. 0.25
    const auto& chance = conf.m_teamAttributeStun->proStun;                         // 2 .. 10
    // These references point into records that conf holds, while the handles returned by the
    // lookups are gone after the statement. Another load on conf in this test could leave them
    // dangling.
    const auto& broken = conf.GetTeamAttributeEvolveData(ET::Broken)->probability;  // 3 values
    const auto& weak = conf.GetTeamAttributeEvolveData(ET::Weak)->probability;      // 1 value
    struct Case {
        const char* what;
        float value;
        float expected;
        bool error;
    };
    // The values are worked out while this array is being filled, so the error lines are already
    // logged before the loops run. Levels count from 1. Past the end the last value is used: level
    // 6 of 5 values gives 0.25 with an error. Level 0 gives the first value, also with an error. A
    // single evolution value holds for level 3 without an error, and an empty list gives 0 with
    // one.
    const Case cases[] = {
        {"talent level 1", TeamSpecialAttribute::LevelValue(damage, 1), 0.05f, false},
        {"talent level 5", TeamSpecialAttribute::LevelValue(damage, 5), 0.25f, false},
        {"talent past its array", TeamSpecialAttribute::LevelValue(damage, 6), 0.25f, true},
        {"talent level 0", TeamSpecialAttribute::LevelValue(damage, 0), 0.05f, true},
        {"chance level 3", static_cast<float>(TeamSpecialAttribute::LevelValue(chance, 3)), 6, false},
        {"evolution level 2", TeamSpecialAttribute::EvolveValue(broken, 2), 3.0f, false},
        {"evolution past its array", TeamSpecialAttribute::EvolveValue(broken, 4), 4.5f, true},
        {"single value at level 3", TeamSpecialAttribute::EvolveValue(weak, 3), 2.5f, false},
        {"empty array", TeamSpecialAttribute::LevelValue(std::vector<float>{}, 1), 0.0f, true},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.value, c.expected) << c.what;
    int errors = 0;
    // The comparison adds 0 or 1 for each line. Four cases expect an error, so the total must be
    // 4; a mismatch shows that the count is off but not which case caused it.
    for (const auto& line : Log::Captured()) errors += line.level == Log::Level::Error;
    int expectedErrors = 0;
    for (const Case& c : cases) expectedErrors += c.error;
    EXPECT_EQ(errors, expectedErrors);
}

TEST_F(TeamTalentTest, DocumentEdgeCases) {
    conf.LoadTeamAttributeData(DataFixture("TeamSpecialAttributes.xml"));
    // This handle from the full table is kept to show later that neither a table without Stun nor
    // a failed Stun row changes the field.
    const auto stun = conf.m_teamAttributeStun;
    Log::ClearCaptured();

    // Indexes outside the talents are skipped; a list holds as many values as it has pieces.
    conf.LoadTeamAttributeData(
        Doc(Talent(25, "") + Talent(-1, "") + Talent(4, "proBomb=\"1,2,3\""), Evolve(5, "7")));
    EXPECT_EQ(conf.m_teamAttributeBiobomb->proBomb, (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(conf.GetTeamAttributeEvolveData(ET::Stealth)->probability, (std::vector<float>{7}));
    EXPECT_TRUE(Log::Captured().empty());
    // Kinds the new text lacks: no record in the table (a warning), the field keeps the older record.
    EXPECT_FALSE(conf.GetTeamAttributeData(TT::Stun));
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "GetTeamAttributeData!!! type : Stun"));
    EXPECT_EQ(conf.m_teamAttributeStun, stun);
    EXPECT_FALSE(conf.GetTeamAttributeEvolveData(ET::Blessed));
    // The evolution lookup warns with the same GetTeamAttributeData text as the talent lookup, so
    // the kind's name is what tells the two lines apart.
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "GetTeamAttributeData!!! type : Blessed"));

    // More levels than a record keeps in place read whole.
    Log::ClearCaptured();
    conf.LoadTeamAttributeData(
        Doc(Talent(0, "damage=\"1,2,3,4,5,6,7,8,9,10,11,12\"") + Talent(4, "proBomb=\"1,2,3,4,5,6,7,8,9\""),
            Evolve(5, "1,2,3,4,5,6,7,8,9,10")));
    EXPECT_EQ(conf.m_teamAttributeReinforcement->damage,
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The bound is the size of the list and not a fixed number of levels: level 12 of 12 values
    // reads the last one and logs no error.
    EXPECT_FLOAT_EQ(TeamSpecialAttribute::LevelValue(conf.m_teamAttributeReinforcement->damage, 12), 12);
    EXPECT_EQ(conf.m_teamAttributeBiobomb->proBomb, (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FLOAT_EQ(
        TeamSpecialAttribute::EvolveValue(conf.GetTeamAttributeEvolveData(ET::Stealth)->probability, 10), 10);
    EXPECT_TRUE(Log::Captured().empty());

    // Failures reach the caller; a talent that failed half-way never becomes its kind's record.
    const std::string bad[] = {
        Doc(Talent(4, "proBomb=\"1,,3\"")),
        Doc(Talent(14, "proStun=\"1,2\"")),  // "stunTime" missing
        Doc(Talent(14, "proStun=\"1,-2\" stunTime=\"1\"")),
        Doc(Talent(4, "proBomb=\"1\"") + Talent(4, "proBomb=\"2\"")),
        Doc(Talent(4, "proBomb=\"1\""), Evolve(2, "1") + Evolve(2, "2")),
        Doc(Talent(4, "proBomb=\"1\""), Evolve(2, "")),
        "<TeamSpecialAttribute><Evolve/></TeamSpecialAttribute>",
        "<TeamSpecialAttribute><Talent/></TeamSpecialAttribute>",
        "<TeamSpecialAttribute>",
    };
    for (const std::string& doc : bad) EXPECT_THROW(conf.LoadTeamAttributeData(doc), TableLoadError) << doc;
    // Three of the documents above carry a broken talent 14 or none at all, yet the field still
    // holds the record from the full table.
    EXPECT_EQ(conf.m_teamAttributeStun, stun);
    // Loads are not rolled back. The fifth and sixth documents hold a good talent 4 and fail in
    // their evolutions, so the field ends with their single 1 and not with the nine values loaded
    // before.
    EXPECT_EQ(conf.m_teamAttributeBiobomb->proBomb, (std::vector<std::uint16_t>{1}));

    // A failure among the talents leaves the evolutions of the last load.
    conf.LoadTeamAttributeData(DataFixture("TeamSpecialAttributes.xml"));
    // Loading the full table first puts all evolutions back, since the small documents above
    // replaced them. The changed text then fails on a talent number that is not a number.
    EXPECT_THROW(conf.LoadTeamAttributeData(Replaced(DataFixture("TeamSpecialAttributes.xml"),
                                                     "critTimes=\"3\"", "critTimes=\"three\"")),
                 TableLoadError);
    EXPECT_TRUE(conf.GetTeamAttributeEvolveData(ET::Blessed));
    // The load threw, but the talent table is not left empty by it.
    EXPECT_TRUE(conf.GetTeamAttributeData(TT::Cooling));
}

// The boot scene hands cached server tables 6 and 7 to these loaders.
TEST_F(TeamTalentBootTest, TheCachedTablesReachTheirLoaders) {
    using ConfigType = DataConf::ConfigType;
    // The call takes a table number and the text but no DataConf, so the result has to be looked
    // up in the shared one from DataCenter.
    VornQel::CheckUpdateScript::LoadConfigData(ConfigType::SpecialAttribute,
                                               DataFixture("SpecialAttributes.xml"));
    VornQel::CheckUpdateScript::LoadConfigData(ConfigType::TeamSpecialAttribute,
                                               DataFixture("TeamSpecialAttributes.xml"));
    DataConf& conf = VornQel::DataCenter::Conf();
    EXPECT_TRUE(conf.m_specialAttributeLifeLink);
    // Evolutions are read after the talents, so finding one shows that the load got past the first
    // section.
    EXPECT_TRUE(conf.GetTeamAttributeEvolveData(ET::Dumdum));
}
