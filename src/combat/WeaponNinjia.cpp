/*
 * Throws one projectile per swing and ties the melee collider in the blade model to whoever
 * carries the blade. Initialize finds the collider, owner sets the carrier, Mount registers the
 * collider with that carrier and Unmount removes it again, so the calls are needed in that order.
 * The owner setter moves just the swing effects already in m_effectFire when it runs.
 */
#include "combat/WeaponNinjia.h"

#include <string>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "engine/core/Log.h"

namespace VornQel {

void WeaponNinjia::owner(Character* character) {
    Weapon::owner(character);
    engine::Transform* root = character ? character->GetTransform() : nullptr;
    // A null character still reaches the base setter, but the effects then stay under their
    // present parent.
    if (!root) return;
    for (const auto& ref : m_effectFire) {
        EffectControl* effect = ref.Get();
        if (!effect) continue;
        engine::Transform& t = effect->Root()->GetTransform();
        t.SetParent(root, false);
        t.LocalPosition({});
        t.LocalRotation(engine::Quaternion::Identity());
    }
}

void WeaponNinjia::Initialize(int weaponLevel) {
    Weapon::Initialize(weaponLevel);
    // Outside a battle the collider reference stays empty, and Mount and Unmount then do no more
    // than their base versions.
    if (!GameBattle::Instance()) return;
    if (engine::SceneObject* model = m_sceneObject.Get())
        m_attackCollider = model->GetComponentInChildren<AttackCollider>(true);
}

void WeaponNinjia::Mount(engine::Transform* character, engine::Transform* weaponPoint,
                         engine::Transform* fireLightPoint) {
    Weapon::Mount(character, weaponPoint, fireLightPoint);
    AttackCollider* collider = m_attackCollider.Get();
    Character* holder = owner();
    if (!collider) return;
    collider->belong = holder ? holder->GetSceneObject() : nullptr;
    collider->GetObject().SetActive(false);
    if (holder) holder->AddAttackCollider(collider);
}

void WeaponNinjia::Unmount() {
    Weapon::Unmount();
    AttackCollider* collider = m_attackCollider.Get();
    // The collider is taken from the current owner, so Unmount has to come before the owner is
    // changed.
    if (collider && owner()) owner()->RemoveAttackCollider(collider);
}

void WeaponNinjia::EffectFireStart(int effectIndex, bool playAudio) {
    // With two effects, 0 and 1 pass while -1 and 2 are logged and dropped. An empty reference
    // inside the range is passed over without a log.
    if (effectIndex < 0 || effectIndex >= static_cast<int>(m_effectFire.size())) {
        engine::Log::Warning("----EffectFireStart : " + std::to_string(effectIndex));
        return;
    }
    if (EffectControl* effect = m_effectFire[static_cast<size_t>(effectIndex)].Get()) {
        effect->Root()->SetActive(true);
        effect->StartEmit(playAudio);
    }
}

void WeaponNinjia::UpdateFire(float) {
    Character* holder = owner();
    m_fireTimer = 0.0f;
    if (holder && holder->GetTransform()) m_bulletRotation = holder->GetTransform()->Rotation();
    EmitBullet(holder ? holder->shootRange : attribute.attackRange);
}

}  // namespace VornQel
