#include "GameComponents.h"
#include "home/UINewStoreManager.h"
#include "home/UtilUIShopControl.h"
#include "home/UtilUIShopOfferItem.h"

namespace VornQel {

void RegisterHomeComponents() {
    engine::ComponentRegistry::Of<UtilUIShopControl>();
    engine::ComponentRegistry::Of<UtilUIShopOfferItem>();
    engine::ComponentRegistry::Of<UINewStoreManager>();
}

}  // namespace VornQel
