/*
 * Holds the building blocks that the enemy classes share, followed by the EnemyBoss base that puts
 * them together. The functions keep no state of their own: they read and write the Enemy they are
 * given, above all shootAble, currentSkill, m_releaseSkillState and animLowerBody. In the usual
 * round a countdown sets shootAble, ShootBetweenSwings changes to "Shoot", BossSpecialAttack draws
 * a skill row, and FinishSkill marks it Over so that the enemy returns to its default state.
 */
#include <algorithm>

#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateMelee.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/BulletTriggerScript.h"
#include "combat/EffectPlayManager.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBulletPool.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/anim/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"

namespace VornQel::EnemyKind {

// Puts the numbered hurt clips on a layer of their own, limited to the given bone and what hangs
// below it. Without that bone they still get the layer, but play on the whole body.
void MixHurt(Enemy& enemy, const char* bonePath) {
    if (enemy.enemyAnimTag.empty()) return;
    engine::Transform* model = enemy.ModelTransform();
    engine::Transform* bone = model ? model->Find(bonePath) : nullptr;
    auto hurt = DataCenter::Conf().GetEnemyAnim(enemy.enemyAnimTag, "Hurt");
    // A single hurt clip plays whole: only variants are mixed over the running legs.
    if (!hurt || hurt->count < 2) return;
    for (int i = 1; i <= hurt->count; ++i) {
        // Variants count from 1 with a leading zero: the name "Hurt" with a count of 2 gives
        // "Hurt01" and "Hurt02". A clip that is not there is skipped.
        engine::AnimationState* state = enemy.GetAnimationState(hurt->name + "0" + std::to_string(i));
        if (!state) continue;
        state->Layer(2);
        if (bone) state->AddMixingTransform(*bone, true);
    }
}

bool InState(const Enemy& enemy, const char* name) {
    const auto& state = enemy.GetCurrentAIState();
    return state && state->name == name;
}

// While the guard state runs, a hit is swallowed and an empty result returned.
HitResultInfo GuardedHit(Enemy& enemy, std::shared_ptr<HitInfo> hit, const char* guardState) {
    if (InState(enemy, guardState)) return HitResultInfo();
    // The call names the base class on purpose. EnemyBoss::OnHit comes through here, so a virtual
    // call would land in it again and never end.
    return enemy.Enemy::OnHit(std::move(hit));
}

void AddMelee(Enemy& enemy, float meleeRange) {
    auto melee = std::make_shared<AIStateMelee>(&enemy, "Melee", AIState::Controller::System);
    // The state holds a reference to the enemy, so it must not outlive it.
    melee->SetCustomFunc([&enemy](AIState::AIPhase phase) { enemy.OnMelee(phase); });
    // This range applies just while the volumes are switched off below. The real one is set right
    // after.
    enemy.m_baseMeleeRange = 1.3f;
    enemy.meleeRange = 1.3f;
    // The melee volumes only bite while a swing's events hold them on.
    enemy.SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    enemy.m_baseMeleeRange = meleeRange;
    enemy.meleeRange = meleeRange;
    enemy.AddAIState("Melee", melee);
}

void AddSpecialAttack(Enemy& enemy) {
    auto shoot = std::make_shared<AIStateEnemySpecialAttack>(&enemy, "Shoot", AIState::Controller::System);
    shoot->SetCustomFunc([&enemy](AIState::AIPhase phase) { enemy.OnSpecialAttack(phase); });
    enemy.AddAIState("Shoot", shoot);
}

bool CountDown(Enemy& enemy) {
    // Counting stops once the enemy is ready, and the timer is left as it stands. Whoever uses up
    // shootAble has to see to the timer.
    if (!enemy.Alive() || enemy.shootAble) return false;
    if (InState(enemy, "Shoot")) return false;
    enemy.m_shootAbleTimer += engine::Clock::DeltaTime();
    if (!enemy.CheckUseSkill(enemy.m_shootAbleTimer)) return false;
    enemy.shootAble = true;
    return true;
}

void ShootBetweenSwings(Enemy& enemy, AIState::AIPhase phase) {
    if (phase != AIState::AIPhase::Update || !enemy.shootAble) return;
    // An empty clip name counts as no swing in progress, so an enemy without an attack clip can go
    // to "Shoot" at once.
    if (!enemy.m_attackAnimName.empty() && enemy.AnimationPlaying(enemy.m_attackAnimName)) return;
    enemy.ChangeAIState("Shoot", false);
}

// Builds the bullets for one bullet record and returns a pool that points at them. The bullets
// themselves belong to owned, which therefore has to live as long as the pool is used. A missing
// record or template gives an empty pool and leaves owned untouched.
QelObjectBuffer BuildBulletPool(Enemy& enemy, int record, int size, float speed, bool straightMover,
                                std::vector<std::unique_ptr<Bullet>>& owned,
                                const std::function<std::unique_ptr<Bullet>()>& make) {
    auto data = DataCenter::Conf().GetBulletDataByIndex(record);
    const engine::SceneObject* templ = data ? Bullet::LoadTemplate(data->fileNmae) : nullptr;
    QelObjectBuffer pool(templ ? size : 0);
    if (!templ) return pool;
    engine::SceneObject* holder = engine::SceneObject::Create(data->fileNmae);
    if (engine::SceneObject* root = BattleBufferManager::s_statics.bulletObjectRoot.Get())
        holder->GetTransform().SetParent(&root->GetTransform(), false);
    // One attribute object is shared by the whole pool, so changing the speed through one bullet
    // changes it for all of them.
    auto attribute = std::make_shared<Bullet::BulletAttribute>();
    attribute->speed = speed;
    attribute->effectHit = data->hitType;
    for (int i = 0; i < size; ++i) {
        std::unique_ptr<Bullet> bullet = make ? make() : std::make_unique<Bullet>();
        bullet->Initialize(*templ, data->fileNmae, {}, engine::Quaternion::Identity(), 0);
        engine::SceneObject* obj = bullet->GetSceneObject();
        // Stops with the bullets made so far, so the pool can hold fewer than size.
        if (!obj) break;
        if (straightMover) WeaponBulletPool::Ensure<LinearMoveToDestroy>(*obj);
        WeaponBulletPool::Ensure<BulletTriggerScript>(*obj);
        // The damage is copied as it stands now. A later change to the enemy's own hit record does
        // not reach these bullets.
        if (std::shared_ptr<HitInfo> own = enemy.hitInfo; own && own->damage)
            bullet->hitInfo->damage = MakeSection(own->damage->left, own->damage->right);
        bullet->hitInfo->source = &enemy;
        bullet->attribute = attribute;
        bullet->bulletType = static_cast<Bullet::BULLET_TYPE>(record);
        obj->SetActive(false);
        obj->GetTransform().SetParent(&holder->GetTransform(), true);
        // The raw pointer has to be taken before the move on the next line, which leaves bullet
        // empty.
        pool.AddObj(bullet.get());
        owned.push_back(std::move(bullet));
    }
    return pool;
}

// Null when the pool gives nothing or the object is not a Bullet, so callers have to test the
// result.
Bullet* NextBullet(QelObjectBuffer& pool) { return dynamic_cast<Bullet*>(pool.GetObject()); }

void Launch(Enemy& enemy, Bullet& bullet, std::shared_ptr<HitInfo> hit, const engine::Vector3& at,
            const engine::Quaternion& rotation, float distance) {
    bullet.Layer(GameLayer::BulletCollideEnemy);
    // The bullet shares the record handed in and does not copy it. Without one it keeps the record
    // from its last use.
    if (hit) bullet.hitInfo = std::move(hit);
    bullet.SetBullet(&enemy, at, rotation);
    bullet.Emit(distance);
}

// Falls back in steps: the named child, then the model, then the enemy's own object. A missing
// child thus moves the firing point but does not stop the shot.
engine::SceneObject* Muzzle(Enemy& enemy, const char* childName) {
    engine::Transform* model = enemy.ModelTransform();
    if (!model) return enemy.GetSceneObject();
    if (engine::Transform* child = model->FindInChildren(childName)) return &child->GetObject();
    return &model->GetObject();
}

bool LowerBodyPlaying(Enemy& enemy) {
    return !enemy.animLowerBody.empty() && enemy.AnimationPlaying(enemy.animLowerBody);
}

void PlayOnce(Enemy& enemy, const std::string& typeName, float fade) {
    // The name is stored because LowerBodyPlaying asks about exactly this clip.
    enemy.animLowerBody = enemy.GetAnimationName(typeName, 1);
    enemy.AnimationCrossFade(enemy.animLowerBody, false, false, fade);
}

void BigFrame(Enemy& enemy, float meleeRange, float shootRange) {
    AddMelee(enemy, meleeRange);
    AddSpecialAttack(enemy);
    enemy.shootRange = shootRange;
    enemy.shootAble = false;
    enemy.isBig = true;
}

// Unlike CountDown this goes on counting when shootAble is already set, so a boss whose mark was
// cleared can be ready again on the next check. The caller owns the timer and its reset.
bool BossCountDown(Enemy& enemy, float& timer) {
    if (!enemy.Alive()) return false;
    if (InState(enemy, "Shoot")) return false;
    timer += engine::Clock::DeltaTime();
    if (!enemy.CheckUseSkill(timer)) return false;
    enemy.shootAble = true;
    return true;
}

void BossSpecialAttack(Enemy& enemy, AIState::AIPhase phase, int rows) {
    switch (phase) {
        case AIState::AIPhase::Enter: {
            if (enemy.HasNavigation()) enemy.StopNav(true);
            const int count = enemy.skillInfos ? static_cast<int>(enemy.skillInfos->list.size()) : 0;
            // A negative rows means the whole list. With 5 rows in the list, a limit of 3 draws
            // from the first three, and a limit of 8 is cut to 5.
            const int drawn = rows < 0 ? count : std::min(rows, count);
            if (drawn > 0) {
                enemy.UseSkill(engine::Random::Range(0, drawn));
            } else {
                // Without a row there is nothing to play: "Shoot" hands back at its first update.
                enemy.m_releaseSkillState = Enemy::ReleaseSkillState::Over;
            }
            enemy.m_bRage = true;
            break;
        }
        case AIState::AIPhase::Update:
            // Both conditions are needed: the row must be gone and the state Over, so a skill that
            // is still starting is not cut short.
            if (!enemy.CurrentSkill() && enemy.m_releaseSkillState == Enemy::ReleaseSkillState::Over)
                enemy.ChangeToDefaultAIState();
            break;
        // Clears the mark and the timer on the way out, so the next skill has to wait for a full
        // cool-down.
        case AIState::AIPhase::Exit:
            enemy.shootAble = false;
            enemy.m_bRage = false;
            enemy.m_skillTimer = 0.0f;
            enemy.SetGodTime(0.0f);
            break;
    }
}

// The index -1 stands for no skill, and together with Over it is what the "Shoot" state waits for.
void FinishSkill(Enemy& enemy) {
    enemy.currentSkill = -1;
    enemy.m_bRage = false;
    enemy.m_releaseSkillState = Enemy::ReleaseSkillState::Over;
    enemy.SkillEnd();
}

void EndUnhandledSkill(Enemy& enemy) {
    // The row is read before FinishSkill, which clears the index needed to name it in the warning.
    const SkillRecord* skill = enemy.CurrentSkill();
    engine::Log::Warning("WARNING!! " + Enemy::Name(enemy.enemyType) + " has no move for the skill row " +
                         (skill ? skill->name : std::string("?")) + "; it ends at once.");
    FinishSkill(enemy);
}

const SkillRecord* ReadyOwnRow(Enemy& enemy) {
    const SkillRecord* skill = enemy.CurrentSkill();
    if (!skill) return nullptr;
    enemy.m_releaseSkillState = Enemy::ReleaseSkillState::Ready;
    enemy.m_bRage = true;
    return skill;
}

// Goes by the missing row alone and does not look at the release state, unlike BossSpecialAttack.
void ReturnWhenSkillOver(Enemy& enemy) {
    if (enemy.CurrentSkill()) return;
    enemy.ChangeToDefaultAIState();
    enemy.m_skillTimer = 0.0f;
    enemy.SetGodTime(0.0f);
}

// Returns the row just when it is in Ready and has a target, so callers may use m_skillTarget
// without a test. A Throw row is ended here and gives null.
const SkillRecord* ReadyAtTarget(Enemy& enemy) {
    const SkillRecord* skill = enemy.CurrentSkill();
    if (!skill) return nullptr;
    if (skill->type == SkillType::Throw) {
        EndUnhandledSkill(enemy);
        return nullptr;
    }
    if (enemy.m_releaseSkillState != Enemy::ReleaseSkillState::Ready || !enemy.m_skillTarget) return nullptr;
    if (skill->type == SkillType::Dash) Effect(enemy, "AttackIndicate");
    return skill;
}

void PointDashIndicator(Enemy& enemy) {
    const SkillRecord* skill = enemy.CurrentSkill();
    if (skill && enemy.m_releaseSkillState == Enemy::ReleaseSkillState::Ready &&
        skill->type == SkillType::Dash)
        PointEffectAt(enemy, "AttackIndicate", enemy.m_skillTarget);
}

QelActiveObject* Nearest(Enemy& enemy) {
    GameBattle* battle = GameBattle::Instance();
    return battle ? battle->GetNearestObjFromTargetList(&enemy) : nullptr;
}

QelActiveObject* LockedOrNearest(Enemy& enemy) {
    return enemy.lockedTarget ? enemy.lockedTarget : Nearest(enemy);
}

void Face(Enemy& enemy, QelActiveObject* target) {
    engine::Transform* self = enemy.GetTransform();
    engine::Transform* at = target ? target->GetTransform() : nullptr;
    if (!self || !at) return;
    engine::Vector3 d = at->Position() - self->Position();
    // Dropping the height keeps the enemy upright when its target stands higher or lower.
    d.y = 0.0f;
    // Closer than 0.0001 units, which is 1e-8 squared, there is no usable direction, so the old
    // heading stays.
    if (d.x * d.x + d.z * d.z > 1e-8f) self->Forward(d);
}

// Takes a signed ground distance along the current heading. With a working controller the step
// goes through it and can be stopped by obstacles. Otherwise the transform is set directly and
// passes through them.
void MoveForward(Enemy& enemy, float distance) {
    engine::Transform* self = enemy.GetTransform();
    if (!self) return;
    engine::Vector3 f = self->Forward();
    f.y = 0.0f;
    const engine::Vector3 step = f * distance;
    engine::CharacterController* cc = enemy.m_characterController.Get();
    if (cc && cc->Enabled() && cc->GetObject().ActiveInHierarchy()) {
        cc->Move(step);
    } else {
        self->Position(self->Position() + step);
    }
}

void PlayRowClip(Enemy& enemy, const std::string& clip, bool loop, float fade) {
    enemy.animLowerBody = clip;
    enemy.AnimationCrossFade(clip, loop, false, fade);
}

void Effect(Enemy& enemy, const char* name, bool bind) {
    if (enemy.effectPlayManager) enemy.effectPlayManager->PlayEffect(name, bind);
}

void StopEffect(Enemy& enemy, const char* name) {
    if (enemy.effectPlayManager) enemy.effectPlayManager->StopEffect(name);
}

// Sets the enemy down at the height of the stored target position and leaves x and z alone. It
// acts on a Jump row that has reached End or Over, so a call in mid-leap changes nothing.
void LandAfterLeap(Enemy& enemy) {
    const SkillRecord* skill = enemy.CurrentSkill();
    engine::Transform* self = enemy.GetTransform();
    if (!skill || skill->type != Character::SkillType::Jump || !self) return;
    if (enemy.m_releaseSkillState != Enemy::ReleaseSkillState::End &&
        enemy.m_releaseSkillState != Enemy::ReleaseSkillState::Over)
        return;
    engine::Vector3 p = self->Position();
    p.y = enemy.m_skillTargetPos.y;
    self->Position(p);
}

void PlaceModel(Enemy& enemy, const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (engine::Transform* model = enemy.ModelTransform()) {
        model->Position(position);
        model->Rotation(rotation);
    }
}

// Keeps the height difference, unlike Face, so an indicator can tilt up or down towards its
// target.
void PointEffectAt(Enemy& enemy, const char* name, QelActiveObject* target) {
    engine::SceneObject* effect =
        enemy.effectPlayManager ? enemy.effectPlayManager->GetEffect(name) : nullptr;
    engine::Transform* at = target ? target->GetTransform() : nullptr;
    if (!effect || !at) return;
    engine::Vector3 d = at->Position() - effect->GetTransform().Position();
    if (d.x * d.x + d.y * d.y + d.z * d.z > 1e-8f) effect->GetTransform().Forward(d);
}

engine::Quaternion Yaw(float degrees) { return engine::Quaternion::Euler(0.0f, degrees, 0.0f); }

}  // namespace VornQel::EnemyKind

namespace VornQel {

// The order matters: the base comes first, then the frame with its "Melee" and "Shoot" states, and
// SetUpBoss last, so a boss can adjust everything that was set before it.
void EnemyBoss::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                           const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    EnemyKind::BigFrame(*this, m_frame.meleeRange, m_frame.shootRange);
    SetUpBoss();
}

void EnemyBoss::SetAnimationsMixing() {
    if (m_frame.hurtSpine) EnemyKind::MixHurt(*this, m_frame.hurtSpine);
}

HitResultInfo EnemyBoss::OnHit(std::shared_ptr<HitInfo> hit) {
    // A boss takes no hits while it is still in its "Born" state.
    return EnemyKind::GuardedHit(*this, std::move(hit), "Born");
}

void EnemyBoss::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // This places the model's transform and does not touch the enemy's own.
    EnemyKind::PlaceModel(*this, position, rotation);
}

}  // namespace VornQel
