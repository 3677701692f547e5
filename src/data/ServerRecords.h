#pragma once
// Small records that the message classes fill from server replies and the screens read from the UI caches.
#include <cstdint>
#include <string>

#include "data/Defined.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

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
};

class NewUnlockData {
public:
    enum class E_NewUnlockType { E_None = 0, E_Hero = 1, E_Equipment = 2, E_Genius = 3, E_Evolution = 4 };
};

}  // namespace VornQel
