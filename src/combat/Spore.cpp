#include "combat/Spore.h"

#include "battle/Character.h"
#include "battle/GameLayer.h"
#include "combat/BattleBufferManager.h"
#include "combat/HitResultInfo.h"
#include "combat/PlacedObject.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {
namespace {

using EffectType = Defined::EFFECT_TYPE;

}  // namespace

Spore::Spore(SporeType type) : m_type(type) { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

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

void Spore::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                       const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    SetUp();
}

void Spore::Initialize(engine::SceneObject* sceneObject) {
    QelActiveObject::Initialize(sceneObject);
    SetUp();
}

void Spore::SetUp() {
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    BattleBufferManager::ParkUnderActiveRoot(*wrap);
    if (m_type == SporeType::LiquidNitrogen) {
        const auto& record = DataCenter::Conf().m_specialAttributeLiquidNitrogen;
        hitInfo->AddSpecialHit(Defined::SPECIAL_HIT_TYPE::FROZEN,
                               std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f),
                                                                record ? record->frozenTime : 0.0f, false));
    } else if (m_type == SporeType::Bomb) {
        hitInfo->repelDistance = MakeSection(2.0f, 4.0f);
    }
    auto idle = std::make_shared<PlacedObjectState>(this, "Idle", m_frameTime,
                                                    [this](AIState::AIPhase p) { OnIdle(p); });
    AddAIState("Idle", idle);
    SetDefaultAIState(idle);
    SwitchFSM(idle);
}

void Spore::LoadResources() {
    QelActiveObject::LoadResources();
    BattleBufferManager::Instance()->CreateEffectBufferByType(BurstEffect(m_type), 1, -1);
}

void Spore::Destroy(bool destroy) {
    QelActiveObject::Destroy(destroy);
    PlacedObject::Unlist(this, false);
}

HitResultInfo Spore::OnHit(std::shared_ptr<HitInfo>) {
    HitResultInfo result;
    result.isHit = true;
    return result;
}

void Spore::SetDamage(float damage) {
    m_damage = damage;
    if (hitInfo) hitInfo->damage = MakeSection(damage, damage);
}

void Spore::SetActive(bool active, Character* creator) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    if (!active) {
        wrap->SetActive(false);
        return;
    }
    m_creator = creator;
    wrap->SetActive(true);
    if (creator) clique = creator->clique;
    if (auto idle = m_AIStateMap.find("Idle"); idle != m_AIStateMap.end()) SwitchFSM(idle->second);
}

void Spore::OnIdle(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) m_timer = 0.0f;
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    if (!PlacedObject::Reached(m_timer, kFuseTime)) return;
    Burst();
    Destroy(false);
}

void Spore::Burst() {
    engine::Transform* own = GetTransform();
    if (!own) return;
    const engine::Vector3 centre = own->Position();
    // The effect first: a Bomb burst runs its record's play time, the others 5 s.
    PlacedObject::Effect(BurstEffect(m_type), centre, m_type == SporeType::Bomb ? 0.0f : 5.0f);
    const int mask = clique == Clique::Player ? PlacedObject::kBitEnemyAndItems : GameLayer::BitPlayer;
    PlacedObject::Blast(centre, kBlastRadius, mask, hitInfo, [&centre](HitInfo& record, QelActiveObject& t) {
        PlacedObject::RepelFrom(centre, record, t);
    });
}

}  // namespace VornQel
