#pragma once
// The turrets two heroes set up with their skill. A hero builds its turret once while it loads and keeps
// it hidden; each use moves it beside the hero and shows it. It rises ("Born"), waits while the hero's
// skill runs ("Idle"), then guards and shoots at the nearest opponent with pooled bullets that carry a
// copy of the hero's skill hit, until its life is used up, and vanishes ("Death"). Without a battle (the
// hero preview) it fires at nothing once per fire period.
//
// SoldierEmplacement has one barrel and ends with a charged last shot ("Skill") that pierces when the
// planned shots were all fired; VasilyEmplacement has two barrels and simply ends. Their common fields,
// states and fire cycle live in SkillEmplacement.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/QelActiveObject.h"
#include "battle/QelObjectBuffer.h"
#include "combat/Bullet.h"
#include "engine/math/Quaternion.h"

namespace VornQel {

class EffectAnimationEmitPool;
class EffectControl;
class EffectParticleContinuous;
class Player;

class SkillEmplacement : public QelActiveObject {
public:
    // Seconds from the fire clip's start to its bullet.
    static constexpr float kEmitTime = 0.03f;
    static constexpr float kBornTime = 0.3f;
    static constexpr float kDisappearTime = 1.78f;

    explicit SkillEmplacement(Player* creator);
    SkillEmplacement();
    ~SkillEmplacement() override;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    void LoadResources() override;
    void Update(float deltaTime) override;
    // Also queues its removal from the list that updates it.
    void Destroy(bool destroy) override;
    // It takes no damage.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;

    // Shown: on its creator's side, rising from "Born" with its life and shot count from zero.
    void SetActive(bool active);
    // The hero's skill has ended: guard and shoot.
    void StateToGuard();
    void StateToFire();
    bool firePermit() const { return m_fireTimer >= m_fireFrequence; }
    float Duration() const { return m_duration; }
    // Also plans the number of ordinary shots for that life.
    void Duration(float value);
    // One shot of the fire cycle.
    void UpdateFire(float deltaTime) override;
    virtual Bullet* GetBulletFromBuffer();
    // The muzzle flashes of the kind's barrels.
    virtual void EffectFireStart() = 0;
    void EffectCartridgeEmit();
    void PlayEffectLight();
    void StopEffectLight();

    Player* Creator() const { return m_creator; }
    int BulletBufferSize() const { return m_bulletBuffer.Size(); }

    float m_timer = 0.0f;
    float m_duration = 20.0f;
    int m_iBulletCombo = 0;
    float m_fireFrequence = 1.0f;
    float m_fireTimer = 0.0f;
    engine::Quaternion m_bulletRotation = engine::Quaternion::Identity();
    float m_shootRange = 20.0f;
    std::string m_fireAnimName = "Attack";
    float m_emitTimer = -1.0f;
    float m_emitTime = kEmitTime;
    engine::Ref<engine::SceneObject> m_spine;
    QelActiveObject* m_lockTarget = nullptr;
    engine::Ref<EffectAnimationEmitPool> m_effectCartridge;  // nothing assigns it
    int effectHit = 0;                                       // not read by the turret
    engine::Ref<EffectControl> m_effectLight;
    engine::Ref<engine::SceneObject> m_effectLightPoint;
    std::shared_ptr<Bullet::BulletAttribute> bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    QelObjectBuffer m_bulletBuffer{0};
    int m_bulletEmitCount = 0;
    engine::Ref<EffectControl> m_effectAppear;
    engine::Ref<EffectControl> m_effectDisappear;
    engine::Ref<engine::SceneObject> m_model;

protected:
    // The kind's own steps of Initialize and of a shot.
    // Fire period, range, life, flight values and hit damage from the creator's own skill record; false
    // (with a line) when the creator has no record of the kind.
    virtual bool TakeSkillRecord() = 0;
    virtual void TakeParts() = 0;
    virtual void BuildBullets() = 0;
    virtual void RegisterKindStates() {}
    // Where the life ends while shooting.
    virtual const char* StateAfterShootingLife() const = 0;
    virtual void FireBarrels(bool lastShot) = 0;
    // The x and z at which the muzzle light shows.
    virtual engine::Vector3 LightPosition() const = 0;

    // Holder under the bullet root, then count bullets of the record into the pool (or kept aside).
    engine::SceneObject* MakeBulletHolder(const std::string& fileName);
    Bullet* MakeBullet(const engine::SceneObject& templ, const std::string& fileName,
                       engine::SceneObject* holder);
    void MakePooledBullets(int bulletRecord, int count);
    // The pooled bullet or the given one, placed at the point, sent along m_bulletRotation with a copy of
    // the turret's hit; nothing without a free bullet.
    void Launch(Bullet* bullet, std::shared_ptr<Bullet::BulletAttribute> record, engine::Transform* from,
                float distanceLife);
    engine::Transform* PartOf(const std::string& path) const;
    static void StartMuzzle(EffectParticleContinuous* muzzle, engine::Transform* at);
    // The effect among the children of the turret's child at that path (the path's own object first).
    template <class E>
    E* EffectUnder(const std::string& path) const;
    // How many bullets four seconds of shots need (at least one).
    int FourSecondsOfShots() const;
    // Registers a state whose phases run the step with the frame time.
    std::shared_ptr<AIState> AddStepState(const std::string& stateName,
                                          std::function<void(AIState::AIPhase, float)> step);
    // The flash of a barrel: the first child's effect of the fire point, moved out to the effect root so
    // that it stays where it was fired.
    static EffectParticleContinuous* TakeMuzzle(engine::Transform* firePoint);
    // The optional light under the turret's child "EffectLight", hidden.
    void TakeLight();
    // The hit damage of the skill record, for the turret's own hit.
    void TakeSkillDamage();

    Player* m_creator = nullptr;
    std::vector<std::unique_ptr<Bullet>> m_bullets;

private:
    void RegisterStates();
    // Arena battles: the creator's locked target when it has one; otherwise the battle's nearest
    // opponent; none without a battle.
    QelActiveObject* ChooseTarget() const;
    bool InRange(const QelActiveObject* target) const;
    void FireCycle(float deltaTime);
    void OnAppear(AIState::AIPhase phase, float deltaTime);
    void OnIdle(AIState::AIPhase phase, float deltaTime);
    void OnFire(AIState::AIPhase phase, float deltaTime);
    void OnDisappear(AIState::AIPhase phase, float deltaTime);
};

class SoldierEmplacement : public SkillEmplacement {
public:
    using SkillEmplacement::SkillEmplacement;

    // The last shot takes the one piercing bullet; any other a pooled one.
    virtual void EmitBullet(float distanceLife, bool lastFire);

    engine::Ref<EffectParticleContinuous> m_effectFire;
    engine::Ref<engine::SceneObject> m_firePoint;
    engine::Ref<engine::SceneObject> m_weaponBonePoint;
    Bullet* m_lastFireBullet = nullptr;
    engine::Ref<EffectParticleContinuous> m_lastFireCharge;

protected:
    bool TakeSkillRecord() override;
    void TakeParts() override;
    void BuildBullets() override;
    void RegisterKindStates() override;
    const char* StateAfterShootingLife() const override { return "Skill"; }
    void FireBarrels(bool lastShot) override;
    void EffectFireStart() override;
    engine::Vector3 LightPosition() const override;

private:
    void OnLastFire(AIState::AIPhase phase, float deltaTime);
};

class VasilyEmplacement : public SkillEmplacement {
public:
    using SkillEmplacement::SkillEmplacement;

    // Two pooled bullets with one rotation, left barrel first.
    virtual void EmitBullet(float distanceLife);

    engine::Ref<EffectParticleContinuous> m_effectFireLeft;
    engine::Ref<EffectParticleContinuous> m_effectFireRight;
    engine::Ref<engine::SceneObject> m_firePointLeft;
    engine::Ref<engine::SceneObject> m_firePointRight;
    engine::Ref<engine::SceneObject> m_weaponBonePointLeft;
    engine::Ref<engine::SceneObject> m_weaponBonePointRight;

protected:
    bool TakeSkillRecord() override;
    void TakeParts() override;
    void BuildBullets() override;
    const char* StateAfterShootingLife() const override { return "Death"; }
    void FireBarrels(bool lastShot) override;
    void EffectFireStart() override;
    engine::Vector3 LightPosition() const override;

private:
    int m_bulletRecord = 0;
};

}  // namespace VornQel
