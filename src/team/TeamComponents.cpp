/*
 * Hands the team screen's component types to the engine's ComponentRegistry, with one Of call per
 * class, grouped by the page they belong to. The calls pass no data between them and their results
 * are not used.
 */
#include "GameComponents.h"
#include "team/UICAIDGrid.h"
#include "team/UICAIDTable.h"
#include "team/UINewTeamManager.h"
#include "team/UITeamAvatarInfo.h"
#include "team/UITeamDataInfo.h"
#include "team/UITeamPlayerUpdateMsgBox.h"
#include "team/UITeamSkillUpdateMsgBox.h"
#include "team/UtilUICaricature.h"
#include "team/UtilUITeamBonusItem.h"
#include "team/UtilUITeamBonusTalent.h"
#include "team/UtilUITeamExhibitionInfo.h"
#include "team/UtilUITeamFormation.h"
#include "team/UtilUITeamPlayerDetailDataInfo.h"
#include "team/UtilUITeamPlayerDetailExDataInfo.h"
#include "team/UtilUITeamPlayerDetailInfo.h"
#include "team/UtilUITeamPlayerDetailItem.h"
#include "team/UtilUITeamPlayersInfo.h"

namespace VornQel {

// Some classes here have no include of their own name: UtilUITeamCursorInfo,
// UITeamTeamInfoTweenPosReset, UtilUITeamInfoTeamPlayerCourseInfo and UtilUITeamBonusEvolve. They
// arrive through the other headers, so an include whose name does not appear below, such as
// UtilUITeamFormation.h, may still be needed.
void RegisterTeamComponents() {
    // Team screen, squad sites and drag formation.
    engine::ComponentRegistry::Of<UINewTeamManager>();
    engine::ComponentRegistry::Of<UtilUITeamPlayersInfo>();
    engine::ComponentRegistry::Of<UtilUITeamCursorInfo>();
    engine::ComponentRegistry::Of<UITeamTeamInfoTweenPosReset>();
    engine::ComponentRegistry::Of<UtilUITeamInfoTeamPlayerCourseInfo>();
    // Team bonus page.
    engine::ComponentRegistry::Of<UtilUITeamBonusItem>();
    engine::ComponentRegistry::Of<UtilUITeamBonusTalent>();
    engine::ComponentRegistry::Of<UtilUITeamBonusEvolve>();
    // Hero detail and live demo.
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailInfo>();
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailDataInfo>();
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailExDataInfo>();
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailItem>();
    engine::ComponentRegistry::Of<UtilUITeamExhibitionInfo>();
    // List layouts, comic scene and old team widgets.
    engine::ComponentRegistry::Of<UICAIDGrid>();
    // The grid and the table are registered, but not their shared base UICAIDLayout: its Layout is
    // pure virtual, so no object of it can exist.
    engine::ComponentRegistry::Of<UICAIDTable>();
    engine::ComponentRegistry::Of<UtilUICaricature>();
    engine::ComponentRegistry::Of<UITeamPlayerUpdateMsgBox>();
    engine::ComponentRegistry::Of<UITeamSkillUpdateMsgBox>();
    engine::ComponentRegistry::Of<UITeamAvatarInfo>();
    engine::ComponentRegistry::Of<UITeamDataInfo>();
}

}  // namespace VornQel
