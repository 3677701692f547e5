/*
 * Runs a battle unit that moves, shoots, strikes, takes hits and dies, on top of QelActiveObject.
 * Initialize prepares the wrap object's points, colliders, buffs and sound; Update then ticks
 * timers, buffs, the base class and the current weapon. A hit enters at OnHit, which carries one
 * LandingHit through the ignore checks, scaling, hit roll and damage, and then into a reaction or
 * a death. Those last steps prepare AI states such as Frozen, Repel, Stun and Death. The weapon
 * map owns the weapons, while m_weapon and m_weaponChange merely point into it.
 */
#include "battle/Character.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/MathEx.h"
#include "battle/Player.h"
#include "battle/QelHalfStaticObject.h"
#include "battle_ui/BattleUIEvent.h"
#include "combat/AIStateDeath.h"
#include "combat/AIStateFrozen.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateStun.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectNumManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/EnumName.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sound/AudioManager.h"
#include "sound/AudioTalkManager.h"
#include "ui/AutoOnLand.h"

namespace VornQel {
namespace {

using Special = Defined::SPECIAL_HIT_TYPE;
using NumType = EffectNumber::EffectNumType;

// The bone path from the model down to the node a weapon is mounted on. Each level has to match
// the model's hierarchy by name for AddWeapon to find the hand.
constexpr const char* kRightHand =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 Prop1";

// A whole number from 0 to 99, both included.
int Roll100() { return engine::Random::Range(0, 100); }

// An unset range counts as 0, so a hit without a repel range knocks nobody back and one without a
// damage range has a base damage of 0.
float RandomIn(const SharedSection<float>& range) {
    if (!range) return 0.0f;
    return engine::Random::Range(range->left, range->right);
}

bool IsUnitLayer(int layer) {
    return layer == GameLayer::Player || layer == GameLayer::Ally || layer == GameLayer::Enemy;
}

bool IsHeroLayer(int layer) { return layer == GameLayer::Player || layer == GameLayer::Ally; }

bool IsHeroType(Defined::OBJECT_TYPE t) {
    return t == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER || t == Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY;
}

// Degrees between two directions (0 when either has no length).
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    const float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    const float lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the cosine of two parallel vectors just past 1, where acos returns NaN.
    // The factor below turns radians into degrees.
    c = std::clamp(c, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

// The shortest signed angle from a to b in degrees.
float DeltaAngle(float a, float b) {
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340, and adding 360 gives 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// The local position applies only to a point created here; one found in the model keeps its own
// place. Running this again on the same wrap object finds the earlier points instead of adding
// more.
engine::SceneObject* FindOrCreatePoint(engine::Transform& wrap, const char* pointName,
                                       const engine::Vector3& local) {
    if (engine::Transform* found = wrap.FindInChildren(pointName)) return &found->GetObject();
    engine::SceneObject* point = engine::SceneObject::Create(pointName, &wrap.GetObject());
    point->GetTransform().LocalPosition(local);
    return point;
}

// Numbers are display only: without a manager the number is dropped and the hit goes on unchanged.
// Without an anchor it appears at the default vector.
void ShowNumber(NumType type, int number, const engine::SceneObject* at) {
    EffectNumManager* numbers = EffectNumManager::instance();
    if (!numbers) return;
    engine::Vector3 p = at ? at->GetTransform().Position() : engine::Vector3{};
    numbers->GenerageEffectNum(type, number, p);
}

}  // namespace

// Derives speed and angle from velocity once. UpdateLowerBodyMoveDir4 scores clips by these two
// values and not by velocity, so a changed velocity has no effect until this runs again.
void Character::MoveAnimation::Init() {
    speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
    angle = MathEx::HorizontalAngle(velocity);
}

Character::Character() : skillHitInfo(std::make_shared<HitInfo>()) {
    skillHitInfo->bSkill = true;
    skillHitInfo->source = this;
}

Character::~Character() = default;

std::string Character::Name(SkillType type) {
    return SequentialName(type, {"Dash", "Jump", "Throw", "Grab"});
}

// The result goes in front of a clip name, so "Idle" becomes "ShotGunIdle" for ShotGun_01. Each
// string therefore has to match the clip names of the animations. A type without a case gives an
// empty prefix and the clip name is used bare.
std::string Character::GetPrefixNameByWeaponType(Weapon::WeaponType type) {
    using W = Weapon::WeaponType;
    switch (type) {
        case W::ShotGun_01:
        case W::ShotGun_02:
        case W::ShotGun_04:
            return "ShotGun";
        case W::Machinegun2:
        case W::Machinegun4:
            return "MachineGun";
        case W::Sniper_03:
            return "Sniper";
        case W::Ninjia_Fire_03:
        case W::Ninjia_Ice_02:
            return "Ninjia";
        case W::Grenade_01:
            return "Grenade";
        case W::Laser_02:
            return "Laser";
        case W::Pistol_04:
            return "Pistol";
        default:
            return "";
    }
}

// ---- Life ----

void Character::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                           const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    // The base call comes first because everything below reads m_wrapObject, which this class does
    // not set itself.
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    CreateCharacterAttribute();
    m_move = false;
    MoveDirection({});
    m_fire = false;
    m_fireDirection = {};
    engine::SceneObject* wrap = m_wrapObject.Get();
    m_navMeshAgent = wrap ? wrap->GetComponent<engine::NavAgent>() : nullptr;
    m_shadowObject = wrap ? wrap->FindChild("Shadow") : nullptr;
    // A repeated Initialize keeps the buff manager and audio manager that it finds.
    if (!m_buffManager) m_buffManager = std::make_unique<BuffManager>(this);
    if (!audioManager) audioManager = std::make_unique<AudioManager>(this, wrap);
    // A new record instead of a reset one: whoever still shares the former record by pointer keeps
    // its values. The flag and the source have to be set again, as in the constructor.
    skillHitInfo = std::make_shared<HitInfo>();
    skillHitInfo->bSkill = true;
    skillHitInfo->source = this;
    isEndure = false;
    isIgnoreSkillDamage = false;
}

void Character::CreateCharacterAttribute() {
    engine::SceneObject* wrap = m_wrapObject.Get();
    if (!wrap) return;
    engine::Transform& t = wrap->GetTransform();
    // Effect points, made where the model has none.
    m_effectPoint = FindOrCreatePoint(t, "EffectPointCenter", {0.0f, 0.8f, 0.0f});
    m_effectPointFoward = FindOrCreatePoint(t, "EffectPointFront", {0.0f, 0.8f, 0.5f});
    m_effectPointGround = FindOrCreatePoint(t, "EffectPointGround", {0.0f, 0.0f, 0.0f});
    // A point found in the model, or left by an earlier run, may already carry the component; the
    // check prevents a second one.
    if (!m_effectPointGround->GetComponent<AutoOnLand>()) m_effectPointGround->AddComponent<AutoOnLand>();
    m_effectPointUpHead = FindOrCreatePoint(t, "EffectPointUpHead", {0.0f, 2.1f, 0.5f});
    // The melee hit volumes, off until an attack.
    m_attackCollider.clear();
    // The lists were emptied just before, or a second run would enter the same colliders twice.
    // The order of this walk fixes each collider's index within its type, which is the index
    // SetAttackCollider takes.
    for (AttackCollider* c : wrap->GetComponentsInChildren<AttackCollider>(true)) {
        c->belong = wrap;
        c->GetObject().SetActive(false);
        AddAttackCollider(c);
    }
    // The controller.
    m_characterController = wrap->GetComponent<engine::CharacterController>();
    // Without a controller, radius keeps the value it had.
    if (engine::CharacterController* cc = m_characterController.Get()) radius = cc->m_radius;
    SetAnimationsMixing();
}

// Ticks the unit once per frame. The god and repel timers may end slightly below 0, which the
// tests for > 0 treat as run out. Infinity minus deltaTime is still infinity, so the god time that
// OnSkillReady sets never expires by itself.
void Character::Update(float deltaTime) {
    // Timers; the cool-down never goes below 0.
    if (m_godTime > 0.0f) m_godTime -= deltaTime;
    if (m_unableRepelTime > 0.0f) m_unableRepelTime -= deltaTime;
    if (m_skillCDTime > 0.0f) m_skillCDTime = std::max(m_skillCDTime - deltaTime, 0.0f);
    if (m_buffManager && Alive()) m_buffManager->UpdateBuffs();
    QelActiveObject::Update(deltaTime);
    // After the base update, so that a fire flag changed there counts in the same frame. The
    // weapon is ticked with a false flag too, not just while firing.
    if (m_weapon) m_weapon->Update(m_fire);
}

// Only a call with true releases anything: with false the base class does its part, and the
// weapons, colliders and nav agent stay. The m_destroyed test stops a second destroy before it
// reaches the base class.
void Character::Destroy(bool destroy) {
    if (destroy && m_destroyed) return;
    QelActiveObject::Destroy(destroy);
    if (!destroy) return;
    m_attackCollider.clear();
    m_navMeshAgent.Reset();
    for (auto& [index, weapon] : m_weaponMap)
        if (weapon) weapon->Dispose();
    // The map holds the weapons by unique_ptr, so clearing it deletes them. Both plain pointers
    // into it have to be nulled along with it.
    m_weaponMap.clear();
    m_weapon = nullptr;
    m_weaponChange = nullptr;
}

// Creates the manager on first use, so a buff can be added before Initialize, which then keeps it.
// The unit owns the result. Methods that merely ask about buffs test m_buffManager directly and
// create nothing.
IBuffManager* Character::GetBuffManager() {
    if (!m_buffManager) m_buffManager = std::make_unique<BuffManager>(this);
    return m_buffManager.get();
}

// The flag matters beyond drawing: IgnoresHit lets no hit land on a unit that is not visible.
void Character::Visible(bool visible) {
    m_visible = visible;
    if (engine::SceneObject* shadow = m_shadowObject.Get()) shadow->SetActive(visible);
}

// The order counts: the message goes out while the unit still has its buffs, and the buffs are
// gone before the base class handles the death.
void Character::OnDeath() {
    SendMessageToImplicate("Death");
    if (m_buffManager) m_buffManager->RemoveAllBuffs();
    QelActiveObject::OnDeath();
    PlayOwnEffect("DeadBlood");
}

void Character::PlayOwnEffect(const std::string& effectName) {
    if (effectPlayManager) effectPlayManager->PlayEffect(effectName, true);
}

void Character::CrossFadeHurt() {
    // The chosen name is kept in animUpperBody because that is the clip OnSkillReady stops when a
    // skill begins.
    animUpperBody = GetAnimationName("Hurt", 1);
    AnimationCrossFade(animUpperBody, false, false, 0.2f);
}

// ---- Hits and damage ----

// One hit as it lands on this unit. The attacker and the number anchor are taken once, as they were
// when it landed, whatever the steps' callbacks do to them afterwards.
struct Character::LandingHit {
    std::shared_ptr<HitInfo> record;  // as it came; other targets may share it
    std::shared_ptr<HitInfo> own;     // this target's view of it
    // Null when the hit has no attacker; Report and the later steps test for that.
    QelActiveObject* source = nullptr;
    engine::SceneObject* numberPoint = nullptr;
    // Carries only the target until DamageByHit fills it in, so an ignored or missed hit answers
    // with that bare result.
    HitResultInfo result;

    // The attacker learns the result, which is also the hit's answer.
    HitResultInfo Report() const {
        if (source) source->HitResult(result);
        return result;
    }
};

// Runs the steps in a fixed order. Scaling comes before the roll and the damage because both read
// landing.own. The attacker's lock is set before life is checked, so a killing hit sets it too,
// and Alive() is asked only after the damage has been taken off. A null hit is answered with a
// result that names just the target.
HitResultInfo Character::OnHit(std::shared_ptr<HitInfo> hit) {
    HitResultInfo result;
    result.target = this;
    if (!hit) return result;
    LandingHit landing{hit, hit, hit->source, m_effectPoint.Get(), result};
    if (IgnoresHit(landing)) return landing.result;
    landing.own = ScaledForThisTarget(hit);
    if (!RollsHit(landing)) return landing.result;
    DamageByHit(landing);
    LockOnAttacker(landing);
    return Alive() ? ReactToHit(landing) : DieOfHit(landing);
}

// True ends the hit: nothing is rolled, no damage is dealt and no buff is added. The attacker
// still gets a result, though one with no damage filled in.
bool Character::IgnoresHit(const LandingHit& landing) {
    const HitInfo& hit = *landing.record;
    if (!Alive() || !Visible()) {
        landing.Report();
        return true;
    }
    // The cheat covers every unit of the player's side, while m_godTime covers this one unit on
    // whatever side it is.
    if ((Util::s_statics.cheatGodMode && clique == Clique::Player) || m_godTime > 0.0f) {
        landing.Report();
        ShowNumber(NumType::Ignore, 0, landing.numberPoint);
        return true;
    }
    if (hit.bSkill && isIgnoreSkillDamage) {
        ShowNumber(NumType::Ignore, 0, landing.numberPoint);
        landing.Report();
        return true;
    }
    return false;
}

std::shared_ptr<HitInfo> Character::ScaledForThisTarget(const std::shared_ptr<HitInfo>& hit) {
    // The attacker's record stays as it was, and a record shared by several targets is not scaled
    // again for each.
    if (m_buffManager)
        if (std::shared_ptr<Buff> exacerbate = m_buffManager->GetBuff(Buff::AffectType::Exacerbate)) {
            // The copy still shares its ranges and buffs with the original, so damage gets a new
            // section and the old one is left alone. With an m_value of 1.5, a range of 10 to 20
            // becomes 15 to 30 for this target.
            auto own = std::make_shared<HitInfo>(*hit);
            const float v = exacerbate->m_value;
            own->damage = MakeSection(hit->damage->left * v, hit->damage->right * v);
            return own;
        }
    return hit;
}

bool Character::RollsHit(const LandingHit& landing) {
    const HitInfo& own = *landing.own;
    const int r = Roll100();
    // Both rates are cut to whole numbers first. A hitRate of 90 against a dodgeRate of 15 lands
    // on rolls 0 to 74, which is 75 in 100. A skill lands whatever the roll says.
    if (r < static_cast<int>(own.hitRate) - static_cast<int>(dodgeRate) || own.bSkill) return true;
    ShowNumber(NumType::Miss, 0, landing.numberPoint);
    return false;
}

void Character::DamageByHit(LandingHit& landing) {
    const HitInfo& own = *landing.own;
    HitResultInfo& result = landing.result;
    // Replaces the whole result, including the target, which GetHitDamage sets again.
    result = GetHitDamage(own);
    // The bonus needs a unit that is already frozen. FreezeByHit runs later, so a hit gets no
    // bonus from the freeze it causes itself. A damage of 40 with a specialHitParam of 0.5 becomes
    // 60.
    if (auto nova = own.specialHit.find(Special::FROZEN_NOVA); nova != own.specialHit.end() && nova->second)
        if (m_state && m_state->name == "Frozen" && Roll100() < nova->second->specialHitProbability)
            result.damage = std::floor(result.damage * (nova->second->specialHitParam + 1.0f));
    if (own.specialHit.count(Special::CAMERA_QUAKE))
        if (GameBattle* battle = GameBattle::Instance())
            battle->SetCameraQuake(Defined::CameraQuakeType::Quake_D);
    // Neither 0 nor the -1 of a hit from the same side passes here, so such hits show no number,
    // take no life and spawn nothing.
    if (result.damage > 0.0f) {
        const int dealt = static_cast<int>(result.damage);
        ShowNumber(result.isCirt ? NumType::Crit : NumType::Damge, dealt, landing.numberPoint);
        Hp(m_hp - dealt);
        if (own.hitSpawnInfo) HitToSpawn(own);
    }
}

void Character::LockOnAttacker(const LandingHit& landing) {
    QelActiveObject* source = landing.source;
    // A source outside the player, ally and enemy layers locks on to nothing, and in PVP mode this
    // whole step is skipped.
    if (!source || DataCenter::State().isPVPMode() || !IsUnitLayer(source->Layer())) return;
    Character* sourceUnit = source->AsCharacter();
    if (!landing.own->bSkill && source->effectPlayManager) source->effectPlayManager->PlayEffect("Hit", true);
    if (sourceUnit) sourceUnit->lockedTarget = this;
    // An elite hit by the hero in control (or by any hero of a squad) shows in the target panel.
    auto* hero = PlayerOf(source);
    // Null unless this unit is an Enemy, which keeps every other kind of target out of the panel.
    auto* self = dynamic_cast<Enemy*>(this);
    if (hero && IsHeroLayer(source->Layer()) &&
        (hero->m_bCurrentController || DataCenter::Save().squadMode) && self &&
        self->eliteType != Enemy::EnemyEliteType::None)
        if (GameBattle* battle = GameBattle::Instance()) {
            if (engine::SceneObject* panel = battle->m_UITargetPanel.Get()) {
                panel->SetActive(true);
                if (auto* event = panel->GetComponent<BattleUIEvent>()) event->SetTarget(this);
            }
            // Recorded even when the panel object is gone; only the display depends on the panel.
            battle->UIVisableTarget = this;
        }
}

// A ladder in which the first step that applies ends the reaction: freeze, rage, a unit that
// cannot move, then knock-back or hurt. Buffs are added before all of these, so a frozen or raging
// unit receives them as well.
HitResultInfo Character::ReactToHit(LandingHit& landing) {
    const HitInfo& own = *landing.own;
    // The same buff objects for every target.
    if (own.buffs)
        for (const std::shared_ptr<Buff>& buff : *own.buffs) GetBuffManager()->AddBuff(buff, -1);
    if (FreezeByHit(landing)) return landing.result;
    SetSplash(true);
    // In rage a plain hit costs life and can still freeze, but causes no hurt clip and no
    // knock-back. A skill hit goes on to both.
    if (isRage() && !own.bSkill) return landing.Report();
    // A unit that cannot move gets the hurt clip where it stands, without a repel or stun. The
    // attacker hears the result before OnHurt runs.
    if (!MoveAble()) {
        CrossFadeHurt();
        landing.Report();
        OnHurt(false);
        return landing.result;
    }
    return RepelOrHurt(landing);
}

bool Character::FreezeByHit(LandingHit& landing) {
    // By FROZEN or else by FROZEN_NOVA; a disposable entry is used up on the record the hit came
    // with, so that the next target of that record is not frozen by it.
    HitInfo& own = *landing.own;
    // FROZEN hides FROZEN_NOVA: with both on the record only FROZEN is tried, even if its roll
    // then fails.
    Special freezeKind = own.specialHit.count(Special::FROZEN) ? Special::FROZEN : Special::FROZEN_NOVA;
    auto freeze = own.specialHit.find(freezeKind);
    if (freeze == own.specialHit.end() || !freeze->second) return false;
    // A reference of its own keeps the entry alive through SwitchFSM and Report, whatever those
    // calls do to the map.
    std::shared_ptr<SpecialHitInfo> entry = freeze->second;
    if (!(Roll100() < entry->specialHitProbability && NegativeAffectEnable())) return false;
    auto frozen = std::dynamic_pointer_cast<AIStateFrozen>(GetAIState("Frozen"));
    if (!frozen) return false;
    // Set before the switch, so that the state starts with the time of this hit.
    frozen->m_frozenTime = entry->time;
    SwitchFSM(frozen);
    landing.Report();
    // An entry is used up only by a freeze that took hold. Unless the hit was scaled, record and
    // own are one object, and the second erase then finds no such key and does nothing.
    if (entry->disposable) {
        landing.record->specialHit.erase(freezeKind);
        own.specialHit.erase(freezeKind);
    }
    return true;
}

HitResultInfo Character::RepelOrHurt(LandingHit& landing) {
    const HitInfo& own = *landing.own;
    // A knock-back with a stun to follow, or the stun and the hurt clip where it stands.
    auto stunEntry = own.specialHit.find(Special::STUN);
    const bool hasStun = stunEntry != own.specialHit.end() && stunEntry->second;
    // To be called only when hasStun holds, since it dereferences stunEntry. The stun is not
    // entered here but left in autoNextState, to follow the state that comes first.
    auto queueStun = [&] {
        if (auto stun = std::dynamic_pointer_cast<AIStateStun>(GetAIState("Stun"))) {
            stun->m_stunTime = stunEntry->second->time;
            autoNextState = stun;
        }
    };
    // One draw decides both whether the unit is pushed and how far; an unset range or one from 0
    // to 0 never pushes.
    const float d = RandomIn(own.repelDistance);
    if (d > 0.0f) {
        PlayOwnEffect("Blood");
        auto repel = std::dynamic_pointer_cast<AIStateRepel>(GetAIState("Repel"));
        if (!repel) return landing.Report();
        // ResumeNav leaves the agent enabled but stopped and clears m_move, so navigation does not
        // pull the unit toward its old destination during the push.
        if (HasNavigation()) ResumeNav();
        if (hasStun && NegativeAffectEnable() && Roll100() < stunEntry->second->specialHitProbability)
            queueStun();
        // The unit faces against the push and so slides backward: a repelDirection of (0, 0, 1)
        // turns it to (0, 0, -1).
        const engine::Vector3 back{-own.repelDirection.x, -own.repelDirection.y, -own.repelDirection.z};
        if (engine::Transform* t = GetTransform()) t->Forward(back);
        SetFaceDirectionImmediately(back);
        // Distance, time and direction have to be in place before the switch below enters the
        // state.
        repel->SetRepel(d, own.repelTime, own.repelDirection);
        SwitchFSM(repel);
        return landing.Report();
    }
    if (hasStun && NegativeAffectEnable()) queueStun();
    // Outside PVP mode the clip plays for each hit that gets here; in PVP mode only rolls 0 to 19
    // play it, which is 20 in 100.
    if (!DataCenter::State().isPVPMode() || Roll100() <= 19) CrossFadeHurt();
    OnHurt(false);
    return landing.Report();
}

HitResultInfo Character::DieOfHit(LandingHit& landing) {
    const HitInfo& own = *landing.own;
    // A unit with isBetray set leaves here before the Death state, the spawns and OnDeath. Without
    // a Confuse buff there is nothing to remove and it simply returns.
    if (isBetray) {
        // Removing the charm hands the hero back to its side instead of letting it die.
        if (m_buffManager && m_buffManager->HasBuff(Buff::AffectType::Confuse))
            m_buffManager->RemoveBuff(Buff::AffectType::Confuse);
        return landing.result;
    }
    if (HasNavigation()) ResumeNav();
    SetSplash(false);
    // The Death state is only filled in here and not entered by this method, so its values have to
    // be ready before OnDeath runs. Without such a state the rest of the death still goes ahead.
    if (auto death = std::dynamic_pointer_cast<AIStateDeath>(GetAIState("Death"))) {
        // A deadRepelDistance, where present, replaces the ordinary range even when it is 0 to 0,
        // and then the body is not pushed.
        const float d = own.deadRepelDistance ? RandomIn(own.deadRepelDistance) : RandomIn(own.repelDistance);
        if (d > 0.0f && NegativeAffectEnable()) {
            const engine::Vector3 back{-own.repelDirection.x, -own.repelDirection.y, -own.repelDirection.z};
            if (engine::Transform* t = GetTransform()) t->Forward(back);
            SetFaceDirectionImmediately(back);
            // A violent death stretches the push over three times the time, so a repelTime of 0.2
            // becomes 0.6 for the same distance.
            death->SetRepel(d, own.bViolent ? own.repelTime * 3.0f : own.repelTime, own.repelDirection);
        }
        death->bViolent = own.bViolent;
    }
    // Before OnDeath, so that the projectiles leave from the unit before the death handling
    // touches it.
    if (own.deadSpawnInfo) DeadToSpawn(own);
    OnDeath();
    QelActiveObject* source = landing.source;
    if (source && IsHeroLayer(source->Layer()))
        if (auto* hero = PlayerOf(source); hero && hero->audioTalkManager.Get())
            hero->audioTalkManager->PlayKill();
    return landing.Report();
}

// Works out the damage this unit takes from a hit without changing the unit. The crit or range
// value and a share of maximum life are added up, then adjusted by this unit's own modifiers and
// by the battle's handicap, with a cut to whole numbers at each stage. Changing the order of those
// cuts changes the results.
HitResultInfo Character::GetHitDamage(const HitInfo& hit) {
    HitResultInfo result;
    result.isHit = true;
    result.target = this;
    // Nothing between units of one side.
    if (hit.source && hit.source->clique == clique) {
        // The negative value marks a hit from the same side: isHit stays true, but DamageByHit
        // subtracts nothing. A hit without a source does not count as the same side.
        result.damage = -1.0f;
        return result;
    }
    // Crit or the range.
    const int r = Roll100();
    float raw;
    // A critRate of 25 is met by rolls 0 to 24, so 25 times in 100. critDamage takes the place of
    // the range; it is not added to it.
    if (hit.critRate > static_cast<float>(r)) {
        result.isCirt = true;
        raw = hit.critDamage;
    } else {
        result.isCirt = false;
        raw = RandomIn(hit.damage);
    }
    // Truncations in float, as the formula has them.
    const int base = static_cast<int>(raw);
    // A fraction of the target's maximum life, not of what it has left: 0.05 of an hpMax of 200
    // adds about 10.
    const int extra = static_cast<int>(hit.percentDamage * static_cast<float>(hpMax));
    const int total = base + extra;
    // Both modifiers belong to the unit being hit, so its addDamage raises what it suffers. With a
    // total of 50, an addDamage of 0 and a reduceDamage of 0.25, this is -12.5 + 50 = 37.5, cut to
    // 37.
    int d =
        static_cast<int>((addDamage - reduceDamage) * static_cast<float>(total) + static_cast<float>(total));
    // The handicap of the squad's combat power.
    GameBattle* battle = GameBattle::Instance();
    const float p = battle ? battle->combatAffectPercentDamage : 0.0f;
    // The same share helps one side and costs the other. With p at 0.25 and d at 40, a Computer
    // unit takes 30 and a Player unit takes 50; a neutral unit, or any unit without a battle,
    // takes the 40.
    if (clique == Clique::Computer) d -= static_cast<int>(p * static_cast<float>(d));
    if (clique == Clique::Player) d += static_cast<int>(p * static_cast<float>(d));
    // A reduction larger than the damage ends at 0, so a hit never heals.
    result.damage = static_cast<float>(std::max(d, 0));
    return result;
}

// The argument is ignored. During god time nothing happens, not even the blood effect. An enemy
// leaves the reaction to the base class; other units play the hurt clip, in PVP mode only on 20
// rolls in 100.
void Character::OnHurt(bool) {
    if (m_godTime > 0.0f) return;
    if (objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) {
        QelActiveObject::OnHurt(true);
    } else if (!DataCenter::State().isPVPMode() || Roll100() < 20) {
        CrossFadeHurt();
    }
    PlayOwnEffect("Blood");
}

void Character::HitToSpawn(const HitInfo& hit) {
    if (!hit.hitSpawnInfo || hit.hitSpawnInfo->spawnType != DeadSpawnInfo::DeadSpawnType::Zombie_Nurse_Venom)
        return;
    BattleBufferManager* pools = BattleBufferManager::Instance();
    // The pool may hand back nothing, or something without a scene object, and then no cloud
    // appears. The hit itself has already been counted.
    QelHalfStaticObject* venom = pools->GetEffectFromBuffer(Defined::EFFECT_TYPE::ZOMBIE_NURSE_VENOM_ATTACK);
    engine::SceneObject* cloud = venom ? venom->GetSceneObject() : nullptr;
    if (!cloud) return;
    // The cloud takes its collision layer from the attacker's side, and a hit without a source
    // counts as the player's.
    const Clique side = hit.source ? hit.source->clique : Clique::Player;
    cloud->Layer(side == Clique::Computer  ? GameLayer::AttackColliderEnemy
                 : side == Clique::Neutral ? GameLayer::BuffTrigger
                                           : GameLayer::AttackColliderPlayer);
    if (engine::SceneObject* root = pools->s_statics.effectObjectRoot.Get())
        cloud->GetTransform().SetParent(&root->GetTransform());
    cloud->GetTransform().Position(hit.hitPoint);
    // Switched on last, so that a reused cloud does not become active at its former place or on
    // its former layer.
    cloud->SetActive(true);
}

void Character::DeadToSpawn(const HitInfo& hit) {
    if (!hit.deadSpawnInfo || !PlayerOf(hit.source)) return;
    const auto kind = hit.deadSpawnInfo->spawnType;
    if (kind != DeadSpawnInfo::DeadSpawnType::Ninjia_Fire && kind != DeadSpawnInfo::DeadSpawnType::Ninjia_Ice)
        return;
    // The projectiles come from the preloaded pool; with none free nothing is released.
    const auto pool = kind == DeadSpawnInfo::DeadSpawnType::Ninjia_Fire
                          ? BattleBufferManager::PreLoadObjectBufferType::NinjiaKillSpawnBulletFire
                          : BattleBufferManager::PreLoadObjectBufferType::NinjiaKillSpawnBulletIce;
    // The cast is valid because the test at the top has already returned for a source that
    // PlayerOf does not accept.
    auto* killer = static_cast<Player*>(hit.source);
    GameBattle* battle = GameBattle::Instance();
    // At most two targets, taken in the order of the battle's list and not by distance. The dying
    // unit is still in consideration there and has to be left out.
    std::vector<QelActiveObject*> targets;
    if (battle)
        for (QelActiveObject* t : battle->GetTargetList(killer->clique))
            if (t && t != this && targets.size() < 2) targets.push_back(t);
    engine::Transform* self = GetTransform();
    const engine::Vector3 at = self ? self->Position() : engine::Vector3{};
    const engine::Vector3 forward = self ? self->Forward() : engine::Vector3::Forward();
    const int layer = killer->clique == Clique::Computer ? GameLayer::BulletCollideEnemy
                      : killer->isAlly()                 ? GameLayer::BulletCollideAlly
                                                         : GameLayer::BulletCollidePlayer;
    engine::SceneObject* start = m_effectPoint.Get();
    const engine::Vector3 from = start ? start->GetTransform().Position() : at;
    // Without targets the first flies backward and the second forward; a second without its own target
    // flies opposite to the first.
    engine::Vector3 previous = forward;
    for (std::size_t j = 0; j < 2; ++j) {
        auto* bullet = dynamic_cast<Bullet*>(BattleBufferManager::Instance()->GetObjectFromBuffer(pool));
        // With the pool empty before the second shot, the first stays released and the second is
        // dropped.
        if (!bullet) return;
        engine::Vector3 direction = previous * -1.0f;
        if (j < targets.size() && targets[j]->GetTransform())
            direction = targets[j]->GetTransform()->Position() - at;
        previous = direction;
        if (engine::SceneObject* obj = bullet->GetSceneObject()) obj->Layer(layer);
        std::shared_ptr<HitInfo> current = killer->GetHitInfo();
        // Each projectile gets its own copy, so the changes below do not reach the killer's
        // current record. The repel range is replaced by a new 0 to 0 section because the copy
        // still shares the old one with that record.
        auto record = current ? std::make_shared<HitInfo>(*current) : std::make_shared<HitInfo>();
        record->repelDistance = MakeSection(0.0f, 0.0f);
        record->hitStrength = 1;
        bullet->hitInfo = record;
        bullet->SetBullet(killer, killer->m_weapon ? killer->m_weapon->bulletAttribute : nullptr, from,
                          direction);
        bullet->Emit(10.0f);
    }
}

// ---- Moving and facing ----

void Character::SetMove(bool move, const engine::Vector3& moveDirection) {
    m_move = move;
    MoveDirection(moveDirection);
}

// Unlike the other overload this leaves m_move alone: it changes speed and direction without
// starting or stopping the unit.
void Character::SetMove(float newSpeed, const engine::Vector3& moveDirection) {
    MoveSpeed(newSpeed);
    MoveDirection(moveDirection);
}

void Character::MoveSpeed(float newSpeed) {
    // The old speed has to be saved before it is overwritten. A negative speed becomes 0, and the
    // agent is given that corrected value, though only while navigation is available.
    LastMoveSpeed(m_moveSpeed);
    m_moveSpeed = std::max(newSpeed, 0.0f);
    if (HasNavigation()) SetNavSpeed(m_moveSpeed);
    UpdateAnimationSpeed();
}

// Hands the unit over between navigation and vertical movement. Any value other than 0 takes it
// off the agent and the controller; 0 puts it back on both, standing still until a new destination
// is set.
void Character::SpeedY(float value) {
    m_speedY = value;
    engine::NavAgent* agent = m_navMeshAgent.Get();
    engine::CharacterController* cc = m_characterController.Get();
    if (value == 0.0f) {
        if (cc) cc->Enabled(true);
        if (agent) agent->Enabled(true);
        ResumeNav();
    } else if (agent && agent->Enabled()) {
        // Reached only by the first non-zero call, because the agent is disabled from then on and
        // later calls just store the value. A unit without an agent keeps its controller enabled.
        StopNav(true);
        agent->Enabled(false);
        if (cc) cc->Enabled(false);
    }
}

// Chooses the lower-body clip from the angle between facing and movement. Exactly 45 and 135
// degrees count as sideways, and a unit with no move direction gets an angle of 0 and so the
// forward clip.
void Character::UpdateLowerBodyMoveDir4() {
    const float a = AngleBetween(FaceDirection(), MoveDirection());
    std::string clip;
    if (a < 45.0f) {
        clip = "Lower_Body_Run_F";
    } else if (a > 135.0f) {
        clip = "Lower_Body_Run_B";
    } else {
        // Sideways: the clip whose own movement is closest to the measured one.
        if (moveAnimations.empty()) return;
        engine::Transform* wrap = GetTransform();
        const float dt = engine::Clock::DeltaTime();
        // Without time passing there is no movement to measure.
        if (!wrap || dt <= 0.0f) return;
        const engine::Vector3 p = wrap->Position();
        velocity = {(p.x - lastPosition.x) / dt, (p.y - lastPosition.y) / dt, (p.z - lastPosition.z) / dt};
        // Turned into the unit's own axes, so that the angle is relative to its facing, as the
        // clips' angles have to be for the comparison below. Height is dropped because only ground
        // movement matters.
        localVelocity = wrap->InverseTransformDirection(velocity);
        localVelocity.y = 0.0f;
        speed = std::sqrt(localVelocity.x * localVelocity.x + localVelocity.z * localVelocity.z);
        angle = MathEx::HorizontalAngle(localVelocity);
        lastPosition = p;
        // At a speed of 0 there is no direction to compare, so the clip chosen earlier stays.
        if (speed > 0.0f) {
            float lowest = std::numeric_limits<float>::infinity();
            for (std::size_t i = 0; i < moveAnimations.size(); ++i) {
                const MoveAnimation& m = moveAnimations[i];
                // Degrees and speed difference are simply added. An angle of 80 at speed 3 against
                // a clip of 90 at speed 4 scores 10 + 1 = 11, and the lowest score wins.
                float score = std::fabs(DeltaAngle(angle, m.angle)) + std::fabs(speed - m.speed);
                // The clip in use gets a tenth off, so 11 counts as 9.9. A rival has to be clearly
                // better, which stops the legs from flickering between two close clips.
                if (static_cast<int>(i) == bestAnimation) score *= 0.9f;
                if (score < lowest) {
                    bestAnimation = static_cast<int>(i);
                    lowest = score;
                }
            }
        }
        // With no best clip yet the lower body keeps what it plays.
        if (bestAnimation < 0) return;
        clip = moveAnimations[static_cast<std::size_t>(bestAnimation)].animName;
    }
    // Only the name is stored; nothing starts playing here.
    animLowerBody = GetAnimationNameByWeapon(clip, 1);
}

// ---- Firing and weapons ----

void Character::SetFire(bool fire, const engine::Vector3& fireDirection) {
    // Without a weapon or during a reload the call is dropped whole, so neither the direction nor
    // the fire flag changes.
    if (!m_weapon || m_bInReload) return;
    m_fireDirection = fireDirection;
    m_fire = fire;
    if (!fire) {
        // A running burst completes.
        if (m_weapon->rapidFiring) {
            // Update passes m_fire to the weapon each frame, so the flag has to stay true until
            // the burst is over.
            m_fire = true;
        } else {
            m_weapon->StopFire();
        }
    }
}

void Character::AddWeapon(int index, std::unique_ptr<Weapon> weapon) {
    // An index already in use keeps its weapon, and the new one is deleted on return because this
    // method owns it. To replace a weapon, call RemoveWeapon first.
    if (!weapon || m_weaponMap.count(index)) return;
    weapon->SetActive(false);
    weapon->owner(this);
    engine::Transform* model = ModelTransform();
    engine::Transform* hand = model ? model->Find(kRightHand) : nullptr;
    engine::Transform* wrap = GetTransform();
    engine::Transform* light = wrap ? wrap->FindInChildren("FireLightPoint") : nullptr;
    weapon->Mount(wrap, hand, light);
    // Comes last because the move leaves the local pointer empty. The weapon stays inactive until
    // UseWeapon picks it.
    m_weaponMap.emplace(index, std::move(weapon));
}

void Character::RemoveWeapon(int index) {
    auto it = m_weaponMap.find(index);
    if (it == m_weaponMap.end()) return;
    it->second->SetActive(false);
    it->second->Unmount();
    // Both pointers are compared and cleared before the erase, which deletes the weapon they may
    // point to.
    if (m_weapon == it->second.get()) m_weapon = nullptr;
    if (m_weaponChange == it->second.get()) m_weaponChange = nullptr;
    m_weaponMap.erase(it);
}

void Character::UseWeapon(int index) {
    // The old weapon is put away before the new one is looked up, so an unknown index leaves the
    // unit with no weapon in use and m_weaponIndex as it was.
    if (m_weapon) m_weapon->SetActive(false);
    m_weapon = nullptr;
    auto it = m_weaponMap.find(index);
    if (it == m_weaponMap.end()) return;
    m_weaponIndex = index;
    m_weapon = it->second.get();
    m_weapon->SetActive(true);
    // The unit's record takes the weapon's range objects themselves.
    if (hitInfo) {
        hitInfo->damage = m_weapon->attribute.damage;
        hitInfo->repelTime = 0.2f;
        hitInfo->repelDistance = m_weapon->attribute.repelDis;
    }
    shootRange = m_weapon->attribute.attackRange;
    if (!m_fixedWeapon) UpdateWeaponAnimation();
}

// Runs after m_weapon has been set, because the idle clip's name depends on the weapon's type.
// When no clip is found the current one plays on.
void Character::UpdateWeaponAnimation() {
    if (!IsHeroType(objectType) || !m_weapon) return;
    animLowerBody = GetAnimationName("Idle", 1);
    if (!animLowerBody.empty()) AnimationPlay(animLowerBody, true, false);
}

void Character::ChangeWeapon(bool forward, int index) {
    const int count = static_cast<int>(m_weaponMap.size());
    // An index of -1 means a step to the neighbour, round the ends: with three weapons forward
    // goes from 2 to 0 and backward from 0 to 2. This counts on keys that run from 0 without gaps.
    if (index == -1) {
        if (count > 0) {
            if (forward) {
                m_weaponIndex = m_weaponIndex + 1 >= count ? 0 : m_weaponIndex + 1;
            } else {
                m_weaponIndex = m_weaponIndex - 1 < 0 ? count - 1 : m_weaponIndex - 1;
            }
        }
    } else if (auto it = m_weaponMap.find(index); it != m_weaponMap.end()) {
        m_weaponIndex = index;
        m_weaponChange = it->second.get();
    }
    SwitchFSM(GetAIState("Shift"));
}

// ---- Melee hit volumes ----

void Character::AddAttackCollider(AttackCollider* collider) {
    if (collider) m_attackCollider[collider->type].emplace_back(collider);
}

// Taking one out moves the later colliders of that type down by one index, which matters to
// callers of SetAttackCollider that pass a fixed index. The type's entry goes with its last
// collider.
void Character::RemoveAttackCollider(AttackCollider* collider) {
    if (!collider) return;
    auto it = m_attackCollider.find(collider->type);
    if (it == m_attackCollider.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == collider; }),
               list.end());
    if (list.empty()) m_attackCollider.erase(it);
}

void Character::SetAttackCollider(bool enable, AttackCollider::AttackColliderType type, int index) {
    auto it = m_attackCollider.find(type);
    if (it == m_attackCollider.end()) return;
    auto apply = [&](AttackCollider* c) {
        if (!c) return;
        // Side and layer are set on each call, so a unit that has changed sides strikes for its
        // present one. A neutral unit's colliders keep the layer they have.
        c->clique = static_cast<int>(clique);
        engine::SceneObject& obj = c->GetObject();
        if (clique == Clique::Player) obj.Layer(GameLayer::AttackColliderPlayer);
        if (clique == Clique::Computer) obj.Layer(GameLayer::AttackColliderEnemy);
        obj.SetActive(enable);
    };
    // -1 switches all colliders of the type; an index beyond the list does nothing.
    if (index == -1) {
        for (const auto& c : it->second) apply(c.Get());
    } else if (index >= 0 && static_cast<std::size_t>(index) < it->second.size()) {
        apply(it->second[static_cast<std::size_t>(index)].Get());
    }
}

// ---- Navigation ----

bool Character::HasNavigation() {
    // Needs a running battle as well as an enabled agent, so it is false while SpeedY has the
    // agent switched off.
    engine::NavAgent* agent = m_navMeshAgent.Get();
    return GameBattle::Instance() && agent && agent->Enabled();
}

void Character::SetNavDesination(const engine::Vector3& target) {
    m_move = true;
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) {
        agent->SetDestination(target);
        // StopNav and ResumeNav both leave the agent stopped, so a destination alone would not set
        // the unit moving.
        agent->isStopped = false;
    }
}

void Character::SetNavSpeed(float navSpeed) {
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->speed = navSpeed;
}

void Character::StopNav(bool) {
    m_move = false;
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->isStopped = true;
}

void Character::ResumeNav() {
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) {
        agent->Enabled(true);
        agent->isStopped = true;  // resumed, then stopped: ready but standing
    }
    m_move = false;
}

// ---- Skills ----

void Character::UseSkill(int) { SkillStart(); }

// Drives the wind-up before a skill. Enter makes the unit raging and untouchable, Update counts up
// to the skill, and Exit takes it all back. Exit has to run however the phase ends, since the
// infinite god time never runs down.
void Character::OnSkillReady(AIState::AIPhase phase) {
    auto* hero = AsPlayer();
    const bool controlled =
        IsHeroType(objectType) && hero && hero->m_bCurrentController && !DataCenter::Save().squadMode;
    switch (phase) {
        case AIState::AIPhase::Enter:
            AnimationStop(animUpperBody);
            animLowerBody = GetAnimationName("Idle", 1);
            AnimationCrossFade(animLowerBody, false, false, 0.2f);
            // The input lock is static and shared by all units, so the unit remembers whether it
            // was the one that set it.
            m_skillReadyLockedInput = controlled;
            if (controlled) GameBattle::s_statics.bInputLocked = true;
            m_bRage = true;
            m_godTime = std::numeric_limits<float>::infinity();
            if (engine::SceneObject* point = m_effectPoint.Get())
                BattleBufferManager::Instance()->GenerateEffectFromBuffer(
                    Defined::EFFECT_TYPE::EFFECT_GLITTER, point->GetTransform().Position(), 0.7f,
                    &point->GetTransform(), true);
            if (objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER)
                if (GameBattle* battle = GameBattle::Instance())
                    battle->SetCameraZoomIn(0.35f, -4.5f, 0.75f, 0.0f);
            m_skillReadyTimer = 0.0f;
            break;
        case AIState::AIPhase::Update:
            m_skillReadyTimer += engine::Clock::DeltaTime();
            // Time is summed over frames, so the change comes in the first frame that reaches 0.7,
            // not exactly at it.
            if (m_skillReadyTimer >= 0.7f) ChangeAIState("Skill", true);
            break;
        case AIState::AIPhase::Exit:
            m_bRage = false;
            // Set to 0 outright: god time left over from before the wind-up does not come back.
            m_godTime = 0.0f;
            // Exactly the lock that Enter set: a control change in between must not leave it on.
            if (m_skillReadyLockedInput) GameBattle::s_statics.bInputLocked = false;
            m_skillReadyLockedInput = false;
            break;
    }
}

// ---- Other ----

void Character::LinkToShareLife(QelActiveObject* target) {
    if (!target) return;
    // The link is entered on both sides when the target is a Character, otherwise only here.
    // Duplicates are not checked, so linking the same pair from both ends enters it twice.
    links[Defined::ObjectLinkType::ShareLife].push_back(target);
    if (auto* other = dynamic_cast<Character*>(target))
        other->links[Defined::ObjectLinkType::ShareLife].push_back(this);
}

void Character::RemoveFromGrabList(Character* c) {
    // Removes the first match only; a character that is not in the list is ignored.
    auto it = std::find(m_grabList.begin(), m_grabList.end(), c);
    if (it != m_grabList.end()) m_grabList.erase(it);
}

// Null while no spawn object is set or once it is gone, so callers have to test the result.
engine::Transform* Character::GetSpawnTransform() {
    engine::SceneObject* spawn = s_statics.spawnTransform.Get();
    return spawn ? &spawn->GetTransform() : nullptr;
}

// ---- Animation names ----

namespace {

// The record's clip, or its clip with "0" and a random variant 1..count appended; the variant - 1 lands
// in `index`.
std::string VariantName(const std::string& prefix, const std::string& clip, int count, int& index) {
    // With fewer than two variants, index keeps its former value. Range leaves out its upper end,
    // so a count of 3 gives 1 to 3; drawing 2 turns "Hurt" into "Hurt02" with index 1. The "0" is
    // fixed text, so a tenth variant would read "010".
    if (count < 2) return prefix + clip;
    const int variant = engine::Random::Range(1, count + 1);
    index = variant - 1;
    return prefix + clip + "0" + std::to_string(variant);
}

void WarnNoRecord(const std::string& animName) {
    engine::Log::Warning("WARNING!! ----GetAnimationName animData is null : " + animName);
}

}  // namespace

// Looks the clip up by kind of unit: heroes by weapon, enemies by their animation tag. For enemies
// the count argument is ignored in favour of the record's. An empty string means no clip was
// found, and callers have to be ready for it.
std::string Character::GetAnimationName(const std::string& animName, int count) {
    if (IsHeroType(objectType)) return GetAnimationNameByWeapon(animName, count);
    if (objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) {
        auto* enemy = dynamic_cast<Enemy*>(this);
        auto record = DataCenter::Conf().GetEnemyAnim(enemy ? enemy->enemyAnimTag : std::string(), animName);
        if (!record) {
            WarnNoRecord(animName);
            return "";
        }
        int unused = 0;
        return VariantName("", record->name, record->count, unused);
    }
    return "";
}

std::string Character::GetAnimationNameByWeapon(const std::string& animName, int count) {
    // With a fixed weapon the records are looked up per character and already name the full clip,
    // so neither the prefix nor the count argument is used.
    if (m_fixedWeapon) {
        auto record = DataCenter::Conf().GetNewCharacterAnim(AnimationRecordName(), animName);
        if (!record) {
            WarnNoRecord(animName);
            return "";
        }
        return VariantName("", record->name, record->count, m_iRankAnimIndex);
    }
    auto record = DataCenter::Conf().GetCharacterAnim(animName);
    if (!record || !m_weapon) return "";
    // A count of 1 stands for "use the record's own count", so a caller cannot force a single
    // variant with it. Other values override the record.
    if (count == 1) count = record->count;
    // A clip with "Rifle" in its name is used bare; any other gets the weapon's prefix. For
    // ShotGun_01 a record named "Run" with one variant gives "ShotGunRun".
    const std::string prefix = record->name.find("Rifle") != std::string::npos
                                   ? std::string()
                                   : GetPrefixNameByWeaponType(m_weapon->type);
    return VariantName(prefix, record->name, count, m_iRankAnimIndex);
}

int Character::GetAnimationCountByName(const std::string& animName) {
    std::shared_ptr<const DataConf::AnimData> record;
    if (IsHeroType(objectType)) {
        record = DataCenter::Conf().GetNewCharacterAnim(AnimationRecordName(), animName);
    } else if (objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) {
        auto* enemy = dynamic_cast<Enemy*>(this);
        record = DataCenter::Conf().GetEnemyAnim(enemy ? enemy->enemyAnimTag : std::string(), animName);
    }
    // 0 means that there is no record, or that this kind of unit has no table here.
    return record ? record->count : 0;
}

}  // namespace VornQel
