#include "combat/WeaponShotgun.h"

#include <vector>

#include "battle/HitInfo.h"
#include "battle/QelActiveObject.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void WeaponShotgun::Initialize(int weaponLevel) {
    Weapon::Initialize(weaponLevel);
    DetachFirstMuzzleEffect();
}

void WeaponShotgun::EffectFireStart(bool playAudio) { StartDetachedMuzzleEffect(playAudio); }

void WeaponShotgun::ShootBullet() {
    // The round, effects and timers.
    BeginShot();
    // Every collider in the tube; the table gives shotguns a radius in the spread's place.
    const ShotMasks masks = MasksByOwner();
    const float range = attribute.attackRange;
    const engine::Vector3 ownerAt = OwnerPosition();
    const engine::Vector3 forward = OwnerForward();
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        BonePointPosition(), attribute.deviationMaxAngle, forward, range, masks.ray);
    if (hits.empty()) return;
    // Each target that may be damaged.
    bool metTarget = false;
    for (const engine::RaycastHit& h : hits) {
        if (!OnLayers(h, masks.damageable)) continue;
        metTarget = true;
        QelActiveObject* target = TargetOf(h);
        if (!target || !target->Alive()) continue;
        const engine::Vector3 toTarget = h.collider->GetObject().GetTransform().Position() - ownerAt;
        const float d = toTarget.Magnitude();
        // Far off, anything else on the straight line to the target shields it.
        if (d > range * 0.5f &&
            engine::Physics::RaycastAll(FirePointPosition(), forward, d, masks.ray).size() >= 2)
            continue;
        std::shared_ptr<HitInfo> hit = NewHitInfo();
        hit->hitPoint = h.point;
        hit->repelDirection = toTarget;
        hit->repelDistance = FadeRepel(hit->repelDistance, range, d);
        target->OnHit(hit);
        PlayHitEffect(h.point, 1.0f, true);
    }
    // Only walls: a silent puff where the shot first struck.
    if (!metTarget) PlayHitEffect(hits.front().point, 1.02f, false);
}

}  // namespace VornQel
