/*
 * Turns words from server replies into enum values by exact comparison, with a fallback value
 * instead of an error for unknown words.
 */
#include "data/ServerRecords.h"

namespace VornQel {

ChatData::EUSERTYPE ChatData::GetUserType(std::string_view text) {
    if (text == "gm") return EUSERTYPE::E_GM;
    if (text == "system") return EUSERTYPE::E_SystemInfo;
    return EUSERTYPE::E_NormalUser;
}

// Case counts here too: "unlockhero" gives E_None.
NewUnlockData::E_NewUnlockType NewUnlockData::GetTypeByString(std::string_view text) {
    if (text == "unlockHero") return E_NewUnlockType::E_Hero;
    if (text == "unlockEquipment") return E_NewUnlockType::E_Equipment;
    if (text == "unlockGeniusButton") return E_NewUnlockType::E_Genius;
    if (text == "unlockEvolutionButton") return E_NewUnlockType::E_Evolution;
    return E_NewUnlockType::E_None;
}

}  // namespace VornQel
