#pragma once
// The bag entries of the player model and of level rewards, and the item a box gives when it is opened.
// Not the item-kind record of the static tables (DataConf::StuffData), whose index these entries carry.
#include <memory>

#include "data/Defined.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class ItemData {
public:
    int id = 0;
    int index = -1;  // item index in the static tables; -1: none
};

class StuffData : public ItemData {
public:
    int count = 0;
    int cost = 0;
    Defined::COST_TYPE costType = Defined::COST_TYPE::Money;
};

// Owned items by item index; the local store is the only user.
class BagData {
public:
    engine::OrderedMap<int, std::shared_ptr<StuffData>> otherItems;
};

// The item given by opening a box.
class BoxItemData {
public:
    Defined::ITEM_TYPE itemType = Defined::ITEM_TYPE::Money;
    int index = 0;
    int count = 0;
};

}  // namespace VornQel
