#pragma once
// Rewards and drop settings of the selected level: made when a level is selected, filled by the
// level-reward reply, read by the battle, its pools and its HUD.
#include <memory>
#include <vector>

#include "data/BagData.h"

namespace VornQel {

class LevelDropData {
public:
    int money = 0;
    int exp = 0;
    int crystal = 0;
    int honor = 0;
    int extraMoney = 0;
    int extraCrystal = 0;
    int extraHonor = 0;
    int recommendCombat = 0;  // recommended team combat power
    std::vector<std::shared_ptr<StuffData>> stuffs;
    float fKillInTimeShowRewardBox = 60;  // seconds a room's reward-box window stays open
    bool bDropGoldenMonster = false;
    int iDropMoneyByKillGoldenMonster = 0;
    int iDropCrystalByKillGoldenMonster = 0;
};

}  // namespace VornQel
