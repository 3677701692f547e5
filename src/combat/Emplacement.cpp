/*
 * Runs the turrets that a hero's skill places, from the scene template to the last bullet.
 * Initialize registers the states, finds the model parts, reads the skill record and fills the
 * bullet pool. SetActive(true) then enters "Born", which leads to "Idle" until StateToGuard or
 * StateToFire is called. "Guard" and "Shoot" alternate as targets come into and leave range, and
 * m_timer adds up the life across both until it reaches m_duration. FireCycle paces the shots,
 * UpdateFire prepares each one, and the two turret kinds supply parts, record, bullets and barrels
 * through their overrides.
 */
#include "combat/Emplacement.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "combat/BulletTriggerScript.h"
#include "combat/EffectControl.h"
#include "combat/EffectEmit.h"
#include "combat/LinearMove.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

using Phase = AIState::AIPhase;

// A named state whose phases run a step of the turret with the frame time it was updated with.
class EmplacementState : public AIState {
public:
    using Step = std::function<void(Phase, float)>;

    // The step usually captures the turret by plain pointer, so a state must not outlive the
    // turret it was made for.
    EmplacementState(QelActiveObject* owner, const std::string& stateName, Step step)
        : AIState(owner, stateName, Controller::System), m_step(std::move(step)) {}

    // Entering and leaving take no time, so both pass 0; a step tells them apart by the phase.
    void OnEnter() override { m_step(Phase::Enter, 0.0f); }
    void OnUpdate(float deltaTime) override { m_step(Phase::Update, deltaTime); }
    void OnExit() override { m_step(Phase::Exit, 0.0f); }

private:
    Step m_step;
};

// Frame times add up in floats: a time this close to its mark has reached it.
bool Reached(float elapsed, float mark) { return elapsed + engine::Clock::kDueTolerance >= mark; }

// Shots per minute as seconds between shots. A rate of 0 or below would make the period infinite or
// negative and the planned shot count meaningless: such a record keeps the construction period.
void PeriodFromRate(float shotsPerMinute, float& period, const char* kind) {
    // Written as a negated comparison so that NaN is refused too. An infinite rate would give a
    // period of 0, by which the shot counts are divided later.
    if (!(shotsPerMinute > 0.0f) || !std::isfinite(shotsPerMinute)) {
        engine::Log::Error(std::string(kind) + ": fire frequence must be above 0, the period stays 1 s");
        return;
    }
    // 120 shots per minute are 2 per second, a period of 0.5 s.
    period = 1.0f / (shotsPerMinute / 60.0f);
}

}  // namespace

// ---- Creation ----

SkillEmplacement::SkillEmplacement(Player* creator) : m_creator(creator) {
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    if (creator) clique = creator->clique;
}

// With no creator there is no skill record either: TakeSkillRecord logs the lack and the values
// from construction stay.
SkillEmplacement::SkillEmplacement() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS; }

SkillEmplacement::~SkillEmplacement() {
    // The bullets' scene objects lead back to these battle objects: they go with them.
    for (auto& bullet : m_bullets)
        if (bullet) bullet->Destroy(true);
}

void SkillEmplacement::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  int layer) {
    // The order of the steps below matters. The hit record must be in place before the skill
    // record writes its damage into it, and the period and bullet record must be known before the
    // pool is sized and filled.
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    BattleBufferManager::ParkUnderActiveRoot(*wrap);
    // The hero's skill hit: its hits count as the hero's skill hits.
    if (m_creator && m_creator->skillHitInfo) hitInfo = std::make_shared<HitInfo>(*m_creator->skillHitInfo);
    // A hit taken from the hero is a copy, so this change does not reach the hero's own record.
    hitInfo->repelTime = 0.2f;
    RegisterStates();
    TakeParts();
    m_model = wrap->FindChild("Model");
    if (EffectControl* disappear = m_effectDisappear.Get())
        if (engine::SceneObject* o = disappear->Root()) o->SetActive(false);
    // The skill record gives the bullets, the life and the fire period.
    TakeSkillRecord();
    // Runs whether or not a skill record was found; the pool is then sized from the construction
    // period.
    BuildBullets();
    // Called with its own value for the side effect: the planned shot count is worked out from the
    // life and the period, both now final.
    Duration(m_duration);
    // Starts as if a full period had passed, so the first clip does not wait.
    m_fireTimer = m_fireFrequence;
}

std::shared_ptr<AIState> SkillEmplacement::AddStepState(const std::string& stateName,
                                                        std::function<void(AIState::AIPhase, float)> step) {
    // The turret's state table and the caller share the state; RegisterStates uses the returned
    // pointer to name the default one.
    auto state = std::make_shared<EmplacementState>(this, stateName, std::move(step));
    AddAIState(stateName, state);
    return state;
}

void SkillEmplacement::RegisterStates() {
    auto add = [this](const std::string& stateName, EmplacementState::Step step) {
        return AddStepState(stateName, std::move(step));
    };
    // "Idle" has no step: the turret stands until its hero's skill ends.
    auto idle = std::make_shared<AIState>(this, "Idle", AIState::Controller::System);
    AddAIState("Idle", idle);
    auto guard = add("Guard", [this](Phase p, float dt) { OnIdle(p, dt); });
    add("Shoot", [this](Phase p, float dt) { OnFire(p, dt); });
    add("Born", [this](Phase p, float dt) { OnAppear(p, dt); });
    add("Death", [this](Phase p, float dt) { OnDisappear(p, dt); });
    // The hook for states of one kind only; the single barrel adds "Skill" here.
    RegisterKindStates();
    // ChangeToDefaultAIState in OnFire leads back to this one when the target is out of reach.
    SetDefaultAIState(guard);
    SwitchFSM(idle);
}

void SkillEmplacement::LoadResources() {
    QelActiveObject::LoadResources();
    // The hit effect that the single-barrel turret puts into its bullets.
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_HIT_5, -1, -1);
}

// Null for an unknown path or before the scene object exists. TakeParts stores such a null as it
// is, and the code that uses the part later tests for it.
engine::Transform* SkillEmplacement::PartOf(const std::string& path) const {
    engine::SceneObject* wrap = GetSceneObject();
    return wrap ? wrap->FindChild<engine::Transform>(path) : nullptr;
}

template <class E>
E* SkillEmplacement::EffectUnder(const std::string& path) const {
    // Inactive children count too, since effects may be hidden when the parts are taken.
    engine::Transform* part = PartOf(path);
    return part ? part->GetObject().GetComponentInChildren<E>(true) : nullptr;
}

int SkillEmplacement::FourSecondsOfShots() const {
    // A period of 0.5 s gives 8 bullets. A period of 6 s would give 0, so at least one is made.
    return std::max(1, static_cast<int>(4.0f / m_fireFrequence));
}

// One parent object for a set of bullets, placed under the battle's bullet root when there is one.
engine::SceneObject* SkillEmplacement::MakeBulletHolder(const std::string& fileName) {
    engine::SceneObject* holder = engine::SceneObject::Create(fileName);
    if (engine::SceneObject* root = BattleBufferManager::s_statics.bulletObjectRoot.Get())
        holder->GetTransform().SetParent(&root->GetTransform(), false);
    return holder;
}

// m_bullets owns the new bullet; the returned pointer, also kept in the pool or as the last-shot
// bullet, stays valid for the life of the turret. Null when no scene object came out of the
// template, and the bullet is then freed on return.
Bullet* SkillEmplacement::MakeBullet(const engine::SceneObject& templ, const std::string& fileName,
                                     engine::SceneObject* holder) {
    auto bullet = std::make_unique<Bullet>();
    bullet->Initialize(templ, fileName, {}, engine::Quaternion::Identity(), 0);
    engine::SceneObject* obj = bullet->GetSceneObject();
    if (!obj) return nullptr;
    // The bullet templates may already carry their mover and contact script: one of each.
    if (!obj->GetComponent<BulletTriggerScript>()) obj->AddComponent<BulletTriggerScript>();
    if (!obj->GetComponent<LinearMoveToDestroy>()) obj->AddComponent<LinearMoveToDestroy>();
    // The damage and push set here are starting values: Launch replaces the record with a copy of
    // the turret's own hit whenever it has one.
    if (std::optional<NumberSection<float>> atk =
            m_creator && m_creator->skillInfo ? m_creator->skillInfo->GetATK() : std::nullopt)
        bullet->hitInfo->damage = MakeSection(atk->left, atk->right);
    bullet->hitInfo->repelDistance = MakeSection(0.0f, 0.0f);
    // Parked inactive until fired. EmitBullet reads an active last-shot bullet as one still in
    // flight.
    obj->SetActive(false);
    obj->GetTransform().SetParent(&holder->GetTransform(), true);
    Bullet* raw = bullet.get();
    m_bullets.push_back(std::move(bullet));
    return raw;
}

void SkillEmplacement::MakePooledBullets(int bulletRecord, int count) {
    auto record = DataCenter::Conf().GetBulletDataByIndex(bulletRecord);
    const engine::SceneObject* templ = record ? Bullet::LoadTemplate(record->fileNmae) : nullptr;
    // Replaced before the check below, so a missing template leaves an empty pool of size 0.
    m_bulletBuffer = QelObjectBuffer(templ ? count : 0);
    if (!templ) {
        engine::Log::Error(name + ": no bullet template for bullet record " + std::to_string(bulletRecord));
        return;
    }
    engine::SceneObject* holder = MakeBulletHolder(record->fileNmae);
    for (int i = 0; i < count; ++i)
        if (Bullet* bullet = MakeBullet(*templ, record->fileNmae, holder)) m_bulletBuffer.AddObj(bullet);
}

// ---- Life ----

void SkillEmplacement::SetActive(bool active) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    wrap->SetActive(active);
    // Hiding stops here; the state, timers and shot count are reset only when the turret is shown
    // again.
    if (!active) return;
    // Taken again at each placement, because the creator may have changed sides since
    // construction.
    if (m_creator) clique = m_creator->clique;
    if (EffectControl* disappear = m_effectDisappear.Get())
        if (engine::SceneObject* o = disappear->Root()) o->SetActive(false);
    // Hidden until the rise is over; OnAppear shows it, or StateToGuard when the rise is cut
    // short.
    if (engine::SceneObject* model = m_model.Get()) model->SetActive(false);
    m_timer = 0.0f;
    m_iBulletCombo = 0;
    SwitchFSM(GetAIState("Born"));
}

void SkillEmplacement::StateToGuard() {
    // A skill shorter than the rise would otherwise leave the turret shooting unseen.
    if (const std::shared_ptr<AIState>& current = GetCurrentAIState(); current && current->name == "Born")
        if (engine::SceneObject* model = m_model.Get()) model->SetActive(true);
    // m_timer is not reset here, so the time spent in "Born" already counts as part of the
    // turret's life, while "Idle" adds nothing to it.
    SwitchFSM(GetAIState("Guard"));
}

void SkillEmplacement::StateToFire() { ChangeAIState("Shoot", false); }

void SkillEmplacement::Duration(float value) {
    m_duration = value;
    // A life of 10 s at a period of 0.5 s gives 20. The period must be set first, and a later
    // change of it needs this call again.
    m_bulletEmitCount = static_cast<int>(value / m_fireFrequence);
}

void SkillEmplacement::Update(float deltaTime) {
    QelActiveObject::Update(deltaTime);
    // Counts in every state and stops once the period is reached, so a turret that has waited can
    // start its clip at once.
    if (m_fireTimer < m_fireFrequence) m_fireTimer += deltaTime;
}

void SkillEmplacement::Destroy(bool destroy) {
    QelActiveObject::Destroy(destroy);
    // Queued, so the pass that runs it is not changed under its feet. The preview's list is emptied the
    // same way; otherwise every new placement would add the turret once more and it would fire as often.
    if (GameBattle* battle = GameBattle::Instance()) {
        battle->AddToInteractObjectNeedDeleteList(this);
    } else if (BattleBufferManager::HasInstance()) {
        BattleBufferManager::Instance()->AddToInteractObjectNeedDeleteListForUIExhibition(this);
    }
}

// Reports a hit but takes nothing off the turret, whose life is ended by its timer.
HitResultInfo SkillEmplacement::OnHit(std::shared_ptr<HitInfo> hit) {
    (void)hit;
    HitResultInfo result;
    result.isHit = true;
    return result;
}

// ---- Targets ----

QelActiveObject* SkillEmplacement::ChooseTarget() const {
    // The hero's locked target comes first whatever its distance or health; the callers check
    // both. Outside a battle there is no other source, and the answer is null.
    if (DataCenter::State().isPVPMode() && m_creator && m_creator->lockedTarget)
        return m_creator->lockedTarget;
    GameBattle* battle = GameBattle::Instance();
    engine::Transform* t = GetTransform();
    if (!battle || !t) return nullptr;
    return battle->GetNearestObjFromTargetList(t->Position(), clique);
}

bool SkillEmplacement::InRange(const QelActiveObject* target) const {
    engine::Transform* own = GetTransform();
    engine::Transform* other = target ? target->GetTransform() : nullptr;
    if (!own || !other) return false;
    // Compares squares and so needs no root; height counts as well. With a range of 5, a target 3
    // across and 4 along is at 25 and still in.
    return (other->Position() - own->Position()).SqrMagnitude() <= m_shootRange * m_shootRange;
}

// ---- States ----

void SkillEmplacement::OnAppear(Phase phase, float deltaTime) {
    if (phase == Phase::Enter) {
        m_timer = 0.0f;
        if (EffectControl* appear = m_effectAppear.Get()) appear->StartEmit(true);
    } else if (phase == Phase::Update) {
        m_timer += deltaTime;
        if (Reached(m_timer, kBornTime)) {
            // Shown only now, so the appear effect plays before the model can be seen.
            if (engine::SceneObject* model = m_model.Get()) model->SetActive(true);
            ChangeAIState("Idle", false);
        }
    }
}

void SkillEmplacement::OnIdle(Phase phase, float deltaTime) {
    if (phase == Phase::Enter) {
        // -1 means that no fire clip is waiting to release its bullet. Clearing it on entry drops
        // a shot left half done by the previous state.
        m_emitTimer = -1.0f;
        return;
    }
    if (phase != Phase::Update) return;
    // The life runs on while guarding; the rest of the step still runs.
    m_timer += deltaTime;
    if (Reached(m_timer, m_duration)) ChangeAIState("Death", false);
    QelActiveObject* target = ChooseTarget();
    if (target && target->Alive() && InRange(target)) ChangeAIState("Shoot", false);
    // The preview: at nothing, where the spine faces.
    if (!GameBattle::Instance()) FireCycle(deltaTime);
}

void SkillEmplacement::OnFire(Phase phase, float deltaTime) {
    if (phase == Phase::Enter) {
        m_emitTimer = -1.0f;
        // Kept for the whole stay in this state, so a nearer enemy does not pull the turret away
        // from a living target.
        m_lockTarget = ChooseTarget();
        return;
    }
    if (phase != Phase::Update) return;
    m_timer += deltaTime;
    // When the life ends here the kind chooses the next state, while a guarding turret goes
    // straight to "Death".
    if (Reached(m_timer, m_duration)) ChangeAIState(StateAfterShootingLife(), false);
    // A target that died is replaced in the same frame.
    if (!m_lockTarget || !m_lockTarget->Alive()) {
        GameBattle* battle = GameBattle::Instance();
        engine::Transform* t = GetTransform();
        // The replacement is the nearest object; the hero's locked target is asked for again only
        // when the state is next entered.
        m_lockTarget = battle && t ? battle->GetNearestObjFromTargetList(t->Position(), clique) : nullptr;
    }
    if (m_lockTarget && m_lockTarget->Alive() && InRange(m_lockTarget)) {
        engine::SceneObject* spine = m_spine.Get();
        const engine::Vector3 towards = m_lockTarget->GetTransform()->Position() - GetTransform()->Position();
        // A target exactly on the turret gives a zero vector, which has no direction, so the spine
        // keeps its heading.
        if (spine && towards.SqrMagnitude() > 0.0f) spine->GetTransform().Forward(towards);
        FireCycle(deltaTime);
        return;
    }
    // Reached with no target, or with a living one out of range. "Guard" then chooses afresh each
    // frame.
    ChangeToDefaultAIState();
}

void SkillEmplacement::OnDisappear(Phase phase, float deltaTime) {
    if (phase == Phase::Enter) {
        m_timer = 0.0f;
        if (EffectControl* disappear = m_effectDisappear.Get()) {
            // Initialize and SetActive hid this root, so it must be shown before the effect
            // starts.
            if (engine::SceneObject* o = disappear->Root()) o->SetActive(true);
            disappear->StartEmit(true);
        }
    } else if (phase == Phase::Update) {
        m_timer += deltaTime;
        // m_timer was set back to 0 on entry, so this measures the closing effect and not the
        // turret's life.
        if (Reached(m_timer, kDisappearTime)) Destroy(false);
    }
}

// ---- Shots ----

void SkillEmplacement::FireCycle(float deltaTime) {
    // The bullet leaves m_emitTime after its clip started.
    if (m_emitTimer != -1.0f && AnimationPlaying(m_fireAnimName)) {
        m_emitTimer += deltaTime;
        if (Reached(m_emitTimer, m_emitTime)) {
            // Cleared before the shot, so one clip releases one bullet and the check below can
            // start the next clip.
            m_emitTimer = -1.0f;
            UpdateFire(deltaTime);
        }
    }
    // The next clip once a full period has passed since the last bullet.
    if (Reached(m_fireTimer, m_fireFrequence) && m_emitTimer == -1.0f) {
        m_emitTimer = 0.0f;
        AnimationPlay(m_fireAnimName, false, false);
    }
}

void SkillEmplacement::UpdateFire(float deltaTime) {
    (void)deltaTime;
    m_iBulletCombo += 1;
    // The shot is counted first, so with 20 planned shots the 21st is the first to be marked as
    // last.
    const bool lastShot = m_iBulletCombo > m_bulletEmitCount;
    EffectFireStart();
    EffectCartridgeEmit();
    PlayEffectLight();
    m_fireTimer = 0.0f;
    // Read before FireBarrels, because Launch gives this rotation to every bullet of the shot.
    // Without a spine the previous rotation stays.
    if (engine::SceneObject* spine = m_spine.Get()) m_bulletRotation = spine->GetTransform().Rotation();
    if (hitInfo)
        if (engine::Transform* t = GetTransform()) hitInfo->repelDirection = t->Forward();
    // Comes last: Launch copies hitInfo, so the push direction must be written before any bullet
    // leaves.
    FireBarrels(lastShot);
}

// A result that is null or not a Bullet comes out of the cast as null, which Launch takes as a
// shot to skip.
Bullet* SkillEmplacement::GetBulletFromBuffer() { return dynamic_cast<Bullet*>(m_bulletBuffer.GetObject()); }

void SkillEmplacement::Launch(Bullet* bullet, std::shared_ptr<Bullet::BulletAttribute> record,
                              engine::Transform* from, float distanceLife) {
    // A shot without a free bullet is skipped.
    if (!bullet || !bullet->GetSceneObject()) return;
    // Chosen at each shot, since a pooled bullet may have been fired before the turret changed
    // sides.
    bullet->Layer(clique == Clique::Computer ? GameLayer::BulletCollideEnemy
                                             : GameLayer::BulletCollidePlayer);
    // Every bullet deals the turret's hit, in a record of its own.
    if (std::shared_ptr<HitInfo> hit = GetHitInfo()) bullet->hitInfo = std::make_shared<HitInfo>(*hit);
    // Without a fire point the bullet leaves from the turret's own position.
    const engine::Vector3 at = from ? from->Position() : GetTransform()->Position();
    bullet->SetBullet(this, std::move(record), at, m_bulletRotation);
    bullet->Emit(distanceLife);
}

void SkillEmplacement::StartMuzzle(EffectParticleContinuous* muzzle, engine::Transform* at) {
    if (!muzzle) return;
    // TakeMuzzle moved the effect off the barrel, so it no longer follows the spine and needs the
    // barrel's pose before each start.
    if (at) {
        muzzle->GetTransform().Position(at->Position());
        muzzle->GetTransform().Rotation(at->Rotation());
    }
    muzzle->StartEmit(true);
}

void SkillEmplacement::EffectCartridgeEmit() {
    if (EffectAnimationEmitPool* pool = m_effectCartridge.Get()) pool->Emit();
}

void SkillEmplacement::PlayEffectLight() {
    EffectControl* light = m_effectLight.Get();
    engine::SceneObject* root = light ? light->Root() : nullptr;
    if (!root) return;
    const engine::Vector3 at = LightPosition();
    const engine::Vector3 own = root->GetTransform().Position();
    // Only x and z follow the barrel; the light keeps the height it was given in the template.
    root->GetTransform().Position({at.x, own.y, at.z});
    // StopEffectLight hides the light by switching this root off, so starting the effect alone
    // might not show it.
    root->SetActive(true);
    light->StartEmit(true);
}

void SkillEmplacement::StopEffectLight() {
    if (EffectControl* light = m_effectLight.Get())
        if (engine::SceneObject* root = light->Root()) root->SetActive(false);
}

EffectParticleContinuous* SkillEmplacement::TakeMuzzle(engine::Transform* firePoint) {
    // The muzzle effect is expected as the first child of the fire point; any other arrangement
    // gives a turret without one.
    if (!firePoint || firePoint->ChildCount() == 0) return nullptr;
    auto* muzzle = firePoint->GetChild(0)->GetObject().GetComponent<EffectParticleContinuous>();
    if (!muzzle) return nullptr;
    engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get();
    // Put under the effect root so that a flash already playing stays in place when the spine
    // turns.
    muzzle->GetTransform().SetParent(root ? &root->GetTransform() : nullptr, true);
    return muzzle;
}

void SkillEmplacement::TakeLight() {
    m_effectLight = EffectUnder<EffectControl>("EffectLight");
    // Stays dark until the first shot.
    StopEffectLight();
}

void SkillEmplacement::TakeSkillDamage() {
    std::optional<NumberSection<float>> atk =
        m_creator && m_creator->skillInfo ? m_creator->skillInfo->GetATK() : std::nullopt;
    // Without a skill attack value the hit keeps the damage it already had. The range is carried
    // over by both ends, not rolled here.
    if (atk && hitInfo) hitInfo->damage = MakeSection(atk->left, atk->right);
}

// ---- The single barrel ----

bool SoldierEmplacement::TakeSkillRecord() {
    // The cast also gives null when the hero has a skill record of another type or none at all.
    auto* record = m_creator ? dynamic_cast<const SkillArnoud*>(m_creator->skillInfo.get()) : nullptr;
    if (!record) {
        engine::Log::Error("SoldierEmplacement: its hero has no SkillArnoud record");
        return false;
    }
    // The record gives shots per minute.
    PeriodFromRate(record->fireFrequence, m_fireFrequence, "SoldierEmplacement");
    m_shootRange = record->range;
    // Set directly, because Initialize calls Duration afterwards and works out the shot count
    // there.
    m_duration = record->lifeTime;
    // A fixed value, unlike the twin barrels, which use the range; how far the bullet may go is
    // passed separately through Emit.
    bulletAttribute->life = 10.0f;
    bulletAttribute->effectHit = static_cast<int>(Defined::EFFECT_TYPE::EFFECT_HIT_5);
    bulletAttribute->damageType = Bullet::BULLET_DAMAGE_TYPE::MULTI;
    bulletAttribute->speed = record->speed;
    bulletAttribute->damageRange = record->damageRadius;
    TakeSkillDamage();
    return true;
}

void SoldierEmplacement::TakeParts() {
    auto object = [this](const char* path) -> engine::SceneObject* {
        engine::Transform* t = PartOf(path);
        return t ? &t->GetObject() : nullptr;
    };
    // A missing part is stored as null and costs only its own effect or position, not the whole
    // turret.
    m_spine = object("Model/Hips/Spine01");
    m_firePoint = object("Model/Hips/Spine01/FirePoint");
    m_effectFire = TakeMuzzle(PartOf("Model/Hips/Spine01/FirePoint"));
    TakeLight();
    m_effectLightPoint = object("Model/Hips/Spine01/EffectLightPoint");
    m_weaponBonePoint = object("Model/Hips/Spine01/Spine/Mouth");
    m_lastFireCharge = EffectUnder<EffectParticleContinuous>("Model/Hips/Spine01/LastFireCharge");
    m_effectAppear = EffectUnder<EffectParticleContinuous>("EffectAppear");
    m_effectDisappear = EffectUnder<EffectControl>("EffectDisappear");
}

void SoldierEmplacement::BuildBullets() {
    constexpr int kRecord = static_cast<int>(Bullet::BULLET_TYPE::EMPLACEMENT_LAST_FIRE);
    // Four seconds of shots.
    MakePooledBullets(kRecord, FourSecondsOfShots());
    // The one bullet of the last shot, in a holder of its own.
    auto record = DataCenter::Conf().GetBulletDataByIndex(kRecord);
    const engine::SceneObject* templ = record ? Bullet::LoadTemplate(record->fileNmae) : nullptr;
    // Kept out of the pool, so ordinary fire can never use it up. m_bullets still owns it.
    if (templ) m_lastFireBullet = MakeBullet(*templ, record->fileNmae, MakeBulletHolder(record->fileNmae));
}

void SoldierEmplacement::RegisterKindStates() {
    // Registered under this name for this kind alone; OnLastFire moves on to "Death" by itself.
    AddStepState("Skill", [this](AIState::AIPhase p, float dt) { OnLastFire(p, dt); });
}

void SoldierEmplacement::OnLastFire(AIState::AIPhase phase, float deltaTime) {
    if (phase == Phase::Enter) {
        m_timer = 0.0f;
        if (EffectParticleContinuous* charge = m_lastFireCharge.Get()) charge->StartEmit(true);
    } else if (phase == Phase::Update) {
        m_timer += deltaTime;
        // The charge effect gets one second before the closing shot. The bullet leaves in the same
        // frame as the clip starts, since FireCycle does not run in this state.
        if (Reached(m_timer, 1.0f)) {
            AnimationPlay(m_fireAnimName, false, false);
            UpdateFire(deltaTime);
            ChangeAIState("Death", false);
        }
    } else {
        // The exit phase: the count starts anew for the next use of the turret.
        m_iBulletCombo = 0;
    }
}

void SoldierEmplacement::FireBarrels(bool lastShot) { EmitBullet(m_shootRange, lastShot); }

void SoldierEmplacement::EmitBullet(float distanceLife, bool lastFire) {
    engine::SceneObject* point = m_firePoint.Get();
    engine::Transform* from = point ? &point->GetTransform() : nullptr;
    if (!lastFire) {
        // One attribute record is shared by the ordinary bullets, which is why the flag is changed
        // on a copy further down and not here.
        bulletAttribute->isPenetrate = false;
        Launch(GetBulletFromBuffer(), bulletAttribute, from, distanceLife);
        return;
    }
    // The piercing shot has a record of its own: ordinary bullets still flying keep stopping at what
    // they hit.
    Bullet* last = m_lastFireBullet;
    // The single bullet cannot be fired again while it is still out; null makes Launch skip the
    // shot.
    if (last && last->GetSceneObject() && last->GetSceneObject()->ActiveSelf()) last = nullptr;
    auto piercing = std::make_shared<Bullet::BulletAttribute>(*bulletAttribute);
    piercing->isPenetrate = true;
    Launch(last, piercing, from, distanceLife);
}

void SoldierEmplacement::EffectFireStart() {
    engine::SceneObject* point = m_firePoint.Get();
    StartMuzzle(m_effectFire.Get(), point ? &point->GetTransform() : nullptr);
}

engine::Vector3 SoldierEmplacement::LightPosition() const {
    engine::SceneObject* point = m_firePoint.Get();
    // The light sits at the muzzle, or at the turret itself when the model has no fire point.
    return point ? point->GetTransform().Position() : GetTransform()->Position();
}

// ---- The twin barrels ----

bool VasilyEmplacement::TakeSkillRecord() {
    // Null without a creator or with a skill of another type; the values from construction then
    // stay, the bullet record among them.
    auto* record = m_creator ? dynamic_cast<const SkillVasily*>(m_creator->skillInfo.get()) : nullptr;
    if (!record) {
        engine::Log::Error("VasilyEmplacement: its hero has no SkillVasily record");
        return false;
    }
    PeriodFromRate(record->fireFrequence, m_fireFrequence, "VasilyEmplacement");
    m_shootRange = record->range;
    m_duration = record->lifeTime;
    // Single hits: the attribute's damage type and range stay at their defaults.
    bulletAttribute->speed = record->speed;
    bulletAttribute->life = record->range;
    bulletAttribute->effectHit = record->effectHitType;
    // BuildBullets reads this to pick the template, one reason why the record is taken before the
    // bullets are made.
    m_bulletRecord = record->bulletType;
    TakeSkillDamage();
    return true;
}

void VasilyEmplacement::TakeParts() {
    auto object = [this](const char* path) -> engine::SceneObject* {
        engine::Transform* t = PartOf(path);
        return t ? &t->GetObject() : nullptr;
    };
    m_spine = object("Model/Spine01");
    m_firePointLeft = object("Model/Spine01/FirePointL");
    m_firePointRight = object("Model/Spine01/FirePointR");
    // Each barrel has its own muzzle effect, so the two flashes do not pull one another out of
    // place.
    m_effectFireLeft = TakeMuzzle(PartOf("Model/Spine01/FirePointL"));
    m_effectFireRight = TakeMuzzle(PartOf("Model/Spine01/FirePointR"));
    TakeLight();
    m_effectLightPoint = object("Model/Spine01/EffectLightPoint");
    m_weaponBonePointLeft = object("Model/Spine01/Spine/Mouth03");
    m_weaponBonePointRight = object("Model/Spine01/Spine/Mouth01");
    m_effectAppear = EffectUnder<EffectControl>("EffectAppear");
    m_effectDisappear = EffectUnder<EffectControl>("EffectDisappear");
}

// Every shot takes two bullets, so a period of 0.5 s needs 16 for the same four seconds.
void VasilyEmplacement::BuildBullets() { MakePooledBullets(m_bulletRecord, 2 * FourSecondsOfShots()); }

void VasilyEmplacement::FireBarrels(bool lastShot) {
    (void)lastShot;
    EmitBullet(m_shootRange);
}

void VasilyEmplacement::EmitBullet(float distanceLife) {
    for (const auto* point : {&m_firePointLeft, &m_firePointRight}) {
        engine::SceneObject* o = point->Get();
        // Each barrel asks the pool for its own bullet, so when one gets none the other can still
        // fire. Both bullets share the attribute record and the rotation taken in UpdateFire.
        Launch(GetBulletFromBuffer(), bulletAttribute, o ? &o->GetTransform() : nullptr, distanceLife);
    }
}

void VasilyEmplacement::EffectFireStart() {
    engine::SceneObject* left = m_firePointLeft.Get();
    engine::SceneObject* right = m_firePointRight.Get();
    StartMuzzle(m_effectFireLeft.Get(), left ? &left->GetTransform() : nullptr);
    StartMuzzle(m_effectFireRight.Get(), right ? &right->GetTransform() : nullptr);
}

engine::Vector3 VasilyEmplacement::LightPosition() const {
    engine::SceneObject* left = m_firePointLeft.Get();
    engine::SceneObject* right = m_firePointRight.Get();
    // Both barrels are needed to place the light; with one missing it falls back to the turret's
    // position.
    if (!left || !right) return GetTransform()->Position();
    const engine::Vector3 l = left->GetTransform().Position();
    const engine::Vector3 r = right->GetTransform().Position();
    return {(l.x + r.x) / 2.0f, l.y, l.z};
}

}  // namespace VornQel
