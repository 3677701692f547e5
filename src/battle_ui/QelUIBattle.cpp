/*
 * Turns stick events into steady per-frame input. The handlers only overwrite the stored values,
 * and Update() sends them on again each frame, so a stick held still keeps acting without new
 * events.
 */
#include "battle_ui/QelUIBattle.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "battle_ui/BUIButtonJoystick.h"
#include "battle_ui/BattleUIEvent.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Util.h"

namespace VornQel {

void QelUIBattle::HandleEventJoystickLeft(int eventType, float wparam, float lparam, engine::Object*) {
    // The release event may carry the stick's last values; without this reset the hero would go on
    // moving after the finger lifts.
    if (eventType == BUIButtonJoystick::CommandUp) wparam = lparam = 0.0f;
    left_wparam = wparam;
    left_lparam = lparam;
}

void QelUIBattle::HandleEventJoystickRight(int eventType, float wparam, float lparam, engine::Object*) {
    if (eventType == BUIButtonJoystick::CommandUp) wparam = lparam = 0.0f;
    right_wparam = wparam;
    right_lparam = lparam;
}

void QelUIBattle::HandleEventMove(int, float, float, engine::Object*) {}

void QelUIBattle::Update() {
    // Only the passing on stops here. The handlers still store events, so input resumes with the
    // sticks' latest values.
    if (GameBattle::s_statics.bInputLocked || BattleUIEvent::s_statics.anyButtonDown) return;
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    // The battle's running mode, not the player's stored choice: a lone hero plays without a squad
    // while the choice stays as the player left it.
    if (Util::s_statics.squadMode) {
        if (SquadController* leader = battle->GetSquadController())
            leader->UpdateInput(left_wparam, left_lparam, right_wparam, right_lparam);
    } else if (Player* hero = battle->GetPlayer()) {
        hero->UpdateInput(left_wparam, left_lparam, right_wparam, right_lparam);
    }
}

}  // namespace VornQel
