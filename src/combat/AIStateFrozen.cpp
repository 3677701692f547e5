/*
 * Holds the owner in place for m_frozenTime while two frost effects follow each other, and lets a
 * hero's upper body go on working. Each update checks the end of the freeze first, then the change
 * of effect, then reloading, and only then firing, which goes to ManualFire or AutoFire depending
 * on who controls the hero. Reloading and automatic fire run as child states, while manual fire
 * plays the clip and times the shot here. OnExit clears the frozen flag and both effects.
 */
#include "combat/AIStateFrozen.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"
#include "combat/EffectControl.h"
#include "data/DataCenter.h"
#include "data/DataState.h"

namespace VornQel {

AIStateFrozen::AIStateFrozen(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateFrozen::OnEnter() {
    m_timer = 0.0f;
    m_emitTimer = 0.0f;
    m_bControlFire = false;
    Character* c = m_character;
    if (!c) return;
    m_characterController = c->m_characterController.Get();
    c->AnimationStop(c->animUpperBody);
    if (Reaction::IsHeroOrAlly(*c)) {
        if (c->m_weapon) m_emitTime = c->m_weapon->emitTimeInAnimation;
        animName = c->GetAnimationNameByWeapon("Idle", 1);
        c->animLowerBody = animName;
        c->AnimationCrossFade(animName, false, false, 0.2f);
    } else if (Reaction::IsEnemy(*c)) {
        animName = c->GetAnimationName("Idle", 1);
        c->animLowerBody = animName;
        c->AnimationCrossFade(animName, true, false, 0.2f);
    }
    if (c->effectPlayManager) c->effectPlayManager->PlayEffect("FrozenAppear", true);
    m_frozenState = FrozenState::Appear;
    // This flag spans the whole state: OnExit is the place that clears it again.
    c->m_bFrozen = true;
    c->SetMove(false, c->MoveDirection());
    Reaction::StopNavigation(*c);
}

// True when the effect manager, the effect or its EffectControl is absent, so a missing piece
// cannot hold the state in Appear. It reads m_character without a check, so call it only after
// OnUpdate's null test.
bool AIStateFrozen::AppearFinished() const {
    // An owner without the effect goes straight on to the lasting frost.
    engine::SceneObject* effect =
        m_character->effectPlayManager ? m_character->effectPlayManager->GetEffect("FrozenAppear") : nullptr;
    EffectControl* control = effect ? effect->GetComponent<EffectControl>() : nullptr;
    return !control || control->isFinish;
}

// False when there is no child at all, so callers can push on a negative answer without testing
// for null themselves.
bool AIStateFrozen::ChildIs(const char* stateName) const {
    return ChildState() && ChildState()->name == stateName;
}

void AIStateFrozen::OnUpdate(float deltaTime) {
    Character* c = m_character;
    if (!c) return;
    m_timer += deltaTime;
    // The time runs from entry and covers both effects: with 3 seconds, an appearing effect of 1
    // second leaves 2 for the lasting one.
    if (m_timer >= m_frozenTime) {
        m_timer = 0.0f;
        if (c->effectPlayManager) c->effectPlayManager->StopEffect("FrozenContinue");
        c->ChangeToDefaultAIState();
        return;
    }
    if (m_frozenState == FrozenState::Appear && AppearFinished()) {
        m_frozenState = FrozenState::Continue;
        if (c->effectPlayManager) c->effectPlayManager->PlayEffect("FrozenContinue", true);
    }
    // The upper body of a hero: an empty weapon reloads first.
    if (!Reaction::IsHeroOrAlly(*c) || !c->m_weapon) return;
    if (c->m_weapon->NeedReload()) {
        if (!ChildIs("UpperReload")) Push(c->GetAIState("UpperReload"));
        return;
    }
    // The weapon no longer asks for a reload, but the child stays until the reload has finished,
    // so no shot starts in between.
    if (ChildIs("UpperReload")) {
        if (!c->m_weapon->ReloadFinished()) return;
        Pop();
    }
    auto* hero = PlayerOf(c);
    // Both automatic modes must be off for the fire input to count; a half-automatic hero goes
    // through AutoFire.
    if (hero && hero->m_bCurrentController && !hero->m_bAutoControl && !hero->m_bHalfAutoControl) {
        ManualFire(deltaTime);
    } else {
        AutoFire();
    }
}

void AIStateFrozen::ManualFire(float deltaTime) {
    Character* c = m_character;
    Weapon* weapon = c->m_weapon;
    if (!c->m_fire) {
        Pop();
        return;
    }
    if (!m_bControlFire) {
        m_bControlFire = true;
        animName2 = c->GetAnimationNameByWeapon("Shoting", 1);
        c->animUpperBody = animName2;
        if (weapon->m_bRunningFire) {
            c->AnimationPlay(animName2, true, false);
        } else {
            c->AnimationPlay(animName2, false, true);
        }
    }
    // Removes a fire child that AutoFire may have left, so that manual and automatic fire do not
    // run together after control changes hands.
    Pop();
    // The shot leaves at its moment in the clip, once per clip.
    if (m_emitTimer != -1.0f && c->AnimationPlaying(animName2)) {
        // With m_emitTime at 0.1 and frames of 0.04 the timer reads 0.04, 0.08, 0.12, so the shot
        // leaves on the third frame. The -1 then blocks another until the weapon permits a new
        // cycle.
        m_emitTimer += deltaTime;
        if (m_emitTimer >= m_emitTime) {
            m_emitTimer = -1.0f;
            weapon->UpdateFire(deltaTime);
        }
    }
    if (weapon->firePermit() && m_emitTimer == -1.0f) {
        m_emitTimer = 0.0f;
        if (!weapon->m_bRunningFire) c->AnimationPlay(animName2, false, true);
    }
}

void AIStateFrozen::AutoFire() {
    Character* c = m_character;
    // Makes the next manual fire choose and start its clip again after a spell of automatic fire.
    m_bControlFire = false;
    GameBattle* battle = GameBattle::Instance();
    engine::Transform* self = c->GetTransform();
    if (!battle || !self) return;
    QelActiveObject* target = nullptr;
    if (DataCenter::State().isPVPMode()) target = c->lockedTarget;
    if (!target) target = battle->GetNearestObjFromTargetList(self->Position(), c->clique);
    engine::Transform* at = target ? target->GetTransform() : nullptr;
    if (!target || !target->Alive() || !at) return;
    const float d2 = (at->Position() - self->Position()).SqrMagnitude();
    // The 10 comes off the squared range: a shootRange of 10 gives a limit of 90, a distance of
    // about 9.5. The child test keeps a running fire state from being pushed again each frame.
    if (d2 <= c->shootRange * c->shootRange - 10.0f && !ChildIs("UpperFire"))
        Push(c->GetAIState("UpperFire"));
}

void AIStateFrozen::OnExit() {
    Character* c = m_character;
    if (!c) return;
    c->m_bFrozen = false;
    // Both effects are stopped because the state can be left during either phase, before the
    // frozen time is up.
    if (c->effectPlayManager) {
        c->effectPlayManager->StopEffect("FrozenAppear");
        c->effectPlayManager->StopEffect("FrozenContinue");
    }
}

}  // namespace VornQel
