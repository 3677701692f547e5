/*
 * Keeps a hero-side character walking until its inputs ask for something else. Changes of state
 * are requested before any movement, and only the controlled hero is then turned and moved by the
 * sticks.
 */
#include "combat/AIStateMove.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"

namespace VornQel {

AIStateMove::AIStateMove(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController),
      m_characterController(character ? character->m_characterController.Get() : nullptr),
      m_character(character) {}

void AIStateMove::SetMove(const engine::Vector3& moveDirection, float) {
    direction = moveDirection;
    speed = m_character->MoveSpeed();
}

void AIStateMove::OnEnter() {
    if (m_character->IsHeroSide()) animName = m_character->animLowerBody;
}

void AIStateMove::OnUpdate(float deltaTime) {
    Character& c = *m_character;
    if (!c.IsHeroSide()) return;
    // Taken again each frame, so a new lower-body clip set on the character shows up here.
    animName = c.animLowerBody;
    if (c.m_fire) c.ChangeAIState("MoveShoot", false);
    // Letting go of the stick wins over fire.
    if (!c.m_move) {
        c.ChangeToDefaultAIState();
        return;
    }
    // Other heroes get no movement from this state, only the clip name and the requests above.
    if (!HeroControl::Controlled(c)) return;
    HeroControl::TurnToFace(c);
    HeroControl::MoveBySticks(c, m_characterController.Get(), deltaTime);
}

}  // namespace VornQel
