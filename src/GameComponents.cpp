/*
 * One call runs the engine's registration and then each folder's in a fixed order; a new folder's
 * function needs its own call here.
 */
#include "GameComponents.h"

#include "engine/assets/EngineComponents.h"

namespace VornQel {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    RegisterDataComponents();
    RegisterSoundComponents();
    RegisterUIComponents();
    RegisterNetComponents();
    RegisterHomeComponents();
    RegisterBattleComponents();
    RegisterCombatComponents();
    RegisterBattleUIComponents();
    RegisterTeamComponents();
}

}  // namespace VornQel
