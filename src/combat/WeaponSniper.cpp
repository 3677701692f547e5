#include "combat/WeaponSniper.h"

#include <vector>

#include "battle/Character.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "combat/PiercingShot.h"
#include "engine/anim/Animation.h"

namespace VornQel {

void WeaponSniper::Initialize(int weaponLevel) {
    Weapon::Initialize(weaponLevel);
    DetachFirstMuzzleEffect();
    if (EffectControl* light = m_effectLight.Get())
        if (auto* anim = light->Root()->GetComponentInChildren<engine::Animation>(true))
            if (engine::AnimationState* state = anim->GetState("Anim_Light")) state->Speed(10.0f);
}

void WeaponSniper::EffectFireStart(bool playAudio) { StartDetachedMuzzleEffect(playAudio); }

void WeaponSniper::ShootBullet() {
    // The round, effects and timers; the shot runs the hero's shooting range.
    BeginShot();
    Character* holder = owner();
    float length = holder ? holder->shootRange : attribute.attackRange;
    // No spread.
    m_bulletRotation = OwnerRotation();
    // Every collider on the ray, nearest collider first.
    const ShotMasks masks = MasksByOwner();
    const engine::Vector3 ownerAt = OwnerPosition();
    const std::vector<engine::RaycastHit> hits =
        PiercingShot::HitsNearToFar(BonePointPosition(), OwnerForward(), length, masks.ray);
    // Through the characters, up to the first wall.
    int pierced = 0;
    for (const engine::RaycastHit& h : hits) {
        const float d = (h.point - ownerAt).Magnitude();
        bool hitTarget = false;
        if (OnLayers(h, masks.damageable)) {
            QelActiveObject* target = TargetOf(h);
            if (!target || !target->Alive()) {
                EmitBullet(length);
                continue;
            }
            std::shared_ptr<HitInfo> hit = NewHitInfo();
            if (PiercingShot::Weaken(*hit, pierced)) {
                hit->hitPoint = h.point;
                hit->repelTime = 0.25f;
                hit->repelDistance = FadeRepel(attribute.repelDis, length, d);
                hit->repelDirection = OwnerForward();
                hit->source = holder;
                for (int i = 0; i < HitsPerTarget(); ++i) target->OnHit(hit);
                hitTarget = true;
            }
            pierced += 1;
        }
        PlayHitEffect(h.point, 1.0f, hitTarget);
        // Walls stop the bullet, characters do not.
        if (PiercingShot::IsWall(h)) {
            length = d;
            break;
        }
    }
    EmitBullet(length);
}

}  // namespace VornQel
