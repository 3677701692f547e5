/*
 * Resets the process-wide state of five combat classes in one call, by running each class's own
 * ResetStatics one after another.
 */
#include "ProcessStatics.h"
#include "combat/AIStateSquadGuard.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectNumManager.h"
#include "combat/Tornado.h"
#include "combat/WeaponConfig.h"

namespace VornQel {

void ResetCombatStatics() {
    AIStateSquadGuard::ResetStatics();
    BattleBufferManager::ResetStatics();
    EffectNumManager::ResetStatics();
    Tornado::ResetStatics();
    WeaponConfig::ResetStatics();
}

}  // namespace VornQel
