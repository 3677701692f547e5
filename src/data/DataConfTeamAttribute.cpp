// The team talent and evolution table.
#include "data/AttributeTableReader.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableRecords.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

using TSA = TeamSpecialAttribute;
using TT = TSA::TeamAttributeType;
using Parsed = AttributeTableReader::Parsed<TSA::TeamAttributeData>;

// Deduces the concrete record type from the field, so that each fill function in ReadKind can use
// the members of its own talent. The result is expressed in the common base type of the talent
// table.
template <class T, class Fill>
Parsed Make(TableRecords::Arena& arena, std::shared_ptr<const T>& field, Fill fill) {
    return AttributeTableReader::Make<TSA::TeamAttributeData>(arena, field, fill);
}

// The talent's record with its per-level lists and values; no record for an index outside 0 to 24.
// Every name an Attribute element of the table may carry: the common ones, then each kind's own.
constexpr std::string_view kNames[] = {"index",
                                       "name",
                                       "iconFileName",
                                       "description",
                                       "damage",
                                       "hpPercent",
                                       "frequency",
                                       "hpMaxPercent",
                                       "clipPercent",
                                       "cdPercent",
                                       "proBomb",
                                       "proShareDamage",
                                       "proResHp",
                                       "resHpPercent",
                                       "proCrit",
                                       "critDamagePercent",
                                       "stunTime",
                                       "proReduceDamage",
                                       "reduceDamagePercent",
                                       "skillEmplacementTimePercent",
                                       "reduceDebuffPercent",
                                       "proCd",
                                       "proStun",
                                       "proReduceMoveSpeedAndAttack",
                                       "reduceMoveSpeedAndAttackPercent",
                                       "time",
                                       "probability",
                                       "proDodge",
                                       "proIgnoreDefence",
                                       "attackPercent",
                                       "hpReducePercent",
                                       "proAvoidDead",
                                       "proNoCd",
                                       "critTimes"};

// Lists are filled in place through the second argument, while single values are returned and
// assigned. A list carries one value per level and a single value holds for all levels, so the
// choice of reader decides whether a parameter can grow with the talent. Changing one needs the
// record's member and the document changed with it.
Parsed ReadKind(DataConf& c, TT type, const Attributes& n, TableRecords::Arena& arena) {
    switch (type) {
        case TT::Reinforcement:
            return Make(arena, c.m_teamAttributeReinforcement,
                        [&](auto& r) { n.FloatList("damage", r.damage); });
        case TT::UrgentTreatment:
            return Make(arena, c.m_teamAttributeUrgentTreatment, [&](auto& r) {
                // The healing share has a value per level, but the frequency below is one number
                // for the whole talent.
                n.FloatList("hpPercent", r.hpPercent);
                r.frequency = n.Float("frequency");
            });
        case TT::SpecialTraining:
            return Make(arena, c.m_teamAttributeSpecialTraining,
                        [&](auto& r) { n.FloatList("hpMaxPercent", r.hpMaxPercent); });
        case TT::Armsmaster:
            return Make(arena, c.m_teamAttributeArmsmaster, [&](auto& r) {
                // Two lists read independently of each other; nothing here compares their lengths.
                n.FloatList("clipPercent", r.clipPercent);
                n.FloatList("cdPercent", r.cdPercent);
            });
        case TT::Biobomb:
            return Make(arena, c.m_teamAttributeBiobomb,
                        [&](auto& r) { n.UInt16List("proBomb", r.proBomb); });
        case TT::LinkedLives:
            return Make(arena, c.m_teamAttributeLinkedLives,
                        [&](auto& r) { n.UInt16List("proShareDamage", r.proShareDamage); });
        case TT::LivingCells:
            return Make(arena, c.m_teamAttributeLivingCells, [&](auto& r) {
                // The chance varies by level and the amount restored does not. Resurrection and
                // Vampire pair a 16-bit list with a single resHpPercent in the same way.
                n.UInt16List("proResHp", r.proResHp);
                r.resHpPercent = n.Float("resHpPercent");
            });
        case TT::Mania:
            return Make(arena, c.m_teamAttributeMania, [&](auto& r) {
                // A list of 16-bit whole numbers here, whereas RelentlessRage reads the same
                // attribute name as a list of floats. The two must not be unified without changing
                // one of the records.
                n.UInt16List("proCrit", r.proCrit);
                n.FloatList("critDamagePercent", r.critDamagePercent);
            });
        case TT::VolatileBomb:
            return Make(arena, c.m_teamAttributeVolatileBomb, [&](auto& r) {
                n.UInt16List("proBomb", r.proBomb);
                // stunTime is a list for this talent but a single number for Stun, so the same
                // attribute name takes a different form in the two elements.
                n.FloatList("stunTime", r.stunTime);
            });
        case TT::ForceField:
            return Make(arena, c.m_teamAttributeForceField, [&](auto& r) {
                n.UInt16List("proReduceDamage", r.proReduceDamage);
                // One value for all levels, since it is the chance above that grows. Prayer has no
                // chance and makes the percentage itself the list.
                r.reduceDamagePercent = n.Float("reduceDamagePercent");
            });
        case TT::Prayer:
            return Make(arena, c.m_teamAttributePrayer,
                        [&](auto& r) { n.FloatList("reduceDamagePercent", r.reduceDamagePercent); });
        case TT::ProlongedFirepower:
            return Make(arena, c.m_teamAttributeProlongedFirepower, [&](auto& r) {
                n.FloatList("skillEmplacementTimePercent", r.skillEmplacementTimePercent);
            });
        case TT::Nanotech:
            return Make(arena, c.m_teamAttributeNanotech,
                        [&](auto& r) { n.FloatList("reduceDebuffPercent", r.reduceDebuffPercent); });
        case TT::SealingTechnique:
            return Make(arena, c.m_teamAttributeSealingTechnique,
                        [&](auto& r) { n.UInt16List("proCd", r.proCd); });
        case TT::Stun:
            return Make(arena, c.m_teamAttributeStun, [&](auto& r) {
                n.UInt16List("proStun", r.proStun);
                r.stunTime = n.Float("stunTime");
            });
        case TT::Freeze:
            return Make(arena, c.m_teamAttributeFreeze, [&](auto& r) {
                // Only the chance is a list; the strength and the time of the effect are the same
                // at each level.
                n.UInt16List("proReduceMoveSpeedAndAttack", r.proReduceMoveSpeedAndAttack);
                r.reduceMoveSpeedAndAttackPercent = n.Float("reduceMoveSpeedAndAttackPercent");
                r.time = n.Float("time");
            });
        case TT::Splash:
            // Whole numbers of 16 bits here, but floats for Executioner under the same attribute
            // name. A value such as 2.5 therefore suits only the latter.
            return Make(arena, c.m_teamAttributeSplash,
                        [&](auto& r) { n.UInt16List("probability", r.probability); });
        case TT::ShadowWalk:
            return Make(arena, c.m_teamAttributeShadowWalk,
                        [&](auto& r) { n.UInt16List("proDodge", r.proDodge); });
        case TT::AimedShot:
            return Make(arena, c.m_teamAttributeAimedShot,
                        [&](auto& r) { n.UInt16List("proIgnoreDefence", r.proIgnoreDefence); });
        case TT::Resolve:
            return Make(arena, c.m_teamAttributeResolve, [&](auto& r) {
                // The gain is listed by level, while the health figure beside it is one number
                // that applies to all of them.
                n.FloatList("attackPercent", r.attackPercent);
                r.hpReducePercent = n.Float("hpReducePercent");
            });
        case TT::Resurrection:
            return Make(arena, c.m_teamAttributeResurrection, [&](auto& r) {
                n.UInt16List("proAvoidDead", r.proAvoidDead);
                r.resHpPercent = n.Float("resHpPercent");
            });
        case TT::RelentlessRage:
            return Make(arena, c.m_teamAttributeRelentlessRage, [&](auto& r) {
                n.FloatList("attackPercent", r.attackPercent);
                // Read as floats to match this record's member, unlike the proCrit of Mania.
                n.FloatList("proCrit", r.proCrit);
            });
        case TT::Vampire:
            return Make(arena, c.m_teamAttributeVampire, [&](auto& r) {
                n.UInt16List("proResHp", r.proResHp);
                r.resHpPercent = n.Float("resHpPercent");
            });
        case TT::Cooling:
            return Make(arena, c.m_teamAttributeCooling,
                        [&](auto& r) { n.UInt16List("proNoCd", r.proNoCd); });
        case TT::Executioner:
            return Make(arena, c.m_teamAttributeExecutioner, [&](auto& r) {
                n.FloatList("probability", r.probability);
                // The only value in this switch read with Int, so it is a whole number, shared by
                // all levels.
                r.critTimes = n.Int("critTimes");
            });
        // A number that names no talent gives an empty result: no record is made and no field of c
        // changes.
        default:
            return {};
    }
}

}  // namespace

// Loads two tables from one document, talents first and evolutions second. A text that fails to
// parse changes neither. A failure among the talents stops the load before the evolution table is
// cleared, so the evolutions of the previous load are still there. Errors pass on to the caller.
void DataConf::LoadTeamAttributeData(std::string_view text) {
    Document doc;
    Parse(doc, text, "team talent table");
    // The nodes below belong to doc, which therefore has to live until the end of the function.
    const Node root = doc.Root();

    // Talents. The per-kind fields are not cleared: a kind missing from this document keeps its last
    // record there.
    m_teamAttributeData = {};
    // ReadKinds handles the common part of each talent and calls back into ReadKind for the rest;
    // the lambda supplies this object, whose fields are filled. TSA::Name accepts both talent and
    // evolution types, so it is wrapped in a lambda that fixes the talent one.
    AttributeTableReader::ReadKinds<TT>(
        RequiredElement(root, "Talent"), kNames, m_teamAttributeData,
        [this](TT type, const Attributes& a, TableRecords::Arena& arena) {
            return ReadKind(*this, type, a, arena);
        },
        [](TT type) { return TSA::Name(type); }, "team talent table: the talent ");

    // Evolutions.
    m_teamAttributeEvolve = {};
    const Node evolves = RequiredElement(root, "Evolve");
    // The elements are counted first so that the table gets its room in one step instead of
    // growing while records are added. With 6 "Attribute" elements it reserves 6 places.
    m_teamAttributeEvolve.Reserve(CountElements(evolves, "Attribute"));
    // The arena ends with this function while its records live on in the table, so the pointers it
    // hands out have to keep the chunks alive.
    TableRecords::Arena arena;  // the evolutions share their chunks
    EachElement(evolves, "Attribute", [&](const Node& node) {
        // The evolutions have their own short list of permitted names, separate from kNames. A
        // parameter added to the reading below has to be entered here too.
        static constexpr std::string_view kEvolveNames[] = {
            "name", "iconFileName", "index", "probability", "percent", "time", "description"};
        const Attributes a(node, kEvolveNames);
        // The record's texts start empty: appending fills them without the checks of an assignment for a
        // text that overlaps its own.
        auto evolve = arena.Make<TSA::TeamAttributeEvolveData>();
        evolve->name.append(a.Text("name"));
        evolve->iconFileName.append(a.Text("iconFileName"));
        evolve->type = static_cast<TSA::TeamAttributeEvolveType>(a.Int("index"));
        // Both lists are filled in place, as for the talents, while time is a single number.
        a.FloatList("probability", evolve->probability);
        a.FloatList("percent", evolve->percent);
        evolve->time = a.Float("time");
        evolve->description.append(a.Text("description"));
        // Takes the element itself and not the attribute reader a, which knows only the names
        // listed above.
        evolve->effects = AttributeTableReader::Effects(node);
        // Copied out before the record is moved into the table. Reading evolve->type inside the
        // Add call could happen after the move, and the message for a duplicate needs the type as
        // well.
        const TSA::TeamAttributeEvolveType type = evolve->type;
        // Add refuses a second record under the same type. The exception leaves the loop, so the
        // talents and the evolutions added before the duplicate remain in their tables.
        if (!m_teamAttributeEvolve.Add(type, std::move(evolve)))
            throw TableLoadError("team talent table: the evolution " + TSA::Name(type) + " occurs twice");
    });
}

// FindServerTable must have an entry for ConfigType::TeamSpecialAttribute, as its result is
// dereferenced at once. Without a document, or with an empty one, both team tables stay as they
// are.
void DataConf::LoadTeamAttribteDataFromDisk() {
    if (auto text = BuiltInDocument(FindServerTable(ConfigType::TeamSpecialAttribute)->builtInPath);
        text && !text->empty())
        LoadTeamAttributeData(*text);
}

// The result shares ownership with the table, so a record in use outlives a reload, but it then
// still shows the old values. Code that wants the new ones has to ask again.
std::shared_ptr<const TeamSpecialAttribute::TeamAttributeData> DataConf::GetTeamAttributeData(
    TeamSpecialAttribute::TeamAttributeType type) const {
    if (const auto* found = m_teamAttributeData.Find(type)) return *found;
    // No entry means a warning and null, not an exception, so a caller must be ready for a talent
    // that the document left out.
    engine::Log::Warning("GetTeamAttributeData!!! type : " + TSA::Name(type));
    return nullptr;
}

// Searches only the evolution table; talents and evolutions have separate enums and separate
// tables, so equal numbers in the two do not collide. Null stands for an evolution without an
// entry.
std::shared_ptr<const TeamSpecialAttribute::TeamAttributeEvolveData> DataConf::GetTeamAttributeEvolveData(
    TeamSpecialAttribute::TeamAttributeEvolveType type) const {
    if (const auto* found = m_teamAttributeEvolve.Find(type)) return *found;
    engine::Log::Warning("GetTeamAttributeData!!! type : " + TSA::Name(type));
    return nullptr;
}

}  // namespace VornQel
