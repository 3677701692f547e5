/*
 * Builds the black-hole bullet and runs its damage over time. MakeBullet assembles it once and
 * leaves it inactive; each activation resets the timers in OnEnable, so the same bullet can be
 * used again. Update then counts two clocks, the total life and the time since the last tick, and
 * Tick hits the fighters found in the sphere. Contact with a wall or door only halts the flight
 * and leaves both clocks running.
 */
#include "combat/BulletBlackholeLogic.h"

#include "battle/GameLayer.h"
#include "battle/QelActiveObject.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBulletPool.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace VornQel {

std::unique_ptr<Bullet> BulletBlackholeLogic::MakeBullet(const SkillShepard& record, int clique,
                                                         std::shared_ptr<HitInfo> hitInfo) {
    auto data =
        DataCenter::Conf().GetBulletDataByIndex(static_cast<int>(Bullet::BULLET_TYPE::BlackholeBullet));
    const engine::SceneObject* templ = data ? Bullet::LoadTemplate(data->fileNmae) : nullptr;
    if (!templ) return nullptr;
    engine::SceneObject* holder = engine::SceneObject::Create(data->fileNmae);
    if (engine::SceneObject* root = BattleBufferManager::s_statics.bulletObjectRoot.Get())
        holder->GetTransform().SetParent(&root->GetTransform(), false);
    auto bullet = std::make_unique<Bullet>();
    bullet->Initialize(*templ, data->fileNmae, {}, engine::Quaternion::Identity(), GameLayer::Blackhole);
    engine::SceneObject* obj = bullet->GetSceneObject();
    // Still a bullet, but without logic, speed or the given hit record.
    if (!obj) return bullet;
    WeaponBulletPool::Ensure<LinearMoveToDestroy>(*obj);
    auto* logic = WeaponBulletPool::Ensure<BulletBlackholeLogic>(*obj);
    logic->clique = clique;
    logic->radius = record.radius;
    logic->damageInterval = record.damageInterval;
    logic->life = record.time;
    // Has to follow Initialize, which puts a fresh hit record in place.
    bullet->hitInfo = std::move(hitInfo);
    auto attribute = std::make_shared<Bullet::BulletAttribute>();
    attribute->speed = record.speed;
    attribute->effectHit = data->hitType;
    bullet->attribute = attribute;
    obj->SetActive(false);
    obj->GetTransform().SetParent(&holder->GetTransform(), true);
    return bullet;
}

void BulletBlackholeLogic::Awake() {
    m_bullet = dynamic_cast<Bullet*>(QelObjectStub::GetObject<QelObject>(&GetObject()));
    if (BattleBufferManager::HasInstance())
        BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::BlackholeEnd, 1, -1);
}

void BulletBlackholeLogic::OnEnable() {
    m_hitStage = false;
    m_life = 0.0f;
    // Starting at 1 makes an interval of 0.5 due on the first update; an interval of 1.5 would
    // wait about half a second.
    m_dealDmgDelta = 1.0f;
}

void BulletBlackholeLogic::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.GetObject().Layer();
    if ((layer != GameLayer::Stage && layer != GameLayer::Door) || m_hitStage) return;
    // Speed 0 stops the hole where it is, and distance 0 sets no flight limit, so it stays until
    // its life runs out.
    if (auto* mover = GetObject().GetComponent<LinearMoveToDestroy>()) mover->Move(0.0f, {}, 0.0f, false);
}

void BulletBlackholeLogic::Update() {
    const float dt = engine::Clock::DeltaTime();
    m_life += dt;
    // Checked before the damage, so the frame that ends the life deals none.
    if (life <= m_life + engine::Clock::kDueTolerance) {
        if (BattleBufferManager::HasInstance())
            BattleBufferManager::Instance()->GenerateEffectFromBuffer(Defined::EFFECT_TYPE::BlackholeEnd,
                                                                      GetObject().GetTransform().Position(),
                                                                      1.0f, nullptr, true);
        // Awake may have run before the object led to its bullet, so the lookup is tried again.
        if (!m_bullet) m_bullet = dynamic_cast<Bullet*>(QelObjectStub::GetObject<QelObject>(&GetObject()));
        if (m_bullet) {
            m_bullet->Destroy(false);
        } else {
            GetObject().SetActive(false);
        }
        return;
    }
    m_dealDmgDelta += dt;
    if (m_dealDmgDelta + engine::Clock::kDueTolerance < damageInterval) return;
    // The excess is dropped, not carried over: with an interval of 0.5 and frames of 0.2 seconds,
    // ticks come every 0.6.
    m_dealDmgDelta = 0.0f;
    Tick();
}

void BulletBlackholeLogic::Tick() {
    if (!m_bullet) m_bullet = dynamic_cast<Bullet*>(QelObjectStub::GetObject<QelObject>(&GetObject()));
    if (!m_bullet || !m_bullet->hitInfo) return;
    const int mask = clique == static_cast<int>(QelActiveObject::Clique::Player)
                         ? GameLayer::BitEnemy | GameLayer::BitActiveItem
                         : GameLayer::BitPlayer;
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(GetObject().GetTransform().Position(), radius, mask)) {
        QelObject* target = QelObjectStub::GetObject<QelObject>(&c->GetObject());
        IFighter* fighter = target ? target->GetFighter() : nullptr;
        if (!fighter) {
            engine::Log::Error("ERROR!!------activeObj is null! " + c->GetObject().Name());
            continue;
        }
        // Each fighter gets a copy, so its changes to the record do not reach the next one; the
        // shared original is read anew on every tick.
        fighter->OnHit(std::make_shared<HitInfo>(*m_bullet->hitInfo));
    }
}

}  // namespace VornQel
