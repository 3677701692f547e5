#include "GameComponents.h"
#include "home/UINewAchievementManage.h"
#include "home/UINewMailManager.h"
#include "home/UINewStoreManager.h"
#include "home/UtilUIAchievementInfo.h"
#include "home/UtilUIMailInfo.h"
#include "home/UtilUIShopControl.h"
#include "home/UtilUIShopOfferItem.h"

namespace VornQel {

void RegisterHomeComponents() {
    engine::ComponentRegistry::Of<UtilUIShopControl>();
    engine::ComponentRegistry::Of<UtilUIShopOfferItem>();
    engine::ComponentRegistry::Of<UINewStoreManager>();
    engine::ComponentRegistry::Of<UINewMailManager>();
    engine::ComponentRegistry::Of<UtilUIMailInfo>();
    engine::ComponentRegistry::Of<UINewAchievementManage>();
    engine::ComponentRegistry::Of<UtilUIAchievementInfo>();
}

}  // namespace VornQel
