#pragma once
// One attack as it reaches its target. Only the fields read so far exist; the full record comes with
// the hit pipeline.
#include "battle/NumberSection.h"

namespace VornQel {

class HitInfo {
public:
    NumberSection<float> damage;  // damage range
    bool bSkill = false;          // a skill hit
};

}  // namespace VornQel
