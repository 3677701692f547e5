#pragma once
// The local store and hero draw: pays, draws and counts purchases against the player model. It holds
// nothing of its own; the store's state lives in the player model and its offers in the static tables.
#include <vector>

#include "data/Defined.h"

namespace VornQel {

class DataStore {
public:
    // Takes the cost from the balance of its kind when the balance covers it; Honor and Exp cannot pay.
    // False leaves every balance unchanged.
    bool DoCost(Defined::COST_TYPE costType, int cost);
    // Draws two heroes of the offer and pays for them. Only a paid draw counts: on false, getHero, the
    // draw counters and the day's count are as before.
    bool HeroRefresh(Defined::HERO_REFRESH_TYPE type, std::vector<int>& getHero);
    int GetHeroRefreshCount(Defined::HERO_REFRESH_TYPE type) const;
    // Pays the offer at that position of its store list, puts a bought item into the bag and counts it.
    bool BuyItem(Defined::STORE_ITEM_TYPE type, int position);
    bool ExchangeItemByElement(int position);
    int GetItemBuyCount(Defined::ITEM_TYPE type, int index) const;
    // On a new server day every buy and draw count starts again from 0; the stamp becomes the server time.
    void CheckStoreListBuyCount();
};

}  // namespace VornQel
