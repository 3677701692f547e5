/*
 * Runs a creature that wanders near the player and vanishes after a time; it has no attack state.
 * Its basic state alternates between walking to a random point and standing still, while Update
 * compares its age with disappearTime and forces the disappear state. Vanishing goes from a ready
 * clip to a process clip started by a named call, then the model is hidden and a second later the
 * object is destroyed. Reset must run before the first Update, because it sets the moment from
 * which the age is counted.
 */
#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "characters/EnemyCharacters.h"
#include "combat/AIStateDeath.h"
#include "combat/AIStateHurt.h"
#include "combat/EffectPlayManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavComponents.h"

namespace VornQel {
namespace {

float Now() { return static_cast<float>(engine::Clock::RealtimeSinceStartup()); }

}  // namespace

void EnemyGoldenGoblin::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                   const engine::Vector3& position, const engine::Quaternion& rotation,
                                   int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    using C = AIState::Controller;
    // Drops the states set up by the base class, so that only the four added below remain.
    ClearAIState();
    auto hurt = std::make_shared<AIStateHurt>(this, "Hurt", C::System);
    hurt->m_hurtTime = 0.0f;
    hurt->SetCustomFunc([this](AIState::AIPhase phase) { OnHurtState(phase); });
    auto basic = std::make_shared<AIState>(this, "PersonBasicLogicState", C::System);
    basic->SetCustomFunc([this](AIState::AIPhase phase) { OnPersonBasicLogicState(phase); });
    auto disappear = std::make_shared<AIState>(this, "DisappearState", C::System);
    disappear->SetCustomFunc([this](AIState::AIPhase phase) { OnDisappearState(phase); });
    AddAIState("Death", std::make_shared<AIStateDeath>(this, "Death", C::System));
    AddAIState("Hurt", hurt);
    AddAIState("PersonBasicLogicState", basic);
    AddAIState("DisappearState", disappear);
    SetDefaultAIState(basic);
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    m_range = NumberSection<float>(-10.0f, 10.0f);
    // Its clips and timings come from two skill rows; a table without them is refused here and the goblin
    // keeps its own timings rather than reading past the rows.
    if (!skillInfos || skillInfos->list.size() < 2) {
        engine::Log::Error("EnemyGoldenGoblin: the enemy table gives it " +
                           std::to_string(skillInfos ? skillInfos->list.size() : 0) +
                           " skill rows, two are needed; it keeps its default timings");
        return;
    }
    // The first row gives the clip names and the second the timings, held in fields named for
    // other uses: attackRange is the standing time, speed the walking time and damage the age at
    // which it starts to vanish.
    const SkillRecord& clips = skillInfos->list[0];
    const SkillRecord& times = skillInfos->list[1];
    disappearReadyAnim = clips.animReady;
    disappearProcessAnim = clips.animProcess;
    stayTime = times.attackRange;
    runTime = times.speed;
    aliveTime = times.time;
    disappearTime = times.damage;
}

void EnemyGoldenGoblin::Reset() {
    Enemy::Reset();
    appearTime = Now();
    // A negative value means it has not vanished yet; otherwise this is the moment it did. Left
    // over from an earlier life, it would send the goblin straight to the final wait before
    // Destroy.
    bAlreadyDisappearTime = -1.0f;
    NegativeAffectEnable(false);
}

void EnemyGoldenGoblin::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    if (!Alive()) return;
    const auto& state = GetCurrentAIState();
    // The name test keeps the switch from being made again on every frame, which could start the
    // ready clip over and over.
    if (Now() - appearTime > disappearTime && (!state || state->name != "DisappearState"))
        SwitchFSM(GetAIState("DisappearState"));
}

bool EnemyGoldenGoblin::InvokeMethod(const std::string& methodName) {
    if (methodName == "DisaapearAnimationPartIFinished") {
        DisaapearAnimationPartIFinished();
        return true;
    }
    return Enemy::InvokeMethod(methodName);
}

engine::Vector3 EnemyGoldenGoblin::CalTargetPos(Player* hero) {
    engine::Transform* t = hero ? hero->GetTransform() : nullptr;
    // Without a hero the target is the goblin's own position, so it does not set off anywhere.
    if (!t) return GetTransform() ? GetTransform()->Position() : engine::Vector3{};
    const float x = engine::Random::Range(m_range.left, m_range.right);
    const float z = engine::Random::Range(m_range.left, m_range.right);
    const float k = static_cast<float>(engine::Random::Range(2, 5));
    const engine::Vector3 local = engine::Vector3{x, 0.0f, z} - t->Forward() * k;
    return t->TransformPoint(local);
}

void EnemyGoldenGoblin::stateToMove() {
    GameBattle* battle = GameBattle::Instance();
    // Player and target point are chosen once per walk. A hero who moves meanwhile is taken into
    // account only when the next walk begins.
    m_aroundTarget = battle ? battle->GetPlayer() : nullptr;
    m_targetPosition = CalTargetPos(m_aroundTarget);
    m_phase = Phase::Move;
    m_time = 0.0f;
    if (engine::Transform* self = GetTransform()) self->LookAt(m_targetPosition);
    AnimationCrossFade("Forward", true, false, 0.2f);
    if (HasNavigation()) {
        SetNavSpeed(MoveSpeed());
        SetNavDesination(m_targetPosition);
    }
}

void EnemyGoldenGoblin::updatePaseMove() {
    engine::NavAgent* agent = m_navMeshAgent.Get();
    if (!HasNavigation() || !agent) return;
    SetNavDesination(m_targetPosition);
    engine::Transform* self = GetTransform();
    if (self) self->LookAt(m_targetPosition);
    m_time += engine::Clock::DeltaTime();
    const bool arrived = agent->RemainingDistance() <= 0.0f;
    // Height is left out, so a target point above or below the ground still counts as reached.
    const bool onPoint =
        self && self->Position().x == m_targetPosition.x && self->Position().z == m_targetPosition.z;
    // The time limit matters when the point cannot be reached: with a runTime of 3 the walk ends
    // after three seconds wherever the goblin is.
    if (arrived || onPoint || m_time >= runTime) {
        m_time = 0.0f;
        stateToStay();
    }
}

void EnemyGoldenGoblin::stateToStay() {
    m_stayTime = 0.0f;
    m_phase = Phase::Stay;
    AnimationCrossFade("Idle", true, false, 0.2f);
    if (HasNavigation()) StopNav(true);
}

// After stayTime a new walk begins with a new point, so the two phases follow each other until
// another state takes over.
void EnemyGoldenGoblin::updatePhaseStay() {
    m_stayTime += engine::Clock::DeltaTime();
    if (m_stayTime < stayTime) return;
    m_stayTime = 0.0f;
    stateToMove();
}

void EnemyGoldenGoblin::OnPersonBasicLogicState(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        // Entry starts a new walk whatever phase was left behind, for example on coming back from
        // another state.
        stateToMove();
    } else if (phase == AIState::AIPhase::Update) {
        if (m_phase == Phase::Move)
            updatePaseMove();
        else
            updatePhaseStay();
    }
}

void EnemyGoldenGoblin::OnDisappearState(AIState::AIPhase phase) {
    if (phase == AIState::AIPhase::Enter) {
        if (HasNavigation()) StopNav(true);
        // Only the ready clip starts here. The process clip follows when
        // DisaapearAnimationPartIFinished is called by name, and the updates below wait for it.
        AnimationCrossFade(disappearReadyAnim, false, false, 0.2f);
        return;
    }
    if (phase != AIState::AIPhase::Update) return;
    const float now = Now();
    if (bAlreadyDisappearTime < 0.0f) {
        // The clip must be playing and the goblin old enough. With disappearTime 10 and aliveTime
        // 12, the ready clip starts just after 10 seconds, but the vanishing comes no earlier than
        // 12.
        if (!disappearProcessAnim.empty() && AnimationPlaying(disappearProcessAnim) &&
            now - appearTime >= aliveTime) {
            bAlreadyDisappearTime = now;
            if (effectPlayManager) effectPlayManager->PlayEffect("Clown_disappear", false);
            // The vanish clip plays out once more and stops.
            if (engine::AnimationState* clip = GetAnimationState(disappearProcessAnim))
                clip->WrapMode(engine::WrapMode::Once);
            // Lifting the model far out of sight hides it while the object stays active, so this
            // state keeps updating and can destroy it later.
            if (engine::Transform* model = ModelTransform())
                model->LocalPosition(model->LocalPosition() + engine::Vector3{0.0f, 10000.0f, 0.0f});
            if (engine::SceneObject* bar = m_hpBar.Get()) bar->SetActive(false);
        }
        return;
    }
    // Reached from the update after the vanishing: a goblin gone at 20.0 is destroyed on the first
    // update past 21.0.
    if (now - bAlreadyDisappearTime > 1.0f) {
        if (engine::SceneObject* bar = m_hpBar.Get()) bar->SetActive(false);
        Destroy(false);
    }
}

// Hands over from the ready clip to the process clip. OnDisappearState checks that this clip is
// playing, so without this call the goblin would stay in the disappear state.
void EnemyGoldenGoblin::DisaapearAnimationPartIFinished() {
    AnimationCrossFade(disappearProcessAnim, true, false, 0.2f);
}

}  // namespace VornQel
