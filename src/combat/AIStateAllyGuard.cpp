/*
 * Runs a teammate through a loop of walking, standing and shooting around the battle's current
 * player. Entry starts a walk; arrival or a time limit starts a stay, which ends in a new walk or,
 * once a living target is near enough, in an attack under a pushed Shoot child. The phases share
 * m_time, so what a transition resets decides how long the next phase lasts. After the phase step,
 * each update checks whether the player has got too far away.
 */
#include "combat/AIStateAllyGuard.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/CompanionStates.h"
#include "data/Util.h"
#include "engine/core/Random.h"

namespace VornQel {

using namespace CompanionStates;

// The ring ends half a unit inside ALLY_TOFOLLOW_DIS, so a seat does not lie on that limit: a
// value of 8 would give 2.5 to 7.5. The static is read once, here.
AIStateAllyGuard::AIStateAllyGuard(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController),
      m_character(PlayerOf(owner)),
      m_range(2.5f, Player::s_statics.ALLY_TOFOLLOW_DIS - 0.5f),
      m_stayTime(3.0f, 4.5f) {}

void AIStateAllyGuard::SetGuard(QelActiveObject* aroundTarget, float, float) {
    // Holds only while there is no battle instance; otherwise OnEnter and OnUpdate replace it with
    // the battle's player.
    m_aroundTarget = aroundTarget;
}

void AIStateAllyGuard::OnEnter() {
    if (!m_character) return;
    if (GameBattle* battle = GameBattle::Instance()) m_aroundTarget = battle->GetPlayer();
    stateToMove(false);
    m_bMoveAttack = false;
}

void AIStateAllyGuard::stateToMove(bool searchPosInCurrSeat) {
    Player& hero = *m_character;
    m_bMoveAttack = false;
    m_time = 0.0f;
    const engine::Vector3 direction =
        Player::s_statics.allySeat.GetSeatAndPosition(hero.seatId, searchPosInCurrSeat);
    const float distance = engine::Random::Range(m_range.left, m_range.right);
    // With nobody to guard, the hero's own position is the centre, so the walk still has a goal.
    m_targetPosition = PositionOf(m_aroundTarget ? m_aroundTarget : &hero) + direction * distance;
    m_phase = Phase::Move;
    hero.SetNavSpeed(hero.MoveSpeed());
    hero.SetNavDesination(m_targetPosition);
    hero.AnimationStop(hero.animUpperBody);
}

void AIStateAllyGuard::stateToStay() {
    Player& hero = *m_character;
    m_phase = Phase::Stay;
    m_time = 0.0f;
    m_fCurrentStayTime = engine::Random::Range(m_stayTime.left, m_stayTime.right);
    hero.AnimationStop(hero.animUpperBody);
    StandIdle(hero, *this);
    hero.StopNav(false);
    hero.SetFire(false, hero.FaceDirection());
}

void AIStateAllyGuard::stateToAttack() {
    Push(StateOf(*m_character, "Shoot"));
    // m_time is not reset, so the attack uses up the rest of the stay: entered 1.5 s into a 4 s
    // stay, it has 2.5 s left.
    m_phase = Phase::Attack;
}

void AIStateAllyGuard::OnUpdate(float deltaTime) {
    if (!m_character) return;
    Player& hero = *m_character;
    if (GameBattle* battle = GameBattle::Instance()) m_aroundTarget = battle->GetPlayer();
    switch (m_phase) {
        case Phase::Attack:
            // With the switch off the count stands still, and the attack lasts until the target is
            // lost.
            if (Util::s_statics.allyMoveAttack) m_time += deltaTime;
            if (m_time >= m_fCurrentStayTime) {
                m_time = 0.0f;
                Pop();
                stateToMove(true);
            } else if (!Living(LockedOrNearest(hero))) {
                // A missing locked target ends the attack like a dead one.
                Pop();
                stateToStay();
            }
            break;
        case Phase::Move:
            UpdateMove(deltaTime);
            break;
        case Phase::Stay:
            m_time += deltaTime;
            if (m_time >= m_fCurrentStayTime) {
                stateToMove(false);
            } else if (AutoAttack()) {
                QelActiveObject* target = LockedOrNearest(hero);
                if (Living(target) && InFireStart(SqrDistance(&hero, target), hero.shootRange)) {
                    hero.StopNav(false);
                    stateToAttack();
                }
            }
            break;
        case Phase::Idle:
            break;
    }
    m_guardDistance = FollowDistance(hero);
    if (m_aroundTarget && SqrDistance(&hero, m_aroundTarget) > m_guardDistance * m_guardDistance)
        hero.ChangeAIState("AllyFollow", false);
}

void AIStateAllyGuard::UpdateMove(float deltaTime) {
    Player& hero = *m_character;
    if (!AutoAttack()) {
        m_time = 0.0f;
        stateToStay();
        return;
    }
    animName = hero.animLowerBody;
    if (hero.HasNavigation()) {
        hero.SetNavDesination(m_targetPosition);
        // Counts only under navigation, so the 3 s limit below cuts short a navigated walk that
        // cannot reach its point.
        m_time += deltaTime;
    }
    if (Arrived(hero, m_targetPosition) || m_time >= 3.0f) {
        m_time = 0.0f;
        stateToStay();
    }
    // One push per walk; stateToMove clears the flag.
    if (m_bMoveAttack) return;
    // An upper-body fire pushed here outlives the phase change; a later push or pop ends it.
    QelActiveObject* target = LockedOrNearest(hero);
    if (!Living(target)) {
        Pop();
    } else if (InFireStart(SqrDistance(&hero, target), hero.shootRange)) {
        Push(StateOf(hero, "UpperFire"));
        m_bMoveAttack = true;
    }
}

}  // namespace VornQel
