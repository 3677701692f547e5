// The panels of the battle states (pause, dialogue, ready count-down, win and failure, target, revive):
// their start, per-frame, press and click cases by control id. Ids that have no case here answer false,
// and the widget then does nothing for that moment.
#include "battle_ui/BattleUIEvent.h"

namespace VornQel {

bool BattleUIEvent::StartPanel() { return false; }

bool BattleUIEvent::UpdatePanel() { return false; }

bool BattleUIEvent::PressPanel(bool isDown) {
    (void)isDown;
    return false;
}

bool BattleUIEvent::ClickPanel() { return false; }

}  // namespace VornQel
