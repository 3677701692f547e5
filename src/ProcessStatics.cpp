/*
 * Fans one reset out to each folder's own function; a new folder's needs a call here.
 */
#include "ProcessStatics.h"

namespace VornQel {

void ResetProcessStatics() {
    ResetBattleStatics();
    ResetBattleUIStatics();
    ResetCombatStatics();
    ResetDataStatics();
    ResetHomeStatics();
    ResetNetStatics();
    ResetSoundStatics();
    ResetUIStatics();
}

}  // namespace VornQel
