/*
 * Runs a timed area that strikes around a landing point. The trigger on a grenade hides the
 * grenade, sets the bolt's side from the grenade's layer and calls BoltBurst, which places the
 * bolt, restarts its timers and lists it for updates with the battle, or with the pool manager
 * when there is no battle. Update then calls Burst at each interval and End once the life is over;
 * End hides the bolt and asks for its removal from the list.
 */
#include "combat/ChargeBolt.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

int TargetMask(QelActiveObject::Clique side) {
    return side == QelActiveObject::Clique::Player ? GameLayer::BitEnemy | GameLayer::BitActiveItem
                                                   : GameLayer::BitPlayer;
}

// A period counts as due when the sum is within the tolerance, so rounding in added frame times
// does not push it to the next frame.
bool Due(float elapsed, float period) { return elapsed + engine::Clock::kDueTolerance >= period; }

}  // namespace

void ChargeBolt::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                            const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    hitInfo.reset();  // until the weapon prepares it
}

void ChargeBolt::BoltBurst(const engine::Vector3& position) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    // Placed and shown, timers from zero.
    wrap->GetTransform().Position(position);
    wrap->SetActive(true);
    m_burstDelta = 0.0f;
    m_burstLifeDelta = 0.0f;
    // Copied rather than shared, so the bolt has a record of its own; one already prepared is left
    // as it is.
    if (!hitInfo && owner && owner->GetHitInfo()) hitInfo = std::make_shared<HitInfo>(*owner->GetHitInfo());
    // Updated once per frame however many grenades moved it: listed only when not listed yet.
    if (GameBattle* battle = GameBattle::Instance()) {
        if (!battle->InInteractObjectList(this)) battle->AddObjToInteractObjectList(this);
    } else if (BattleBufferManager::HasInstance()) {
        BattleBufferManager* pools = BattleBufferManager::Instance();
        const auto& listed = pools->ExhibitionObjects();
        if (std::find(listed.begin(), listed.end(), this) == listed.end())
            pools->AddObjToInteractObjectListForUIExhibition(this);
    }
}

void ChargeBolt::Update(float deltaTime) {
    QelActiveObject::Update(deltaTime);
    engine::SceneObject* wrap = GetSceneObject();
    // Once hidden the bolt does nothing, even while it is still listed.
    if (!wrap || !wrap->ActiveSelf()) return;
    m_burstDelta += deltaTime;
    m_burstLifeDelta += deltaTime;
    // The burst of the frame in which the life runs out still happens.
    if (Due(m_burstDelta, burstInterval)) {
        Burst();
        // Overshoot is dropped: with frames of 0.3 s and an interval of 0.5 s, bursts come at 0.6
        // and 1.2 s, and none at the landing itself.
        m_burstDelta = 0.0f;
    }
    if (Due(m_burstLifeDelta, burstLife)) End();
}

void ChargeBolt::Burst() {
    if (!hitInfo) return;
    const engine::Vector3 at = GetSceneObject()->GetTransform().Position();
    std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(at, kBurstRadius, TargetMask(clique));
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        engine::SceneObject& object = (*it)->GetObject();
        if (!object.ActiveInHierarchy()) continue;
        auto* target = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&object));
        if (!target || !target->Alive()) continue;
        // A copy per target, as the hit point is written into it and the target is handed shared
        // ownership.
        auto hit = std::make_shared<HitInfo>(*hitInfo);
        hit->hitPoint = at;
        target->OnHit(hit);
    }
}

void ChargeBolt::End() {
    GetSceneObject()->SetActive(false);
    if (GameBattle* battle = GameBattle::Instance()) {
        battle->AddToInteractObjectNeedDeleteList(this);
    } else if (BattleBufferManager::HasInstance()) {
        BattleBufferManager::Instance()->AddToInteractObjectNeedDeleteListForUIExhibition(this);
    }
}

void BulletTriigerChargeBolt::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Layer() == GameLayer::Blackhole) return;
    // The grenade goes back to its pool and the bolt bursts where it was.
    engine::SceneObject& bullet = GetObject();
    const engine::Vector3 at = bullet.GetTransform().Position();
    const bool enemyShot = bullet.Layer() == GameLayer::BulletCollideEnemy;
    bullet.SetActive(false);
    // Without a bolt the grenade is just hidden.
    if (!chargeBolt) return;
    // Set before the burst, because TargetMask picks the targets from it.
    chargeBolt->clique = enemyShot ? QelActiveObject::Clique::Computer : QelActiveObject::Clique::Player;
    chargeBolt->BoltBurst(at);
}

}  // namespace VornQel
