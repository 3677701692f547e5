// The enemy and hero tables.
#include <algorithm>

#include "battle/Enemy.h"
#include "battle/Player.h"
#include "combat/Weapon.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableRecords.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// The purple kinds are skins of earlier kinds and have no rows of their own.
Enemy::EnemyType TableKind(Enemy::EnemyType type) {
    using T = Enemy::EnemyType;
    switch (type) {
        case T::ZombieNurse_Purple:
            return T::ZombieNurse;
        case T::Haoke_Purple:
            return T::Haoke;
        case T::FatCook_Purple:
            return T::FatCook;
        case T::Pestilence_Purple:
            return T::Pestilence;
        case T::Cowboy_Purple:
            return T::Cowboy;
        case T::DeadLight_Purple:
            return T::DeadLight;
        case T::Spore_Purple:
            return T::Spore;
        case T::Butcher_Purple:
            return T::Butcher;
        case T::Blaze_Purple:
            return T::Blaze;
        case T::PestilenceJar_Purple:
            return T::PestilenceJar;
        case T::Zombie_Purple:
            return T::Zombie;
        case T::ZombieBomb_Purple:
            return T::ZombieBomb;
        // A kind without a case here is its own table key. A new skin that shares an earlier
        // kind's row needs a case, or its lookups search for a row of its own.
        default:
            return type;
    }
}

constexpr std::string_view kSkillNames[] = {"name",      "type",      "attackRange",   "speed",
                                            "time",      "damage",    "percentDamage", "repelDis",
                                            "repelTime", "animReady", "animProcess",   "animEnd"};

void ReadSkill(const Node& node, DataConf::SkillInfo& skill) {
    const Attributes a(node, kSkillNames);
    skill.name = a.Text("name");
    // The document stores the enum's number, so renumbering Character::SkillType changes the
    // meaning of existing tables.
    skill.type = static_cast<Character::SkillType>(a.Int("type"));
    skill.attackRange = a.Float("attackRange");
    skill.speed = a.Float("speed");
    skill.time = a.Float("time");
    skill.damage = a.Float("damage");
    skill.percentDamage = a.Float("percentDamage");
    skill.repelDis = a.Float("repelDis");
    skill.repelTime = a.Float("repelTime");
    skill.animReady = a.Text("animReady");
    skill.animProcess = a.Text("animProcess");
    skill.animEnd = a.Text("animEnd");
}

// The strings are the spellings the document uses, which differ from some field names: "modelName"
// fills modelFileName and "attackFrequence" fills attackPrequence.
constexpr std::string_view kEnemyNames[] = {
    "index",      "name",        "modelName",  "iconFileName",    "hp",
    "eliteScale", "bossScale",   "moveSpeed",  "level",           "rank",
    "damage",     "proCritical", "critDamage", "attackFrequence", "proFirstAttackLose",
    "repelTime",  "repelDis",    "proStun",    "proResurge"};
// There is no name for the crystal drop: ReadEnemy does not set it, and
// SetEnemyDropMoneyAndCrystal can write it later.
constexpr std::string_view kDropNames[] = {"probability", "eruptProbability", "money", "increase"};

// The readers of whole records stay out of line: inlined into a load's loop, they leave the compiler
// calling the attribute reads rather than inlining them.
[[gnu::noinline]] void ReadEnemy(const Node& node, DataConf::EnemyData& e) {
    // The record is filled in place before LoadEnemyData adds it to the table, so an exception
    // from one of these reads keeps the half-filled record out.
    const Attributes a(node, kEnemyNames);
    e.index = a.Int("index");
    e.name = a.Text("name");
    e.modelFileName = a.Text("modelName");
    e.iconFileName = a.Text("iconFileName");
    e.hp = a.Int("hp");
    e.eliteScale = a.Float("eliteScale");
    e.bossScale = a.Float("bossScale");
    e.moveSpeed = a.Float("moveSpeed");
    e.level = a.Int("level");
    e.rank = a.Int("rank");
    e.damage = a.FloatRange("damage");
    e.proCritical = a.Int("proCritical");
    e.critDamage = a.Float("critDamage");
    e.attackPrequence = a.Float("attackFrequence");
    e.proFirstAttackLose = a.Int("proFirstAttackLose");
    e.repelTime = a.Float("repelTime");
    e.repelDis = a.FloatRange("repelDis");
    e.proStun = a.Int("proStun");
    e.proResurge = a.Int("proResurge");

    // The first drop and skill list anywhere below the enemy, on one walk; the drop is required.
    Node dropNode, skills;
    // An empty node tests false until it is set, so a later Drops or Skills element does not
    // replace the first one found.
    EachElement(node, [&](const Node& child) {
        const std::string_view name = child.Name();
        if (!dropNode && SameName(name, "Drops"))
            dropNode = child;
        else if (!skills && SameName(name, "Skills"))
            skills = child;
    });
    // The enemy's own attributes are read before this check, so a bad number there is reported
    // ahead of a missing Drops element.
    if (!dropNode) throw TableLoadError("the required element <Drops> is missing");
    const Attributes drops(dropNode, kDropNames);
    e.dropData.probability = drops.UInt16("probability");
    e.dropData.eruptProbability = drops.UInt16("eruptProbability");
    e.dropData.money = drops.Int("money");
    e.dropData.increase = drops.Float("increase");

    // Skills are optional. Without the element skillInfos is left untouched; an empty element
    // still creates a list, of length zero, so readers can tell the two apart.
    if (skills) {
        std::size_t count = 0;
        // The first walk only counts, so the list is allocated once: with three Skill elements it
        // reserves three places, and the second walk appends and fills three records.
        EachElement(skills, "Skill", [&count](const Node&) { ++count; });
        std::vector<DataConf::SkillInfo>& list = e.skillInfos.emplace();
        list.reserve(count);
        EachElement(skills, "Skill", [&list](const Node& s) { ReadSkill(s, list.emplace_back()); });
    }
}

constexpr std::string_view kHeroNames[] = {"index", "characterType", "weaponType",    "equipAdditionPercent",
                                           "name",  "profession",    "modelFileName", "iconFileName"};
constexpr std::string_view kPropertyNames[] = {"hp",          "moveSpeed",  "hitRate",
                                               "proCritical", "critDamage", "dodge"};

[[gnu::noinline]] void ReadHero(const Node& node, DataConf::HeroData& h) {
    const Attributes a(node, kHeroNames);
    h.index = a.Int("index");
    h.characterType = static_cast<Player::CharacterType>(a.Int("characterType"));
    h.weaponType = static_cast<Weapon::WeaponType>(a.Int("weaponType"));
    h.equipAdditionPercent = a.Float("equipAdditionPercent");
    h.name = a.Text("name");
    h.profession = a.Text("profession");
    h.modelFileName = a.Text("modelFileName");
    h.iconFileName = a.Text("iconFileName");

    // The hero's figures sit in a child element rather than on the Hero element, so they need an
    // attribute reader of their own.
    const Attributes property(RequiredChild(node, "Property"), kPropertyNames);
    h.hp = property.Int("hp");
    h.moveSpeed = property.Float("moveSpeed");
    h.hitRate = property.Int("hitRate");
    h.proCritical = property.UInt16("proCritical");
    h.critDamage = property.Float("critDamage");
    h.dodge = property.Int("dodge");

    h.description = TextView(RequiredChild(node, "Description"), "content");
}

}  // namespace

void DataConf::LoadEnemyData(std::string_view text) {
    Document doc;
    // Parsing comes first: text that is rejected here by an exception leaves the tuning values and
    // the old table as they were.
    const std::vector<Node> enemies = ParseRecords(doc, text, "enemy table", "Enemy");
    const Node root = doc.Root();

    // The tuning values change together or not at all: a bad one leaves the previous table with all
    // of its own values rather than a mix of old and new ones.
    const float eliteHp = Float(root, "EliteHpMultiple");
    const float bossHp = Float(root, "BossHpMultiple");
    const NumberSection<float> skillCd = FloatRange(root, "skillcdTime");
    const int randomInterval = Int(root, "randomSkillInterval");
    const float randomOdds = Float(root, "randomSkillOdds");
    Defined::s_statics.ENEMY_ELITE_HP_Multiple = eliteHp;
    Defined::s_statics.ENEMY_Boss_HP_Multiple = bossHp;
    s_statics.enemySkillCdTime = skillCd;
    s_statics.enemyRandomSkillInterval = randomInterval;
    s_statics.enemyRandomSkillOdds = randomOdds;

    // The old rows go only after the tuning values have been read and stored. A row that throws
    // later leaves the new tuning values and the rows added before it in place.
    m_enemyData = {};
    m_enemyData.Reserve(enemies.size());
    TableRecords::Blocks<EnemyData> records(enemies.size());
    for (const Node& node : enemies) {
        auto enemy = records.Next();
        ReadEnemy(node, *enemy);
        // The key is copied out first because the Add below moves the record away, and the error
        // message still needs it.
        const auto type = static_cast<Enemy::EnemyType>(enemy->index);
        if (!m_enemyData.Add(type, std::move(enemy)))
            throw TableLoadError("enemy table: the enemy " + Enemy::Name(type) + " occurs twice");
    }
}

std::shared_ptr<const DataConf::EnemyData> DataConf::GetEnemyDataByType(Enemy::EnemyType type) const {
    // A purple kind is looked up, and logged when missing, under its base kind: a miss for
    // Haoke_Purple reports Haoke.
    const Enemy::EnemyType kind = TableKind(type);
    // The caller gets a share in the record, so it stays valid for that caller after a reload or a
    // drop change replaces the table's entry.
    if (const auto* found = m_enemyData.Find(kind)) return *found;
    engine::Log::Info("Have no this enemy : " + Enemy::Name(kind));
    return nullptr;
}

bool DataConf::SetEnemyDropMoneyAndCrystal(Enemy::EnemyType type, int money, int crystal) {
    // Skins share their base kind's row, so changing the drop of Zombie_Purple also changes that
    // of Zombie, and the reverse.
    const Enemy::EnemyType kind = TableKind(type);
    const auto* found = m_enemyData.Find(kind);
    if (!found || !*found) return false;
    // Records are handed out as shared const data, so the change is made on a copy that then
    // replaces the entry. Anyone holding the old record keeps seeing the old money and crystal
    // until fetching it again; the other drop values carry over.
    auto changed = std::make_shared<EnemyData>(**found);
    changed->dropData.money = money;
    changed->dropData.crystal = crystal;
    m_enemyData.Set(kind, std::move(changed));
    return true;
}

void DataConf::LoadHeroData(std::string_view text) {
    Document doc;
    const std::vector<Node> heroes = ParseRecords(doc, text, "hero table", "Hero");
    // The old heroes are dropped after parsing but before the first row is read, so a bad row
    // leaves the heroes ahead of it and none of the old ones.
    m_heroData = {};
    m_heroData.Reserve(heroes.size());
    TableRecords::Blocks<HeroData> records(heroes.size());
    for (const Node& node : heroes) {
        auto hero = records.Next();
        ReadHero(node, *hero);
        const int index = hero->index;
        if (!m_heroData.Add(index, std::move(hero)))
            throw TableLoadError("hero table: the hero index " + std::to_string(index) + " occurs twice");
    }
}

std::shared_ptr<const DataConf::HeroData> DataConf::GetHeroDataByIndex(int index) const {
    if (const auto* found = m_heroData.Find(index)) return *found;
    engine::Log::Info("Have no this hero : " + std::to_string(index));
    return nullptr;
}

std::shared_ptr<const DataConf::HeroData> DataConf::GetHeroDataByCharacterType(
    Player::CharacterType type) const {
    // The table is keyed by hero index, so a character type needs a scan. It stops at the first
    // match in the table's order; when several heroes share a type, the others are not returned
    // here.
    const auto it = std::find_if(m_heroData.begin(), m_heroData.end(),
                                 [type](const auto& entry) { return entry.second->characterType == type; });
    if (it != m_heroData.end()) return it->second;
    engine::Log::Info("Have no this characterType hero : " + Player::Name(type));
    return nullptr;
}

}  // namespace VornQel
