#pragma once
// The enemy kinds, one class per attack pattern (the 32 enemy types share these 19 classes). Every kind
// repeats one frame on the common enemy: its melee and special-attack states with callbacks of its own,
// its reach, its hurt clips mixed into the upper body from its spine, a guard against hits while it
// appears, and for some a count-down to the special attack. The bosses keep the frame only; their skill
// phases come with them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/QelObjectBuffer.h"
#include "data/NumberSection.h"

namespace VornQel {

class AIStateChase;
class Player;
class Bullet;
class HeroSkillInfo;
class SkillShepard;

// The parts of the frame the kinds share.
namespace EnemyKind {
constexpr const char* kSpine = "Bip01/Bip01 Spine";
constexpr const char* kPelvisSpine = "Bip01/Bip01 Pelvis/Bip01 Spine";
constexpr const char* kGunmanSpine = "Bip01/Spine_00/Bip01 Spine";

// Each "Hurt" variant on animation layer 2, mixed from the bone at that path under the model; nothing
// without an animation tag or with fewer than two variants.
void MixHurt(Enemy& enemy, const char* bonePath);
// The enemy's current state has that name.
bool InState(const Enemy& enemy, const char* name);
// An empty result while the enemy's current state has that name, else the common pipeline.
HitResultInfo GuardedHit(Enemy& enemy, std::shared_ptr<HitInfo> hit, const char* guardState);
// "Melee" bound to OnMelee and "Shoot" bound to OnSpecialAttack, as the kind needs them; the melee
// reach starts at 1.3, the Normal volumes off, then the kind's own reach.
void AddMelee(Enemy& enemy, float meleeRange);
void AddSpecialAttack(Enemy& enemy);
// The frame of the big kinds, the bosses and the throwers: "Melee" and "Shoot" with the kind's reach, the
// shoot range, no special attack ready yet, big.
void BigFrame(Enemy& enemy, float meleeRange, float shootRange);
// Places and turns the inner model, not the root.
void PlaceModel(Enemy& enemy, const engine::Vector3& position, const engine::Quaternion& rotation);
// The count-down to the special attack: true on the frame the attack becomes ready.
bool CountDown(Enemy& enemy);
// The melee between two swings hands over to a ready special attack.
void ShootBetweenSwings(Enemy& enemy, AIState::AIPhase phase);
// A kind's bullet pool: `size` bullets of that record, each with the straight mover (when asked) and
// the contact script, hit damage = the enemy's, under a holder below the bullet root.
// A kind of its own may make each bullet (a spore, say); by default they are plain bullets.
QelObjectBuffer BuildBulletPool(Enemy& enemy, int record, int size, float speed, bool straightMover,
                                std::vector<std::unique_ptr<Bullet>>& owned,
                                const std::function<std::unique_ptr<Bullet>()>& make = {});
// The pool's next free bullet, or nullptr.
Bullet* NextBullet(QelObjectBuffer& pool);
// On the enemy bullet layer, with the hit record when one is given (else its pooled one), placed with
// the enemy as creator and sent straight that far.
void Launch(Enemy& enemy, Bullet& bullet, std::shared_ptr<HitInfo> hit, const engine::Vector3& at,
            const engine::Quaternion& rotation, float distance);
// The muzzle child of the model (the model itself when it has none).
engine::SceneObject* Muzzle(Enemy& enemy, const char* childName);
// Whether the lower-body clip still plays.
bool LowerBodyPlaying(Enemy& enemy);
// The cross-fade of the kind's clip of that name, played once; the lower-body clip from then on.
void PlayOnce(Enemy& enemy, const std::string& typeName, float fade);
}  // namespace EnemyKind

// The plain walker: it chases and swings with the common melee, its claw switched on by the attack
// clip's events.
class EnemyZombie : public Enemy {
public:
    static constexpr float kMeleeRange = 1.3f;

    EnemyZombie() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kSpine); }
    // Nothing lands while it is still appearing.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    // Places the inner model, not the root; hides the base's placing.
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    void AddAnimationEvents() {}
};

// The exploding walker: within 6.5 units of its target it starts to burn (faster, bigger, losing a share
// of its hit points every half second); "Melee" is its 2-unit blast, "Death" the 1.5-unit one.
class EnemyZombieBomb : public Enemy {
public:
    static constexpr float kMeleeRange = 1.5f;
    static constexpr float kMeleeBlastRadius = 2.0f;
    static constexpr float kDeathBlastRadius = 1.5f;
    static constexpr float kFuse = 0.1f;

    EnemyZombieBomb() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void LoadResources() override;
    void Reset() override;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kPelvisSpine); }
    // Hits do nothing once its blast is under way.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Death");
    }
    void OnChase(AIState::AIPhase phase);
    void AddAnimationEvents() {}

    std::shared_ptr<AIStateChase> stateChase;
    float m_triggerToBombRange = 6.5f;
    bool m_bTriggerBurn = false;
    float m_burnDamageDuration = 0.5f;
    float m_burnDamage = 0.15f;
    float m_burnTimer = 0.0f;
};

// The spitter: always ready to spit venom at up to 6 units; a hero hit by the spit gets a venom pool.
class EnemyZombieNurse : public Enemy {
public:
    static constexpr float kMeleeRange = 1.3f;
    static constexpr float kShootRange = 6.0f;

    EnemyZombieNurse() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void LoadResources() override;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kSpine); }
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    void OnSpecialAttack(AIState::AIPhase phase) override;
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    virtual void SetBullet();
    virtual Bullet* GetBulletFromBuffer();
    virtual void EmitBullet(float distanceLife);
    void StateToSpitEnter();
    void UpdateStateSpitEnter();
    void StateToSpitUpdate();
    void UpdateStateSpitUpdate();
    void StateToSpitEnd();
    void UpdateStateSpitEnd();
    void AddAnimationEvents() {}

    QelObjectBuffer m_bulletBuffer{0};
    float m_fBulletLife = 8.0f;
    engine::Ref<engine::SceneObject> m_spitPoint;
    AIState::AIPhase m_spitPhase = AIState::AIPhase::Enter;

private:
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// The big cook: swings within 3 units and, at each ready special attack, summons four walkers and two
// bombers through the battle's spawn nodes.
class EnemyFatCook : public Enemy {
public:
    static constexpr float kMeleeRange = 3.0f;
    static constexpr float kShootRange = 8.0f;

    EnemyFatCook() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void Update(float deltaTime) override;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kPelvisSpine); }
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    void DoSummon();
    void AddAnimationEvents() {}
};

// A gunman: melee off, it fires its weapon (a slowing pistol, or a shotgun) from the weapon's range.
class EnemyZombiePoliceman : public Enemy {
public:
    EnemyZombiePoliceman() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kGunmanSpine); }
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    void AddAnimationEvents() {}
};

// The gas-bomb thrower: straight, homing and random gas bombs from its special attack.
class EnemyPestilence : public Enemy {
public:
    static constexpr float kMeleeRange = 7.0f;
    static constexpr float kShootRange = 7.0f;

    EnemyPestilence() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void LoadResources() override;
    void Update(float deltaTime) override;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kPelvisSpine); }
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    virtual void SetBullet();
    virtual Bullet* GetBulletFromBuffer();
    virtual void EmitBullet(bool homing, float distanceLife);
    void EmitGasBomb() { EmitBullet(false, m_fBulletLife); }
    void EmitHomingGasBomb() { EmitBullet(true, m_fBulletLife); }
    void EmitRandomGasBomb();
    void AddAnimationEvents() {}

    QelObjectBuffer m_bulletBuffer{0};
    float m_fBulletLife = 20.0f;
    engine::Ref<engine::SceneObject> m_shootPoint;

private:
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// A gunman whose swing is a revolver shot and whose special attack a piercing sniper shot of three
// parallel rays.
class EnemyCowboy : public Enemy {
public:
    static constexpr float kMeleeRange = 6.0f;
    static constexpr float kShootRange = 8.0f;
    static constexpr float kSniperLength = 15.0f;

    EnemyCowboy() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void Update(float deltaTime) override;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kGunmanSpine); }
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    virtual void SetBullet();
    virtual Bullet* GetBulletFromBuffer();
    virtual void EmitBullet(float distanceLife);
    void GunShoot() { EmitBullet(m_fBulletLife); }
    void SniperShoot();
    void AddAnimationEvents() {}

    QelObjectBuffer m_bulletBuffer{0};
    QelObjectBuffer m_sniperBulletBuffer{0};
    float m_fBulletLife = 15.0f;
    engine::Ref<engine::SceneObject> m_shootPoint;
    int m_sniperCount = 1;
    float m_lockTargetTime = 0.0f;

private:
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// A gunner whose swing is a three-way volley and whose special attack a sweeping laser.
class EnemyDeadLight : public Enemy {
public:
    static constexpr float kMeleeRange = 8.0f;
    static constexpr float kShootRange = 12.0f;
    static constexpr float kChargeTime = 1.5f;
    static constexpr float kAimTime = 1.0f;
    static constexpr float kLaserEnd = 4.5f;
    static constexpr float kSweepTime = 3.0f;
    static constexpr float kBeamUnit = 12.0f;  // the beam model's length at scale 1

    EnemyDeadLight() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void LoadResources() override;
    void Update(float deltaTime) override;
    void SetAnimationsMixing() override { EnemyKind::MixHurt(*this, EnemyKind::kPelvisSpine); }
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    void OnMelee(AIState::AIPhase phase) override;
    void OnSpecialAttack(AIState::AIPhase phase) override;
    bool InvokeMethod(const std::string& methodName) override;
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    virtual void SetBullet();
    virtual Bullet* GetBulletFromBuffer();
    virtual void EmitBullet(float distanceLife);
    void GunShoot() { EmitBullet(m_fBulletLife); }
    void LaserShoot();
    void AddAnimationEvents() {}

    QelObjectBuffer m_bulletBuffer{0};
    float m_fBulletLife = 15.0f;
    engine::Ref<engine::SceneObject> m_shootPoint;
    AIState::AIPhase m_laserPhase = AIState::AIPhase::Enter;
    float m_laserShootingTime = 0.0f;
    bool m_laserCharging = false;
    bool m_laserRotate = false;
    engine::Quaternion m_laserStartRotation = engine::Quaternion::Identity();
    engine::Quaternion m_laserTargetRotation = engine::Quaternion::Identity();
    float m_laserRotateTime = 0.0f;
    engine::Ref<engine::SceneObject> m_laserPoint;
    engine::Ref<engine::SceneObject> m_laserBullet;
    engine::Ref<engine::SceneObject> m_laserHitEffect;
    float m_laserReviseDistance = 0.0f;
    float m_laserAttackInterval = 0.0f;

private:
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

// The harmless treasure runner: it runs to points round the controlled hero and stays a while, starts
// to vanish after `disappearTime` seconds of real time, vanishes at `aliveTime` and goes a second later.
class EnemyGoldenGoblin : public Enemy {
public:
    enum class Phase { Move = 0, Stay = 1 };

    EnemyGoldenGoblin() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void Reset() override;
    void Update(float deltaTime) override;
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
    }
    bool InvokeMethod(const std::string& methodName) override;
    engine::Vector3 CalTargetPos(Player* hero);
    void stateToMove();
    void updatePaseMove();
    void stateToStay();
    void updatePhaseStay();
    void OnPersonBasicLogicState(AIState::AIPhase phase);
    void OnHurtState(AIState::AIPhase phase) { (void)phase; }
    void OnDisappearState(AIState::AIPhase phase);
    void DisaapearAnimationPartIFinished();

    float appearTime = 0.0f;
    std::string disappearReadyAnim;
    std::string disappearProcessAnim;
    float stayTime = 3.0f;
    float runTime = 3.0f;
    float aliveTime = 30.0f;
    float disappearTime = 25.0f;
    float bAlreadyDisappearTime = -1.0f;
    Player* m_aroundTarget = nullptr;
    engine::Vector3 m_targetPosition;
    float m_time = 0.0f;
    NumberSection<float> m_range;
    float m_stayTime = 0.0f;
    Phase m_phase = Phase::Stay;
};

// The zombie version of the hero Eva: her pistol, and her pollution on every living hero.
class EnemyEva : public Enemy {
public:
    EnemyEva() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void Update(float deltaTime) override;
    void UseWeapon(int index) override;
    void UseSkill(int skillId) override;
    void OnSkillPollute(AIState::AIPhase phase);

    engine::Ref<engine::SceneObject> m_PolluteStartEffect;
    std::shared_ptr<HeroSkillInfo> skillInfo;
};

// The zombie version of the hero Shepard: his grenade gun, and a black hole that throws him back.
class EnemyShepard : public Enemy {
public:
    static constexpr float kRecoilSpeed = 9.0f;

    EnemyShepard() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    void Update(float deltaTime) override;
    void OnDeath() override;
    bool CheckSkillConditions() override;
    bool InvokeMethod(const std::string& methodName) override;
    void OnSkillBlackhole(AIState::AIPhase phase);
    void SetBlackholeBullet(const SkillShepard& record);
    void EmitBlackholeBullet();
    void ShootBlackhole();

    std::unique_ptr<Bullet> m_blackholeBullet;
    std::shared_ptr<HeroSkillInfo> skillInfo;
    bool m_blackholeRepel = false;
    float m_blackholeRepelTime = 0.3f;
    float m_blackholeRepelDistance = 3.0f;
    float m_blackholeRepelTimer = 0.0f;
    engine::Ref<engine::SceneObject> m_audioSkill;
    float m_checkSkillTimer = 0.0f;
};

}  // namespace VornQel
