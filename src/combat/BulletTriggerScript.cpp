/*
 * Turns a collider entering a bullet's trigger into hits, effects or the end of the bullet.
 * OnTriggerEnter sorts the contact by layer, then by the bullet's damage type; Blast does the area
 * damage for both actor and wall contacts. The bullet's shared hit record carries the push
 * direction and the hit point to the targets, so Blast rewrites it before each hit. The time of
 * the last handled contact limits how often a MULTI bullet can blast on touching actors.
 */
#include "combat/BulletTriggerScript.h"

#include <cmath>

#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

using DamageType = Bullet::BULLET_DAMAGE_TYPE;

bool IsWall(int layer) {
    return layer == GameLayer::Stage || layer == GameLayer::Door || layer == GameLayer::StageEatPlayerBullet;
}

// A player-side bullet blasts enemies and items, any other the heroes and their allies.
int BlastMask(const Bullet& bullet) {
    const QelActiveObject* creator = bullet.GetCreator();
    if (creator && creator->clique == QelActiveObject::Clique::Player)
        return (1 << GameLayer::Enemy) | (1 << GameLayer::ActiveItem);
    // Also the choice for a bullet that has no creator.
    return (1 << GameLayer::Player) | (1 << GameLayer::Ally);
}

float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    // Height is left out: 3 along x, 4 along z and 10 up give 5.
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void BulletTriggerScript::Blast(Bullet& bullet, const engine::Collider* touched, bool reportHits) {
    const Bullet::BulletAttribute& a = *bullet.attribute;
    const engine::Vector3 center = GetTransform().Position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, a.damageRange, BlastMask(bullet))) {
        auto* obj = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&c->GetObject()));
        if (!obj) {
            engine::Log::Error("ERROR!!------activeObj is null! " + c->GetObject().Name());
            continue;
        }
        // A dead one is passed over, the blast goes on to the living.
        if (!obj->Alive() || !bullet.hitInfo) continue;
        const engine::Vector3 at = c->GetTransform().Position();
        bullet.hitInfo->repelDirection = c == touched ? bullet.Forward() : (at - center).Normalized();
        bullet.hitInfo->hitPoint = bullet.Position();
        std::shared_ptr<HitInfo> hit = bullet.hitInfo;
        if (a.damageDecayRange > 0.0f && HorizontalDistance(at, center) > a.damageDecayRange) {
            // The weakened damage goes into a copy, because the shared record still serves the
            // nearer targets. With a decay range of 2 and a percent of 0.5, a target 3 away takes
            // 50 to 60 from a damage of 100 to 120; at exactly 2 it takes the full amount.
            hit = std::make_shared<HitInfo>(*bullet.hitInfo);
            const NumberSection<float> d =
                bullet.hitInfo->damage ? *bullet.hitInfo->damage : NumberSection<float>();
            hit->damage = MakeSection(d.left * a.damageDecayPercent, d.right * a.damageDecayPercent);
        }
        const HitResultInfo result = obj->OnHit(hit);
        if (!reportHits || !result.isHit) continue;
        if (a.isPenetrate) {
            // The record's play time, so the effect ends.
            if (a.effectHit >= 0)
                BattleBufferManager::Instance()->GenerateEffectFromBuffer(
                    static_cast<Defined::EFFECT_TYPE>(a.effectHit), center, 0.0f, nullptr, true);
        } else {
            bullet.HitEffect();
        }
    }
}

void BulletTriggerScript::OnTriggerEnter(engine::Collider& other) {
    auto* bullet = QelObjectStub::GetObject<Bullet>(&GetObject());
    if (!bullet || !bullet->attribute) return;
    const int layer = other.GetObject().Layer();
    // A black hole swallows it.
    if (layer == GameLayer::Blackhole) {
        bullet->Destroy(false);
        return;
    }
    const Bullet::BulletAttribute& a = *bullet->attribute;
    const QelActiveObject* creator = bullet->GetCreator();
    if (!IsWall(layer)) {
        // An actor, by damage type.
        if (a.damageType == DamageType::MULTI) {
            // The re-trigger wait runs on game time; speed 0 never passes it.
            const double now = engine::Clock::Time();
            // At speed 3 the wait is 1.5 / 3 = 0.5 s. A contact refused here returns before the
            // time is stored, so it does not lengthen the wait.
            if (a.speed <= 0.0f || now - m_lashTriggerTime < 1.5 / a.speed) return;
            Blast(*bullet, &other, true);
        } else if (a.damageType == DamageType::SINGLE) {
            auto* obj =
                dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&other.GetObject()));
            if (obj && obj->Alive()) bullet->TriggerEnter(obj);
        }
    } else {
        // A wall; the computer side's bullets pass the walls that only stop the player's.
        if (layer == GameLayer::StageEatPlayerBullet && creator &&
            creator->clique == QelActiveObject::Clique::Computer)
            return;
        // A bullet on this layer ends at the wall with neither blast nor hit effect.
        if (bullet->Layer() == GameLayer::BulletTrajectory) {
            bullet->Destroy(false);
        } else {
            // Hits are not reported, since the wall contact shows the hit effect itself below.
            if (a.damageType == DamageType::MULTI) Blast(*bullet, nullptr, false);
            // Set here as well, because Blast writes the point just when it reaches a living
            // target.
            if (bullet->hitInfo) bullet->hitInfo->hitPoint = bullet->Position();
            bullet->HitEffect();
        }
    }
    // Single-damage and wall contacts get here too, so they also start the wait.
    m_lashTriggerTime = engine::Clock::Time();
}

}  // namespace VornQel
