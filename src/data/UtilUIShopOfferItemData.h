#pragma once
// One offer of the shop's catalogue.
#include <string>

namespace VornQel {

struct UtilUIShopOfferItemData {
    int index = -1;  // position in the catalogue
    std::string id;  // what the exchange request names
    std::string name;
    std::string iconName;
    int crystal = 0;          // crystals paid
    int money = 0;            // gold received
    int hero = -1;            // a hero index shown with the offer; -1 for none
    int limitCount = -1;      // shown as the offer's limit; 0 greys the buy button, -1 shows no limit
    std::string describe;     // the confirmation text
    int backgroundState = 1;  // the row's colour scheme

    int INDEX() const { return index; }
    const std::string& ID() const { return id; }
    const std::string& NAME() const { return name; }
    const std::string& ICONNAME() const { return iconName; }
    int CRYSTAL() const { return crystal; }
    int MONEY() const { return money; }
    int HERO() const { return hero; }
    int LIMITCOUNT() const { return limitCount; }
    const std::string& DESCRIBE() const { return describe; }
    int BACKGROUNDSTATE() const { return backgroundState; }
};

}  // namespace VornQel
