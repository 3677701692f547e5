/*
 * Plays the hurt clip for the owner, stretched or shortened to fit the hurt time, then asks for
 * the next state. A moving hero gets a child state for its legs, whereas an enemy has its
 * navigation stopped. The entry time recorded here is what ShouldHurt measures against.
 */
#include "combat/AIStateHurt.h"

#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateHurt::AIStateHurt(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {}

void AIStateHurt::OnEnter() {
    m_timer = 0.0f;
    Character* c = m_character;
    if (!c) return;
    if (Reaction::IsHeroOrAlly(*c)) {
        // The legs keep walking under the hurt clip.
        if (c->m_move) {
            auto* hero = PlayerOf(c);
            // The legs follow the sticks only for the controlled hero without automatic control;
            // other heroes and allies walk by following.
            const bool manual = hero && hero->m_bCurrentController && !hero->m_bAutoControl;
            Push(c->GetAIState(manual ? "Move" : "AllyFollow"));
        }
        animName2 = c->GetAnimationNameByWeapon("Hurt", 1);
        c->animUpperBody = animName2;
    } else if (Reaction::IsEnemy(*c)) {
        animName2 = c->GetAnimationName("Hurt", 1);
        if (!c->m_move) {
            animName = c->GetAnimationName("Idle", 1);
            c->AnimationCrossFade(animName, true, false, 0.2f);
        }
        Reaction::StopNavigation(*c);
    }
    // A clip of 1 second with a hurt time of 0.5 plays at speed 2. The test also keeps the
    // division away from zero.
    if (m_hurtTime > 0.0f) c->SetAnimationSpeed(animName2, c->AnimationLength(animName2) / m_hurtTime);
    c->AnimationPlay(animName2, false, false);
    m_lastHurtTime = static_cast<float>(engine::Clock::RealtimeSinceStartup());
}

void AIStateHurt::OnUpdate(float) {
    Character* c = m_character;
    if (!c) return;
    m_timer += engine::Clock::DeltaTime();
    // The clip's own length, whatever speed it plays at.
    if (m_timer < c->AnimationLength(animName2) || m_timer < m_hurtTime) return;
    if (Reaction::IsEnemy(*c)) {
        c->ChangeAIState("Chase", true);
    } else {
        c->ChangeToDefaultAIState();
    }
}

void AIStateHurt::OnExit() {
    // Made during the exit, the request only consumes a pending automatic next state.
    if (m_character && Reaction::IsPlayerType(*m_character)) m_character->ChangeToDefaultAIState();
}

}  // namespace VornQel
