/*
 * Drives the legs of a hero-side character from its m_move flag: an idle clip while standing,
 * stick movement while walking. Walking is handled only for the controlled hero, and other owners
 * are left alone.
 */
#include "combat/AIStateLowerMove.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"

namespace VornQel {

AIStateLowerMove::AIStateLowerMove(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController),
      m_characterController(character ? character->m_characterController.Get() : nullptr),
      m_character(character) {}

void AIStateLowerMove::SetMove(const engine::Vector3& moveDirection, float) {
    direction = moveDirection;
    speed = m_character->MoveSpeed();
}

void AIStateLowerMove::OnEnter() {
    // A cleared name differs from any real clip, so the first standing update fades the idle clip
    // in.
    animName.clear();
    m_idleClip.Forget();
}

void AIStateLowerMove::OnUpdate(float deltaTime) {
    Character& c = *m_character;
    if (!c.IsHeroSide()) return;
    if (!c.m_move) {
        if (c.m_weapon) c.animLowerBody = m_idleClip.Of(c);
        // Fading only when the name changes keeps the clip from being restarted each frame.
        if (animName != c.animLowerBody) {
            animName = c.animLowerBody;
            c.AnimationCrossFade(animName, true, false, 0.2f);
        }
        return;
    }
    if (!HeroControl::Controlled(c)) return;
    // Remembering the walking clip makes the comparison above notice the change once the hero
    // stands still again.
    animName = c.animLowerBody;
    HeroControl::TurnToFace(c);
    HeroControl::MoveBySticks(c, m_characterController.Get(), deltaTime);
}

}  // namespace VornQel
