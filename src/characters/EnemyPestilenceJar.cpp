/*
 * Drives a boss that mixes melee series, fired gas balls and a miasma that weakens all players.
 * Update runs the miasma cycle and a separate timer that sets shootAble; OnMelee reads that flag
 * when a series ends and moves on to "Shoot". Skills pass through the OnReleaseSkill methods,
 * which play a clip and wait for it to finish. Calls by name through InvokeMethod launch the balls
 * and the miasma, and the balls all go through Fire. SetUpBoss must come first, since it creates
 * the slow, the pool, the muzzle reference and the starting state of the miasma.
 */
#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "combat/AIStateMelee.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/Bullet.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/LinearMove.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace VornQel {

using Phase = AIState::AIPhase;

namespace {

// Creates the list on first use and ignores a null record. The record shares the buff instead of
// copying it, so a later change to the buff shows in every record that holds it. Duplicates are
// not filtered: appending the same buff twice lists it twice.
void AppendBuff(HitInfo* record, const std::shared_ptr<Buff>& buff) {
    if (!record) return;
    if (!record->buffs) record->buffs = std::make_shared<HitInfo::BuffList>();
    record->buffs->push_back(buff);
}

constexpr float kStraightSpeed = 10.0f;
constexpr float kHomingSpeed = 6.0f;

}  // namespace

void EnemyPestilenceJar::SetUpBoss() {
    AddAIState("TimerSkill",
               std::make_shared<AIStateTimerSkill>(this, "TimerSkill", AIState::Controller::System));
    // Every hit of the boss, swing or skill, slows by 30 % for 2 s: one buff on both records, of which
    // each hero it reaches keeps a copy of its own.
    m_slow = std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.3f, 2.0f, 2.0f,
                                    Buff::CalcType::Percentage, 0.0f);
    AppendBuff(hitInfo.get(), m_slow);
    AppendBuff(skillHitInfo.get(), m_slow);
    SetBullet();
    m_shootPoint = EnemyKind::Muzzle(*this, "ShootPoint");
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::pest_Attack_Attack, 10,
                                                              -1);
    // Starting in Ready makes the first Update of the living boss begin a miasma at once, without
    // waiting out a cooldown.
    m_miasmaState = MiasmaState::Ready;
    m_miasmaDeltaTime = m_miasmaCD;
}

void EnemyPestilenceJar::LoadResources() {
    // The miasma overlay is made once per battle by the first miasma that shows it.
    Enemy::LoadResources();
}

void EnemyPestilenceJar::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    if (!Alive()) return;
    // This counter also runs while the miasma clip plays, but Use sets it back to zero at the end.
    // The cooldown is therefore measured from the end of the clip, not from its start.
    m_miasmaDeltaTime += engine::Clock::DeltaTime();
    switch (m_miasmaState) {
        case MiasmaState::Ready:
            SwitchFSM(GetAIState("Idle"));
            SwitchFSM(GetAIState("TimerSkill"));
            EnemyKind::PlayOnce(*this, "Attack_Special_01_A", 0.2f);
            m_miasmaState = MiasmaState::Use;
            break;
        case MiasmaState::Use:
            // The clip started in Ready is the clock here. Anything else that occupies the lower
            // body would hold the miasma in Use for as long as it plays.
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            m_miasmaDeltaTime = 0.0f;
            m_miasmaState = MiasmaState::CD;
            SwitchFSM(GetDefaultAIState());
            break;
        case MiasmaState::CD:
            // A cooldown that runs out during "Shoot" or "Melee" is not lost: the counter keeps
            // growing and the miasma becomes Ready on the first update outside both. The clip then
            // starts one update later, as Ready is handled on the next pass.
            if (m_miasmaDeltaTime >= m_miasmaCD && !EnemyKind::InState(*this, "Shoot") &&
                !EnemyKind::InState(*this, "Melee"))
                m_miasmaState = MiasmaState::Ready;
            break;
    }
    // Only its melee series leads into "Shoot".
    if (shootAble || EnemyKind::InState(*this, "Shoot") || EnemyKind::InState(*this, "TimerSkill")) return;
    // The timer stands still while a shot is already granted or while the boss is in "Shoot" or
    // "TimerSkill". Setting shootAble does not change the state by itself; OnMelee acts on it
    // later.
    m_shootAbleTimer += engine::Clock::DeltaTime();
    if (CheckUseSkill(m_shootAbleTimer)) shootAble = true;
}

void EnemyPestilenceJar::OnMelee(Phase phase) {
    GameBattle* battle = GameBattle::Instance();
    switch (phase) {
        case Phase::Enter:
            m_useSkillCount = kSeries;
            if (HasNavigation()) StopNav(true);
            m_attackAnimName = GetAnimationName("Attack", 1);
            AnimationStop(animUpperBody);
            if (static_cast<float>(engine::Random::Range(0, 100)) < m_proFirstAttackLose) {
                m_waitAttackAnimName = GetAnimationName("Idle", 1);
                AnimationCrossFade(m_waitAttackAnimName, true, false, 0.2f);
            } else {
                AnimationCrossFade(m_attackAnimName, false, false, 0.2f);
            }
            m_attackTimer = 0.0f;
            break;
        case Phase::Update: {
            engine::Transform* self = GetTransform();
            QelActiveObject* target =
                battle && self ? battle->GetNearestObjFromTargetList(self->Position(), clique) : nullptr;
            // Sampled once, before any clip is started below, so a clip started in this pass
            // counts as swinging only from the next pass on.
            const bool swinging = !m_attackAnimName.empty() && AnimationPlaying(m_attackAnimName);
            if (target && self && target->GetTransform()) {
                LookAt(*target->GetTransform());
                const engine::Vector3 d = target->GetTransform()->Position() - self->Position();
                // Range is compared in squares, which avoids a square root: with a reach of 3, a
                // target 4 away gives 16 > 9 and is out of range. A swing under way is left to
                // finish before the boss gives up on the target.
                if (d.SqrMagnitude() > meleeRange * meleeRange && !swinging) {
                    m_useSkillCount -= 1;
                    if (m_useSkillCount < 1) {
                        if (shootAble) {
                            ChangeAIState("Shoot", false);
                        } else {
                            ChangeAIState("Chase", true);
                        }
                        return;
                    }
                    AnimationCrossFade(m_attackAnimName, false, false, 0.2f);
                }
            }
            m_attackTimer += engine::Clock::DeltaTime();
            if (swinging) return;
            // Reached when no swing is playing. With the target in reach and a count of 3 as the
            // opening swing ends, it drops to 2 and the clip replays, then to 1 and it replays
            // again, then to 0 and the series is over.
            m_useSkillCount -= 1;
            if (m_useSkillCount > 0) {
                AnimationPlay(m_attackAnimName, false, false);
                return;
            }
            m_useSkillCount = kSeries;
            // With shootAble set, both outcomes lead to "Shoot". The timer only decides whether it
            // is restarted and, when no shot is granted, whether the idle clip is faded in.
            if (m_attackTimer >= m_attFrequency) {
                m_attackTimer = 0.0f;
                if (shootAble) ChangeAIState("Shoot", false);
            } else if (shootAble) {
                ChangeAIState("Shoot", false);
            } else {
                AnimationCrossFade(GetAnimationName("Idle", 1), true, false, 0.2f);
            }
            break;
        }
        case Phase::Exit:
            // A state change can cut a swing short, so the normal collider is switched off on
            // every exit.
            SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
            break;
    }
}

void EnemyPestilenceJar::OnSpecialAttack(Phase phase) { EnemyKind::BossSpecialAttack(*this, phase); }

void EnemyPestilenceJar::OnReleaseSkillToBegin() {
    const SkillRecord* skill = EnemyKind::ReadyOwnRow(*this);
    if (!skill) return;
    m_skillTarget = EnemyKind::LockedOrNearest(*this);
    // Only Dash and Throw rows have handling in the methods below; any other type is ended here
    // instead of waiting for a clip that would never be started.
    if (skill->type != SkillType::Dash && skill->type != SkillType::Throw)
        EnemyKind::EndUnhandledSkill(*this);
}

void EnemyPestilenceJar::OnReleaseSkillBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill || (skill->type != SkillType::Dash && skill->type != SkillType::Throw)) return;
    EnemyKind::PlayRowClip(*this, skill->animReady, false, 0.1f);
    // There is no separate wind-up: the state moves to Release in the same call that starts the
    // clip, and the skill's hit record is set then, before OnReleaseSkillUpdate begins to watch
    // the clip.
    OnReleaseSkillToUpdate();
}

void EnemyPestilenceJar::OnReleaseSkillToUpdate() {
    m_releaseSkillState = ReleaseSkillState::Release;
    SetSkillHitInfo();
}

void EnemyPestilenceJar::OnReleaseSkillUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill || (skill->type != SkillType::Dash && skill->type != SkillType::Throw)) return;
    // The clip's events fire the balls.
    if (!EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
}

void EnemyPestilenceJar::OnReleaseSkillToEnd() { m_releaseSkillState = ReleaseSkillState::End; }

void EnemyPestilenceJar::OnReleaseSkillEnd() { EnemyKind::FinishSkill(*this); }

void EnemyPestilenceJar::SetBullet() {
    // The movers are chosen when a ball is fired.
    m_bulletBuffer = EnemyKind::BuildBulletPool(
        *this, static_cast<int>(Bullet::BULLET_TYPE::pest_Attack_Bullet), kGasBalls, 8.0f, false, m_bullets);
    // Each ball its own attribute: straight and homing balls fly at their own speeds.
    for (const auto& ball : m_bullets)
        if (ball->attribute) ball->attribute = std::make_shared<Bullet::BulletAttribute>(*ball->attribute);
}

Bullet* EnemyPestilenceJar::GetBulletFromBuffer() { return EnemyKind::NextBullet(m_bulletBuffer); }

void EnemyPestilenceJar::Fire(const engine::Vector3& at, const engine::Quaternion& rotation, bool homing) {
    Bullet* ball = GetBulletFromBuffer();
    engine::SceneObject* obj = ball ? ball->GetSceneObject() : nullptr;
    if (!obj) return;
    ball->Layer(GameLayer::BulletCollideEnemy);
    // Assigned at each shot, so a reused ball does not keep the record of an earlier one.
    ball->hitInfo = GetHitInfo();
    ball->SetBullet(this, at, rotation);
    if (homing) {
        if (auto* straight = obj->GetComponent<LinearMoveToDestroy>()) engine::DestroyImmediate(straight);
        if (!obj->GetComponent<HomingMoveToDestroy>()) obj->AddComponent<HomingMoveToDestroy>();
        // Speed is rewritten on every launch because the same ball may have flown the other way
        // last time. This changes only this ball, since SetBullet gave it its own attribute.
        if (ball->attribute) ball->attribute->speed = kHomingSpeed;
        GameBattle* battle = GameBattle::Instance();
        // The target is drawn per ball, so homing balls fired together may chase different heroes.
        QelActiveObject* target = battle ? battle->GetRandomObjFromTargetList(this, false) : nullptr;
        // Without a hero the ball flies straight on.
        ball->EmitHoming(target ? target->GetSceneObject() : nullptr, 0.5f, 3.0f, m_fBulletLife * 3.0f);
    } else {
        if (auto* follow = obj->GetComponent<HomingMoveToDestroy>()) engine::DestroyImmediate(follow);
        if (!obj->GetComponent<LinearMoveToDestroy>()) obj->AddComponent<LinearMoveToDestroy>();
        if (ball->attribute) ball->attribute->speed = kStraightSpeed;
        ball->Emit(m_fBulletLife);
    }
}

// The distance passed in is ignored; Fire uses m_fBulletLife for a straight ball. Without a muzzle
// nothing is fired.
void EnemyPestilenceJar::EmitBullet(float) {
    if (engine::SceneObject* point = m_shootPoint.Get())
        Fire(point->GetTransform().Position(), point->GetTransform().Rotation(), false);
}

void EnemyPestilenceJar::GasBallShoot() {
    EnemyKind::Effect(*this, "Fire");
    EmitBullet(m_fBulletLife);
}

void EnemyPestilenceJar::Ring(bool homing) {
    engine::Transform* self = GetTransform();
    engine::SceneObject* point = m_shootPoint.Get();
    if (!self) return;
    // All balls start from the body's centre line, raised or lowered to the muzzle's height when
    // there is one. Headings step by 45 degrees from the boss's own: facing 30, the third ball (k
    // = 2) leaves at 120. Eight balls close the circle, and a ninth would repeat the first.
    engine::Vector3 at = self->Position();
    if (point) at.y = point->GetTransform().Position().y;
    const float yaw = self->EulerAngles().y;
    for (int k = 0; k < kRing; ++k) Fire(at, EnemyKind::Yaw(yaw + 45.0f * static_cast<float>(k)), homing);
}

void EnemyPestilenceJar::EmitMiasma() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    for (QelActiveObject* obj : battle->GetPlayerList()) {
        IBuffManager* buffs = obj ? obj->GetBuffManager() : nullptr;
        if (!buffs) continue;
        // Each player gets new Buff objects, unlike the slow, which is one object on both hit
        // records. The first buff has an amount of 0 and the second lowers the hit rate by 30 %;
        // both are built with the same 10 s. Players without a buff manager are skipped.
        buffs->AddBuff(std::make_shared<Buff>(Buff::AffectType::Miasma, 0.0f, 10.0f, 10.0f,
                                              Buff::CalcType::Percentage, 0.0f),
                       -1);
        buffs->AddBuff(std::make_shared<Buff>(Buff::AffectType::HitRate, -0.3f, 10.0f, 10.0f,
                                              Buff::CalcType::Percentage, 0.0f),
                       -1);
    }
}

bool EnemyPestilenceJar::InvokeMethod(const std::string& methodName) {
    if (methodName == "GasBallShoot") {
        GasBallShoot();
    } else if (methodName == "RoundShoot") {
        RoundShoot();
    } else if (methodName == "RoundHomingShoot") {
        RoundHomingShoot();
    } else if (methodName == "EmitMiasma") {
        EmitMiasma();
    } else {
        // Names not handled here go to the base class, and its answer is returned. For the names
        // above the result is true even if no ball could be launched.
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

}  // namespace VornQel
