/*
 * Carries out a blast that first gathers its targets and then hits them together. Explode places
 * the object, opens one or both trigger arms and starts the timer; the arms report each contact to
 * AddHitObject, and Update closes them, hits the list, stops the effects and hides the object. The
 * list and the phase are shared between these steps, so a new Explode resets both.
 */
#include "combat/SporeExplode.h"

#include <algorithm>

#include "battle/GameBattle.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/HitResultInfo.h"
#include "combat/PlacedObject.h"
#include "engine/core/Random.h"

namespace VornQel {

void SporeExplodeCollider::Awake() {
    if (!GameBattle::Instance()) GetObject().SetActive(false);
}

void SporeExplodeCollider::OnTriggerEnter(engine::Collider& other) {
    if (!sporeExplode) return;
    // Colliders that belong to no active battle object, such as plain scenery, give null and are
    // passed over.
    auto* obj = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&other.GetObject()));
    if (obj) sporeExplode->AddHitObject(obj);
}

SporeExplode::SporeExplode() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

void SporeExplode::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                              const engine::Vector3& position, const engine::Quaternion& rotation,
                              int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    clique = Clique::Computer;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    // Inactive children are searched too, since an arm may already be hidden. Each arm needs the
    // back pointer, as its trigger ignores contacts without it, and stays off until a blast opens
    // it.
    for (SporeExplodeCollider* arm : wrap->GetComponentsInChildren<SporeExplodeCollider>(true)) {
        if (arm->type == 0) m_colliderX = arm;
        if (arm->type == 1) m_colliderZ = arm;
        arm->sporeExplode = this;
        arm->GetObject().SetActive(false);
    }
}

void SporeExplode::ShowArm(const engine::Ref<SporeExplodeCollider>& arm, bool show) {
    if (SporeExplodeCollider* a = arm.Get()) a->GetObject().SetActive(show);
}

void SporeExplode::Explode(bool crossExplode, const std::shared_ptr<HitInfo>& hitInfo,
                           const engine::Vector3& position, QelActiveObject* bulletHitObj) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    m_explodeHitList.clear();
    // The repel is cleared on a private copy, so the projectile's own record keeps its knock-back.
    m_hitInfo = hitInfo ? std::make_shared<HitInfo>(*hitInfo) : std::make_shared<HitInfo>();
    m_hitInfo->repelTime = 0.0f;
    m_hitInfo->repelDistance = MakeSection(0.0f, 0.0f);
    m_bulletHitObj = bulletHitObj;
    // A blast still showing is already listed: listing it again would run it twice a frame for good.
    const bool listed = wrap->ActiveSelf();
    engine::Transform& t = wrap->GetTransform();
    t.Position(position);
    t.Rotate({0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f});
    wrap->SetActive(true);
    if (crossExplode) {
        if (effectPlayManager) effectPlayManager->PlayEffect("Attack_02", true);
        ShowArm(m_colliderX, true);
    } else if (effectPlayManager) {
        effectPlayManager->PlayEffect("Attack", true);
    }
    // The Z arm belongs to both forms; only the X arm depends on crossExplode.
    ShowArm(m_colliderZ, true);
    m_explodePhase = AIState::AIPhase::Enter;
    m_explodeTime = 0.0f;
    if (!listed) PlacedObject::List(this, false);
}

// The same object can be reported by both arms or by several of its colliders; the search keeps it
// to one hit per blast.
void SporeExplode::AddHitObject(QelActiveObject* obj) {
    if (!obj || obj == m_bulletHitObj) return;
    if (std::find(m_explodeHitList.begin(), m_explodeHitList.end(), obj) != m_explodeHitList.end()) return;
    m_explodeHitList.push_back(obj);
}

// The timer runs on from Explode through the phases and is not reset between them. With frames of
// 0.25 s the targets are hit at 0.25 s, the effects stop at 2.25 s and the object hides at 2.5 s.
void SporeExplode::Update(float deltaTime) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap || !wrap->ActiveSelf()) return;
    m_explodeTime += deltaTime;
    switch (m_explodePhase) {
        case AIState::AIPhase::Enter:
            if (m_explodeTime <= kCollectTime) return;
            // The arms close before the hits, so that no new contact adds to the list while
            // HitListed walks it.
            ShowArm(m_colliderX, false);
            ShowArm(m_colliderZ, false);
            HitListed();
            m_explodePhase = AIState::AIPhase::Update;
            break;
        case AIState::AIPhase::Update:
            if (m_explodeTime <= kShowTime) return;
            m_explodePhase = AIState::AIPhase::Exit;
            if (effectPlayManager) {
                // Which form was played is not stored, so both effects are stopped.
                effectPlayManager->StopEffect("Attack");
                effectPlayManager->StopEffect("Attack_02");
            }
            break;
        case AIState::AIPhase::Exit:
            // The raw pointers are dropped here, so a hidden blast holds on to no object that may
            // be destroyed before the next one.
            m_explodeHitList.clear();
            m_bulletHitObj = nullptr;
            wrap->SetActive(false);
            PlacedObject::Unlist(this, false);
            break;
    }
}

void SporeExplode::HitListed() {
    for (QelActiveObject* obj : m_explodeHitList) {
        IFighter* fighter = obj->GetFighter();
        if (!fighter) continue;
        const HitResultInfo result = fighter->OnHit(m_hitInfo);
        // The hit effect is shown only where the fighter reports the hit as landed and the record
        // names an effect.
        if (!result.isHit || m_hitInfo->hitEffect == Defined::EFFECT_TYPE::NONE) continue;
        engine::SceneObject* point = obj->m_effectPoint.Get();
        if (!point) continue;
        // Timed by the effect's record: a running-until-stopped effect would never go back to its pool.
        BattleBufferManager::Instance()->GenerateEffectFromBuffer(
            m_hitInfo->hitEffect, point->GetTransform().Position(), 0.0f, nullptr, true);
    }
}

}  // namespace VornQel
