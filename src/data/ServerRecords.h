#pragma once
// Small records that the message classes fill from server replies and the screens read from the UI caches.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Defined.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

// Next upgrade prices of one equipment piece of a hero, from the equipment-info reply.
class EquipUpgradeData {
public:
    int index = 0;
    int equipIndex = 0;
    int level = 0;
    int maxLevel = 0;
    int preIndex = 0;
    int needPreLevel = 0;
    int unlockNeedTeamLevel = 0;
    int cost = 0;
    int unlockMoney = 0;
    int unlockHonor = 0;
    int unlockCrystal = 0;
    int combat = 0;
    Defined::COST_TYPE costType = Defined::COST_TYPE::Money;
    Defined::ItemState state = Defined::ItemState::Locked;
    bool canUpgrade = false;
};

// Next upgrade and breakthrough prices of a hero's weapon, skill and equipment.
class UpgradeData {
public:
    int weaponUpgradeCost = 0;
    Defined::COST_TYPE weaponUpgradeCostType = Defined::COST_TYPE::Money;
    int weaponBreakCostMoney = 0;
    int weaponUBreakCostHonor = 0;
    int weaponUBreakCostCrystal = 0;
    int weaponBkTeamLevel = 0;
    int weaponCombat = 0;
    bool weaponCanUpgrade = false;
    bool weaponCanBk = false;

    int skillUpgradeCost = 0;
    int skillBreakCostMoney = 0;
    int skillBreakCostHonor = 0;
    int skillBreakCostCrystal = 0;
    int skillBkTeamLevel = 0;
    int skillCombat = 0;
    bool skillCanUpgrade = false;
    bool skillCanBk = false;
    Defined::COST_TYPE skillUpgradeCostType = Defined::COST_TYPE::Money;

    // One entry per equipment piece of that slot kind.
    std::vector<EquipUpgradeData> helmsUpgrade;
    std::vector<EquipUpgradeData> ArmorsUpgrade;
    std::vector<EquipUpgradeData> ornamentsUpgrade;
};

// One team talent or evolution as the talent-list reply reports it.
class TeamAttributeData {
public:
    int index = 0;
    int level = 0;
    int maxLevel = 0;
    int unlockPoint = 0;
    int cost = 0;
    int unlockLevel = 0;
    Defined::COST_TYPE costType = Defined::COST_TYPE::Money;
    Defined::ItemState state = Defined::ItemState::Locked;
};

class PVP_RankTargetData {
public:
    std::string userId;
    std::string userName;
    int rank = -1;
    int teamLeaderIndex = 0;
    int teamLevel = 0;
    int rewardHonor = 0;
    int rewardCrystal = 0;
    int rewardMoney = 0;
    int rewardPoint = 0;
};

class MailData {
public:
    int index = 0;
    std::string msgID;
    std::string titel;
    std::string sender;
    std::string content;
    std::int64_t dateSeconds = 0;
    engine::OrderedMap<Defined::COST_TYPE, int> dictItems;  // the attachments
    int actionReply = 0;
    bool read = false;
};

class AchievementData {
public:
    std::string id;
    std::string title;
    std::string des;
    int site = 0;
    int money = 0;
    int crystal = 0;
    int honor = 0;
    int hero = 0;
    int state = 0;
    int scheduleMin = 0;
    int scheduleMax = 0;
    bool bDaily = false;
};

class ChatData {
public:
    enum class EUSERTYPE { E_GM = 0, E_SystemInfo = 1, E_NormalUser = 2 };

    std::string userId;
    std::string userName;
    std::string msg;
    EUSERTYPE userType = EUSERTYPE::E_NormalUser;
    std::int64_t dateSeconds = 0;

    // "gm" and "system" name the two special senders (case counts); anything else is a player.
    static EUSERTYPE GetUserType(std::string_view text);
};

class NewUnlockData {
public:
    enum class E_NewUnlockType { E_None = 0, E_Hero = 1, E_Equipment = 2, E_Genius = 3, E_Evolution = 4 };

    // The kind named by the battle-result reply; E_None for any other text.
    static E_NewUnlockType GetTypeByString(std::string_view text);
};

}  // namespace VornQel
