// The hero skill table.
#include "data/HeroSkill.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "battle/Player.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

// Turns a level and a star into a position in the phase list and a level offset within that phase.
// With 10 levels per phase, level 25 at star 3 gives phase 2 and phaseLevel 25 - 20 - 1 = 4; level
// 5 at star 2 gives phase 1 and 5 - 10 - 1 = -6.
void HeroSkillInfo::SetSkillPhase(int level, int star) {
    // Star 0 and negative stars count as star 1. The subtraction is done in 64 bits so that the
    // lowest int does not overflow.
    std::int64_t p = std::max<std::int64_t>(0, std::int64_t{star} - 1);
    const std::size_t count = PhaseCount();
    // p is not negative here, so the unsigned comparison is exact. With no phases at all this
    // branch is always taken and phase becomes 0, which CurrentPhase answers with null.
    if (static_cast<std::uint64_t>(p) >= count) {
        // A star the document has no phase for would read past the phase list.
        const std::int64_t last = count == 0 ? 0 : static_cast<std::int64_t>(count) - 1;
        engine::Log::Error(
            "HeroSkillInfo " + name + ": no upgrade phase for star " + std::to_string(star) +
            (count == 0 ? ", the skill has no phases" : ", using phase " + std::to_string(last)));
        // The level offset below is then counted from the last phase: with 3 phases of 10 levels,
        // level 45 at star 5 gives phase 2 and phaseLevel 24.
        p = last;
    }
    phase = static_cast<int>(p);
    // 64-bit, then kept inside int: levels come from server replies.
    const std::int64_t n = std::int64_t{level} - p * DataConf::s_statics.skillLevelPerPhase - 1;
    phaseLevel = static_cast<int>(
        std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Grows linearly from the first level of the phase: healValue 100 and healValueGrow 5 at
// phaseLevel 4 give 120. A negative phaseLevel lowers the result below healValue.
float SkillLili::GetBR() const {
    const SkillLiliUpgrade* p = CurrentPhase();
    return p ? p->healValue + p->healValueGrow * static_cast<float>(phaseLevel) : kNoValue;
}

// Changes only with the phase, as does GetHealPercent; phaseLevel plays no part.
float SkillLili::GetDR() const {
    const SkillLiliUpgrade* p = CurrentPhase();
    return p ? p->reduceDamage : kNoValue;
}

float SkillLili::GetHealPercent() const {
    const SkillLiliUpgrade* p = CurrentPhase();
    return p ? p->healPercent : kNoValue;
}

// One growth amount shared by the three debuffs below. Each of them checks the phase itself first,
// so the kNoValue marker from here never enters their sums.
float SkillEva::GetDebuffGrowth() const {
    const SkillEvaUpgrade* p = CurrentPhase();
    return p ? p->debuffGrowth * static_cast<float>(phaseLevel) : kNoValue;
}

// Positive table values come out as a negative change that deepens with the level: debuffHitRate
// 0.2 and debuffGrowth 0.01 at phaseLevel 4 give -0.24.
float SkillEva::GetTargetHitRateDecrease() const {
    const SkillEvaUpgrade* p = CurrentPhase();
    return p ? -p->debuffHitRate - GetDebuffGrowth() : kNoValue;
}

float SkillEva::GetTargetMoveSpeedDecrease() const {
    const SkillEvaUpgrade* p = CurrentPhase();
    return p ? -p->debuffMoveSpeed - GetDebuffGrowth() : kNoValue;
}

float SkillEva::GetTargetAtkDecrease() const {
    const SkillEvaUpgrade* p = CurrentPhase();
    return p ? -p->debuffAtk - GetDebuffGrowth() : kNoValue;
}

// The count is fixed within a phase, while the damage of the same phase still grows with the
// level.
int SkillJason::GetMINECOUNT() const {
    const SkillJasonUpgrade* p = CurrentPhase();
    return p ? p->mineCount : kNoValue;
}

namespace {

// ---- Phase records ----

void ReadDamage(const Attributes& n, SkillDamageUpgrade& p) {
    // Takes the attributes already built by the caller, so the phase records that extend the
    // damage record read their extra value from the same object.
    p.damage = n.FloatRange("damage");
    p.damageIncr = n.Float("damageIncr");
}
// ReadSkill picks the overload by the element type of the phase list. A new record derived from
// SkillDamageUpgrade without an overload of its own would still compile, bind to this one and
// leave its added fields at 0.
void ReadPhase(const Node& node, SkillDamageUpgrade& p) {
    // In each reader kNames lists exactly the attributes then read from the node; keep the two in
    // step when adding or removing one.
    static constexpr std::string_view kNames[] = {"damage", "damageIncr"};
    ReadDamage(Attributes(node, kNames), p);
}

void ReadPhase(const Node& node, SkillJasonUpgrade& p) {
    static constexpr std::string_view kNames[] = {"damage", "damageIncr", "mineCount"};
    const Attributes n(node, kNames);
    ReadDamage(n, p);
    p.mineCount = n.Int("mineCount");
}
void ReadPhase(const Node& node, SkillTanyaUpgrade& p) {
    static constexpr std::string_view kNames[] = {"damage", "damageIncr", "fireCount"};
    const Attributes n(node, kNames);
    ReadDamage(n, p);
    p.fireCount = n.Int("fireCount");
}
void ReadPhase(const Node& node, SkillHalbrechtUpgrade& p) {
    static constexpr std::string_view kNames[] = {"damage", "damageIncr", "novaPlus"};
    const Attributes n(node, kNames);
    ReadDamage(n, p);
    p.novaPlus = n.Float("novaPlus");
}
// This record has no damage range, so ReadDamage is not used and GetATK of the skill keeps its
// empty base answer. The same holds for the SkillEvaUpgrade overload.
void ReadPhase(const Node& node, SkillLiliUpgrade& p) {
    static constexpr std::string_view kNames[] = {"healPercent", "healValue", "healValueGrow",
                                                  "reduceDamage"};
    const Attributes n(node, kNames);
    p.healPercent = n.Float("healPercent");
    p.healValue = n.Float("healValue");
    p.healValueGrow = n.Float("healValueGrow");
    p.reduceDamage = n.Float("reduceDamage");
}
void ReadPhase(const Node& node, SkillEvaUpgrade& p) {
    static constexpr std::string_view kNames[] = {"debuffHitRate", "debuffMoveSpeed", "debuffAtk",
                                                  "debuffGrowth"};
    const Attributes n(node, kNames);
    p.debuffHitRate = n.Float("debuffHitRate");
    p.debuffMoveSpeed = n.Float("debuffMoveSpeed");
    p.debuffAtk = n.Float("debuffAtk");
    p.debuffGrowth = n.Float("debuffGrowth");
}

// ---- Fixed values, attribute by attribute in the table's order ----

void ReadFixed(const Node& node, SkillMike& s) {
    static constexpr std::string_view kNames[] = {"repelDis", "stunTime", "debuffMoveSpd", "debuffTime"};
    const Attributes n(node, kNames);
    s.repelDis = n.FloatRange("repelDis");
    s.stunTime = n.Float("stunTime");
    // The table and the record use different names here: debuffMoveSpd fills reduceSpeed, and
    // debuffTime fills reduceSpeedTime.
    s.reduceSpeed = n.Float("debuffMoveSpd");
    s.reduceSpeedTime = n.Float("debuffTime");
}
// The two other skills bind here through their base class and add no fields. A field added to
// either of them would need its own overload to be read.
void ReadFixed(const Node& node, SkillChris& s) {  // also FireDragon and Rock
    static constexpr std::string_view kNames[] = {"dashDistance", "dashTime", "repelDis"};
    const Attributes n(node, kNames);
    s.dashDistance = n.Float("dashDistance");
    s.dashTime = n.Float("dashTime");
    s.repelDis = n.FloatRange("repelDis");
}
void ReadFixed(const Node& node, SkillLili& s) {
    static constexpr std::string_view kNames[] = {"healTime", "healInterval"};
    const Attributes n(node, kNames);
    s.healTime = n.Float("healTime");
    s.healInterval = n.Float("healInterval");
}
void ReadFixed(const Node& node, SkillVasily& s) {
    // The strings must match the table letter for letter, including fireFrequence.
    static constexpr std::string_view kNames[] = {"bulletType",    "speed",         "range",   "hitType",
                                                  "effectHitType", "fireFrequence", "lifeTime"};
    const Attributes n(node, kNames);
    s.bulletType = n.Int("bulletType");
    s.speed = n.Float("speed");
    s.range = n.Float("range");
    s.hitType = n.Int("hitType");
    s.effectHitType = n.Int("effectHitType");
    s.fireFrequence = n.Float("fireFrequence");
    s.lifeTime = n.Float("lifeTime");
}
void ReadFixed(const Node& node, SkillClaire& s) {
    static constexpr std::string_view kNames[] = {"missileCount", "missileAngle"};
    const Attributes n(node, kNames);
    s.missileCount = n.Int("missileCount");
    s.missileAngle = n.Float("missileAngle");
}
void ReadFixed(const Node& node, SkillZero& s) {
    static constexpr std::string_view kNames[] = {"summonTime", "damageInterval"};
    const Attributes n(node, kNames);
    s.summonTime = n.Float("summonTime");
    s.damageInterval = n.Float("damageInterval");
}
void ReadFixed(const Node& node, SkillArnoud& s) {
    static constexpr std::string_view kNames[] = {"damageRadius", "speed", "range", "fireFrequence",
                                                  "lifeTime"};
    const Attributes n(node, kNames);
    s.damageRadius = n.Float("damageRadius");
    s.speed = n.Float("speed");
    s.range = n.Float("range");
    s.fireFrequence = n.Float("fireFrequence");
    s.lifeTime = n.Float("lifeTime");
}
void ReadFixed(const Node& node, SkillXJohnX& s) {
    static constexpr std::string_view kNames[] = {"range", "laserInterval"};
    const Attributes n(node, kNames);
    s.range = n.Float("range");
    s.laserInterval = n.Float("laserInterval");
}
void ReadFixed(const Node& node, SkillClint& s) {
    static constexpr std::string_view kNames[] = {"keepTime"};
    const Attributes n(node, kNames);
    s.keepTime = n.Float("keepTime");
}
// Only the duration is fixed for the skill; the debuff strengths come from the phases. This
// overload also reads the SkillZombieEva element, whose record is of the same class.
void ReadFixed(const Node& node, SkillEva& s) {
    static constexpr std::string_view kNames[] = {"debuffTime"};
    const Attributes n(node, kNames);
    s.debuffTime = n.Float("debuffTime");
}
// The two radii hold for all phases, whereas mineCount belongs to the phase record.
void ReadFixed(const Node& node, SkillJason& s) {
    static constexpr std::string_view kNames[] = {"setRadius", "explodeRadius"};
    const Attributes n(node, kNames);
    s.setRadius = n.Float("setRadius");
    s.explodeRadius = n.Float("explodeRadius");
}
void ReadFixed(const Node& node, SkillTanya& s) {
    static constexpr std::string_view kNames[] = {"damageRadius", "repelDis"};
    const Attributes n(node, kNames);
    s.damageRadius = n.Float("damageRadius");
    s.repelDis = n.FloatRange("repelDis");
}
void ReadFixed(const Node& node, SkillBourne& s) {
    static constexpr std::string_view kNames[] = {"shootTime", "damageCount",     "damageRadius",
                                                  "repelDis",  "debuffMoveSpeed", "debuffTime"};
    const Attributes n(node, kNames);
    s.shootTime = n.Float("shootTime");
    s.damageCount = n.Int("damageCount");
    s.damageRadius = n.Float("damageRadius");
    s.repelDis = n.FloatRange("repelDis");
    // Fixed for the whole skill, unlike the value of the same name in SkillEvaUpgrade, which
    // varies by phase.
    s.debuffMoveSpeed = n.Float("debuffMoveSpeed");
    s.debuffTime = n.Float("debuffTime");
}
void ReadFixed(const Node& node, SkillWesker& s) {
    static constexpr std::string_view kNames[] = {"damageRadius", "repelDis", "limitTime", "moveSpeed",
                                                  "count"};
    const Attributes n(node, kNames);
    s.damageRadius = n.Float("damageRadius");
    s.repelDis = n.FloatRange("repelDis");
    s.limitTime = n.Float("limitTime");
    s.moveSpeed = n.Float("moveSpeed");
    s.count = n.Int("count");
}
// novaPlus is not read here because it is part of the phase record.
void ReadFixed(const Node& node, SkillHalbrecht& s) {
    static constexpr std::string_view kNames[] = {"frozeTime"};
    const Attributes n(node, kNames);
    s.frozeTime = n.Float("frozeTime");
}
// Serves both SkillShepard and SkillZombieShepard, which are separate elements and give separate
// records.
void ReadFixed(const Node& node, SkillShepard& s) {
    static constexpr std::string_view kNames[] = {"speed", "radius", "time", "damageInterval"};
    const Attributes n(node, kNames);
    s.speed = n.Float("speed");
    s.radius = n.Float("radius");
    s.time = n.Float("time");
    s.damageInterval = n.Float("damageInterval");
}

// One whole skill record from its element; the record is only handed out once every part has read.
template <class Skill>
std::shared_ptr<DataConf::HeroSkillInfo> ReadSkill(const Node& element) {
    // Created with its concrete type so that overload resolution finds the matching ReadFixed and
    // ReadPhase, then returned as the base type. Those overloads must stay declared above this
    // template: argument-dependent lookup does not search the unnamed namespace.
    auto skill = std::make_shared<Skill>();
    DataConf::LoadHeroSkillBaseData(element, *skill);
    ReadFixed(RequiredChild(element, "FixedProperty"), *skill);
    const Node phases = RequiredChild(element, "UpgradeProperty");
    std::size_t count = 0;
    // A first pass only counts, so the list is allocated once at its final size. With no Phase
    // element the list stays empty and the phase-based getters give their no-value answers.
    EachElement(phases, "Phase", [&count](const Node&) { ++count; });
    auto& list = skill->upgradePhaseList;
    list.reserve(count);
    // The reference from emplace_back is filled before the next element is added, so growth of the
    // list could not leave it dangling.
    EachElement(phases, "Phase", [&list](const Node& node) { ReadPhase(node, list.emplace_back()); });
    return skill;
}

using CT = Player::CharacterType;
// Ties an element name to the hero kind it is stored under and the ReadSkill instance that builds
// its record. The function pointer lets records of different classes share one table, so a new
// hero skill needs a row here besides its class and readers.
struct SkillRow {
    const char* element;
    CT type;
    std::shared_ptr<DataConf::HeroSkillInfo> (*read)(const Node&);
};

// The document's skill elements, in the order they are read.
constexpr SkillRow kSkillRows[] = {
    {"SkillMike", CT::Mike, &ReadSkill<SkillMike>},
    {"SkillChris", CT::Chris, &ReadSkill<SkillChris>},
    {"SkillLili", CT::Lili, &ReadSkill<SkillLili>},
    {"SkillVasily", CT::Vasily, &ReadSkill<SkillVasily>},
    {"SkillClaire", CT::Claire, &ReadSkill<SkillClaire>},
    {"SkillFireDragon", CT::FireDragon, &ReadSkill<SkillFireDragon>},
    {"SkillZero", CT::Zero, &ReadSkill<SkillZero>},
    {"SkillArnoud", CT::Arnoud, &ReadSkill<SkillArnoud>},
    {"SkillXJohnX", CT::XJohnX, &ReadSkill<SkillXJohnX>},
    {"SkillClint", CT::Clint, &ReadSkill<SkillClint>},
    {"SkillEva", CT::Eva, &ReadSkill<SkillEva>},
    {"SkillJason", CT::Jason, &ReadSkill<SkillJason>},
    {"SkillTanya", CT::Tanya, &ReadSkill<SkillTanya>},
    {"SkillBourne", CT::Bourne, &ReadSkill<SkillBourne>},
    {"SkillRock", CT::Rock, &ReadSkill<SkillRock>},
    {"SkillWesker", CT::Wesker, &ReadSkill<SkillWesker>},
    {"SkillHalbrecht", CT::Halbrecht, &ReadSkill<SkillHalbrecht>},
    {"SkillShepard", CT::Shepard, &ReadSkill<SkillShepard>},
    {"SkillZombieEva", CT::Zombie_Eva, &ReadSkill<SkillEva>},
    {"SkillZombieShepard", CT::Zombie_Shepard, &ReadSkill<SkillShepard>},
};

}  // namespace

// Fills the part common to all skills, before ReadSkill adds the rest. phase and phaseLevel are
// left at 0 until SetSkillPhase sets them.
void DataConf::LoadHeroSkillBaseData(const Node& element, HeroSkillInfo& skill) {
    static constexpr std::string_view kBasicNames[] = {"name", "fileName", "CD"};
    const Attributes basic(RequiredChild(element, "Basic"), kBasicNames);
    skill.name = basic.Text("name");
    skill.fileName = basic.Text("fileName");
    skill.CDTime = basic.Float("CD");
    // The record's strings own their text, so they stay valid after the parsed document is gone.
    skill.description = TextView(RequiredChild(element, "Description"), "content");
}

void DataConf::LoadHeroSkillData(std::string_view text) {
    Document doc;
    Parse(doc, text, "hero skill table");
    const Node root = doc.Root();
    // Read by SetSkillPhase at each lookup rather than stored in the records, so the table must be
    // loaded before a phase is chosen.
    s_statics.skillLevelPerPhase = Int(root, "levelPerPhase");
    // Emptied first so that a repeated load keeps no record of the previous table. A caller still
    // holding an old record keeps it alive, but later lookups no longer update it.
    m_characterSkills = {};
    for (const SkillRow& row : kSkillRows) {
        // Each kind's element is read once; a second element of the same name is ignored.
        m_characterSkills.Add(row.type, row.read(RequiredChild(root, row.element)));
    }
}

// Selects the phase on the stored record just before handing it out. Any level and star may be
// passed, since SetSkillPhase brings both into range.
std::shared_ptr<DataConf::HeroSkillInfo> DataConf::GetHeroSkillInfo(Player::CharacterType type, int level,
                                                                    int star) {
    std::shared_ptr<HeroSkillInfo>* found = m_characterSkills.Find(type);
    // A kind without a row in kSkillRows has no record, so callers must be ready for null.
    if (!found) return nullptr;
    (*found)->SetSkillPhase(level, star);
    // The caller gets a share in the ownership of the table's own record, not a copy of its
    // values; writing through it changes what other holders see.
    return *found;
}

}  // namespace VornQel
