/*
 * Picks a point behind the hero once on entry, steers to it, and on arrival stops and stands idle;
 * later updates do nothing until the state is entered again.
 */
#include "combat/AIStateAvoid.h"

#include "battle/Character.h"
#include "combat/CompanionStates.h"

namespace VornQel {

using namespace CompanionStates;

AIStateAvoid::AIStateAvoid(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {}

void AIStateAvoid::OnEnter() {
    m_stopped = false;
    if (!m_character) return;
    m_targetPosition = PointBehind(*m_character);
    m_character->SetNavSpeed(m_character->MoveSpeed());
    m_character->SetNavDesination(m_targetPosition);
}

void AIStateAvoid::OnUpdate(float) {
    if (!m_character || m_stopped) return;
    Character& c = *m_character;
    // The stored point is sent again, not worked out anew, since a point taken from the moving
    // hero could keep shifting away.
    if (c.HasNavigation()) c.SetNavDesination(m_targetPosition);
    if (!Arrived(c, m_targetPosition)) return;
    // Stopping every frame would restart the idle clip each time.
    m_stopped = true;
    StandIdle(c, *this);
    c.StopNav(false);
}

}  // namespace VornQel
