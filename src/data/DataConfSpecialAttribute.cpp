// The enemy special-attribute table: one record per elite attribute kind.
#include "data/AttributeTableReader.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

using SA = SpecialAttribute;
using AT = SA::AttributeType;
using Parsed = AttributeTableReader::Parsed<SA::SpecialAttributeData>;

// Reductions are stored not above 0, so a document may write them either way.
float NotAbove0(float value) { return value > 0 ? -value : value; }

template <class T, class Fill>
Parsed Make(std::shared_ptr<const T>& field, Fill fill) {
    return AttributeTableReader::Make<SA::SpecialAttributeData>(field, fill);
}

// The kind's record with its parameters read in table order; no record for an index outside 1 to 32.
Parsed ReadKind(DataConf& c, AT type, const pugi::xml_node& n) {
    switch (type) {
        case AT::Reinforcement:
            return Make(c.m_specialAttributeReinforcement, [&](auto& r) { r.damage = Float(n, "damage"); });
        case AT::Mania:
            return Make(c.m_specialAttributeMania, [&](auto& r) {
                r.proCrit = UInt16(n, "proCrit");
                r.critDamage = Float(n, "critDamage");
            });
        case AT::Rapid:
            return Make(c.m_specialAttributeRapid, [&](auto& r) {
                r.attFrequency = Float(n, "attFrequency");
                r.addMoveSpeedPercent = Float(n, "addMoveSpeedPercent");
            });
        case AT::Dodge:
            return Make(c.m_specialAttributeDodge, [&](auto& r) { r.proDodge = UInt16(n, "proDodge"); });
        case AT::Decay:
            return Make(c.m_specialAttributeDecay, [&](auto& r) {
                r.reduceHpPercent = NotAbove0(Float(n, "reduceHpPercent"));
                r.frequency = Float(n, "frequency");
            });
        case AT::Harden:
            return Make(c.m_specialAttributeHarden,
                        [&](auto& r) { r.reduceDamage = Float(n, "reduceDamage"); });
        case AT::Rifrigerate:
            return Make(c.m_specialAttributeRifrigerate, [&](auto& r) {
                r.reduceSpeed = Float(n, "reduceSpeed");
                r.probability = UInt16(n, "probability");
                r.reduceSpeed = NotAbove0(r.reduceSpeed);
                r.frozenTime = Float(n, "frozenTime");
            });
        case AT::Electric:
            return Make(c.m_specialAttributeElectric, [&](auto& r) {
                r.probability = UInt16(n, "probability");
                r.reduceDamage = Float(n, "reduceDamage");
            });
        case AT::Variation:
            return Make(c.m_specialAttributeVariation, [&](auto& r) {
                r.damage = Float(n, "damage");
                r.attFrequency = Float(n, "attFrequency");
                r.addMoveSpeedPercent = Float(n, "addMoveSpeedPercent");
            });
        case AT::Hellfire:
            return Make(c.m_specialAttributeHellfire, [&](auto& r) { r.frequency = Float(n, "frequency"); });
        case AT::Strengthen:
            return Make(c.m_specialAttributeStrengthen, [&](auto& r) { r.hpMax = Float(n, "hpMax"); });
        case AT::Endure:
            return Make(c.m_specialAttributeEndure, [&](auto& r) {
                r.probability = UInt16(n, "probability");
                r.duration = Float(n, "duration");
            });
        case AT::DeadSpawnBomb:
            return Make(c.m_specialAttributeDeadSpawnBomb,
                        [&](auto& r) { r.probability = UInt16(n, "probability"); });
        case AT::Bloodsucking:
            return Make(c.m_specialAttributeBloodsucking, [&](auto& r) {
                r.addSpeedPercent = Float(n, "addSpeedPercent");
                r.damage = Float(n, "damage");
                r.duration = Float(n, "duration");
                r.accumulate = UInt16(n, "accumulate");
            });
        case AT::RangeWeaken:
            return Make(c.m_specialAttributeRangeWeaken,
                        [&](auto& r) { r.reduceDamage = Float(n, "reduceDamage"); });
        case AT::Territory:
            return Make(c.m_specialAttributeRangeTerritory, [&](auto& r) {
                r.critDamage = Float(n, "critDamage");
                r.normalDamage = Float(n, "normalDamage");
            });
        case AT::StrickBack:
            return Make(c.m_specialAttributeStrickBack, [&](auto& r) {
                r.bombDamage = Float(n, "bombDamage");
                r.frozenTime = Float(n, "frozenTime");
                r.probability = UInt16(n, "probability");
            });
        case AT::InvalidSkill:
            return Make(c.m_specialAttributeInvalidSkill, [](auto&) {});
        case AT::PoisonClaw:
            return Make(c.m_specialAttributePoisonClaw, [&](auto& r) {
                r.probability = UInt16(n, "probability");
                r.duration = Float(n, "duration");
                r.damage = FloatRange(n, "damage");
            });
        case AT::Exacerbate:
            return Make(c.m_specialAttributeExacerbate, [&](auto& r) {
                r.probability = UInt16(n, "probability");
                r.duration = Float(n, "duration");
                r.damage = FloatRange(n, "damage");
            });
        case AT::Knell:
            return Make(c.m_specialAttributeKnell,
                        [&](auto& r) { r.probability = UInt16(n, "probability"); });
        case AT::Elegy:
            return Make(c.m_specialAttributeElegy, [&](auto& r) {
                r.frequency = Float(n, "frequency");
                r.hp = Float(n, "hp");
            });
        case AT::Vampire:
            return Make(c.m_specialAttributeVampire, [](auto&) {});
        case AT::Grind:
            return Make(c.m_specialAttributeGrind, [&](auto& r) {
                r.reduceAtt = Float(n, "reduceAtt");
                r.reduceMoveSpeed = NotAbove0(Float(n, "reduceMoveSpeed"));
                r.duration = Float(n, "duration");
            });
        case AT::Split:
            return Make(c.m_specialAttributeSplit, [&](auto& r) {
                r.hp = Float(n, "hp");
                r.newHp = Float(n, "newHp");
            });
        case AT::Tornado:
            return Make(c.m_specialAttributeTornado, [&](auto& r) {
                r.attFrequency = Float(n, "attFrequency");
                r.damage = FloatRange(n, "damage");
            });
        case AT::God:
            return Make(c.m_specialAttributeGod, [&](auto& r) {
                r.frequency = Float(n, "frequency");
                r.duration = Float(n, "duration");
            });
        case AT::PusBlood:
            return Make(c.m_specialAttributePusBlood, [&](auto& r) {
                r.frequency = Float(n, "frequency");
                r.damage = Float(n, "damage");
                r.poisonDuration = Float(n, "poisonDuration");
                r.poisonFrequency = Float(n, "poisonFrequency");
            });
        case AT::Bomb:
            return Make(c.m_specialAttributeBomb, [&](auto& r) {
                r.frequency = Float(n, "frequency");
                r.damage = Float(n, "damage");
            });
        case AT::LiquidNitrogen:
            return Make(c.m_specialAttributeLiquidNitrogen, [&](auto& r) {
                r.frequency = Float(n, "frequency");
                r.damage = Float(n, "damage");
                r.frozenTime = Float(n, "frozenTime");
            });
        case AT::Summon:
            return Make(c.m_specialAttributeSummon, [&](auto& r) {
                r.frequency = Float(n, "frequency");
                r.zombie = UInt16(n, "zombie");
                r.zombieBomb = UInt16(n, "zombieBomb");
                r.addSpeedPercent = Float(n, "addSpeedPercent");
            });
        case AT::LifeLink:
            return Make(c.m_specialAttributeLifeLink, [](auto&) {});
        default:
            return {};
    }
}

}  // namespace

void DataConf::LoadSpecialAttributeData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "special-attribute table");
    // The per-kind fields are not cleared: a kind missing from this document keeps its last record there.
    m_specialAttributeData = {};

    AttributeTableReader::ReadKinds<AT>(
        doc.document_element(), m_specialAttributeData,
        [this](AT type, const pugi::xml_node& node) { return ReadKind(*this, type, node); }, SA::Name,
        "special-attribute table: the attribute ");
}

void DataConf::LoadSpecialAttribteDataFromDisk() {
    if (auto text = BuiltInDocument(FindServerTable(ConfigType::SpecialAttribute)->builtInPath);
        text && !text->empty())
        LoadSpecialAttributeData(*text);
}

std::shared_ptr<const SpecialAttribute::SpecialAttributeData> DataConf::GetSpecialAttributeData(
    SpecialAttribute::AttributeType type) const {
    if (const auto* found = m_specialAttributeData.Find(type)) return *found;
    engine::Log::Warning("GetSepecialAttributeData!!! type : " + SA::Name(type));
    return nullptr;
}

}  // namespace VornQel
