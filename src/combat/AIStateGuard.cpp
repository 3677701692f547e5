/*
 * Alternates between standing and a turning clip while waiting for a target to come within
 * m_range. The phase timer runs first in each update, whoever controls the owner; the search for a
 * target follows and is done for the System controller alone. Finding no living target sends the
 * owner to its default state, while one that is too far away just keeps the watch going.
 */
#include "combat/AIStateGuard.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "combat/AIStateReactionSupport.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "engine/core/Random.h"

namespace VornQel {

AIStateGuard::AIStateGuard(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character && Reaction::IsEnemy(*m_character)) animName = m_character->GetAnimationName("Idle", 1);
}

void AIStateGuard::OnEnter() {
    Character* c = m_character;
    m_guardState = GuardState::Idle;
    // The first wait after each entry is 5 seconds; an enemy draws a new length after each turn,
    // other owners keep the 5.
    m_changeStateTime = 5.0f;
    if (!c || c->isBuilding) return;
    if (Reaction::IsEnemy(*c)) {
        animName = c->GetAnimationName("Idle", 1);
        c->animLowerBody = animName;
    }
    c->AnimationCrossFade(animName, true, false, 0.2f);
    c->AnimationStop(c->animUpperBody);
}

void AIStateGuard::OnUpdate(float deltaTime) {
    Character* c = m_character;
    if (!c) return;
    const bool enemy = Reaction::IsEnemy(*c);
    // The phases.
    if (m_guardState == GuardState::TurnRound) {
        // The end of the clip ends the phase. An owner that is not an enemy starts no clip on
        // turning, so its phase lasts only as long as animName2 happens to be playing.
        if (!c->AnimationPlaying(animName2)) {
            m_guardState = GuardState::Idle;
            if (enemy) {
                c->AnimationStop(animName2);
                c->AnimationCrossFade(animName, true, false, 0.2f);
                m_changeStateTime = static_cast<float>(engine::Random::Range(4, 6));
            }
        }
    } else {
        m_time += deltaTime;
        if (m_time >= m_changeStateTime) {
            m_time = 0.0f;
            m_guardState = GuardState::TurnRound;
            if (enemy) {
                animName2 = c->GetAnimationName("Guard", 1);
                c->AnimationCrossFade(animName2, false, false, 0.2f);
            }
        }
    }
    if (controller != Controller::System) return;
    GameBattle* battle = GameBattle::Instance();
    engine::Transform* self = c->GetTransform();
    QelActiveObject* target = nullptr;
    if (battle && self) {
        // In PVP mode the locked target comes first, and the nearest one is the fallback when
        // nothing is locked.
        if (DataCenter::State().isPVPMode()) target = c->lockedTarget;
        if (!target) target = battle->GetNearestObjFromTargetList(self->Position(), c->clique);
    }
    engine::Transform* at = target ? target->GetTransform() : nullptr;
    if (!target || !target->Alive() || !at) {
        c->ChangeToDefaultAIState();
        return;
    }
    // Squared values spare a square root: a range of 8 lets targets through up to 64. The range
    // stays 0 until SetGuard is called.
    if ((at->Position() - self->Position()).SqrMagnitude() > m_range * m_range) return;
    if (!c->ChangeAIState("Chase", false)) c->ChangeAIState("Shoot", true);
}

}  // namespace VornQel
