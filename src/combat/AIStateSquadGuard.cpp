/*
 * Keeps a squad hero on its formation point and, separately, decides when it shoots. Each update
 * of the guard first handles the legs (idle or move), then UpdateFire picks a child state for the
 * upper body: reload, attack, fire-ready or none. The reload and fire-ready children report back
 * through Finish, which the guard polls before it drops them. The attack child chooses a direction
 * in Aim and then times its shots with m_emitTimer. The squad controller is shared by all of them:
 * it supplies the formation points, the facing and the fire flag, and takes back the hero's
 * distance from its point.
 */
#include "combat/AIStateSquadGuard.h"

#include <cmath>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "combat/CompanionStates.h"
#include "combat/HeroControl.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace CompanionStates;

namespace {

// Null when there is no battle, so users of the stored pointer have to test it.
SquadController* Leader() {
    GameBattle* battle = GameBattle::Instance();
    return battle ? battle->GetSquadController() : nullptr;
}

// These two types scale their shoot clip to the weapon's fire frequency, and the guard lets that
// clip end before it leaves the attack.
bool IsNinja(const Player& hero) {
    return hero.characterType == Player::CharacterType::FireDragon ||
           hero.characterType == Player::CharacterType::Zero;
}

// The number of "Shoting" variants the hero chooses from.
int ShootVariants(Player& hero) {
    // A fixed weapon counts the hero's own clips, other weapons use the configuration record. A
    // missing record gives 0, which keeps the clip chosen on entry, since only a count above 1
    // makes UpdateFireCycle choose again.
    if (hero.m_fixedWeapon) return hero.GetAnimationCountByName("Shoting");
    auto record = DataCenter::Conf().GetCharacterAnim("Shoting");
    return record ? record->count : 0;
}

}  // namespace

// ---- Attack child ----

AIStateSquadAttack::AIStateSquadAttack(QelActiveObject* owner, std::string stateName,
                                       Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(PlayerOf(owner)) {}

void AIStateSquadAttack::OnEnter() {
    if (!m_character) return;
    m_squadController = Leader();
    m_characterController = m_character->m_characterController.Get();
    stateToAttack();
}

void AIStateSquadAttack::stateToAttack() {
    Player& hero = *m_character;
    if (Weapon* weapon = hero.m_weapon) {
        m_emitTime = weapon->emitTimeInAnimation;
        hero.animUpperBody = hero.GetAnimationName("Shoting", 1);
        animName2 = hero.animUpperBody;
        animHurt = hero.GetAnimationName("Hurt", 1);
        m_animCount = ShootVariants(hero);
        // A continuous-fire weapon starts its clip and its emit countdown at once. A single-shot
        // weapon starts with no shot under way, so its first clip waits for NextShotDue and
        // ReplayShoot.
        if (weapon->m_bRunningFire) {
            hero.AnimationPlay(animName2, true, false);
            m_emitTimer = m_emitTime;
        } else {
            m_emitTimer = -1.0f;
        }
    }
    hero.SetFire(true, hero.FaceDirection());
    // The factor 0 leaves the speed as it is. The amount is still stored because OnExit adds back
    // exactly this value: a factor of 0.3 on a base speed of 5 would take 1.5 here and return 1.5
    // there.
    m_reduceSpeed = 0.0f * hero.baseAttribute.moveSpeed;
    hero.MoveSpeed(hero.MoveSpeed() - m_reduceSpeed);
    m_originalSpeed = hero.MoveSpeed();
}

void AIStateSquadAttack::OnExit() {
    if (!m_character) return;
    m_character->MoveSpeed(m_character->MoveSpeed() + m_reduceSpeed);
    // Zeroed after it is given back, so a second exit without an entry adds nothing.
    m_reduceSpeed = 0.0f;
    m_character->SetFire(false, m_character->FaceDirection());
}

void AIStateSquadAttack::OnUpdate(float deltaTime) {
    if (!m_character) return;
    // Without an aim, both the turn and the fire cycle are skipped for this update.
    if (!Aim()) return;
    TurnTo(*m_character, m_character->FaceDirection());
    UpdateFireCycle(deltaTime);
}

// Sources are tried in order: the leader's facing while the leader fires, the hero's own target in
// range, then the nearest enemy ahead of the squad. True means that the hero may shoot, even when
// its facing was not changed.
bool AIStateSquadAttack::Aim() {
    Player& hero = *m_character;
    SquadController* leader = m_squadController;
    const engine::Vector3 at = PositionOf(&hero);
    float d = 0.0f;
    QelActiveObject* target = nullptr;
    if (HeroControl::InArenaBattle()) {
        target = hero.lockedTarget;
    } else if (GameBattle* battle = GameBattle::Instance()) {
        target = battle->GetNearestObjFromTargetListWithDistance(&hero, d);
    }
    if (leader && leader->m_fire) {
        hero.FaceDirection(leader->FaceDirection());
        return true;
    }
    // d is compared as a squared distance, and 0 means that none was measured. With a shootRange
    // of 8, a d of 49 is in range and 64 is not.
    if (d != 0.0f && d < hero.shootRange * hero.shootRange) {
        if (!Living(target)) return false;
        const engine::Vector3 there = PositionOf(target);
        // A target 0.2 or more above the hero leaves the facing as it was, but the hero still
        // fires. A target below the hero passes the test at any depth.
        if (there.y - at.y < 0.2f) hero.FaceDirection(FlatDirection(at, there));
        return true;
    }
    QelActiveObject* ahead = leader ? leader->GetNeareastEnemyInTargetArea(&hero) : nullptr;
    if (!ahead) {
        if (leader) {
            hero.FaceDirection(leader->FaceDirection());
            // The hero is turned here because a false result ends OnUpdate before its own TurnTo.
            TurnTo(hero, leader->FaceDirection());
        }
        return leader && leader->m_fire;
    }
    const engine::Vector3 there = PositionOf(ahead);
    if (there.y - at.y < 0.2f) hero.FaceDirection(FlatDirection(at, there));
    return true;
}

void AIStateSquadAttack::UpdateFireCycle(float deltaTime) {
    Player& hero = *m_character;
    Weapon* weapon = hero.m_weapon;
    // An empty weapon stops the cycle here; the guard's UpdateFire brings in the reload child.
    if (!weapon || weapon->NeedReload()) return;
    const bool hurt = hero.AnimationPlaying(animHurt);
    // A continuous-fire weapon keeps its shoot clip looping, but not over the hurt clip.
    if (weapon->m_bRunningFire && !hero.AnimationPlaying(animName2) && !hurt) {
        // animUpperBody has to name the clip being played, because the guard stops the clip by
        // that field when it drops the child.
        hero.animUpperBody = animName2;
        hero.AnimationPlay(animName2, true, false);
    }
    // The shot leaves at the emit time of the clip.
    HeroControl::CountToEmit(hero, *weapon, animName2, m_emitTimer, m_emitTime, deltaTime);
    // Only a single-shot weapon goes on from here; a continuous one already has its looping clip.
    if (!HeroControl::NextShotDue(*weapon, m_emitTimer) || weapon->m_bRunningFire) return;
    if (hurt) {
        // The next single shot waits until the hurt clip is over.
        m_emitTimer = -1.0f;
        return;
    }
    // With several variants the clip is chosen anew for each shot, before ReplayShoot plays
    // animName2.
    if (m_animCount > 1) {
        hero.animUpperBody = hero.GetAnimationName("Shoting", 1);
        animName2 = hero.animUpperBody;
    }
    ReplayShoot();
}

// Restarts the shoot clip for one single shot. The controlled hero's clip starts directly, while
// other heroes and the two types of IsNinja blend in over 0.2 s.
void AIStateSquadAttack::ReplayShoot() {
    Player& hero = *m_character;
    Weapon* weapon = hero.m_weapon;
    // The clip is fitted to the time between shots: a length of 0.8 s with a fireFrequency of 0.4
    // gives speed 2, so the clip lasts 0.4 s.
    if (IsNinja(hero)) {
        // A fire frequency of 0 would give an unbounded clip speed: the clip keeps its own then.
        if (weapon->attribute.fireFrequency > 0.0f)
            hero.SetAnimationSpeed(animName2,
                                   hero.AnimationLength(animName2) / weapon->attribute.fireFrequency);
        const int variant = hero.m_iRankAnimIndex;
        // Variant 0 starts effect 0 and variant 2 starts effect 1; other variants start none.
        if (variant == 0 || variant == 2) {
            const int effect = variant == 0 ? 0 : 1;
            weapon->EffectFireStart(effect, true);
            weapon->SetEffectPlaySpeed(effect, animSpeed);
        }
        hero.AnimationCrossFade(animName2, false, false, 0.2f);
    } else if (hero.m_bCurrentController) {
        hero.AnimationPlay(animName2, false, true);
    } else {
        hero.AnimationCrossFade(animName2, false, true, 0.2f);
    }
}

// ---- Fire-ready child ----

AIStateSquadFireReady::AIStateSquadFireReady(QelActiveObject* owner, std::string stateName,
                                             Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(PlayerOf(owner)) {}

void AIStateSquadFireReady::OnEnter() {
    // The guard keeps one child object for all bursts, so an old finish has to be cleared, or the
    // pose would be dropped as soon as it began.
    m_finish = false;
    m_squadController = Leader();
    if (!m_character) return;
    Player& hero = *m_character;
    hero.animUpperBody = hero.GetAnimationName("ReadyFire", 1);
    animName2 = hero.animUpperBody;
    hero.AnimationCrossFade(animName2, false, false, 0.2f);
}

void AIStateSquadFireReady::OnUpdate(float) {
    if (m_character && !m_character->AnimationPlaying(animName2)) m_finish = true;
}

// ---- Reload child ----

AIStateSquadReload::AIStateSquadReload(QelActiveObject* owner, std::string stateName,
                                       Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(PlayerOf(owner)) {}

void AIStateSquadReload::OnEnter() {
    // Cleared for each reload, since the same child object is used again; a stale true would let
    // the guard refill the weapon at once.
    m_finish = false;
    m_squadController = Leader();
    if (!m_character) return;
    Player& hero = *m_character;
    hero.animUpperBody = hero.GetAnimationName("Reload", 1);
    animName2 = hero.animUpperBody;
    hero.AnimationCrossFade(animName2, false, false, 0.2f);
    // The clip lasts the reload time; a reload time of 0 keeps the clip's own speed (it ends at once).
    if (Weapon* weapon = hero.m_weapon; weapon && weapon->attribute.reloadTime > 0.0f)
        hero.SetAnimationSpeed(animName2, animSpeed / weapon->attribute.reloadTime);
    // Holds from entry until OnExit clears it, so leaving the state early also ends the flag.
    hero.m_bInReload = true;
}

void AIStateSquadReload::OnExit() {
    if (m_character) m_character->m_bInReload = false;
}

void AIStateSquadReload::OnUpdate(float) {
    if (!m_character) return;
    Weapon* weapon = m_character->m_weapon;
    // The weapon's own reload time decides, not the clip. Without a weapon there is nothing to
    // wait for and the state finishes at once.
    if (!weapon || weapon->ReloadFinished()) m_finish = true;
}

// ---- The squad state ----

AIStateSquadGuard::AIStateSquadGuard(QelActiveObject* owner, std::string stateName,
                                     Controller stateController)
    : AIState(owner, stateName, stateController),
      m_character(PlayerOf(owner)),
      m_subStateAttack(std::make_shared<AIStateSquadAttack>(owner, stateName, stateController)),
      m_subStateFireReady(std::make_shared<AIStateSquadFireReady>(owner, stateName, stateController)),
      m_subStateReload(std::make_shared<AIStateSquadReload>(owner, stateName, stateController)) {}

// The site is stored unchecked; FormationPoint tests its range whenever it is used.
void AIStateSquadGuard::SetGuard(int squadSite) {
    m_squadSite = squadSite;
    m_subStateAttack->SetSite(squadSite);
    m_subStateFireReady->SetSite(squadSite);
    m_subStateReload->SetSite(squadSite);
}

// Read when the reload child is entered, so a change during a reload applies from the next one.
void AIStateSquadGuard::ReloadAnimSpeed(float speed) { m_subStateReload->animSpeed = speed; }

float AIStateSquadGuard::ReloadAnimSpeed() const { return m_subStateReload->animSpeed; }

// Only Move and Idle do anything; the other phases are ignored.
void AIStateSquadGuard::ChangeState(Phase phase) {
    if (!m_character) return;
    if (phase == Phase::Move) stateToMove();
    if (phase == Phase::Idle) stateToIdle();
}

void AIStateSquadGuard::OnEnter() {
    if (!m_character) return;
    Player& hero = *m_character;
    m_characterController = hero.m_characterController.Get();
    if (Weapon* weapon = hero.m_weapon) {
        m_emitTime = weapon->emitTimeInAnimation;
        hero.animUpperBody = hero.GetAnimationName("Shoting", 1);
        animName2 = hero.animUpperBody;
    }
    stateToIdle();
    m_subState = SubState::None;
    m_bMoveAttack = false;
    m_squadController = Leader();
}

void AIStateSquadGuard::stateToIdle() {
    Player& hero = *m_character;
    m_phase = Phase::Idle;
    hero.SetMove(false, hero.MoveDirection());
    StandIdle(hero, *this);
}

void AIStateSquadGuard::stateToMove() {
    Player& hero = *m_character;
    m_bMoveAttack = false;
    // Without a point the old target position stays, and UpdateMove does nothing until there is
    // one.
    FormationPoint(m_targetPosition);
    hero.SetMove(true, hero.MoveDirection());
    m_phase = Phase::Move;
}

// Changes the record and the pushed child together. Setting m_subState alone would make UpdateFire
// judge by a child that is not running.
void AIStateSquadGuard::ChangeSubState(SubState subState) {
    Player& hero = *m_character;
    m_subState = subState;
    switch (subState) {
        case SubState::None:
            Pop();
            animName2 = hero.animUpperBody;
            // Stops the clip that the child last recorded in animUpperBody.
            hero.AnimationStop(hero.animUpperBody);
            break;
        case SubState::Attack:
            Push(m_subStateAttack);
            break;
        case SubState::Reload:
            Push(m_subStateReload);
            break;
        case SubState::FireReady:
            Push(m_subStateFireReady);
            break;
    }
}

// On false the point is left untouched. On true the leader is known to exist, and UpdateIdle and
// UpdateMove rely on that when they use m_squadController without a test.
bool AIStateSquadGuard::FormationPoint(engine::Vector3& point) const {
    if (!m_squadController || m_squadSite < 0 || m_squadSite >= SquadController::kPointCount) return false;
    point = m_squadController->SquadSite[static_cast<std::size_t>(m_squadSite)];
    return true;
}

void AIStateSquadGuard::OnUpdate(float deltaTime) {
    if (!m_character) return;
    m_time += deltaTime;
    // One leg phase runs per update: a hero that leaves idle here takes its first step on the next
    // update.
    if (m_phase == Phase::Idle) {
        UpdateIdle();
    } else if (m_phase == Phase::Move) {
        UpdateMove(deltaTime);
    }
    // Runs in either phase, so a hero can shoot while it walks back to its point.
    UpdateFire();
}

void AIStateSquadGuard::UpdateIdle() {
    Player& hero = *m_character;
    engine::Vector3 point;
    if (!FormationPoint(point)) return;
    // During attack and fire-ready the facing belongs to the aim, so the leader's direction must
    // not overwrite it.
    if (m_subState != SubState::Attack && m_subState != SubState::FireReady) {
        const engine::Vector3 face = m_squadController->FaceDirection();
        TurnTo(hero, face);
        hero.FaceDirection(face);
    }
    const engine::Vector3 at = PositionOf(&hero);
    // The flat distance: the point at the hero's own height.
    const float distance = (engine::Vector3(point.x, at.y, point.z) - at).Magnitude();
    m_squadController->neareastDistanceFromTeammember = distance;
    // Starting at 0.8 and stopping at 0.4 leaves a gap that prevents jitter: at 0.6 an idle hero
    // stays idle and a moving hero keeps moving.
    if (distance >= s_statics.followDistance) stateToMove();
}

void AIStateSquadGuard::UpdateMove(float deltaTime) {
    Player& hero = *m_character;
    animName = hero.animLowerBody;
    if (!FormationPoint(m_targetPosition)) return;
    const engine::Vector3 at = PositionOf(&hero);
    const engine::Vector3 flat(m_targetPosition.x - at.x, 0.0f, m_targetPosition.z - at.z);
    const float distance = flat.Magnitude();
    // A hero exactly on its point gets a zero direction instead of a division by zero.
    const engine::Vector3 direction = distance > 0.0f ? flat / distance : engine::Vector3{};
    hero.MoveDirection(direction);
    if (m_subState != SubState::Attack && m_subState != SubState::FireReady) {
        hero.FaceDirection(m_squadController->FaceDirection());
        TurnTo(hero, direction);
    }
    // A moving hero only lowers the shared distance, whereas an idle one overwrites it.
    if (distance < m_squadController->neareastDistanceFromTeammember)
        m_squadController->neareastDistanceFromTeammember = distance;
    // The steps below, including the return to idle, need navigation.
    if (!hero.HasNavigation()) return;
    // Beyond 15 units the navigation finds the route. Nearer, it is stopped and the hero walks
    // straight: at speed 4 and a deltaTime of 0.05 it moves 0.2 towards the point.
    if (distance > 15.0f) {
        engine::Log::Info("nnnooooooooooo way");
        hero.SetNavSpeed(hero.MoveSpeed());
        hero.SetNavDesination(m_targetPosition);
    } else if (distance > s_statics.followDistance * 0.5f) {
        hero.StopNav(false);
        hero.SetMove(true, hero.MoveDirection());
        hero.Move(direction * hero.MoveSpeed() * deltaTime);
    } else {
        stateToIdle();
    }
}

// Reload comes first, then the leader's fire, then the hero's own target. The early returns keep
// this order, so no attack starts while the weapon needs a reload.
void AIStateSquadGuard::UpdateFire() {
    Player& hero = *m_character;
    Weapon* weapon = hero.m_weapon;
    if (!weapon) return;
    if (weapon->NeedReload()) {
        if (m_subState != SubState::Reload) {
            ChangeSubState(SubState::Reload);
        } else if (m_subStateReload->Finish()) {
            // The weapon is refilled only after the child has finished, and before the child is
            // dropped.
            weapon->DoReload();
            ChangeSubState(SubState::None);
        }
        return;
    }
    if (m_squadController && m_squadController->m_fire) {
        if (m_subState != SubState::Attack) ChangeSubState(SubState::Attack);
        return;
    }
    // With a locked target in an arena battle the distance stays 0.
    float d = 0.0f;
    QelActiveObject* target = nullptr;
    GameBattle* battle = GameBattle::Instance();
    if (!HeroControl::InArenaBattle()) {
        // Outside the arena a lock is not kept from one update to the next.
        hero.lockedTarget = nullptr;
        if (battle) target = battle->GetNearestObjFromTargetListWithDistance(&hero, d);
    } else if (!hero.lockedTarget) {
        if (battle) target = battle->GetNearestObjFromTargetListWithDistance(&hero, d);
    } else {
        target = hero.lockedTarget;
    }
    // With nothing in range the attack winds down in steps: Attack gives way to FireReady, and
    // FireReady to None once its clip has played.
    if (!target || d == 0.0f || d >= hero.shootRange * hero.shootRange) {
        if (m_subState == SubState::FireReady) {
            if (m_subStateFireReady->Finish()) ChangeSubState(SubState::None);
        } else if (m_subState == SubState::Attack) {
            // For the types of IsNinja the current upper-body clip plays out before the aiming
            // pose replaces it.
            if (!(IsNinja(hero) && hero.AnimationPlaying(hero.animUpperBody)))
                ChangeSubState(SubState::FireReady);
        }
    } else if (m_subState != SubState::Attack) {
        // A target in range also cuts the fire-ready pose short and resumes the attack.
        ChangeSubState(SubState::Attack);
    }
}

}  // namespace VornQel
