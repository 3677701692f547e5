/*
 * Runs an arena hero's duel as a small phase machine. An update first makes sure there is an
 * opponent, then advances the current phase, and last may hand the hero over to "AllyFollow". The
 * usual round is Stay, Attack once the opponent comes into fire range, Move when the drawn stay
 * time is used up, and Stay again on arrival. m_time links the phases: Attack advances it, Stay
 * merely compares it. The firing is left to the pushed states "Shoot" and "UpperFire".
 */
#include "combat/AIStatePVPGuard.h"

#include <cmath>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateFollow.h"
#include "combat/CompanionStates.h"
#include "engine/core/Random.h"

namespace VornQel {

using namespace CompanionStates;

namespace {

// The list of the side the clique fights, read in place (no copy per frame).
const std::vector<QelActiveObject*>* OpposingList(const GameBattle& battle, QelActiveObject::Clique clique) {
    // The pointer refers to the battle's own list, so it follows joins and losses. A clique on
    // neither side gets null, which leaves FindOpponent without a target.
    if (clique == QelActiveObject::Clique::Player) return &battle.m_cliqueComputerList;
    if (clique == QelActiveObject::Clique::Computer) return &battle.m_cliquePlayerList;
    return nullptr;
}

}  // namespace

AIStatePVPGuard::AIStatePVPGuard(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController),
      m_character(PlayerOf(owner)),
      m_stayTime(2.0f, 6.0f) {}

void AIStatePVPGuard::SetGuard(int site, float minRange, float maxRange) {
    siteNum = site;
    m_range = NumberSection<float>(minRange, maxRange);
}

// m_time keeps its value across entries, so a hero coming back from "AllyFollow" goes on with the
// time it had already spent attacking.
void AIStatePVPGuard::OnEnter() {
    if (!m_character) return;
    if (m_character->m_move) {
        stateToMove();
    } else {
        stateToStay();
    }
    m_bMoveAttack = false;
}

void AIStatePVPGuard::stateToMove() {
    Player& hero = *m_character;
    m_bMoveAttack = false;
    hero.SetFire(false, hero.FaceDirection());
    m_targetPosition = PointBehind(hero);
    m_phase = Phase::Move;
    hero.SetNavSpeed(hero.MoveSpeed());
    hero.SetNavDesination(m_targetPosition);
    hero.AnimationStop(hero.animUpperBody);
}

// Also called by FindOpponent, so losing the opponent can break off a walk or an attack. If an
// attack stopped at 4 s, a new draw of 3 s ends the stay at its next check, while a draw of 5 s
// leaves 1 s for the next attack.
void AIStatePVPGuard::stateToStay() {
    Player& hero = *m_character;
    hero.SetFire(false, hero.FaceDirection());
    m_phase = Phase::Stay;
    // The timer is not reset: time left over from an attack counts.
    m_fCurrentStayTime = engine::Random::Range(m_stayTime.left, m_stayTime.right);
    hero.AnimationStop(hero.animUpperBody);
    StandIdle(hero, *this);
    hero.StopNav(false);
}

void AIStatePVPGuard::stateToAttack() {
    Player& hero = *m_character;
    // Arriving from a walk does not pop "UpperFire", so the pushed state is taken off here before
    // "Shoot" goes on.
    Pop();
    hero.SetFire(true, hero.FaceDirection());
    Push(StateOf(hero, "Shoot"));
    m_phase = Phase::Attack;
}

bool AIStatePVPGuard::FindOpponent() {
    Player& hero = *m_character;
    // A living opponent is kept, without a new search or a change of lockedTarget, even if another
    // one is nearer.
    if (Living(m_aroundTarget)) return true;
    m_aroundTarget = nullptr;
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return false;
    if (siteNum == -1) {
        m_aroundTarget = battle->GetRandomObjFromTargetList(&hero, false);
        if (!m_aroundTarget) stateToStay();
    } else if (const std::vector<QelActiveObject*>* list = OpposingList(*battle, hero.clique)) {
        const std::size_t site = static_cast<std::size_t>(siteNum);
        // Site 2 against three opponents takes entry 2; against two it goes to the branch below,
        // which searches backwards from entry 1. The sign is tested first because a negative site
        // cast to size_t would be a huge index.
        if (siteNum >= 0 && site < list->size()) {
            QelActiveObject* member = (*list)[site];
            if (Living(member)) {
                m_aroundTarget = member;
            } else {
                m_aroundTarget = NearestOpponent(hero);
                stateToStay();
            }
        } else {
            // Fewer opponents than the site number: the last one standing.
            for (auto it = list->rbegin(); it != list->rend() && !m_aroundTarget; ++it)
                if (Living(*it)) m_aroundTarget = *it;
            if (!m_aroundTarget) stateToStay();
        }
    }
    // Written after a search even when it found nobody, so that the hero does not keep a lock on
    // the dead opponent.
    hero.lockedTarget = m_aroundTarget;
    return m_aroundTarget != nullptr;
}

void AIStatePVPGuard::OnUpdate(float deltaTime) {
    if (!m_character) return;
    Player& hero = *m_character;
    if (!FindOpponent()) return;
    // The squared distance, to be compared with squared ranges; it is not measured again after a
    // phase change below.
    const float d = SqrDistance(&hero, m_aroundTarget);
    switch (m_phase) {
        case Phase::Attack:
            m_time += deltaTime;
            if (m_time >= m_fCurrentStayTime) {
                m_time = 0.0f;
                Pop();
                stateToMove();
            } else if (!Living(m_aroundTarget)) {
                Pop();
                stateToStay();
            }
            break;
        // Only arrival ends the walk.
        case Phase::Move:
            animName = hero.animLowerBody;
            if (hero.HasNavigation()) hero.SetNavDesination(m_targetPosition);
            if (Arrived(hero, m_targetPosition)) {
                m_time = 0.0f;
                stateToStay();
            }
            // The flag limits the push of "UpperFire" to one for each walk; stateToMove clears it
            // for the next.
            if (!m_bMoveAttack) {
                if (!Living(m_aroundTarget)) {
                    Pop();
                } else if (InFireStart(d, hero.shootRange)) {
                    Push(StateOf(hero, "UpperFire"));
                    m_bMoveAttack = true;
                }
            }
            break;
        // The stay does not advance the timer itself.
        case Phase::Stay:
            if (m_time >= m_fCurrentStayTime) {
                m_time = 0.0f;
                stateToMove();
            } else if (Living(m_aroundTarget) && InFireStart(d, hero.shootRange)) {
                hero.StopNav(false);
                stateToAttack();
            }
            break;
        case Phase::Idle:
            break;
    }
    // Out of range: close in.
    if (m_phase != Phase::Move && d > hero.shootRange * hero.shootRange) {
        auto follow = std::dynamic_pointer_cast<AIStateFollow>(StateOf(hero, "AllyFollow"));
        if (follow) follow->SetFollow(m_aroundTarget, hero.shootRange - 2.0f);
        hero.ChangeAIState(follow, true);
    }
}

}  // namespace VornQel
