#pragma once
// Small steps the reaction and pursuit states share: who the owner is, stopping its navigation, moving
// its body, and the fall of a hero (revival, handing on squad sites, whether a side still stands).
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;
class Player;
class QelActiveObject;

namespace Reaction {

// Object types PLAYER and ALLY.
bool IsHeroOrAlly(const QelActiveObject& owner);
bool IsEnemy(const QelActiveObject& owner);
// Object type PLAYER only.
bool IsPlayerType(const QelActiveObject& owner);

// Halts the owner's navigation when it has path finding.
void StopNavigation(Character& owner);
// Moves the owner by the displacement: through its character controller when it has one, else by
// translating its scene object in world space.
void MoveBy(Character& owner, engine::CharacterController* controller, const engine::Vector3& displacement);
// The unit direction of a knock-back along the floor: a blow from above or below slides the body, it
// neither lifts nor sinks it (nothing brings a walker back down to the floor).
engine::Vector3 AlongGround(const engine::Vector3& direction);
// Moves the owner by the distance along the floor in the direction's heading (MoveBy of AlongGround).
void MoveAlongGround(Character& owner, engine::CharacterController* controller,
                     const engine::Vector3& direction, float distance);
// One frame of a fall's slide while `sliding`: the body moves until the timer reaches `time`, then the
// slide ends and the timer starts over for what follows it.
void SlideStep(Character& owner, engine::CharacterController* controller, bool& sliding, float& timer,
               float time, const engine::Vector3& direction, float speed, float deltaTime);

// The start of a revival: a voice line and the prayer effect over the hero's head.
void StartRevive(Player& hero);
// The end of a revival: hp back to the talent's share of the maximum, reset, the default state at once.
void FinishRevive(Player& hero);
// One frame of the count to a pending revival: the hero rises once `due` seconds have passed.
void ReviveStep(Character& owner, bool& pending, float& timer, float due, float deltaTime);
// A fallen hero gives up its squad site: every hero of the original team above it moves one down (the
// one reaching site 0 takes control) and the fallen one takes the last site.
void CompactSquadSites(Player& fallen);
// Recomputes the squad's formation points in squad mode.
void UpdateSquadFormation();
bool AnyAlive(const std::vector<QelActiveObject*>& objects);

}  // namespace Reaction
}  // namespace VornQel
