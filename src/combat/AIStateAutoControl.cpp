/*
 * Moves the legs and picks a target each frame, while a two-step state decides about firing. Idle
 * waits for a living target well inside range, then presses fire and pushes UpperFire; Fire
 * watches for the target to die or leave, and then hands over to FireReady instead of going back
 * to Idle itself. OnEnter is what resets the state for the next round.
 */
#include "combat/AIStateAutoControl.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"

namespace VornQel {

namespace {

// A target must come this much (squared units) inside the shooting range before fire starts, so that
// the hero does not flicker between firing and standing at the edge.
constexpr float kStartFireMargin = 10.0f;

}  // namespace

AIStateAutoControl::AIStateAutoControl(Character* character, std::string stateName,
                                       Controller stateController)
    : AIState(character, std::move(stateName), stateController),
      m_characterController(character ? character->m_characterController.Get() : nullptr),
      m_character(character) {}

void AIStateAutoControl::OnEnter() {
    Character& c = *m_character;
    m_idleClip.Forget();
    if (c.m_weapon) c.animLowerBody = m_idleClip.Of(c);
    animName = c.animLowerBody;
    c.AnimationCrossFade(animName, true, false, 0.2f);
    m_state = State::Idle;
    c.SetFire(false, c.FaceDirection());
}

void AIStateAutoControl::stateToIdle() {
    Character& c = *m_character;
    m_state = State::Idle;
    c.SetFire(false, c.FaceDirection());
    c.AnimationStop(c.animUpperBody);
}

void AIStateAutoControl::UpdateLegs(float deltaTime) {
    Character& c = *m_character;
    if (!c.m_move) {
        if (c.m_weapon) c.animLowerBody = m_idleClip.Of(c);
        // Fades only when the clip name changes; fading every frame would keep restarting the idle
        // clip.
        if (animName != c.animLowerBody) {
            animName = c.animLowerBody;
            c.AnimationCrossFade(animName, true, false, 0.2f);
        }
        return;
    }
    // The sticks belong to the controlled hero, so another character's legs are left alone here.
    if (!HeroControl::Controlled(c)) return;
    animName = c.animLowerBody;
    HeroControl::MoveBySticks(c, m_characterController.Get(), deltaTime);
}

void AIStateAutoControl::OnUpdate(float deltaTime) {
    Character& c = *m_character;
    UpdateLegs(deltaTime);
    QelActiveObject* target = HeroControl::FindTarget(c);
    const float range = c.shootRange * c.shootRange;
    if (m_state == State::Idle) {
        // Both sides are squared. With a shootRange of 8, fire starts at 54 or less (about 7.3
        // units) and stops above 64 (8 units).
        if (!(target && target->Alive()) || SqrDistance(&c, target) > range - kStartFireMargin) return;
        c.SetFire(true, c.FaceDirection());
        Push(c.GetAIState("UpperFire"));
        m_state = State::Fire;
    } else if (!(target && target->Alive()) || SqrDistance(&c, target) > range) {
        // The reload is the hero's own update's business.
        Pop();
        // m_state still says Fire after this; the next OnEnter sets it to Idle.
        c.ChangeAIState("FireReady", false);
    }
}

}  // namespace VornQel
