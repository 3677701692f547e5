/*
 * Runs a boss on two timers that Update advances: the fire shield's cycle and the cool-down that
 * opens "Shoot". Within "Shoot" a Dash row plays two fireball volleys and a Jump row a flame
 * sweep, each stepped by m_skillPhase until the release state is set to End. The fireballs and the
 * raising of the shield's ring are not started by those steps; they arrive by method name through
 * InvokeMethod. SetUpBoss looks up the model's points and builds the shield beforehand, and the
 * later code copes with a missing one.
 */
#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "combat/AIStateMelee.h"
#include "combat/AttackColliderSimple.h"
#include "combat/BattleBufferManager.h"
#include "combat/BlazeFireShield.h"
#include "combat/Bullet.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace VornQel {

using Phase = AIState::AIPhase;
using ColliderType = AttackCollider::AttackColliderType;

void EnemyBlaze::SetUpBoss() {
    AddAIState("TimerSkill",
               std::make_shared<AIStateTimerSkill>(this, "TimerSkill", AIState::Controller::System));
    SetBullet();
    engine::SceneObject* wrap = GetSceneObject();
    if (wrap) {
        if (engine::Transform* point = wrap->GetTransform().FindInChildren("FireBallPoint"))
            m_fireballPoint = &point->GetObject();
        if (engine::Transform* effects = wrap->GetTransform().FindInChildren("Effects"))
            if (engine::Transform* flame = effects->Find("Fire_02")) {
                m_flamePoint = &flame->GetObject();
                for (engine::ParticleSystem* ps :
                     flame->GetObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
                    // The two lists are filled in step and share an index. The stored lifetimes
                    // are the full-length values that FlameFire scales.
                    m_flamePS.emplace_back(ps);
                    m_flamePSLifeTime.push_back(ps->StartLifetime());
                }
            }
    }
    if (!m_fireballPoint) m_fireballPoint = EnemyKind::Muzzle(*this, "FireBallPoint");
    // The shield follows the boss and hurts with a copy of the melee record that pushes nobody.
    const char* shieldPath = "Models/ActiveObjects/Blaze/BlazeFireShield";
    if (const engine::SceneObject* shieldTempl = engine::AssetDocument::LoadTemplate(shieldPath)) {
        engine::SceneObject* shield = engine::Instantiate(*shieldTempl);
        if (engine::SceneObject* root = BattleBufferManager::s_statics.activeObjectRoot.Get())
            shield->GetTransform().SetParent(&root->GetTransform(), true);
        m_fireShield = shield->GetComponent<BlazeFireShield>();
        if (BlazeFireShield* fs = m_fireShield.Get()) fs->hostTransform = wrap;
        // Copying keeps the zeroed push out of the boss's own melee record. The colliders below
        // all share this one copy, and a boss without a record gives them a default one.
        auto record = hitInfo ? std::make_shared<HitInfo>(*hitInfo) : std::make_shared<HitInfo>();
        record->repelDistance = MakeSection(0.0f, 0.0f);
        record->repelTime = 0.0f;
        record->source = this;
        for (AttackColliderSimple* c : shield->GetComponentsInChildren<AttackColliderSimple>(true)) {
            c->hitInfo = record;
            c->belong = wrap;
        }
    }
    ShowRing(false);
    m_fireShieldState = FireShieldState::CD;
    // The cool-down starts out full, so the first shield comes as soon as the boss is in neither
    // "Shoot" nor "Melee", not after 25 s.
    m_fireShieldDeltaTime = m_fireShieldCD;
}

void EnemyBlaze::LoadResources() {
    Enemy::LoadResources();
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::NINJIA_ATTACK_FIRE_BULLET,
                                                              3, -1);
}

// Toggles only the rotating part, not the shield object itself. ShieldShown reads the same part,
// so there is no separate flag to keep in step.
void EnemyBlaze::ShowRing(bool show) {
    BlazeFireShield* shield = m_fireShield.Get();
    if (engine::SceneObject* ring = shield ? shield->rotatePoint.Get() : nullptr) ring->SetActive(show);
}

bool EnemyBlaze::ShieldShown() const {
    BlazeFireShield* shield = m_fireShield.Get();
    engine::SceneObject* ring = shield ? shield->rotatePoint.Get() : nullptr;
    return ring && ring->ActiveSelf();
}

// The shield's cycle moves on even while a skill runs. The skill timer does not: it stands still
// while a skill is waiting or while "Shoot" or "TimerSkill" is active.
void EnemyBlaze::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    if (!Alive()) return;
    UpdateShield();
    if (shootAble || EnemyKind::InState(*this, "Shoot") || EnemyKind::InState(*this, "TimerSkill")) return;
    m_shootAbleTimer += engine::Clock::DeltaTime();
    if (!CheckUseSkill(m_shootAbleTimer)) return;
    shootAble = true;
    // A skill that comes during a swing waits for the swing to hand over.
    if (!EnemyKind::InState(*this, "Melee")) SwitchFSM(GetAIState("Shoot"));
}

// Goes CD, Ready, Use, During and back to CD. The timer restarts on entering During and CD, so the
// casting clip does not eat into the shield's 10 s, and the 25 s cool-down counts from the moment
// the ring goes out. One round therefore takes at least 35 s plus the clip.
void EnemyBlaze::UpdateShield() {
    m_fireShieldDeltaTime += engine::Clock::DeltaTime();
    switch (m_fireShieldState) {
        case FireShieldState::Ready:
            SwitchFSM(GetAIState("Idle"));
            SwitchFSM(GetAIState("TimerSkill"));
            EnemyKind::PlayOnce(*this, "Attack_Special_01_A", 0.2f);
            EnemyKind::Effect(*this, "Burn");
            m_fireShieldState = FireShieldState::Use;
            break;
        case FireShieldState::Use:
            // This step only waits for the casting clip; the ring itself is raised by
            // TriggerFireShield.
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            m_fireShieldDeltaTime = 0.0f;
            m_fireShieldState = FireShieldState::During;
            SwitchFSM(GetDefaultAIState());
            break;
        case FireShieldState::During:
            if (m_fireShieldDeltaTime <= m_fireShieldDuring) break;
            ShowRing(false);
            m_fireShieldDeltaTime = 0.0f;
            m_fireShieldState = FireShieldState::CD;
            break;
        case FireShieldState::CD:
            // The timer keeps growing while a skill or swing holds the shield back, so a due
            // shield is delayed and not lost.
            if (m_fireShieldDeltaTime >= m_fireShieldCD && !EnemyKind::InState(*this, "Shoot") &&
                !EnemyKind::InState(*this, "Melee"))
                m_fireShieldState = FireShieldState::Ready;
            break;
    }
}

void EnemyBlaze::OnDeath() {
    Enemy::OnDeath();
    // Update stops at a dead boss, so the During step would never take the ring down.
    ShowRing(false);
}

void EnemyBlaze::OnMelee(Phase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyBlaze::OnSpecialAttack(Phase phase) { EnemyKind::BossSpecialAttack(*this, phase); }

void EnemyBlaze::OnReleaseSkillToBegin() {
    const SkillRecord* skill = EnemyKind::ReadyOwnRow(*this);
    if (!skill) return;
    // The target is chosen once here and kept for the whole row, even if another hero comes
    // nearer.
    m_skillTarget = EnemyKind::LockedOrNearest(*this);
    if (skill->type == SkillType::Dash) {
        // Two volleys: UpdateVolleys takes one off after each clip, so 2 to 1 starts the second
        // and 1 to 0 ends the row.
        m_useSkillCount = 2;
    } else if (skill->type != SkillType::Jump) {
        EnemyKind::EndUnhandledSkill(*this);
    }
}

void EnemyBlaze::OnReleaseSkillBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    if (skill->type == SkillType::Dash) {
        m_skillPhase = Phase::Enter;
        m_useSkillTimer = 0.0f;
        EnemyKind::Effect(*this, "AttackIndicate");
        OnReleaseSkillToUpdate();
    } else if (skill->type == SkillType::Jump) {
        m_skillPhase = Phase::Enter;
        m_useSkillTimer = 0.0f;
        // The sweep's Enter phase waits for this clip to finish, so it has to be started here. A
        // volley starts its own clip on each pass instead.
        EnemyKind::PlayRowClip(*this, skill->animReady, false, 0.1f);
        EnemyKind::Effect(*this, "AttackIndicate");
        OnReleaseSkillToUpdate();
        EnemyKind::Effect(*this, "Power");
    }
}

// OnReleaseSkillBegin calls this directly, so the row goes into its release stage at once, with
// the hit record set before the first step.
void EnemyBlaze::OnReleaseSkillToUpdate() {
    m_releaseSkillState = ReleaseSkillState::Release;
    SetSkillHitInfo();
}

void EnemyBlaze::OnReleaseSkillUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    const float dt = engine::Clock::DeltaTime();
    if (skill->type == SkillType::Dash) UpdateVolleys(*skill, dt);
    if (skill->type == SkillType::Jump) UpdateSweep(*skill, dt);
}

// Each pass is one frame of Enter, which starts the clip and effects, and then Update until the
// clip ends. The Exit phase is not entered: the last pass ends the row straight from Update.
void EnemyBlaze::UpdateVolleys(const SkillRecord& skill, float dt) {
    GameBattle* battle = GameBattle::Instance();
    switch (m_skillPhase) {
        case Phase::Enter:
            m_useSkillTimer = 0.0f;
            EnemyKind::PlayRowClip(*this, skill.animReady, false, 0.1f);
            EnemyKind::Effect(*this, "Fire");
            m_skillPhase = Phase::Update;
            ChangeColor(Util::s_statics.color_bleeding);
            if (battle) battle->SetCameraQuake(Defined::CameraQuakeType::Quake_C);
            break;
        case Phase::Update:
            m_useSkillTimer += dt;
            // The boss follows its target for the first second of each pass only; after that its
            // direction is fixed.
            if (m_useSkillTimer < 1.0f) EnemyKind::Face(*this, m_skillTarget);
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            EnemyKind::StopEffect(*this, "Fire");
            m_useSkillCount -= 1;
            if (m_useSkillCount <= 0) {
                OnReleaseSkillToEnd();
                ResetColor();
            } else {
                m_skillPhase = Phase::Enter;
            }
            break;
        case Phase::Exit:
            break;
    }
}

// Enter lasts as long as the readying clip and turns to the target for its first 0.6 s. Update
// swings the flame from the fixed start rotation to the target, and Exit waits for the closing
// clip before it ends the row.
void EnemyBlaze::UpdateSweep(const SkillRecord& skill, float dt) {
    engine::Transform* self = GetTransform();
    if (!self) return;
    switch (m_skillPhase) {
        case Phase::Enter: {
            m_useSkillTimer += dt;
            if (m_useSkillTimer < 0.6f) EnemyKind::Face(*this, m_skillTarget);
            ChangeColor(Util::s_statics.color_bleeding);
            if (GameBattle* battle = GameBattle::Instance())
                battle->SetCameraQuake(Defined::CameraQuakeType::Quake_C);
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            EnemyKind::Effect(*this, "Fire_02");
            EnemyKind::PlayRowClip(*this, skill.animProcess, true, 0.1f);
            m_skillPhase = Phase::Update;
            // The timer has been counting the readying; from here it measures the sweep.
            m_useSkillTimer = 0.0f;
            m_flameStartRotation = self->Rotation();
            // The row's time is the sweep in degrees and its speed in degrees per second.
            const float yaw = self->EulerAngles().y;
            // Left or right at even odds. With a time of 90, a speed of 45 and a yaw of 30 the
            // boss ends at 120 or -60 after 2 s, and 0.5 s in it is a quarter of the way.
            const float turn = engine::Random::Range(0, 100) < 50 ? -skill.time : skill.time;
            m_flameTargetRotation = EnemyKind::Yaw(yaw + turn);
            // A speed of 0 or less gives a keep time of 0; the next frame then takes the finishing
            // branch, so the division in the Lerp is not reached.
            m_flameKeepTime = skill.speed > 0.0f ? skill.time / skill.speed : 0.0f;
            break;
        }
        case Phase::Update:
            m_useSkillTimer += dt;
            FlameFire();
            if (m_useSkillTimer > 0.1f) SetAttackCollider(true, ColliderType::Normal, -1);
            if (m_useSkillTimer >= m_flameKeepTime) {
                EnemyKind::PlayRowClip(*this, skill.animEnd, false, 0.1f);
                m_skillPhase = Phase::Exit;
                EnemyKind::StopEffect(*this, "Fire_02");
                // Must come after the switching on above, which is repeated each frame and also
                // runs on this last one.
                SetAttackCollider(false, ColliderType::Normal, -1);
                // The last frame usually overshoots the keep time, so the exact end rotation is
                // set instead of an interpolated one.
                self->Rotation(m_flameTargetRotation);
            } else {
                self->Rotation(engine::Quaternion::Lerp(m_flameStartRotation, m_flameTargetRotation,
                                                        m_useSkillTimer / m_flameKeepTime));
            }
            break;
        case Phase::Exit:
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            OnReleaseSkillToEnd();
            ResetColor();
            break;
    }
}

void EnemyBlaze::OnReleaseSkillToEnd() { m_releaseSkillState = ReleaseSkillState::End; }

void EnemyBlaze::OnReleaseSkillEnd() { EnemyKind::FinishSkill(*this); }

// Shortens the flame to the first stage hit along its forward. With a range of 8 and a wall at 2
// the factor is 0.25, and both scale and particle lifetimes drop to a quarter; with nothing hit it
// stays 1. The range check also keeps the division valid.
void EnemyBlaze::FlameFire() {
    engine::SceneObject* point = m_flamePoint.Get();
    const SkillRecord* skill = CurrentSkill();
    if (!point || !skill || skill->attackRange <= 0.0f) return;
    engine::Transform& t = point->GetTransform();
    engine::RaycastHit hit;
    float factor = 1.0f;
    if (engine::Physics::Raycast(t.Position(), t.Forward(), hit, skill->attackRange, GameLayer::BitStage))
        factor = hit.distance / skill->attackRange;
    // The flame stops at walls.
    t.LocalScale({factor, factor, factor});
    // Scaling from the stored lifetimes, not the current ones, keeps the shortening from adding up
    // frame after frame.
    for (std::size_t i = 0; i < m_flamePS.size(); ++i)
        if (engine::ParticleSystem* ps = m_flamePS[i].Get()) ps->StartLifetime(factor * m_flamePSLifeTime[i]);
}

// The pool's 8 balls are enough for two fans of four. m_bullets owns them, while
// GetBulletFromBuffer draws from m_bulletBuffer.
void EnemyBlaze::SetBullet() {
    m_bulletBuffer = EnemyKind::BuildBulletPool(*this, static_cast<int>(Bullet::BULLET_TYPE::Pyro_Attack),
                                                kFireballs, kFireballSpeed, true, m_bullets);
}

Bullet* EnemyBlaze::GetBulletFromBuffer() { return EnemyKind::NextBullet(m_bulletBuffer); }

// Fires a fan of four at -45, -15, 15 and 45 degrees from the point's yaw, so none goes straight
// ahead: at a yaw of 90 they leave at 45, 75, 105 and 135. The argument is ignored in favour of
// m_fBulletLife, and a ball the pool cannot give leaves a gap in the fan.
void EnemyBlaze::EmitBullet(float) {
    engine::SceneObject* point = m_fireballPoint.Get();
    if (!point) return;
    const engine::Transform& t = point->GetTransform();
    const float yaw = t.EulerAngles().y;
    for (int i = 0; i < 4; ++i) {
        Bullet* ball = GetBulletFromBuffer();
        if (!ball) continue;
        EnemyKind::Launch(*this, *ball, GetHitInfo(), t.Position(),
                          EnemyKind::Yaw(yaw - 45.0f + 30.0f * static_cast<float>(i)), m_fBulletLife);
    }
}

void EnemyBlaze::TriggerFireShield() { ShowRing(true); }

// The two names are matched as exact strings, so renaming a method here does not change what
// callers must send. Any other name goes to the base, whose result is returned.
bool EnemyBlaze::InvokeMethod(const std::string& methodName) {
    if (methodName == "FireBallShoot") {
        FireBallShoot();
    } else if (methodName == "TriggerFireShield") {
        TriggerFireShield();
    } else {
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

}  // namespace VornQel
