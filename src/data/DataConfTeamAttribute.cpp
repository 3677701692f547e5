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
Parsed ReadKind(DataConf& c, TT type, const pugi::xml_node& n) {
    switch (type) {
        case TT::Reinforcement:
            return Make(c.m_teamAttributeReinforcement, [&](auto& r) { r.damage = FloatList(n, "damage"); });
        case TT::UrgentTreatment:
            return Make(c.m_teamAttributeUrgentTreatment, [&](auto& r) {
                r.hpPercent = FloatList(n, "hpPercent");
                r.frequency = Float(n, "frequency");
            });
        case TT::SpecialTraining:
            return Make(c.m_teamAttributeSpecialTraining,
                        [&](auto& r) { r.hpMaxPercent = FloatList(n, "hpMaxPercent"); });
        case TT::Armsmaster:
            return Make(c.m_teamAttributeArmsmaster, [&](auto& r) {
                r.clipPercent = FloatList(n, "clipPercent");
                r.cdPercent = FloatList(n, "cdPercent");
            });
        case TT::Biobomb:
            return Make(c.m_teamAttributeBiobomb, [&](auto& r) { r.proBomb = UInt16List(n, "proBomb"); });
        case TT::LinkedLives:
            return Make(c.m_teamAttributeLinkedLives,
                        [&](auto& r) { r.proShareDamage = UInt16List(n, "proShareDamage"); });
        case TT::LivingCells:
            return Make(c.m_teamAttributeLivingCells, [&](auto& r) {
                r.proResHp = UInt16List(n, "proResHp");
                r.resHpPercent = Float(n, "resHpPercent");
            });
        case TT::Mania:
            return Make(c.m_teamAttributeMania, [&](auto& r) {
                r.proCrit = UInt16List(n, "proCrit");
                r.critDamagePercent = FloatList(n, "critDamagePercent");
            });
        case TT::VolatileBomb:
            return Make(c.m_teamAttributeVolatileBomb, [&](auto& r) {
                r.proBomb = UInt16List(n, "proBomb");
                r.stunTime = FloatList(n, "stunTime");
            });
        case TT::ForceField:
            return Make(c.m_teamAttributeForceField, [&](auto& r) {
                r.proReduceDamage = UInt16List(n, "proReduceDamage");
                r.reduceDamagePercent = Float(n, "reduceDamagePercent");
            });
        case TT::Prayer:
            return Make(c.m_teamAttributePrayer,
                        [&](auto& r) { r.reduceDamagePercent = FloatList(n, "reduceDamagePercent"); });
        case TT::ProlongedFirepower:
            return Make(c.m_teamAttributeProlongedFirepower, [&](auto& r) {
                r.skillEmplacementTimePercent = FloatList(n, "skillEmplacementTimePercent");
            });
        case TT::Nanotech:
            return Make(c.m_teamAttributeNanotech,
                        [&](auto& r) { r.reduceDebuffPercent = FloatList(n, "reduceDebuffPercent"); });
        case TT::SealingTechnique:
            return Make(c.m_teamAttributeSealingTechnique,
                        [&](auto& r) { r.proCd = UInt16List(n, "proCd"); });
        case TT::Stun:
            return Make(c.m_teamAttributeStun, [&](auto& r) {
                r.proStun = UInt16List(n, "proStun");
                r.stunTime = Float(n, "stunTime");
            });
        case TT::Freeze:
            return Make(c.m_teamAttributeFreeze, [&](auto& r) {
                r.proReduceMoveSpeedAndAttack = UInt16List(n, "proReduceMoveSpeedAndAttack");
                r.reduceMoveSpeedAndAttackPercent = Float(n, "reduceMoveSpeedAndAttackPercent");
                r.time = Float(n, "time");
            });
        case TT::Splash:
            return Make(c.m_teamAttributeSplash,
                        [&](auto& r) { r.probability = UInt16List(n, "probability"); });
        case TT::ShadowWalk:
            return Make(c.m_teamAttributeShadowWalk,
                        [&](auto& r) { r.proDodge = UInt16List(n, "proDodge"); });
        case TT::AimedShot:
            return Make(c.m_teamAttributeAimedShot,
                        [&](auto& r) { r.proIgnoreDefence = UInt16List(n, "proIgnoreDefence"); });
        case TT::Resolve:
            return Make(c.m_teamAttributeResolve, [&](auto& r) {
                r.attackPercent = FloatList(n, "attackPercent");
                r.hpReducePercent = Float(n, "hpReducePercent");
            });
        case TT::Resurrection:
            return Make(c.m_teamAttributeResurrection, [&](auto& r) {
                r.proAvoidDead = UInt16List(n, "proAvoidDead");
                r.resHpPercent = Float(n, "resHpPercent");
            });
        case TT::RelentlessRage:
            return Make(c.m_teamAttributeRelentlessRage, [&](auto& r) {
                r.attackPercent = FloatList(n, "attackPercent");
                r.proCrit = FloatList(n, "proCrit");
            });
        case TT::Vampire:
            return Make(c.m_teamAttributeVampire, [&](auto& r) {
                r.proResHp = UInt16List(n, "proResHp");
                r.resHpPercent = Float(n, "resHpPercent");
            });
        case TT::Cooling:
            return Make(c.m_teamAttributeCooling, [&](auto& r) { r.proNoCd = UInt16List(n, "proNoCd"); });
        case TT::Executioner:
            return Make(c.m_teamAttributeExecutioner, [&](auto& r) {
                r.probability = FloatList(n, "probability");
                r.critTimes = Int(n, "critTimes");
            });
        default:
            return {};
    }
}

}  // namespace

void DataConf::LoadTeamAttributeData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "team talent table");
    const pugi::xml_node root = doc.document_element();

    // Talents. The per-kind fields are not cleared: a kind missing from this document keeps its last
    // record there.
    m_teamAttributeData = {};
    AttributeTableReader::ReadKinds<TT>(
        RequiredElement(root, "Talent"), m_teamAttributeData,
        [this](TT type, const pugi::xml_node& node) { return ReadKind(*this, type, node); },
        [](TT type) { return TSA::Name(type); }, "team talent table: the talent ");

    // Evolutions.
    m_teamAttributeEvolve = {};
    for (const pugi::xml_node& node : AllElements(RequiredElement(root, "Evolve"), "Attribute")) {
        auto evolve = std::make_shared<TSA::TeamAttributeEvolveData>();
        evolve->name = Text(node, "name");
        evolve->iconFileName = Text(node, "iconFileName");
        evolve->type = static_cast<TSA::TeamAttributeEvolveType>(Int(node, "index"));
        evolve->probability = FloatList(node, "probability");
        evolve->percent = FloatList(node, "percent");
        evolve->time = Float(node, "time");
        evolve->description = Text(node, "description");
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
