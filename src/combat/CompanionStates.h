#pragma once
// The steps that the companion, squad and arena states share: positions and squared distances of battle
// objects, the fire band of AI shooters, arrival at a navigation target, the target look-ups and the
// small clip and facing moves the states repeat. What the hero control states already share
// (HeroControl) is called from here, not repeated.
#include <memory>
#include <string>

#include "battle/QelObject.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class AIState;
class Character;
class QelActiveObject;
class QelObject;

namespace CompanionStates {

// Positions and squared distances are the battle objects' own (battle/QelObject.h).
using VornQel::PositionOf;
using VornQel::SqrDistance;
// The flat (y = 0) unit vector from one point towards another; zero when they meet on the ground.
engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to);

// AI shooters start firing within r^2 - 10 and stop at r^2.
inline bool InFireStart(float sqrDistance, float range) { return sqrDistance < range * range - 10.0f; }
inline bool AtFireStop(float sqrDistance, float range) { return sqrDistance >= range * range; }

// Arrived: the agent has no path left, or the character stands on the target's x and z exactly.
bool Arrived(Character& c, const engine::Vector3& target);

bool Living(const QelActiveObject* obj);
// Teammates attack on their own (the player's option).
bool AutoAttack();
// Enemies are alive and the ally move-attack switch is on.
bool EnemiesAlive();
// The distance from the controlled hero beyond which a companion runs after it: r in arena battles,
// 10 while enemies are alive, else the hero follow distance.
float FollowDistance(const Character& c);

// The nearest object of the side the character fights, from its position.
QelActiveObject* NearestOpponent(Character& c);
// The locked target in arena battles, else the nearest opponent.
QelActiveObject* LockedOrNearest(Character& c);
// The weapon needs no reload (false without a weapon).
bool WeaponReady(const Character& c);

// A point 5 to 12 units away (drawn first) in a direction within 90 degrees of straight behind the
// character (drawn second).
engine::Vector3 PointBehind(const Character& c);

// The hero's root turns along the flat direction (nothing for a zero one).
void TurnTo(Character& c, const engine::Vector3& direction);
// The weapon's "Idle" clip on the legs and the state, cross-faded looping over 0.2 s (the clip stays
// without a weapon).
void StandIdle(Character& c, AIState& state);
// The state's registered sibling by name (nullptr without one).
std::shared_ptr<AIState> StateOf(Character& c, const std::string& stateName);

}  // namespace CompanionStates

}  // namespace VornQel
