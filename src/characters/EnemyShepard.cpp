/*
 * Runs a computer-controlled Shepard who shoots with a hero's weapon and now and then fires a
 * black hole. Update counts time outside the "Skill" state and switches to it when the skill is
 * due; that state plays the clip and shields him until he leaves it. ShootBlackhole, called by
 * name through InvokeMethod, starts the recoil, plays the sound and launches the hole, and Update
 * then carries out the recoil frame by frame. One bullet, made in Initialize, serves every shot.
 */
#include <algorithm>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/Player.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateReactionSupport.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateShootWithWeapon.h"
#include "combat/AIStateSkillFindTarget.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/BulletBlackholeLogic.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponBulletPool.h"
#include "combat/WeaponGrenadeShepard.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

void EnemyShepard::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                              const engine::Vector3& position, const engine::Quaternion& rotation,
                              int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    using C = AIState::Controller;
    // Must be set before SetBlackholeBullet runs further down, because the clique is built into
    // the bullet there.
    clique = Clique::Computer;
    AddAIState("Shoot", std::make_shared<AIStateShootWithWeapon>(this, "Shoot", C::System));
    meleeAble = false;
    shootAble = true;
    shootRange = 15.0f;
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    auto skill = std::make_shared<AIState>(this, "Skill", C::System);
    // The callbacks capture this, so the states must not be run after the enemy is gone.
    skill->SetCustomFunc([this](AIState::AIPhase phase) { OnSkillBlackhole(phase); });
    auto ready = std::make_shared<AIState>(this, "SkillReady", C::System);
    ready->SetCustomFunc([this](AIState::AIPhase phase) { OnSkillReady(phase); });
    auto find = std::make_shared<AIStateSkillFindTarget>(this, "SkillFindTarget", C::System);
    find->SetStoppingDistance(8.0f);
    AddAIState("Skill", skill);
    AddAIState("SkillReady", ready);
    AddAIState("SkillFindTarget", find);
    hitInfo->deadRepelDistance = MakeSection(5.0f, 7.0f);
    // The fixed record of the zombie version, at level 1 and star 1.
    if (auto record = DataCenter::Conf().GetHeroSkillInfo(Player::CharacterType::Zombie_Shepard, 1, 1)) {
        // Working on a clone keeps changes to this enemy's skill away from the record in the
        // configuration. If there is no record, no bullet is made, and EmitBlackholeBullet later
        // returns without firing.
        skillInfo = record->Clone();
        m_skillTotalCDTime = skillInfo->CDTime;
        if (auto atk = skillInfo->GetATK()) skillHitInfo->damage = MakeSection(atk->left, atk->right);
        if (auto* shepard = dynamic_cast<SkillShepard*>(skillInfo.get())) SetBlackholeBullet(*shepard);
    }
    if (engine::Transform* model = ModelTransform())
        if (engine::Transform* audio = model->FindInChildren("AudioSkill"))
            m_audioSkill = &audio->GetObject();
    if (auto hero = DataCenter::Conf().GetHeroDataByCharacterType(Player::CharacterType::Shepard))
        if (std::unique_ptr<Weapon> gun = WeaponBuilder::CreateWeaponPlayer(hero->weaponType, 1)) {
            AddWeapon(0, std::move(gun));
            UseWeapon(0);
        }
    UpdateAnimationSpeed();
    // A missing weapon or one of another kind gives a null cast, and the step is skipped. It has
    // to follow UseWeapon, which selects the weapon read here.
    if (auto* grenade = dynamic_cast<WeaponGrenadeShepard*>(m_weapon); grenade && grenade->chargeBolt)
        grenade->chargeBolt->owner = grenade->owner();
}

void EnemyShepard::SetBlackholeBullet(const SkillShepard& record) {
    // The hole hits with the enemy's own skill record, not a copy.
    m_blackholeBullet = BulletBlackholeLogic::MakeBullet(record, static_cast<int>(clique), skillHitInfo);
}

void EnemyShepard::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    if (!Alive()) return;
    const auto& state = GetCurrentAIState();
    if (!state || state->name != "Skill") {
        m_shootAbleTimer += deltaTime;
        if (CheckUseSkill(m_shootAbleTimer)) SwitchFSM(GetAIState("Skill"));
    }
    if (!m_blackholeRepel) return;
    // The recoil covers its whole time and no more, whatever the frame times: 0.3 s at 9 units a second.
    const float step = std::min(deltaTime, m_blackholeRepelTime - m_blackholeRepelTimer);
    m_blackholeRepelTimer += deltaTime;
    // Clearing the flag here does not cancel the current step: the last, shortened move is still
    // made below.
    if (m_blackholeRepelTimer >= m_blackholeRepelTime) m_blackholeRepel = false;
    engine::Transform* self = GetTransform();
    if (!self || step <= 0.0f) return;
    const engine::Vector3 back = (self->Forward() * -1.0f).Normalized() * (m_blackholeRepelDistance * step);
    if (engine::CharacterController* controller = m_characterController.Get())
        Reaction::MoveBy(*this, controller, back);
    else
        self->Translate(back, engine::Transform::Space::World);
}

void EnemyShepard::OnDeath() {
    Enemy::OnDeath();
    // Update returns early once he is dead, so a recoil in progress would otherwise stay pending.
    // The hole is ended together with its owner.
    m_blackholeRepel = false;
    if (m_blackholeBullet) m_blackholeBullet->Destroy(false);
}

bool EnemyShepard::InvokeMethod(const std::string& methodName) {
    if (methodName == "ShootBlackhole") {
        ShootBlackhole();
        return true;
    }
    return Enemy::InvokeMethod(methodName);
}

void EnemyShepard::OnSkillBlackhole(AIState::AIPhase phase) {
    switch (phase) {
        case AIState::AIPhase::Enter:
            AnimationStop(animUpperBody);
            EnemyKind::PlayOnce(*this, "Skill", 0.2f);
            if (m_weapon) m_weapon->StopFire();
            m_bRage = true;
            // The time is so long that it works as "until Exit", where it is set back to 0. Every
            // way out of the state therefore has to run Exit, or he would stay shielded and in
            // rage.
            SetGodTime(1.0e9f);
            break;
        case AIState::AIPhase::Update:
            if (!EnemyKind::LowerBodyPlaying(*this)) ChangeToDefaultAIState();
            break;
        case AIState::AIPhase::Exit:
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            break;
    }
}

void EnemyShepard::ShootBlackhole() {
    GameBattle* battle = GameBattle::Instance();
    if (battle) {
        if (std::dynamic_pointer_cast<AIStateRepel>(GetAIState("Repel"))) {
            if (HasNavigation()) ResumeNav();
            // The shot throws him back 2.7 units.
            m_blackholeRepel = true;
            // Restarting the timer means that a second shot during a recoil begins a new 0.3 s
            // instead of adding to the old one.
            m_blackholeRepelTimer = 0.0f;
            m_blackholeRepelTime = 0.3f;
            // Despite its name, the field holds a speed in units per second; Update multiplies it
            // by the step time.
            m_blackholeRepelDistance = kRecoilSpeed;
        }
    } else if (m_blackholeBullet) {
        m_blackholeBullet->Destroy(false);
    }
    if (engine::SceneObject* audio = m_audioSkill.Get())
        if (auto* sound = audio->GetComponent<IBAudioEvent>()) sound->Trigger();
    EmitBlackholeBullet();
}

void EnemyShepard::EmitBlackholeBullet() {
    if (!m_blackholeBullet || !m_weapon) return;
    engine::Transform* self = GetTransform();
    engine::SceneObject* fire = m_weapon->m_firePoint.Get();
    if (!self) return;
    // Without a fire point the hole starts from his own transform. Either way the start is raised
    // by 1 unit and only the yaw is kept, so a muzzle pitched by 20 degrees and turned by 90 still
    // launches the hole level, at 90.
    const engine::Transform& from = fire ? fire->GetTransform() : *self;
    const engine::Vector3 at = from.Position() + engine::Vector3{0.0f, 1.0f, 0.0f};
    const float yaw = from.EulerAngles().y;
    m_blackholeBullet->SetBullet(this, at, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    m_blackholeBullet->Emit(0.0f);
}

}  // namespace VornQel
