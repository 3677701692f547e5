/*
 * Drives a boss that fights from one spot and changes place by teleport. Update picks targets and
 * leaves Idle either for a melee swing or, when the skill timer allows, for Shoot, where the
 * OnReleaseSkill handlers branch on the type of the current skill row. Jump and Throw also step
 * through m_skillPhase, which they share, so each must set it before its first update. Spores and
 * spikes are released by methods that InvokeMethod looks up by name, apart from the volley that a
 * landing fires directly.
 */
#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/NodeGroup.h"
#include "battle/Player.h"
#include "characters/EnemyBosses.h"
#include "combat/BattleBufferManager.h"
#include "combat/BulletSpore.h"
#include "combat/SporeDiCi.h"
#include "combat/SporeTeleport.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace VornQel {

using Phase = AIState::AIPhase;

namespace {

// Measures on the ground plane only, so a height difference between two points does not count: (0,
// 5, 0) and (3, 0, 4) are 5 apart.
float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

EnemySpore::EnemySpore() : EnemyBoss({kMeleeRange, kShootRange, nullptr}) {}
EnemySpore::~EnemySpore() = default;

void EnemySpore::SetUpBoss() {
    // It never walks: "Idle" is its default state.
    RemoveAIState("Chase");
    SetDefaultAIState(GetAIState("Idle"));
    m_shootAbleTimer = kRetarget;  // the first target is taken at once
    m_unableRepelTime = 9999999.0f;
    SetBullet();
    m_shootPoint = EnemyKind::Muzzle(*this, "ShootPoint");
    const bool green = enemyType == EnemyType::Spore;
    const std::string spikePath =
        std::string("Models/ActiveObjects/") + (green ? "Spore/SporeGreenDiCi" : "Spore/SporePurpleDiCi");
    // Emptied first so that a second set-up rebuilds the spikes instead of adding to them.
    m_dici.clear();
    // Without the template the list stays empty, and UseDiCi then has nothing to place.
    if (const engine::SceneObject* spikeTempl = engine::AssetDocument::LoadTemplate(spikePath))
        for (int i = 0; i < m_diciCount; ++i) {
            auto spike = std::make_unique<SporeDiCi>();
            spike->Initialize(*spikeTempl, "SporeDiCi", {}, engine::Quaternion::Identity(),
                              GameLayer::StageEatPlayerBullet);
            if (engine::SceneObject* wrap = spike->GetSceneObject()) {
                // The spikes are built once, kept switched off and used again by each UseDiCi
                // call.
                wrap->SetActive(false);
                BattleBufferManager::ParkUnderActiveRoot(*wrap);
            }
            m_dici.push_back(std::move(spike));
        }
    // The mark is optional: the teleport code tests m_teleport before each use, and the boss still
    // jumps and lands without it.
    if (const engine::SceneObject* markTempl =
            engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Spore/SporeTeleport")) {
        m_teleport = std::make_unique<SporeTeleport>();
        m_teleport->Initialize(*markTempl, "SporeTeleport", {}, engine::Quaternion::Identity(), 0);
        if (engine::SceneObject* wrap = m_teleport->GetSceneObject()) {
            wrap->SetActive(false);
            BattleBufferManager::ParkUnderActiveRoot(*wrap);
        }
    }
}

// Reads enemyType to choose the bullet record, so the type must be set before this runs. The
// factory has to make BulletSpore objects, because Fire casts to that type and drops the shot when
// the cast fails.
void EnemySpore::SetBullet() {
    const int record = enemyType == EnemyType::Spore ? 30 : 31;
    m_bulletBuffer = EnemyKind::BuildBulletPool(*this, record, kSpores, kSporeSpeed, true, m_spores,
                                                [] { return std::make_unique<BulletSpore>(); });
}

void EnemySpore::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    // During Shoot neither timer below advances, so the time a skill takes does not count towards
    // the next one.
    if (!Alive() || EnemyKind::InState(*this, "Shoot")) return;
    const float dt = engine::Clock::DeltaTime();
    if (EnemyKind::InState(*this, "Idle")) {
        const std::string idle = GetAnimationName("Idle", 1);
        // Hurt is left to play out, and Idle is started only when it is not already playing, or it
        // would restart on each frame.
        if (!AnimationPlaying(GetAnimationName("Hurt", 1)) && !AnimationPlaying(idle))
            AnimationPlay(idle, true, false);
        m_shootAbleTimer += dt;
        // The test is strict, so a timer set exactly to kRetarget trips on the next frame that
        // adds any time.
        if (m_shootAbleTimer > kRetarget) {
            lockedTarget = EnemyKind::Nearest(*this);
            m_shootAbleTimer = 0.0f;
        }
        engine::Transform* self = GetTransform();
        engine::Transform* at = lockedTarget ? lockedTarget->GetTransform() : nullptr;
        if (at && self) {
            EnemyKind::Face(*this, lockedTarget);
            // Squared lengths are compared to save the root: with a range of 3, a target at
            // distance 2.5 passes as 6.25 <= 9.
            if ((at->Position() - self->Position()).SqrMagnitude() <= meleeRange * meleeRange && meleeAble)
                SwitchFSM(GetAIState("Melee"));
        }
    }
    // Runs in Melee as well as in Idle, so a long fight at close range still brings the next skill
    // nearer.
    m_skillTimer += dt;
    if (!CheckUseSkill(m_skillTimer)) return;
    shootAble = true;
    // A skill allowed during a swing waits for the next allowance outside it.
    if (!EnemyKind::InState(*this, "Melee")) SwitchFSM(GetAIState("Shoot"));
}

void EnemySpore::OnMelee(Phase phase) {
    GameBattle* battle = GameBattle::Instance();
    switch (phase) {
        case Phase::Enter:
            m_attackAnimName = GetAnimationName("Attack", 1);
            // The roll decides whether the first swing is held back. With m_proFirstAttackLose at
            // 30, a roll of 12 opens with Idle, and the swing then waits until m_attackTimer
            // reaches m_attFrequency.
            if (static_cast<float>(engine::Random::Range(0, 100)) < m_proFirstAttackLose) {
                AnimationCrossFade(GetAnimationName("Idle", 1), true, false, 0.2f);
            } else {
                AnimationCrossFade(m_attackAnimName, false, false, 0.2f);
            }
            m_attackTimer = 0.0f;
            break;
        case Phase::Update: {
            engine::Transform* self = GetTransform();
            // The nearest target is looked up again on each frame and lockedTarget is not used, so
            // the boss can turn to somebody else between or during swings.
            QelActiveObject* target =
                battle && self ? battle->GetNearestObjFromTargetList(self->Position(), clique) : nullptr;
            const bool attacking = !m_attackAnimName.empty() && AnimationPlaying(m_attackAnimName);
            if (target && self && target->GetTransform()) {
                LookAt(*target->GetTransform());
                // Out of range, the state is left only between swings, so a swing that has begun
                // is finished. Filling m_shootAbleTimer makes Idle choose a new target at once.
                if ((target->GetTransform()->Position() - self->Position()).SqrMagnitude() >
                        meleeRange * meleeRange &&
                    !attacking) {
                    ChangeAIState("Idle", true);
                    m_shootAbleTimer = kRetarget;
                    return;
                }
            }
            // The timer also runs during the swing, so m_attFrequency counts from the start of one
            // swing to the start of the next. At 2 seconds with a clip of 1.2, about 0.8 seconds
            // of Idle remain; a clip longer than 2 is followed directly by the next swing.
            m_attackTimer += engine::Clock::DeltaTime();
            // Without this return the Idle fade below would cut the swing short.
            if (attacking) return;
            if (m_attackTimer >= m_attFrequency) {
                m_attackTimer = 0.0f;
                AnimationPlay(m_attackAnimName, false, false);
            } else {
                AnimationCrossFade(GetAnimationName("Idle", 1), true, false, 0.2f);
            }
            break;
        }
        case Phase::Exit:
            // Switched off on the way out however the state ends, so a swing broken off halfway
            // cannot leave the collider on.
            SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
            break;
    }
}

void EnemySpore::OnSpecialAttack(Phase phase) { EnemyKind::BossSpecialAttack(*this, phase); }

// Chooses the target and starts the skill by type. Dash and Throw go straight on to the release,
// while Jump stays in its ready clip until OnReleaseSkillBegin sees that clip end. UpdateTeleport
// calls this again for each further jump of a series.
void EnemySpore::OnReleaseSkillToBegin() {
    const SkillRecord* skill = EnemyKind::ReadyOwnRow(*this);
    if (!skill) return;
    m_skillTarget = EnemyKind::LockedOrNearest(*this);
    switch (skill->type) {
        case SkillType::Dash: {
            GameBattle* battle = GameBattle::Instance();
            // The spikes always go with the player, whoever lockedTarget is.
            m_skillTarget = battle ? battle->GetPlayer() : nullptr;
            OnReleaseSkillToUpdate();
            break;
        }
        case SkillType::Jump:
            // A teleport needs somebody to land on.
            if (!m_skillTarget) {
                // A series can break off here after one or two jumps, so the counter is refilled
                // for the next teleport.
                m_teleportCount = 3;
                EnemyKind::EndUnhandledSkill(*this);
                break;
            }
            // Phase and clock are reset for each jump, not just for the first of the series.
            m_skillPhase = Phase::Enter;
            m_teleportTime = 0.0f;
            EnemyKind::PlayRowClip(*this, skill->animReady, false, 0.1f);
            break;
        case SkillType::Throw:
            m_skillPhase = Phase::Enter;
            // Fixed once for the whole skill, so that losing health midway cannot mix the clips of
            // the two volleys. Exactly half health still gives the straight one.
            m_sporeCrossShoot = HpPercent() < 0.5f;
            OnReleaseSkillToUpdate();
            break;
        case SkillType::Grab:
            EnemyKind::EndUnhandledSkill(*this);
            break;
    }
}

// Only Jump has work here. The boss keeps turning to its target while the ready clip plays, then
// leaves the mark at the spot it departs from, hides and moves on to the release.
void EnemySpore::OnReleaseSkillBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill || skill->type != SkillType::Jump || !m_skillTarget) return;
    EnemyKind::Face(*this, m_skillTarget);
    if (EnemyKind::LowerBodyPlaying(*this)) return;
    EnemyKind::PlayRowClip(*this, skill->animProcess, false, 0.1f);
    if (m_teleport && GetTransform())
        if (engine::Transform* mark = m_teleport->GetTransform()) {
            mark->Position(GetTransform()->Position());
            m_teleport->TeleportStart();
        }
    Visible(false);
    OnReleaseSkillToUpdate();
}

void EnemySpore::OnReleaseSkillToUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    // Jump has no clip here because OnReleaseSkillBegin has already started it.
    if (skill->type == SkillType::Dash) EnemyKind::PlayRowClip(*this, skill->animProcess, false, 0.1f);
    if (skill->type == SkillType::Throw)
        EnemyKind::PlayOnce(*this, m_sporeCrossShoot ? "Attack_Special_02_A" : "Attack_Special_01_A", 0.1f);
    if (skill->type != SkillType::Grab) m_releaseSkillState = ReleaseSkillState::Release;
    SetSkillHitInfo();
}

void EnemySpore::OnReleaseSkillUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    switch (skill->type) {
        case SkillType::Dash:
            UpdateSpikes(*skill);
            break;
        case SkillType::Jump:
            UpdateTeleport(engine::Clock::DeltaTime());
            break;
        case SkillType::Throw:
            UpdateVolley();
            break;
        case SkillType::Grab:
            break;
    }
}

void EnemySpore::UpdateSpikes(const SkillRecord&) {
    // The clip's events do the work.
    EnemyKind::Face(*this, m_skillTarget);
    // The length of the clip is the length of the skill; no separate timer ends it.
    if (!EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
}

// Takes one jump through two waits of kHidden each: after the first the landing place is chosen
// and marked, after the second the boss appears there and fires. The exit phase waits for the
// landing clip and then repeats or ends.
void EnemySpore::UpdateTeleport(float dt) {
    const SkillRecord* skill = CurrentSkill();
    engine::Transform* self = GetTransform();
    if (!skill || !self) return;
    m_teleportTime += dt;
    switch (m_skillPhase) {
        case Phase::Enter: {
            if (m_teleportTime <= kHidden) break;
            // The target may have died while the boss was hidden, so it is checked again and
            // replaced by the nearest one if need be.
            QelActiveObject* target = m_skillTarget && m_skillTarget->Alive() ? m_skillTarget : nullptr;
            if (!target) target = m_skillTarget = EnemyKind::Nearest(*this);
            engine::Transform* at = target ? target->GetTransform() : nullptr;
            if (at) {
                // The place is read once. The target has another kHidden to walk away from the
                // mark, and the boss does not follow.
                if (m_teleport) m_teleport->SetAttackIndicate(at->Position());
                self->Position(at->Position());
            } else if (m_teleport) {
                // Nobody to land on: it lands where it stood.
                m_teleport->SetAttackIndicate(self->Position());
            }
            m_teleportTime = 0.0f;
            m_skillPhase = Phase::Update;
            break;
        }
        case Phase::Update:
            if (m_teleportTime <= kHidden) break;
            if (m_teleport) m_teleport->TeleportEnd();
            // StartTeleport may have switched the whole object off, so it is switched on before
            // the landing clip and effect are played.
            if (engine::SceneObject* wrap = GetSceneObject()) wrap->SetActive(true);
            // The boss was put exactly on the target's position. The small step keeps the two
            // apart if the target has not moved, as two equal points give no direction to face.
            self->Position(self->Position() + engine::Vector3::Forward() * 0.01f);
            EnemyKind::Face(*this, m_skillTarget);
            EnemyKind::PlayRowClip(*this, skill->animEnd, false, 0.1f);
            EnemyKind::Effect(*this, "Attack");
            LandingVolley();
            m_skillPhase = Phase::Exit;
            Visible(true);
            break;
        case Phase::Exit:
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            // From 3, the first two landings go back to OnReleaseSkillToBegin and the third brings
            // the count to 0, which ends the skill and refills the counter.
            m_teleportCount -= 1;
            if (m_teleportCount <= 0) {
                m_releaseSkillState = ReleaseSkillState::End;
                m_teleportCount = 3;
            } else {
                OnReleaseSkillToBegin();
            }
            break;
    }
}

// Plays the clips one after another. The straight volley has parts A, B and C; the cross volley
// has only A and B, so it ends on the first frame of the exit phase.
void EnemySpore::UpdateVolley() {
    EnemyKind::Face(*this, m_skillTarget);
    switch (m_skillPhase) {
        case Phase::Enter:
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            EnemyKind::PlayOnce(*this, m_sporeCrossShoot ? "Attack_Special_02_B" : "Attack_Special_01_B",
                                0.1f);
            m_skillPhase = Phase::Update;
            break;
        case Phase::Update:
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            if (!m_sporeCrossShoot) EnemyKind::PlayOnce(*this, "Attack_Special_01_C", 0.1f);
            m_skillPhase = Phase::Exit;
            break;
        case Phase::Exit:
            if (m_sporeCrossShoot || !EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
            break;
    }
}

void EnemySpore::OnReleaseSkillToEnd() { m_releaseSkillState = ReleaseSkillState::End; }

void EnemySpore::OnReleaseSkillEnd() { EnemyKind::FinishSkill(*this); }

// Builds a hit record of its own, since the current skill is Jump but the damage comes from the
// Throw row. With no such row the spores still fly, with the record as it was constructed.
void EnemySpore::LandingVolley() {
    // The landing hurts with the Throw row (the last one when there are several), scaled by the level
    // and the elite rank like any skill record.
    auto record = std::make_shared<HitInfo>();
    const SkillRecord* row = nullptr;
    if (skillInfos)
        for (const SkillRecord& s : skillInfos->list)
            if (s.type == SkillType::Throw) row = &s;
    if (row) {
        // Level 1 adds nothing. At level 4, l is 3, so a row damage of 20 becomes a section from
        // 23 to 29.
        const float l = static_cast<float>(SelectedLevel() - 1);
        record->repelDistance = MakeSection(0.0f, 0.0f);
        record->repelTime = 0.0f;
        record->damage = MakeSection(row->damage + l, row->damage + 3.0f * l);
        // SetEliteSkillAttribute takes no argument and works on the member, so the new record is
        // put in its place for the call. The skill's own record must be put back afterwards.
        std::shared_ptr<HitInfo> own = skillHitInfo;
        skillHitInfo = record;
        SetEliteSkillAttribute();
        skillHitInfo = own;
        // Taken after the elite step so that it builds on the final lower bound: 23 with a
        // critDamage of 0.5 gives 34.5.
        record->critDamage = record->damage->left * (1.0f + critDamage);
        record->percentDamage = row->percentDamage;
    }
    record->source = this;
    engine::Transform* self = GetTransform();
    engine::SceneObject* point = m_shootPoint.Get();
    if (!self || !point) return;
    engine::Vector3 at = self->Position();
    // The spores start over the boss's own position at the height of the muzzle, so the four
    // directions spread from its centre.
    at.y = point->GetTransform().Position().y;
    const float yaw = point->GetTransform().EulerAngles().y;
    // Four shots a quarter turn apart, relative to the muzzle's heading. They share one hit
    // record, so a change to it reaches all four.
    for (float turn : {90.0f, 270.0f, 0.0f, 180.0f}) Fire(at, EnemyKind::Yaw(yaw + turn), record, true);
}

void EnemySpore::Fire(const engine::Vector3& at, const engine::Quaternion& rotation,
                      std::shared_ptr<HitInfo> hit, bool cross) {
    // The cast yields null both for an empty result and for another bullet type; either way the
    // shot is dropped.
    auto* spore = dynamic_cast<BulletSpore*>(m_bulletBuffer.GetObject());
    if (!spore) return;
    // Written for each shot because a pooled spore may still carry the value of its last flight.
    // It has to be set before the launch.
    spore->crossExplode = cross;
    EnemyKind::Launch(*this, *spore, std::move(hit), at, rotation, m_bulletLife);
}

// Uses the muzzle's full rotation, tilt included, unlike the cross volley, which keeps only the
// heading.
void EnemySpore::ShootLineSpore() {
    if (engine::SceneObject* point = m_shootPoint.Get())
        Fire(point->GetTransform().Position(), point->GetTransform().Rotation(), GetHitInfo(), false);
}

void EnemySpore::ShootCrossSpore() {
    engine::SceneObject* point = m_shootPoint.Get();
    if (!point) return;
    const float yaw = point->GetTransform().EulerAngles().y;
    // A fan of 90 degrees in steps of 30: a heading of 100 gives 55, 85, 115 and 145.
    for (float turn : {-45.0f, -15.0f, 15.0f, 45.0f})
        Fire(point->GetTransform().Position(), EnemyKind::Yaw(yaw + turn), GetHitInfo(), true);
}

void EnemySpore::UseDiCi() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    GameBattle* battle = GameBattle::Instance();
    NodeGroup* group = battle ? battle->GetNearestNodeGroup() : nullptr;
    std::vector<engine::Vector3> placed;
    for (const std::unique_ptr<SporeDiCi>& spike : m_dici) {
        spike->DiCiAppear(skillHitInfo, skill->speed, skill->time);
        // At most so many draws for the spacing: an area too small for five spikes takes the last one.
        engine::Vector3 at = GetRandomDiciPos(group);
        // The first draw counts towards kSpikeDraws, and the last one is used without a spacing
        // check.
        for (int draw = 1; draw < kSpikeDraws; ++draw) {
            bool clear = true;
            for (const engine::Vector3& p : placed) clear = clear && Distance2D(p, at) >= kSpikeSpacing;
            if (clear) break;
            at = GetRandomDiciPos(group);
        }
        placed.push_back(at);
        if (engine::Transform* t = spike->GetTransform()) t->Position(at);
    }
}

// Takes two random spawn points as opposite corners and draws x and z separately between them.
// From (2, 0, 8) and (6, 1, 4) the result has x between 2 and 6, z between 4 and 8, and the first
// point's height, 0.
engine::Vector3 EnemySpore::GetRandomDiciPos(NodeGroup* nodeGroup) {
    // Without a group each spike gets the boss's own position, so they all come up in one place.
    if (!nodeGroup) return GetTransform() ? GetTransform()->Position() : engine::Vector3{};
    const engine::Vector3 a = nodeGroup->GetRandomSpawnPointPosition();
    const engine::Vector3 b = nodeGroup->GetRandomSpawnPointPosition();
    return {engine::Random::Range(a.x, b.x), a.y, engine::Random::Range(a.z, b.z)};
}

// Restarts the hidden wait, so kHidden counts from this call and not from the moment the jump clip
// began.
void EnemySpore::StartTeleport() {
    if (engine::SceneObject* wrap = GetSceneObject()) wrap->SetActive(false);
    m_skillPhase = Phase::Enter;
    m_releaseSkillState = ReleaseSkillState::Release;
    m_teleportTime = 0.0f;
}

// The names must match exactly, letter case included. An unknown name goes to the base class,
// whose answer tells the caller whether it was handled.
bool EnemySpore::InvokeMethod(const std::string& methodName) {
    if (methodName == "ShootLineSpore") {
        ShootLineSpore();
    } else if (methodName == "ShootCrossSpore") {
        ShootCrossSpore();
    } else if (methodName == "UseDiCi") {
        UseDiCi();
    } else if (methodName == "StartTeleport") {
        StartTeleport();
    } else {
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

}  // namespace VornQel
