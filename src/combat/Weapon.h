#pragma once
// The weapon base class: the gun a character carries. It owns the gun model on the owner's hand, its
// stats at the owner's weapon level, the magazine, fire and reload timers, bursts and spread, and a pool
// of bullets made when the weapon is built; each shot is a ray test with a tracer or a launched bullet.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/QelObjectBuffer.h"
#include "combat/Bullet.h"
#include "combat/EffectControl.h"
#include "combat/EffectEmit.h"
#include "combat/WeaponRayShot.h"
#include "combat/WeaponType.h"
#include "data/NumberSection.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

class Bullet;
class Character;
class EffectControl;
class EffectAnimationEmitPool;
class HitInfo;
class IBAudioEvent;
class QelActiveObject;

class Weapon {
public:
    using WeaponType = VornQel::WeaponType;

    // The member name; a number that is no member gives its digits.
    static std::string Name(WeaponType type);

    // A ray decided at once with a tracer, or a bullet whose trigger deals the hit.
    enum class HIT_TYPE { TRAJECTORY = 0, COLLIDE = 1 };

    // The stats at the weapon's level. The damage range is shared with the hit records that take it up.
    class WeaponAttribute {
    public:
        SharedSection<float> repelDis = MakeSection(0.0f, 0.0f);
        SharedSection<float> damage = MakeSection(0.0f, 0.0f);
        float attackRange = 0.0f;
        float fireFrequency = 0.0f;
        int clip = 0;
        float reloadTime = 0.0f;
        int hitStrength = 1;
        HIT_TYPE hitType = HIT_TYPE::TRAJECTORY;
        int bulletType = 0;
        float bulletSpeed = 0.0f;
        int deviationStart = 0;
        float deviationRecoverTime = 0.0f;
        float deviationDeltaAngle = 0.0f;
        float deviationMaxAngle = 0.0f;
        int effectHit = -1;
        int rapid = 0;
        float rapidInterval = 0.0f;
        std::array<float, 5> extra{};
    };

    // The fire frequency, clip and reload time before any holder's bonus, kept the first time a holder
    // asks, so that bonuses are always worked out from them and never pile up.
    class BaseValues {
    public:
        float fireFrequency = 0.0f;
        int clip = 0;
        float reloadTime = 0.0f;
    };
    static constexpr int kUnlimitedBullets = -999;

    explicit Weapon(WeaponType weaponType = WeaponType::ShotGun_01) : type(weaponType) {}
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;
    virtual ~Weapon() = default;

    virtual Character* owner() const { return m_owner; }
    virtual void owner(Character* character) { m_owner = character; }
    // Shows or hides the gun model.
    virtual void SetActive(bool active);
    virtual bool Active() const;
    virtual void Active(bool active) { SetActive(active); }
    // Parents the model to the weapon point at its origin.
    virtual void Mount(engine::Transform* character, engine::Transform* weaponPoint,
                       engine::Transform* fireLightPoint);
    virtual void Unmount();
    // Builds the weapon at the level: stats, model, muzzle effects, bullet pool, light and reload sound.
    virtual void Initialize(int weaponLevel);
    // In a battle, the hit effect gets its pool.
    virtual void LoadResources();
    // The bullet pool for about three seconds of fire, and the aiming object.
    virtual void SetBullet();
    virtual engine::Transform* GetTransform() const;
    virtual void EffectFireStart(bool playAudio);
    virtual void EffectFireStart(int effectIndex, bool playAudio);
    virtual void SetEffectPlaySpeed(int effectIndex, float speed);
    virtual void EffectFireStop();
    virtual void EffectCartridgeEmit();
    // One pooled bullet from the muzzle along the next bullet rotation; none when all are in flight.
    virtual void EmitBullet(float distanceLife);
    virtual Bullet* GetBulletFromBuffer();
    virtual void StartFire();
    virtual void StopFire();
    // One shot, or the start of a burst that Update fires.
    virtual void UpdateFire(float deltaTime);
    virtual void ShootBullet();
    virtual void DoDevitionRecover();
    // Timers, spread recovery and the shots of a running burst.
    virtual void Update(bool fire);
    // No bullet left; an unlimited count and an enemy's weapon never need one.
    virtual bool NeedReload() const;
    // The reload timer from 0, a full clip.
    virtual void DoReload();
    // Spread, combo and timers of the shot back to 0, a full clip.
    virtual void Reset();
    virtual void PlayAudioReload();
    bool ReloadFinished() const { return m_reloadTimer >= attribute.reloadTime; }
    bool firePermit() const { return m_fireTimer >= attribute.fireFrequency; }
    // The share of the reload still to go: 1 when it starts, 0 when done (and with no reload time).
    float GetReloadProgress() const;
    // The stats at the level from the table record; a level past the phases takes the nearest phase.
    // (The record is the weapon table's; the table's header needs this class first.)
    template <class WeaponRecord>
    void SetAttribute(const WeaponRecord& record, int weaponLevel);
    const std::string& GetWeaponName() const { return m_name; }
    void PlayEffectLight();
    void StopEffectLight();
    // The pool size for about three seconds of fire: max(1, 3 / fireFrequency) x max(1, rapid).
    static int BulletPoolSize(float fireFrequency, int rapid);
    // The values of the attribute record as they were before any bonus.
    const BaseValues& GetBaseValues();
    // Destroys the model; the weapon no longer has an owner.
    virtual void Dispose();

    WeaponType type;
    int level = 1;
    WeaponAttribute attribute;
    bool rapidFiring = false;  // a burst is running
    int bulletCount = 0;
    float m_reloadTimer = 0.0f;
    float m_fireTimer = 0.0f;
    int m_iBulletCombo = 0;  // shots since the fire last stopped
    engine::Ref<engine::SceneObject> m_sceneObject;
    std::string m_name;
    int rank = 0;
    engine::Ref<engine::SceneObject> m_firePoint;        // the muzzle
    engine::Ref<engine::SceneObject> m_weaponBonePoint;  // origin of the shot rays
    float m_time = 0.0f;
    float m_devitionRecoverTimer = 0.0f;
    std::vector<engine::Ref<EffectControl>> m_effectFire;
    engine::Ref<EffectAnimationEmitPool> m_effectCartridge;
    engine::Ref<EffectControl> m_effectLight;
    std::shared_ptr<Bullet::BulletAttribute> bulletAttribute;
    float m_fBulletDevitionAngle = 0.0f;
    float m_fBulletDevitionAngleMark = 0.0f;
    engine::Quaternion m_bulletRotation = engine::Quaternion::Identity();
    float emitTimeInAnimation = 0.0f;
    bool m_bRunningFire = false;
    QelObjectBuffer m_bulletBuffer{0};
    engine::Ref<engine::SceneObject> m_bulletTransCopy;
    int m_rapidCount = 0;
    float m_rapidDeltaTime = 0.0f;
    engine::Ref<IBAudioEvent> m_audioReload;
    std::vector<std::unique_ptr<Bullet>> m_bullets;  // the pool's bullets, made with the weapon

protected:
    // The layers a shot's ray meets and those of them it may damage, by the owner's side.
    using ShotMasks = WeaponRayShot::Masks;
    ShotMasks MasksByOwner() const { return WeaponRayShot::For(owner()); }
    // The start of every shot: the round, muzzle effect, shell, light and the fire timer.
    void BeginShot();
    // The bullet layer by attack kind and owner.
    int BulletLayer() const;
    // Bullets of the weapon's bullet record, made now, for a pool of that size (empty without a record
    // or template).
    void BuildBulletPool(int size);
    // The empty object turned to aim shots, under the model.
    void MakeAimingObject();
    // In a battle the first muzzle effect goes under the effect root: once fired it stays in place.
    void DetachFirstMuzzleEffect();
    // The detached muzzle effect placed at the muzzle with its rotation, shown and started.
    void StartDetachedMuzzleEffect(bool playAudio);
    // A pooled hit effect at the point for that long, sounding or not.
    virtual void PlayHitEffect(const engine::Vector3& point, float life, bool sound) const;
    // The spread of a sustained burst: from the combo's start it widens each shot up to its maximum; the
    // turn of this shot, left on odd shots and right on even ones (0 before the start).
    float NextSpreadTurn();
    // A shot's ray hits: the first target is the object nearest to `nearTo`; an alive one on a
    // damageable layer gets the owner's hit with the push fading over the range, a dead one only stops
    // the shot (no effect); the hit effect lasts 0.2 s on a target, `missEffectLife` elsewhere.
    // `distance` becomes the tracer's flight, from the owner to where the shot struck.
    void StrikeFirstTarget(const std::vector<engine::RaycastHit>& hits, const engine::Vector3& nearTo,
                           const ShotMasks& masks, float missEffectLife, float& distance);
    // What a piercing shot does its own way: the push at a target's distance from the owner, the hits
    // each target takes, the life of the effect where nothing was hit, and how far short of a wall the
    // ray ends.
    struct PierceRule {
        std::function<SharedSection<float>(float distance)> repel;
        int hitsPerTarget = 1;
        float missEffectLife = 1.0f;
        float wallMargin = 0.0f;
    };
    // A piercing shot along its ray hits (nearest first): every living target on a damageable layer is
    // hit, weaker for each one passed, until the first wall; a dead target emits the tracer at the
    // length so far. The length the ray reached.
    float PierceThrough(const std::vector<engine::RaycastHit>& hits, float length, const PierceRule& rule);
    // A fresh copy of the owner's hit record (an empty one without owner).
    std::shared_ptr<HitInfo> NewHitInfo() const;
    // The range scaled on both bounds by (reach - distance) / reach, held within 0..1.
    static SharedSection<float> FadeRepel(const SharedSection<float>& range, float reach, float distance) {
        return WeaponRayShot::FadedRepel(range, distance, reach);
    }
    // The battle object bound to the hit collider's object, or nullptr.
    static QelActiveObject* TargetOf(const engine::RaycastHit& hit);
    static bool OnLayers(const engine::RaycastHit& hit, int mask);
    engine::Vector3 BonePointPosition() const;
    engine::Vector3 FirePointPosition() const;
    engine::Vector3 OwnerPosition() const;
    engine::Vector3 OwnerForward() const;
    engine::Quaternion OwnerRotation() const;

private:
    Character* m_owner = nullptr;
    BaseValues m_base;
    bool m_baseKept = false;
};

}  // namespace VornQel
