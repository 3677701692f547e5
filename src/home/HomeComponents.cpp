/*
 * Makes the component classes of the home screens known to the engine's component registry.
 * RegisterHomeComponents calls Of for one class after another and drops whatever it returns, so
 * the calls count only for what they do inside the registry. A further component class of these
 * screens needs its own line here and its header above.
 */
#include "GameComponents.h"
#include "home/UINewAchievementManage.h"
#include "home/UINewArenaManager.h"
#include "home/UINewMailManager.h"
#include "home/UINewStoreManager.h"
#include "home/UtilUIAchievementInfo.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIArenaRankContestInfo.h"
#include "home/UtilUIArenaRankInfo.h"
#include "home/UtilUIArenaTeamDetailInfo.h"
#include "home/UtilUIArenaTeamModelControl.h"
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
    engine::ComponentRegistry::Of<UINewArenaManager>();
    engine::ComponentRegistry::Of<UtilUIArenaMainScreenInfo>();
    engine::ComponentRegistry::Of<UtilUIArenaTeamDetailInfo>();
    engine::ComponentRegistry::Of<UtilUIArenaTeamModelControl>();
    engine::ComponentRegistry::Of<UtilUIArenaRankInfo>();
    engine::ComponentRegistry::Of<UtilUIArenaRankContestInfo>();
    // No header above bears this class's name; its declaration arrives through one of the others.
    engine::ComponentRegistry::Of<UtilUIArenaRankPointInfo>();
}

}  // namespace VornQel
