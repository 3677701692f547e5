/*
 * Sends an ally to a random seat around the controlled hero and lets it fire on the way. Entering
 * picks the spot and a time limit, and each update steers there until arrival or timeout leads to
 * "Guard", or until the controlled hero gets too far away and "AllyFollow" takes over. Firing runs
 * as a pushed "UpperFire" child, with m_attack recording whether it is in place.
 */
#include "combat/AIStateAllyFindSeat.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/CompanionStates.h"
#include "engine/core/Random.h"

namespace VornQel {

using namespace CompanionStates;

AIStateAllyFindSeat::AIStateAllyFindSeat(QelActiveObject* owner, std::string stateName,
                                         Controller stateController)
    : AIState(owner, std::move(stateName), stateController),
      m_character(PlayerOf(owner)),
      m_range(2.0f, Player::s_statics.ALLY_TOFOLLOW_DIS) {}

void AIStateAllyFindSeat::OnEnter() {
    if (!m_character) return;
    Player& hero = *m_character;
    GameBattle* battle = GameBattle::Instance();
    m_aroundTarget = battle ? battle->GetPlayer() : nullptr;
    // A random free seat (the old one is freed) at a random distance from the controlled hero.
    const engine::Vector3 direction = Player::s_statics.allySeat.GetSeatAndPosition(hero.seatId, false);
    const float distance = engine::Random::Range(m_range.left, m_range.right);
    // Fixed at entry, so the spot does not move along with the controlled hero. Without one, the
    // seat is laid out around the ally itself.
    m_targetPosition = PositionOf(m_aroundTarget ? m_aroundTarget : &hero) + direction * distance;
    m_time = 0.0f;
    m_findTime = engine::Random::Range(3.0f, 5.0f);
    // Leaving the state ends a pushed "UpperFire" too, so the flag must start out false again.
    m_attack = false;
    m_phase = Phase::Move;
    hero.SetNavSpeed(hero.MoveSpeed());
    hero.SetNavDesination(m_targetPosition);
}

void AIStateAllyFindSeat::OnUpdate(float deltaTime) {
    if (!m_character) return;
    Player& hero = *m_character;
    if (m_phase == Phase::Move) {
        animName = hero.animLowerBody;
        if (hero.HasNavigation()) {
            hero.SetNavDesination(m_targetPosition);
            // Time counts only while the hero has navigation; without it, arrival alone leads to
            // "Guard". With a limit of 4, a blocked walk is given up after 4 seconds.
            m_time += deltaTime;
        }
        if (Arrived(hero, m_targetPosition) || m_time >= m_findTime) {
            m_time = 0.0f;
            // This only records the request, so the firing and follow checks below still run in
            // this step.
            Switch(StateOf(hero, "Guard"));
        }
        if (AutoAttack()) UpdateAttack();
    }
    const float follow = FollowDistance(hero);
    // Squares are compared to spare a root: a follow distance of 6 triggers above 36.
    if (m_aroundTarget && SqrDistance(&hero, m_aroundTarget) > follow * follow)
        hero.ChangeAIState("AllyFollow", false);
}

void AIStateAllyFindSeat::UpdateAttack() {
    Player& hero = *m_character;
    QelActiveObject* target = LockedOrNearest(hero);
    if (m_attack) {
        // Living is tested first, so a distance is measured only to a living target. Stopping and
        // starting use separate range tests.
        if (!Living(target) || AtFireStop(SqrDistance(&hero, target), hero.shootRange)) {
            m_attack = false;
            Pop();
            hero.AnimationStop(hero.animUpperBody);
        }
    } else if (WeaponReady(hero) && Living(target) &&
               InFireStart(SqrDistance(&hero, target), hero.shootRange)) {
        m_attack = true;
        Push(StateOf(hero, "UpperFire"));
    }
    // Also reached in the step that has just stopped firing, so the hero turns back to its walking
    // direction at once.
    if (!m_attack) {
        if (engine::Transform* t = hero.GetTransform()) {
            hero.MoveDirection(t->Forward());
            hero.FaceDirection(t->Forward());
        }
        animName = hero.animLowerBody;
    }
}

}  // namespace VornQel
