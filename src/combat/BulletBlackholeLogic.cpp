#include "combat/BulletBlackholeLogic.h"

#include "battle/GameLayer.h"
#include "battle/QelActiveObject.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/LinearMove.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void BulletBlackholeLogic::Awake() {
    m_bullet = dynamic_cast<Bullet*>(QelObjectStub::GetObject<QelObject>(&GetObject()));
    if (BattleBufferManager::HasInstance())
        BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::BlackholeEnd, 1, -1);
}

void BulletBlackholeLogic::OnEnable() {
    m_hitStage = false;
    m_life = 0.0f;
    m_dealDmgDelta = 1.0f;
}

void BulletBlackholeLogic::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.GetObject().Layer();
    if ((layer != GameLayer::Stage && layer != GameLayer::Door) || m_hitStage) return;
    if (auto* mover = GetObject().GetComponent<LinearMoveToDestroy>()) mover->Move(0.0f, {}, 0.0f, false);
}

void BulletBlackholeLogic::Update() {
    const float dt = engine::Clock::DeltaTime();
    m_life += dt;
    if (life <= m_life + engine::Clock::kDueTolerance) {
        if (BattleBufferManager::HasInstance())
            BattleBufferManager::Instance()->GenerateEffectFromBuffer(Defined::EFFECT_TYPE::BlackholeEnd,
                                                                      GetObject().GetTransform().Position(),
                                                                      1.0f, nullptr, true);
        if (!m_bullet) m_bullet = dynamic_cast<Bullet*>(QelObjectStub::GetObject<QelObject>(&GetObject()));
        if (m_bullet) {
            m_bullet->Destroy(false);
        } else {
            GetObject().SetActive(false);
        }
        return;
    }
    m_dealDmgDelta += dt;
    if (m_dealDmgDelta + engine::Clock::kDueTolerance < damageInterval) return;
    m_dealDmgDelta = 0.0f;
    Tick();
}

void BulletBlackholeLogic::Tick() {
    if (!m_bullet) m_bullet = dynamic_cast<Bullet*>(QelObjectStub::GetObject<QelObject>(&GetObject()));
    if (!m_bullet || !m_bullet->hitInfo) return;
    const int mask = clique == static_cast<int>(QelActiveObject::Clique::Player)
                         ? GameLayer::BitEnemy | GameLayer::BitActiveItem
                         : GameLayer::BitPlayer;
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(GetObject().GetTransform().Position(), radius, mask)) {
        QelObject* target = QelObjectStub::GetObject<QelObject>(&c->GetObject());
        IFighter* fighter = target ? target->GetFighter() : nullptr;
        if (!fighter) {
            engine::Log::Error("ERROR!!------activeObj is null! " + c->GetObject().Name());
            continue;
        }
        fighter->OnHit(std::make_shared<HitInfo>(*m_bullet->hitInfo));
    }
}

}  // namespace VornQel
