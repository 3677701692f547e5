/*
 * Supplies small shared steps for companion states: distances and arrival, target choice, facing
 * and the idle clip. The functions keep no state of their own; they read the character, the battle
 * and the saved options, and some switch their answer on whether an arena battle is running.
 */
#include "combat/CompanionStates.h"

#include <cmath>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIState.h"
#include "combat/HeroControl.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Util.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/nav/NavComponents.h"

namespace VornQel::CompanionStates {

engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 v(to.x - from.x, 0.0f, to.z - from.z);
    // Tested before normalizing, since a zero vector has no direction.
    if (v.SqrMagnitude() <= 0.0f) return {};
    return v.Normalized();
}

bool Arrived(Character& c, const engine::Vector3& target) {
    if (c.HasNavigation())
        if (engine::NavAgent* agent = c.GetNavMeshAgent(); agent && agent->RemainingDistance() <= 0.0f)
            return true;
    const engine::Vector3 at = PositionOf(&c);
    // Exact equality with height ignored: a character 0.01 off in x has not arrived by this test.
    return at.x == target.x && at.z == target.z;
}

bool Living(const QelActiveObject* obj) { return (obj && obj->Alive()); }

bool AutoAttack() { return DataCenter::Save().m_bTeamMemberAutoAttack; }

bool EnemiesAlive() {
    GameBattle* battle = GameBattle::Instance();
    // Without a battle this is false, and outside the arena FollowDistance then uses the
    // out-of-battle distance.
    return battle && battle->IsInBattle() && Util::s_statics.allyMoveAttack;
}

float FollowDistance(const Character& c) {
    if (HeroControl::InArenaBattle()) return c.shootRange;
    return EnemiesAlive() ? Player::ALLY_TOFOLLOW_INBATTLE_DIS : Player::s_statics.ALLY_TOFOLLOW_DIS;
}

QelActiveObject* NearestOpponent(Character& c) { return HeroControl::NearestTarget(c); }

QelActiveObject* LockedOrNearest(Character& c) {
    // In the arena a missing lock gives null; there is no fallback to the nearest.
    return HeroControl::InArenaBattle() ? c.lockedTarget : NearestOpponent(c);
}

bool WeaponReady(const Character& c) { return c.m_weapon && !c.m_weapon->NeedReload(); }

engine::Vector3 PointBehind(const Character& c) {
    const float distance = engine::Random::Range(5.0f, 12.0f);
    const engine::Transform* t = c.GetTransform();
    const float heading = t ? t->EulerAngles().y : 0.0f;
    const float a = (heading + 180.0f + engine::Random::Range(-90.0f, 90.0f)) * engine::Math::kDeg2Rad;
    // With heading 0, a second draw of 0 and distance 10, a is 180 degrees and the point lies 10
    // units towards negative z, at the character's own height.
    return PositionOf(&c) + engine::Vector3(distance * std::sin(a), 0.0f, distance * std::cos(a));
}

void TurnTo(Character& c, const engine::Vector3& direction) {
    engine::Vector3 flat(direction.x, 0.0f, direction.z);
    if (engine::Transform* t = c.GetTransform(); t && flat.SqrMagnitude() > 0.0f) t->Forward(flat);
}

void StandIdle(Character& c, AIState& state) {
    if (c.m_weapon) {
        c.animLowerBody = c.GetAnimationName("Idle", 1);
        state.animName = c.animLowerBody;
    }
    c.AnimationCrossFade(state.animName, true, false, 0.2f);
}

std::shared_ptr<AIState> StateOf(Character& c, const std::string& stateName) {
    return c.GetAIState(stateName);
}

}  // namespace VornQel::CompanionStates
