// The two ninja heroes: FireDragon (fire) and Zero (ice). Both swing their blades in clips of their own,
// one throw per swing, and what they kill bursts into two more projectiles from a pool of their element.
// FireDragon's skill dashes through every enemy in a line and strikes them all at its end; Zero's calls
// a dragon that hits everything on the screen for a while.
#include <algorithm>
#include <limits>

#include "battle/DeadSpawnInfo.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "characters/PlayerCharacters.h"
#include "characters/PlayerSkillTemplate.h"
#include "combat/AIStateReactionSupport.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/BulletTriggerScript.h"
#include "combat/EffectControl.h"
#include "combat/HeroControl.h"
#include "combat/LinearMove.h"
#include "combat/SummonDragon.h"
#include "combat/WeaponBulletPool.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {
namespace {

using C = AIState::Controller;
using CT = Player::CharacterType;
using Phase = AIState::AIPhase;
using Template = PlayerSkillTemplate;
using Effect = Defined::EFFECT_TYPE;
using Kind = AttackCollider::AttackColliderType;
using Pools = BattleBufferManager::PreLoadObjectBufferType;

constexpr const char* kSpine = "Bip01/Spine_00/Bip01 Spine";
// Sizes the buffer and bounds the loop that fills it in BuildKillPool, so the two cannot drift
// apart.
constexpr int kKillBullets = 10;
// Distance per second. At 60 frames a second one step is 3 units, so a dash of 10 runs 3, 3, 3 and
// a last step of 1.
constexpr float kShadowSpeed = 180.0f;
constexpr const char* kShadowA = "Ninja_Skill_A";
constexpr const char* kShadowB = "Ninja_Skill_B";
constexpr const char* kShadowC = "Ninja_Skill_C";
constexpr const char* kDragonTemplate = "Models/ActiveObjects/ZeroSkill/SummonDragon";

// Each hero has its own NinjiaType enum, so there is one overload for each. They let the templates
// below ask for the element without knowing which hero they hold.
bool Fire(PlayerCharacterFireDragon::NinjiaType t) {
    return t == PlayerCharacterFireDragon::NinjiaType::Fire;
}
bool Fire(PlayerCharacterZero::NinjiaType t) { return t == PlayerCharacterZero::NinjiaType::Fire; }

// The states both ninjas put in place of the common hero's attack states, and their normal hit record:
// the element's swing effect on what they hit, and two projectiles from what they kill.
template <class Hero>
void SetUpNinja(Hero& hero) {
    // The inner lambda copies the member pointer, because this helper is gone by the time a state
    // runs, but it holds the hero by reference. The hero must therefore stay at its address for as
    // long as its states can run.
    auto add = [&hero](const char* name, void (Hero::*callback)(Phase)) {
        auto state = std::make_shared<AIState>(&hero, name, C::System);
        state->SetCustomFunc([&hero, callback](Phase phase) { (hero.*callback)(phase); });
        hero.AddAIState(name, state);
    };
    add("Shoot", &Hero::OnAttack);
    add("MoveShoot", &Hero::OnMoveAttack);
    add("UpperFire", &Hero::OnUpperFire);
    hero.m_firePoint = Template::Part(hero, "FirePoint", false);
    // The element comes from m_ninjiaType and not from the class, so that field must be set before
    // this runs.
    const bool fire = Fire(hero.m_ninjiaType);
    hero.hitInfo->hitEffect = fire ? Effect::NINJIA_ATTACK_FIRE_SWING : Effect::NINJIA_01_ATTACK_ICE_SWING;
    hero.hitInfo->deadSpawnInfo = std::make_shared<DeadSpawnInfo>(
        fire ? DeadSpawnInfo::DeadSpawnType::Ninjia_Fire : DeadSpawnInfo::DeadSpawnType::Ninjia_Ice, 2);
}

// The ten projectiles that a kill releases, registered with the pool manager under the element.
template <class Hero>
void BuildKillPool(Hero& hero) {
    // Hero index leads to weapon type, weapon type to bullet type, and that to the model file. A
    // gap anywhere in the chain makes every later link null, so the single test of templ covers
    // them all.
    DataConf& conf = DataCenter::Conf();
    auto heroData = conf.GetHeroDataByIndex(hero.heroIndex);
    auto weaponData = heroData ? conf.GetWeaponDataByType(heroData->weaponType) : nullptr;
    auto bulletData = weaponData ? conf.GetBulletDataByIndex(weaponData->bulletType) : nullptr;
    const engine::SceneObject* templ = bulletData ? Bullet::LoadTemplate(bulletData->fileNmae) : nullptr;
    // Leaves before the holder is made, so a hero without projectile data adds no empty object to
    // the scene. He keeps an unfilled buffer and the rest of his set-up goes on.
    if (!templ) {
        engine::Log::Warning(hero.name + ": no projectiles for its kills");
        return;
    }
    engine::SceneObject* holder = engine::SceneObject::Create("NinjiaBullet");
    if (engine::SceneObject* root = BattleBufferManager::s_statics.objectRoot.Get())
        holder->GetTransform().SetParent(&root->GetTransform(), false);
    // Registered bullets belong to the pools, which outlive any one hero; without pools the hero keeps them.
    BattleBufferManager* pools =
        BattleBufferManager::HasInstance() ? BattleBufferManager::Instance() : nullptr;
    hero.m_killBullets = QelObjectBuffer(kKillBullets);
    for (int i = 0; i < kKillBullets; ++i) {
        auto bullet = std::make_unique<Bullet>();
        bullet->Initialize(*templ, bulletData->fileNmae, {}, engine::Quaternion::Identity(), 0);
        engine::SceneObject* obj = bullet->GetSceneObject();
        // A bullet that got no scene object is dropped here, so the buffer may end up with fewer
        // than ten entries.
        if (!obj) continue;
        WeaponBulletPool::Ensure<LinearMoveToDestroy>(*obj);
        WeaponBulletPool::Ensure<BulletTriggerScript>(*obj);
        // Switched off at once, so that nothing flies about before a kill asks for it.
        obj->SetActive(false);
        obj->GetTransform().SetParent(&holder->GetTransform(), true);
        // The buffer gets the plain pointer and ownership moves on just below. This must come
        // before the move, after which bullet.get() would be null. The address itself does not
        // change with the owner.
        hero.m_killBullets.AddObj(bullet.get());
        if (pools)
            pools->KeepObject(std::move(bullet));
        else
            hero.m_killBulletObjects.push_back(std::move(bullet));
    }
    // Registered only after the loop, so that the buffer is already filled when the manager
    // receives it.
    if (pools)
        pools->AddObjectToPreloadBuffer(
            Fire(hero.m_ninjiaType) ? Pools::NinjiaKillSpawnBulletFire : Pools::NinjiaKillSpawnBulletIce,
            hero.m_killBullets);
}

void Pool(Effect type) { BattleBufferManager::Instance()->CreateEffectBufferByType(type, -1, -1); }

// The hurt, shift, three swing and ready clips on the upper body only.
void MixNinjaClips(Player& hero) {
    // The name is the key to the clip table, so a hero without one has nothing to look up.
    if (hero.name.empty()) return;
    engine::Animation* animation = Template::AnimationOf(hero);
    engine::Transform* model = hero.ModelTransform();
    engine::Transform* spine = model ? model->Find(kSpine) : nullptr;
    // Without the spine bone there is no subtree to confine the clips to, so they are left as they
    // are.
    if (!animation || !spine) return;
    std::vector<std::string> clips;
    DataConf& conf = DataCenter::Conf();
    if (auto hurt = conf.GetNewCharacterAnim(hero.name, "Hurt")) {
        // With a count of 3 the clips are the name plus 01, 02 and 03; with a count of 1 or less
        // the bare name is the clip.
        if (hurt->count >= 2)
            for (int i = 1; i <= hurt->count; ++i) clips.push_back(hurt->name + "0" + std::to_string(i));
        else
            clips.push_back(hurt->name);
    }
    if (auto shift = conf.GetNewCharacterAnim(hero.name, "Shift")) clips.push_back(shift->name);
    // Three fixed suffixes, matching the three variants that StartSwing picks from. A fourth swing
    // needs an entry here too, or it would play on the whole body.
    if (auto swing = conf.GetNewCharacterAnim(hero.name, "Shoting"))
        for (const char* n : {"01", "02", "03"}) clips.push_back(swing->name + n);
    if (auto ready = conf.GetNewCharacterAnim(hero.name, "ReadyFire")) clips.push_back(ready->name);
    // Names come from the table and states from the model, so a clip that the model lacks is
    // passed over.
    for (const std::string& clip : clips)
        if (engine::AnimationState* state = animation->GetState(clip)) {
            state->Layer(2);
            state->AddMixingTransform(*spine);
        }
}

// ---- The attack states ----

enum class Attack { Shoot, MoveShoot, UpperFire };

// Entry for all three states. Shoot and MoveShoot push the "LowerMove" state so that the legs are
// driven along with the swing; UpperFire does not push it.
template <class Hero>
void AttackEnter(Hero& hero, Attack kind) {
    if (kind != Attack::UpperFire) {
        std::shared_ptr<AIState> self = hero.GetAIState(kind == Attack::Shoot ? "Shoot" : "MoveShoot");
        if (std::shared_ptr<AIState> legs = hero.GetAIState("LowerMove"); self && legs) self->Push(legs);
    }
    // A negative timer means that no throw is pending; zero or more is the time since the swing
    // began. AttackExit leaves the timer alone, so a swing cut short would otherwise still deliver
    // its throw after the next entry.
    hero.m_emitTimer = -1.0f;
    const engine::Vector3 face = hero.FaceDirection();
    // A zero vector has no direction to turn to, so the hero then keeps the way he faces.
    if (engine::Transform* t = hero.GetTransform(); t && face.SqrMagnitude() > 0.0f) t->Forward(face);
    if (Weapon* weapon = hero.m_weapon) {
        // Read anew on each entry, so the record follows the weapon now in hand. A weapon without
        // a range writes zero, which also wipes the range of an earlier weapon.
        const auto& repel = weapon->attribute.repelDis;
        hero.hitInfo->repelDistance =
            repel ? MakeSection(repel->left, repel->right) : MakeSection(0.0f, 0.0f);
        hero.m_weapon->m_firePoint = hero.m_firePoint.Get();
    }
    // The knock-back of a killing hit does not depend on the weapon and is set even when there is
    // none.
    hero.hitInfo->deadRepelDistance = MakeSection(5.0f, 7.0f);
}

// A new swing: a random one of the three, played so that it lasts one fire period; the first and the
// third light the blade's first and second swing effect, the second none.
template <class Hero>
void StartSwing(Hero& hero, Weapon& weapon) {
    // Arms the throw: from here AttackUpdate counts up to m_emitTime.
    hero.m_emitTimer = 0.0f;
    hero.animUpperBody = hero.GetAnimationNameByWeapon("Shoting", 2);
    // Read straight after the name is picked, so that the index belongs to the clip about to play
    // and the right blade effect is lit.
    const int variant = hero.CurrentRandAnimIndex();
    engine::Animation* animation = Template::AnimationOf(hero);
    engine::AnimationState* clip = animation ? animation->GetState(hero.animUpperBody) : nullptr;
    const float period = weapon.attribute.fireFrequency;
    // A clip of 0.9 seconds and a period of 0.3 give speed 3, so the swing fills the period
    // exactly. With no clip or no positive period the speed stays 1, which also avoids a division
    // by zero.
    const float speed = clip && period > 0.0f ? clip->Length() / period : 1.0f;
    hero.SetAnimationSpeed(hero.animUpperBody, speed);
    if (variant == 0 || variant == 2) {
        const int effect = variant == 0 ? 0 : 1;
        weapon.EffectFireStart(effect, true);
        // The effect runs at the speed of the clip, so that the trail keeps pace with the blade.
        weapon.SetEffectPlaySpeed(effect, speed);
    }
    hero.AnimationCrossFade(hero.animUpperBody, false, false, 0.2f);
}

// One frame of an attack: first decide whether to leave, then aim, then make a pending throw, and
// only then begin another swing. The throw comes before the new swing because StartSwing resets
// the timer and would lose it.
template <class Hero>
void AttackUpdate(Hero& hero, Attack kind) {
    Weapon* weapon = hero.m_weapon;
    const float dt = engine::Clock::DeltaTime();
    // Taken once at the top, so the manual exit and the throw below judge the same moment. The
    // start of a new swing asks again.
    const bool swinging = hero.AnimationPlaying(hero.animUpperBody);
    // The controlled hero under manual control aims by the stick (half-auto: automatically), and when
    // its fire input is off it ends the swing it started first.
    const bool manual = hero.m_bCurrentController && !hero.AutoControl();
    // False only for the controlled hero under full manual control. Other heroes, auto control and
    // half-auto all seek a target.
    const bool automaticAim = !manual || hero.HalfAutoControl();
    // Half-auto is left out, because there the target search below decides when to stop. The
    // return matters: the state has changed, so nothing more of this attack may run.
    if (manual && !hero.HalfAutoControl() && !hero.m_fire && !swinging) {
        hero.ChangeAIState("FireReady", false);
        return;
    }
    if (automaticAim) {
        QelActiveObject* target = HeroControl::FindTarget(hero);
        const bool alive = target && target->Alive();
        // UpperFire only turns toward a living target and stays in its state without one. The
        // other two attacks fall back to the default state when the target is gone or too far off.
        if (kind == Attack::UpperFire) {
            if (alive)
                if (engine::Transform* t = target->GetTransform()) hero.LookAt(*t);
        } else if (!alive) {
            hero.ChangeToDefaultAIState();
        } else {
            if (engine::Transform* t = target->GetTransform()) hero.LookAt(*t);
            // Both sides are squared, which spares a root: with a range of 8 the attack ends once
            // the squared distance passes 64.
            if (SqrDistance(&hero, target) > hero.shootRange * hero.shootRange) hero.ChangeToDefaultAIState();
        }
    }
    // Aiming and leaving work without a weapon; everything from here on needs one.
    if (!weapon) return;
    // The throw, a fixed time into the swing; a swing that ends sooner (a very fast blade) throws as it
    // ends instead of holding back every later swing.
    if (hero.m_emitTimer >= 0.0f) {
        if (swinging) hero.m_emitTimer += dt;
        // Summed frame times can fall a rounding error short of m_emitTime. The tolerance keeps
        // that from delaying the throw by a whole frame.
        if (!swinging || hero.m_emitTimer + engine::Clock::kDueTolerance >= hero.m_emitTime) {
            // Disarmed before firing, so that a swing throws once even though its clip plays on.
            hero.m_emitTimer = -1.0f;
            weapon->UpdateFire(dt);
        }
    }
    // Three conditions must meet: the weapon permits fire, the last throw is out, and the clip has
    // ended. After a throw in mid-swing the timer is already negative, so the clip test is what
    // holds back the next swing.
    if (weapon->firePermit() && hero.m_emitTimer < 0.0f && !hero.AnimationPlaying(hero.animUpperBody))
        StartSwing(hero, *weapon);
}

template <class Hero>
void AttackExit(Hero& hero) {
    hero.SetAttackCollider(false, Kind::Normal, -1);
    if (hero.m_weapon) hero.m_weapon->StopFire();
}

// The three callbacks of both heroes end here, so a change to the attack flow reaches both of
// them.
template <class Hero>
void AttackPhase(Hero& hero, Attack kind, Phase phase) {
    switch (phase) {
        case Phase::Enter:
            AttackEnter(hero, kind);
            break;
        case Phase::Update:
            AttackUpdate(hero, kind);
            break;
        case Phase::Exit:
            AttackExit(hero);
            break;
    }
}

}  // namespace

// ---- FireDragon ----

PlayerCharacterFireDragon::PlayerCharacterFireDragon() : HeroKind(CT::FireDragon) {}
// The list holds bullets only if there was no pool manager when they were built. Pooled bullets
// are not in it and are left alone.
PlayerCharacterFireDragon::~PlayerCharacterFireDragon() {
    for (const auto& bullet : m_killBulletObjects) Template::EndBullet(bullet.get());
}

void PlayerCharacterFireDragon::SetUpSkill() {
    SetUpNinja(*this);
    Template::SetUp(*this, [this](Phase phase) { OnSkillShadowKill(phase); },
                    {C::System, 7.0f, false, false});
    // Every effect under this part is collected and hidden until the dash ends. Their order
    // counts, since stateToSkillEnd moves only the first one.
    if (engine::SceneObject* x = Template::Part(*this, "EffectShadowX", false))
        for (EffectControl* effect : x->GetComponentsInChildren<EffectControl>(true)) {
            m_effectShadowFireX.emplace_back(effect);
            effect->Root()->SetActive(false);
        }
    m_effectShadowSwipe =
        Template::EffectIn<EffectPlayedByAnimation>(Template::Part(*this, "EffectShadowSwipe", false));
    m_effectShadowClosing =
        Template::EffectIn<EffectParticleContinuous>(Template::Part(*this, "EffectShadowClosing", false));
    Template::Hide(m_effectShadowSwipe);
    Template::Hide(m_effectShadowClosing);
    Template::TakeDamage(*this);
    m_skillDamageRadius = 1.5f;
    // Without this record the dash distance and the knock-back range keep the values they had
    // before.
    if (const auto* r = Template::RecordAs<SkillChris>(*this)) {
        m_skillMoveDistance = r->dashDistance;
        skillHitInfo->repelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
    }
    skillHitInfo->repelTime = 0.2f;
    BuildKillPool(*this);
}

void PlayerCharacterFireDragon::LoadResources() {
    Player::LoadResources();
    Pool(Effect::EFFECT_SKILL_SHADOW_HIT_FIRE);
    Pool(Effect::NINJIA_ATTACK_FIRE_SWING);
    Pool(Effect::NINJIA_ATTACK_FIRE_BULLET);
}

void PlayerCharacterFireDragon::SetAnimationsMixing() { MixNinjaClips(*this); }

void PlayerCharacterFireDragon::OnAttack(Phase phase) { AttackPhase(*this, Attack::Shoot, phase); }
void PlayerCharacterFireDragon::OnMoveAttack(Phase phase) { AttackPhase(*this, Attack::MoveShoot, phase); }
void PlayerCharacterFireDragon::OnUpperFire(Phase phase) { AttackPhase(*this, Attack::UpperFire, phase); }

// First of three steps: clip A on the spot, clip B for the dash, clip C to finish. Each stateTo
// method starts a clip and sets m_skillState; the matching updateState method decides when that
// step is over.
void PlayerCharacterFireDragon::stateToSkillReady() {
    AnimationStop(animUpperBody);
    animLowerBody = kShadowA;
    AnimationCrossFade(animLowerBody, false, false, 0.2f);
    m_skillState = SkillState::Ready;
    // Stored before he moves, because the end of the dash needs both ends of the path.
    m_skillBeginPosition = Template::RootPosition(*this);
}

// Targets are chosen once, before the first step. An enemy that enters the line later is not
// struck, and one that leaves it still is.
void PlayerCharacterFireDragon::stateToSkillUpdate() {
    animLowerBody = kShadowB;
    AnimationCrossFade(animLowerBody, true, false, 0.1f);
    m_skillState = SkillState::Update;
    m_skillMoveCurrDis = 0.0f;
    // Cleared before the early return, so that a hero without a transform dashes with no targets
    // rather than those of the last dash.
    m_skillTargets.clear();
    engine::Transform* root = GetTransform();
    if (!root) return;
    const auto hits =
        engine::Physics::SphereCastAll(PositionOf(m_effectPoint.Get()), m_skillDamageRadius, root->Forward(),
                                       m_skillMoveDistance + 2.0f, Template::OpposingMask(*this));
    // The sweep starts at the effect point and goes 2 units past the dash. For a dash of 10 the
    // sphere's centre travels 12, and with a radius of 1.5 it touches enemies up to 13.5 ahead.
    for (const engine::RaycastHit& hit : hits) {
        auto* target =
            hit.collider ? QelObjectStub::GetObject<Character>(&hit.collider->GetObject()) : nullptr;
        // One strike each, however many colliders a target has.
        if (!target ||
            std::find(m_skillTargets.begin(), m_skillTargets.end(), target) != m_skillTargets.end())
            continue;
        // The dead and the raging are listed too. The dead are sorted out at the strike, and a
        // raging enemy is struck although he was not halted.
        m_skillTargets.push_back(target);
        // They stop where they stand until the strike.
        if (target->Alive() && !target->m_bRage)
            if (std::shared_ptr<AIState> idle = target->GetAIState("Idle")) target->SwitchFSM(idle);
    }
}

void PlayerCharacterFireDragon::stateToSkillEnd() {
    animLowerBody = kShadowC;
    AnimationCrossFade(animLowerBody, false, false, 0.2f);
    m_skillState = SkillState::End;
    Template::Show(m_effectShadowSwipe);
    Template::Show(m_effectShadowClosing);
    m_skillEndPosition = Template::RootPosition(*this);
    // The midpoint of the path: a dash from x = 0 to x = 10 puts the mark at 5. Outside a battle
    // the hero has not dashed, so the effect point serves instead.
    const engine::Vector3 mark = GameBattle::Instance() ? (m_skillBeginPosition + m_skillEndPosition) * 0.5f
                                                        : PositionOf(m_effectPoint.Get());
    if (!m_effectShadowFireX.empty())
        if (EffectControl* first = m_effectShadowFireX.front().Get())
            first->Root()->GetTransform().Position(mark);
    // Shown only after the first one has been moved, so that it does not flash up at its old
    // place.
    for (auto& effect : m_effectShadowFireX) Template::Show(effect);
}

void PlayerCharacterFireDragon::updateStateReady() {
    if (!AnimationPlaying(kShadowA)) stateToSkillUpdate();
}

void PlayerCharacterFireDragon::updateStateUpdate() {
    BattleBufferManager* pools = BattleBufferManager::Instance();
    // Outside a battle there is neither a dash nor a strike: the hit effect plays at the hero and
    // the skill goes straight to its closing clip.
    if (!GameBattle::Instance()) {
        pools->GenerateEffectFromBuffer(Effect::EFFECT_SKILL_SHADOW_HIT_FIRE, PositionOf(m_effectPoint.Get()),
                                        -1.0f, nullptr, true);
        stateToSkillEnd();
        return;
    }
    // The last step stops at the dash's end.
    const float step =
        std::min(engine::Clock::DeltaTime() * kShadowSpeed, m_skillMoveDistance - m_skillMoveCurrDis);
    // Counts the distance asked for, not the ground covered, so a hero stopped by an obstacle
    // still finishes the dash. With a distance of 0 the step is 0 and the strike falls in this
    // same frame.
    m_skillMoveCurrDis += step;
    // Along the ground: a face turned toward a target a little higher would otherwise lift the hero.
    if (step > 0.0f) Reaction::MoveAlongGround(*this, m_characterController.Get(), FaceDirection(), step);
    if (m_skillMoveCurrDis + engine::Clock::kDueTolerance < m_skillMoveDistance) return;
    const Effect hitEffect =
        Fire(m_ninjiaType) ? Effect::EFFECT_SKILL_SHADOW_HIT_FIRE : Effect::EFFECT_SKILL_SHADOW_HIT_ICE;
    // Read after the last step, so enemies are pushed away from where the dash ended.
    const engine::Vector3 at = Template::RootPosition(*this);
    for (auto it = m_skillTargets.rbegin(); it != m_skillTargets.rend(); ++it) {
        Character* target = *it;
        // A target may have died between the sweep and the strike.
        if (!target->Alive()) continue;
        // All targets share one record, so the direction is rewritten before each hit. With the
        // hero at x = 10 and an enemy at x = 4 it is -6 along x, back toward the start of the
        // dash.
        skillHitInfo->repelDirection = PositionOf(target->GetSceneObject()) - at;
        target->OnHit(skillHitInfo);
        engine::SceneObject* front = target->m_effectPointFoward.Get();
        pools->GenerateEffectFromBuffer(hitEffect, PositionOf(front), -1.0f,
                                        front ? &front->GetTransform() : nullptr, true);
    }
    // Comes after the strikes, so that an enemy whom the hit sent into another state keeps that
    // state; only those still in "Idle" are moved on.
    ReleaseTargets();
    stateToSkillEnd();
}

// Runs after the strike and again when the skill exits. The list is emptied at the end, so the
// second call does nothing.
void PlayerCharacterFireDragon::ReleaseTargets() {
    // An enemy's "Idle" asks for nothing, so a survivor left in it would stand there for ever.
    for (Character* target : m_skillTargets) {
        if (!target->Alive()) continue;
        const std::shared_ptr<AIState>& current = target->GetCurrentAIState();
        const std::shared_ptr<AIState>& fallback = target->GetDefaultAIState();
        // An enemy whose default state is this very "Idle" is left in it, since switching would
        // only restart it.
        if (current && current->name == "Idle" && fallback && fallback != current)
            target->SwitchFSM(fallback);
    }
    m_skillTargets.clear();
}

void PlayerCharacterFireDragon::updateStateEnd() {
    if (!AnimationPlaying(kShadowC)) ChangeToDefaultAIState();
}

// One step runs per update, so a change of m_skillState takes effect in the next frame: the dash
// makes its first move one update after clip A has ended.
void PlayerCharacterFireDragon::OnSkillShadowKill(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            stateToSkillReady();
            // The skill can begin in mid-swing, so the weapon is stopped here as well.
            if (m_weapon) m_weapon->StopFire();
            SkillLockInput();
            m_bRage = true;
            break;
        case Phase::Update:
            switch (m_skillState) {
                case SkillState::Ready:
                    updateStateReady();
                    break;
                case SkillState::Update:
                    updateStateUpdate();
                    break;
                case SkillState::End:
                    updateStateEnd();
                    break;
            }
            break;
        case Phase::Exit:
            // Cut short during the dash: nobody stays held.
            ReleaseTargets();
            // From here on the exit undoes what Enter set up. It runs after a full dash and after
            // an interrupted one alike, so anything added to Enter that must not outlast the skill
            // has to be reverted here.
            SkillReleaseInput();
            SetAttackCollider(false, Kind::Normal, -1);
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            break;
    }
}

// ---- Zero ----

PlayerCharacterZero::PlayerCharacterZero() : HeroKind(CT::Zero) {}

PlayerCharacterZero::~PlayerCharacterZero() {
    // The dragon's object outlives him: it must not hit in his name any more.
    if (SummonDragon* dragon = m_summonDragon.Get()) {
        dragon->DragonDisappear();
        dragon->m_hitInfo.reset();
        dragon->m_owner = nullptr;
    }
    for (const auto& bullet : m_killBulletObjects) Template::EndBullet(bullet.get());
}

void PlayerCharacterZero::SetUpSkill() {
    // Must come first: the dragon's hit record below is copied from hitInfo and would otherwise
    // lack the ice effect and the kill burst.
    SetUpNinja(*this);
    Template::SetUp(*this, [this](Phase phase) { OnSkillSummonDragon(phase); },
                    {C::System, 0.0f, false, false});
    m_effectFlash = Template::EffectIn<EffectParticleContinuous>(Template::Part(*this, "flash", false));
    Template::Hide(m_effectFlash);
    // The dragon hits like his blades (their effect and kill burst), without knock-back.
    auto dragonHit = std::make_shared<HitInfo>(*hitInfo);
    // Only the copy is changed. AttackEnter later writes the weapon's knock-back into hitInfo, and
    // that does not reach the dragon.
    dragonHit->repelTime = 0.0f;
    dragonHit->repelDistance = MakeSection(0.0f, 0.0f);
    // Without an attack value from the skill the copy keeps the damage that hitInfo holds at this
    // moment.
    if (auto atk = skillInfo ? skillInfo->GetATK() : std::nullopt)
        dragonHit->damage = MakeSection(atk->left, atk->right);
    // May be null, and Init then gets 4 seconds and a damage interval of 0.5. With a record whose
    // summon time is 6 the dragon stays 5.
    const auto* record = Template::RecordAs<SkillZero>(*this);
    engine::SceneObject* dragonTemplate = engine::AssetDocument::LoadTemplate(kDragonTemplate);
    // A missing template costs him only the dragon. The kill pool and the sound are still set up,
    // and every later use of m_summonDragon checks for null.
    if (!dragonTemplate) {
        engine::Log::Error(name + ": no dragon template " + kDragonTemplate);
    } else {
        engine::SceneObject* dragonObject =
            engine::Instantiate(*dragonTemplate, engine::Vector3{}, engine::Quaternion::Identity());
        if (SummonDragon* dragon = dragonObject->GetComponent<SummonDragon>()) {
            m_summonDragon = dragon;
            // It leaves a second before the record's summon time is over.
            dragon->Init(GetSceneObject(), dragonHit, record ? record->summonTime - 1.0f : 4.0f,
                         record ? record->damageInterval : 0.5f);
            if (engine::SceneObject* effect = dragon->DragonEffect.Get()) effect->SetActive(false);
        }
    }
    BuildKillPool(*this);
    if (engine::SceneObject* audio = Template::Part(*this, "AudioSkill", false))
        m_audioSkill = audio->GetComponent<IBAudioEvent>();
}

void PlayerCharacterZero::LoadResources() {
    Player::LoadResources();
    Pool(Effect::EFFECT_SKILL_SHADOW_HIT_ICE);
    Pool(Effect::NINJIA_01_ATTACK_ICE_SWING);
    Pool(Effect::NINJIA_01_ATTACK_BULLET);
}

void PlayerCharacterZero::SetAnimationsMixing() { MixNinjaClips(*this); }

void PlayerCharacterZero::OnAttack(Phase phase) { AttackPhase(*this, Attack::Shoot, phase); }
void PlayerCharacterZero::OnMoveAttack(Phase phase) { AttackPhase(*this, Attack::MoveShoot, phase); }
void PlayerCharacterZero::OnUpperFire(Phase phase) { AttackPhase(*this, Attack::UpperFire, phase); }

// The string is what callers use to reach the method, so renaming the method alone changes nothing
// for them, while changing the string cuts them off. Other names go on to Player.
bool PlayerCharacterZero::InvokeMethod(const std::string& methodName) {
    if (methodName == "SummonDragonSkill") {
        SummonDragonSkill();
        return true;
    }
    return Player::InvokeMethod(methodName);
}

// The dragon comes through this call and not from OnSkillSummonDragon's own code. Flash, dragon
// and sound are independent, so one that is absent does not stop the others.
void PlayerCharacterZero::SummonDragonSkill() {
    Template::Show(m_effectFlash);
    if (SummonDragon* dragon = m_summonDragon.Get()) dragon->DragonAppear();
    if (IBAudioEvent* audio = m_audioSkill.Get()) audio->Trigger();
}

// Sends the dragon away before the common death handling. Unlike the destructor it leaves the
// dragon's owner and hit record in place, so the dragon can be called again.
void PlayerCharacterZero::OnDeath() {
    if (SummonDragon* dragon = m_summonDragon.Get()) dragon->DragonDisappear();
    Player::OnDeath();
}

// Unlike the dash, this skill has no steps of its own; the shared template handles all the phases.
void PlayerCharacterZero::OnSkillSummonDragon(Phase phase) {
    // The blades stay in hand and the upper body keeps its clip.
    Template::Standard(*this, phase, {.hideWeapon = false, .stopUpperBody = false});
}

}  // namespace VornQel
