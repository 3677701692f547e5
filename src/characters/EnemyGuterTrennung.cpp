/*
 * Runs a boss whose skill rows are told apart by type: a charge (Dash), spins (Jump), a bouncing
 * rush (Throw) and an underground swim (Grab). A row is readied in OnReleaseSkillToBegin and
 * started in OnReleaseSkillBegin, which goes straight on to the Release state. From then on
 * OnReleaseSkillUpdate hands each frame to the handler for the row's type, and that handler walks
 * m_skillPhase from Enter through Update to Exit. The handlers share m_useSkillTimer,
 * m_useSkillCount, m_skillTarget and m_dashLastPos, so each one resets what it needs before
 * relying on it. OnReleaseSkillToEnd and OnReleaseSkillEnd then close the row.
 */
#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "combat/AIStateChase.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/EffectControl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {

using Phase = AIState::AIPhase;
using ColliderType = AttackCollider::AttackColliderType;

namespace {

// SetUpBoss looks this path up from the model's transform. If a bone on the way is missing,
// m_effectFloor stays unset and Update skips the floor effect.
constexpr const char* kFloorPath =
    "Dummy_All/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 R Hand/Bip01 Prop1/Weapon_Dummy_All/Weapon_Bone03/Fin_Bone03/floor";

// The swim turns the controller off and Surface turns it on again. An enemy without a controller
// is left as it is.
void SetController(Enemy& enemy, bool on) {
    if (engine::CharacterController* cc = enemy.m_characterController.Get()) cc->Enabled(on);
}

}  // namespace

void EnemyGuterTrennung::SetUpBoss() {
    // The chase keeps its place as the default state, but cannot be asked for by name.
    if (auto chase = std::dynamic_pointer_cast<AIStateChase>(GetAIState("Chase"))) {
        // The clip names have to be set while the state can still be fetched by name, so this
        // comes before the removal below.
        chase->animStartMoveName = GetAnimationName("StartMove", 1);
        chase->animStopMoveName = GetAnimationName("StopMove", 1);
    }
    // Update can still test for "Chase" afterwards, because InState compares the name of the
    // running state and does not look it up among the registered ones.
    RemoveAIState("Chase");
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    if (engine::Transform* fin = wrap->GetTransform().FindInChildren("Fin")) {
        // The fin stays hidden until UpdateSwim dives, and Surface hides it again.
        m_finSceneObject = &fin->GetObject();
        fin->GetObject().SetActive(false);
    }
    // Finds the named holder and moves it from the boss to the common effect root, so that a
    // splash stays where it was played while the boss moves on. The result is null when the holder
    // or its EffectControl is missing, which PlaySwimEffect accepts.
    auto swimEffect = [&](const char* name) -> EffectControl* {
        engine::Transform* holder = wrap->GetTransform().FindInChildren(name);
        EffectControl* effect =
            holder ? holder->GetObject().GetComponentInChildren<EffectControl>(true) : nullptr;
        if (!effect) return nullptr;
        if (engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get())
            holder->SetParent(&root->GetTransform(), true);
        effect->StopEmit();
        return effect;
    };
    m_effectSwimStart = swimEffect("SwimEffectStart");
    m_effectSwimEnd = swimEffect("SwimEffectEnd");
    if (engine::Transform* model = ModelTransform())
        if (engine::Transform* floor = model->Find(kFloorPath)) {
            // The object is remembered before it is hidden, since Update switches it on and off
            // through this handle.
            m_effectFloor = &floor->GetObject();
            floor->GetObject().SetActive(false);
        }
}

void EnemyGuterTrennung::LoadResources() {
    Enemy::LoadResources();
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::laceration_DOT, -1, -1);
}

void EnemyGuterTrennung::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    // Marks the boss as ready for a skill once its timer allows one. OnMelee then uses that mark
    // between two swings.
    EnemyKind::BossCountDown(*this, m_skillTimer);
    if (engine::SceneObject* floor = m_effectFloor.Get()) {
        // The floor effect shows while the boss chases and no upper-body clip plays. It is worked
        // out anew on each update, so leaving the chase needs no switch-off of its own.
        const bool upper = !animUpperBody.empty() && AnimationPlaying(animUpperBody);
        floor->SetActive(EnemyKind::InState(*this, "Chase") && !upper);
    }
}

void EnemyGuterTrennung::OnMelee(Phase phase) {
    Enemy::OnMelee(phase);
    // The base swing runs first, so the check for a finished attack clip sees the state that this
    // frame's swing has left.
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyGuterTrennung::OnSpecialAttack(Phase phase) { EnemyKind::BossSpecialAttack(*this, phase); }

void EnemyGuterTrennung::OnReleaseSkillToBegin() {
    const SkillRecord* skill = EnemyKind::ReadyOwnRow(*this);
    if (!skill) return;
    // For a dash the count is the number of legs, so 2 means out and back. For the swim it is used
    // up by DrillOut: the first call lowers 2 to 1 and dives again, the second reaches 0 and lets
    // the row finish.
    if (skill->type == SkillType::Dash || skill->type == SkillType::Grab) m_useSkillCount = 2;
    // Three spins: UpdateSpins lowers the count after each one. The bounce takes no count, because
    // it runs on time alone.
    if (skill->type == SkillType::Jump) m_useSkillCount = 3;
}

void EnemyGuterTrennung::OnReleaseSkillBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    // DrillOut comes through here as well, so phase and timer have to start afresh for a repeated
    // dive.
    m_skillPhase = Phase::Enter;
    m_useSkillTimer = 0.0f;
    if (skill->type == SkillType::Dash || skill->type == SkillType::Jump) {
        // The dash and the spins aim while the ready clip plays, so they need a target now. The
        // swim draws its own when it dives.
        m_skillTarget = EnemyKind::Nearest(*this);
        EnemyKind::PlayRowClip(*this, skill->animReady, false, 0.1f);
        EnemyKind::Effect(*this, "AttackIndicate");
        OnReleaseSkillToUpdate();
    } else {
        EnemyKind::PlayRowClip(*this, skill->animReady, false, 0.1f);
        OnReleaseSkillToUpdate();
        PlaySwimEffect(m_effectSwimStart.Get());
    }
}

// Goes to Release without waiting for the ready clip. The Enter phase of each handler does that
// waiting, by watching the lower-body clip.
void EnemyGuterTrennung::OnReleaseSkillToUpdate() {
    m_releaseSkillState = ReleaseSkillState::Release;
    SetSkillHitInfo();
}

void EnemyGuterTrennung::PlaySwimEffect(EffectControl* effect) {
    engine::Transform* self = GetTransform();
    if (!effect || !self) return;
    // The effect no longer follows the boss once it hangs under the effect root, so it is brought
    // to the boss before it starts to emit.
    effect->GetTransform().Position(self->Position());
    effect->StartEmit(true);
}

// Gives the ground distance from m_dashLastPos, leaving height out: a move of 3 along x and 4
// along z counts as 5 whatever y does. Callers store the position at the end of a frame, so the
// next call measures just that next frame's move. A small result means that something blocked the
// boss.
float EnemyGuterTrennung::MovedSinceLastFrame() const {
    engine::Transform* self = GetTransform();
    if (!self) return 0.0f;
    const engine::Vector3 d = self->Position() - m_dashLastPos;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

void EnemyGuterTrennung::OnReleaseSkillUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    const float dt = engine::Clock::DeltaTime();
    switch (skill->type) {
        case SkillType::Dash:
            UpdateDash(*skill, dt);
            break;
        case SkillType::Jump:
            UpdateSpins(*skill, dt);
            break;
        case SkillType::Throw:
            UpdateBounce(*skill, dt);
            break;
        case SkillType::Grab:
            UpdateSwim(*skill, dt);
            break;
    }
}

void EnemyGuterTrennung::UpdateDash(const SkillRecord& skill, float dt) {
    engine::Transform* self = GetTransform();
    if (!self) return;
    switch (m_skillPhase) {
        case Phase::Enter:
            m_useSkillTimer += dt;
            // The boss turns with its target for the first second of the wind-up. After that the
            // heading is fixed, which leaves time to step aside if the clip is longer.
            if (m_useSkillTimer < 1.0f) EnemyKind::Face(*this, m_skillTarget);
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            // The timer changes its meaning here: in Enter it counted seconds, in Update it adds
            // up units travelled. Without the reset the wind-up time would shorten the first leg.
            m_useSkillTimer = 0.0f;
            m_dashLastPos = self->Position();
            EnemyKind::PlayRowClip(*this, skill.animProcess, true, 0.1f);
            EnemyKind::Effect(*this, "Dash");
            m_skillPhase = Phase::Update;
            MakeBleeding();
            break;
        case Phase::Update: {
            SetAttackCollider(true, ColliderType::Dash, -1);
            const float step = skill.speed * dt;
            // This adds the distance asked for, not the distance made. At a speed of 10 and a
            // frame of 0.02 s it grows by 0.2, so 12 units take 60 frames. Against a wall it would
            // keep growing, hence the separate test on the real movement.
            m_useSkillTimer += step;
            EnemyKind::MoveForward(*this, step);
            // A leg ends after 12 units, or at once against a wall.
            if (m_useSkillTimer >= kDashLeg || MovedSinceLastFrame() < kBlocked) {
                // From a count of 2 the first leg leaves 1, so the boss turns round and runs back.
                // The second leaves 0 and goes on to the end clip.
                m_useSkillCount -= 1;
                if (m_useSkillCount < 1) {
                    EnemyKind::StopEffect(*this, "Dash");
                    SetAttackCollider(false, ColliderType::Dash, -1);
                    EnemyKind::PlayRowClip(*this, skill.animEnd, false, 0.1f);
                    m_frenzyBreak = false;
                    m_skillPhase = Phase::Exit;
                } else {
                    m_useSkillTimer = 0.0f;
                    // A half turn about the world's vertical axis sends the next leg back along
                    // the same line.
                    self->Rotate({0.0f, 180.0f, 0.0f}, engine::Transform::Space::World);
                }
            }
            // Stored after the move and the test, so that the next frame compares against where
            // this one ended.
            m_dashLastPos = self->Position();
            break;
        }
        case Phase::Exit:
            if (!EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
            break;
    }
}

void EnemyGuterTrennung::UpdateSpins(const SkillRecord& skill, float dt) {
    switch (m_skillPhase) {
        case Phase::Enter:
            m_useSkillTimer += dt;
            if (m_useSkillTimer < 1.0f) EnemyKind::Face(*this, m_skillTarget);
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            EnemyKind::Effect(*this, "Burn");
            EnemyKind::PlayRowClip(*this, skill.animProcess, false, 0.1f);
            m_skillPhase = Phase::Update;
            break;
        case Phase::Update:
            EnemyKind::MoveForward(*this, skill.speed * dt);
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            // Enter has already started the first spin. From 3 the count falls to 2 and 1, each
            // starting another spin, and then to 0, which starts the end clip.
            m_useSkillCount -= 1;
            if (m_useSkillCount > 0) {
                EnemyKind::PlayRowClip(*this, skill.animProcess, false, 0.1f);
                if (!m_skillTarget) m_skillTarget = EnemyKind::Nearest(*this);
                // The boss turns to the target between spins, and holds its heading during each of
                // them.
                EnemyKind::Face(*this, m_skillTarget);
            } else {
                EnemyKind::PlayRowClip(*this, skill.animEnd, false, 0.1f);
                m_frenzyBreak = false;
                m_skillPhase = Phase::Exit;
            }
            break;
        case Phase::Exit:
            // The boss keeps gliding through the end clip for as long as this flag is unset. It is
            // cleared on the way into Exit, so a value left by an earlier skill cannot stop the
            // glide.
            if (!m_frenzyBreak) EnemyKind::MoveForward(*this, skill.speed * dt);
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            EnemyKind::StopEffect(*this, "Burn");
            OnReleaseSkillToEnd();
            break;
    }
}

void EnemyGuterTrennung::UpdateBounce(const SkillRecord& skill, float dt) {
    engine::Transform* self = GetTransform();
    if (!self) return;
    switch (m_skillPhase) {
        case Phase::Enter:
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            m_useSkillTimer = 0.0f;
            m_dashLastPos = self->Position();
            EnemyKind::PlayRowClip(*this, skill.animProcess, true, 0.1f);
            m_skillPhase = Phase::Update;
            EnemyKind::Effect(*this, "Thud");
            // The boss aims once. From here on the heading changes through the turns at obstacles
            // alone.
            EnemyKind::Face(*this, m_skillTarget);
            MakeBleeding();
            break;
        case Phase::Update:
            SetAttackCollider(true, ColliderType::Thud, -1);
            EnemyKind::MoveForward(*this, skill.speed * dt);
            // Here the timer counts seconds, unlike in the dash, so the rush lasts equally long
            // however often it is blocked.
            m_useSkillTimer += dt;
            if (m_useSkillTimer >= kBounceTime) {
                EnemyKind::StopEffect(*this, "Thud");
                SetAttackCollider(false, ColliderType::Thud, -1);
                EnemyKind::PlayRowClip(*this, skill.animEnd, false, 0.1f);
                m_frenzyBreak = false;
                m_skillPhase = Phase::Exit;
            } else if (MovedSinceLastFrame() < kBlocked) {
                self->Rotate({0.0f, kBounceTurn, 0.0f}, engine::Transform::Space::World);
            }
            m_dashLastPos = self->Position();
            break;
        case Phase::Exit:
            if (!EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
            break;
    }
}

void EnemyGuterTrennung::UpdateSwim(const SkillRecord& skill, float dt) {
    engine::Transform* self = GetTransform();
    if (!self) return;
    switch (m_skillPhase) {
        case Phase::Enter: {
            if (EnemyKind::LowerBodyPlaying(*this)) break;
            m_useSkillTimer = 0.0f;
            EnemyKind::PlayRowClip(*this, skill.animProcess, true, 0.1f);
            m_skillPhase = Phase::Update;
            GameBattle* battle = GameBattle::Instance();
            m_skillTarget = battle ? battle->GetRandomObjFromTargetList(this, false) : nullptr;
            // From here until Surface the boss has no controller, shows its fin and is itself
            // invisible. Those three changes belong together and are undone together.
            SetController(*this, false);
            if (engine::SceneObject* fin = m_finSceneObject.Get()) fin->SetActive(true);
            Visible(false);
            break;
        }
        case Phase::Update: {
            // Underground the boss passes under everything: its transform moves, not its controller.
            const engine::Vector3 f = self->Forward();
            // The vertical part of the heading is dropped, so the boss keeps its height while it
            // swims.
            self->Position(self->Position() + engine::Vector3{f.x, 0.0f, f.z} * (skill.speed * dt));
            // Turning towards the target on every frame makes the swim a pursuit. The step above
            // still used the heading of the frame before.
            EnemyKind::Face(*this, m_skillTarget);
            m_useSkillTimer += dt;
            engine::Transform* at = m_skillTarget ? m_skillTarget->GetTransform() : nullptr;
            float distance = 0.0f;
            if (at) {
                const engine::Vector3 d = at->Position() - self->Position();
                distance = std::sqrt(d.x * d.x + d.z * d.z);
            }
            // The swim goes on while time is left, a target has a transform and that target is
            // still far enough away. With no target it ends on the first frame, and a target that
            // outruns the boss is given up at kSwimTime.
            if (m_useSkillTimer < kSwimTime && at && distance >= kSurfaceDistance) break;
            Surface();
            break;
        }
        case Phase::Exit:
            if (!EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
            break;
    }
}

void EnemyGuterTrennung::Surface() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    EnemyKind::Effect(*this, "Fire");
    EnemyKind::Effect(*this, "Fire_02");
    EnemyKind::PlayRowClip(*this, skill->animEnd, false, 0.1f);
    // The end clip is already playing at this point, so the Exit phase has something to wait for
    // and does not close the row at once.
    m_skillPhase = Phase::Exit;
    SetController(*this, true);
    if (engine::SceneObject* fin = m_finSceneObject.Get()) fin->SetActive(false);
    Visible(true);
    PlaySwimEffect(m_effectSwimEnd.Get());
}

void EnemyGuterTrennung::OnReleaseSkillToEnd() { m_releaseSkillState = ReleaseSkillState::End; }

void EnemyGuterTrennung::OnReleaseSkillEnd() { EnemyKind::FinishSkill(*this); }

// Reached by name through InvokeMethod. While the count lasts it restarts the same row from its
// ready clip. On the last call it does nothing more, and the Exit phase closes the row.
void EnemyGuterTrennung::DrillOut() {
    m_useSkillCount -= 1;
    if (m_useSkillCount <= 0 || !CurrentSkill()) return;
    m_releaseSkillState = ReleaseSkillState::Ready;
    OnReleaseSkillBegin();
}

void EnemyGuterTrennung::MakeBleeding() {
    // The list of the record in use, which every copy handed out shares: the bleeding stays on it for
    // the boss's later skills.
    std::shared_ptr<HitInfo> own = skillAttack ? skillHitInfo : hitInfo;
    // During a skill the bleeding goes on the skill's hit record, otherwise on the normal one. If
    // that record is missing there is nothing to add to.
    if (!own) return;
    if (!own->buffs) own->buffs = std::make_shared<HitInfo::BuffList>();
    // A draw of 3 becomes -0.03. Each value comes from this one expression on a whole number, so
    // equal draws give exactly equal floats and the == below is reliable.
    const float value = -static_cast<float>(engine::Random::Range(2, 6)) * 0.01f;
    // One bleeding per strength: the strongest still wins, and the list stays bounded however long the
    // boss lives.
    for (const std::shared_ptr<Buff>& b : *own->buffs)
        if (b && b->affectType == Buff::AffectType::Bleeding && b->m_value == value) return;
    own->buffs->push_back(std::make_shared<Buff>(Buff::AffectType::Bleeding, value, 0.5f, 5.0f,
                                                 Buff::CalcType::Percentage, 0.0f));
}

// Returns true for the two names handled here. Any other name goes to the base class, whose answer
// is passed on.
bool EnemyGuterTrennung::InvokeMethod(const std::string& methodName) {
    if (methodName == "DrillOut") {
        DrillOut();
    } else if (methodName == "FrenzyBreak") {
        FrenzyBreak();
    } else {
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

}  // namespace VornQel
