// The enemy special-attribute table: one record per elite attribute kind.
#include "data/AttributeTableReader.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableRecords.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

using SA = SpecialAttribute;
using AT = SA::AttributeType;
using Parsed = AttributeTableReader::Parsed<SA::SpecialAttributeData>;

// Reductions are stored not above 0, so a document may write them either way.
float NotAbove0(float value) { return value > 0 ? -value : value; }

// T is deduced from the field, so a case in ReadKind names only the field and its fill function
// receives the record in that kind's own type. This wrapper fixes the common base type that the
// table stores.
template <class T, class Fill>
Parsed Make(TableRecords::Arena& arena, std::shared_ptr<const T>& field, Fill fill) {
    return AttributeTableReader::Make<SA::SpecialAttributeData>(arena, field, fill);
}

// The kind's record with its parameters read in table order; no record for an index outside 1 to 32.
// Every name an Attribute element of the table may carry: the common ones, then each kind's own.
constexpr std::string_view kNames[] = {"index",           "name",
                                       "description",     "damage",
                                       "proCrit",         "critDamage",
                                       "attFrequency",    "addMoveSpeedPercent",
                                       "proDodge",        "reduceHpPercent",
                                       "frequency",       "reduceDamage",
                                       "reduceSpeed",     "probability",
                                       "frozenTime",      "hpMax",
                                       "duration",        "addSpeedPercent",
                                       "accumulate",      "normalDamage",
                                       "bombDamage",      "hp",
                                       "reduceAtt",       "reduceMoveSpeed",
                                       "newHp",           "poisonDuration",
                                       "poisonFrequency", "zombie",
                                       "zombieBomb"};

// The kind alone decides which attributes are read and which field of c takes part; c is not const
// because Make is handed that field by reference. A new kind needs a case here, a field in
// DataConf and, for a parameter name not used so far, an entry in kNames.
Parsed ReadKind(DataConf& c, AT type, const Attributes& n, TableRecords::Arena& arena) {
    switch (type) {
        case AT::Reinforcement:
            return Make(arena, c.m_specialAttributeReinforcement,
                        [&](auto& r) { r.damage = n.Float("damage"); });
        case AT::Mania:
            return Make(arena, c.m_specialAttributeMania, [&](auto& r) {
                // Names that start with "pro" and the probability values are read as 16-bit whole
                // numbers in this table, while percentages, damages and times are read as floats.
                // The type of the record's member has to match the reader chosen.
                r.proCrit = n.UInt16("proCrit");
                r.critDamage = n.Float("critDamage");
            });
        case AT::Rapid:
            return Make(arena, c.m_specialAttributeRapid, [&](auto& r) {
                r.attFrequency = n.Float("attFrequency");
                r.addMoveSpeedPercent = n.Float("addMoveSpeedPercent");
            });
        case AT::Dodge:
            return Make(arena, c.m_specialAttributeDodge,
                        [&](auto& r) { r.proDodge = n.UInt16("proDodge"); });
        case AT::Decay:
            return Make(arena, c.m_specialAttributeDecay, [&](auto& r) {
                // NotAbove0 settles the sign: 5 and -5 in the document both become -5, and 0 stays
                // 0. Code that uses the value can therefore add it without asking how the document
                // wrote it.
                r.reduceHpPercent = NotAbove0(n.Float("reduceHpPercent"));
                r.frequency = n.Float("frequency");
            });
        case AT::Harden:
            // Stored with the sign the document gives, as are the reduceDamage values of Electric
            // and RangeWeaken and the reduceAtt of Grind. NotAbove0 is applied only to
            // reduceHpPercent, reduceSpeed and reduceMoveSpeed.
            return Make(arena, c.m_specialAttributeHarden,
                        [&](auto& r) { r.reduceDamage = n.Float("reduceDamage"); });
        case AT::Rifrigerate:
            return Make(arena, c.m_specialAttributeRifrigerate, [&](auto& r) {
                r.reduceSpeed = n.Float("reduceSpeed");
                r.probability = n.UInt16("probability");
                // The sign is settled one step after the reading, which keeps the attributes in
                // table order. A reduceSpeed of 0.3 is held as 0.3 for a moment and then as -0.3.
                r.reduceSpeed = NotAbove0(r.reduceSpeed);
                r.frozenTime = n.Float("frozenTime");
            });
        case AT::Electric:
            return Make(arena, c.m_specialAttributeElectric, [&](auto& r) {
                r.probability = n.UInt16("probability");
                r.reduceDamage = n.Float("reduceDamage");
            });
        case AT::Variation:
            return Make(arena, c.m_specialAttributeVariation, [&](auto& r) {
                // The same three parameter names also serve Reinforcement and Rapid, but the
                // values land in this kind's own record, so the kinds can be tuned apart from each
                // other.
                r.damage = n.Float("damage");
                r.attFrequency = n.Float("attFrequency");
                r.addMoveSpeedPercent = n.Float("addMoveSpeedPercent");
            });
        case AT::Hellfire:
            return Make(arena, c.m_specialAttributeHellfire,
                        [&](auto& r) { r.frequency = n.Float("frequency"); });
        case AT::Strengthen:
            return Make(arena, c.m_specialAttributeStrengthen, [&](auto& r) { r.hpMax = n.Float("hpMax"); });
        case AT::Endure:
            return Make(arena, c.m_specialAttributeEndure, [&](auto& r) {
                r.probability = n.UInt16("probability");
                r.duration = n.Float("duration");
            });
        case AT::DeadSpawnBomb:
            return Make(arena, c.m_specialAttributeDeadSpawnBomb,
                        [&](auto& r) { r.probability = n.UInt16("probability"); });
        case AT::Bloodsucking:
            return Make(arena, c.m_specialAttributeBloodsucking, [&](auto& r) {
                r.addSpeedPercent = n.Float("addSpeedPercent");
                // One number here, as for Reinforcement, Variation, PusBlood, Bomb and
                // LiquidNitrogen. PoisonClaw, Exacerbate and Tornado read the same attribute name
                // as a range, so the form of "damage" in the document depends on the kind.
                r.damage = n.Float("damage");
                r.duration = n.Float("duration");
                r.accumulate = n.UInt16("accumulate");
            });
        case AT::RangeWeaken:
            return Make(arena, c.m_specialAttributeRangeWeaken,
                        [&](auto& r) { r.reduceDamage = n.Float("reduceDamage"); });
        case AT::Territory:
            // The field is called RangeTerritory although the kind is Territory; a search for the
            // kind's name with the usual prefix does not find it.
            return Make(arena, c.m_specialAttributeRangeTerritory, [&](auto& r) {
                r.critDamage = n.Float("critDamage");
                r.normalDamage = n.Float("normalDamage");
            });
        case AT::StrickBack:
            return Make(arena, c.m_specialAttributeStrickBack, [&](auto& r) {
                r.bombDamage = n.Float("bombDamage");
                r.frozenTime = n.Float("frozenTime");
                r.probability = n.UInt16("probability");
            });
        case AT::InvalidSkill:
            // No parameters of its own, hence the empty fill function. The record is still made,
            // so the kind differs from the default branch, which yields none. Vampire and LifeLink
            // work the same way.
            return Make(arena, c.m_specialAttributeInvalidSkill, [](auto&) {});
        case AT::PoisonClaw:
            return Make(arena, c.m_specialAttributePoisonClaw, [&](auto& r) {
                r.probability = n.UInt16("probability");
                r.duration = n.Float("duration");
                // FloatRange, not Float: the member holds a range, so this kind cannot share a
                // fill function with one whose damage is a single number.
                r.damage = n.FloatRange("damage");
            });
        case AT::Exacerbate:
            return Make(arena, c.m_specialAttributeExacerbate, [&](auto& r) {
                r.probability = n.UInt16("probability");
                r.duration = n.Float("duration");
                r.damage = n.FloatRange("damage");
            });
        case AT::Knell:
            return Make(arena, c.m_specialAttributeKnell,
                        [&](auto& r) { r.probability = n.UInt16("probability"); });
        case AT::Elegy:
            return Make(arena, c.m_specialAttributeElegy, [&](auto& r) {
                r.frequency = n.Float("frequency");
                r.hp = n.Float("hp");
            });
        case AT::Vampire:
            return Make(arena, c.m_specialAttributeVampire, [](auto&) {});
        case AT::Grind:
            return Make(arena, c.m_specialAttributeGrind, [&](auto& r) {
                r.reduceAtt = n.Float("reduceAtt");
                // Of the two reductions only the move speed has its sign settled; reduceAtt above
                // keeps the sign it was written with.
                r.reduceMoveSpeed = NotAbove0(n.Float("reduceMoveSpeed"));
                r.duration = n.Float("duration");
            });
        case AT::Split:
            return Make(arena, c.m_specialAttributeSplit, [&](auto& r) {
                // Two separate values from two attributes; neither is derived from the other here.
                r.hp = n.Float("hp");
                r.newHp = n.Float("newHp");
            });
        case AT::Tornado:
            return Make(arena, c.m_specialAttributeTornado, [&](auto& r) {
                r.attFrequency = n.Float("attFrequency");
                r.damage = n.FloatRange("damage");
            });
        case AT::God:
            return Make(arena, c.m_specialAttributeGod, [&](auto& r) {
                r.frequency = n.Float("frequency");
                r.duration = n.Float("duration");
            });
        case AT::PusBlood:
            return Make(arena, c.m_specialAttributePusBlood, [&](auto& r) {
                r.frequency = n.Float("frequency");
                r.damage = n.Float("damage");
                r.poisonDuration = n.Float("poisonDuration");
                r.poisonFrequency = n.Float("poisonFrequency");
            });
        case AT::Bomb:
            return Make(arena, c.m_specialAttributeBomb, [&](auto& r) {
                r.frequency = n.Float("frequency");
                r.damage = n.Float("damage");
            });
        case AT::LiquidNitrogen:
            return Make(arena, c.m_specialAttributeLiquidNitrogen, [&](auto& r) {
                r.frequency = n.Float("frequency");
                r.damage = n.Float("damage");
                r.frozenTime = n.Float("frozenTime");
            });
        case AT::Summon:
            return Make(arena, c.m_specialAttributeSummon, [&](auto& r) {
                r.frequency = n.Float("frequency");
                // Both are whole numbers of 16 bits, unlike the floats around them, so a fraction
                // has no place in the document for these two.
                r.zombie = n.UInt16("zombie");
                r.zombieBomb = n.UInt16("zombieBomb");
                r.addSpeedPercent = n.Float("addSpeedPercent");
            });
        case AT::LifeLink:
            return Make(arena, c.m_specialAttributeLifeLink, [](auto&) {});
        // Takes in Random as well as numbers that name no kind. The empty result carries no
        // record, and no field of c is touched.
        default:
            return {};
    }
}

}  // namespace

// Replaces the table from a text. Parsing comes before the clearing, so a text that the parser
// rejects leaves the earlier table as it was; an error during the reading of the kinds comes after
// it, when the earlier entries are already gone. Errors pass on to the caller.
void DataConf::LoadSpecialAttributeData(std::string_view text) {
    Document doc;
    Parse(doc, text, "special-attribute table");
    // The per-kind fields are not cleared: a kind missing from this document keeps its last record there.
    m_specialAttributeData = {};

    // ReadKinds walks the elements and calls back for each kind's own part; the lambda only adds
    // this object, whose fields ReadKind needs. SA::Name and the text after it serve the error
    // messages.
    AttributeTableReader::ReadKinds<AT>(
        doc.Root(), kNames, m_specialAttributeData,
        [this](AT type, const Attributes& a, TableRecords::Arena& arena) {
            return ReadKind(*this, type, a, arena);
        },
        SA::Name, "special-attribute table: the attribute ");
}

// The table entry is dereferenced without a test, so FindServerTable must know
// ConfigType::SpecialAttribute. A document that is missing or empty leaves the present table
// alone, because the loader that clears it is not called.
void DataConf::LoadSpecialAttribteDataFromDisk() {
    if (auto text = BuiltInDocument(FindServerTable(ConfigType::SpecialAttribute)->builtInPath);
        text && !text->empty())
        LoadSpecialAttributeData(*text);
}

// The caller shares ownership of the record, so one it holds on to stays valid when a later load
// empties the table. It is const because other callers see the same object.
std::shared_ptr<const SpecialAttribute::SpecialAttributeData> DataConf::GetSpecialAttributeData(
    SpecialAttribute::AttributeType type) const {
    if (const auto* found = m_specialAttributeData.Find(type)) return *found;
    // A kind without an entry is logged and answered with null, so callers have to test the result
    // before they use it.
    engine::Log::Warning("GetSepecialAttributeData!!! type : " + SA::Name(type));
    return nullptr;
}

}  // namespace VornQel
