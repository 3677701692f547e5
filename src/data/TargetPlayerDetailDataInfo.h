#pragma once
// One hero of an arena opponent's team as the detail reply gives it; every record of one reply carries the
// same team name and power. Kept with the data so that the reply caches hold it without the panel that
// shows it (UtilUIArenaTeamDetailInfo).
#include <string>

namespace VornQel {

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

}  // namespace VornQel
