/*
 * Runs an enemy from set-up to removal. Initialize loads and scales the enemy's numbers and builds
 * its AI states; Reset then starts each pooled life from the values kept in baseAttribute. Each
 * frame Update moves the states, skills and special attributes on and keeps the hp bar in place,
 * while OnHit adjusts an incoming hit, passes it to the base class and plays out its consequences.
 * Both can lead to OnDeath, where m_deathHandled lets the kill count, clean-up and drop happen
 * once per life. OnDeathOver then calls Destroy, which reports the loss to the spawn point and the
 * battle.
 */
#include "battle/Enemy.h"

#include <algorithm>
#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/QelHalfStaticObject.h"
#include "battle/QelObjectBuffer.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UIControlManager.h"
#include "combat/AIStateBorn.h"
#include "combat/AIStateChase.h"
#include "combat/AIStateDeath.h"
#include "combat/AIStateFrozen.h"
#include "combat/AIStateGuard.h"
#include "combat/AIStateHurt.h"
#include "combat/AIStateIdle.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateStun.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectPlayCombie.h"
#include "combat/Gold.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/EnumName.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "sound/AudioManager.h"
#include "sound/BackgroundMusicManager.h"

namespace VornQel {
namespace {

// Seconds the bar stays up after a hit: OnHit sets the timer to zero and Update hides the bar once
// the timer reaches this.
constexpr float kHpBarShowTime = 2.0f;
constexpr float kPi = 3.14159265f;

// Registers the name on the first miss, so the second Find can return the entry; names already
// known are not registered again.
engine::Shader KnownShader(const char* shaderName) {
    if (!engine::Shader::Find(shaderName)) engine::Shader::Register(shaderName);
    return engine::Shader::Find(shaderName);
}

// A Slider is preferred and a plain ProgressBar is the fallback. The result is null when the
// object is null or has neither, so callers test it before setting a value.
engine::ui::ProgressBar* BarOf(engine::SceneObject* bar) {
    if (!bar) return nullptr;
    if (auto* slider = bar->GetComponent<engine::ui::Slider>()) return slider;
    return bar->GetComponent<engine::ui::ProgressBar>();
}

}  // namespace

// Falls back to level 1 when no level is selected; the scaling in SetAttribute uses level - 1, so
// the fallback leaves the table values unscaled.
int Enemy::SelectedLevel() {
    const auto& level = DataCenter::Conf().GetCurrentGameLevelData();
    return level ? level->level : 1;
}

std::string Enemy::Name(EnemyType type) {
    return SequentialName(type, {"Zombie",
                                 "ZombieBomb",
                                 "ZombieNurse",
                                 "Haoke",
                                 "Wrestler",
                                 "FatCook",
                                 "PolicemanPistol",
                                 "PolicemanShotgun",
                                 "Pestilence",
                                 "Cowboy",
                                 "Hook",
                                 "DeadLight",
                                 "Spore",
                                 "GuterTrennung",
                                 "Butcher",
                                 "Blaze",
                                 "PestilenceJar",
                                 "ZombieNurse_Purple",
                                 "Haoke_Purple",
                                 "FatCook_Purple",
                                 "Pestilence_Purple",
                                 "Cowboy_Purple",
                                 "DeadLight_Purple",
                                 "Spore_Purple",
                                 "Butcher_Purple",
                                 "Blaze_Purple",
                                 "PestilenceJar_Purple",
                                 "Zombie_Purple",
                                 "ZombieBomb_Purple",
                                 "GoldenGoblin",
                                 "Eva",
                                 "Shepard"});
}

Enemy::Enemy() = default;

// Returns null without a skill list or with an index outside it, which includes the -1 that
// OnDeath sets. The pointer leads into skillInfos->list, so don't hold it across SetAttribute,
// which replaces that list.
const SkillRecord* Enemy::CurrentSkill() const {
    if (!skillInfos || currentSkill < 0 || currentSkill >= static_cast<int>(skillInfos->list.size()))
        return nullptr;
    return &skillInfos->list[static_cast<std::size_t>(currentSkill)];
}

// ---- Life ----

void Enemy::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                       const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    NPC::Initialize(templ, objectName, position, rotation, layer);
    // Drawn once for the object's whole life.
    m_usedSkillCount = 0;
    m_useSkillCD = engine::Random::Range(DataConf::s_statics.enemySkillCdTime.left,
                                         DataConf::s_statics.enemySkillCdTime.right);
    // Must come before the states are built: the chase state below is given the MoveSpeed() set
    // here, difficulty factor included.
    SetAttribute();
    SetAnimationsMixing();
    m_materials.clear();
    if (engine::SceneObject* model = ModelObject())
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(false))
            for (const std::shared_ptr<engine::Material>& m : r->Materials()) m_materials.push_back(m);
    m_shaderDiffuse = KnownShader("Brenik/Character/COL");
    m_shaderModelEdge = KnownShader("Brenik/Model/ModelEdge");
    // The common states.
    using C = AIState::Controller;
    auto idle = std::make_shared<AIStateIdle>(this, "Idle", C::System);
    auto guard = std::make_shared<AIStateGuard>(this, "Guard", C::System);
    guard->m_range = 10.0f;
    auto chase = std::make_shared<AIStateChase>(this, "Chase", C::System);
    chase->SetChase(1000.0f, MoveSpeed(), MoveSpeed());
    chase->animName = GetAnimationName("Move", 1);
    animLowerBody = chase->animName;
    auto born = std::make_shared<AIStateBorn>(this, "Born", C::System);
    // Empties the state map first, so a repeated Initialize doesn't mix states of an earlier
    // set-up with the new ones.
    ClearAIState();
    AddAIState("Idle", idle);
    AddAIState("Guard", guard);
    AddAIState("Chase", chase);
    AddAIState("Hurt", std::make_shared<AIStateHurt>(this, "Hurt", C::System));
    AddAIState("Repel", std::make_shared<AIStateRepel>(this, "Repel", C::System));
    AddAIState("Death", std::make_shared<AIStateDeath>(this, "Death", C::System));
    AddAIState("Born", born);
    AddAIState("Stun", std::make_shared<AIStateStun>(this, "Stun", C::System));
    AddAIState("Frozen", std::make_shared<AIStateFrozen>(this, "Frozen", C::System));
    // Chase is the default that Reset switches to. Born, entered on the next line, therefore lasts
    // only until Reset or another state change.
    SetDefaultAIState(chase);
    SwitchFSM(born);
    // While this is false, OnMelee answers a finished attack interval with another blow instead of
    // changing to "Shoot".
    shootAble = false;
    meleeAble = true;
    hitRate = 100;
    dodgeRate = 0;
    ClearSpawnData();
    m_deathHandled = false;
}

// Works in three passes: copy the table row, scale it by level and difficulty, then write the
// scaled results back to baseAttribute for Reset. It starts from the row again on each call, so
// repeated calls don't compound the scaling.
void Enemy::SetAttribute() {
    std::shared_ptr<const DataConf::EnemyData> row = DataCenter::Conf().GetEnemyDataByType(enemyType);
    if (!row) {
        // Without a row the enemy keeps what it has; the table is expected to hold every pooled type.
        engine::Log::Error("SetAttribute: no enemy record for " + Name(enemyType));
        return;
    }
    const int level = SelectedLevel();
    // Holds zero only until the scaled maximum is known; the real value is stored at the end of
    // the method.
    baseAttribute.hpMax = 0;
    baseAttribute.moveSpeed = row->moveSpeed;
    baseAttribute.damage = row->damage;
    baseAttribute.attackFrequence = row->attackPrequence;
    baseAttribute.critDamage = row->critDamage;
    baseAttribute.proCritical = static_cast<float>(row->proCritical);
    baseAttribute.proStun = row->proStun;
    eliteScale = row->eliteScale;
    bossScale = row->bossScale;
    enemyName = row->name;
    hpMax = row->hp;
    Hp(row->hp);
    MoveSpeed(row->moveSpeed);
    // The own hit.
    hitInfo->damage = MakeSection(baseAttribute.damage.left, baseAttribute.damage.right);
    hitInfo->repelTime = row->repelTime;
    hitInfo->repelDistance = MakeSection(row->repelDis.left, row->repelDis.right);
    hitInfo->hitRate = 100;
    critRate = static_cast<std::uint16_t>(row->proCritical);
    critDamage = row->critDamage;
    hitInfo->critRate = static_cast<float>(row->proCritical);
    // critDamage is a factor in the row but becomes an amount here: a lower damage of 10 with a
    // factor of 2 gives 10 + 10 * 2 = 30.
    hitInfo->critDamage = hitInfo->damage->left + hitInfo->damage->left * critDamage;
    m_proFirstAttackLose = static_cast<float>(row->proFirstAttackLose);
    // Level scaling; the product of levels and hp in whole numbers.
    const int levelHp = (level - 1) * row->hp;
    hpMax = static_cast<int>(static_cast<float>(row->hp) + static_cast<float>(levelHp) * 0.07f);
    Hp(hpMax);
    // Damage grows by 5% per level above the first: at level 11 f is 0.5, so a range of 10 to 20
    // becomes 15 to 30.
    const float f = static_cast<float>(level - 1) * 0.05f;
    const NumberSection<float> d = *hitInfo->damage;
    hitInfo->damage = MakeSection(d.left + d.left * f, d.right + d.right * f);
    // Only speed depends on the mode: a speed of 4 becomes 4.6 on Hard and 5 on Hell. It is
    // applied before the speed is saved to baseAttribute, so Reset brings back the raised speed
    // without multiplying again.
    const Defined::LevelMode mode = DataCenter::State().selectLevelMode();
    if (mode == Defined::LevelMode::Hard) MoveSpeed(MoveSpeed() * 1.15f);
    if (mode == Defined::LevelMode::Hell) MoveSpeed(MoveSpeed() * 1.25f);
    // Snapshots of the fully scaled values, so they must follow both the level and the mode steps.
    m_hpNormal = m_hp;
    m_damageNormal = *hitInfo->damage;
    m_speedNormal = MoveSpeed();
    hitInfo->critDamage = row->damage.left + row->damage.left * baseAttribute.critDamage;
    skillHitInfo->critRate = static_cast<float>(critRate);
    if (row->skillInfos) {
        // Each enemy gets a list of its own built from the row, so changes to its skill records
        // stay with it.
        auto skills = std::make_shared<Skills>();
        for (const DataConf::SkillInfo& s : *row->skillInfos) skills->list.emplace_back(s);
        skillInfos = std::move(skills);
    } else {
        // A row without skills must also drop a list left by an earlier type; CurrentSkill then
        // returns null.
        skillInfos.reset();
    }
    m_attFrequency = baseAttribute.attackFrequence;
    // From here on the base critical damage is absolute.
    baseAttribute.hpMax = hpMax;
    baseAttribute.moveSpeed = MoveSpeed();
    baseAttribute.damage = *hitInfo->damage;
    baseAttribute.proCritical = hitInfo->critRate;
    baseAttribute.critDamage = hitInfo->critDamage;
}

// Undoes what the last life changed, without reading the table again. It relies on SetAttribute
// having filled baseAttribute.
void Enemy::Reset() {
    hpMax = baseAttribute.hpMax;
    MoveSpeed(baseAttribute.moveSpeed);
    m_attFrequency = baseAttribute.attackFrequence;
    hitInfo->damage = MakeSection(baseAttribute.damage.left, baseAttribute.damage.right);
    hitInfo->critRate = baseAttribute.proCritical;
    hitInfo->critDamage = baseAttribute.critDamage;
    // A pooled enemy starts each life with its own dodge, not one an aura left on it.
    isEndure = false;
    isIgnoreSkillDamage = false;
    dodgeRate = 0;
    links.clear();
    // Arms OnDeath again; if this stayed true, the next death of this pooled enemy would give no
    // kill, drop or clean-up.
    m_deathHandled = false;
    QelActiveObject::Reset();
    m_bRage = false;
    SwitchFSM(GetDefaultAIState());
    SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    SetSpecialAttibute();
    // Comes after the speed has been restored, because the clip speed is worked out from
    // m_moveSpeed.
    UpdateAnimationSpeed(isBoss || eliteType != EnemyEliteType::None);
    GameBattle* battle = GameBattle::Instance();
    if (isBoss)
        if (BackgroundMusicManager* music = BackgroundMusicManager::Instance())
            music->PlayBackgroundMusic(BackgroundMusicManager::MusicType::BGM_BOSS);
    // A living target is never replaced.
    if (battle && (isBoss || eliteType != EnemyEliteType::None)) {
        // When a second elite appears while the first is alive, the panel stays with the first. A
        // later boss or elite takes it over in its own Reset, once the shown target is dead.
        QelActiveObject* shown = battle->UIVisableTarget;
        if (!shown || !shown->Alive()) {
            battle->UIVisableTarget = this;
            if (engine::SceneObject* panel = battle->m_UITargetPanel.Get()) {
                panel->SetActive(true);
                if (auto* ui = panel->GetComponent<BattleUIEvent>()) ui->SetTarget(this);
            }
        }
    }
    // OnDeath switches the agent off, so it has to be switched on again here before movement
    // resumes. Bosses and elites do no local avoidance and don't steer around other agents.
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) {
        agent->Enabled(true);
        agent->obstacleAvoidanceType = isBoss || eliteType != EnemyEliteType::None
                                           ? engine::NavAgent::ObstacleAvoidance::None
                                           : engine::NavAgent::ObstacleAvoidance::High;
        ResumeNav();
    }
    // Without a free bar the previous one stays.
    if (engine::SceneObject* bar = UIControlManager::Instance()->GetEnemyHpBarFromBuffer()) SetUpHpBar(bar);
}

// The bar is filled and placed while active, then hidden; it appears when OnHit or Visible shows
// it.
void Enemy::SetUpHpBar(engine::SceneObject* bar) {
    bar->SetActive(true);
    bar->GetTransform().LocalScale(engine::Vector3::One());
    if (engine::ui::ProgressBar* slider = BarOf(bar)) slider->Value(HpPercent());
    m_hpBar = bar;
    PlaceHpBar();
    bar->SetActive(false);
}

// Projects the point above the head from the world to the screen and then into UI space. If the
// bar, the head point or the camera is missing, the bar stays where it was.
void Enemy::PlaceHpBar() {
    engine::SceneObject* bar = m_hpBar.Get();
    engine::SceneObject* head = m_effectPointUpHead.Get();
    GameBattle* battle = GameBattle::Instance();
    engine::Camera* camera = battle ? battle->GetCamera() : nullptr;
    if (!bar || !head || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(head->GetTransform().Position());
    bar->GetTransform().LocalPosition(Util::ScreenPointToUI(screen));
}

void Enemy::ShowHpBar(bool show) {
    if (engine::SceneObject* bar = m_hpBar.Get()) bar->SetActive(show);
}

void Enemy::Update(float deltaTime) {
    // Taken before the base update, which may itself change the state; the death check below needs
    // to know where this frame began.
    const std::shared_ptr<AIState> noted = GetCurrentAIState();
    NPC::Update(deltaTime);
    updateSkills();
    ReceiveSpecailAttributeFromCentre();
    UpdateSpecialAttribute();
    // A death that did not pass through the hit pipeline.
    if (!Alive()) {
        // An enemy that was already in "Death" when the frame began needs no further call.
        // Otherwise OnDeath is called, and its own flag stops a second run if a hit has already
        // handled it.
        if (!noted || noted->name != "Death") OnDeath();
        return;
    }
    // The bar: asked for each frame while there is none.
    if (!m_hpBar) {
        if (engine::SceneObject* bar = UIControlManager::Instance()->GetEnemyHpBarFromBuffer())
            SetUpHpBar(bar);
        return;
    }
    // Once the timer reaches the limit this block is skipped, so the hiding happens once and not
    // on every frame. With frames of 0.5 seconds, the fourth one after a hit hides the bar.
    if (m_showHpBarTimer < kHpBarShowTime) {
        m_showHpBarTimer += deltaTime;
        if (engine::ui::ProgressBar* slider = BarOf(m_hpBar.Get())) slider->Value(HpPercent());
        PlaceHpBar();
        if (m_showHpBarTimer >= kHpBarShowTime) ShowHpBar(false);
    }
}

void Enemy::Visible(bool visible) {
    NPC::Visible(visible);
    ShowHpBar(visible);
}

void Enemy::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (engine::Transform* t = GetTransform()) {
        t->Position(position);
        t->Rotation(rotation);
    }
}

// Switches to Chase, not to the "Guard" state; without a chase state nothing changes.
void Enemy::StateToGuard() {
    if (auto chase = std::dynamic_pointer_cast<AIStateChase>(GetAIState("Chase"))) SwitchFSM(chase);
}

void Enemy::MoveSpeed(float speed) { NPC::MoveSpeed(speed); }

// Ties the walk clip to ground speed: a speed of 4 plays it at 1.0. Bigger bodies take longer
// strides, so a boss with scale 1.3 plays it at 0.8 and one with scale 2.6 at 0.4.
void Enemy::UpdateAnimationSpeed(bool bossOrElite) {
    float s = m_moveSpeed * 0.25f;
    if (bossOrElite) {
        const float scale = isBoss ? bossScale : eliteScale;
        // A scale of zero would divide by zero, so it leaves the speed unadjusted.
        if (scale != 0.0f) s *= 1.3f / scale * 0.8f;
    }
    const std::string clip = GetAnimationName("Move", 1);
    if (!clip.empty()) SetAnimationSpeed(clip, s);
}

// The speed argument is ignored; the clip follows m_moveSpeed. Only bosses are slowed, by the
// fixed factor 0.8, and elites play at the normal rate.
void Enemy::UpdateAnimationSpeed(const std::string& animName, float speed) {
    (void)speed;
    SetAnimationSpeed(animName, m_moveSpeed * 0.25f * (isBoss ? 0.8f : 1.0f));
}

// Puts the hurt clips on a higher layer and limits them to the spine and the bones below it, so an
// enemy can flinch while its legs keep walking.
void Enemy::SetAnimationsMixing() {
    if (enemyAnimTag.empty()) return;
    engine::Transform* model = ModelTransform();
    if (!model) return;
    // The spine hangs under the pelvis in the ZombieBomb skeleton, so that type needs a longer
    // path.
    const char* bonePath =
        enemyType == EnemyType::ZombieBomb ? "Bip01/Bip01 Pelvis/Bip01 Spine" : "Bip01/Bip01 Spine";
    engine::Transform* bone = model->Find(bonePath);
    auto hurt = DataCenter::Conf().GetEnemyAnim(enemyAnimTag, "Hurt");
    // Numbered clips start at two: a count of 2 with the name "Hurt" gives "Hurt01" and "Hurt02".
    // A single clip is left unmixed.
    if (!hurt || hurt->count < 2) return;
    for (int i = 1; i <= hurt->count; ++i) {
        engine::AnimationState* state = GetAnimationState(hurt->name + "0" + std::to_string(i));
        if (!state) continue;
        state->Layer(2);
        // Without the bone the clip still gets its layer, but then it moves the whole body.
        if (bone) state->AddMixingTransform(*bone, true);
    }
}

// ---- Hits ----

HitResultInfo Enemy::OnHit(std::shared_ptr<HitInfo> hit) {
    if (!hit) return NPC::OnHit(hit);
    // The cut belongs to this hit on this enemy: the record the attacker passed keeps its ranges.
    std::shared_ptr<HitInfo> own = hit;
    // Copies the hit on the first change only; later changes reuse that copy, and an unchanged hit
    // is passed on as it came.
    auto ownCopy = [&] {
        if (own == hit) own = std::make_shared<HitInfo>(*hit);
    };
    const bool elite = eliteType != EnemyEliteType::None;
    if (hit->repelDistance && hit->repelDistance->left > 0.0f && (isBoss || elite)) {
        // Bosses keep 30% of the push and elites 50%: a distance of 2 to 4 becomes 0.6 to 1.2 or 1
        // to 2. An enemy that is both counts as a boss.
        const float keep = isBoss ? 0.3f : 0.5f;
        ownCopy();
        own->repelDistance = MakeSection(hit->repelDistance->left * keep, hit->repelDistance->right * keep);
    }
    // Hurt time by hit strength.
    const float lo = isBoss ? 0.0f : elite ? 0.1f : 0.3f;
    const float hi = isBoss ? 0.2f : elite ? 0.2f : 0.7f;
    // Spreads strengths 1 to 5 evenly from lo to hi, and the clamp holds anything outside. An
    // ordinary enemy hit with strength 3 gets 0.3 + 0.4 * 2 / 4 = 0.5 seconds.
    const float t = std::clamp(lo + (hi - lo) * static_cast<float>(hit->hitStrength - 1) / 4.0f, lo, hi);
    // Set before NPC::OnHit, so a hurt or repel state entered during that call already finds the
    // time for this hit.
    if (auto hurt = std::dynamic_pointer_cast<AIStateHurt>(GetAIState("Hurt"))) hurt->m_hurtTime = t;
    if (auto repel = std::dynamic_pointer_cast<AIStateRepel>(GetAIState("Repel"))) repel->m_hurtTime = t;
    // These two attributes act on the hit before it is resolved, so they work on the private copy.
    for (AttributeType type : {AttributeType::RangeWeaken, AttributeType::Territory})
        if (HasSpecialAttribute(type)) {
            ownCopy();
            DoSpecialAttributeOnBeforeHit(type, own);
        }
    // A disposable special hit used up on the copy is used up on the passed record too.
    HitResultInfo result = NPC::OnHit(own);
    // An entry counts as used up when it is disposable and no longer in the copy. Erasing returns
    // the next iterator, which keeps the loop valid.
    if (own != hit)
        for (auto it = hit->specialHit.begin(); it != hit->specialHit.end();)
            it = it->second && it->second->disposable && !own->specialHit.count(it->first)
                     ? hit->specialHit.erase(it)
                     : std::next(it);
    // The steps below are for a survivor that can be seen; a dead or hidden enemy triggers no
    // attributes and shows no bar.
    if (!Alive() || !Visible()) return result;
    if (result.isHit) {
        auto shared = links.find(Defined::ObjectLinkType::ShareLife);
        // Partners are set to this enemy's remaining hp, not given the damage: when it falls to
        // 40, they all stand at 40. The loop runs over a copy of the list because OnDeath may
        // change the links.
        if (shared != links.end())
            for (QelActiveObject* other : std::vector<QelActiveObject*>(shared->second)) {
                if (!other) continue;
                other->Hp(m_hp);
                if (!other->Alive()) other->OnDeath();
            }
        for (AttributeType type : {AttributeType::Electric, AttributeType::Endure,
                                   AttributeType::Bloodsucking, AttributeType::Split})
            if (HasSpecialAttribute(type)) DoSpecialAttributeOnHit(type);
    }
    if (result.isCirt && HasSpecialAttribute(AttributeType::StrickBack))
        DoSpecialAttributeOnHit(AttributeType::StrickBack);
    if (m_hpBar) {
        ShowHpBar(true);
        m_showHpBarTimer = 0.0f;
    }
    return result;
}

// ---- Melee ----

void Enemy::OnMelee(AIState::AIPhase phase) {
    GameBattle* battle = GameBattle::Instance();
    switch (phase) {
        case AIState::AIPhase::Enter: {
            if (HasNavigation()) StopNav(true);
            m_attackAnimName = GetAnimationName("Attack", 1);
            AnimationStop(animUpperBody);
            // One roll decides whether the first blow is held back: with m_proFirstAttackLose at
            // 30, rolls 0 to 29 start with the idle clip and higher ones strike at once.
            const int r = engine::Random::Range(0, 100);
            if (m_proFirstAttackLose > static_cast<float>(r)) {
                m_waitAttackAnimName = GetAnimationName("Idle", 1);
                AnimationCrossFade(m_waitAttackAnimName, true, false, 0.2f);
            } else {
                AnimationCrossFade(m_attackAnimName, false, false, 0.2f);
            }
            if (lockedTarget)
                if (engine::Transform* t = lockedTarget->GetTransform()) LookAt(*t);
            m_attackTimer = 0.0f;
            break;
        }
        case AIState::AIPhase::Update: {
            engine::Transform* self = GetTransform();
            // The nearest target is looked up on every update, so the enemy can turn from
            // lockedTarget to someone closer.
            QelActiveObject* target =
                battle && self ? battle->GetNearestObjFromTargetList(self->Position(), clique) : nullptr;
            const bool attacking = !m_attackAnimName.empty() && AnimationPlaying(m_attackAnimName);
            if (target && self && target->GetTransform()) {
                const engine::Vector3 d = target->GetTransform()->Position() - self->Position();
                // Compares squares to save a root: a range of 3 is tested as 9. A blow already
                // playing is finished before the chase resumes.
                if (d.x * d.x + d.y * d.y + d.z * d.z > meleeRange * meleeRange && !attacking) {
                    ChangeAIState("Chase", true);
                    return;
                }
            }
            m_attackTimer += engine::Clock::DeltaTime();
            // m_attFrequency is a wait in seconds, not a rate: 2 means one blow every two seconds
            // at most.
            if (m_attackTimer < m_attFrequency) {
                if (!attacking && !m_waitAttackAnimName.empty())
                    AnimationCrossFade(m_waitAttackAnimName, true, false, 0.2f);
                return;
            }
            // A clip longer than the interval delays the next blow instead of being restarted.
            if (attacking) return;
            if (shootAble) {
                ChangeAIState("Shoot", true);
            } else if (target) {
                // The timer restarts only when a blow is struck. With no target it keeps running,
                // so the next target to come into range is attacked without a fresh wait.
                m_attackTimer = 0.0f;
                if (engine::Transform* t = target->GetTransform()) LookAt(*t);
                m_attackAnimName = GetAnimationName("Attack", 1);
                AnimationPlay(m_attackAnimName, false, false);
            }
            break;
        }
        case AIState::AIPhase::Exit:
            // Leaving the state can cut a swing short, so the collider is switched off here and
            // not left to the end of the clip.
            SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
            break;
    }
}

// ---- Death ----

void Enemy::OnDeath() {
    // Once per life, whatever path calls it: one kill, one drop, one clean-up.
    if (m_deathHandled) return;
    // Set before any other step, so a call that comes back here during the clean-up returns at
    // once.
    m_deathHandled = true;
    GameBattle* battle = GameBattle::Instance();
    if (battle) battle->KillEnemiesCount(battle->KillEnemiesCount() + 1);
    if (HasNavigation()) {
        StopNav(true);
        if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->Enabled(false);
    }
    if (audioManager) audioManager->PlayAudio("Death");
    NPC::OnDeath();
    currentSkill = -1;
    m_bRage = false;
    // Must come before the clearing below, while the attributes are still there to act on.
    DoSpecialAttributeOnDeath();
    specialAttribute.clear();
    m_recieveSpecialAttribute.clear();
    m_specialAttributeCreateId.clear();
    m_removeSpeAttrId.clear();
    m_recieveSpecialAttributeCount.clear();
    m_specialAttrTimer.clear();
    m_specialAttrTimer2.clear();
    m_recieveSpecialAttrTimer.clear();
    elegyTarget = nullptr;
    // Effects are told to stop emitting before the map lets go of them; afterwards this enemy
    // could no longer reach them. Entries without an object or an EffectPlayCombie are passed
    // over.
    for (auto& [kind, effect] : m_specialEffects)
        if (engine::SceneObject* o = effect ? effect->GetSceneObject() : nullptr)
            if (auto* combie = o->GetComponent<EffectPlayCombie>()) combie->StopEmit();
    m_specialEffects.clear();
    ShowHpBar(false);
    // Until the battle tutorial is finished, kills leave nothing behind.
    if (DataCenter::Save().BattleTutorialFinished) Drop();
}

// Takes a piece from the pool, places it at the effect point and throws it with the given force.
// With no piece available it returns quietly; the battle totals are counted in Drop and don't
// depend on it.
void Enemy::EmitCoin(bool crystal, int value, float scale, float idleTime, const engine::Vector3& force) {
    using Pool = BattleBufferManager::PreLoadObjectBufferType;
    QelObject* coin =
        BattleBufferManager::Instance()->GetObjectFromBuffer(crystal ? Pool::Crystal : Pool::Gold);
    engine::SceneObject* o = coin ? coin->GetSceneObject() : nullptr;
    if (!o) return;
    if (engine::SceneObject* at = m_effectPoint.Get())
        o->GetTransform().Position(at->GetTransform().Position());
    o->SetActive(true);
    Gold* gold = o->GetComponent<Gold>();
    if (!gold) return;
    gold->money = value;
    o->GetTransform().LocalScale({scale, scale, scale});
    gold->m_idleTime = idleTime;
    gold->Emit(force);
}

void Enemy::Drop() {
    std::shared_ptr<const DataConf::EnemyData> row = DataCenter::Conf().GetEnemyDataByType(enemyType);
    if (!row) return;
    const DataConf::EnemyDropData& drop = row->dropData;
    GameBattle* battle = GameBattle::Instance();
    // This type skips the probability roll. It throws one piece per crystal, so 3 crystals give 3
    // pieces, or ten gold pieces when its row has no crystals.
    if (enemyType == EnemyType::GoldenGoblin) {
        const bool crystal = drop.crystal >= 1;
        const int count = crystal ? drop.crystal : 10;
        const int value = crystal ? drop.crystal : drop.money;
        for (int i = 0; i < count; ++i) {
            const int h = engine::Random::Range(20, 50);
            const int v = engine::Random::Range(300, 500);
            EmitCoin(crystal, value, 1.0f, 5.1666665f, {static_cast<float>(h), static_cast<float>(v), 0.0f});
        }
        if (battle) (crystal ? battle->getCrystalInBattle : battle->getMoneyInBattle) += value;
        return;
    }
    // The same roll decides whether anything falls and whether it bursts. With probability 40 and
    // eruptProbability 10, a roll of 5 gives a burst, 25 a single piece and 70 nothing.
    const int r = engine::Random::Range(0, 100);
    if (r >= drop.probability) return;
    int count = 1;
    // Elites burst whenever they drop at all, but they still have to pass the probability check
    // above.
    if (eliteType != EnemyEliteType::None) {
        count = engine::Random::Range(6, 13);
    } else if (r < drop.eruptProbability) {
        count = engine::Random::Range(3, 6);
    }
    // Spreads the pieces around a circle in whole degrees: 5 pieces stand 72 apart, while 7 stand
    // 51 apart and leave a slightly wider last gap.
    const int step = count == 1 ? 360 : 360 / count;
    // The amount for one piece, growing with m_level: increase 0.5, level 2 and money 20 give (0.5
    // * 2 + 1) * 20 = 40. Fractions are cut off.
    const int value = static_cast<int>((drop.increase * static_cast<float>(m_level) + 1.0f) *
                                       static_cast<float>(drop.money));
    // The size hints at the worth: from 100 up pieces are large, from 30 up normal and below that
    // small.
    const float scale = value >= 100 ? 1.3f : value >= 30 ? 1.0f : 0.7f;
    for (int i = 0; i < count; ++i) {
        // Every piece is worth the full value, so a burst of 4 pieces at 40 adds 160 to the total.
        if (battle) battle->getMoneyInBattle += value;
        // Later pieces idle a little longer and are thrown higher: the first gets 5 and an upward
        // force of 300, the fourth 5.5 and 330.
        const float idle = (1.0f + 10.0f * static_cast<float>(i) / 300.0f) * 5.0f;
        const float h = static_cast<float>(engine::Random::Range(20, 50));
        const float a = static_cast<float>(step * i) * kPi / 180.0f;
        EmitCoin(false, value, scale, idle,
                 {std::cos(a) * h, 300.0f + 10.0f * static_cast<float>(i), std::sin(a) * h});
    }
}

void Enemy::OnDeathOver() {
    // With the debug flag on, a dead boss settles the win state itself, and any living clone holds
    // the win back.
    if (isBoss && Util::s_statics.debug)
        if (GameBattle* battle = GameBattle::Instance()) {
            bool cloneAlive = false;
            auto cloned = links.find(Defined::ObjectLinkType::Cloned);
            if (cloned != links.end())
                for (QelActiveObject* c : cloned->second) cloneAlive = cloneAlive || (c && c->Alive());
            battle->bGameStateToWin = !cloneAlive;
        }
    Destroy(false);
}

// With true, only the base clean-up runs. With false, the enemy is also taken off the books of its
// spawn point and battle, which needs spawnInfo intact, so ClearSpawnData must not run earlier.
void Enemy::Destroy(bool destroy) {
    NPC::Destroy(destroy);
    if (destroy) return;
    if (spawnInfo.spawnPoint) spawnInfo.spawnPoint->KillEnemy(spawnInfo.spawnWave);
    if (GameBattle* battle = GameBattle::Instance()) battle->AddToComputerNeedDeleteList(this);
    // The shared count is held at zero or above, even if more removals than spawns are reported.
    GameBattle::s_statics.enemyCount = std::max(GameBattle::s_statics.enemyCount - 1, 0);
}

// ---- Utilities ----

void Enemy::Clone(const Enemy& other) {
    isBoss = other.isBoss;
    eliteType = other.eliteType;
    enemyType = other.enemyType;
    if (engine::SceneObject* wrap = other.GetSceneObject()) {
        engine::SceneObject* copy = engine::Instantiate(*wrap);
        Initialize(copy);
    }
    m_AIStateMap = other.m_AIStateMap;
    m_defaultState = other.m_defaultState;
    SwitchFSM(m_defaultState);
    baseAttribute = other.baseAttribute;
    // The clone needs hit records of its own, because source is set to the clone below; on a
    // shared record that would credit the original's hits to it.
    if (other.hitInfo) hitInfo = std::make_shared<HitInfo>(*other.hitInfo);
    if (other.skillHitInfo) skillHitInfo = std::make_shared<HitInfo>(*other.skillHitInfo);
    if (hitInfo) hitInfo->source = this;
    if (skillHitInfo) skillHitInfo->source = this;
    hpMax = other.hpMax;
    // Takes the current hp, not the maximum: an original at 40 of 100 yields a clone at 40 of 100.
    Hp(other.Hp());
    meleeAble = other.meleeAble;
    shootAble = other.shootAble;
    hitRate = other.hitRate;
    dodgeRate = other.dodgeRate;
    m_attFrequency = other.baseAttribute.attackFrequence;
    // Drops the spawn record and any special attributes, so the clone starts without either.
    ClearSpawnData();
}

// Besides the attribute data that OnDeath also clears, this resets spawnInfo, which Destroy still
// needs after a death. A new per-life attribute container belongs in both places.
void Enemy::ClearSpawnData() {
    spawnInfo = SpawnInfo();
    specialAttribute.clear();
    m_recieveSpecialAttribute.clear();
    m_specialAttributeCreateId.clear();
    m_removeSpeAttrId.clear();
    m_specialEffects.clear();
    m_recieveSpecialAttributeCount.clear();
    m_specialAttrTimer.clear();
    m_specialAttrTimer2.clear();
    m_recieveSpecialAttrTimer.clear();
}

// Showing puts an outlined copy in front of the first material, and hiding keeps the material in
// second place, so the order {outlined, first} ties the two branches together. Renderers without
// materials are left alone.
void Enemy::SetPlayerModelOutLineEffectVisable(bool show, engine::SceneObject* modelObject,
                                               const engine::Color& color, float outline) {
    if (!modelObject) return;
    for (engine::Renderer* r : modelObject->GetComponentsInChildren<engine::Renderer>(true)) {
        std::vector<std::shared_ptr<engine::Material>>& materials = r->Materials();
        if (show) {
            if (materials.empty()) continue;
            std::shared_ptr<engine::Material> first = materials.front();
            // Works on a copy, so the outline colour and width don't spread to others that use the
            // same material.
            std::shared_ptr<engine::Material> outlined = first->Copy();
            outlined->m_shader = KnownShader("Brenik/Model/CartoonRenderingCharacter").Name();
            outlined->SetColor("_OutlineColor", color);
            outlined->SetFloat("_Outline", outline);
            r->Materials({outlined, first});
        } else if (materials.size() >= 2) {
            r->Materials({materials[1]});
        }
    }
}

}  // namespace VornQel
