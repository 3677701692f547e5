/*
 * Builds the weapon table from its text and answers damage and upgrade-phase queries on the
 * records. LoadWeaponData parses the text, stores the levels per phase in the shared statics, then
 * has ReadWeapon fill one record per Weapon element and files it under its type. The queries
 * combine a record's phase list with that shared value, so their results depend on the last load
 * as well as on the record.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "combat/Weapon.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableRecords.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// Each name ReadWeapon asks for stands in the list its Attributes object was built with, so a new
// attribute has to be entered in both places.
constexpr std::string_view kWeaponNames[] = {"type", "name", "modelFileName", "iconFileName"};
constexpr std::string_view kBulletNames[] = {
    "type",        "speed",  "range",  "hitType", "repelDis", "repelTime", "effectHitType",
    "hitStrength", "extra1", "extra2", "extra3",  "extra4",   "extra5"};
// The optional extra values, into WeaponData::extra in order.
constexpr std::array<std::string_view, 5> kExtraNames = {"extra1", "extra2", "extra3", "extra4", "extra5"};

// The optional extra values of a bullet, each its first value, read in order, so that a bad one fails
// the load as it always did; one walk over the bullet's attributes finds them all.
void ReadExtras(const Node& bullet, std::array<float, 5>& extra) {
    // A null slot means the attribute was absent, and its extra then keeps the value the record
    // already had.
    std::array<const char*, kExtraNames.size()> values{};
    bullet.EachAttribute([&values](std::string_view name, const char* value) {
        // The length test comes first, so name[5] is there to read. For "extra3" the slot is '3' -
        // '1' = 2.
        if (name.size() != 6 || !name.starts_with("extra") || name[5] < '1' || name[5] > '5') return;
        const char*& slot = values[static_cast<std::size_t>(name[5] - '1')];
        // When a name is repeated, the first value wins.
        if (!slot) slot = value;
    });
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!values[k]) continue;
        float v = 0;
        // Text that the quick parse refuses goes to Value::Float, which also gets the node and the
        // attribute name.
        extra[k] = Value::QuickFloat(values[k], v) ? v : Value::Float(bullet, kExtraNames[k], values[k]);
    }
}

constexpr std::string_view kFeatureNames[] = {"emitTimeInAnimation", "deviationStart", "deviationRecoverTime",
                                              "deviationDeltaAngle", "deviationMaxAngle"};
constexpr std::string_view kPhaseNames[] = {"damage",        "damageIncr", "ammo",         "reload",
                                            "fireFrequence", "rapid",      "rapidInterval"};

// Out of line, as the other readers of whole records are: inlined into the load's loop, it leaves the
// compiler calling the attribute reads rather than inlining them.
[[gnu::noinline]] void ReadWeapon(const Node& node, DataConf::WeaponData& w) {
    const Attributes a(node, kWeaponNames);
    w.type = static_cast<Weapon::WeaponType>(a.Int("type"));
    w.name = a.Text("name");
    w.modelFileName = a.Text("modelFileName");
    w.iconFileName = a.Text("iconFileName");

    // The node is kept by itself because ReadExtras walks its attributes again after the fixed
    // ones are read.
    const Node bulletNode = RequiredChild(node, "Bullet");
    const Attributes bullet(bulletNode, kBulletNames);
    w.bulletType = bullet.Int("type");
    w.bulletSpeed = bullet.Float("speed");
    w.attackRange = bullet.Float("range");
    w.hitType = bullet.Int("hitType");
    w.repelDis = bullet.FloatRange("repelDis");
    w.repelTime = bullet.Float("repelTime");
    w.effectHit = bullet.Int("effectHitType");
    w.hitStrength = bullet.Int("hitStrength");
    ReadExtras(bulletNode, w.extra);

    const Attributes feature(RequiredChild(node, "Feature"), kFeatureNames);
    w.emitTimeInAnimation = feature.Float("emitTimeInAnimation");
    w.deviationStart = feature.Int("deviationStart");
    w.deviationRecoverTime = feature.Float("deviationRecoverTime");
    w.deviationDeltaAngle = feature.Float("deviationDeltaAngle");
    w.deviationMaxAngle = feature.Float("deviationMaxAngle");

    const Node phases = RequiredChild(node, "UpgradePhase");
    // The phases are counted first so that the list is allocated once. Their order in the table
    // becomes their index, which GetDamage and PhaseOfLevel rely on.
    std::size_t count = 0;
    EachElement(phases, "Phase", [&count](const Node&) { ++count; });
    w.upgradePhaseList.reserve(count);
    EachElement(phases, "Phase", [&w](const Node& phaseNode) {
        const Attributes p(phaseNode, kPhaseNames);
        DataConf::WeaponUpgradePhase& phase = w.upgradePhaseList.emplace_back();
        phase.damage = p.FloatRange("damage");
        phase.damageIncr = p.Float("damageIncr");
        phase.ammo = p.Int("ammo");
        phase.reloadTime = p.Float("reload");
        // Shots per minute become seconds per shot; 0 gives an endless interval.
        const int perMinute = p.Int("fireFrequence");
        // With 600 shots per minute, 600 / 60 is 10 per second and the stored interval is 0.1
        // seconds. Despite its name, the field holds a time, so a smaller value means faster fire.
        phase.fireFrequence = 1.0f / (static_cast<float>(perMinute) / 60.0f);
        phase.rapid = p.Int("rapid");
        phase.rapidInterval = p.Float("rapidInterval");
    });
}

}  // namespace

void DataConf::LoadWeaponData(std::string_view text) {
    // Declared ahead of the nodes so that it outlives them.
    Document doc;
    const std::vector<Node> weapons = ParseRecords(doc, text, "weapon table", "Weapon");
    const Node root = doc.Root();
    // Emptied only after parsing, so an exception from ParseRecords leaves the previous weapons in
    // place. One thrown later leaves the weapons added up to that point.
    m_weaponData = {};
    m_weaponData.Reserve(weapons.size());
    s_statics.weaponLevelPerPhase = Int(root, "levelPerPhase");

    TableRecords::Blocks<WeaponData> records(weapons.size());
    for (const Node& node : weapons) {
        auto weapon = records.Next();
        ReadWeapon(node, *weapon);
        // Copied out first because the record is moved away in the call below, while the error
        // text still needs the type.
        const Weapon::WeaponType type = weapon->type;
        if (!m_weaponData.Add(type, std::move(weapon)))
            throw TableLoadError("weapon table: the weapon type " + Weapon::Name(type) + " occurs twice");
    }
}

// An unknown type is logged and gives null, so callers must test the result.
std::shared_ptr<const DataConf::WeaponData> DataConf::GetWeaponDataByType(Weapon::WeaponType type) const {
    if (const auto* found = m_weaponData.Find(type)) return *found;
    engine::Log::Info("Have no this type weapon : " + Weapon::Name(type));
    return nullptr;
}

// The phase comes from the stars and the bonus from the level's place inside that phase. With 10
// levels per phase, 2 stars, cap 20 and level 15, p is 1 and k is 15 - 20 - 1 + 10 = 4, giving the
// phase's right damage bound plus 4 increments. With bNext at level 20, p becomes 2 and k is 9.
float DataConf::WeaponData::GetDamage(int level, int stars, int levelMax, bool bNext) const {
    int p = stars - 1;
    if (bNext) {
        // At the cap the next step is the next phase at the same level.
        if (level == levelMax)
            p = stars;
        else
            level = level + 1;
    }
    // Zero stars would give -1; the first phase is used instead. Too many stars are not clamped
    // but throw below.
    p = std::max(0, p);
    if (static_cast<std::size_t>(p) >= upgradePhaseList.size())
        throw std::out_of_range("weapon " + Weapon::Name(type) + " has no upgrade phase " +
                                std::to_string(p));
    const WeaponUpgradePhase& phase = upgradePhaseList[static_cast<std::size_t>(p)];
    // Levels above the first level of the phase whose cap is levelMax.
    const std::int64_t k =
        std::max<std::int64_t>(0, std::int64_t{level} - levelMax - 1 + s_statics.weaponLevelPerPhase);
    return phase.damage.right + phase.damageIncr * static_cast<float>(k);
}

// Picks the phase from the level alone, without stars. With 10 levels per phase, level 9 gives
// index 0 and level 25 gives index 2. A setting of 0 selects the first phase for every level,
// which also avoids a division by zero.
const DataConf::WeaponUpgradePhase& DataConf::WeaponData::PhaseOfLevel(int level) const {
    // Integer division truncates toward zero; the 64-bit form cannot overflow.
    const std::int64_t index =
        s_statics.weaponLevelPerPhase == 0 ? 0 : std::int64_t{level} / s_statics.weaponLevelPerPhase;
    if (index < 0 || static_cast<std::size_t>(index) >= upgradePhaseList.size())
        throw std::out_of_range("weapon " + Weapon::Name(type) + " has no upgrade phase " +
                                std::to_string(index));
    return upgradePhaseList[static_cast<std::size_t>(index)];
}

// Throws like PhaseOfLevel when the level lies beyond the last phase.
int DataConf::WeaponData::Ammo(int level) const { return PhaseOfLevel(level).ammo; }

float DataConf::WeaponData::FireFrequence(int level) const { return PhaseOfLevel(level).fireFrequence; }

}  // namespace VornQel
