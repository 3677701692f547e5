/*
 * Sets up a plain melee enemy over the base class and leaves hits and placement to shared helpers.
 */
#include "characters/EnemyCharacters.h"

namespace VornQel {

void EnemyZombie::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                             const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    EnemyKind::AddMelee(*this, kMeleeRange);
    // Cleared after the base call, so a value set there does not last.
    shootAble = false;
}

HitResultInfo EnemyZombie::OnHit(std::shared_ptr<HitInfo> hit) {
    return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
}

void EnemyZombie::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    EnemyKind::PlaceModel(*this, position, rotation);
}

}  // namespace VornQel
