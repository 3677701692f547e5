/*
 * Moves a tornado by switching between two states, Idle and FindSeat, each timed with the shared
 * m_timer. Entering FindSeat fixes a target point, a direction and a travel time; its updates then
 * move in a straight line until that time is over. SetUpKind registers the FindSeat state and
 * finds the aura that SetDamage writes to.
 */
#include "combat/Tornado.h"

#include "combat/BuffTrigger.h"
#include "combat/PlacedObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {
namespace {

constexpr float kRestTime = 3.0f;

}  // namespace

void Tornado::SetUpKind(engine::SceneObject& wrap) {
    // The first hp aura among the children; the search stops at the first match.
    for (BuffTrigger* trigger : wrap.GetComponentsInChildren<BuffTrigger>(true))
        if (trigger->affectType == Buff::AffectType::Hp) {
            buffTriggerHp = trigger;
            break;
        }
    m_characterController = wrap.GetComponent<engine::CharacterController>();
    AddPlacedState("FindSeat", [this](AIState::AIPhase p) { OnFindSeat(p); });
}

void Tornado::SetDamage(float damage) {
    m_damage = damage;
    // The value reaches the aura only if SetUpKind has found it already; otherwise only m_damage
    // keeps it.
    if (BuffTrigger* aura = buffTriggerHp.Get()) aura->value = damage;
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
        const engine::Vector3 direction = s_statics.allySeat.GetSeatAndPosition(m_currSeat, false);
        // Without a centre object the tornado circles the point where it stands.
        engine::Vector3 centre = own ? own->Position() : engine::Vector3{};
        if (m_aroundObj && m_aroundObj->GetTransform()) centre = m_aroundObj->GetTransform()->Position();
        m_targetPosition = centre + direction * engine::Random::Range(5.0f, 15.0f);
        // Taken once on entry, so a centre object that moves during the run does not bend the
        // path.
        m_moveDirection = m_targetPosition - (own ? own->Position() : engine::Vector3{});
        // Arrival is judged by time, not by position: 10 units at speed 5 give 2 s, even if
        // something blocks the way.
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
