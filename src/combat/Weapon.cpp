#include "combat/Weapon.h"

#include "data/EnumName.h"

namespace VornQel {

std::string Weapon::Name(WeaponType type) {
    return SequentialName(type, {"ShotGun_01", "Machinegun2", "Pistol_Lili", "Sniper_03", "Grenade_Claire",
                                 "Ninjia_Fire_03", "Ninjia_Ice_02", "Grenade_01", "Laser_02", "Magnum",
                                 "Virus_Eva", "ShotGun_02", "Machinegun_Tanya", "Pistol_04", "Machinegun4",
                                 "Sniper_Wesker", "ShotGun_04", "Grenade_Shepard"});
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
