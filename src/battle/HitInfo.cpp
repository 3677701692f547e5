/*
 * Builds a hit record with zero ranges and its own empty buff list, and merges special hits into
 * it by type.
 */
#include "battle/HitInfo.h"

#include "combat/Buff.h"

namespace VornQel {

HitInfo::HitInfo()
    : damage(MakeSection(0.0f, 0.0f)),
      repelDistance(MakeSection(0.0f, 0.0f)),
      buffs(std::make_shared<BuffList>()) {}

void HitInfo::AddSpecialHit(Defined::SPECIAL_HIT_TYPE type, std::shared_ptr<SpecialHitInfo> specialHitInfo) {
    auto it = specialHit.find(type);
    // A present null entry also stays as it is.
    if (it == specialHit.end()) {
        specialHit.emplace(type, std::move(specialHitInfo));
    } else if (it->second && it->second->disposable) {
        it->second = std::move(specialHitInfo);
    }
}

}  // namespace VornQel
