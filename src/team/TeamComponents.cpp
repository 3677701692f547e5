#include "GameComponents.h"
#include "team/TeamPlayerDetailPanel.h"
#include "team/UINewTeamManager.h"
#include "team/UtilUIStandbyPlayerAppearance.h"
#include "team/UtilUIStandbyPlayersInfo.h"
#include "team/UtilUITeamBonusItem.h"
#include "team/UtilUITeamBonusTalent.h"
#include "team/UtilUITeamFormation.h"
#include "team/UtilUITeamPlayersInfo.h"

namespace VornQel {

void RegisterTeamComponents() {
    // Team screen, squad sites and drag formation.
    engine::ComponentRegistry::Of<UINewTeamManager>();
    engine::ComponentRegistry::Of<UtilUITeamPlayersInfo>();
    engine::ComponentRegistry::Of<UtilUIStandbyPlayerFormationControl>();
    engine::ComponentRegistry::Of<UtilUITeamCursorInfo>();
    engine::ComponentRegistry::Of<UITeamTeamInfoTweenPosReset>();
    engine::ComponentRegistry::Of<UtilUITeamInfoTeamPlayerCourseInfo>();
    // Hero roster.
    engine::ComponentRegistry::Of<UtilUIStandbyPlayersInfo>();
    engine::ComponentRegistry::Of<UtilUIStandbyPlayerAppearance>();
    engine::ComponentRegistry::Of<UtilUIStandbyPlayerAppearanceData>();
    // Team bonus page.
    engine::ComponentRegistry::Of<UtilUITeamBonusItem>();
    engine::ComponentRegistry::Of<UtilUITeamBonusTalent>();
    engine::ComponentRegistry::Of<UtilUITeamBonusEvolve>();
    // The detail page and live demo as the team screen sees them.
    engine::ComponentRegistry::Of<TeamPlayerDetailPanel>();
    engine::ComponentRegistry::Of<TeamExhibitionPanel>();
}

}  // namespace VornQel
