#include "combat/Tornado.h"

#include "battle/Character.h"
#include "combat/BattleBufferManager.h"
#include "combat/BuffTrigger.h"
#include "combat/HitResultInfo.h"
#include "combat/PlacedObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {
namespace {

constexpr float kRestTime = 3.0f;

}  // namespace

Tornado::Tornado() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

void Tornado::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                         const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    SetUp();
}

void Tornado::Initialize(engine::SceneObject* sceneObject) {
    QelActiveObject::Initialize(sceneObject);
    SetUp();
}

void Tornado::SetUp() {
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    BattleBufferManager::ParkUnderActiveRoot(*wrap);
    // The first hp aura among the children; the search stops at the first match.
    for (BuffTrigger* trigger : wrap->GetComponentsInChildren<BuffTrigger>(true))
        if (trigger->affectType == Buff::AffectType::Hp) {
            buffTriggerHp = trigger;
            break;
        }
    m_characterController = wrap->GetComponent<engine::CharacterController>();
    auto idle = std::make_shared<PlacedObjectState>(this, "Idle", m_frameTime,
                                                    [this](AIState::AIPhase p) { OnIdle(p); });
    auto findSeat = std::make_shared<PlacedObjectState>(this, "FindSeat", m_frameTime,
                                                        [this](AIState::AIPhase p) { OnFindSeat(p); });
    AddAIState("Idle", idle);
    AddAIState("FindSeat", findSeat);
    SetDefaultAIState(idle);
    SwitchFSM(idle);
}

void Tornado::Destroy(bool destroy) {
    QelActiveObject::Destroy(destroy);
    PlacedObject::Unlist(this, false);
}

HitResultInfo Tornado::OnHit(std::shared_ptr<HitInfo>) {
    HitResultInfo result;
    result.isHit = true;
    return result;
}

void Tornado::SetDamage(float damage) {
    m_damage = damage;
    if (BuffTrigger* aura = buffTriggerHp.Get()) aura->value = damage;
}

void Tornado::SetActive(bool active, Character* creator) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    if (!active) {
        wrap->SetActive(false);
        return;
    }
    m_creator = creator;
    wrap->SetActive(true);
    if (creator) clique = creator->clique;
}

void Tornado::OnIdle(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) m_timer = 0.0f;
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    if (PlacedObject::Reached(m_timer, kRestTime)) ChangeAIState("FindSeat", false);
}

void Tornado::OnFindSeat(AIState::AIPhase phase) {
    engine::Transform* own = GetTransform();
    if (phase == AIState::AIPhase::Enter) {
        m_timer = 0.0f;
        const engine::Vector3 direction = s_allySeat.GetSeatAndPosition(m_currSeat, false);
        // Without a centre object the tornado circles the point where it stands.
        engine::Vector3 centre = own ? own->Position() : engine::Vector3{};
        if (m_aroundObj && m_aroundObj->GetTransform()) centre = m_aroundObj->GetTransform()->Position();
        m_targetPosition = centre + direction * engine::Random::Range(5.0f, 15.0f);
        m_moveDirection = m_targetPosition - (own ? own->Position() : engine::Vector3{});
        m_time = m_moveDirection.Magnitude() / m_moveSpeed;
        return;
    }
    if (phase != AIState::AIPhase::Update) return;
    m_timer += m_frameTime;
    if (PlacedObject::Reached(m_timer, m_time)) ChangeAIState("Idle", false);
    const engine::Vector3 step = m_moveDirection.Normalized() * m_moveSpeed * m_frameTime;
    if (engine::CharacterController* mover = m_characterController.Get())
        mover->Move(step);
    else if (own)
        own->Position(own->Position() + step);
}

}  // namespace VornQel
