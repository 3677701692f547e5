#include "combat/WeaponMachinegun.h"

#include <algorithm>
#include <vector>

#include "battle/Character.h"
#include "battle/HitInfo.h"
#include "data/Util.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void WeaponMachinegun::StopFire() {
    Weapon::StopFire();
    if (attribute.rapid <= 1) EffectFireStop();
}

void WeaponMachinegun::ShootBullet() {
    BeginShot();
    Character* holder = owner();
    const ShotMasks masks = MasksByOwner();
    // 1. The hero's shooting range, not the weapon's.
    const float length = holder ? holder->shootRange : attribute.attackRange;
    float d = length;
    // 2. Spread growth, then a turn from the hero's facing: left on odd shots, right on even ones.
    if (attribute.deviationStart > 0 && m_iBulletCombo >= attribute.deviationStart)
        m_fBulletDevitionAngle =
            std::min(m_fBulletDevitionAngle + attribute.deviationDeltaAngle, attribute.deviationMaxAngle);
    float turn = 0.0f;
    if (m_iBulletCombo >= attribute.deviationStart)
        turn = m_iBulletCombo % 2 == 1 ? -m_fBulletDevitionAngle : m_fBulletDevitionAngle;
    const engine::Quaternion aimRotation = OwnerRotation() * engine::Quaternion::Euler(0.0f, turn, 0.0f);
    if (engine::SceneObject* aim = m_bulletTransCopy.Get()) aim->GetTransform().Rotation(aimRotation);
    m_bulletRotation = aimRotation;
    // 3. The ray from the hero's effect point.
    engine::SceneObject* effectPoint = holder ? holder->m_effectPoint.Get() : nullptr;
    const engine::Vector3 origin = effectPoint ? effectPoint->GetTransform().Position() : OwnerPosition();
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(origin, aimRotation * engine::Vector3::Forward(), length, masks.ray);
    // 4. The first target: the collider nearest to the weapon bone.
    engine::RaycastHit first;
    if (Util::RaycastHitFirstTarget(hits, BonePointPosition(), first)) {
        d = (first.point - OwnerPosition()).Magnitude();
        bool hitTarget = false;
        // 5. A dead first target takes the tracer and nothing else.
        if (OnLayers(first, masks.damageable)) {
            QelActiveObject* target = TargetOf(first);
            if (!target || !target->Alive()) {
                EmitBullet(d);
                return;
            }
            std::shared_ptr<HitInfo> hit = NewHitInfo();
            hit->hitPoint = first.point;
            hit->repelDirection = OwnerForward();
            hit->repelDistance = FadeRepel(hit->repelDistance, attribute.attackRange, d);
            target->OnHit(hit);
            hitTarget = true;
        }
        // 6.
        PlayHitEffect(first.point, hitTarget ? 0.2f : 0.1f, hitTarget);
    }
    // 7.
    EmitBullet(d);
}

}  // namespace VornQel
