// The team talent and evolution table.
#include "data/AttributeTableReader.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

using TSA = TeamSpecialAttribute;
using TT = TSA::TeamAttributeType;
using Parsed = AttributeTableReader::Parsed<TSA::TeamAttributeData>;

template <class T, class Fill>
Parsed Make(std::shared_ptr<const T>& field, Fill fill) {
    return AttributeTableReader::Make<TSA::TeamAttributeData>(field, fill);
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

Parsed ReadKind(DataConf& c, TT type, const Attributes& n) {
    switch (type) {
        case TT::Reinforcement:
            return Make(c.m_teamAttributeReinforcement, [&](auto& r) { r.damage = n.FloatList("damage"); });
        case TT::UrgentTreatment:
            return Make(c.m_teamAttributeUrgentTreatment, [&](auto& r) {
                r.hpPercent = n.FloatList("hpPercent");
                r.frequency = n.Float("frequency");
            });
        case TT::SpecialTraining:
            return Make(c.m_teamAttributeSpecialTraining,
                        [&](auto& r) { r.hpMaxPercent = n.FloatList("hpMaxPercent"); });
        case TT::Armsmaster:
            return Make(c.m_teamAttributeArmsmaster, [&](auto& r) {
                r.clipPercent = n.FloatList("clipPercent");
                r.cdPercent = n.FloatList("cdPercent");
            });
        case TT::Biobomb:
            return Make(c.m_teamAttributeBiobomb, [&](auto& r) { r.proBomb = n.UInt16List("proBomb"); });
        case TT::LinkedLives:
            return Make(c.m_teamAttributeLinkedLives,
                        [&](auto& r) { r.proShareDamage = n.UInt16List("proShareDamage"); });
        case TT::LivingCells:
            return Make(c.m_teamAttributeLivingCells, [&](auto& r) {
                r.proResHp = n.UInt16List("proResHp");
                r.resHpPercent = n.Float("resHpPercent");
            });
        case TT::Mania:
            return Make(c.m_teamAttributeMania, [&](auto& r) {
                r.proCrit = n.UInt16List("proCrit");
                r.critDamagePercent = n.FloatList("critDamagePercent");
            });
        case TT::VolatileBomb:
            return Make(c.m_teamAttributeVolatileBomb, [&](auto& r) {
                r.proBomb = n.UInt16List("proBomb");
                r.stunTime = n.FloatList("stunTime");
            });
        case TT::ForceField:
            return Make(c.m_teamAttributeForceField, [&](auto& r) {
                r.proReduceDamage = n.UInt16List("proReduceDamage");
                r.reduceDamagePercent = n.Float("reduceDamagePercent");
            });
        case TT::Prayer:
            return Make(c.m_teamAttributePrayer,
                        [&](auto& r) { r.reduceDamagePercent = n.FloatList("reduceDamagePercent"); });
        case TT::ProlongedFirepower:
            return Make(c.m_teamAttributeProlongedFirepower, [&](auto& r) {
                r.skillEmplacementTimePercent = n.FloatList("skillEmplacementTimePercent");
            });
        case TT::Nanotech:
            return Make(c.m_teamAttributeNanotech,
                        [&](auto& r) { r.reduceDebuffPercent = n.FloatList("reduceDebuffPercent"); });
        case TT::SealingTechnique:
            return Make(c.m_teamAttributeSealingTechnique, [&](auto& r) { r.proCd = n.UInt16List("proCd"); });
        case TT::Stun:
            return Make(c.m_teamAttributeStun, [&](auto& r) {
                r.proStun = n.UInt16List("proStun");
                r.stunTime = n.Float("stunTime");
            });
        case TT::Freeze:
            return Make(c.m_teamAttributeFreeze, [&](auto& r) {
                r.proReduceMoveSpeedAndAttack = n.UInt16List("proReduceMoveSpeedAndAttack");
                r.reduceMoveSpeedAndAttackPercent = n.Float("reduceMoveSpeedAndAttackPercent");
                r.time = n.Float("time");
            });
        case TT::Splash:
            return Make(c.m_teamAttributeSplash,
                        [&](auto& r) { r.probability = n.UInt16List("probability"); });
        case TT::ShadowWalk:
            return Make(c.m_teamAttributeShadowWalk, [&](auto& r) { r.proDodge = n.UInt16List("proDodge"); });
        case TT::AimedShot:
            return Make(c.m_teamAttributeAimedShot,
                        [&](auto& r) { r.proIgnoreDefence = n.UInt16List("proIgnoreDefence"); });
        case TT::Resolve:
            return Make(c.m_teamAttributeResolve, [&](auto& r) {
                r.attackPercent = n.FloatList("attackPercent");
                r.hpReducePercent = n.Float("hpReducePercent");
            });
        case TT::Resurrection:
            return Make(c.m_teamAttributeResurrection, [&](auto& r) {
                r.proAvoidDead = n.UInt16List("proAvoidDead");
                r.resHpPercent = n.Float("resHpPercent");
            });
        case TT::RelentlessRage:
            return Make(c.m_teamAttributeRelentlessRage, [&](auto& r) {
                r.attackPercent = n.FloatList("attackPercent");
                r.proCrit = n.FloatList("proCrit");
            });
        case TT::Vampire:
            return Make(c.m_teamAttributeVampire, [&](auto& r) {
                r.proResHp = n.UInt16List("proResHp");
                r.resHpPercent = n.Float("resHpPercent");
            });
        case TT::Cooling:
            return Make(c.m_teamAttributeCooling, [&](auto& r) { r.proNoCd = n.UInt16List("proNoCd"); });
        case TT::Executioner:
            return Make(c.m_teamAttributeExecutioner, [&](auto& r) {
                r.probability = n.FloatList("probability");
                r.critTimes = n.Int("critTimes");
            });
        default:
            return {};
    }
}

}  // namespace

void DataConf::LoadTeamAttributeData(std::string_view text) {
    Document doc;
    Parse(doc, text, "team talent table");
    const Node root = doc.Root();

    // Talents. The per-kind fields are not cleared: a kind missing from this document keeps its last
    // record there.
    m_teamAttributeData = {};
    AttributeTableReader::ReadKinds<TT>(
        AllElements(RequiredElement(root, "Talent"), "Attribute"), kNames, m_teamAttributeData,
        [this](TT type, const Attributes& a) { return ReadKind(*this, type, a); },
        [](TT type) { return TSA::Name(type); }, "team talent table: the talent ");

    // Evolutions.
    m_teamAttributeEvolve = {};
    const std::vector<Node> evolves = AllElements(RequiredElement(root, "Evolve"), "Attribute");
    m_teamAttributeEvolve.Reserve(evolves.size());
    for (const Node& node : evolves) {
        static constexpr std::string_view kEvolveNames[] = {
            "name", "iconFileName", "index", "probability", "percent", "time", "description"};
        const Attributes a(node, kEvolveNames);
        auto evolve = std::make_shared<TSA::TeamAttributeEvolveData>();
        evolve->name = a.Text("name");
        evolve->iconFileName = a.Text("iconFileName");
        evolve->type = static_cast<TSA::TeamAttributeEvolveType>(a.Int("index"));
        evolve->probability = a.FloatList("probability");
        evolve->percent = a.FloatList("percent");
        evolve->time = a.Float("time");
        evolve->description = a.Text("description");
        evolve->effects = AttributeTableReader::Effects(node);
        const TSA::TeamAttributeEvolveType type = evolve->type;
        if (!m_teamAttributeEvolve.Add(type, std::move(evolve)))
            throw TableLoadError("team talent table: the evolution " + TSA::Name(type) + " occurs twice");
    }
}

void DataConf::LoadTeamAttribteDataFromDisk() {
    if (auto text = BuiltInDocument(FindServerTable(ConfigType::TeamSpecialAttribute)->builtInPath);
        text && !text->empty())
        LoadTeamAttributeData(*text);
}

std::shared_ptr<const TeamSpecialAttribute::TeamAttributeData> DataConf::GetTeamAttributeData(
    TeamSpecialAttribute::TeamAttributeType type) const {
    if (const auto* found = m_teamAttributeData.Find(type)) return *found;
    engine::Log::Warning("GetTeamAttributeData!!! type : " + TSA::Name(type));
    return nullptr;
}

std::shared_ptr<const TeamSpecialAttribute::TeamAttributeEvolveData> DataConf::GetTeamAttributeEvolveData(
    TeamSpecialAttribute::TeamAttributeEvolveType type) const {
    if (const auto* found = m_teamAttributeEvolve.Find(type)) return *found;
    engine::Log::Warning("GetTeamAttributeData!!! type : " + TSA::Name(type));
    return nullptr;
}

}  // namespace VornQel
