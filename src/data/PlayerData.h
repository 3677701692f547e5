#pragma once
// One hero of the roster (or of an arena opponent's team) with its levels, caps, team site and worn
// equipment. The derived combat stats are added with the hero and equipment tables.
#include <memory>

#include "data/Defined.h"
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
    engine::OrderedMap<Defined::EQUIP_TYPE, UserEquipData> equips;
    Defined::ItemState state = Defined::ItemState::Locked;
    int unlockNeedTeamLevel = 0;
    int unlockCost = 0;
    Defined::COST_TYPE costType = Defined::COST_TYPE::Money;

    int Combat() const { return combat; }
    void Combat(int value) { combat = value; }

    int combat = 0;  // as the server reports it ("power")
};

}  // namespace VornQel
