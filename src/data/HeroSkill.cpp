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

void HeroSkillInfo::SetSkillPhase(int level, int star) {
    std::int64_t p = std::max<std::int64_t>(0, std::int64_t{star} - 1);
    const std::size_t count = PhaseCount();
    if (static_cast<std::uint64_t>(p) >= count) {
        // A star the document has no phase for would read past the phase list.
        const std::int64_t last = count == 0 ? 0 : static_cast<std::int64_t>(count) - 1;
        engine::Log::Error(
            "HeroSkillInfo " + name + ": no upgrade phase for star " + std::to_string(star) +
            (count == 0 ? ", the skill has no phases" : ", using phase " + std::to_string(last)));
        p = last;
    }
    phase = static_cast<int>(p);
    // 64-bit, then kept inside int: levels come from server replies.
    const std::int64_t n = std::int64_t{level} - p * DataConf::s_skillLevelPerPhase - 1;
    phaseLevel = static_cast<int>(
        std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float SkillLili::GetBR() const {
    const SkillLiliUpgrade* p = CurrentPhase();
    return p ? p->healValue + p->healValueGrow * static_cast<float>(phaseLevel) : kNoValue;
}

float SkillLili::GetDR() const {
    const SkillLiliUpgrade* p = CurrentPhase();
    return p ? p->reduceDamage : kNoValue;
}

float SkillLili::GetHealPercent() const {
    const SkillLiliUpgrade* p = CurrentPhase();
    return p ? p->healPercent : kNoValue;
}

float SkillEva::GetDebuffGrowth() const {
    const SkillEvaUpgrade* p = CurrentPhase();
    return p ? p->debuffGrowth * static_cast<float>(phaseLevel) : kNoValue;
}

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

int SkillJason::GetMINECOUNT() const {
    const SkillJasonUpgrade* p = CurrentPhase();
    return p ? p->mineCount : kNoValue;
}

namespace {

// ---- Phase records ----

void ReadPhase(const pugi::xml_node& n, SkillDamageUpgrade& p) {
    p.damage = FloatRange(n, "damage");
    p.damageIncr = Float(n, "damageIncr");
}
void ReadPhase(const pugi::xml_node& n, SkillJasonUpgrade& p) {
    ReadPhase(n, static_cast<SkillDamageUpgrade&>(p));
    p.mineCount = Int(n, "mineCount");
}
void ReadPhase(const pugi::xml_node& n, SkillTanyaUpgrade& p) {
    ReadPhase(n, static_cast<SkillDamageUpgrade&>(p));
    p.fireCount = Int(n, "fireCount");
}
void ReadPhase(const pugi::xml_node& n, SkillHalbrechtUpgrade& p) {
    ReadPhase(n, static_cast<SkillDamageUpgrade&>(p));
    p.novaPlus = Float(n, "novaPlus");
}
void ReadPhase(const pugi::xml_node& n, SkillLiliUpgrade& p) {
    p.healPercent = Float(n, "healPercent");
    p.healValue = Float(n, "healValue");
    p.healValueGrow = Float(n, "healValueGrow");
    p.reduceDamage = Float(n, "reduceDamage");
}
void ReadPhase(const pugi::xml_node& n, SkillEvaUpgrade& p) {
    p.debuffHitRate = Float(n, "debuffHitRate");
    p.debuffMoveSpeed = Float(n, "debuffMoveSpeed");
    p.debuffAtk = Float(n, "debuffAtk");
    p.debuffGrowth = Float(n, "debuffGrowth");
}

// ---- Fixed values, attribute by attribute in the table's order ----

void ReadFixed(const pugi::xml_node& n, SkillMike& s) {
    s.repelDis = FloatRange(n, "repelDis");
    s.stunTime = Float(n, "stunTime");
    s.reduceSpeed = Float(n, "debuffMoveSpd");
    s.reduceSpeedTime = Float(n, "debuffTime");
}
void ReadFixed(const pugi::xml_node& n, SkillChris& s) {  // also FireDragon and Rock
    s.dashDistance = Float(n, "dashDistance");
    s.dashTime = Float(n, "dashTime");
    s.repelDis = FloatRange(n, "repelDis");
}
void ReadFixed(const pugi::xml_node& n, SkillLili& s) {
    s.healTime = Float(n, "healTime");
    s.healInterval = Float(n, "healInterval");
}
void ReadFixed(const pugi::xml_node& n, SkillVasily& s) {
    s.bulletType = Int(n, "bulletType");
    s.speed = Float(n, "speed");
    s.range = Float(n, "range");
    s.hitType = Int(n, "hitType");
    s.effectHitType = Int(n, "effectHitType");
    s.fireFrequence = Float(n, "fireFrequence");
    s.lifeTime = Float(n, "lifeTime");
}
void ReadFixed(const pugi::xml_node& n, SkillClaire& s) {
    s.missileCount = Int(n, "missileCount");
    s.missileAngle = Float(n, "missileAngle");
}
void ReadFixed(const pugi::xml_node& n, SkillZero& s) {
    s.summonTime = Float(n, "summonTime");
    s.damageInterval = Float(n, "damageInterval");
}
void ReadFixed(const pugi::xml_node& n, SkillArnoud& s) {
    s.damageRadius = Float(n, "damageRadius");
    s.speed = Float(n, "speed");
    s.range = Float(n, "range");
    s.fireFrequence = Float(n, "fireFrequence");
    s.lifeTime = Float(n, "lifeTime");
}
void ReadFixed(const pugi::xml_node& n, SkillXJohnX& s) {
    s.range = Float(n, "range");
    s.laserInterval = Float(n, "laserInterval");
}
void ReadFixed(const pugi::xml_node& n, SkillClint& s) { s.keepTime = Float(n, "keepTime"); }
void ReadFixed(const pugi::xml_node& n, SkillEva& s) { s.debuffTime = Float(n, "debuffTime"); }
void ReadFixed(const pugi::xml_node& n, SkillJason& s) {
    s.setRadius = Float(n, "setRadius");
    s.explodeRadius = Float(n, "explodeRadius");
}
void ReadFixed(const pugi::xml_node& n, SkillTanya& s) {
    s.damageRadius = Float(n, "damageRadius");
    s.repelDis = FloatRange(n, "repelDis");
}
void ReadFixed(const pugi::xml_node& n, SkillBourne& s) {
    s.shootTime = Float(n, "shootTime");
    s.damageCount = Int(n, "damageCount");
    s.damageRadius = Float(n, "damageRadius");
    s.repelDis = FloatRange(n, "repelDis");
    s.debuffMoveSpeed = Float(n, "debuffMoveSpeed");
    s.debuffTime = Float(n, "debuffTime");
}
void ReadFixed(const pugi::xml_node& n, SkillWesker& s) {
    s.damageRadius = Float(n, "damageRadius");
    s.repelDis = FloatRange(n, "repelDis");
    s.limitTime = Float(n, "limitTime");
    s.moveSpeed = Float(n, "moveSpeed");
    s.count = Int(n, "count");
}
void ReadFixed(const pugi::xml_node& n, SkillHalbrecht& s) { s.frozeTime = Float(n, "frozeTime"); }
void ReadFixed(const pugi::xml_node& n, SkillShepard& s) {
    s.speed = Float(n, "speed");
    s.radius = Float(n, "radius");
    s.time = Float(n, "time");
    s.damageInterval = Float(n, "damageInterval");
}

// One whole skill record from its element; the record is only handed out once every part has read.
template <class Skill>
std::shared_ptr<DataConf::HeroSkillInfo> ReadSkill(const pugi::xml_node& element) {
    auto skill = std::make_shared<Skill>();
    DataConf::LoadHeroSkillBaseData(element, *skill);
    ReadFixed(RequiredChild(element, "FixedProperty"), *skill);
    for (const pugi::xml_node& node : AllElements(RequiredChild(element, "UpgradeProperty"), "Phase")) {
        typename decltype(skill->upgradePhaseList)::value_type phase;
        ReadPhase(node, phase);
        skill->upgradePhaseList.push_back(phase);
    }
    return skill;
}

using CT = Player::CharacterType;
struct SkillRow {
    const char* element;
    CT type;
    std::shared_ptr<DataConf::HeroSkillInfo> (*read)(const pugi::xml_node&);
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

void DataConf::LoadHeroSkillBaseData(const pugi::xml_node& element, HeroSkillInfo& skill) {
    const pugi::xml_node basic = RequiredChild(element, "Basic");
    skill.name = Text(basic, "name");
    skill.fileName = Text(basic, "fileName");
    skill.CDTime = Float(basic, "CD");
    skill.description = Text(RequiredChild(element, "Description"), "content");
}

void DataConf::LoadHeroSkillData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "hero skill table");
    const pugi::xml_node root = doc.document_element();
    s_skillLevelPerPhase = Int(root, "levelPerPhase");
    m_characterSkills = {};
    for (const SkillRow& row : kSkillRows) {
        // Each kind's element is read once; a second element of the same name is ignored.
        m_characterSkills.Add(row.type, row.read(RequiredChild(root, row.element)));
    }
}

std::shared_ptr<DataConf::HeroSkillInfo> DataConf::GetHeroSkillInfo(Player::CharacterType type, int level,
                                                                    int star) {
    std::shared_ptr<HeroSkillInfo>* found = m_characterSkills.Find(type);
    if (!found) return nullptr;
    (*found)->SetSkillPhase(level, star);
    return *found;
}

}  // namespace VornQel
