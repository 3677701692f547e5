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
    // Every collider on the ray, nearest collider first, through the characters up to the first wall.
    const std::vector<engine::RaycastHit> hits =
        PiercingShot::HitsNearToFar(BonePointPosition(), OwnerForward(), length, MasksByOwner().ray);
    PierceRule rule;
    rule.repel = [this, length](float d) { return FadeRepel(attribute.repelDis, length, d); };
    rule.hitsPerTarget = HitsPerTarget();
    length = PierceThrough(hits, length, rule);
    EmitBullet(length);
}

}  // namespace VornQel
