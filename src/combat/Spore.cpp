/*
 * Runs a spore from its fuse to its burst. The kind chosen at construction decides the burst
 * effect and what SetUpKind adds to the hit record; SetDamage fills in the strength. Each showing
 * re-enters "Idle", whose updates add up the frame time until the fuse is due, and then the spore
 * bursts and ends itself.
 */
#include "combat/Spore.h"

#include "battle/GameLayer.h"
#include "combat/BattleBufferManager.h"
#include "combat/PlacedObject.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {
namespace {

using EffectType = Defined::EFFECT_TYPE;

}  // namespace

Spore::Spore(SporeType type) : m_type(type) {}

EffectType Spore::BurstEffect(SporeType type) {
    switch (type) {
        case SporeType::Bomb:
            return EffectType::EFFECT_BOMB_1;
        case SporeType::LiquidNitrogen:
            return EffectType::BURST_D_01;
        case SporeType::PusBlood:
        default:
            return EffectType::BURST_B_01;
    }
}

void Spore::SetUpKind(engine::SceneObject&) {
    if (m_type == SporeType::LiquidNitrogen) {
        const auto& record = DataCenter::Conf().m_specialAttributeLiquidNitrogen;
        // The freeze rides on the record itself, so each target of the burst receives it. Without
        // a configuration record its time is 0.
        hitInfo->AddSpecialHit(Defined::SPECIAL_HIT_TYPE::FROZEN,
                               std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f),
                                                                record ? record->frozenTime : 0.0f, false));
    } else if (m_type == SporeType::Bomb) {
        hitInfo->repelDistance = MakeSection(2.0f, 4.0f);
    }
}

void Spore::LoadResources() {
    QelActiveObject::LoadResources();
    // The pool is made for this kind's effect only, so m_type has to be settled before the
    // resources load.
    BattleBufferManager::Instance()->CreateEffectBufferByType(BurstEffect(m_type), 1, -1);
}

void Spore::SetDamage(float damage) {
    m_damage = damage;
    if (hitInfo) hitInfo->damage = MakeSection(damage, damage);
}

// A spore shown a second time still holds its old count; entering "Idle" sets m_timer back to 0.
void Spore::OnShown() {
    if (auto idle = m_AIStateMap.find("Idle"); idle != m_AIStateMap.end()) SwitchFSM(idle->second);
}

void Spore::OnIdle(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) m_timer = 0.0f;
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    if (!PlacedObject::Reached(m_timer, kFuseTime)) return;
    // Burst reads the transform and the record, so it has to run before the spore is ended.
    Burst();
    Destroy(false);
}

void Spore::Burst() {
    engine::Transform* own = GetTransform();
    if (!own) return;
    const engine::Vector3 centre = own->Position();
    // The effect first: a Bomb burst runs its record's play time, the others 5 s.
    PlacedObject::Effect(BurstEffect(m_type), centre, m_type == SporeType::Bomb ? 0.0f : 5.0f);
    // The side comes from the creator given to SetActive: a player's spore hits enemies and stage
    // items, any other hits players.
    const int mask = clique == Clique::Player ? PlacedObject::kBitEnemyAndItems : GameLayer::BitPlayer;
    PlacedObject::Blast(centre, kBlastRadius, mask, hitInfo, [&centre](HitInfo& record, QelActiveObject& t) {
        PlacedObject::RepelFrom(centre, record, t);
    });
}

}  // namespace VornQel
