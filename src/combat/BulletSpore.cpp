/*
 * Gives a projectile its own blast, built once in Initialize and fired from Destroy. Emit clears
 * the struck object, TriggerEnter records it and Destroy hands it to the blast, so the three work
 * as one cycle per flight.
 */
#include "combat/BulletSpore.h"

#include "combat/BattleBufferManager.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"

namespace VornQel {

BulletSpore::~BulletSpore() = default;

void BulletSpore::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                             const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Bullet::Initialize(templ, objectName, position, rotation, layer);
    const engine::SceneObject* blast =
        engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Spore/SporeGreenExplode");
    // Without the template m_explode stays null, and Destroy then ends the bullet with no blast.
    if (!blast) {
        engine::Log::Warning("BulletSpore: no template Models/ActiveObjects/Spore/SporeGreenExplode");
        return;
    }
    m_explode = std::make_unique<SporeExplode>();
    m_explode->Initialize(*blast, "SporeExplode", {}, engine::Quaternion::Identity(), 0);
    if (engine::SceneObject* wrap = m_explode->GetSceneObject()) {
        wrap->SetActive(false);
        BattleBufferManager::ParkUnderActiveRoot(*wrap);
    }
}

void BulletSpore::Emit(float distanceLife) {
    // Otherwise a flight that ends without contact would spare the last flight's target.
    m_hitObj = nullptr;
    Bullet::Emit(distanceLife);
}

void BulletSpore::TriggerEnter(QelObject* obj) {
    // Stored before the base handles the contact, so a Destroy reached from there already knows
    // whom to spare.
    m_hitObj = dynamic_cast<QelActiveObject*>(obj);
    Bullet::TriggerEnter(obj);
}

void BulletSpore::Destroy(bool destroy) {
    // A parked spore ending again, or the battle's disposal, sets off nothing.
    engine::SceneObject* wrap = GetSceneObject();
    if (!destroy && wrap && wrap->ActiveSelf() && m_explode)
        m_explode->Explode(crossExplode, hitInfo, Position(), m_hitObj);
    // Comes after the blast, whose condition needs the object still active.
    Bullet::Destroy(destroy);
    if (destroy && m_explode) m_explode->Destroy(true);
}

}  // namespace VornQel
