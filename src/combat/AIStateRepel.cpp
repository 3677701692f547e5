/*
 * Carries a body through a knock-back on a single timer: it slides until m_time, stands until
 * m_hurtTime and then goes back to its last state. The slide values and the hurt time must be set
 * before the state is entered, because OnEnter fits the clip to them.
 */
#include "combat/AIStateRepel.h"

#include <algorithm>

#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

namespace {
Player* ControlledHero(Character* c) {
    auto* hero = PlayerOf(c);
    return hero && hero->m_bCurrentController ? hero : nullptr;
}
}  // namespace

AIStateRepel::AIStateRepel(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController),
      m_character(dynamic_cast<Character*>(owner)),
      m_characterController(m_character ? m_character->m_characterController.Get() : nullptr) {}

void AIStateRepel::OnEnter() {
    Character* c = m_character;
    if (!c) return;
    c->AnimationStop(c->animUpperBody);
    c->AnimationStop(c->animLowerBody);
    if (Reaction::IsHeroOrAlly(*c)) {
        animName = c->GetAnimationNameByWeapon("Back", 1);
        c->animLowerBody = animName;
        if (Player* hero = ControlledHero(c)) hero->m_bFaceToMoveDirection = false;
    } else if (Reaction::IsEnemy(*c)) {
        animName = c->GetAnimationName("Hurt", 1);
    }
    // The clip fills the longer of the slide and the hurt time (both 0: its own speed).
    const float span = std::max(m_time, m_hurtTime);
    // A clip of 1 s with a slide of 0.5 s and a hurt time of 2 s plays at speed 0.5.
    if (span > 0.0f) c->SetAnimationSpeed(animName, c->AnimationLength(animName) / span);
    c->AnimationPlay(animName, false, false);
    // A knock-back that was cut off leaves its time in the timer, which would shorten this slide.
    m_timer = 0.0f;
}

void AIStateRepel::OnUpdate(float deltaTime) {
    Character* c = m_character;
    if (!c) return;
    m_timer += deltaTime;
    if (m_timer < m_time) {
        Reaction::MoveAlongGround(*c, m_characterController.Get(), m_direction, m_speed * deltaTime);
        return;
    }
    // The hurt time counts from the blow, not from the end of the slide: with 0.2 s and 0.5 s the
    // body slides for 0.2 s and stands for 0.3 s.
    if (m_timer < m_hurtTime) return;
    m_timer = 0.0f;
    c->ChangeToLastAIState();
}

void AIStateRepel::OnExit() {
    if (Player* hero = ControlledHero(m_character))
        if (Reaction::IsHeroOrAlly(*hero)) hero->m_bFaceToMoveDirection = true;
}

}  // namespace VornQel
