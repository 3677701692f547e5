#include "combat/Weapon.h"

#include "battle/Character.h"
#include "data/EnumName.h"

namespace VornQel {

std::string Weapon::Name(WeaponType type) {
    return SequentialName(type, {"ShotGun_01", "Machinegun2", "Pistol_Lili", "Sniper_03", "Grenade_Claire",
                                 "Ninjia_Fire_03", "Ninjia_Ice_02", "Grenade_01", "Laser_02", "Magnum",
                                 "Virus_Eva", "ShotGun_02", "Machinegun_Tanya", "Pistol_04", "Machinegun4",
                                 "Sniper_Wesker", "ShotGun_04", "Grenade_Shepard"});
}

bool Weapon::NeedReload() const {
    if (bulletCount == kUnlimitedBullets) return false;
    if (m_owner && m_owner->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) return false;
    return bulletCount <= 0;
}

void Weapon::DoReload() {
    m_reloadTimer = 0.0f;
    bulletCount = attribute.clip;
}

void Weapon::Reset() {
    m_fireTimer = 0.0f;
    m_iBulletCombo = 0;
    bulletCount = attribute.clip;
}

const Weapon::BaseValues& Weapon::GetBaseValues() {
    if (!m_baseKept) {
        m_base = {attribute.fireFrequency, attribute.clip, attribute.reloadTime};
        m_baseKept = true;
    }
    return m_base;
}

void Weapon::SetActive(bool active) {
    if (engine::SceneObject* model = m_sceneObject.Get()) model->SetActive(active);
}

bool Weapon::Active() const {
    engine::SceneObject* model = m_sceneObject.Get();
    return model && model->ActiveInHierarchy();
}

void Weapon::Mount(engine::Transform*, engine::Transform* weaponPoint, engine::Transform*) {
    engine::SceneObject* model = m_sceneObject.Get();
    if (!model || !weaponPoint) return;
    model->GetTransform().SetParent(weaponPoint, false);
    model->GetTransform().LocalPosition({});
    model->GetTransform().LocalRotation(engine::Quaternion::Identity());
}

void Weapon::Unmount() {
    if (engine::SceneObject* model = m_sceneObject.Get()) model->GetTransform().SetParent(nullptr, true);
}

void Weapon::Dispose() {
    if (engine::SceneObject* model = m_sceneObject.Get()) engine::Destroy(model);
    m_sceneObject.Reset();
    m_owner = nullptr;
}

}  // namespace VornQel
