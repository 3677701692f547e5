#include "combat/AIStateSmashSelf.h"

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/QelObjectStub.h"
#include "combat/AIStateReactionSupport.h"
#include "combat/BattleBufferManager.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void AIStateSmashSelf::OnEnter() {
    QelActiveObject* owner = Owner();
    if (!owner) return;
    if (auto* c = dynamic_cast<Character*>(owner); c && Reaction::IsEnemy(*c))
        animName = c->GetAnimationName("Explode", 1);
    owner->AnimationPlay(animName, true, false);
    if (engine::Transform* t = owner->GetTransform()) m_originalScale = t->LocalScale();
    m_timer = 0.0f;
}

void AIStateSmashSelf::OnExit() {
    // Otherwise the next fuse (the death blast, or the next life) would keep the swollen body as its size.
    if (QelActiveObject* owner = Owner())
        if (engine::Transform* t = owner->GetTransform()) t->LocalScale(m_originalScale);
}

void AIStateSmashSelf::OnUpdate(float deltaTime) {
    QelActiveObject* owner = Owner();
    engine::Transform* t = owner ? owner->GetTransform() : nullptr;
    if (!t) return;
    if (m_scale) t->LocalScale(t->LocalScale() + t->LocalScale() * (deltaTime * 0.15f));
    m_timer += deltaTime;
    if (m_timer < m_timeToSmash) {
        owner->SetSplash(true);
        return;
    }
    m_timer = 0.0f;
    Blast();
}

void AIStateSmashSelf::Blast() {
    QelActiveObject* owner = Owner();
    engine::Transform* t = owner->GetTransform();
    const engine::Vector3 at = t->Position();
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(Defined::EFFECT_TYPE::EFFECT_BOMB_1,
                                                              {at.x, 1.0f, at.z}, 2.0f, nullptr, true);
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, m_radius, m_targetLayerMask)) {
        auto* target = collider ? QelObjectStub::GetObject<QelActiveObject>(&collider->GetObject()) : nullptr;
        // The bomber stands inside its own blast when the mask holds its layer: the blast is its death,
        // not a hit that would damage it, turn it or lock it onto itself.
        engine::Transform* targetAt = target && target != owner ? target->GetTransform() : nullptr;
        if (!targetAt) continue;
        std::shared_ptr<HitInfo> own = owner->GetHitInfo();
        auto hit = own ? std::make_shared<HitInfo>(*own) : std::make_shared<HitInfo>();
        hit->repelDirection = targetAt->Position() - at;
        hit->source = owner;
        target->OnHit(hit);
    }
    // A bomber whose death was already handled (killed by a hit) is not killed twice.
    owner->SetSplash(false);
    t->LocalScale(m_originalScale);
    auto* enemy = dynamic_cast<Enemy*>(owner);
    const bool deathHandled = enemy ? enemy->DeathHandled() : !owner->Alive();
    if (!deathHandled) owner->OnDeath();
    owner->Destroy(false);
    if (GameBattle* battle = GameBattle::Instance())
        battle->SetCameraQuake(Defined::CameraQuakeType::Quake_C);
}

}  // namespace VornQel
