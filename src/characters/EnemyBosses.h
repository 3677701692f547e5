#pragma once
// The bosses: big enemies that fight with the common melee and, whenever their skill cool-down allows,
// play one of the skill rows the enemy table gives them in "Shoot". Hook, Wrestler and Haoke build on the
// common skill phases; Butcher, GuterTrennung, Blaze, PestilenceJar and Spore replace them with skills
// of several legs. Blaze and PestilenceJar also hold a timed ability ("TimerSkill") on a fixed cycle.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "characters/EnemyCharacters.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/math/Quaternion.h"

namespace VornQel {

class BlazeFireShield;
class BulletSpore;
class EffectControl;
class NodeGroup;
class SporeDiCi;
class SporeTeleport;
struct SkillRecord;

namespace EnemyKind {
// The skill cool-down on the kind's own timer outside "Shoot": true on the frame a skill becomes ready.
bool BossCountDown(Enemy& enemy, float& timer);
// "Shoot" of the bosses that draw a row: the draw (from the first `rows` rows, all when negative), rage
// on, back to the default state once the skill is over, and on exit the cool-down starts again.
void BossSpecialAttack(Enemy& enemy, AIState::AIPhase phase, int rows = -1);
// The start of a row on a boss's own legs: the row in use readied, rage on. nullptr, and nothing done,
// without a row in use.
const SkillRecord* ReadyOwnRow(Enemy& enemy);
// A row the boss has no hooks for (or no target for) ends at once with a warning, so "Shoot" returns.
void EndUnhandledSkill(Enemy& enemy);
// "Shoot" of the bosses on the common skill phases, each frame: once the skill is over, the default state,
// a new cool-down and the god time ended.
void ReturnWhenSkillOver(Enemy& enemy);
// The readying of a row on the common skill phases: a throw ends at once (they have no move for it),
// and a dash readied at a target shows its indicator. The row when it is being readied at a target,
// else nullptr.
const SkillRecord* ReadyAtTarget(Enemy& enemy);
// While a dash is readied, its indicator points at the target.
void PointDashIndicator(Enemy& enemy);
// Clears the running skill: no current row, rage off, Over, the skill attack ended.
void FinishSkill(Enemy& enemy);
// The nearest opposing object the battle gives for the enemy, or nullptr.
QelActiveObject* Nearest(Enemy& enemy);
// The locked target, else the nearest.
QelActiveObject* LockedOrNearest(Enemy& enemy);
// Turns the enemy to the object (when there is one).
void Face(Enemy& enemy, QelActiveObject* target);
// Moves the enemy along its forward: through its character controller (walls block) when it has one.
void MoveForward(Enemy& enemy, float distance);
// The cross-fade of a row's clip (played once or looping); the lower-body clip from then on.
void PlayRowClip(Enemy& enemy, const std::string& clip, bool loop, float fade);
// Plays or stops a named effect of the enemy.
void Effect(Enemy& enemy, const char* name, bool bind = true);
void StopEffect(Enemy& enemy, const char* name);
// The common leap ends below a height of 2 without reaching the ground: a leaping boss is put down on
// the height of the point it leapt to.
void LandAfterLeap(Enemy& enemy);
// Points the named effect's object at the target (its forward from itself to the target).
void PointEffectAt(Enemy& enemy, const char* name, QelActiveObject* target);
// The rotation about the world's vertical axis to that yaw (degrees).
engine::Quaternion Yaw(float degrees);
}  // namespace EnemyKind

// What every boss has alike: the common enemy's set-up followed by the boss frame with the kind's reach
// and the kind's own set-up, no hit landing while it is being born, its hurt clips mixed from its spine,
// and a placing of the inner model.
class EnemyBoss : public Enemy {
public:
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) final;
    using Enemy::Initialize;
    void SetAnimationsMixing() override;
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    // Places the inner model, not the root; hides the base's placing.
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    void AddAnimationEvents() {}

protected:
    struct Frame {
        float meleeRange = 0.0f;
        float shootRange = 0.0f;
        const char* hurtSpine = nullptr;  // nullptr: the kind mixes no hurt clips
    };
    explicit EnemyBoss(const Frame& frame) : m_frame(frame) {}
    // What the kind adds once the frame is up.
    virtual void SetUpBoss() {}

private:
    Frame m_frame;
};

// The butcher: a Dash row is a double charge whose `time` is the length of a leg in units, a Jump row a
// homing charge of `time` seconds.
class EnemyButcher : public EnemyBoss {
public:
    static constexpr float kMeleeRange = 3.0f;
    static constexpr float kShootRange = 8.0f;

    EnemyButcher() : EnemyBoss({kMeleeRange, kShootRange, EnemyKind::kPelvisSpine}) {}

    void Update(float deltaTime) override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToUpdate() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnReleaseSkillEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    void DrillOut();

    AIState::AIPhase m_skillPhase = AIState::AIPhase::Enter;
    float m_useSkillTimer = 0.0f;
    int m_useSkillCount = 0;

private:
    void StartDashLeg();
};

// The hook: always its first row, and 30 % odds after a swing to take a ready skill.
class EnemyHook : public EnemyBoss {
public:
    static constexpr float kMeleeRange = 3.0f;
    static constexpr float kShootRange = 8.0f;
    static constexpr int kShootOdds = 30;

    EnemyHook() : EnemyBoss({kMeleeRange, kShootRange, EnemyKind::kPelvisSpine}) {}

    void Update(float deltaTime) override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
};

// The wrestler: a leap with a thud, or a grab charge whose catch it gnaws with its last row.
class EnemyWrestler : public EnemyBoss {
public:
    static constexpr float kMeleeRange = 2.0f;
    static constexpr float kShootRange = 8.0f;

    EnemyWrestler() : EnemyBoss({kMeleeRange, kShootRange, EnemyKind::kPelvisSpine}) {}

    void Update(float deltaTime) override;
    void OnDeath() override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    void StateToGnaw();

protected:
    void SetUpBoss() override;
};

// The cleaver: charges to and fro, three spins, a bouncing charge and an underground swim; its charges
// make the skill hit record bleed.
class EnemyGuterTrennung : public EnemyBoss {
public:
    static constexpr float kMeleeRange = 3.0f;
    static constexpr float kShootRange = 8.0f;
    static constexpr float kDashLeg = 12.0f;
    static constexpr float kBlocked = 0.1f;
    static constexpr float kBounceTime = 5.0f;
    static constexpr float kBounceTurn = 150.0f;
    static constexpr float kSwimTime = 4.0f;
    static constexpr float kSurfaceDistance = 2.0f;

    EnemyGuterTrennung()
        : EnemyBoss({kMeleeRange, kShootRange, "Dummy_All/Bip01/Bip01 Pelvis/Bip01 Spine"}) {}

    void LoadResources() override;
    void Update(float deltaTime) override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToUpdate() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnReleaseSkillEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    void FrenzyBreak() { m_frenzyBreak = true; }
    void DrillOut();
    void MakeBleeding();

    AIState::AIPhase m_skillPhase = AIState::AIPhase::Enter;
    float m_useSkillTimer = 0.0f;
    int m_useSkillCount = 0;
    bool m_frenzyBreak = false;
    engine::Vector3 m_dashLastPos;
    engine::Ref<engine::SceneObject> m_finSceneObject;
    engine::Ref<EffectControl> m_effectSwimStart;
    engine::Ref<EffectControl> m_effectSwimEnd;
    engine::Ref<engine::SceneObject> m_effectFloor;

protected:
    void SetUpBoss() override;

private:
    void UpdateDash(const SkillRecord& skill, float dt);
    void UpdateSpins(const SkillRecord& skill, float dt);
    void UpdateBounce(const SkillRecord& skill, float dt);
    void UpdateSwim(const SkillRecord& skill, float dt);
    void Surface();
    // How far the boss moved since the previous frame of a charge (ground plane).
    float MovedSinceLastFrame() const;
    void PlaySwimEffect(EffectControl* effect);
};

// The ice boss: the common charge and leap with indicators, a ring of six ice balls and a single throw
// from its clips, and a stunning melee.
class EnemyHaoke : public EnemyBoss {
public:
    static constexpr float kMeleeRange = 2.2f;
    static constexpr float kShootRange = 8.0f;
    static constexpr int kIceBalls = 6;
    static constexpr float kIceBallLife = 20.0f;
    static constexpr float kIceBallSpeed = 10.0f;
    static constexpr float kIceBallDamage = 80.0f;
    static constexpr float kNavSpread = 0.25f;

    EnemyHaoke() : EnemyBoss({kMeleeRange, kShootRange, "Dummy03/Dummy02/Bip01/Bip01 Pelvis/Bip01 Spine"}) {}

    void Update(float deltaTime) override;
    void OnDeath() override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToUpdate() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    void CreateBulletBuffer();
    void EmitIceBall(float distanceLife, const engine::Vector3& firePoint,
                     const engine::Quaternion& rotation);
    void EmitBall();
    void ThrowBall();

    QelObjectBuffer m_iceBallBuffer{0};
    QelObjectBuffer m_fireBallBuffer{0};  // never filled
    engine::Ref<engine::SceneObject> m_emitBallPosition;

protected:
    void SetUpBoss() override;

private:
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// The fire boss: a spinning fire shield on a fixed cycle, fireball fans and a flame sweep.
class EnemyBlaze : public EnemyBoss {
public:
    enum class FireShieldState { Ready = 0, Use = 1, During = 2, CD = 3 };
    static constexpr float kMeleeRange = 6.0f;
    static constexpr float kShootRange = 8.0f;
    static constexpr int kFireballs = 8;
    static constexpr float kFireballSpeed = 7.0f;

    EnemyBlaze() : EnemyBoss({kMeleeRange, kShootRange, EnemyKind::kPelvisSpine}) {}

    void LoadResources() override;
    void Update(float deltaTime) override;
    void OnDeath() override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToUpdate() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnReleaseSkillEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    virtual void SetBullet();
    virtual Bullet* GetBulletFromBuffer();
    virtual void EmitBullet(float distanceLife);
    void FireBallShoot() { EmitBullet(m_fBulletLife); }
    void TriggerFireShield();
    void FlameFire();
    // Whether the shield's ring is up.
    bool ShieldShown() const;

    QelObjectBuffer m_bulletBuffer{0};
    float m_fBulletLife = 15.0f;
    AIState::AIPhase m_skillPhase = AIState::AIPhase::Enter;
    float m_useSkillTimer = 0.0f;
    int m_useSkillCount = 0;
    engine::Quaternion m_flameStartRotation = engine::Quaternion::Identity();
    engine::Quaternion m_flameTargetRotation = engine::Quaternion::Identity();
    float m_flameKeepTime = 0.0f;
    engine::Ref<engine::SceneObject> m_flamePoint;
    std::vector<engine::Ref<engine::ParticleSystem>> m_flamePS;
    std::vector<float> m_flamePSLifeTime;
    engine::Ref<engine::SceneObject> m_fireballPoint;
    FireShieldState m_fireShieldState = FireShieldState::CD;
    float m_fireShieldCD = 25.0f;
    float m_fireShieldDuring = 10.0f;
    float m_fireShieldDeltaTime = 0.0f;
    engine::Ref<BlazeFireShield> m_fireShield;

protected:
    void SetUpBoss() override;

private:
    void UpdateShield();
    void UpdateVolleys(const SkillRecord& skill, float dt);
    void UpdateSweep(const SkillRecord& skill, float dt);
    void ShowRing(bool show);
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// The jar boss: miasma on every hero on a fixed cycle, melee in series of five, gas balls and rings of
// straight or homing gas balls; every hit of it slows.
class EnemyPestilenceJar : public EnemyBoss {
public:
    enum class MiasmaState { Ready = 0, Use = 1, CD = 2 };
    static constexpr float kMeleeRange = 10.0f;
    static constexpr float kShootRange = 10.0f;
    static constexpr int kGasBalls = 15;
    static constexpr int kRing = 8;
    static constexpr int kSeries = 5;

    EnemyPestilenceJar() : EnemyBoss({kMeleeRange, kShootRange, EnemyKind::kPelvisSpine}) {}

    void LoadResources() override;
    void Update(float deltaTime) override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToUpdate() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnReleaseSkillEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    virtual void SetBullet();
    virtual Bullet* GetBulletFromBuffer();
    virtual void EmitBullet(float distanceLife);
    void GasBallShoot();
    void RoundShoot() { Ring(false); }
    void RoundHomingShoot() { Ring(true); }
    void EmitMiasma();

    QelObjectBuffer m_bulletBuffer{0};
    float m_fBulletLife = 15.0f;
    int m_useSkillCount = kSeries;
    engine::Ref<engine::SceneObject> m_shootPoint;
    MiasmaState m_miasmaState = MiasmaState::Ready;
    float m_miasmaCD = 25.0f;
    float m_miasmaDeltaTime = 0.0f;
    std::shared_ptr<Buff> m_slow;  // on both hit records, the same object

protected:
    void SetUpBoss() override;

private:
    void Ring(bool homing);
    // One ball from the point with that rotation: straight at speed 10, or homing at speed 6.
    void Fire(const engine::Vector3& at, const engine::Quaternion& rotation, bool homing);
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// The spore boss: it never walks; it turns to the nearest hero in "Idle", strikes within 5 units, and
// plays its rows: a spike row aimed at the controlled hero, three teleports each landing in a plus of
// spores, or a spore volley in line or cross form by its hit points.
class EnemySpore : public EnemyBoss {
public:
    static constexpr float kMeleeRange = 5.0f;
    static constexpr float kShootRange = 15.0f;
    static constexpr int kSpores = 12;
    static constexpr float kSporeSpeed = 6.5f;
    static constexpr float kRetarget = 1.0f;
    static constexpr float kHidden = 1.5f;
    static constexpr float kSpikeSpacing = 3.0f;
    static constexpr int kSpikeDraws = 20;

    EnemySpore();
    ~EnemySpore() override;

    void Update(float deltaTime) override;
    void OnReleaseSkillToBegin() override;
    void OnReleaseSkillBegin() override;
    void OnReleaseSkillToUpdate() override;
    void OnReleaseSkillUpdate() override;
    void OnReleaseSkillToEnd() override;
    void OnReleaseSkillEnd() override;
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    void SetBullet();
    void ShootLineSpore();
    void ShootCrossSpore();
    void UseDiCi();
    void StartTeleport();
    engine::Vector3 GetRandomDiciPos(NodeGroup* nodeGroup);

    AIState::AIPhase m_skillPhase = AIState::AIPhase::Enter;
    engine::Ref<engine::SceneObject> m_shootPoint;
    QelObjectBuffer m_bulletBuffer{0};
    float m_bulletLife = 15.0f;
    bool m_sporeCrossShoot = false;
    int m_diciCount = 5;
    std::vector<std::unique_ptr<SporeDiCi>> m_dici;
    int m_teleportCount = 3;
    float m_teleportTime = 0.0f;
    std::unique_ptr<SporeTeleport> m_teleport;

protected:
    void SetUpBoss() override;

private:
    void UpdateSpikes(const SkillRecord& skill);
    void UpdateTeleport(float dt);
    void UpdateVolley();
    void LandingVolley();
    // One spore from the point with that rotation and record.
    void Fire(const engine::Vector3& at, const engine::Quaternion& rotation, std::shared_ptr<HitInfo> hit,
              bool cross);
    std::vector<std::unique_ptr<Bullet>> m_spores;  // spores
};

}  // namespace VornQel
