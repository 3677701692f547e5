/*
 * Lets a fallen body slide while its death clip plays and settles the consequences when the clip
 * is over. CheckHeroFall then picks one of three outcomes: a revival, a lost battle, or the
 * handing on of the squad site. Slide and revival share m_timer, so the slide has to be over
 * before the revival starts counting.
 */
#include "combat/AIStateSeriousInjury.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateSeriousInjury::AIStateSeriousInjury(QelActiveObject* owner, std::string stateName,
                                           Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateSeriousInjury::OnEnter() {
    QelActiveObject* owner = Owner();
    if (!owner) return;
    m_bCheckWin = false;
    m_bToResurgence = false;
    Character* c = m_character;
    if (c) m_characterController = c->m_characterController.Get();
    owner->AnimationStop(owner->animUpperBody);
    if (c && Reaction::IsHeroOrAlly(*c)) {
        animName = c->GetAnimationNameByWeapon("Death", 1);
        c->animLowerBody = animName;
    } else if (c && Reaction::IsEnemy(*c)) {
        animName = c->GetAnimationName("Death", 1);
    }
    owner->AnimationCrossFade(animName, false, false, 0.2f);
}

void AIStateSeriousInjury::OnUpdate(float deltaTime) {
    Character* c = m_character;
    if (!c) return;
    Reaction::SlideStep(*c, m_characterController.Get(), m_bRepel, m_timer, m_time, m_direction, m_speed,
                        deltaTime);
    // The end of the clip also ends a slide still under way. After a lost battle the check is not
    // marked done, so it runs again in the next frame.
    if (!m_bCheckWin && !c->AnimationPlaying(animName)) {
        m_bRepel = false;
        if (!CheckHeroFall()) return;
        m_bCheckWin = true;
    }
    Reaction::ReviveStep(*c, m_bToResurgence, m_timer, kResurgenceTime, deltaTime);
}

void AIStateSeriousInjury::OnExit() {
    // Releases the input only if this state locked it, since other states use the same static
    // flag.
    if (!m_lockedInput) return;
    m_lockedInput = false;
    GameBattle::s_statics.bInputLocked = false;
}

bool AIStateSeriousInjury::CheckHeroFall() {
    auto* hero = PlayerOf(m_character);
    if (!hero || !Reaction::IsPlayerType(*hero)) return true;
    // Tested before the count of the living, so the last hero standing does not lose the battle if
    // it is going to rise. It also keeps its squad site.
    if (hero->willResurgence) {
        // If the clip ends 0.5 s into a slide of 0.8 s, the timer still holds 0.5 and the hero
        // would rise after 1.5 s, not 2 s.
        m_timer = 0.0f;
        m_bToResurgence = true;
        Reaction::StartRevive(*hero);
        return true;
    }
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return true;
    if (!Reaction::AnyAlive(battle->GetPlayerList())) {
        // A squad has no controlled hero whose fall locks the sticks: the lost battle locks them here.
        GameBattle::s_statics.bInputLocked = true;
        m_lockedInput = true;
        battle->GameState(GameBattle::State::Failed);
        return false;
    }
    Reaction::CompactSquadSites(*hero);
    // Comes after the sites have moved, so that the formation is computed for the new order.
    Reaction::UpdateSquadFormation();
    return true;
}

}  // namespace VornQel
