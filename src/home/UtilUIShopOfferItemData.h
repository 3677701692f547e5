#pragma once
// One offer of the shop's catalogue.
#include <string>

namespace VornQel {

struct UtilUIShopOfferItemData {
    int index = 0;
    std::string id;  // what the exchange request names
    std::string name;
    std::string iconName;
    int crystal = 0;  // crystals paid
    int money = 0;    // gold received
    int hero = 0;
    int limitCount = 0;  // times the offer can still be taken; 0 greys the buy button
    std::string describe;
    int backgroundState = 0;
};

}  // namespace VornQel
