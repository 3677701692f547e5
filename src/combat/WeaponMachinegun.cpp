#include "combat/WeaponMachinegun.h"

#include <vector>

#include "battle/Character.h"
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
    // The hero's shooting range, not the weapon's.
    const float length = holder ? holder->shootRange : attribute.attackRange;
    float d = length;
    // Spread, turned from the hero's facing.
    const float turn = NextSpreadTurn();
    const engine::Quaternion aimRotation = OwnerRotation() * engine::Quaternion::Euler(0.0f, turn, 0.0f);
    if (engine::SceneObject* aim = m_bulletTransCopy.Get()) aim->GetTransform().Rotation(aimRotation);
    m_bulletRotation = aimRotation;
    // The ray from the hero's effect point.
    engine::SceneObject* effectPoint = holder ? holder->m_effectPoint.Get() : nullptr;
    const engine::Vector3 origin = effectPoint ? effectPoint->GetTransform().Position() : OwnerPosition();
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(origin, aimRotation * engine::Vector3::Forward(), length, masks.ray);
    // The first target is the collider nearest to the weapon bone; a miss shows a shorter effect.
    StrikeFirstTarget(hits, BonePointPosition(), masks, 0.1f, d);
    EmitBullet(d);
}

}  // namespace VornQel
