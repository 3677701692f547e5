/*
 * Chooses a target each frame, compares its squared distance with the melee, shooting and give-up
 * ranges in that order, and walks on if no other state takes over. Steering goes through the path
 * finder when it has navigation, otherwise through a direct step. SetChase must supply the
 * distance and speed first: both start at 0, which makes a target outside the attack ranges count
 * as too far.
 */
#include "combat/AIStateChase.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "combat/AIStateReactionSupport.h"
#include "data/DataCenter.h"
#include "data/DataState.h"

namespace VornQel {

AIStateChase::AIStateChase(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateChase::SetChase(float distance, float speed) {
    SetChase(distance, speed, m_character ? m_character->MoveSpeed() : 0.0f);
}

void AIStateChase::OnEnter() {
    AIState::OnEnter();
    QelActiveObject* owner = Owner();
    if (!owner) return;
    // A start clip plays once and OnUpdate follows it with the walk loop; without one the loop
    // starts at once.
    if (!animStartMoveName.empty()) {
        owner->AnimationCrossFade(animStartMoveName, false, false, 0.2f);
    } else {
        owner->AnimationCrossFade(animName, true, false, 0.2f);
    }
}

// This and StopNavigation use m_character unchecked; OnUpdate returns before calling them when it
// is null.
void AIStateChase::PlayStopClip() {
    if (!animStopMoveName.empty()) m_character->AnimationCrossFade(animStopMoveName, false, false, 0.2f);
}

void AIStateChase::StopNavigation() {
    if (IPathFinding* path = m_character->GetPathFinding())
        if (path->HasNavigation()) path->StopNav(true);
}

void AIStateChase::OnUpdate(float deltaTime) {
    AIState::OnUpdate(deltaTime);
    Character* c = m_character;
    engine::Transform* self = c ? c->GetTransform() : nullptr;
    if (!self) return;
    // The walk loop follows the start clip.
    if (!animStartMoveName.empty() && !c->AnimationPlaying(animStartMoveName) &&
        !c->AnimationPlaying(animName))
        c->AnimationCrossFade(animName, true, false, 0.2f);
    // Outside PVP the nearest target replaces the locked one every frame. In PVP the lock wins,
    // and the nearest is a fallback that is not stored as the lock.
    target = nullptr;
    if (GameBattle* battle = GameBattle::Instance()) {
        if (!DataCenter::State().isPVPMode()) {
            target = battle->GetNearestObjFromTargetList(c);
            c->lockedTarget = target;
        } else {
            target = c->lockedTarget;
            if (!target) target = battle->GetNearestObjFromTargetList(self->Position(), c->clique);
        }
    }
    engine::Transform* at = target ? target->GetTransform() : nullptr;
    if (!target || !target->Alive() || !at) {
        StopNavigation();
        PlayStopClip();
        c->ChangeToDefaultAIState();
        return;
    }
    // With ranges of 2 for melee, 8 for shooting and 20 for giving up, a target 5 units away gives
    // 25, above 4 but within 64, so it is shot at; at 25 units, 625 exceeds 400 and the chase
    // ends.
    const float d2 = (at->Position() - self->Position()).SqrMagnitude();
    if (d2 <= c->meleeRange * c->meleeRange && c->meleeAble) {
        // The melee state takes over at the end of the frame; the steering goes on until then.
        PlayStopClip();
        StopNavigation();
        c->ChangeAIState("Melee", true);
    } else if (d2 <= c->shootRange * c->shootRange && c->shootAble) {
        // An owner without a shoot state walks on.
        if (c->ChangeAIState("Shoot", false)) {
            PlayStopClip();
            StopNavigation();
            return;
        }
    } else if (d2 > m_distance * m_distance) {
        StopNavigation();
        PlayStopClip();
        // If the change to Idle is refused, the chase carries on below.
        if (c->ChangeAIState("Idle", false)) return;
    }
    if (IPathFinding* path = c->GetPathFinding(); path && path->HasNavigation()) {
        path->SetNavDesination(at->Position());
        return;
    }
    c->LookAt(*at);
    // Scaled by frame time: speed 3 over 0.02 s is a step of 0.06.
    Reaction::MoveBy(*c, m_characterController.Get(), self->Forward() * (deltaTime * m_speed));
}

void AIStateChase::OnExit() { AIState::OnExit(); }

}  // namespace VornQel
