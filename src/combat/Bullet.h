#pragma once
// A pooled projectile with its own hit record, its creator and the shared projectile record of the weapon
// or skill that fired it. Its movers fly it and its trigger script decides what a contact does; ending
// it only parks it, so it goes back to the pool that owns it.
#include <memory>

#include "battle/QelActiveObject.h"

namespace VornQel {

class EffectParticleContinuous;

class Bullet : public QelActiveObject {
public:
    // The bullet kinds; the values are the positions of the bullet table.
    enum class BULLET_TYPE {
        FAKE = 0,
        RIFLE_FIRELINE,
        SNIPER,
        GRENADE,
        EMPLACEMENT_LAST_FIRE,
        NINJIA,
        LASER_01,
        LASER_02,
        LASER_03,
        LASER_04,
        GRENADE_04,
        NINJIA_01,
        NINJIA_02,
        NINJIA_03,
        NINJIA_04,
        NINJIA_ICE_01,
        NINJIA_ICE_02,
        NINJIA_ICE_03,
        NINJIA_ICE_04,
        PISTOL_04_BULLET,
        Virus_01_Bullet,
        Virus_02_Bullet,
        Virus_03_Bullet,
        Virus_04_Bullet,
        ZOMBIE_NURSE_VENOM,
        FIRE_BALL,
        ICE_BALL,
        PISTOL_COLLIDE,
        Putridifer_Attack,
        DeadLight_Attack,
        SporeGreen,
        SporePurple,
        Pyro_Attack,
        pest_Attack_Bullet,
        Doctor_Attack_Bullet,
        Missile,
        BlackholeBullet,
        DeadLight_Attack_Purple,
        Casting,
        COUNT,
    };

    enum class BULLET_DAMAGE_TYPE { SINGLE = 0, MULTI = 1, FROZEN = 2 };

    // One per weapon or skill, shared by all its bullets.
    class BulletAttribute {
    public:
        float speed = 0.0f;
        float life = 0.0f;
        int effectHit = -1;  // a Defined::EFFECT_TYPE, -1 none
        BULLET_DAMAGE_TYPE damageType = BULLET_DAMAGE_TYPE::SINGLE;
        float damageRange = 0.0f;  // blast radius of an area bullet
        bool isPenetrate = false;  // an area bullet that hits actors keeps flying
        float damageDecayRange = 0.0f;
        float damageDecayPercent = 1.0f;
    };

    Bullet() = default;
    // The creator is not kept: the launcher sets it with SetBullet.
    explicit Bullet(QelActiveObject* creator) { (void)creator; }

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    // Either way the trail stops; true also drops the creator, the hit record and the models.
    void Destroy(bool destroy) override;
    void OnCollide(ICollider*) override {}

    // A null record keeps the one it has.
    void SetBullet(QelActiveObject* creator, std::shared_ptr<BulletAttribute> record,
                   const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetBullet(QelActiveObject* creator, std::shared_ptr<BulletAttribute> record,
                   const engine::Vector3& position, const engine::Vector3& direction);
    void SetBullet(QelActiveObject* creator, const engine::Vector3& position,
                   const engine::Quaternion& rotation);
    // A single hit on a living object of another side; a landed hit ends the bullet.
    virtual void TriggerEnter(QelObject* obj);
    // The hit effect where the bullet is, then back to the pool.
    virtual void HitEffect();
    // Straight on until it has flown that far (0: until a contact ends it).
    virtual void Emit(float distanceLife);
    virtual void EmitHoming(engine::SceneObject* target, float homing_interval, float homing_life,
                            float distanceLife);

    // The bullet template "Models/Bullets/" + name, only through the resources, which refuse paths that
    // leave the resource root; nullptr with a warning when refused or missing.
    static const engine::SceneObject* LoadTemplate(const std::string& fileName);

    QelActiveObject* GetCreator() const { return m_creator; }
    engine::Vector3 Position() const;
    engine::Vector3 Forward() const;

    BULLET_TYPE bulletType = BULLET_TYPE::FAKE;
    QelActiveObject* m_creator = nullptr;
    std::shared_ptr<BulletAttribute> attribute = std::make_shared<BulletAttribute>();
    engine::Ref<EffectParticleContinuous> m_effectParticle;

protected:
    // Steps 1 to 3 of a single hit; the result, or nothing when no hit was tried.
    bool TryHit(QelObject* obj, bool setSource, HitResultInfo& result);
    void StartFlight();
};

// A rifle bullet; nothing makes one.
class BulletAK47 : public Bullet {
public:
    using Bullet::Bullet;
};

}  // namespace VornQel
