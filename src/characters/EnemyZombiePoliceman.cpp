/*
 * Turns the base enemy into a gunman: melee is switched off, a shooting state is registered, and
 * one gun is built and put into weapon slot 0. The enemy type picks the gun, a shotgun for
 * PolicemanShotgun and a pistol otherwise. Either gun takes its damage, push and fire period from
 * values the enemy already holds, so those must be filled in before the gun is made.
 */
#include "battle/HitInfo.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateShootWithWeapon.h"
#include "combat/Buff.h"
#include "combat/Bullet.h"
#include "combat/WeaponPistolCollide.h"
#include "combat/WeaponShotgunNPC.h"

namespace VornQel {

void EnemyZombiePoliceman::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                      const engine::Vector3& position, const engine::Quaternion& rotation,
                                      int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    meleeAble = false;
    shootAble = true;
    shootRange = 15.0f;
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    AddAIState("Shoot", std::make_shared<AIStateShootWithWeapon>(this, "Shoot", AIState::Controller::System));
    // The gun fights with the enemy's own damage, push and attack period.
    const SharedSection<float> damage = MakeSection(baseAttribute.damage.left, baseAttribute.damage.right);
    // The damage is a new section built from two bounds, while the push is taken straight from
    // hitInfo, which must exist by now.
    const SharedSection<float> repel = hitInfo->repelDistance;
    if (enemyType == EnemyType::PolicemanShotgun) {
        auto gun = std::make_unique<WeaponShotgunNPC>(0);
        gun->attribute.damage = damage;
        gun->attribute.repelDis = repel;
        gun->attribute.attackRange = 5.0f;
        gun->attribute.fireFrequency = m_attFrequency;
        gun->emitTimeInAnimation = 0.33f;
        gun->SetBulletExternal();
        // AddWeapon takes over the gun and leaves the local pointer empty, so all attributes are
        // set before this line. UseWeapon(0) follows because the slot is filled only here.
        AddWeapon(0, std::move(gun));
        UseWeapon(0);
    } else {
        auto gun = std::make_unique<WeaponPistolCollide>();
        gun->attribute.damage = damage;
        gun->attribute.repelDis = repel;
        gun->attribute.attackRange = 10.0f;
        gun->attribute.bulletSpeed = 6.5f;
        gun->attribute.fireFrequency = m_attFrequency;
        gun->attribute.hitType = Weapon::HIT_TYPE::COLLIDE;
        gun->attribute.bulletType = static_cast<int>(Bullet::BULLET_TYPE::PISTOL_COLLIDE);
        gun->SetBulletExternal();
        AddWeapon(0, std::move(gun));
        UseWeapon(0);
        // Every pistol hit slows the hero by 40 % for a moment.
        if (!hitInfo->buffs) hitInfo->buffs = std::make_shared<HitInfo::BuffList>();
        // The slow hangs on the enemy's hitInfo, not on the gun, and is added in the pistol branch
        // alone.
        hitInfo->buffs->push_back(std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.4f, 0.2f, 0.2f,
                                                         Buff::CalcType::Percentage, 0.0f));
    }
    isBig = true;
}

void EnemyZombiePoliceman::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    EnemyKind::PlaceModel(*this, position, rotation);
}

}  // namespace VornQel
