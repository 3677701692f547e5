#include "combat/WeaponGrenadeShepard.h"

#include <algorithm>
#include <cmath>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/HitInfo.h"
#include "combat/BattleBufferManager.h"
#include "combat/BulletGrenade.h"
#include "combat/BulletTriggerScript.h"
#include "combat/WeaponBulletPool.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"

namespace VornQel {

WeaponGrenadeShepard::WeaponGrenadeShepard(WeaponType weaponType)
    : WeaponGrenade(weaponType), chargeBolt(std::make_unique<ChargeBolt>()) {}

WeaponGrenadeShepard::~WeaponGrenadeShepard() {
    if (!chargeBolt) return;
    // A battle or a hero viewer that outlives the weapon must not update a freed bolt.
    if (GameBattle* battle = GameBattle::Instance())
        while (battle->InInteractObjectList(chargeBolt.get()))
            battle->RemoveObjFromActiveObjectList(chargeBolt.get());
    if (BattleBufferManager::HasInstance())
        BattleBufferManager::Instance()->RemoveObjFromActiveObjectListForUIExhibition(chargeBolt.get());
    if (engine::SceneObject* wrap = chargeBolt->GetSceneObject()) engine::Destroy(wrap);
}

void WeaponGrenadeShepard::owner(Character* character) {
    WeaponGrenade::owner(character);
    if (chargeBolt) chargeBolt->owner = character;
}

void WeaponGrenadeShepard::BuildBolt() {
    if (chargeBolt->GetSceneObject()) return;
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Models/ActiveObjects/ChargeBolt");
    if (!templ) {
        engine::Log::Warning("WeaponGrenadeShepard: no model Models/ActiveObjects/ChargeBolt");
        return;
    }
    chargeBolt->Initialize(*templ, "ChargeBolt", {}, engine::Quaternion::Identity(), 0);
    engine::SceneObject* wrap = chargeBolt->GetSceneObject();
    if (!wrap) return;
    wrap->SetActive(false);
    BattleBufferManager::ParkUnderActiveRoot(*wrap, false);
}

void WeaponGrenadeShepard::SetBullet() {
    // The projectile record from the extras.
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    bulletAttribute->damageType = Bullet::BULLET_DAMAGE_TYPE::MULTI;
    bulletAttribute->damageRange = attribute.extra[0];
    bulletAttribute->damageDecayRange = attribute.extra[1];
    bulletAttribute->damageDecayPercent = attribute.extra[2];
    // The bolt once, then grenades that only release it. A bolt life under a second still leaves
    // one grenade per slot: a pool of none would lose every throw.
    BuildBolt();
    chargeBolt->burstInterval = attribute.extra[3];
    chargeBolt->burstLife = attribute.extra[4];
    const int lifeFactor = std::max(1, static_cast<int>(std::floor(attribute.extra[4])));
    const bool burning = attribute.bulletType == static_cast<int>(Bullet::BULLET_TYPE::GRENADE_04);
    ChargeBolt* bolt = chargeBolt.get();
    WeaponBulletPool::Fill(
        *this, BulletPoolSize(attribute.fireFrequency, attribute.rapid) * lifeFactor,
        [burning]() -> std::unique_ptr<Bullet> {
            if (burning) return std::make_unique<BulletGrenade>();
            return std::make_unique<Bullet>();
        },
        [bolt](Bullet& bullet) {
            engine::SceneObject& obj = *bullet.GetSceneObject();
            // The contact only releases the bolt: a blast script from the template would hit as well.
            if (auto* script = obj.GetComponent<BulletTriggerScript>()) engine::DestroyImmediate(script);
            WeaponBulletPool::Ensure<BulletTriigerChargeBolt>(obj)->chargeBolt = bolt;
        });
    // The bolt's own record, prepared once: a share of the bullets' damage, no push, the bolt as source.
    if (!chargeBolt->hitInfo && chargeBolt->GetSceneObject()) {
        auto record = std::make_shared<HitInfo>();
        if (!m_bullets.empty() && m_bullets.front()->hitInfo) *record = *m_bullets.front()->hitInfo;
        const NumberSection<float> dmg = attribute.damage ? *attribute.damage : NumberSection<float>();
        record->damage = MakeSection(dmg.left * kBoltDamageFactor, dmg.right * kBoltDamageFactor);
        record->repelDistance = MakeSection(0.0f, 0.0f);
        record->source = chargeBolt.get();
        chargeBolt->hitInfo = std::move(record);
    }
    MakeAimingObject();
}

}  // namespace VornQel
