/*
 * Runs a projectile through launch, contact and return to its pool. Initialize builds the model
 * and hit record, a SetBullet overload places the bullet, and Emit or EmitHoming hands speed and
 * direction to a mover before activating it. A contact goes through TriggerEnter to TryHit, which
 * fills the hit record and asks the target's fighter for the result; a landed hit then plays the
 * effect and parks the bullet with Destroy(false). A parked bullet keeps its hit record and can be
 * launched again, while Destroy(true) calls for a new Initialize.
 */
#include "combat/Bullet.h"

#include "combat/BattleBufferManager.h"
#include "combat/EffectControl.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/LinearMove.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace VornQel {

void Bullet::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                        const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    engine::SceneObject* wrap = GetSceneObject();
    m_effectParticle = wrap ? wrap->GetComponentInChildren<EffectParticleContinuous>(true) : nullptr;
    hitInfo = std::make_shared<HitInfo>();
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_BULLET;
}

const engine::SceneObject* Bullet::LoadTemplate(const std::string& fileName) {
    const std::string path = "Models/Bullets/" + fileName;
    if (!engine::Resources::IsSafePath(path)) {
        engine::Log::Warning("Bullet: refused template path " + path);
        return nullptr;
    }
    const engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) engine::Log::Warning("Bullet: no template " + path);
    return templ;
}

void Bullet::Destroy(bool destroy) {
    // Stopped first, while the model the trail belongs to still exists.
    if (EffectParticleContinuous* trail = m_effectParticle.Get()) trail->StopEmit();
    QelActiveObject::Destroy(destroy);
    if (!destroy) return;
    m_creator = nullptr;
    hitInfo.reset();
    m_effectParticle.Reset();
}

engine::Vector3 Bullet::Position() const {
    engine::Transform* t = GetTransform();
    return t ? t->Position() : engine::Vector3{};
}

engine::Vector3 Bullet::Forward() const {
    engine::Transform* t = GetTransform();
    return t ? t->Forward() : engine::Vector3::Forward();
}

void Bullet::SetBullet(QelActiveObject* creator, std::shared_ptr<BulletAttribute> record,
                       const engine::Vector3& position, const engine::Quaternion& rotation) {
    SetBullet(creator, position, rotation);
    if (record) attribute = std::move(record);
}

void Bullet::SetBullet(QelActiveObject* creator, std::shared_ptr<BulletAttribute> record,
                       const engine::Vector3& position, const engine::Vector3& direction) {
    m_creator = creator;
    if (record) attribute = std::move(record);
    if (engine::Transform* t = GetTransform()) {
        t->Position(position);
        // A zero vector has no facing, so (0, 0, 0) leaves the rotation from before.
        if (direction.SqrMagnitude() > 0.0f) t->Forward(direction);
    }
}

void Bullet::SetBullet(QelActiveObject* creator, const engine::Vector3& position,
                       const engine::Quaternion& rotation) {
    m_creator = creator;
    if (engine::Transform* t = GetTransform()) {
        t->Position(position);
        t->Rotation(rotation);
    }
}

// Returns whether a hit was tried, not whether it landed; that is result.isHit. The refusals come
// before the first write, so a refused contact leaves hitInfo and result as they were.
bool Bullet::TryHit(QelObject* obj, bool setSource, HitResultInfo& result) {
    // Only a living fighter of another side.
    if (!obj || !obj->GetFighter() || !hitInfo) return false;
    QelActiveObject* active = obj->AsActive();
    if (!active || !active->Alive()) return false;
    // Without a creator there is no side to compare, so the bullet can hit any living fighter.
    if (m_creator && active->clique == m_creator->clique) return false;
    // Where and from whom.
    hitInfo->hitPoint = Position();
    hitInfo->repelDirection = Forward();
    // With setSource false the source already in the record stays.
    if (setSource) hitInfo->source = m_creator;
    // The hit.
    result = obj->GetFighter()->OnHit(hitInfo);
    return true;
}

void Bullet::TriggerEnter(QelObject* obj) {
    HitResultInfo result;
    // A tried hit that misses returns here too, so the bullet flies on.
    if (!TryHit(obj, true, result) || !result.isHit) return;
    // A landed hit ends the bullet.
    if (ICollider* collider = obj->GetCollider()) {
        // The target is told before HitEffect parks the bullet.
        collider->OnCollide(this);
        HitEffect();
    }
}

void Bullet::HitEffect() {
    // 0 is a valid effect; only negative values mean none. The position is read before Destroy
    // parks the model.
    if (attribute && attribute->effectHit >= 0)
        BattleBufferManager::Instance()->GenerateEffectFromBuffer(
            static_cast<Defined::EFFECT_TYPE>(attribute->effectHit), Position(), 0.0f, nullptr, true);
    Destroy(false);
}

void Bullet::StartFlight() {
    if (engine::SceneObject* o = GetSceneObject()) o->SetActive(true);
    if (EffectParticleContinuous* trail = m_effectParticle.Get()) trail->StartEmit(true);
}

void Bullet::Emit(float distanceLife) {
    engine::SceneObject* o = GetSceneObject();
    if (auto* mover = o ? o->GetComponent<LinearMoveToDestroy>() : nullptr)
        mover->Move(attribute ? attribute->speed : 0.0f, Forward(), distanceLife, false);
    // Activated last, so the object wakes with its mover already set; without a mover it appears,
    // but this call gives it no motion.
    StartFlight();
}

void Bullet::EmitHoming(engine::SceneObject* target, float homing_interval, float homing_life,
                        float distanceLife) {
    engine::SceneObject* o = GetSceneObject();
    if (auto* mover = o ? o->GetComponent<HomingMoveToDestroy>() : nullptr)
        mover->Move(attribute ? attribute->speed : 0.0f, Forward(), target, homing_interval, homing_life,
                    distanceLife, false);
    StartFlight();
}

}  // namespace VornQel
