/*
 * Fires one piercing ray per shot and draws it as a beam model from a pool, stretched to the
 * length the shot reached. SetBullet builds the pool and the aiming object and has to run before
 * the first shot. ShootBullet casts the ray, passes the hits and the push rule to PierceThrough,
 * and gives the length that comes back to EmitBullet. Targets are dealt with before a beam is
 * requested, so a shot that finds no free beam still strikes and merely shows nothing.
 */
#include "combat/WeaponLaser.h"

#include <algorithm>

#include "battle/Character.h"
#include "battle/HitInfo.h"
#include "combat/BattleBufferManager.h"
#include "combat/PiercingShot.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {

void WeaponLaser::SetBullet() {
    // The projectile record without a blast radius.
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    // The beams, under a holder below the bullet root.
    auto record = DataCenter::Conf().GetBulletDataByIndex(attribute.bulletType);
    const engine::SceneObject* templ = record ? Bullet::LoadTemplate(record->fileNmae) : nullptr;
    const int size = BulletPoolSize(attribute.fireFrequency, attribute.rapid);
    // A missing record or template gives a buffer of size 0 and skips the fill, but the aiming
    // object below is still made.
    m_bulletBuffer = QelObjectBuffer(templ ? size : 0);
    if (templ) {
        engine::SceneObject* holder = engine::SceneObject::Create(record->fileNmae);
        if (engine::SceneObject* root = BattleBufferManager::s_statics.bulletObjectRoot.Get())
            holder->GetTransform().SetParent(&root->GetTransform(), false);
        for (int i = 0; i < size; ++i) {
            auto beam = std::make_unique<QelHalfStaticObject>();
            beam->Initialize(*templ, record->fileNmae, {}, engine::Quaternion::Identity(), 0);
            engine::SceneObject* obj = beam->GetSceneObject();
            // A beam without a scene object ends the fill early. It has not been moved into
            // m_beams yet, so it is destroyed here and the pool stays smaller than size.
            if (!obj) break;
            obj->SetActive(false);
            obj->GetTransform().SetParent(&holder->GetTransform(), true);
            // The buffer is given a plain pointer while m_beams owns the beam, so m_beams must
            // keep its entries as long as the buffer is in use. Moving the unique_ptr does not
            // change the beam's address.
            m_bulletBuffer.AddObj(beam.get());
            m_beams.push_back(std::move(beam));
        }
    }
    MakeAimingObject();
}

QelHalfStaticObject* WeaponLaser::GetBulletEffectFromBuffer() {
    return dynamic_cast<QelHalfStaticObject*>(m_bulletBuffer.GetObject());
}

void WeaponLaser::EmitBullet(float range) {
    QelHalfStaticObject* beam = GetBulletEffectFromBuffer();
    engine::SceneObject* obj = beam ? beam->GetSceneObject() : nullptr;
    if (!obj) return;
    obj->SetActive(true);
    engine::Transform& t = obj->GetTransform();
    // The scale is set outright, not multiplied, so a reused beam keeps nothing of its last
    // length: a range of 12 gives (1, 1, 12).
    t.LocalScale({1.0f, 1.0f, range});
    t.Position(FirePointPosition());
    t.Forward(OwnerForward());
}

void WeaponLaser::StopFire() { Weapon::StopFire(); }

void WeaponLaser::ShootBullet() {
    BeginShot();
    Character* holder = owner();
    // The hero's shooting range along the aim, which the laser never spreads.
    float length = holder ? holder->shootRange : attribute.attackRange;
    const engine::Quaternion aimRotation =
        OwnerRotation() * engine::Quaternion::Euler(0.0f, m_fBulletDevitionAngle, 0.0f);
    if (engine::SceneObject* aim = m_bulletTransCopy.Get()) aim->GetTransform().Rotation(aimRotation);
    m_bulletRotation = aimRotation;
    const std::vector<engine::RaycastHit> hits = PiercingShot::HitsNearToFar(
        BonePointPosition(), aimRotation * engine::Vector3::Forward(), length, MasksByOwner().ray);
    PierceRule rule;
    // The full push along the whole beam.
    const SharedSection<float> push = MakeSection(attribute.repelDis ? attribute.repelDis->left : 0.0f,
                                                  attribute.repelDis ? attribute.repelDis->right : 0.0f);
    // The argument is ignored, so near and far targets get the same push, unlike the fading push
    // of WeaponRayShot.
    rule.repel = [push](float) { return push; };
    rule.missEffectLife = 0.1f;
    // The beam ends a unit short of the wall.
    rule.wallMargin = 1.0f;
    // Until here length is the range of the cast; from here on it is the length to draw.
    length = PierceThrough(hits, length, rule);
    EmitBullet(length);
}

}  // namespace VornQel
