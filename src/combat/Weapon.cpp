/*
 * Turns table data into a working gun and carries out its shots. Initialize copies the stats for a
 * level, creates the model, finds its muzzle points and effects, and fills the bullet pool.
 * UpdateFire then either shoots at once or opens a burst that Update carries on frame by frame. A
 * shot spends a round, works out the spread, strikes the first target along a ray and sends a
 * tracer as far as the hit, while colliding bullets skip the ray. Clip, spread and timers are
 * state shared by firing, recovery and reload, so the order in which they change matters.
 */
#include "combat/Weapon.h"

#include <algorithm>
#include <cmath>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/BulletTriggerScript.h"
#include "combat/LinearMove.h"
#include "combat/PiercingShot.h"
#include "combat/WeaponBulletPool.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/EnumName.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

// A template named by table text, only through the resources; nullptr with a warning.
engine::SceneObject* InstantiateModel(const std::string& path) {
    // Both failures end in nullptr with a warning, and Initialize then carries on with a weapon
    // that has no model; this is why the lookups there test the model first.
    if (!engine::Resources::IsSafePath(path)) {
        engine::Log::Warning("Weapon: refused model path " + path);
        return nullptr;
    }
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) {
        engine::Log::Warning("Weapon: no model " + path);
        return nullptr;
    }
    return engine::Instantiate(*templ, engine::Vector3{}, engine::Quaternion::Identity());
}

bool IsControlledHero(const Character* c) {
    const auto* hero = PlayerOf(c);
    return hero && hero->CurrentController();
}

}  // namespace

std::string Weapon::Name(WeaponType type) {
    return SequentialName(type, {"ShotGun_01", "Machinegun2", "Pistol_Lili", "Sniper_03", "Grenade_Claire",
                                 "Ninjia_Fire_03", "Ninjia_Ice_02", "Grenade_01", "Laser_02", "Magnum",
                                 "Virus_Eva", "ShotGun_02", "Machinegun_Tanya", "Pistol_04", "Machinegun4",
                                 "Sniper_Wesker", "ShotGun_04", "Grenade_Shepard"});
}

int Weapon::BulletPoolSize(float fireFrequency, int rapid) {
    // A frequency of 0 or less would divide by zero: it gets the largest sensible pool, a second of
    // shots at the fastest rate a frame allows.
    const int perSeconds =
        fireFrequency > 0.0f ? static_cast<int>(std::min(3.0f / fireFrequency, 180.0f)) : 180;
    // The frequency is the time in seconds between shots. With 0.5 and bursts of 3 that is 3 / 0.5
    // = 6 shots, so 18 bullets. A slow weapon with 5 s between shots gets 0 from the cast, which
    // the lower bound lifts to 1.
    return std::max(1, perSeconds) * std::max(1, rapid);
}

template <class WeaponRecord>
void Weapon::SetAttribute(const WeaponRecord& record, int weaponLevel) {
    // The phase and the level inside it; levels per phase 0 means phase 0 without bonus.
    const int n = DataConf::s_statics.weaponLevelPerPhase;
    // With 5 levels per phase, level 7 gives phase 1 and in-phase level 2.
    int phaseIndex = n > 0 ? weaponLevel / n : 0;
    const int inPhase = n > 0 ? weaponLevel % n : 0;
    const int phases = static_cast<int>(record.upgradePhaseList.size());
    if (phases == 0) {
        engine::Log::Warning("Weapon: no upgrade phases for " + Name(type));
        return;
    }
    if (phaseIndex >= phases || phaseIndex < 0) {
        const int nearest = std::clamp(phaseIndex, 0, phases - 1);
        engine::Log::Warning("Weapon: level " + std::to_string(weaponLevel) + " of " + Name(type) +
                             " lies outside its phases; phase " + std::to_string(nearest) + " is used");
        // Only the phase is clamped; the in-phase level still comes from the original level. With
        // 3 phases of 5 levels, level 27 uses phase 2 with in-phase level 2.
        phaseIndex = nearest;
    }
    const auto& phase = record.upgradePhaseList[static_cast<size_t>(phaseIndex)];
    // The damage with the in-phase bonus.
    const float bonus = phase.damageIncr * static_cast<float>(inPhase);
    // The bonus shifts both ends and keeps the width of the range: 10 to 14 with an increment of
    // 1.5 at in-phase level 2 becomes 13 to 17.
    attribute.damage = MakeSection(phase.damage.left + bonus, phase.damage.right + bonus);
    // Phase values, copies of the ranges and the extras, the rest from the record.
    attribute.fireFrequency = phase.fireFrequence;
    attribute.clip = phase.ammo;
    attribute.reloadTime = phase.reloadTime;
    attribute.rapid = phase.rapid;
    attribute.rapidInterval = phase.rapidInterval;
    attribute.repelDis = MakeSection(record.repelDis.left, record.repelDis.right);
    attribute.extra = record.extra;
    attribute.hitType = static_cast<HIT_TYPE>(record.hitType);
    attribute.bulletType = record.bulletType;
    attribute.bulletSpeed = record.bulletSpeed;
    attribute.deviationStart = record.deviationStart;
    attribute.deviationRecoverTime = record.deviationRecoverTime;
    attribute.deviationDeltaAngle = record.deviationDeltaAngle;
    attribute.deviationMaxAngle = record.deviationMaxAngle;
    attribute.attackRange = record.attackRange;
    attribute.effectHit = record.effectHit;
    attribute.hitStrength = record.hitStrength;
}
// The template's body is only in this source file, so a further record type needs its own
// instantiation line here or its callers will not link.
template void Weapon::SetAttribute<DataConf::WeaponData>(const DataConf::WeaponData&, int);

void Weapon::Initialize(int weaponLevel) {
    // The first shot may go at once.
    m_fireTimer = 9999.0f;
    // The stats.
    auto record = DataCenter::Conf().GetWeaponDataByType(type);
    // Has to precede the rest, because the clip, the running-fire flag, the bullet pool and the
    // hit effect buffer are all derived from the attributes. Without a record they keep the values
    // they had.
    if (record) SetAttribute(*record, weaponLevel);
    bulletCount = attribute.clip;
    m_bRunningFire = attribute.fireFrequency <= 0.2f;
    if (record) {
        emitTimeInAnimation = record->emitTimeInAnimation;
        m_name = record->name;
    }
    level = weaponLevel;
    // The model.
    if (record) m_sceneObject = InstantiateModel("Models/Weapons/" + record->modelFileName);
    engine::SceneObject* model = m_sceneObject.Get();
    // Muzzle effects, one per child of the fire point, hidden until fired.
    m_firePoint = model ? model->FindChild("Model/Bone_Weapon/FirePoint") : nullptr;
    m_effectFire.clear();
    if (engine::SceneObject* fire = m_firePoint.Get()) {
        for (engine::Transform* child : fire->GetTransform().Children()) {
            EffectControl* effect = child->GetObject().GetComponentInChildren<EffectControl>(true);
            // Children without an effect take no slot, so an effect index counts effects and not
            // children of the fire point.
            if (!effect) continue;
            m_effectFire.emplace_back(effect);
            effect->Root()->SetActive(false);
        }
    }
    SetBullet();
    // The muzzle light, in a battle only: it lies on the ground, so it leaves the gun.
    if (GameBattle::Instance()) {
        if (engine::SceneObject* light = model ? model->FindChild("EffectLight") : nullptr) {
            if (EffectControl* effect = light->GetComponentInChildren<EffectControl>(true)) {
                m_effectLight = effect;
                engine::SceneObject* root = effect->Root();
                if (engine::SceneObject* effects = BattleBufferManager::s_statics.effectObjectRoot.Get())
                    root->GetTransform().SetParent(&effects->GetTransform(), false);
                // Only the starting place; PlayEffectLight later moves it under the muzzle and
                // keeps the height it has here.
                root->GetTransform().LocalPosition({});
                root->SetActive(false);
            }
        }
    }
    // The ray origin and the reload sound.
    m_weaponBonePoint = model ? model->FindChild("Model/Bone_Weapon") : nullptr;
    if (engine::SceneObject* audio = model ? model->FindChild("AudioReload") : nullptr)
        m_audioReload = audio->GetComponentInChildren<IBAudioEvent>(true);
    LoadResources();
}

void Weapon::LoadResources() {
    // An effect number of -1 means the weapon has no hit effect, so no buffer is made for it.
    if (GameBattle::Instance() && attribute.effectHit != -1)
        BattleBufferManager::Instance()->CreateEffectBufferByType(
            static_cast<Defined::EFFECT_TYPE>(attribute.effectHit), -1, -1);
}

// Builds what a shot needs from the attributes, so a later change of speed, fire rate or burst
// size does not reach the bullets until this runs again. The one record made here is handed to
// each bullet that EmitBullet sends.
void Weapon::SetBullet() {
    // The shared projectile record.
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    bulletAttribute->damageRange = 2.5f;
    // The bullets for about three seconds of fire.
    BuildBulletPool(BulletPoolSize(attribute.fireFrequency, attribute.rapid));
    MakeAimingObject();
}

void Weapon::BuildBulletPool(int size) {
    // Fast bullets are tracers: they never collide.
    const bool collides = attribute.bulletSpeed < 60.0f;
    WeaponBulletPool::Fill(
        *this, size, [] { return std::make_unique<Bullet>(); },
        [collides](Bullet& bullet) {
            if (collides) WeaponBulletPool::Ensure<BulletTriggerScript>(*bullet.GetSceneObject());
        });
}

void Weapon::MakeAimingObject() {
    m_bulletTransCopy = engine::SceneObject::Create("bulletTransCopy");
    // Hanging it on the model makes the aim turn with the gun, while the spread that ShootBullet
    // adds stays in the object's own rotation. Without a model it stands alone in the scene.
    if (engine::Transform* t = GetTransform()) m_bulletTransCopy.Get()->GetTransform().SetParent(t, false);
}

void Weapon::DetachFirstMuzzleEffect() {
    if (!GameBattle::Instance() || m_effectFire.empty()) return;
    EffectControl* effect = m_effectFire.front().Get();
    engine::SceneObject* effects = BattleBufferManager::s_statics.effectObjectRoot.Get();
    // Keeps its place in the world while changing parent, so the effect does not jump. From then
    // on it no longer follows the gun, which is why StartDetachedMuzzleEffect copies the muzzle's
    // position and rotation before each start.
    if (effect && effects) effect->Root()->GetTransform().SetParent(&effects->GetTransform(), true);
}

void Weapon::StartDetachedMuzzleEffect(bool playAudio) {
    if (m_effectFire.empty()) return;
    EffectControl* effect = m_effectFire.front().Get();
    if (!effect) return;
    engine::SceneObject* root = effect->Root();
    if (engine::SceneObject* muzzle = m_firePoint.Get()) {
        root->GetTransform().Position(muzzle->GetTransform().Position());
        root->GetTransform().Rotation(muzzle->GetTransform().Rotation());
    }
    root->SetActive(true);
    effect->StartEmit(playAudio);
}

engine::Transform* Weapon::GetTransform() const {
    engine::SceneObject* model = m_sceneObject.Get();
    return model ? &model->GetTransform() : nullptr;
}

void Weapon::EffectFireStart(bool playAudio) {
    if (!m_effectFire.empty()) EffectFireStart(0, playAudio);
}

void Weapon::EffectFireStart(int effectIndex, bool playAudio) {
    // An index outside the list is ignored, so a model with fewer muzzle effects than expected
    // just shows fewer.
    if (effectIndex < 0 || effectIndex >= static_cast<int>(m_effectFire.size())) return;
    if (EffectControl* e = m_effectFire[static_cast<size_t>(effectIndex)].Get()) e->StartEmit(playAudio);
}

void Weapon::SetEffectPlaySpeed(int effectIndex, float speed) {
    if (effectIndex < 0 || effectIndex >= static_cast<int>(m_effectFire.size())) return;
    if (EffectControl* e = m_effectFire[static_cast<size_t>(effectIndex)].Get()) e->SetSpeed(speed);
}

void Weapon::EffectFireStop() {
    if (!m_effectFire.empty())
        if (EffectControl* e = m_effectFire.front().Get()) e->StopEmit();
}

void Weapon::EffectCartridgeEmit() {
    if (EffectAnimationEmitPool* pool = m_effectCartridge.Get()) pool->Emit();
}

Bullet* Weapon::GetBulletFromBuffer() { return dynamic_cast<Bullet*>(m_bulletBuffer.GetObject()); }

int Weapon::BulletLayer() const {
    const Character* holder = owner();
    // The attack kind is tested before the owner, so trajectory bullets share one layer whoever
    // fires them. A weapon without a holder falls through to the ally layer.
    if (attribute.hitType == HIT_TYPE::TRAJECTORY) return GameLayer::BulletTrajectory;
    if (holder && holder->clique == QelActiveObject::Clique::Computer) return GameLayer::BulletCollideEnemy;
    if (IsControlledHero(holder)) return GameLayer::BulletCollidePlayer;
    return GameLayer::BulletCollideAlly;
}

void Weapon::EmitBullet(float distanceLife) {
    // A free bullet, or nothing is sent.
    Bullet* bullet = GetBulletFromBuffer();
    Character* holder = owner();
    if (!bullet || !holder) return;
    // The layer by attack kind and owner.
    bullet->Layer(BulletLayer());
    // The owner's hit as it is now, in a record of the bullet's own.
    bullet->hitInfo = NewHitInfo();
    // Placed at the muzzle and sent.
    bullet->SetBullet(holder, bulletAttribute, FirePointPosition(), m_bulletRotation);
    bullet->Emit(distanceLife);
}

// Sends a bullet without the bookkeeping of BeginShot: no round is spent, the combo does not grow
// and m_fireTimer keeps running.
void Weapon::StartFire() {
    EffectFireStart(true);
    EmitBullet(0.0f);
    EffectCartridgeEmit();
    m_time = 0.0f;
    m_devitionRecoverTimer = 0.0f;
    if (Character* c = owner()) c->m_fire = true;
}

void Weapon::StopFire() {
    m_iBulletCombo = 0;
    m_rapidCount = 0;
    rapidFiring = false;
    // Freezes the spread reached so far as the starting value for DoDevitionRecover, which scales
    // this mark down and not the current angle. The recovery timer must restart with it, or the
    // angle would jump.
    m_fBulletDevitionAngleMark = m_fBulletDevitionAngle;
    m_devitionRecoverTimer = 0.0f;
    if (Character* c = owner()) c->m_fire = false;
}

// Does not look at m_fireTimer, so keeping the time between shots is up to the caller. A burst is
// only opened here; its rounds are fired by Update.
void Weapon::UpdateFire(float) {
    if (NeedReload()) return;
    if (Character* c = owner()) c->m_fire = true;
    if (attribute.rapid < 2) {
        ShootBullet();
        return;
    }
    // Repeated calls while the trigger is held must not restart a running burst, or its count
    // would never reach the end.
    if (rapidFiring) return;
    rapidFiring = true;
    m_rapidCount = 0;
    // Zero lets the first round go at the next Update without waiting for the interval.
    m_rapidDeltaTime = 0.0f;
}

void Weapon::BeginShot() {
    // Raised before the spread is worked out, so NextSpreadTurn sees the first shot as 1.
    m_iBulletCombo += 1;
    // The marker for unlimited rounds must stay untouched; counting it down would turn it into an
    // ordinary number.
    if (bulletCount != kUnlimitedBullets) bulletCount -= 1;
    EffectFireStart(true);
    EffectCartridgeEmit();
    PlayEffectLight();
    m_fireTimer = 0.0f;
    m_time = 0.0f;
}

void Weapon::PlayHitEffect(const engine::Vector3& point, float life, bool sound) const {
    if (attribute.effectHit < 0) return;
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(
        static_cast<Defined::EFFECT_TYPE>(attribute.effectHit), point, life, nullptr, sound);
}

// With a start of 3, a step of 2 and a maximum of 5, shots 1 and 2 return 0, shot 3 returns -2,
// shot 4 returns 4, shot 5 returns -5 and shot 6 returns 5. A start of 0 never widens the angle.
float Weapon::NextSpreadTurn() {
    if (attribute.deviationStart > 0 && m_iBulletCombo >= attribute.deviationStart)
        m_fBulletDevitionAngle =
            std::min(m_fBulletDevitionAngle + attribute.deviationDeltaAngle, attribute.deviationMaxAngle);
    if (m_iBulletCombo < attribute.deviationStart) return 0.0f;
    return m_iBulletCombo % 2 == 1 ? -m_fBulletDevitionAngle : m_fBulletDevitionAngle;
}

// Walks the hits in the order given, so they must be sorted from near to far: both the weakening
// by targets already pierced and the stop at the first wall depend on it. Returns how far the shot
// reaches, or the full length if no wall stops it.
float Weapon::PierceThrough(const std::vector<engine::RaycastHit>& hits, float length,
                            const PierceRule& rule) {
    const ShotMasks masks = MasksByOwner();
    const engine::Vector3 ownerAt = OwnerPosition();
    int pierced = 0;
    for (const engine::RaycastHit& h : hits) {
        const float d = (h.point - ownerAt).Magnitude();
        bool hitTarget = false;
        if (OnLayers(h, masks.damageable)) {
            QelActiveObject* target = TargetOf(h);
            if (!target || !target->Alive()) {
                EmitBullet(length);
                continue;
            }
            std::shared_ptr<HitInfo> hit = NewHitInfo();
            // The count goes up even when Weaken refuses the hit, so targets further back are
            // treated as lying behind one more body.
            if (PiercingShot::Weaken(*hit, pierced)) {
                hit->hitPoint = h.point;
                hit->repelTime = 0.25f;
                hit->repelDistance = rule.repel(d);
                hit->repelDirection = OwnerForward();
                hit->source = owner();
                // The repeated hits on one target share a single record, so a change made to it
                // during one hit would be seen by the next.
                for (int i = 0; i < rule.hitsPerTarget; ++i) target->OnHit(hit);
                hitTarget = true;
            }
            pierced += 1;
        }
        PlayHitEffect(h.point, hitTarget ? 1.0f : rule.missEffectLife, hitTarget);
        // Never a negative length right at the wall.
        if (PiercingShot::IsWall(h)) return std::max(0.0f, d - rule.wallMargin);
    }
    return length;
}

void Weapon::StrikeFirstTarget(const std::vector<engine::RaycastHit>& hits, const engine::Vector3& nearTo,
                               const ShotMasks& masks, float missEffectLife, float& distance) {
    engine::RaycastHit first;
    if (!Util::RaycastHitFirstTarget(hits, nearTo, first)) return;
    // Written as soon as anything is found, so the tracer ends there even if the hit then does no
    // damage. With no hit at all the caller's value stays.
    distance = (first.point - OwnerPosition()).Magnitude();
    bool hitTarget = false;
    if (OnLayers(first, masks.damageable)) {
        QelActiveObject* target = TargetOf(first);
        if (!target || !target->Alive()) return;
        std::shared_ptr<HitInfo> hit = NewHitInfo();
        hit->hitPoint = first.point;
        hit->repelDirection = OwnerForward();
        // The push fades to nothing at the end of the range; the distance runs from the owner.
        hit->repelDistance = FadeRepel(hit->repelDistance, attribute.attackRange, distance);
        target->OnHit(hit);
        hitTarget = true;
    }
    PlayHitEffect(first.point, hitTarget ? 0.2f : missEffectLife, hitTarget);
}

std::shared_ptr<HitInfo> Weapon::NewHitInfo() const {
    Character* holder = owner();
    std::shared_ptr<HitInfo> base = holder ? holder->GetHitInfo() : nullptr;
    // Callers write the hit point and the push into the result, so it has to be a copy; otherwise
    // those values would leak into the owner's own record. Without a holder or a record a default
    // one is returned, never null.
    return base ? std::make_shared<HitInfo>(*base) : std::make_shared<HitInfo>();
}

QelActiveObject* Weapon::TargetOf(const engine::RaycastHit& hit) {
    engine::SceneObject* obj = hit.Object();
    // Yields null for scenery and for game objects that are not active objects, so callers have to
    // check it.
    return obj ? dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(obj)) : nullptr;
}

bool Weapon::OnLayers(const engine::RaycastHit& hit, int mask) {
    const engine::SceneObject* obj = hit.Object();
    // Layer 9 becomes bit 512, which is then tested against the mask.
    return obj && ((1 << obj->Layer()) & mask) != 0;
}

// Falls back from the bone to the model and then to the owner, so a ray can start somewhere even
// if the model lacks the bone.
engine::Vector3 Weapon::BonePointPosition() const {
    if (engine::SceneObject* bone = m_weaponBonePoint.Get()) return bone->GetTransform().Position();
    if (engine::Transform* t = GetTransform()) return t->Position();
    return OwnerPosition();
}

engine::Vector3 Weapon::FirePointPosition() const {
    if (engine::SceneObject* muzzle = m_firePoint.Get()) return muzzle->GetTransform().Position();
    return OwnerPosition();
}

engine::Vector3 Weapon::OwnerPosition() const {
    const Character* holder = owner();
    return holder && holder->GetTransform() ? holder->GetTransform()->Position() : engine::Vector3{};
}

engine::Vector3 Weapon::OwnerForward() const {
    const Character* holder = owner();
    return holder && holder->GetTransform() ? holder->GetTransform()->Forward() : engine::Vector3::Forward();
}

engine::Quaternion Weapon::OwnerRotation() const {
    const Character* holder = owner();
    return holder && holder->GetTransform() ? holder->GetTransform()->Rotation()
                                            : engine::Quaternion::Identity();
}

void Weapon::ShootBullet() {
    // The round, effects and timers.
    BeginShot();
    // The full range is the tracer's length for a miss; StrikeFirstTarget shortens it only when
    // the ray finds something.
    float d = attribute.attackRange;
    // A launched bullet does the rest.
    if (attribute.hitType == HIT_TYPE::COLLIDE) {
        // Such a bullet flies along the owner's facing without any spread and does its damage on
        // contact, so no ray is cast for it.
        m_bulletRotation = OwnerRotation();
        EmitBullet(attribute.attackRange);
        return;
    }
    // Masks by owner.
    const ShotMasks masks = MasksByOwner();
    // Spread, its side on top of the aiming object's previous turn.
    const float turn = NextSpreadTurn();
    engine::SceneObject* aim = m_bulletTransCopy.Get();
    if (aim) {
        engine::Transform& t = aim->GetTransform();
        // The turn is added to the rotation left by the shot before. Starting straight, turns of
        // -2, 4, -5 and 5 aim at -2, 2, -3 and 2 degrees, so the shots swing around the middle and
        // do not drift to one side.
        t.Rotation(t.Rotation() * engine::Quaternion::Euler(0.0f, turn, 0.0f));
        m_bulletRotation = t.Rotation();
    }
    // The ray.
    const engine::Vector3 origin = BonePointPosition();
    const engine::Vector3 forward = aim ? aim->GetTransform().Forward() : engine::Vector3::Forward();
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(origin, forward, attribute.attackRange, masks.ray);
    // The first target by object distance, its hit and the effect.
    StrikeFirstTarget(hits, origin, masks, 0.2f, d);
    // The tracer flies to the hit distance.
    EmitBullet(d);
}

void Weapon::DoDevitionRecover() {
    if (attribute.deviationRecoverTime > 0.0f)
        m_devitionRecoverTimer += engine::Clock::DeltaTime() / attribute.deviationRecoverTime;
    else
        m_devitionRecoverTimer = 1.0f;
    const float t = std::clamp(m_devitionRecoverTimer, 0.0f, 1.0f);
    // Falls evenly from the mark to zero. With a mark of 6 and a recovery time of 0.5 s, 0.1 s
    // gives t = 0.2 and an angle of 4.8. A recovery time of 0 clears the spread in one call.
    m_fBulletDevitionAngle = m_fBulletDevitionAngleMark * (1.0f - t);
}

void Weapon::Update(bool fire) {
    const float dt = engine::Clock::DeltaTime();
    Character* holder = owner();
    // Spread recovery while not firing.
    if (!fire && m_fBulletDevitionAngle > 0.0f) DoDevitionRecover();
    // No burst: the timers.
    if (!rapidFiring) {
        // Stops growing once the interval is reached. It also stands still during a burst, and as
        // each round sets it back to 0, the wait counts from the last round.
        if (m_fireTimer < attribute.fireFrequency) m_fireTimer += dt;
        // An empty clip alone does not advance the reload; the holder must also be in its reload
        // state.
        if (NeedReload() && holder && holder->m_bInReload) m_reloadTimer += dt;
        return;
    }
    // The burst goes on while it may.
    if (!NeedReload() && holder && holder->Alive() && holder->m_fire && !holder->m_bStuck) {
        if (m_rapidDeltaTime > 0.0f) {
            m_rapidDeltaTime -= dt;
            // The frame in which the wait runs out does not shoot yet. With an interval of 0.1 and
            // frames of 0.04 s, three frames count down to -0.02 and the fourth fires.
            return;
        }
        if (!holder->animUpperBody.empty()) {
            // Stopped first so that the animation starts from the beginning for each round of the
            // burst.
            holder->AnimationStop(holder->animUpperBody);
            holder->AnimationPlay(holder->animUpperBody, false, true);
        }
        ShootBullet();
        m_rapidCount += 1;
        m_rapidDeltaTime = attribute.rapidInterval;
        if (m_rapidCount < attribute.rapid) return;
    }
    // The burst ends.
    rapidFiring = false;
}

float Weapon::GetReloadProgress() const {
    if (attribute.reloadTime <= 0.0f) return 0.0f;
    // Runs down and not up: it is 1 when the reload starts, and with a reload time of 2 s it is
    // 0.75 after 0.5 s.
    return (attribute.reloadTime - m_reloadTimer) / attribute.reloadTime;
}

void Weapon::PlayEffectLight() {
    EffectControl* light = m_effectLight.Get();
    engine::SceneObject* muzzle = m_firePoint.Get();
    if (!light || !muzzle) return;
    engine::Transform& root = light->Root()->GetTransform();
    const engine::Vector3 at = muzzle->GetTransform().Position();
    // Only x and z follow the muzzle, so the light stays on the ground however high the gun is
    // held.
    root.Position({at.x, root.Position().y, at.z});
    light->Root()->SetActive(true);
    light->StartEmit(true);
}

void Weapon::StopEffectLight() {
    if (EffectControl* light = m_effectLight.Get()) {
        light->StopEmit();
        light->Root()->SetActive(false);
    }
}

bool Weapon::NeedReload() const {
    if (m_owner && m_owner->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) return false;
    // Tested before the comparison with zero, so the unlimited marker counts as loaded whatever
    // its value is.
    if (bulletCount == kUnlimitedBullets) return false;
    return bulletCount <= 0;
}

void Weapon::DoReload() {
    m_reloadTimer = 0.0f;
    // Sets the clip and does not add to it, so rounds still in the gun are not carried over.
    bulletCount = attribute.clip;
}

void Weapon::Reset() {
    m_time = 0.0f;
    m_devitionRecoverTimer = 0.0f;
    m_iBulletCombo = 0;
    m_fBulletDevitionAngle = 0.0f;
    // The mark is cleared together with the angle, so that no recovery can bring an old spread
    // back.
    m_fBulletDevitionAngleMark = 0.0f;
    bulletCount = attribute.clip;
}

void Weapon::PlayAudioReload() {
    if (IBAudioEvent* audio = m_audioReload.Get()) audio->Trigger();
}

// Captures the values at the first call only, so that call must come before anything changes these
// attributes. Later calls return the same kept values even after the attributes have changed.
const Weapon::BaseValues& Weapon::GetBaseValues() {
    if (!m_baseKept) {
        m_base = {attribute.fireFrequency, attribute.clip, attribute.reloadTime};
        m_baseKept = true;
    }
    return m_base;
}

void Weapon::SetActive(bool active) {
    if (engine::SceneObject* model = m_sceneObject.Get()) model->SetActive(active);
}

bool Weapon::Active() const {
    engine::SceneObject* model = m_sceneObject.Get();
    // Also false when the model itself is on but one of its parents is hidden.
    return model && model->ActiveInHierarchy();
}

void Weapon::Mount(engine::Transform*, engine::Transform* weaponPoint, engine::Transform*) {
    engine::SceneObject* model = m_sceneObject.Get();
    if (!model || !weaponPoint) return;
    // Drops the old place in the world, and the two lines after it set the model exactly on the
    // mount point. Unmount does the opposite and leaves the gun where it was.
    model->GetTransform().SetParent(weaponPoint, false);
    model->GetTransform().LocalPosition({});
    model->GetTransform().LocalRotation(engine::Quaternion::Identity());
}

void Weapon::Unmount() {
    if (engine::SceneObject* model = m_sceneObject.Get()) model->GetTransform().SetParent(nullptr, true);
}

void Weapon::Dispose() {
    if (engine::SceneObject* model = m_sceneObject.Get()) engine::Destroy(model);
    m_sceneObject.Reset();
    m_firePoint.Reset();
    m_weaponBonePoint.Reset();
    m_effectFire.clear();
    m_effectCartridge.Reset();
    // With the owner gone, EmitBullet returns before sending anything, and the cleared references
    // make the effect and model methods do nothing.
    m_owner = nullptr;
}

}  // namespace VornQel
