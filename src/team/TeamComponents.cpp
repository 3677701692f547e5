#include "GameComponents.h"
#include "team/UICAIDGrid.h"
#include "team/UICAIDTable.h"
#include "team/UITeamAvatarInfo.h"
#include "team/UITeamDataInfo.h"
#include "team/UITeamPlayerUpdateMsgBox.h"
#include "team/UITeamSkillUpdateMsgBox.h"
#include "team/UtilUICaricature.h"
#include "team/UtilUITeamExhibitionInfo.h"
#include "team/UtilUITeamPlayerDetailDataInfo.h"
#include "team/UtilUITeamPlayerDetailExDataInfo.h"
#include "team/UtilUITeamPlayerDetailInfo.h"
#include "team/UtilUITeamPlayerDetailItem.h"

namespace VornQel {

void RegisterTeamComponents() {
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailInfo>();
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailDataInfo>();
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailExDataInfo>();
    engine::ComponentRegistry::Of<UtilUITeamPlayerDetailItem>();
    engine::ComponentRegistry::Of<UtilUITeamExhibitionInfo>();
    engine::ComponentRegistry::Of<UICAIDGrid>();
    engine::ComponentRegistry::Of<UICAIDTable>();
    engine::ComponentRegistry::Of<UtilUICaricature>();
    engine::ComponentRegistry::Of<UITeamPlayerUpdateMsgBox>();
    engine::ComponentRegistry::Of<UITeamSkillUpdateMsgBox>();
    engine::ComponentRegistry::Of<UITeamAvatarInfo>();
    engine::ComponentRegistry::Of<UITeamDataInfo>();
}

}  // namespace VornQel
