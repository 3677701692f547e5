// The enemy special-attribute table.
#include <functional>
#include <memory>
#include <string>

#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using engine::Log;
using qeltest::DataFixture;
using VornQel::DataConf;
using VornQel::SpecialAttribute;
using VornQel::TableLoadError;
using AT = SpecialAttribute::AttributeType;
using Effect = SpecialAttribute::SpecialAttributeEffectType;

namespace {

// The helpers nest: Attribute writes one entry, Attributes wraps any number of joined entries into
// a document, and One does both for a single entry.
class SpecialAttributeTest : public qeltest::TableTest {
protected:
    // A document of one attribute of that index with the given parameter attributes and children.
    static std::string One(int index, const std::string& params, const std::string& children = "") {
        return Attributes(Attribute(index, params, children));
    }
    // The name is built from the index, so kind 21 is called "n21", which lets a test tell these
    // records from those of the fixture. The params text is inserted as it stands and has to be
    // well-formed attributes; it may be empty.
    static std::string Attribute(int index, const std::string& params, const std::string& children = "") {
        return "<Attribute index=\"" + std::to_string(index) + "\" name=\"n" + std::to_string(index) +
               "\" effectFileName=\"unused\" description=\"d\" " + params + ">" + children + "</Attribute>";
    }
    static std::string Attributes(const std::string& body) {
        return "<SpecialAttributes>" + body + "</SpecialAttributes>";
    }

    // Loads within one test build on each other: the per-kind fields keep their records from one
    // load to the next.
    DataConf conf;
};

}  // namespace

TEST_F(SpecialAttributeTest, TheFullTableGivesEveryKindItsRecord) {
    conf.LoadSpecialAttributeData(DataFixture("SpecialAttributes.xml"));
    // The index in the document is the numeric value of the kind, and the table covers 1 to 32
    // without gaps.
    for (int i = 1; i <= 32; ++i) {
        const auto type = static_cast<AT>(i);
        auto record = conf.GetSpecialAttributeData(type);
        ASSERT_TRUE(record) << i;
        EXPECT_EQ(record->type, type);
        EXPECT_EQ(record->name, SpecialAttribute::Name(type));
        EXPECT_EQ(record->description, "Elite " + SpecialAttribute::Name(type));
    }
    // Neither the load nor the 32 lookups may log; a lookup that finds nothing would leave a
    // warning here.
    EXPECT_TRUE(Log::Captured().empty());

    // The per-kind fields hold the same records, with the parameters in their fields.
    EXPECT_EQ(conf.m_specialAttributeMania, conf.GetSpecialAttributeData(AT::Mania));
    EXPECT_EQ(conf.m_specialAttributeMania->proCrit, 20);
    EXPECT_FLOAT_EQ(conf.m_specialAttributeMania->critDamage, 0.5f);
    const auto& tornado = *conf.m_specialAttributeTornado;
    EXPECT_FLOAT_EQ(tornado.attFrequency, 2.0f);
    // A damage range is written as two numbers in one attribute and ends up in left and right.
    EXPECT_FLOAT_EQ(tornado.damage.left, 20.0f);
    EXPECT_FLOAT_EQ(tornado.damage.right, 30.0f);
    ASSERT_EQ(tornado.effects.size(), 1u);
    EXPECT_EQ(tornado.effects[0].type, Effect::Tornado);
    EXPECT_EQ(tornado.effects[0].bufferCount, 3);
    EXPECT_EQ(conf.m_specialAttributeBloodsucking->accumulate, 5);
    EXPECT_EQ(conf.m_specialAttributeSummon->zombie, 6);
    EXPECT_EQ(conf.m_specialAttributeSummon->zombieBomb, 2);
    EXPECT_FLOAT_EQ(conf.m_specialAttributePoisonClaw->damage.right, 0.03f);
    EXPECT_FLOAT_EQ(conf.m_specialAttributeRangeTerritory->normalDamage, 0.8f);
    // The Territory kind is kept in the field named RangeTerritory, so the field cannot be derived
    // from the name of the kind.
    EXPECT_EQ(conf.GetSpecialAttributeData(AT::Territory), conf.m_specialAttributeRangeTerritory);
    // Kinds without parameters still have their own class.
    EXPECT_TRUE(std::dynamic_pointer_cast<const SpecialAttribute::SpecialAttributeLifeLink>(
        conf.GetSpecialAttributeData(AT::LifeLink)));
    // No SpecialEffect children: an empty list.
    EXPECT_TRUE(conf.m_specialAttributeVariation->effects.empty());
}

TEST_F(SpecialAttributeTest, ReductionsAreStoredNotAbove0AndEverythingElseAsWritten) {
    // These are functions and not saved values because each load puts a new record into the field;
    // they have to read it after the load.
    const auto decay = [&] { return conf.m_specialAttributeDecay->reduceHpPercent; };
    const auto frost = [&] { return conf.m_specialAttributeRifrigerate->reduceSpeed; };
    const auto grindSpeed = [&] { return conf.m_specialAttributeGrind->reduceMoveSpeed; };
    const auto grindAtt = [&] { return conf.m_specialAttributeGrind->reduceAtt; };
    const auto harden = [&] { return conf.m_specialAttributeHarden->reduceDamage; };
    const auto weaken = [&] { return conf.m_specialAttributeRangeWeaken->reduceDamage; };
    // The other parameters these kinds require. Without them the load would throw before the value
    // under test could be checked.
    const std::string frozen = " probability=\"5\" frozenTime=\"1\"";
    const std::string grind = " duration=\"1\"";
    // A reduction is stored as minus its absolute value: 30 and -30 both become -30, and 0 stays
    // 0. The rule belongs to single fields: in kind 24 the move speed 0.3 turns into -0.3 while
    // reduceAtt stays 0.2, and kind 6 keeps either sign as written.
    const struct {
        int index;
        std::string params;
        std::function<float()> read;
        float stored;
    } cases[] = {
        {5, "reduceHpPercent=\"30\" frequency=\"1\"", decay, -30},
        {5, "reduceHpPercent=\"-30\" frequency=\"1\"", decay, -30},
        {5, "reduceHpPercent=\"0\" frequency=\"1\"", decay, 0},
        {7, "reduceSpeed=\"0.4\"" + frozen, frost, -0.4f},
        {7, "reduceSpeed=\"-0.4\"" + frozen, frost, -0.4f},
        {24, "reduceAtt=\"0.2\" reduceMoveSpeed=\"0.3\"" + grind, grindSpeed, -0.3f},
        {24, "reduceAtt=\"0.2\" reduceMoveSpeed=\"0.3\"" + grind, grindAtt, 0.2f},
        {6, "reduceDamage=\"0.3\"", harden, 0.3f},
        {6, "reduceDamage=\"-0.3\"", harden, -0.3f},
        {15, "reduceDamage=\"0.5\"", weaken, 0.5f},
    };
    for (const auto& c : cases) {
        // Each document holds only the kind under test, which is enough because a load does not
        // demand the other kinds.
        conf.LoadSpecialAttributeData(One(c.index, c.params));
        EXPECT_FLOAT_EQ(c.read(), c.stored) << c.params;
    }
}

TEST_F(SpecialAttributeTest, BadDocumentsFailToTheCallerAndKeepHalfReadRecordsOut) {
    conf.LoadSpecialAttributeData(DataFixture("SpecialAttributes.xml"));
    // Kept for comparison: the bad documents for kinds 7 and 26 below must not replace these two
    // records.
    const auto frostBefore = conf.m_specialAttributeRifrigerate;
    const auto tornadoBefore = conf.m_specialAttributeTornado;

    // Not a document: the previous table stays.
    EXPECT_THROW(conf.LoadSpecialAttributeData("<SpecialAttributes>"), TableLoadError);
    // Text that cannot be parsed fails before the old table is dropped, so lookups still work
    // afterwards.
    EXPECT_TRUE(conf.GetSpecialAttributeData(AT::Knell));

    // The entry of kind 7 is the half-read one: its reduceSpeed is a valid number and only the
    // probability fails, so a loader that published the record before filling it would be caught.
    const std::string bad[] = {
        One(19, "probability=\"1\" duration=\"1\" damage=\"5\""),  // a range of one number
        One(20, "probability=\"1\" duration=\"1\" damage=\"\""),
        One(26, "attFrequency=\"1\" damage=\"7\""),
        One(7, "reduceSpeed=\"0.4\" probability=\"x\" frozenTime=\"1\""),
        One(4, "proDodge=\"70000\""),  // not a 16-bit value
        One(1, ""),                    // a parameter of the kind is missing
        One(1, "damage=\"1\"", "<SpecialEffect type=\"2\"/>"),
        "<SpecialAttributes><Attribute name=\"no index\"/></SpecialAttributes>",
    };
    for (const std::string& doc : bad)
        EXPECT_THROW(conf.LoadSpecialAttributeData(doc), TableLoadError) << doc;
    // A record that failed half-way never became its kind's record.
    EXPECT_EQ(conf.m_specialAttributeRifrigerate, frostBefore);
    EXPECT_EQ(conf.m_specialAttributeTornado, tornadoBefore);
    // Equal pointers do not reveal a record changed in place; a probability still above 0 shows
    // that its content was kept too.
    EXPECT_GT(conf.m_specialAttributeRifrigerate->probability, 0);

    // A repeated index fails when it is added; the first record stays in the table and in its field.
    const std::string twice =
        Attributes(Attribute(21, "probability=\"10\"") + Attribute(4, "proDodge=\"9\"") +
                   Attribute(21, "probability=\"99\""));
    // The entries run 21, 4, 21, so the failure comes at the third.
    EXPECT_THROW(conf.LoadSpecialAttributeData(twice), TableLoadError);
    EXPECT_EQ(conf.m_specialAttributeKnell->probability, 10);
    EXPECT_EQ(conf.GetSpecialAttributeData(AT::Knell), conf.m_specialAttributeKnell);
    // The entry between the two duplicates keeps its new value 9: a load that fails part way does
    // not take back the records it had already completed.
    EXPECT_EQ(conf.m_specialAttributeDodge->proDodge, 9);
}

TEST_F(SpecialAttributeTest, KindsOutsideTheTableAreSkippedAndMissingKindsWarn) {
    conf.LoadSpecialAttributeData(DataFixture("SpecialAttributes.xml"));
    const auto tornado = conf.m_specialAttributeTornado;
    // The check for an empty log below is meant for the second load alone.
    Log::ClearCaptured();

    // The indexes 0, 33 and -1 lie just outside or below the range 1 to 32. They are passed over
    // before their missing parameters matter, and the valid entry after them is still read.
    conf.LoadSpecialAttributeData(Attributes(Attribute(0, "") + Attribute(33, "") + Attribute(-1, "") +
                                             Attribute(21, "probability=\"4\"")));
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(conf.GetSpecialAttributeData(AT::Knell)->name, "n21");
    EXPECT_EQ(conf.m_specialAttributeKnell->probability, 4);
    // Tornado is no longer in the table, while its field keeps the record of the last load that had it.
    EXPECT_FALSE(conf.GetSpecialAttributeData(AT::Tornado));
    // The warning comes from the lookup and not from the load: the log was still empty when the
    // load had finished.
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "GetSepecialAttributeData!!! type : Tornado"));
    // A filled field therefore does not prove that the current table has the kind; only the lookup
    // answers that.
    EXPECT_EQ(conf.m_specialAttributeTornado, tornado);
    EXPECT_FALSE(conf.GetSpecialAttributeData(AT::Random));
}
