#pragma once
// The pooled hit effect of a melee or area hit at the target's effect point.
#include "battle/HitInfo.h"

namespace VornQel {

class QelObject;

// Nothing when the record has no effect, the target no effect point or the battle no pools. The effect
// runs for the time it was armed with, so that the pooled effect ends by itself.
void PlayAttackHitEffect(const HitInfo& hit, QelObject& target);

}  // namespace VornQel
