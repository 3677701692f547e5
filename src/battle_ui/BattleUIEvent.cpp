#include "battle_ui/BattleUIEvent.h"

#include "battle_ui/UIControlManager.h"

namespace VornQel {

void BattleUIEvent::Awake() { UIControlManager::Instance()->Register(controlID, &GetObject()); }

}  // namespace VornQel
