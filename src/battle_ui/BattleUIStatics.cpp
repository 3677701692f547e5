/*
 * Gathers the ResetStatics calls of the battle HUD classes into one function, so its caller need
 * not know each class. The calls are listed by hand: another class with static state takes part
 * only once it is added here.
 */
#include "ProcessStatics.h"
#include "battle_ui/BUIButtonJoystick.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BUIInputManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/MinimapPane.h"
#include "battle_ui/UIControlManager.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"

namespace VornQel {

void ResetBattleUIStatics() {
    BUIButtonJoystick::ResetStatics();
    BUIButtonJoystickEx::ResetStatics();
    BattleUIEvent::ResetStatics();
    MinimapPane::ResetStatics();
    BUIHandleManager::ResetStatics();
    BUIInputManager::ResetStatics();
    BUIInputManageriOS::ResetStatics();
    BUIInputManagerWindows::ResetStatics();
    UIControlManager::ResetStatics();
    UtilUIBattleBuffsManager::ResetStatics();
    UtilUIBattleDropboxManager::ResetStatics();
}

}  // namespace VornQel
