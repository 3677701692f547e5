#pragma once
// The hero kinds, one class per playable hero; each adds its one active skill to the common hero. The
// character builder constructs the kind and runs its Initialize: the common hero's, then the kind's
// SetUpSkill, which registers the "Skill" state with the kind's callback, takes the skill record and its
// cool-down and finds the kind's own model parts; after that the kind is reached through the virtual
// operations of Player, its "Skill" callback and the events of its model's clips.
//
// The area skills (Lili, Eva, Halbrecht, Bourne, Mike) are in HeroAreaSkills.cpp, the object-placing
// skills (Tanya, Vasily, Arnoud, Wesker, Jason) in HeroPlacingSkills.cpp, the dash, beam and projectile
// skills (Chris, Rock, XJohnX, Claire, Clint, Shepard) in HeroDashSkills.cpp and the ninja kinds
// (FireDragon, Zero) in HeroNinjaSkills.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/Player.h"

namespace VornQel {

class ArmerBomb;
class EffectControl;
class EffectParticleContinuous;
class EffectPlayedByAnimation;
class IBAudioEvent;
class Mine;
class SkillEmplacement;
class SkillShepard;
class SummonDragon;
class SupermanFirepower;

// What every hero kind has alike: the common hero's set-up followed by the kind's skill, and the
// automatic-use test of the kind's row (off while the kind's skill is off).
class HeroKind : public Player {
public:
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) final;
    using Player::Initialize;
    bool CheckSkillConditions() override;

protected:
    explicit HeroKind(CharacterType kind) : m_kind(kind) {}
    // Registers the "Skill" state with the kind's callback, takes what the skill record sets and finds
    // the kind's own model parts; the common hero is set up by then.
    virtual void SetUpSkill() = 0;

private:
    CharacterType m_kind;
};

// ---- Area skills ----

class PlayerCharacterMike : public HeroKind {
public:
    PlayerCharacterMike() : HeroKind(CharacterType::Mike) {}
    // The swing clip on the upper body only.
    void SetAnimationsMixing() override;
    void OnSkillBat(AIState::AIPhase phase);

    engine::Ref<engine::SceneObject> m_bat;
    std::vector<engine::Ref<EffectControl>> m_effectSwing;
    std::uint16_t m_skillCount = 1;
    std::uint16_t m_skillCounter = 0;

protected:
    void SetUpSkill() override;

private:
    void PlayerEffectSwint();
};

class PlayerCharacterLili : public HeroKind {
public:
    PlayerCharacterLili() : HeroKind(CharacterType::Lili) {}
    void LoadResources() override;
    // Her healing pistol is held in one hand.
    void UseWeapon(int index) override;
    void OnSkillHeal(AIState::AIPhase phase);

    float m_skillExtraHeal = 0.0f;
    engine::Ref<IBAudioEvent> m_audioSkill;
    std::vector<QelActiveObject*> m_healTargets;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterEva : public HeroKind {
public:
    PlayerCharacterEva() : HeroKind(CharacterType::Eva) {}
    // One hand; her shots make their targets take more damage.
    void UseWeapon(int index) override;
    void OnSkillPollute(AIState::AIPhase phase);

    engine::Ref<EffectParticleContinuous> m_PolluteStartEffect;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterHalbrecht : public HeroKind {
public:
    PlayerCharacterHalbrecht() : HeroKind(CharacterType::Halbrecht) {}
    // His normal hits may freeze.
    void UseWeapon(int index) override;
    void OnSkillFrozen(AIState::AIPhase phase);
    // The nova, from the skill clip's event.
    void OnFrozen();
    bool InvokeMethod(const std::string& methodName) override;

    engine::Ref<engine::SceneObject> m_frozenFistEffect;
    float m_frozeNovaTime = 3.0f;
    float m_novaPlus = 0.25f;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterBourne : public HeroKind {
public:
    PlayerCharacterBourne() : HeroKind(CharacterType::Bourne) {}
    void LoadResources() override;
    // One bullet per shot, one hand.
    void UseWeapon(int index) override;
    void OnSkillVolley(AIState::AIPhase phase);

    float m_skillTime = 3.0f;
    int m_skillDamageCount = 8;
    float m_skillDamageRadius = 3.0f;
    float m_skillDamageFrenquency = 0.37f;
    float m_skillTimer = 0.0f;
    float m_skillTimerDamage = 0.0f;
    int m_skillDamageCounter = 0;
    engine::Ref<EffectParticleContinuous> m_effectSkillVolley;
    engine::Ref<EffectParticleContinuous> m_effectSkillVolleyFireLeft;
    engine::Ref<EffectParticleContinuous> m_effectSkillVolleyFireRight;
    float m_effectSkillVolleyFireFrequency = 0.3f;
    float m_effectSkillVolleyFireTimer = 0.3f;
    int m_effectSkillVolleyFireMark = 0;
    float m_skillReduceSpeed = 0.4f;
    float m_skillReduceSpeedTime = 5.0f;
    std::vector<engine::Collider*> m_skillTargets;

protected:
    void SetUpSkill() override;

private:
    void VolleyTick(bool last);
    void ShowLeftPistol(bool show);
};

// ---- Object-placing skills ----

class PlayerCharacterTanya : public HeroKind {
public:
    enum class TalkPhase { Appear = 0, Continued = 1, Disappear = 2 };

    PlayerCharacterTanya();
    ~PlayerCharacterTanya() override;
    // Then the strike launcher, which may outlive the skill state.
    void Update(float deltaTime) override;
    void OnSkillFirepower(AIState::AIPhase phase);
    void SetEffectTalkPosition() {}

    engine::Ref<EffectPlayedByAnimation> m_effectTalkAppear;
    engine::Ref<EffectParticleContinuous> m_effectTalkContinued;
    engine::Ref<EffectPlayedByAnimation> m_effectTalkDisappear;
    engine::Ref<engine::SceneObject> m_effectTalkPoint;
    engine::Ref<engine::SceneObject> m_talkAppearGO;
    engine::Ref<engine::SceneObject> m_talkContinuedGO;
    engine::Ref<engine::SceneObject> m_talkDisappearGO;
    float m_tiemr = 0.0f;
    std::vector<std::unique_ptr<SupermanFirepower>> m_firepowers;
    int m_iFirepowerCount = 6;
    int m_iCurrentFirepower = 0;
    bool m_bLanchFirepower = false;
    float m_fLanchFirepowerFrequency = 0.2f;
    engine::Ref<IBAudioEvent> m_audioSkill;
    TalkPhase m_talkPhase = TalkPhase::Appear;

protected:
    void SetUpSkill() override;

private:
    void EnterTalk(TalkPhase phase);
    void UpdateTalk(float deltaTime);
    void LaunchFirepower(float deltaTime);
};

// Vasily and Arnoud: the same skill with their own turret.
class TurretHeroKind : public HeroKind {
public:
    ~TurretHeroKind() override;
    void OnSkillEmplacement(AIState::AIPhase phase);
    void PutEmplacement();

    std::unique_ptr<SkillEmplacement> m_emplacement;
    engine::Ref<engine::SceneObject> m_skillEmplacementPointForward;
    engine::Ref<engine::SceneObject> m_skillEmplacementPointBack;
    float m_emplacementAppearTimer = 0.0f;

protected:
    explicit TurretHeroKind(CharacterType kind);
};

class PlayerCharacterVasily : public TurretHeroKind {
public:
    PlayerCharacterVasily() : TurretHeroKind(CharacterType::Vasily) {}

protected:
    void SetUpSkill() override;
};

class PlayerCharacterArnoud : public TurretHeroKind {
public:
    PlayerCharacterArnoud() : TurretHeroKind(CharacterType::Arnoud) {}

protected:
    void SetUpSkill() override;
};

class PlayerCharacterWesker : public HeroKind {
public:
    PlayerCharacterWesker();
    ~PlayerCharacterWesker() override;
    void OnSkillBomb(AIState::AIPhase phase);
    void PutBomb();
    // The position of the next bomb point; past the last point it starts again at the first.
    engine::Vector3 GetBombPoint();

    std::shared_ptr<HitInfo> m_bombBuff;  // not used
    std::vector<std::unique_ptr<ArmerBomb>> m_bombs;
    std::vector<engine::Ref<engine::SceneObject>> m_skillBombPoints;
    int m_iSearchPointIndex = 0;
    float m_fPutBombFrequency = 1.0f / 6.0f;
    float m_timer = 0.0f;
    int m_iCurrentBomb = 0;
    int m_iBombCount = 6;

protected:
    void SetUpSkill() override;

private:
    bool m_loggedFewPoints = false;
};

class PlayerCharacterJason : public HeroKind {
public:
    PlayerCharacterJason();
    ~PlayerCharacterJason() override;
    // Then every mine still lying goes off.
    void OnDeath() override;
    void OnSkillSetMine(AIState::AIPhase phase);
    // Lays the ring, from the skill clip's event.
    void SetMine();
    bool InvokeMethod(const std::string& methodName) override;

    int m_mineCount = 4;
    float m_setMineRadius = 3.0f;
    float m_mineExplodeRadius = 2.5f;
    std::vector<std::unique_ptr<Mine>> m_mineBuffer;
    engine::Ref<IBAudioEvent> m_audioSkill;

protected:
    void SetUpSkill() override;

private:
    void CreateMine();
    void DetonateLyingMines();
};

// ---- Dash, beam and projectile skills ----

// Chris and Rock charge through their enemies: the charge state moves the hero; the callback dresses it.
class PlayerCharacterChris : public HeroKind {
public:
    PlayerCharacterChris() : HeroKind(CharacterType::Chris) {}
    // The charge clip on the upper body only.
    void SetAnimationsMixing() override;
    void OnSkillDash(AIState::AIPhase phase);

    engine::Ref<engine::SceneObject> m_shield;
    engine::Ref<EffectParticleContinuous> m_effectDash;
    float m_fSkillDashDistance = 12.0f;
    float m_fSkillDashTime = 0.5f;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterRock : public HeroKind {
public:
    PlayerCharacterRock() : HeroKind(CharacterType::Rock) {}
    // His gun is never seen: he fights with his fists.
    void UseWeapon(int index) override;
    void OnSkillDash(AIState::AIPhase phase);

    engine::Ref<EffectParticleContinuous> m_effectDash;
    float m_fSkillDashDistance = 12.0f;
    float m_fSkillDashTime = 0.5f;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterXJohnX : public HeroKind {
public:
    PlayerCharacterXJohnX() : HeroKind(CharacterType::XJohnX) {}
    // Then the beam's re-hits.
    void Update(float deltaTime) override;
    void OnSkillChestLaser(AIState::AIPhase phase);
    // The beam on and off, from the skill clip's events.
    void ChestLaserAttack();
    void ChestLaserOver();
    bool InvokeMethod(const std::string& methodName) override;

    engine::Ref<EffectControl> m_chestLaserEffect;
    engine::Ref<EffectControl> m_chestLaserPointEffect;
    engine::Ref<EffectControl> m_chestLaserAttackEffect;
    engine::Ref<engine::SceneObject> m_chestLaserPoint;
    float m_laserMaxDistance = 20.0f;
    float m_laserInterval = 0.2f;
    float m_laserAttackDeltaTime = 0.0f;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterClaire : public HeroKind {
public:
    PlayerCharacterClaire();
    ~PlayerCharacterClaire() override;
    // Then her missiles, once.
    void UseWeapon(int index) override;
    void OnSkillVolley(AIState::AIPhase phase);
    void SetMissile();
    // The fan of missiles, from the skill clip's event.
    void BigBangAttack();
    bool InvokeMethod(const std::string& methodName) override;

    int m_missileCount = 5;
    float m_missileAngle = 20.0f;
    QelObjectBuffer m_missileBuffer{0};
    std::vector<std::unique_ptr<Bullet>> m_missiles;
    engine::Ref<IBAudioEvent> m_audioSkill;

protected:
    void SetUpSkill() override;
};

class PlayerCharacterClint : public HeroKind {
public:
    PlayerCharacterClint() : HeroKind(CharacterType::Clint) {}
    // Then the two-gun phase's clock.
    void Update(float deltaTime) override;
    // The phase ends with him.
    void OnDeath() override;
    // The run clips of both names.
    void UpdateAnimationSpeed() override;
    // The upper-body clips of both names.
    void SetAnimationsMixing() override;
    // One bullet a shot from the right pistol, one hand.
    void UseWeapon(int index) override;
    void OnSkillTwoGun(AIState::AIPhase phase);

    std::string m_characterName = "Clint";
    bool m_twoGunState = false;
    float m_twoGunTime = 0.0f;
    float m_twoGunKeepTime = 6.0f;
    int m_bulletCountCache = 0;
    engine::Ref<IBAudioEvent> m_audioSkill;

protected:
    void SetUpSkill() override;

private:
    // Single pistol, name and ammunition as outside the phase.
    void BackToOneGun();
    bool m_ammunitionSaved = false;
};

class PlayerCharacterShepard : public HeroKind {
public:
    PlayerCharacterShepard();
    ~PlayerCharacterShepard() override;
    // Then the recoil.
    void Update(float deltaTime) override;
    // The recoil and the black hole end with him.
    void OnDeath() override;
    void OnSkillBlackhole(AIState::AIPhase phase);
    void SetBlackholeBullet(const SkillShepard& record);
    void EmitBlackholeBullet();
    // The shot, from the skill clip's event.
    void ShootBlackhole();
    bool InvokeMethod(const std::string& methodName) override;

    std::unique_ptr<Bullet> m_blackholeBullet;
    bool m_blackholeRepel = false;
    float m_blackholeRepelTime = 0.3f;
    float m_blackholeRepelDistance = 3.0f;
    float m_blackholeRepelTimer = 0.0f;
    engine::Ref<IBAudioEvent> m_audioSkill;

protected:
    void SetUpSkill() override;
};

// ---- Ninja kinds ----

// FireDragon and Zero swing their blades in clips of their own and throw one projectile per swing;
// what they kill bursts into two more from their own pool.
class PlayerCharacterFireDragon : public HeroKind {
public:
    enum class NinjiaType { Fire = 0, Ice = 1 };
    enum class SkillState { Ready = 0, Update = 1, End = 2 };

    PlayerCharacterFireDragon();
    ~PlayerCharacterFireDragon() override;
    void LoadResources() override;
    void SetAnimationsMixing() override;
    void OnAttack(AIState::AIPhase phase);
    void OnMoveAttack(AIState::AIPhase phase);
    void OnUpperFire(AIState::AIPhase phase);
    void OnSkillShadowKill(AIState::AIPhase phase);
    void stateToSkillReady();
    void stateToSkillUpdate();
    void stateToSkillEnd();
    void updateStateReady();
    void updateStateUpdate();
    void updateStateEnd();

    NinjiaType m_ninjiaType = NinjiaType::Fire;
    float m_emitTime = 0.3f;
    float m_emitTimer = -1.0f;
    engine::Ref<engine::SceneObject> m_firePoint;
    float m_skillMoveDistance = 8.0f;
    float m_skillDamageRadius = 2.0f;
    float m_skillMoveCurrDis = 0.0f;
    SkillState m_skillState = SkillState::Ready;
    std::vector<Character*> m_skillTargets;
    engine::Vector3 m_skillBeginPosition;
    engine::Vector3 m_skillEndPosition;
    std::vector<engine::Ref<EffectControl>> m_effectShadowFireX;
    engine::Ref<EffectPlayedByAnimation> m_effectShadowSwipe;
    engine::Ref<EffectParticleContinuous> m_effectShadowClosing;
    QelObjectBuffer m_killBullets{0};
    std::vector<std::unique_ptr<Bullet>> m_killBulletObjects;

protected:
    void SetUpSkill() override;

private:
    // The targets held for the strike go back to what they were doing.
    void ReleaseTargets();
};

class PlayerCharacterZero : public HeroKind {
public:
    enum class NinjiaType { Fire = 0, Ice = 1 };

    PlayerCharacterZero();
    ~PlayerCharacterZero() override;
    void LoadResources() override;
    // The dragon goes with him.
    void OnDeath() override;
    void SetAnimationsMixing() override;
    void OnAttack(AIState::AIPhase phase);
    void OnMoveAttack(AIState::AIPhase phase);
    void OnUpperFire(AIState::AIPhase phase);
    void OnSkillSummonDragon(AIState::AIPhase phase);
    // The dragon comes, from the skill clip's event.
    void SummonDragonSkill();
    bool InvokeMethod(const std::string& methodName) override;

    NinjiaType m_ninjiaType = NinjiaType::Ice;
    float m_emitTime = 0.3f;
    float m_emitTimer = -1.0f;
    engine::Ref<engine::SceneObject> m_firePoint;
    engine::Ref<EffectParticleContinuous> m_effectFlash;
    engine::Ref<SummonDragon> m_summonDragon;
    engine::Ref<IBAudioEvent> m_audioSkill;
    QelObjectBuffer m_killBullets{0};
    std::vector<std::unique_ptr<Bullet>> m_killBulletObjects;

protected:
    void SetUpSkill() override;
};

}  // namespace VornQel
