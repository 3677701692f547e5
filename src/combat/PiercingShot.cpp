/*
 * Collects what lies along a ray and works out how much damage is left for each target on it. The
 * three helpers are separate steps with no state of their own, so counting the passed targets and
 * stopping at a wall fall to the caller.
 */
#include "combat/PiercingShot.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "data/Util.h"
#include "engine/physics/Physics.h"

namespace VornQel {

std::vector<engine::RaycastHit> PiercingShot::HitsNearToFar(const engine::Vector3& origin,
                                                            const engine::Vector3& direction, float length,
                                                            int mask) {
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(origin, direction, length, mask);
    // The sort takes only the list, so the origin is put into a static of Util first; any other
    // sort that sets it must not overlap.
    Util::s_statics.compareRaycastHitPosition = origin;
    Util::SortHitListFromNearToFar(hits);
    return hits;
}

// The record is changed in place, so repeated calls on it compound: 100-200 with 3 passed becomes
// 70-140, and a further call with 4 gives 42-84, not 60-120.
bool PiercingShot::Weaken(HitInfo& hit, int passed) {
    // From the eleventh target on the factor would turn negative and heal.
    const float f = std::max(0.0f, 1.0f - 0.1f * static_cast<float>(passed));
    // With no damage section to scale, the factor alone answers: true up to nine passed, false
    // from ten.
    if (!hit.damage) return f > 0.0f;
    hit.damage = MakeSection(hit.damage->left * f, hit.damage->right * f);
    return std::max(hit.damage->left, hit.damage->right) > 0.0f;
}

bool PiercingShot::IsWall(const engine::RaycastHit& hit) {
    const engine::SceneObject* obj = hit.Object();
    return obj && (obj->Layer() == GameLayer::Door || obj->Layer() == GameLayer::Stage);
}

}  // namespace VornQel
