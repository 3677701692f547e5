#include "GameComponents.h"
#include "home/SolidMapCameraControl.h"
#include "home/UINewAchievementManage.h"
#include "home/UINewArenaManager.h"
#include "home/UINewBaseManager.h"
#include "home/UINewMailManager.h"
#include "home/UINewStoreManager.h"
#include "home/UtilUIAchievementInfo.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIArenaRankContestInfo.h"
#include "home/UtilUIArenaRankInfo.h"
#include "home/UtilUIArenaTeamDetailInfo.h"
#include "home/UtilUIArenaTeamModelControl.h"
#include "home/UtilUIBase3DMapStateControlManager.h"
#include "home/UtilUIBaseConfirmBattleInfo.h"
#include "home/UtilUIBaseCreateNameInfo.h"
#include "home/UtilUIBaseMapInfo.h"
#include "home/UtilUIBaseOpitionInfo.h"
#include "home/UtilUIBaseTeamInfo.h"
#include "home/UtilUIChatInfo.h"
#include "home/UtilUIMailInfo.h"
#include "home/UtilUIShopControl.h"
#include "home/UtilUIShopOfferItem.h"
#include "home/UtilUISoliderMapDrag.h"
#include "home/ZoomInfoScript.h"
#if QEL_DEVELOPER
#include "home/developer/BaseMapPositionEdior.h"
#endif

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
    engine::ComponentRegistry::Of<UtilUIArenaRankPointInfo>();
    // The home screen: its controller, the map camera and 3D markers, the map overlays and the panels.
    engine::ComponentRegistry::Of<UINewBaseManager>();
    engine::ComponentRegistry::Of<SolidMapCameraControl>();
    engine::ComponentRegistry::Of<UtilUISoliderMapDrag>();
    engine::ComponentRegistry::Of<UtilUIBase3DMapStateControlManager>();
    engine::ComponentRegistry::Of<UtilUIBase3DMapStateControlInfo>();
    engine::ComponentRegistry::Of<ZoomInfoScript>();
    engine::ComponentRegistry::Of<UtilUIBaseMapInfo>();
    engine::ComponentRegistry::Of<UtilUIBaseStagePointInfoData>();
    engine::ComponentRegistry::Of<UtilUIBaseWavePointInfoData>();
    engine::ComponentRegistry::Of<UtilUIBaseCustomPointInfoData>();
    engine::ComponentRegistry::Of<UtilUIBaseConfirmBattleInfo>();
    engine::ComponentRegistry::Of<UtilUIBaseVitalityInfo>();
    engine::ComponentRegistry::Of<UtilUIBaseTeamInfo>();
    engine::ComponentRegistry::Of<UtilUIBaseCreateNameInfo>();
    engine::ComponentRegistry::Of<UtilUIBaseOpitionInfo>();
    engine::ComponentRegistry::Of<UtilUIChatInfo>();
#if QEL_DEVELOPER
    engine::ComponentRegistry::Of<BaseMapPositionEdior>();
    engine::ComponentRegistry::Of<BaseMapPointDrag>();
#endif
}

}  // namespace VornQel
