/*
 * Resolves a single ray shot without keeping any state. Fire takes the layers from For, casts,
 * strikes the first target with a push weakened by FadedRepel, and returns the length for the
 * caller to draw. A pellet fan also passes that length on to its next ray and stops when endedDead
 * is set.
 */
#include "combat/WeaponRayShot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/Character.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/Weapon.h"
#include "data/Util.h"
#include "engine/physics/Physics.h"

namespace VornQel {

WeaponRayShot::Masks WeaponRayShot::For(const Character* owner) {
    if (owner && owner->clique == QelActiveObject::Clique::Computer)
        return {GameLayer::BitPlayerAndStage, GameLayer::BitPlayer};
    const auto* hero = PlayerOf(owner);
    if (hero && owner->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER &&
        owner->clique == QelActiveObject::Clique::Player && !hero->CurrentController())
        return {GameLayer::BitEnemy | GameLayer::BitStage, GameLayer::BitEnemy};
    return {GameLayer::BitEnemyAndStage, GameLayer::BitEnemy | GameLayer::BitActiveItem};
}

SharedSection<float> WeaponRayShot::FadedRepel(const SharedSection<float>& repel, float distance,
                                               float range) {
    // At range 10 and distance 4 the factor is 0.6, so a push of 2 to 5 becomes 1.2 to 3; at
    // distance 12 it is 0.
    const float f = range > 0.0f ? std::clamp((range - distance) / range, 0.0f, 1.0f) : 0.0f;
    const NumberSection<float> r = repel ? *repel : NumberSection<float>();
    return MakeSection(r.left * f, r.right * f);
}

WeaponRayShot::Result WeaponRayShot::Fire(Weapon& weapon, const engine::Vector3& origin,
                                          const engine::Vector3& direction, float length, float effectLife) {
    Result out{length, false};
    Character* holder = weapon.owner();
    const Masks masks = For(holder);
    // The first target by the distance of its object.
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(origin, direction, length, masks.ray);
    engine::RaycastHit first;
    if (hits.empty() || !Util::RaycastHitFirstTarget(hits, origin, first)) return out;
    const engine::Vector3 ownerAt =
        holder && holder->GetTransform() ? holder->GetTransform()->Position() : origin;
    // The target is chosen by distance from the ray's origin, but the length is measured from the
    // owner's position, and the push below fades by this same value.
    out.length = (first.point - ownerAt).Magnitude();
    bool sound = false;
    // A target on a damageable layer: a dead one ends the shot, an alive one is hit.
    if (first.Object() && ((1 << first.Object()->Layer()) & masks.damageable)) {
        // An object here that is not a QelActiveObject counts as dead too. The shortened length is
        // already in the result when this returns.
        auto* target = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(first.Object()));
        if (!target || !target->Alive()) {
            out.endedDead = true;
            return out;
        }
        std::shared_ptr<HitInfo> base = holder ? holder->GetHitInfo() : nullptr;
        // The hit is a copy because the point, direction and push are written per shot and must
        // not change the owner's own HitInfo.
        auto hit = base ? std::make_shared<HitInfo>(*base) : std::make_shared<HitInfo>();
        hit->hitPoint = first.point;
        // The push follows the owner's facing, not the ray, so the side pellets of a fan push the
        // same way as each other.
        if (holder && holder->GetTransform()) hit->repelDirection = holder->GetTransform()->Forward();
        // The fade runs against attackRange, not the length passed in, so a target at or beyond
        // attackRange is hit without any push.
        hit->repelDistance = FadedRepel(hit->repelDistance, out.length, weapon.attribute.attackRange);
        target->OnHit(hit);
        sound = true;
    }
    // The hit effect where the shot landed.
    if (weapon.attribute.effectHit >= 0 && BattleBufferManager::HasInstance())
        BattleBufferManager::Instance()->GenerateEffectFromBuffer(
            static_cast<Defined::EFFECT_TYPE>(weapon.attribute.effectHit), first.point, effectLife, nullptr,
            sound);
    return out;
}

}  // namespace VornQel
