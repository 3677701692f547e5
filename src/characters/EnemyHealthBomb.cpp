/*
 * Runs a fused bomb that hits whatever stands near it when its time is up. Initialize gives it a
 * hit record and a single "Idle" state. SetActive arms it for a creator, OnIdle counts the fuse,
 * and OnBomb deals the hits, shows the blast and hands the object to the battle's delete list.
 */
#include "characters/EnemyHealthBomb.h"

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace VornQel {

EnemyHealthBomb::EnemyHealthBomb() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

void EnemyHealthBomb::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                 const engine::Vector3& position, const engine::Quaternion& rotation,
                                 int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    if (engine::SceneObject* o = GetSceneObject()) BattleBufferManager::ParkUnderActiveRoot(*o);
    // The bomb owns this record. SetActive later fills in its damage, and OnBomb writes the push
    // direction for each target.
    hitInfo = std::make_shared<HitInfo>();
    hitInfo->repelDistance = MakeSection(2.0f, 3.0f);
    hitInfo->repelTime = 0.2f;
    hitInfo->source = this;
    auto idle = std::make_shared<AIState>(this, "Idle", AIState::Controller::System);
    idle->SetCustomFunc([this](AIState::AIPhase phase) { OnIdle(phase); });
    AddAIState("Idle", idle);
    SetDefaultAIState(idle);
    SwitchFSM(idle);
}

void EnemyHealthBomb::LoadResources() {
    QelActiveObject::LoadResources();
    // Prepares the blast effect in advance, as OnBomb takes it from this buffer.
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_BOMB_1, 6, -1);
}

void EnemyHealthBomb::SetActive(bool active, QelActiveObject* creator) {
    if (engine::SceneObject* o = GetSceneObject()) o->SetActive(active);
    // Without a creator there is no side and no damage to take over, so the call just switches the
    // object on or off.
    if (!active || !creator) return;
    clique = creator->clique;
    m_creator = creator;
    // The Enter phase of "Idle" sets m_timer to zero, which gives a reused bomb its full fuse.
    SwitchFSM(GetAIState("Idle"));
    std::shared_ptr<HitInfo> source = creator->GetHitInfo();
    // The numbers are copied: 10 to 15 on the creator gives 20 to 30 here, and a later change on
    // the creator does not reach the bomb. If the creator has no damage, the bomb keeps the values
    // it had.
    if (hitInfo && source && source->damage)
        hitInfo->damage = MakeSection(source->damage->left * 2.0f, source->damage->right * 2.0f);
}

void EnemyHealthBomb::OnIdle(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        m_timer = 0.0f;
    } else if (phase == AIState::AIPhase::Update) {
        m_timer += engine::Clock::DeltaTime();
        if (m_timer >= m_explodeWaitTime) OnBomb();
    }
}

void EnemyHealthBomb::OnBomb() {
    engine::Transform* self = GetTransform();
    if (!self) return;
    const engine::Vector3 at = self->Position();
    // Only the other side: a player-side bomb meets the enemies and the stage items, any other the heroes.
    const int mask =
        clique == Clique::Player ? (GameLayer::BitEnemy | GameLayer::BitActiveItem) : GameLayer::BitPlayer;
    // The side was taken from the creator in SetActive, so the mask holds even if the creator has
    // gone by now.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, kRadius, mask)) {
        if (!collider) continue;
        engine::SceneObject& hitObject = collider->GetObject();
        auto* target = QelObjectStub::GetObject<QelActiveObject>(&hitObject);
        if (!target) {
            engine::Log::Error("ERROR!!------activeObj is null! " + hitObject.Name());
            continue;
        }
        // One hit record serves all targets, so the direction, pointing from the bomb to the
        // target, has to be written before each OnHit.
        if (engine::Transform* t = target->GetTransform()) hitInfo->repelDirection = t->Position() - at;
        target->OnHit(hitInfo);
    }
    if (auto effect =
            DataCenter::Conf().GetEffectDataByIndex(static_cast<int>(Defined::EFFECT_TYPE::EFFECT_BOMB_1)))
        BattleBufferManager::Instance()->GenerateEffectFromBuffer(Defined::EFFECT_TYPE::EFFECT_BOMB_1, at,
                                                                  effect->playTime, nullptr, true);
    QelActiveObject::Destroy(false);
    // This still runs inside the bomb's own state callback, so the object is queued and hidden
    // here, not deleted on the spot.
    if (GameBattle* battle = GameBattle::Instance()) battle->AddToInteractObjectNeedDeleteList(this);
    if (engine::SceneObject* o = GetSceneObject()) o->SetActive(false);
}

}  // namespace VornQel
