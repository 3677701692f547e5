// The enemy and hero tables.
#include <algorithm>

#include "battle/Enemy.h"
#include "battle/Player.h"
#include "combat/Weapon.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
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
        default:
            return type;
    }
}

DataConf::SkillInfo ReadSkill(const pugi::xml_node& node) {
    DataConf::SkillInfo skill;
    skill.name = Text(node, "name");
    skill.type = static_cast<Character::SkillType>(Int(node, "type"));
    skill.attackRange = Float(node, "attackRange");
    skill.speed = Float(node, "speed");
    skill.time = Float(node, "time");
    skill.damage = Float(node, "damage");
    skill.percentDamage = Float(node, "percentDamage");
    skill.repelDis = Float(node, "repelDis");
    skill.repelTime = Float(node, "repelTime");
    skill.animReady = Text(node, "animReady");
    skill.animProcess = Text(node, "animProcess");
    skill.animEnd = Text(node, "animEnd");
    return skill;
}

std::shared_ptr<DataConf::EnemyData> ReadEnemy(const pugi::xml_node& node) {
    auto e = std::make_shared<DataConf::EnemyData>();
    e->index = Int(node, "index");
    e->name = Text(node, "name");
    e->modelFileName = Text(node, "modelName");
    e->iconFileName = Text(node, "iconFileName");
    e->hp = Int(node, "hp");
    e->eliteScale = Float(node, "eliteScale");
    e->bossScale = Float(node, "bossScale");
    e->moveSpeed = Float(node, "moveSpeed");
    e->level = Int(node, "level");
    e->rank = Int(node, "rank");
    e->damage = FloatRange(node, "damage");
    e->proCritical = Int(node, "proCritical");
    e->critDamage = Float(node, "critDamage");
    e->attackPrequence = Float(node, "attackFrequence");
    e->proFirstAttackLose = Int(node, "proFirstAttackLose");
    e->repelTime = Float(node, "repelTime");
    e->repelDis = FloatRange(node, "repelDis");
    e->proStun = Int(node, "proStun");
    e->proResurge = Int(node, "proResurge");

    const pugi::xml_node drops = RequiredElement(node, "Drops");
    e->dropData.probability = UInt16(drops, "probability");
    e->dropData.eruptProbability = UInt16(drops, "eruptProbability");
    e->dropData.money = Int(drops, "money");
    e->dropData.increase = Float(drops, "increase");

    if (const pugi::xml_node skills = FirstElement(node, "Skills")) {
        e->skillInfos.emplace();
        for (const pugi::xml_node& s : AllElements(skills, "Skill")) e->skillInfos->push_back(ReadSkill(s));
    }
    return e;
}

std::shared_ptr<DataConf::HeroData> ReadHero(const pugi::xml_node& node) {
    auto h = std::make_shared<DataConf::HeroData>();
    h->index = Int(node, "index");
    h->characterType = static_cast<Player::CharacterType>(Int(node, "characterType"));
    h->weaponType = static_cast<Weapon::WeaponType>(Int(node, "weaponType"));
    h->equipAdditionPercent = Float(node, "equipAdditionPercent");
    h->name = Text(node, "name");
    h->profession = Text(node, "profession");
    h->modelFileName = Text(node, "modelFileName");
    h->iconFileName = Text(node, "iconFileName");

    const pugi::xml_node property = RequiredChild(node, "Property");
    h->hp = Int(property, "hp");
    h->moveSpeed = Float(property, "moveSpeed");
    h->hitRate = Int(property, "hitRate");
    h->proCritical = UInt16(property, "proCritical");
    h->critDamage = Float(property, "critDamage");
    h->dodge = Int(property, "dodge");

    h->description = Text(RequiredChild(node, "Description"), "content");
    return h;
}

}  // namespace

void DataConf::LoadEnemyData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "enemy table");
    const pugi::xml_node root = doc.document_element();

    // The tuning values change together or not at all: a bad one leaves the previous table with all
    // of its own values rather than a mix of old and new ones.
    const float eliteHp = Float(root, "EliteHpMultiple");
    const float bossHp = Float(root, "BossHpMultiple");
    const NumberSection<float> skillCd = FloatRange(root, "skillcdTime");
    const int randomInterval = Int(root, "randomSkillInterval");
    const float randomOdds = Float(root, "randomSkillOdds");
    Defined::ENEMY_ELITE_HP_Multiple = eliteHp;
    Defined::ENEMY_Boss_HP_Multiple = bossHp;
    s_enemySkillCdTime = skillCd;
    s_enemyRandomSkillInterval = randomInterval;
    s_enemyRandomSkillOdds = randomOdds;

    m_enemyData = {};
    for (const pugi::xml_node& node : AllElements(root, "Enemy")) {
        auto enemy = ReadEnemy(node);
        const auto type = static_cast<Enemy::EnemyType>(enemy->index);
        if (!m_enemyData.Add(type, std::move(enemy)))
            throw TableLoadError("enemy table: the enemy " + Enemy::Name(type) + " occurs twice");
    }
}

std::shared_ptr<const DataConf::EnemyData> DataConf::GetEnemyDataByType(Enemy::EnemyType type) const {
    const Enemy::EnemyType kind = TableKind(type);
    if (const auto* found = m_enemyData.Find(kind)) return *found;
    engine::Log::Info("Have no this enemy : " + Enemy::Name(kind));
    return nullptr;
}

bool DataConf::SetEnemyDropMoneyAndCrystal(Enemy::EnemyType type, int money, int crystal) {
    const Enemy::EnemyType kind = TableKind(type);
    const auto* found = m_enemyData.Find(kind);
    if (!found || !*found) return false;
    auto changed = std::make_shared<EnemyData>(**found);
    changed->dropData.money = money;
    changed->dropData.crystal = crystal;
    m_enemyData.Set(kind, std::move(changed));
    return true;
}

void DataConf::LoadHeroData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "hero table");
    m_heroData = {};
    for (const pugi::xml_node& node : AllElements(doc.document_element(), "Hero")) {
        auto hero = ReadHero(node);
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
    const auto it = std::find_if(m_heroData.begin(), m_heroData.end(),
                                 [type](const auto& entry) { return entry.second->characterType == type; });
    if (it != m_heroData.end()) return it->second;
    engine::Log::Info("Have no this characterType hero : " + Player::Name(type));
    return nullptr;
}

}  // namespace VornQel
