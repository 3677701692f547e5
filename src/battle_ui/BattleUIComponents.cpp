/*
 * Names the component types of the battle HUD to the engine's component registry in one function,
 * with one Of call per type.
 */
#include "GameComponents.h"
#include "battle_ui/BUIButtonJoystick.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/Minimap.h"
#include "battle_ui/MinimapPane.h"
#include "battle_ui/QelUIBattle.h"
#include "battle_ui/UIControlManager.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"
#include "battle_ui/UtilUIBattleResurgenceControl.h"

namespace VornQel {

// The results of the calls are dropped: they are made for their effect on the registry.
// UtilUIBattleBuffControl and BUIButtonJoystickEx have no include of their own name and arrive
// through the other headers.
void RegisterBattleUIComponents() {
    engine::ComponentRegistry::Of<MinimapPane>();
    engine::ComponentRegistry::Of<Minimap>();
    engine::ComponentRegistry::Of<BattleUIEvent>();
    engine::ComponentRegistry::Of<UtilUIBattleResurgenceControl>();
    engine::ComponentRegistry::Of<UtilUIBattleBuffsManager>();
    engine::ComponentRegistry::Of<UtilUIBattleBuffControl>();
    engine::ComponentRegistry::Of<UtilUIBattleDropboxManager>();
    engine::ComponentRegistry::Of<BUIButtonJoystick>();
    engine::ComponentRegistry::Of<BUIButtonJoystickEx>();
    engine::ComponentRegistry::Of<BUIHandleManager>();
    engine::ComponentRegistry::Of<QelUIBattle>();
}

}  // namespace VornQel
