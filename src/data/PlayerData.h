#pragma once
// One hero of the roster (or of an arena opponent's team) with its levels, caps, team site and worn
// equipment, and the combat stats derived from the hero and equipment tables.
#include <memory>
#include <utility>
#include <vector>

#include "data/Defined.h"
#include "data/ServerRecords.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

// The equipment worn in one slot kind.
class UserEquipData {
public:
    int currEquipIndex = -1;  // -1: nothing worn
    int currEquipLevel = 0;
};

class PlayerData {
public:
    using EquipMap = engine::OrderedMap<Defined::EQUIP_TYPE, UserEquipData>;
    // (equipment index, equipment level) of each worn piece, for previews of pieces not yet worn.
    using EquipPairs = std::vector<std::pair<int, int>>;

    int heroIndex = 0;
    int level = 1;
    int exp = 0;
    int weaponLevel = 1;
    int weaponMaxLevel = 0;
    int weaponStar = 0;
    int skillLevel = 1;
    int skillMaxLevel = 0;
    int skillStar = 0;
    int siteNum = -1;  // -1: not in the team
    bool isNew = true;
    EquipMap equips;
    std::shared_ptr<UpgradeData> upgradeData;  // next upgrade prices, from the equipment-info reply
    Defined::ItemState state = Defined::ItemState::Locked;
    int unlockNeedTeamLevel = 0;
    int unlockCost = 0;
    Defined::COST_TYPE costType = Defined::COST_TYPE::Money;

    int Combat() const { return combat; }
    void Combat(int value) { combat = value; }

    int combat = 0;  // as the server reports it ("power")

    // ---- Derived stats, computed on every read. A hero or equipment index missing from the tables
    // contributes nothing (its lookup logs the miss). ----
    int Hp() const { return CalacHp(heroIndex, equips); }
    float Damage() const { return CalacDamage(heroIndex, weaponLevel, weaponStar, weaponMaxLevel, equips); }
    float Defense() const { return CalacDefense(heroIndex, equips); }
    int Hit() const { return CalacHit(heroIndex, equips); }
    int CritRate() const { return CalacCritRate(heroIndex, equips); }
    int Dodge() const { return CalacDodge(heroIndex, equips); }
    float Speed() const { return CalacSpeed(heroIndex, equips); }

    // One pair per slot that holds a piece, in map order.
    static EquipPairs EquipDataDictToList(const EquipMap& equips);

    static int CalacHp(int heroIndex, const EquipPairs& pairs);
    static float CalacDamage(int heroIndex, int weaponLevel, int weaponStar, int levelMax,
                             const EquipPairs& pairs);
    static float CalacDefense(int heroIndex, const EquipPairs& pairs);
    static int CalacHit(int heroIndex, const EquipPairs& pairs);
    static int CalacCritRate(int heroIndex, const EquipPairs& pairs);
    static int CalacDodge(int heroIndex, const EquipPairs& pairs);
    static float CalacSpeed(int heroIndex, const EquipPairs& pairs);

    static int CalacHp(int heroIndex, const EquipMap& equips) {
        return CalacHp(heroIndex, EquipDataDictToList(equips));
    }
    static float CalacDamage(int heroIndex, int weaponLevel, int weaponStar, int levelMax,
                             const EquipMap& equips) {
        return CalacDamage(heroIndex, weaponLevel, weaponStar, levelMax, EquipDataDictToList(equips));
    }
    static float CalacDefense(int heroIndex, const EquipMap& equips) {
        return CalacDefense(heroIndex, EquipDataDictToList(equips));
    }
    static int CalacHit(int heroIndex, const EquipMap& equips) {
        return CalacHit(heroIndex, EquipDataDictToList(equips));
    }
    static int CalacCritRate(int heroIndex, const EquipMap& equips) {
        return CalacCritRate(heroIndex, EquipDataDictToList(equips));
    }
    static int CalacDodge(int heroIndex, const EquipMap& equips) {
        return CalacDodge(heroIndex, EquipDataDictToList(equips));
    }
    static float CalacSpeed(int heroIndex, const EquipMap& equips) {
        return CalacSpeed(heroIndex, EquipDataDictToList(equips));
    }
};

}  // namespace VornQel
