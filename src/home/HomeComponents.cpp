#include "GameComponents.h"
#include "home/SolidMapCameraControl.h"
#include "home/UINewBaseManager.h"
#include "home/UtilUIBase3DMapStateControlManager.h"
#include "home/UtilUIBaseConfirmBattleInfo.h"
#include "home/UtilUIBaseCreateNameInfo.h"
#include "home/UtilUIBaseMapInfo.h"
#include "home/UtilUIBaseOpitionInfo.h"
#include "home/UtilUIBaseTeamInfo.h"
#include "home/UtilUIChatInfo.h"
#include "home/UtilUIShopControl.h"
#include "home/UtilUISoliderMapDrag.h"
#include "home/ZoomInfoScript.h"
#if QEL_DEVELOPER
#include "home/developer/BaseMapPositionEdior.h"
#endif

namespace VornQel {

void RegisterHomeComponents() {
    engine::ComponentRegistry::Of<UtilUIShopControl>();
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
