#include "combat/WeaponPistol.h"

#include <algorithm>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "combat/WeaponRayShot.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Clock.h"

namespace VornQel {
namespace {

constexpr const char* kLeftHand =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/"
    "Bip01 L Forearm/Bip01 Prop2";
constexpr const char* kRightHand =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 Prop1";
constexpr float kScatterTurn = 15.0f;  // degrees of each side pellet of a fan
constexpr float kHandHitEffectLife = 0.3f;

}  // namespace

// ---- The pair ----

WeaponPistol::WeaponPistol(WeaponType weaponType, PistolType type)
    : Weapon(weaponType),
      pistolType(type),
      m_pistolLeft(std::make_unique<WeaponPistolSingle>(weaponType, type)),
      m_pistolRight(std::make_unique<WeaponPistolSingle>(weaponType, type)) {}

WeaponPistol::~WeaponPistol() = default;

void WeaponPistol::owner(Character* character) {
    Weapon::owner(character);
    for (WeaponPistolSingle* hand : {m_pistolLeft.get(), m_pistolRight.get()})
        if (hand) hand->owner(character);
}

void WeaponPistol::Initialize(int weaponLevel) {
    // The stats of the kind; the pair has no model.
    auto record = DataCenter::Conf().GetWeaponDataByType(type);
    if (record) SetAttribute(*record, weaponLevel);
    level = weaponLevel;
    // The pair loops its clip only at an interval of 300 s or more, which no pistol has.
    if (GameBattle::Instance()) {
        bulletCount = attribute.clip;
        m_bRunningFire = attribute.fireFrequency >= 300.0f;
    }
    if (record) {
        m_name = record->name;
        emitTimeInAnimation = record->emitTimeInAnimation;
    }
    for (WeaponPistolSingle* hand : {m_pistolLeft.get(), m_pistolRight.get()})
        if (hand) hand->Initialize(weaponLevel);
}

void WeaponPistol::SetActive(bool active) {
    if (m_pistolLeft && handType == HandType::Dual) m_pistolLeft->SetActive(active);
    if (m_pistolRight) m_pistolRight->SetActive(active);
}

void WeaponPistol::Mount(engine::Transform* character, engine::Transform*,
                         engine::Transform* fireLightPoint) {
    Character* holder = owner();
    engine::Transform* model = holder ? holder->ModelTransform() : nullptr;
    if (!model && character) model = character->Find("Model");
    // A model shown outside a battle (a UI icon) is handed over as the character itself.
    if (!model) model = character;
    if (!model) return;
    if (m_pistolLeft) m_pistolLeft->Mount(character, model->Find(kLeftHand), fireLightPoint);
    if (m_pistolRight) m_pistolRight->Mount(character, model->Find(kRightHand), fireLightPoint);
}

engine::Transform* WeaponPistol::GetTransform() const {
    if (m_pistolRight && m_pistolRight->GetTransform()) return m_pistolRight->GetTransform();
    if (m_pistolLeft) return m_pistolLeft->GetTransform();
    return nullptr;
}

void WeaponPistol::ShootBullet() {
    // The pair counts the round; its own combo is not counted.
    if (bulletCount != kUnlimitedBullets) bulletCount -= 1;
    if (m_pistolRight) m_pistolRight->UpdateFire(engine::Clock::DeltaTime());
    // The left hand is due after its interval.
    m_otherSideFireTimer = 0.0f;
    m_fireTimer = 0.0f;
    m_bOtherSideFire = handType == HandType::Dual;
}

void WeaponPistol::LeftHandShot(float deltaTime) {
    if (bulletCount != kUnlimitedBullets) bulletCount -= 1;
    m_otherSideFireTimer = 0.0f;
    m_bOtherSideFire = false;
    if (m_pistolLeft) m_pistolLeft->UpdateFire(deltaTime);
}

void WeaponPistol::RestartUpperClip() {
    Character* holder = owner();
    if (!holder || holder->animUpperBody.empty()) return;
    holder->AnimationStop(holder->animUpperBody);
    holder->AnimationPlay(holder->animUpperBody, false, true);
}

void WeaponPistol::DoReload() {
    Weapon::DoReload();
    m_bOtherSideFire = false;
}

void WeaponPistol::StopFire() {
    Weapon::StopFire();
    for (WeaponPistolSingle* hand : {m_pistolLeft.get(), m_pistolRight.get()})
        if (hand) hand->StopFire();
}

void WeaponPistol::Update(bool fire) {
    const float dt = engine::Clock::DeltaTime();
    Character* holder = owner();
    // Spread recovery while not firing, of the pair and of each hand: a hand's spread would otherwise
    // stay at its largest for the rest of the battle.
    if (!fire) {
        if (m_fBulletDevitionAngle > 0.0f) DoDevitionRecover();
        for (WeaponPistolSingle* hand : {m_pistolLeft.get(), m_pistolRight.get()})
            if (hand && hand->m_fBulletDevitionAngle > 0.0f) hand->DoDevitionRecover();
    }
    const bool reload = NeedReload();
    const bool dual = handType == HandType::Dual;
    if (attribute.rapid <= 1) {
        // Single shots: the left hand follows whether or not the fire input is still on.
        if (!reload && m_bOtherSideFire && dual) {
            m_otherSideFireTimer += dt;
            if (m_otherSideFireTimer >= m_otherSideFireInterval) LeftHandShot(dt);
        }
    } else if (rapidFiring) {
        // A burst of pairs: right hand, left hand after its interval, then the burst interval.
        if (reload || !holder || !holder->Alive() || !holder->m_fire || holder->m_bStuck) {
            rapidFiring = false;
            return;
        }
        if (!dual) {
            if (m_rapidDeltaTime <= 0.0f) {
                RestartUpperClip();
                ShootBullet();
                m_rapidCount += 1;
                m_rapidDeltaTime = attribute.rapidInterval;
                if (m_rapidCount >= attribute.rapid) rapidFiring = false;
            } else {
                m_rapidDeltaTime -= dt;
            }
        } else if (m_bOtherSideFire) {
            m_otherSideFireTimer += dt;
            if (m_otherSideFireTimer >= m_otherSideFireInterval) {
                LeftHandShot(dt);
                m_rapidCount += 1;
                m_rapidDeltaTime = attribute.rapidInterval;
                if (m_rapidCount >= attribute.rapid) rapidFiring = false;
            }
        } else if (m_rapidDeltaTime <= 0.0f) {
            ShootBullet();
            RestartUpperClip();
        } else {
            m_rapidDeltaTime -= dt;
        }
    }
    // The timers.
    if (m_fireTimer < attribute.fireFrequency) m_fireTimer += dt;
    if (reload && holder && holder->m_bInReload) m_reloadTimer += dt;
}

void WeaponPistol::PlayAudioReload() {
    for (WeaponPistolSingle* hand : {m_pistolLeft.get(), m_pistolRight.get()})
        if (hand && hand->Active()) hand->PlayAudioReload();
}

// ---- One hand ----

engine::Vector3 WeaponPistolSingle::RayOrigin() const {
    if (engine::SceneObject* bone = m_weaponBonePoint.Get()) return bone->GetTransform().Position();
    if (engine::Transform* t = GetTransform()) return t->Position();
    Character* holder = owner();
    return holder && holder->GetTransform() ? holder->GetTransform()->Position() : engine::Vector3{};
}

void WeaponPistolSingle::Aim(float turn) {
    Character* holder = owner();
    const engine::Quaternion heading = holder && holder->GetTransform() ? holder->GetTransform()->Rotation()
                                                                        : engine::Quaternion::Identity();
    const engine::Quaternion aim = heading * engine::Quaternion::Euler(0.0f, turn, 0.0f);
    if (engine::SceneObject* copy = m_bulletTransCopy.Get()) copy->GetTransform().Rotation(aim);
    m_bulletRotation = aim;
}

void WeaponPistolSingle::UpdateFire(float) {
    Character* holder = owner();
    // The hand's own count; its magazine is not touched.
    m_iBulletCombo += 1;
    EffectFireStart(true);
    EffectCartridgeEmit();
    PlayEffectLight();
    float length = holder ? holder->shootRange : attribute.attackRange;
    m_fireTimer = 0.0f;
    m_time = 0.0f;
    const engine::Vector3 origin = RayOrigin();
    if (pistolType == WeaponPistol::PistolType::Buff) {
        // One aimed shot whose spread grows and alternates sides.
        if (attribute.deviationStart > 0 && m_iBulletCombo >= attribute.deviationStart)
            m_fBulletDevitionAngle =
                std::min(m_fBulletDevitionAngle + attribute.deviationDeltaAngle, attribute.deviationMaxAngle);
        Aim(m_iBulletCombo % 2 == 1 ? -m_fBulletDevitionAngle : m_fBulletDevitionAngle);
        const auto shot = WeaponRayShot::Fire(*this, origin, m_bulletRotation * engine::Vector3::Forward(),
                                              length, kHandHitEffectLife);
        EmitBullet(shot.length);
        return;
    }
    // A fan of pellets; a pellet that lands shortens the ones after it.
    const int pellets = m_bulletEmitOnTime;
    for (int i = 0; i < pellets; ++i) {
        Aim(pellets == 1 ? 0.0f : (i == 0 ? -kScatterTurn : kScatterTurn));
        const auto shot = WeaponRayShot::Fire(*this, origin, m_bulletRotation * engine::Vector3::Forward(),
                                              length, kHandHitEffectLife);
        length = shot.length;
        EmitBullet(length);
        if (shot.endedDead) return;
    }
}

}  // namespace VornQel
