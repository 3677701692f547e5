#pragma once
// The arena's opponent detail panel. Only the record of one opponent hero exists so far; the panel itself
// comes with the arena screens.
#include <string>

namespace VornQel {

class UtilUIArenaTeamDetailInfo {
public:
    // One hero of an opponent's team; every record of one reply carries the same team name and power.
    class TargetPlayerDetailDataInfo {
    public:
        std::string teamName;
        int teamCombat = 0;
        std::string userId;
        int heroIndex = 0;
        int weaponStar = 0;
        int weaponLevel = 0;
        int weaponMaxLevel = 0;
        int skillStar = 0;
        int siteNum = 0;
        int state = 0;
        int helmsEquipIndex = 0;
        int helmsEquipLevel = 0;
        int armorEquipIndex = 0;
        int armorEquipLevel = 0;
        int ornamentEquipIndex = 0;
        int ornamentEquipLevel = 0;
        int combat = 0;
    };
};

}  // namespace VornQel
