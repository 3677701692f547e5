/*
 * Picks and plays the death clip, then follows one of several endings driven by flags that OnEnter
 * clears. Enemies count down to removal; heroes wait for the clip to stop and then either start a
 * revival or settle the battle's result. The slide, the removal and the revival share m_timer, so
 * their resets and their order in OnUpdate matter. OnExit undoes the input lock and camera zoom
 * that the last hero's death sets up.
 */
#include "combat/AIStateDeath.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"
#include "data/DataCenter.h"
#include "data/DataState.h"

namespace VornQel {

AIStateDeath::AIStateDeath(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateDeath::OnEnter() {
    QelActiveObject* owner = Owner();
    if (!owner) return;
    m_bCheckWin = false;
    m_bToResurgence = false;
    m_bToDestroy = false;
    Character* c = m_character;
    if (c) m_characterController = c->m_characterController.Get();
    // Otherwise an upper-body clip could go on playing over the death clip.
    owner->AnimationStop(owner->animUpperBody);
    if (c && Reaction::IsEnemy(*c)) {
        const std::string violent = bViolent ? c->GetAnimationName("DeathViolent", 1) : std::string();
        // The violent clip is used only if it is named and the character really has it; otherwise
        // the plain one plays.
        animName = !violent.empty() && c->HasAnimation(violent) ? violent : c->GetAnimationName("Death", 1);
        m_timer = 0.0f;
        m_bToDestroy = true;
    }
    if (c && Reaction::IsHeroOrAlly(*c)) {
        EnterHero();
        animName = c->GetAnimationNameByWeapon("Death", 1);
        c->animLowerBody = animName;
    }
    owner->AnimationCrossFade(animName, false, false, 0.2f);
}

void AIStateDeath::EnterHero() {
    auto* hero = PlayerOf(m_character);
    GameBattle* battle = GameBattle::Instance();
    // A hero about to revive leaves here, so it keeps control and the camera stays as it is.
    if (!hero || !battle || !Reaction::IsPlayerType(*hero) ||
        hero->clique != QelActiveObject::Clique::Player || hero->willResurgence)
        return;
    // A fallen teammate changes no control; only the squad's places are closed up.
    if (!hero->m_bCurrentController) {
        Reaction::CompactSquadSites(*hero);
        return;
    }
    // A copy, so a control switch that alters the battle's own list cannot disturb this loop.
    const std::vector<Player*> mates = battle->GetTeammateList();
    for (std::size_t i = 0; i < mates.size(); ++i) {
        if (!mates[i] || !mates[i]->Alive()) continue;
        // The index counts dead and null entries too: with dead, null, living, it is 2.
        battle->SetTeammateToCurrentControlPlayer(static_cast<int>(i));
        // Holds only when the death happens in the hero's own update; otherwise its death handling
        // switches it, no longer the controlled hero, to the same state.
        hero->ChangeAIState("SeriousInjury", false);
        return;
    }
    // The last hero standing: the battle ends with its clip.
    GameBattle::s_statics.bInputLocked = true;
    battle->SetCameraZoomIn(0.5f, -5.0f, 0.5f, 0.0f);
    hero->FaceDirection(engine::Vector3::Forward());
}

void AIStateDeath::OnUpdate(float deltaTime) {
    Character* c = m_character;
    if (!c) return;
    // The fall.
    Reaction::SlideStep(*c, m_characterController.Get(), m_bRepel, m_timer, m_time, m_direction, m_speed,
                        deltaTime);
    if (Reaction::IsHeroOrAlly(*c) && !m_bCheckWin && !c->AnimationPlaying(animName)) CheckHeroFall();
    // Once: the owner is parked by it. (The battle passes the engine's frame time.)
    if (m_bToDestroy) {
        m_timer += deltaTime;
        if (m_timer >= kDestroyTime) {
            m_bToDestroy = false;
            c->OnDeathOver();
            // The owner has been parked, so the revival step must not touch it in this frame.
            return;
        }
    }
    Reaction::ReviveStep(*c, m_bToResurgence, m_timer, kResurgenceTime, deltaTime);
}

void AIStateDeath::CheckHeroFall() {
    // Ends a slide that is still running when the clip stops.
    m_bRepel = false;
    auto* hero = PlayerOf(m_character);
    if (hero && hero->willResurgence) {
        // Zeroed so that the 2 s revival wait counts from the end of the clip, not from the death.
        m_timer = 0.0f;
        m_bToResurgence = true;
        Reaction::StartRevive(*hero);
    } else if (GameBattle* battle = GameBattle::Instance()) {
        Reaction::UpdateSquadFormation();
        // A fallen computer hero in PVP wins the battle only when none on its side is alive; in
        // the other cases the battle is failed.
        if (DataCenter::State().isPVPMode() && m_character->clique == QelActiveObject::Clique::Computer) {
            if (!Reaction::AnyAlive(battle->GetComputerList())) battle->GameState(GameBattle::State::Win);
        } else {
            battle->GameState(GameBattle::State::Failed);
        }
    }
    m_bCheckWin = true;
}

void AIStateDeath::OnExit() {
    QelActiveObject* owner = Owner();
    // Enemies never set the lock or zoom, so their exit must not clear them.
    if (!owner || !Reaction::IsPlayerType(*owner)) return;
    GameBattle::s_statics.bInputLocked = false;
    if (GameBattle* battle = GameBattle::Instance()) battle->SetCameraZoomOut(0.3f);
}

}  // namespace VornQel
