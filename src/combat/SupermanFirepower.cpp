/*
 * Runs one strike as a two-phase state machine. SetActive(true) puts it in the Lock phase, Update
 * counts the mark's time and switches to Fire, and then it watches the shell's local height until
 * the shell has dropped below its parent's level. That moment brings the blast, the camera quake
 * and Destroy in the same update. Initialize has to come first because it looks up the child
 * objects, and later steps skip a child that was not found.
 */
#include "combat/SupermanFirepower.h"

#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectControl.h"
#include "combat/LinearMove.h"
#include "combat/PlacedObject.h"

namespace VornQel {

SupermanFirepower::SupermanFirepower(Player* creator) : m_creator(creator) {}

std::shared_ptr<HitInfo> SupermanFirepower::hitInfo() const {
    return m_creator ? m_creator->skillHitInfo : nullptr;
}

void SupermanFirepower::Initialize(engine::SceneObject* sceneObject) {
    QelHalfStaticObject::Initialize(sceneObject);
    if (!sceneObject) return;
    engine::Transform& root = sceneObject->GetTransform();
    if (engine::Transform* lock = root.FindInChildren("Firepower_Regional_Lock")) {
        m_firepowerLock = &lock->GetObject();
        m_effectFirepowerLock = lock->GetObject().GetComponent<EffectParticleContinuous>();
    }
    if (engine::Transform* shell = root.FindInChildren("Firepower_Bullet")) {
        m_firepowerBullet = &shell->GetObject();
        m_effectFirepowerBullet = shell->GetObject().GetComponentInChildren<EffectParticleContinuous>(true);
        m_mover = shell->GetObject().AddComponent<LinearMoveToDestroy>();
        // Kept because the fall moves the shell itself, and SetActive needs the starting place to
        // use the same instance again.
        m_bulletOriginalLocalPosition = shell->LocalPosition();
    }
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_HIT_5, 1, -1);
}

void SupermanFirepower::SetActive(bool active) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    wrap->SetActive(active);
    if (!active) return;
    // Must happen before the next fall: a shell still lying below zero from an earlier strike
    // would pass the height test in Update and set off the blast without falling.
    if (engine::SceneObject* shell = m_firepowerBullet.Get())
        shell->GetTransform().LocalPosition(m_bulletOriginalLocalPosition);
    EnterLock();
}

void SupermanFirepower::EnterLock() {
    if (engine::SceneObject* lock = m_firepowerLock.Get()) lock->SetActive(true);
    if (engine::SceneObject* shell = m_firepowerBullet.Get()) shell->SetActive(false);
    // The timer restarts here and not in EnterFire, since only the Lock phase is timed; Fire ends
    // by the shell's height.
    m_timer = 0.0f;
    m_phase = FirepowerPhase::Lock;
    if (EffectParticleContinuous* effect = m_effectFirepowerLock.Get()) effect->StartEmit(true);
}

void SupermanFirepower::EnterFire() {
    if (engine::SceneObject* shell = m_firepowerBullet.Get()) shell->SetActive(true);
    m_phase = FirepowerPhase::Fire;
    if (LinearMoveToDestroy* mover = m_mover.Get())
        mover->Move(kFallSpeed, {0.0f, -1.0f, 0.0f}, 999.0f, false);
    if (EffectParticleContinuous* effect = m_effectFirepowerBullet.Get()) effect->StartEmit(true);
}

void SupermanFirepower::Update(float deltaTime) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap || !wrap->ActiveSelf()) return;
    if (m_phase == FirepowerPhase::Lock) {
        m_timer += deltaTime;
        if (!PlacedObject::Reached(m_timer, kLockTime)) return;
        if (engine::SceneObject* lock = m_firepowerLock.Get()) lock->SetActive(false);
        EnterFire();
        return;
    }
    // A strike without a shell has nothing to wait for.
    engine::SceneObject* shell = m_firepowerBullet.Get();
    // The height is local, so ground level is the strike's own origin wherever it stands. A shell
    // that starts at local height 20 and falls at 40 units per second lands after about 0.5 s.
    if (shell && shell->GetTransform().LocalPosition().y >= 0.0f) return;
    Blast();
    PlacedObject::Quake(Defined::CameraQuakeType::Quake_C);
    Destroy(false);
}

void SupermanFirepower::Blast() {
    const engine::Vector3 centre = GetSceneObject()->GetTransform().Position();
    PlacedObject::Effect(Defined::EFFECT_TYPE::EFFECT_HIT_5, centre, 3.0f);
    const bool computer = m_creator && m_creator->clique == QelActiveObject::Clique::Computer;
    // Without a creator the enemy mask is used and the record is null. The lambda holds centre by
    // reference, so it may run only while this method is still on the stack.
    PlacedObject::Blast(centre, damageRadius, computer ? GameLayer::BitPlayer : GameLayer::BitEnemy,
                        hitInfo(), [&centre](HitInfo& record, QelActiveObject& target) {
                            PlacedObject::RepelFrom(centre, record, target);
                        });
}

void SupermanFirepower::Destroy(bool destroy) {
    QelObject::Destroy(destroy);
    PlacedObject::Unlist(this, true);
    if (EffectParticleContinuous* effect = m_effectFirepowerLock.Get()) effect->StopEmit();
    if (EffectParticleContinuous* effect = m_effectFirepowerBullet.Get()) effect->StopEmit();
}

}  // namespace VornQel
