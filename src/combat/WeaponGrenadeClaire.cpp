/*
 * Splits a shot in two: UpdateFire spends the round and restarts the timers, FireBullet shows the
 * effects and throws.
 */
#include "combat/WeaponGrenadeClaire.h"

#include "battle/Character.h"

namespace VornQel {

void WeaponGrenadeClaire::SetBullet() {
    MakeGrenadeRecord();
    // Rank is read only while the pool is filled, so it must be set beforehand.
    FillGrenadePool(rank == 3);
}

void WeaponGrenadeClaire::EffectFireStart(bool playAudio) {
    PlayNextFireEffect(WeaponGrenadeClaire::m_effectFireIndex, playAudio);
}

void WeaponGrenadeClaire::UpdateFire(float) {
    if (NeedReload()) return;
    if (Character* holder = owner()) holder->m_fire = true;
    m_iBulletCombo += 1;
    // Counting down the unlimited marker would turn it into an ordinary number.
    if (bulletCount != kUnlimitedBullets) bulletCount -= 1;
    m_fireTimer = 0.0f;
    m_time = 0.0f;
}

// Checks and spends no round itself.
void WeaponGrenadeClaire::FireBullet() {
    Character* holder = owner();
    EffectFireStart(true);
    EffectCartridgeEmit();
    PlayEffectLight();
    if (holder && holder->GetTransform()) m_bulletRotation = holder->GetTransform()->Rotation();
    EmitBullet(holder ? holder->shootRange : attribute.attackRange);
}

}  // namespace VornQel
