/*
 * Holds the steps that hero states call each frame; apart from IdleClip it keeps no state, so the
 * emit timer belongs to the caller and is passed by reference. A shot runs through CountToEmit,
 * which counts the timer up and fires, and then NextShotDue, which starts the next round.
 * EmitCycle joins the two and drives the clip. Movement and turning write straight to the
 * character's controller or transform.
 */
#include "combat/HeroControl.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "engine/core/Clock.h"

namespace VornQel {

const std::string& IdleClip::Of(Character& character) {
    const Weapon* weapon = character.m_weapon;
    const int type = weapon ? static_cast<int>(weapon->type) : -1;
    // The type is compared as well as the pointer, so a weapon whose type changes in place also
    // gets a new name. Without a weapon the name is looked up on each call.
    if (!weapon || weapon != m_weapon || type != m_weaponType) {
        m_name = character.GetAnimationName("Idle", 1);
        m_weapon = weapon;
        m_weaponType = type;
    }
    return m_name;
}

Player* HeroControl::Controlled(Character& character) {
    auto* hero = PlayerOf(&character);
    return hero && hero->m_bCurrentController ? hero : nullptr;
}

bool HeroControl::ManualControlled(Character& character) {
    Player* hero = Controlled(character);
    return hero && !hero->m_bAutoControl;
}

bool HeroControl::InArenaBattle() { return DataCenter::State().isPVPMode(); }

QelActiveObject* HeroControl::FindTarget(Character& character) {
    // The lock counts in arena battles alone; elsewhere it is ignored and the nearest target is
    // taken.
    if (InArenaBattle() && character.lockedTarget) return character.lockedTarget;
    return NearestTarget(character);
}

QelActiveObject* HeroControl::NearestTarget(QelActiveObject& source) {
    GameBattle* battle = GameBattle::Instance();
    return battle ? battle->GetNearestObjFromTargetList(PositionOf(&source), source.clique) : nullptr;
}

void HeroControl::MoveBySticks(Character& character, engine::CharacterController* controller,
                               float deltaTime) {
    if (!Controlled(character)) return;
    engine::Vector3 direction = character.MoveDirection();
    if (engine::Transform* axes = character.GetMoveTransform())
        direction = axes->TransformDirection(direction);
    const engine::Vector3 step = direction * (deltaTime * character.MoveSpeed());
    if (controller && controller->IsActiveAndEnabled())
        controller->Move(step);
    else if (engine::Transform* t = character.GetTransform())
        t->Position(t->Position() + step);  // a hero without a controller still walks
}

void HeroControl::TurnToFace(Character& character) {
    const engine::Vector3 face = character.FaceDirection();
    engine::Transform* t = character.GetTransform();
    // A zero face direction leaves the root as it was turned last.
    if (t && face.SqrMagnitude() > 0.0f) t->Forward(face);
}

void HeroControl::TurnTo(Character& character, const QelActiveObject& target, bool asFaceDirection) {
    engine::Vector3 d = PositionOf(&target) - PositionOf(&character);
    d.y = 0.0f;
    // A target straight above or below has no direction left once the height is dropped, so the
    // current facing stays.
    if (d.SqrMagnitude() <= 0.0f) return;
    d = d.Normalized();
    if (engine::Transform* t = character.GetTransform()) t->Forward(d);
    if (asFaceDirection) character.FaceDirection(d);
}

void HeroControl::EmitCycle(Character& character, const std::string& shootClip, float& emitTimer,
                            float emitTime, float replayFade) {
    Weapon* weapon = character.m_weapon;
    // While a reload is needed the cycle stands still and the timer keeps its value.
    if (!weapon || weapon->NeedReload()) return;
    if (weapon->m_bRunningFire && !character.AnimationPlaying(shootClip))
        character.AnimationPlay(shootClip, true, false);
    CountToEmit(character, *weapon, shootClip, emitTimer, emitTime, engine::Clock::DeltaTime());
    // NextShotDue must stay first in the condition: it restarts the timer, which running-fire
    // weapons need too although they skip the replay below.
    if (NextShotDue(*weapon, emitTimer) && !weapon->m_bRunningFire) {
        if (replayFade > 0.0f)
            character.AnimationCrossFade(shootClip, false, true, replayFade);
        else
            character.AnimationPlay(shootClip, false, true);
    }
}

// With an emit time of 0.1 and frames of 0.04 the timer goes 0.04, 0.08, 0.12: the shot leaves in
// the third frame, and -1 then blocks another until NextShotDue resets it.
void HeroControl::CountToEmit(Character& character, Weapon& weapon, const std::string& shootClip,
                              float& emitTimer, float emitTime, float frameTime) {
    if (emitTimer == -1.0f || !character.AnimationPlaying(shootClip)) return;
    emitTimer += frameTime;
    if (emitTimer >= emitTime) {
        emitTimer = -1.0f;
        weapon.UpdateFire(frameTime);
    }
}

bool HeroControl::NextShotDue(Weapon& weapon, float& emitTimer) {
    // The weapon is asked for its permit only after the shot is done. Comparing with -1 exactly
    // works because the marker is assigned, not computed.
    if (emitTimer != -1.0f || !weapon.firePermit()) return false;
    emitTimer = 0.0f;
    return true;
}

}  // namespace VornQel
