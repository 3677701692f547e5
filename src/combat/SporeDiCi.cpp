/*
 * Plays a spike in two stages on one timer: a warning, then a rise that blocks and hurts until its
 * life is over. Initialize finds the parts and keeps the hurting collider off; DiCiAppear resets
 * the timer, shows the mark and lists the spike, and from then on Update does the rest. Parts
 * missing from the template are skipped one by one, so the spike still runs its course without
 * them.
 */
#include "combat/SporeDiCi.h"

#include "combat/AttackColliderSimple.h"
#include "combat/PlacedObject.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Collider.h"

namespace VornQel {

SporeDiCi::SporeDiCi() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

void SporeDiCi::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                           const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    clique = Clique::Computer;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    if (engine::Transform* mark = wrap->GetTransform().FindInChildren("AttackIndicate"))
        m_attackIndicate = &mark->GetObject();
    m_navMeshObstacle = wrap->GetComponentInChildren<engine::NavObstacle>(true);
    m_capsuleCollider = wrap->GetComponentInChildren<engine::CapsuleCollider>(true);
    m_attackCollider = wrap->GetComponentInChildren<AttackColliderSimple>(true);
    if (AttackColliderSimple* hurt = m_attackCollider.Get()) {
        hurt->GetObject().SetActive(false);
        hurt->belong = wrap;
    }
}

// Obstacle and capsule switch together, so path finding and physical contact agree on whether the
// spike is there.
void SporeDiCi::SetBlocking(bool on) {
    if (engine::NavObstacle* obstacle = m_navMeshObstacle.Get()) obstacle->Enabled(on);
    if (engine::CapsuleCollider* capsule = m_capsuleCollider.Get()) capsule->Enabled(on);
}

void SporeDiCi::DiCiAppear(const std::shared_ptr<HitInfo>& hitInfo, float appearTime, float lifeTime) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    m_appearTime = appearTime;
    m_lifeTime = lifeTime;
    m_diciTime = 0.0f;
    m_appeared = false;
    wrap->SetActive(true);
    if (engine::SceneObject* mark = m_attackIndicate.Get()) mark->SetActive(true);
    // A reused spike may still have its blocking parts enabled from its last rise, so they go off
    // for the warning.
    SetBlocking(false);
    if (AttackColliderSimple* hurt = m_attackCollider.Get()) {
        // The spike hurts with its own copy, so later changes to the caller's record do not reach
        // it; a null record becomes a default one.
        hurt->hitInfo = hitInfo ? std::make_shared<HitInfo>(*hitInfo) : std::make_shared<HitInfo>();
        hurt->GetObject().SetActive(false);
    }
    PlacedObject::List(this, false);
}

// Both limits must be passed, not just met. With appear time 1, life time 2 and frames of 0.5 s,
// the spike rises at 1.5 s and hides at 4.0 s.
void SporeDiCi::Update(float deltaTime) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap || !wrap->ActiveSelf()) return;
    m_diciTime += deltaTime;
    if (!m_appeared) {
        if (m_diciTime <= m_appearTime) return;
        m_appeared = true;
        if (engine::SceneObject* mark = m_attackIndicate.Get()) mark->SetActive(false);
        if (effectPlayManager) effectPlayManager->PlayEffect("Attack", true);
        // The life time counts from the rise, so the warning's share of the timer is dropped.
        m_diciTime = 0.0f;
        SetBlocking(true);
        if (AttackColliderSimple* hurt = m_attackCollider.Get()) {
            hurt->Enabled(true);
            hurt->GetObject().SetActive(true);
        }
        return;
    }
    if (m_diciTime <= m_lifeTime) return;
    if (effectPlayManager) effectPlayManager->StopEffect("Attack");
    wrap->SetActive(false);
    PlacedObject::Unlist(this, false);
}

}  // namespace VornQel
