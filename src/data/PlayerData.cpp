#include "data/PlayerData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/UserData.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

// Rounds up to a whole number; a value beyond the int range (a damaged table) is held at its edge
// instead of overflowing the conversion.
int CeilToInt(float value) {
    const float up = std::ceil(value);
    if (!(up > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(up < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(up);
}

// start plus the field of every pair's equipment record that the table knows, summed in pair order.
template <class R, class T>
R SumOf(const PlayerData::EquipPairs& pairs, T DataConf::EquipData::*field, R start) {
    const DataConf& conf = DataCenter::Conf();
    for (const auto& pair : pairs)
        if (const auto equip = conf.GetEquipDataByIndex(pair.first)) start += (*equip).*field;
    return start;
}

}  // namespace

PlayerData::EquipPairs PlayerData::EquipDataDictToList(const EquipMap& equips) {
    EquipPairs pairs;
    for (const auto& [slot, equip] : equips)
        if (equip.currEquipIndex != -1) pairs.emplace_back(equip.currEquipIndex, equip.currEquipLevel);
    return pairs;
}

int PlayerData::CalacHp(int heroIndex, const EquipPairs& pairs) {
    const auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    float health = 0;
    float percent = 0;
    for (const auto& [index, level] : pairs) {
        health += static_cast<float>(UserData::GetEquipHealth(index, level));
        percent += UserData::GetEquipHealthPercent(index, level);
    }
    const int baseHp = hero ? hero->hp : 0;
    const float addition = hero ? hero->equipAdditionPercent : 0.0f;
    // The equipment's share is rounded up before the hero's own hit points are added.
    const std::int64_t withEquip = std::int64_t{baseHp} + CeilToInt(health * addition);
    return CeilToInt((1.0f + percent) * static_cast<float>(withEquip));
}

float PlayerData::CalacDamage(int heroIndex, int weaponLevel, int weaponStar, int levelMax,
                              const EquipPairs& pairs) {
    const DataConf& conf = DataCenter::Conf();
    const auto hero = conf.GetHeroDataByIndex(heroIndex);
    if (!hero) return 0;
    const auto weapon = conf.GetWeaponDataByType(hero->weaponType);
    if (!weapon) return 0;
    float damage = 0;
    try {
        damage = weapon->GetDamage(weaponLevel, weaponStar, levelMax, false);
    } catch (const std::out_of_range& e) {
        // Stars beyond the weapon's phases (a table older than the roster) count as no damage.
        engine::Log::Error(std::string("CalacDamage hero ") + std::to_string(heroIndex) + ": " + e.what());
        return 0;
    }
    return damage + damage * SumOf(pairs, &DataConf::EquipData::atkPercent, 0.0f);
}

float PlayerData::CalacDefense(int /*heroIndex*/, const EquipPairs& pairs) {
    return SumOf(pairs, &DataConf::EquipData::def, 0.0f);
}

int PlayerData::CalacHit(int heroIndex, const EquipPairs& pairs) {
    const auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    return SumOf(pairs, &DataConf::EquipData::proHit, hero ? hero->hitRate : 0);
}

int PlayerData::CalacCritRate(int heroIndex, const EquipPairs& pairs) {
    const auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    return SumOf(pairs, &DataConf::EquipData::proCrit, hero ? int{hero->proCritical} : 0);
}

int PlayerData::CalacDodge(int heroIndex, const EquipPairs& pairs) {
    const auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    return SumOf(pairs, &DataConf::EquipData::proDodge, hero ? hero->dodge : 0);
}

float PlayerData::CalacSpeed(int heroIndex, const EquipPairs& pairs) {
    const auto hero = DataCenter::Conf().GetHeroDataByIndex(heroIndex);
    const float percent = SumOf(pairs, &DataConf::EquipData::moveSpeedPercent, 0.0f);
    return (hero ? hero->moveSpeed : 0.0f) * (1.0f + percent);
}

}  // namespace VornQel
