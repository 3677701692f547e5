#pragma once
// What the hero control states share: who counts as the controlled hero, the target an AI hero aims at,
// walking by the sticks, turning, and the emit cycle that times a weapon's shots to the shoot clip.
#include <string>

#include "engine/physics/CharacterController.h"

namespace VornQel {

class Character;
class Player;
class QelActiveObject;
class Weapon;

// The weapon's "Idle" clip for a standing hero's legs, looked up again only when the weapon changes: the
// look-up builds names and, for a clip with variants, draws one, which must not happen every frame.
class IdleClip {
public:
    const std::string& Of(Character& character);
    void Forget() { m_weapon = nullptr; }

private:
    const Weapon* m_weapon = nullptr;
    int m_weaponType = -1;
    std::string m_name;
};

class HeroControl {
public:
    HeroControl() = delete;

    // The hero the user controls, when `character` is it.
    static Player* Controlled(Character& character);
    // The controlled hero under manual control.
    static bool ManualControlled(Character& character);
    // The running battle is an arena battle.
    static bool InArenaBattle();
    // In an arena battle the locked target when there is one; else the nearest object of the other side.
    static QelActiveObject* FindTarget(Character& character);
    // The nearest object of the other side (none outside a battle).
    static QelActiveObject* NearestTarget(QelActiveObject& source);

    // The controlled hero walks along its move direction turned into world space by its move
    // transform, at its move speed; other heroes are moved by their navigation agent.
    static void MoveBySticks(Character& character, engine::CharacterController* controller, float deltaTime);
    // Turns the root to the face direction (when it has one).
    static void TurnToFace(Character& character);
    // Turns the root to the target on the ground plane, whatever the heights; optionally also as face
    // direction.
    static void TurnTo(Character& character, const QelActiveObject& target, bool asFaceDirection);

    // One step of the emit cycle with the shoot clip `shootClip`: a running-fire weapon keeps the clip
    // looping; the timer counts towards the emit time while the clip plays and then fires once (-1: the
    // shot is done); once the weapon permits the next shot the timer restarts and a single-shot weapon
    // replays the clip held at its end (cross-faded over `replayFade` when above 0).
    static void EmitCycle(Character& character, const std::string& shootClip, float& emitTimer,
                          float emitTime, float replayFade);
    // The timing core of the cycle, for shooters that replay their clip their own way: while the shoot
    // clip plays the timer counts towards the emit time, where the shot leaves (the weapon's fire update
    // runs once) and the timer becomes -1.
    static void CountToEmit(Character& character, Weapon& weapon, const std::string& shootClip,
                            float& emitTimer, float emitTime, float frameTime);
    // After a finished shot, once the weapon permits the next: the timer restarts at 0 and this is true.
    static bool NextShotDue(Weapon& weapon, float& emitTimer);
};

}  // namespace VornQel
