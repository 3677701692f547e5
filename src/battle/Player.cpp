/*
 * Runs one hero: its stats, state machine, weapons, skill, hits dealt and taken, and its changes
 * between stick control, auto control, guarding and squad mode. SetGameData fills baseAttribute,
 * SetTeamAttributeData raises it, and Initialize then copies the outcome into hitInfo, so they
 * have to run in that order. GetHitInfo hands out copies of hitInfo for attacks, HitResult reacts
 * to what such an attack did, and OnHit with GetHitDamage handles the opposite direction.
 * UpdateInput and Update share the facing angles and the auto control flags, while
 * CurrentController picks the default state that fits the hero's role.
 */
#include "battle/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "battle/SquadController.h"
#include "battle/Tutorial.h"
#include "combat/AIStateAllyFindSeat.h"
#include "combat/AIStateAllyGuard.h"
#include "combat/AIStateAutoControl.h"
#include "combat/AIStateAvoid.h"
#include "combat/AIStateChangeWeapon.h"
#include "combat/AIStateDeath.h"
#include "combat/AIStateFireReady.h"
#include "combat/AIStateFollow.h"
#include "combat/AIStateFrozen.h"
#include "combat/AIStateHurt.h"
#include "combat/AIStateIdle.h"
#include "combat/AIStateLowerMove.h"
#include "combat/AIStateMove.h"
#include "combat/AIStateMoveShoot.h"
#include "combat/AIStatePVPGuard.h"
#include "combat/AIStateReload.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateSeriousInjury.h"
#include "combat/AIStateShootWithWeapon.h"
#include "combat/AIStateSquadGuard.h"
#include "combat/AIStateStuck.h"
#include "combat/AIStateStun.h"
#include "combat/AIStateUpperFire.h"
#include "combat/AIStateUpperReload.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/EffectNumManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/EnumName.h"
#include "data/HeroSkill.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "sound/AudioTalkManager.h"

namespace VornQel {

namespace {

using Talent = Player::TalentType;
using Evolve = Player::EvolveType;
using Effect = Defined::EFFECT_TYPE;
using NumType = EffectNumber::EffectNumType;

// A whole number from 0 to 99; a roll below p succeeds.
bool Roll(float p) { return static_cast<float>(engine::Random::Range(0, 100)) < p; }
// A percentage with a tenth of a percent: p x 10 above a whole number from 0 to 999.
bool FineRoll(float p) { return p * 10.0f > static_cast<float>(engine::Random::Range(0, 1000)); }

// The angle is in radians from +x towards +z: 0 gives (1, 0, 0) and half pi gives (0, 0, 1).
engine::Vector3 Direction(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

bool IsIos() { return engine::Input::Platform() == "IPhonePlayer"; }

bool Pvp() { return DataCenter::State().isPVPMode(); }

// Stricter than the saved flag that other methods read directly: it also needs a battle to exist.
bool SquadMode() { return DataCenter::Save().squadMode && GameBattle::Instance(); }

float Angle(const engine::Vector3& a, const engine::Vector3& b) {
    // A zero vector has no direction, so it counts as aligned. FaceCheck relies on this: a hero
    // without a facing passes its 10 degree test and takes the move direction.
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return 0.0f;
    return engine::Vector3::Angle(a, b);
}

// The yaw of a direction on the ground, degrees (0 along +z, 90 along +x).
float Yaw(const engine::Vector3& d) { return std::atan2(d.x, d.z) * engine::Math::kRad2Deg; }

engine::SceneObject* ShowEffect(Effect type, engine::SceneObject* at, float time = 0.0f) {
    return BattleBufferManager::Instance()->GenerateEffectFromBuffer(
        type, PositionOf(at), time, at ? &at->GetTransform() : nullptr, true);
}

void Pool(Effect type) { BattleBufferManager::Instance()->CreateEffectBufferByType(type, -1, -1); }

void ShowNumber(NumType type, int n, const engine::SceneObject* at) {
    if (EffectNumManager* numbers = EffectNumManager::instance())
        numbers->GenerageEffectNum(type, static_cast<float>(n), PositionOf(at));
}

// The value is a signed share: callers pass -p to lower a stat and p to raise it. A null target or
// one without a buff manager is passed over.
void AddBuff(QelActiveObject* target, Buff::AffectType type, float value, float time) {
    IBuffManager* buffs = target ? target->GetBuffManager() : nullptr;
    if (!buffs) return;
    buffs->AddBuff(std::make_shared<Buff>(type, value, time, time, Buff::CalcType::Percentage, 0.0f), -1);
}

// A hit of one fixed damage and no source.
std::shared_ptr<HitInfo> FixedHit(float damage) {
    // Having no source keeps an answer from being answered. Thorns and StrikeBack both need the
    // source of a hit, so two heroes who own them do not strike back at each other without end.
    // The other defaults stay too: crit rate 0 and hit rate 100.
    auto hit = std::make_shared<HitInfo>();
    hit->damage = MakeSection(damage, damage);
    return hit;
}

template <class T>
const T* Record(const std::shared_ptr<const T>& r) {
    // Lets a record be fetched and tested inside one if. The configuration keeps the ownership, so
    // the pointer is meant for use on the spot and not for storing.
    return r.get();
}

}  // namespace

Player::Player() = default;

Player::~Player() = default;

std::string Player::Name(CharacterType type) {
    if (type == CharacterType::Zombie_Eva) return "Zombie_Eva";
    if (type == CharacterType::Zombie_Shepard) return "Zombie_Shepard";
    return SequentialName(
        type, {"Mike", "Chris", "Lili", "Vasily", "Claire", "FireDragon", "Zero", "Arnoud", "XJohnX", "Clint",
               "Eva", "Jason", "Tanya", "Bourne", "Rock", "Wesker", "Halbrecht", "Shepard"});
}

// ---- Set-up ----

void Player::SetGameData(const PlayerData& data) {
    DataConf& conf = DataCenter::Conf();
    // Starting from an empty set means a second call does not build on the first one. It also
    // wipes what SetTeamAttributeData multiplied in, so the talents have to be applied after this
    // method.
    baseAttribute = CharacterAttribute{};
    playerData = std::make_shared<PlayerData>(data);
    std::shared_ptr<const DataConf::HeroData> hero = conf.GetHeroDataByIndex(data.heroIndex);
    heroIndex = data.heroIndex;
    if (hero) iconName = hero->iconFileName;
    m_fixedWeapon = true;
    // Sums over the worn pieces.
    std::uint16_t resilience = 0, stab = 0;
    float reduce = 0.0f, speedPercent = 0.0f, range = 0.0f, frequency = 0.0f;
    // The crit factor starts at the hero's own value and the gear adds to it, while the other sums
    // start at zero.
    float critFactor = hero ? hero->critDamage : 0.0f;
    for (const auto& [slot, worn] : data.equips) {
        (void)slot;
        // A negative index marks a slot with nothing worn in it; an index without a record is
        // skipped below in the same way.
        if (worn.currEquipIndex < 0) continue;
        std::shared_ptr<const DataConf::EquipData> e = conf.GetEquipDataByIndex(worn.currEquipIndex);
        if (!e) continue;
        resilience = static_cast<std::uint16_t>(resilience + e->proResilience);
        stab = static_cast<std::uint16_t>(stab + e->proStab);
        reduce += e->reduceDamagePercent;
        speedPercent += e->moveSpeedPercent;
        range += e->atkRange;
        frequency += e->atkFrequencyPercent;
        critFactor += e->critDamagePercent;
    }
    // Gear shares are added up first and applied once: a hero speed of 6 with two pieces of 0.05
    // gives 6 x 1.10 = 6.6.
    MoveSpeed((hero ? hero->moveSpeed : 0.0f) * (1.0f + speedPercent));
    baseAttribute.moveSpeed = MoveSpeed();
    // Kept apart from the current speed so that SetSquadMode can give the hero its own pace back
    // on leaving the squad.
    originalMoveSpeed = MoveSpeed();
    // The tutorial battle cannot be lost.
    int maxHp = data.Hp();
    // Update supports this by refilling the hp at half. The debug switch turns off the factor
    // here, but not that refill.
    if (!DataCenter::Save().BattleTutorialFinished && !Util::s_statics.debug) maxHp *= 300;
    baseAttribute.hpMax = maxHp;
    hpMax = maxHp;
    Hp(hpMax);
    reduceDamage = reduce;
    const float damage = data.Damage();
    // Both ends are equal, so the base damage has no spread; the talents later scale the two ends
    // by the same factor.
    baseAttribute.damage = NumberSection<float>(damage, damage);
    m_def = data.Defense();
    critRate = static_cast<std::uint16_t>(data.CritRate());
    m_critDamagePercent = critFactor;
    // Stored as finished damage, not as a factor: a crit factor of 2 on a damage of 150 gives 300.
    // Whatever changes the base damage later therefore has to bring this value along, as EndBattle
    // does.
    baseAttribute.critDamage = critFactor * baseAttribute.damage.left;
    critDamage = baseAttribute.critDamage;
    dodgeRate = static_cast<std::uint16_t>(data.Dodge());
    hitRate = static_cast<std::uint16_t>(data.Hit());
    m_proStab = stab;
    m_atkFrequencyPercent = frequency;
    m_atkRange = range;
    m_proResilience = resilience;
    // Arena heroes last longer; the builder gives the layer only later, so every hero gets 3.75.
    if (Pvp()) {
        const float factor = Layer() == GameLayer::Enemy ? 5.0f : 3.75f;
        // The current hp was set from the smaller maximum above, so it is set again after the
        // change. A maximum of 1000 becomes 3750 with the factor 3.75, and the hero starts full.
        baseAttribute.hpMax = static_cast<int>(static_cast<float>(hpMax) * factor);
        hpMax = baseAttribute.hpMax;
        Hp(hpMax);
    }
}

// Answers 0 for a kind the team does not have and also when no team data was set, so callers need
// no separate test.
int Player::TalentLevel(TalentType kind) const {
    if (!teamData) return 0;
    const int* level = teamData->talents.Find(kind);
    return level ? *level : 0;
}

int Player::EvolveLevel(EvolveType kind) const {
    if (!teamData) return 0;
    const int* level = teamData->evolves.Find(kind);
    return level ? *level : 0;
}

// Reads the list that SetTeamAttributeData filled, and answers no for a hero whose clique is not
// Player, whatever the list holds. HasEvolve has no such test, so evolutions work for both sides.
bool Player::HasTalent(TalentType kind) const {
    return clique == Clique::Player &&
           std::find(m_teamAttributeTalentList.begin(), m_teamAttributeTalentList.end(), kind) !=
               m_teamAttributeTalentList.end();
}

bool Player::HasEvolve(EvolveType kind) const {
    return std::find(m_teamAttributeEvolveList.begin(), m_teamAttributeEvolveList.end(), kind) !=
           m_teamAttributeEvolveList.end();
}

void Player::SetTeamAttributeData(const TeamData& data) {
    // Applies the lasting part of the team's talents once and notes which kinds are owned; the
    // parts that depend on a chance are rolled later in the hit methods. The factors multiply
    // values already in place and the lists are appended to, so one set-up of a hero calls this
    // once, after SetGameData and before Initialize.
    DataConf& conf = DataCenter::Conf();
    teamData = std::make_shared<TeamData>(data);
    using TSA = TeamSpecialAttribute;
    for (const auto& [kind, level] : teamData->talents) {
        // A level below 1 means not learned. Such a kind never reaches the list, so HasTalent
        // answers no for it.
        if (level < 1) continue;
        switch (kind) {
            case Talent::Reinforcement:
                if (auto* r = Record(conf.m_teamAttributeReinforcement)) {
                    // Both ends grow by the same share: a level value of 0.1 turns a damage of 200
                    // into 220.
                    const float f = 1.0f + TSA::LevelValue(r->damage, level);
                    baseAttribute.damage =
                        NumberSection<float>(baseAttribute.damage.left * f, baseAttribute.damage.right * f);
                }
                break;
            case Talent::UrgentTreatment:
                if (auto* r = Record(conf.m_teamAttributeUrgentTreatment))
                    GetBuffManager()->AddBuff(
                        std::make_shared<Buff>(Buff::AffectType::SpecialAttributeHp,
                                               TSA::LevelValue(r->hpPercent, level), r->frequency,
                                               std::numeric_limits<float>::max()),
                        -1);
                break;
            case Talent::SpecialTraining:
                if (auto* r = Record(conf.m_teamAttributeSpecialTraining)) {
                    baseAttribute.hpMax = static_cast<int>((1.0f + TSA::LevelValue(r->hpMaxPercent, level)) *
                                                           static_cast<float>(baseAttribute.hpMax));
                    hpMax = baseAttribute.hpMax;
                }
                break;
            case Talent::Armsmaster:
                if (auto* r = Record(conf.m_teamAttributeArmsmaster)) {
                    // Only stored here, since no weapon has to exist yet. UseWeapon applies both
                    // shares to the base values of whatever weapon is taken up.
                    m_clipPercent = TSA::LevelValue(r->clipPercent, level);
                    m_clipCDTime = TSA::LevelValue(r->cdPercent, level);
                }
                break;
            case Talent::Biobomb:
            case Talent::VolatileBomb:
                // These kinds change no stat at set-up. Their effect is pooled now because the
                // roll that shows it comes in the middle of a fight.
                Pool(Effect::EFFECT_BOMB_1);
                break;
            case Talent::LivingCells:
                Pool(Effect::EFFECT_ADD_HP);
                break;
            case Talent::Mania:
                if (auto* r = Record(conf.m_teamAttributeMania)) {
                    // The cast drops the fraction: a level value of 0.25 on a crit rate of 10
                    // gives 12.5, stored as 12.
                    critRate =
                        static_cast<std::uint16_t>((TSA::LevelValue(r->proCrit, level) + 1) * critRate);
                    critDamage *= 1.0f + TSA::LevelValue(r->critDamagePercent, level);
                }
                break;
            case Talent::Splash:
                Pool(Effect::heores_Splash_01);
                break;
            case Talent::ShadowWalk:
                if (auto* r = Record(conf.m_teamAttributeShadowWalk))
                    dodgeRate =
                        static_cast<std::uint16_t>((TSA::LevelValue(r->proDodge, level) + 1) * dodgeRate);
                break;
            case Talent::AimedShot:
                // Initialize copies the sum into the stabRate of hitInfo, where it is the chance
                // in percent that a struck hero's defence and resilience are passed by.
                if (auto* r = Record(conf.m_teamAttributeAimedShot))
                    m_proStab =
                        static_cast<std::uint16_t>(m_proStab + TSA::LevelValue(r->proIgnoreDefence, level));
                Pool(Effect::heores_Aimed_Shot);
                break;
            case Talent::Resurrection:
                Pool(Effect::heores_Prayer);
                break;
            case Talent::Vampire:
                Pool(Effect::monsters_Vampire_0);
                break;
            case Talent::Cooling:
                Pool(Effect::heores_Relentless_01);
                break;
            case Talent::Executioner:
                Pool(Effect::heores_Focus);
                break;
            default:
                break;
        }
        // Noted even when the record of the kind is absent. The hit methods therefore fetch the
        // record again and test it before they use it.
        m_teamAttributeTalentList.push_back(kind);
    }
    for (const auto& [kind, level] : teamData->evolves) {
        if (level < 1) continue;
        m_teamAttributeEvolveList.push_back(kind);
        if (kind == Evolve::MagneticField)
            BattleBufferManager::Instance()->CreateEffectBufferByType(Effect::EFFECT_ENERGYSHIELD_COVER, 5,
                                                                      -1);
    }
}

void Player::TakeSkillInfo() {
    // Without player data the skill is taken at level 1 with no stars.
    const int level = playerData ? playerData->skillLevel : 1;
    const int star = playerData ? playerData->skillStar : 0;
    std::shared_ptr<DataConf::HeroSkillInfo> shared =
        DataCenter::Conf().GetHeroSkillInfo(characterType, level, star);
    if (!shared) {
        engine::Log::Error("Player: no skill record for " + Name(characterType) + ", its skill is off");
        skillInfo.reset();
        // With this flag up, both UseSkill and the automatic check in UpdateSkillOnAIControl
        // return early, so neither of them reaches the empty skillInfo.
        m_bSkillOff = true;
        return;
    }
    // The record is shared through the configuration. A clone lets this hero's values change
    // without touching those of another hero of the same kind.
    skillInfo = shared->Clone();
    m_bSkillOff = false;
}

void Player::RegisterStates() {
    GameBattle* battle = GameBattle::Instance();
    using C = AIState::Controller;
    auto add = [this](const std::string& stateName, std::shared_ptr<AIState> state) {
        AddAIState(stateName, std::move(state));
    };
    // The squad state first: the others may look it up while they are set up.
    add("SquadGuard", std::make_shared<AIStateSquadGuard>(this, "SquadGuard", C::Player));
    auto move = std::make_shared<AIStateMove>(this, "Move", C::Player);
    // The state takes a copy of the speed as it is now, as LowerMove does below, so SetGameData
    // must have run before the states are made.
    move->speed = MoveSpeed();
    add("Move", move);
    add("Idle", std::make_shared<AIStateIdle>(this, "Idle", C::Player));
    add("Shoot", std::make_shared<AIStateShootWithWeapon>(this, "Shoot", C::Player));
    add("MoveShoot", std::make_shared<AIStateMoveShoot>(this, "MoveShoot", C::Player));
    add("Hurt", std::make_shared<AIStateHurt>(this, "Hurt", C::Player));
    add("Death", std::make_shared<AIStateDeath>(this, "Death", C::Player));
    add("Repel", std::make_shared<AIStateRepel>(this, "Repel", C::Player));
    add("Shift", std::make_shared<AIStateChangeWeapon>(this, "Shift", C::Player));
    add("Reload", std::make_shared<AIStateReload>(this, "Reload", C::Player));
    auto lower = std::make_shared<AIStateLowerMove>(this, "LowerMove", C::Player);
    lower->speed = MoveSpeed();
    add("LowerMove", lower);
    add("FireReady", std::make_shared<AIStateFireReady>(this, "FireReady", C::System));
    auto follow = std::make_shared<AIStateFollow>(this, "AllyFollow", C::Player);
    if (battle) follow->SetFollow(battle->GetPlayer(), 5.0f);
    add("AllyFollow", follow);
    add("FindSeat", std::make_shared<AIStateAllyFindSeat>(this, "FindSeat", C::Player));
    add("UpperFire", std::make_shared<AIStateUpperFire>(this, "UpperFire", C::Player));
    add("SeriousInjury", std::make_shared<AIStateSeriousInjury>(this, "SeriousInjury", C::Player));
    add("Stun", std::make_shared<AIStateStun>(this, "Stun", C::System));
    add("Frozen", std::make_shared<AIStateFrozen>(this, "Frozen", C::System));
    add("UpperReload", std::make_shared<AIStateUpperReload>(this, "UpperReload", C::System));
    add("AutoControl", std::make_shared<AIStateAutoControl>(this, "AutoControl", C::Player));
    add("Stuck", std::make_shared<AIStateStuck>(this, "Stuck", C::Player));
    auto pvpGuard = std::make_shared<AIStatePVPGuard>(this, "GuardPVP", C::Player);
    // Without player data the site is -1. These distances are a first setting: CurrentController
    // gives the guard the hero's site again with 2 and 4.
    pvpGuard->SetGuard(playerData ? playerData->siteNum : -1, 3.0f, 6.0f);
    add("GuardPVP", pvpGuard);
    auto guard = std::make_shared<AIStateAllyGuard>(this, "Guard", C::Player);
    // The hero to guard is whoever is controlled at this moment; GuardAroundController sets it
    // anew when roles change.
    if (battle) guard->SetGuard(battle->GetPlayer(), 2.0f, 4.0f);
    add("Guard", guard);
    // Registered for the arena alone, so a lookup by this name comes back empty in other modes.
    if (Pvp()) add("Avoid", std::make_shared<AIStateAvoid>(this, "Avoid", C::Player));
}

void Player::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                        const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Character::Initialize(templ, objectName, position, rotation, layer);
    m_weaponMap.clear();
    // m_weapon points into the map without owning anything, so it has to be cleared together with
    // the entries it may refer to.
    m_weapon = nullptr;
    m_weaponChange = nullptr;
    meleeAble = true;
    shootAble = true;
    RegisterStates();
    InitMoveAnimations();
    if (!hitInfo) hitInfo = std::make_shared<HitInfo>();
    hitInfo->source = this;
    // Takes the base damage with the talents already in it, which is why both data setters come
    // before Initialize. Later changes to baseAttribute do not reach hitInfo by themselves; OnHit,
    // EndBattle and Betray write a new range.
    hitInfo->damage = MakeSection(baseAttribute.damage.left, baseAttribute.damage.right);
    hitInfo->critRate = critRate;
    hitInfo->critDamage = critDamage;
    hitInfo->hitRate = hitRate;
    hitInfo->stabRate = m_proStab;
    // The kind replaces the length from its own record.
    m_skillTotalCDTime = 20.0f;
    TakeSkillInfo();
    // An empty helper object that holds the wanted facing. FaceDirection and SetMove turn it at
    // once, and UpdateSmoothTurning lets the visible body follow its yaw step by step.
    engine::SceneObject* copy = engine::SceneObject::Create("moveCopy");
    if (engine::SceneObject* root = BattleBufferManager::s_statics.objectRoot.Get())
        copy->GetTransform().SetParent(&root->GetTransform(), false);
    m_moveCopy = copy;
    if (engine::NavAgent* agent = m_navMeshAgent.Get())
        agent->obstacleAvoidanceType = engine::NavAgent::ObstacleAvoidance::None;
    // Looked up once in the model's child; a template without one leaves the reference empty, so
    // each use tests it.
    if (!audioTalkManager.Get())
        if (engine::SceneObject* wrap = GetSceneObject())
            if (engine::SceneObject* talk = wrap->FindChild("AudioTalk"))
                audioTalkManager = talk->GetComponent<AudioTalkManager>();
}

// ---- Update ----

void Player::Update(float deltaTime) {
    // Held by value because Character::Update may switch states. The busy test further down still
    // judges the state this frame began with.
    const std::shared_ptr<AIState> current = GetCurrentAIState();
    if (Alive() && m_move) {
        UpdateLowerBodyMoveDir4();
        // Started only when it is not yet playing, as a cross-fade on every frame would keep the
        // run clip from advancing.
        if (!animLowerBody.empty() && !AnimationPlaying(animLowerBody))
            AnimationCrossFade(animLowerBody, true, false, 0.1f);
    }
    Character::Update(deltaTime);
    UpdateSkillOnAIControl();
    UpdateChangeToAutoControl();
    // In squad mode the tutorial's skill hint, else the automatic reload.
    if (SquadMode()) {
        Tutorial* tutorial = Tutorial::Instance();
        engine::SceneObject* point = m_effectPoint.Get();
        // Only the hero at squad site 0 leads the hint, after the move lesson is done and before
        // the skill lesson has begun. NextStep stands last in the chain, so it is asked only when
        // the other tests have passed.
        if (m_squadSite == 0 && point &&
            tutorial->TutorialPahseMove() == Tutorial::TutorialPhaseState::Done &&
            tutorial->TutorialPahseSkill() == Tutorial::TutorialPhaseState::None && tutorial->NextStep()) {
            const int mask = clique == Clique::Player ? 0x800 : 0x600;
            engine::RaycastHit hit;
            // The lesson starts once a ball of radius 2, sent 4 units forward from the effect
            // point, meets something on the masked layers.
            if (engine::Physics::SphereCast(point->GetTransform().Position(), 2.0f, GetTransform()->Forward(),
                                            hit, 4.0f, mask))
                tutorial->TutorialPahseSkill(Tutorial::TutorialPhaseState::InProgress);
        }
    } else {
        const std::string stateName = current ? current->name : "";
        // In these states the hero is already occupied. Without the Reload entry an empty weapon
        // would ask for the same state again on every frame until it is filled, and without the
        // skill entries a reload would cut a skill short.
        const bool busy = stateName == "Reload" || stateName == "Shift" || stateName == "SkillReady" ||
                          stateName == "Skill";
        if (Alive() && !GameBattle::s_statics.bInputLocked && !busy && !m_bStuck && !m_bFrozen &&
            !AnimationPlaying(GetAnimationName("Hurt", 1)) && m_weapon && m_weapon->NeedReload()) {
            // A reload whose time has already passed is completed on the spot, without the state
            // and its animation.
            if (m_weapon->ReloadFinished()) {
                m_weapon->DoReload();
            } else {
                if (m_bCurrentController) m_weapon->PlayAudioReload();
                if (std::shared_ptr<AIState> reload = GetAIState("Reload")) SwitchFSM(reload);
            }
        }
    }
    if (!Pvp()) UpdateTeleport();
    UpdateSmoothTurning();
    // Together with the raised maximum from SetGameData this keeps the tutorial hero standing:
    // with a maximum of 30000, reaching 15000 puts it back to 30000.
    if (!DataCenter::Save().BattleTutorialFinished && Hp() <= hpMax / 2.0f) Hp(hpMax);
}

void Player::UpdateTeleport() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    // The controlled hero is moved by input or by its own states, so its navigation is held still
    // on every frame. It is also the hero the others are brought to, and so never queues itself.
    if (m_bCurrentController) {
        if (Alive() && HasNavigation()) StopNav(false);
        return;
    }
    Player* controlled = battle->GetPlayer();
    if (!Alive() || DataCenter::Save().squadMode || !controlled || !controlled->GetTransform() ||
        !GetTransform())
        return;
    const float d = (controlled->GetTransform()->Position() - GetTransform()->Position()).SqrMagnitude();
    auto& queue = GameBattle::s_statics.objectWaitToTeleport;
    // The distance is squared, so this is 40 units or more. The test stays true on every frame
    // until a spawn node takes the hero out of the queue, and the search keeps it from being
    // queued twice.
    if (d >= 1600.0f && std::find(queue.begin(), queue.end(), this) == queue.end()) {
        queue.push_back(this);
        FaceDirection(GetTransform()->Forward());
    }
}

void Player::UpdateSmoothTurning() {
    engine::Transform* t = GetTransform();
    engine::SceneObject* copy = m_moveCopy.Get();
    // Turning after the movement is left out while the hero fires, since UpdateInput then turns
    // the body towards the aim.
    if (!t || !copy || !GameBattle::Instance() || !m_bCurrentController || !m_bFaceToMoveDirection || m_fire)
        return;
    const float a = copy->GetTransform().EulerAngles().y;
    // Two values follow the wanted yaw by a fifth per call: the angle takes the shorter way round
    // the circle, the mark moves in a plain line and tells when to stop. From 0 towards 90 the
    // mark goes 18, 32.4, 43.9 and so on, and after ten calls it is at about 80.3, within the 10
    // degrees that end the turn.
    if (std::fabs(m_playerRotateAngleMark - a) > 10.0f) {
        m_playerRotateAngle = engine::Math::LerpAngle(m_playerRotateAngle, a, 0.2f);
        m_playerRotateAngleMark = engine::Math::Lerp(m_playerRotateAngleMark, a, 0.2f);
        t->EulerAngles({0.0f, m_playerRotateAngle, 0.0f});
        Character::FaceDirection(t->Forward());
    } else {
        // The turn is over, but the yaw is written again so that the body holds the reached angle.
        t->EulerAngles({0.0f, m_playerRotateAngle, 0.0f});
    }
}

void Player::UpdateSkillOnAIControl() {
    // Automatic skills are for heroes nobody steers, and only while the player has not chosen to
    // trigger skills by hand.
    if (DataCenter::Save().m_bManualUseSkill || m_bCurrentController || !Alive() || m_bSkillOff) return;
    // The conditions are tested once per interval and not on every frame. The timer restarts
    // whether or not the skill is then used, so a failed check waits a full interval too.
    if (m_checkSkillConditionTimer < m_checkSkillConditionInterval) {
        m_checkSkillConditionTimer += engine::Clock::DeltaTime();
        return;
    }
    m_checkSkillConditionTimer = 0.0f;
    if (CheckSkillConditions()) UseSkill(0);
}

void Player::UpdateChangeToAutoControl() {
    if (!m_bChangeToControl) return;
    m_fChangeToControlTimer += engine::Clock::DeltaTime();
    // Waits a second after the fire stick was let go, and longer while the weapon needs a reload
    // or a skill is running. Those do not reset the timer, so after them the switch comes on the
    // first free frame.
    if (m_fChangeToControlTimer < 1.0f || (m_weapon && m_weapon->NeedReload()) || skillAttack) return;
    m_bChangeToControl = false;
    m_fChangeToControlTimer = 0.0f;
    SwitchToDefault(GetAIState(Pvp() ? "GuardPVP" : "AutoControl"));
    // Exactly one of the two flags is set: full auto control with the move stick at rest, half
    // while it is still held.
    m_bAutoControl = !m_moveKeyDown;
    m_bHalfAutoControl = m_moveKeyDown;
}

void Player::MoveSpeed(float speed) {
    Character::MoveSpeed(speed);
    // The hero at squad site 0 sets the pace, so its speed is handed on to the squad controller;
    // other members change only their own.
    if (DataCenter::Save().squadMode && m_squadSite == 0)
        if (GameBattle* battle = GameBattle::Instance())
            if (SquadController* leader = battle->GetSquadController()) leader->MoveSpeed(speed);
}

void Player::UpdateAnimationSpeed() {
    // The hero's stats are set before its model exists: there are no clips to speed up yet.
    if (!ModelObject()) return;
    // The run clips fit a speed of 6, the length of the velocities in InitMoveAnimations. At 6
    // they play at their own rate, at 7.5 they play 1.25 times as fast.
    const float factor = MoveSpeed() / 6.0f;
    for (const char* tag : {"Lower_Body_Run_F", "Lower_Body_Run_B", "Lower_Body_Run_L", "Lower_Body_Run_R"})
        SetAnimationSpeed(GetAnimationName(tag, 1), factor);
}

void Player::InitMoveAnimations() {
    Character::InitMoveAnimations();
    // Cleared first, so that setting up a second time does not list the runs twice.
    moveAnimations.clear();
    const std::pair<const char*, engine::Vector3> runs[] = {{"Lower_Body_Run_F", {0.0f, 0.0f, 6.0f}},
                                                            {"Lower_Body_Run_B", {0.0f, 0.0f, -6.0f}},
                                                            {"Lower_Body_Run_R", {6.0f, 0.0f, 0.0f}},
                                                            {"Lower_Body_Run_L", {-6.0f, 0.0f, 0.0f}}};
    for (const auto& [clip, v] : runs) {
        MoveAnimation m;
        m.animName = clip;
        m.velocity = v;
        m.Init();
        moveAnimations.push_back(m);
    }
}

void Player::SetAnimationsMixing() {
    // The name is the key for the animation records, so nothing can be looked up before it is set.
    if (name.empty()) return;
    engine::Animation* animation = ModelAnimation();
    engine::SceneObject* wrap = GetSceneObject();
    engine::Transform* spine =
        wrap ? wrap->FindChild<engine::Transform>("Model/Bip01/Spine_00/Bip01 Spine") : nullptr;
    if (!animation || !spine) return;
    for (const char* tag : {"Hurt", "Reload", "Shift", "Shoting", "ReadyFire"}) {
        std::shared_ptr<const DataConf::AnimData> record = DataCenter::Conf().GetNewCharacterAnim(name, tag);
        if (!record) continue;
        std::vector<std::string> clips;
        // A hurt record with several variants stands for numbered clips: a count of 3 gives the
        // record's name followed by 01, 02 and 03. Other records name their one clip directly.
        if (std::string(tag) == "Hurt" && record->count >= 2)
            for (int i = 1; i <= record->count; ++i) clips.push_back(record->name + "0" + std::to_string(i));
        else
            clips.push_back(record->name);
        for (const std::string& clip : clips)
            if (engine::AnimationState* state = animation->GetState(clip)) {
                // The higher layer with the spine as its mixing root limits these clips to the
                // upper body, so the legs go on running while the hero reloads, shoots or
                // flinches.
                state->Layer(2);
                state->AddMixingTransform(*spine);
            }
    }
}

// ---- Weapons and skills ----

void Player::UseWeapon(int index) {
    if (m_weapon) m_weapon->SetActive(false);
    // Cleared before the lookup, so an unknown index leaves the hero without a weapon instead of
    // with one that is switched off. Code that uses m_weapon tests it for this reason.
    m_weapon = nullptr;
    auto found = m_weaponMap.find(index);
    if (found == m_weaponMap.end() || !found->second) return;
    m_weaponIndex = index;
    Weapon* weapon = found->second.get();
    m_weapon = weapon;
    weapon->SetActive(true);
    // Starts from the weapon's own range, then takes the arena factor and the gear share: 10
    // becomes 12 for an enemy hero, and 13.2 with a gear share of 0.1.
    shootRange = weapon->attribute.attackRange;
    if (Pvp() && Layer() == GameLayer::Enemy) shootRange *= 1.2f;
    shootRange += shootRange * m_atkRange;
    // From the base values: a revive or a weapon change must not add the bonus again.
    const Weapon::BaseValues& base = weapon->GetBaseValues();
    weapon->attribute.fireFrequency = base.fireFrequency + base.fireFrequency * m_atkFrequencyPercent;
    // Hits carry the strength and push distance of the weapon in hand, so the standing record
    // follows each change. Before Initialize there may be no record yet.
    if (hitInfo) {
        hitInfo->hitStrength = weapon->attribute.hitStrength;
        hitInfo->repelDistance = weapon->attribute.repelDis;
    }
    if (HasTalent(Talent::Armsmaster)) {
        // Computed from the base values like the fire frequency, with the fraction dropped: a clip
        // of 30 and a share of 0.25 gives 37. A negative time share shortens the reload. Reset
        // comes last, when both new values are in place.
        weapon->attribute.clip = static_cast<int>((m_clipPercent + 1.0f) * static_cast<float>(base.clip));
        weapon->attribute.reloadTime = base.reloadTime * (m_clipCDTime + 1.0f);
        weapon->Reset();
    }
    const std::string reloadClip = GetAnimationName("Reload", 1);
    // The Reload state and the squad state receive the same clip length, as the weapon can be
    // reloaded in either. With no such clip they keep what they had.
    if (HasAnimation(reloadClip)) {
        const float length = AnimationLength(reloadClip);
        if (std::shared_ptr<AIState> reload = GetAIState("Reload")) reload->animSpeed = length;
        if (auto squad = std::dynamic_pointer_cast<AIStateSquadGuard>(GetAIState("SquadGuard")))
            squad->ReloadAnimSpeed(length);
    }
    UpdateWeaponAnimation();
}

void Player::WeaponsReset() {
    for (auto& [index, weapon] : m_weaponMap)
        if (weapon) weapon->Reset();
}

std::string Player::getWeaponName() const {
    // Indexed by the value of playerType, so the order must match that enumeration, and the 9 in
    // the test must grow with the list. Values outside it give an empty name.
    static const char* const kNames[] = {"Grenade", "ShotGun", "MachineGun",  "Sniper",    "Pistol",
                                         "Virus",   "Laser",   "Ninjia_Fire", "Ninjia_Ice"};
    const int i = static_cast<int>(playerType);
    return i >= 0 && i < 9 ? kNames[i] : "";
}

Weapon::WeaponType Player::getWeaponType() const {
    // The index in the player data goes before the one kept in the hero; a hero without a record
    // falls back to ShotGun_01.
    std::shared_ptr<const DataConf::HeroData> hero =
        DataCenter::Conf().GetHeroDataByIndex(playerData ? playerData->heroIndex : heroIndex);
    return hero ? hero->weaponType : Weapon::WeaponType::ShotGun_01;
}

void Player::UseSkill(int skillId) {
    // A kind without a skill record has no skill to use.
    if (m_bSkillOff || m_bStuck || SkillInCDTime()) return;
    // A hero steered by the computer first has to find a target for such a skill. A controlled
    // hero and a squad member go straight on.
    if (m_skillNeedFindTarget && !DataCenter::Save().squadMode && !m_bCurrentController) {
        UseSkillNeedFindTarget(skillId);
        return;
    }
    GameBattle* battle = GameBattle::Instance();
    if (AudioTalkManager* talk = audioTalkManager.Get()) talk->PlaySkill(false);
    // The cooldown starts with the use and not with the end of the skill, and only inside a
    // battle.
    if (battle) m_skillCDTime = m_skillTotalCDTime;
    // Skills triggered by hand also start a cooldown held by the battle, which is common to the
    // heroes.
    if (DataCenter::Save().m_bManualUseSkill && battle)
        battle->m_skillCommonalityCDTime = battle->m_skillCommonalityTotalCDTime;
    Character::UseSkill(skillId);
    if (HasNavigation()) StopNav(false);
    const std::shared_ptr<AIState>& current = GetCurrentAIState();
    // Asked after Character::UseSkill, which may have moved the hero into one of the two skill
    // states already. Switching again would restart that state.
    if (!current || (current->name != "SkillReady" && current->name != "Skill"))
        if (std::shared_ptr<AIState> skill = GetAIState("Skill")) SwitchFSM(skill);
}

void Player::UseSkillNeedFindTarget(int) {
    GameBattle* battle = GameBattle::Instance();
    const std::shared_ptr<AIState>& current = GetCurrentAIState();
    // This method works in two passes. The first call enters SkillFindTarget and returns; a call
    // made while that state is active goes past this block and performs the skill.
    if (!current || current->name != "SkillFindTarget") {
        if (m_bStuck || SkillInCDTime()) return;
        if (AudioTalkManager* talk = audioTalkManager.Get()) talk->PlaySkill(false);
        if (DataCenter::Save().m_bManualUseSkill && battle)
            battle->m_skillCommonalityCDTime = battle->m_skillCommonalityTotalCDTime;
        if (std::shared_ptr<AIState> find = GetAIState("SkillFindTarget")) SwitchFSM(find);
        return;
    }
    // The hero's own cooldown begins in the second pass, so a search that is given up does not use
    // it up. The common cooldown was already started in the first pass.
    if (battle) m_skillCDTime = m_skillTotalCDTime;
    SkillStart();
    if (HasNavigation()) StopNav(false);
    if (effectPlayManager) effectPlayManager->PlayEffect("Glitter", true);
    ChangeAIState("Skill", false);
}

void Player::SkillStart() {
    Character::SkillStart();
    // The large number stands for "until SkillEnd", which sets the time to 0. A skill that starts
    // must therefore also reach SkillEnd, or the state remains.
    SetGodTime(999999.0f);
}

void Player::SkillEnd() {
    Character::SkillEnd();
    SetGodTime(0.0f);
}

void Player::SkillLockInput() {
    // Remembers whether this hero set the global lock. The release goes by this note and not by
    // the current role, so a hero who loses control during its skill still unlocks, and a
    // computer-led hero does not undo somebody else's lock.
    m_skillLockedInput = m_bCurrentController && !DataCenter::Save().squadMode;
    if (m_skillLockedInput) GameBattle::s_statics.bInputLocked = true;
}

void Player::SkillReleaseInput() {
    if (m_skillLockedInput) GameBattle::s_statics.bInputLocked = false;
    m_skillLockedInput = false;
}

// ---- Hits ----

std::shared_ptr<HitInfo> Player::GetHitInfo() {
    DataConf& conf = DataCenter::Conf();
    using TSA = TeamSpecialAttribute;
    std::shared_ptr<HitInfo> result;
    // A skill hit is a plain copy of skillHitInfo, which must be set whenever skillAttack is. The
    // talents in the other branch apply to ordinary hits alone.
    if (skillAttack) {
        result = std::make_shared<HitInfo>(*skillHitInfo);
    } else {
        // An ordinary hit carries the hero's crit rate.
        if (!hitInfo) return nullptr;
        // Work goes on in a copy because the map of special hits is then its own: a stun rolled
        // for this attack does not stay in the hero's standing record.
        result = std::make_shared<HitInfo>(*hitInfo);
        result->critRate = critRate;
        // a.
        if (HasTalent(Talent::Stun))
            if (auto* r = Record(conf.m_teamAttributeStun))
                if (Roll(TSA::LevelValue(r->proStun, TalentLevel(Talent::Stun))))
                    result->AddSpecialHit(
                        Defined::SPECIAL_HIT_TYPE::STUN,
                        std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), r->stunTime, true));
        // b.
        if (HasTalent(Talent::RelentlessRage))
            if (auto* r = Record(conf.m_teamAttributeRelentlessRage)) {
                const int level = TalentLevel(Talent::RelentlessRage);
                const float a = TSA::LevelValue(r->attackPercent, level);
                const float c = TSA::LevelValue(r->proCrit, level);
                // The combo counts up to 20 bullets. With a damage share of 0.02 and a combo of 5,
                // 100 becomes 110; from 20 bullets on it stays at 140. The crit rate grows by the
                // same pattern, for instance from 10 to 15 with a share of 0.1.
                const float m = static_cast<float>(std::min(m_weapon ? m_weapon->m_iBulletCombo : 0, 20));
                auto rage = std::make_shared<HitInfo>(*result);
                const float lo = result->damage ? result->damage->left : 0.0f;
                const float hi = result->damage ? result->damage->right : 0.0f;
                // A new range is made because the copy still shares the old one with the hero's
                // record; writing into that one would raise the damage of later attacks too.
                rage->damage = MakeSection(lo + a * lo * m, hi + a * hi * m);
                rage->critRate = result->critRate + c * result->critRate * m;
                // Returning here leaves the counter of sure crits below untouched, so an attack
                // under this talent does not use one up.
                return rage;
            }
        // c.
        if (m_nextAttackCritTimes > 0) {
            // The counter was filled by the Executioner roll in HitResult, and one attack uses one
            // of them.
            --m_nextAttackCritTimes;
            auto sure = std::make_shared<HitInfo>(*result);
            sure->critRate = 100.0f;
            return sure;
        }
    }
    if (Util::s_statics.cheatAddDamage > 1.0f) {
        const float upper =
            skillAttack && skillHitInfo->damage ? skillHitInfo->damage->right : baseAttribute.damage.right;
        // Both ends become the factor times the upper damage: factor 3 with an upper end of 200
        // gives 600 to 600. A factor of 1 or less leaves the hit alone, and a skill without a
        // range falls back to the base damage.
        const float d = Util::s_statics.cheatAddDamage * upper;
        result->damage = MakeSection(d, d);
    }
    return result;
}

HitResultInfo Player::OnHit(std::shared_ptr<HitInfo> hit) {
    if (!hit) return Character::OnHit(hit);
    DataConf& conf = DataCenter::Conf();
    using TSA = TeamSpecialAttribute;
    // Defence and resilience, unless the hit stabs through.
    const int r = engine::Random::Range(0, 100);
    // The roll runs from 0 to 99, so a stab rate of 30 succeeds for 0 to 29, which is 30 in 100.
    const bool stab = r < static_cast<int>(hit->stabRate);
    std::shared_ptr<HitInfo> taken = hit;
    if (!stab) {
        // The attacker's record may serve other targets, so the reduced values go into a copy.
        // Copy shares the damage range, which is why the range is replaced below and not written
        // to.
        taken = std::make_shared<HitInfo>();
        taken->Copy(*hit);
        const float lo = hit->damage ? hit->damage->left : 0.0f;
        const float hi = hit->damage ? hit->damage->right : 0.0f;
        // m_def is a share: 0.3 turns 100 to 120 into 70 to 84. The floor at 0 keeps a defence
        // above 1 from making the damage negative, which would heal.
        taken->damage = MakeSection(std::max(lo - lo * m_def, 0.0f), std::max(hi - hi * m_def, 0.0f));
        taken->critRate = hit->critRate - static_cast<float>(m_proResilience);
    }
    HitResultInfo result = Character::OnHit(taken);
    // A hit that missed ends here and triggers neither Resolve nor the evolutions.
    if (!result.isHit) return result;
    // Resolve: damage and crit damage both from the base values, so repeated hits do not compound.
    if (HasTalent(Talent::Resolve))
        if (auto* res = Record(conf.m_teamAttributeResolve)) {
            // The fewer hp are left, the stronger the hero hits. With 60 percent left, a
            // hpReducePercent of 0.01 and a level value of 0.5, k is 0.4 and the factor 1.2, so a
            // base damage of 100 becomes 120. A record with a step of 0 gives no bonus and avoids
            // the division.
            const float h = hpMax > 0 ? static_cast<float>(Hp()) / static_cast<float>(hpMax) : 0.0f;
            const float k = res->hpReducePercent > 0.0f ? (1.0f - h) / (res->hpReducePercent * 100.0f) : 0.0f;
            const float f = 1.0f + TSA::LevelValue(res->attackPercent, TalentLevel(Talent::Resolve)) * k;
            if (hitInfo) {
                hitInfo->damage = MakeSection(baseAttribute.damage.left * f, baseAttribute.damage.right * f);
                // critDamage is the set-up value (Mania included), replaced only by EndBattle.
                hitInfo->critDamage = critDamage * f;
            }
            if (stab) ShowEffect(Effect::heores_Aimed_Shot, m_effectPoint.Get());
        }
    // Runs after Resolve, so that EndBattle has the last word on the damage in hitInfo. The hit is
    // passed unreduced because only its source is needed.
    ApplyEvolutionsOnHit(*hit, result);
    return result;
}

void Player::ApplyEvolutionsOnHit(const HitInfo& hit, HitResultInfo& result) {
    DataConf& conf = DataCenter::Conf();
    using TSA = TeamSpecialAttribute;
    // EndBattle: its first probability is a percentage of max hp; once per battle.
    if (HasEvolve(Evolve::EndBattle) && !m_finalBattleEnable)
        if (auto e = conf.GetTeamAttributeEvolveData(Evolve::EndBattle);
            e && !e->probability.empty() && hpMax > 0) {
            // The share of hp left, in percent: 300 of 1000 gives 30, which meets a threshold of
            // 30. Dividing by the maximum is covered by the test above.
            const float share = static_cast<float>(Hp()) * 100.0f / static_cast<float>(hpMax);
            if (share <= e->probability[0]) {
                m_finalBattleEnable = true;
                const float p = TSA::EvolveValue(e->percent, EvolveLevel(Evolve::EndBattle));
                // Raises the base itself and not just hitInfo, so the bonus stays for the battle
                // and Resolve builds on it from the next hit on. The flag set above keeps it from
                // being added a second time.
                baseAttribute.damage = NumberSection<float>(baseAttribute.damage.left * (1.0f + p),
                                                            baseAttribute.damage.right * (1.0f + p));
                if (hitInfo)
                    hitInfo->damage = MakeSection(baseAttribute.damage.left, baseAttribute.damage.right);
                // Crit damage is a finished number, so it is worked out again from the new base
                // and written to the three places that hold it.
                baseAttribute.critDamage = baseAttribute.damage.left * m_critDamagePercent;
                critDamage = baseAttribute.critDamage;
                if (hitInfo) hitInfo->critDamage = baseAttribute.critDamage;
            }
        }
    // Thorns.
    if (HasEvolve(Evolve::Thorns) && hit.source)
        if (auto e = conf.GetTeamAttributeEvolveData(Evolve::Thorns)) {
            const int level = EvolveLevel(Evolve::Thorns);
            // A probability of 2.5 makes FineRoll compare 25 with 0 to 999, which is 25 in 1000.
            // The attacker gets a share of the damage that came through after all reductions: 0.2
            // of 50 is 10.
            if (FineRoll(TSA::EvolveValue(e->probability, level)))
                hit.source->OnHit(FixedHit(TSA::EvolveValue(e->percent, level) * result.damage));
        }
}

HitResultInfo Player::GetHitDamage(const HitInfo& hit) {
    // The order decides the numbers: the base class works out the hit, the shield absorbs from
    // that, and the talents then work on what is left.
    HitResultInfo result = Character::GetHitDamage(hit);
    // The shield takes what it can.
    if (m_shieldHp > 0) {
        // A shield of 100 against 30.7 loses 30 and stays at 70, and the hero takes nothing. A
        // shield of 20 against 50 breaks and lets 30 through. When both are equal the other branch
        // runs, so a shield at 0 is not left on display.
        if (result.damage < static_cast<float>(m_shieldHp)) {
            const int taken = static_cast<int>(result.damage);
            m_shieldHp -= taken;
            ShowNumber(NumType::Shield, taken, m_effectPoint.Get());
            result.damage = 0.0f;
        } else {
            ShowNumber(NumType::Shield, m_shieldHp, m_effectPoint.Get());
            result.damage -= static_cast<float>(m_shieldHp);
            m_shieldHp = 0;
            HideShield();
        }
    }
    if (!result.isHit) return result;
    return DamageAfterShield(hit, result);
}

HitResultInfo Player::DamageAfterShield(const HitInfo& hit, HitResultInfo result) {
    DataConf& conf = DataCenter::Conf();
    using TSA = TeamSpecialAttribute;
    // Empty for hits such as those from FixedHit, so the effects that strike back test it first.
    // The blocks below run in sequence, each on the damage the previous one left over.
    QelActiveObject* attacker = hit.source;
    // LinkedLives: the clique shares the damage; a share that empties an object kills it once.
    if (HasTalent(Talent::LinkedLives))
        if (auto* r = Record(conf.m_teamAttributeLinkedLives))
            if (Roll(TSA::LevelValue(r->proShareDamage, TalentLevel(Talent::LinkedLives))))
                if (GameBattle* battle = GameBattle::Instance()) {
                    const std::vector<QelActiveObject*> team = battle->GetTeammateList(clique);
                    if (!team.empty()) {
                        // The damage is split over the whole list, this hero included: 100 among
                        // four gives 25 each. The hero's own part stays in result.damage.
                        result.damage /= static_cast<float>(team.size());
                        const int share = static_cast<int>(result.damage);
                        for (QelActiveObject* other : team) {
                            // Skipping this hero keeps it from paying twice, since its part is
                            // still on its way through the result.
                            if (!other || other == this || !other->Alive()) continue;
                            // Taken from the hp directly and not through OnHit, so a share is not
                            // reduced, reflected or shared out again.
                            other->Hp(other->Hp() - share);
                            if (!other->Alive()) other->OnDeath();
                        }
                    }
                }
    if (HasTalent(Talent::LivingCells))
        if (auto* r = Record(conf.m_teamAttributeLivingCells))
            if (Roll(TSA::LevelValue(r->proResHp, TalentLevel(Talent::LivingCells)))) {
                ShowEffect(Effect::EFFECT_ADD_HP, GetSceneObject());
                // Heals a share of the maximum, not of the damage: 0.1 of 2000 gives 200, however
                // small the hit was.
                Hp(Hp() + static_cast<int>(r->resHpPercent * static_cast<float>(hpMax)));
            }
    if (HasTalent(Talent::VolatileBomb))
        if (auto* r = Record(conf.m_teamAttributeVolatileBomb))
            if (Roll(TSA::LevelValue(r->proBomb, TalentLevel(Talent::VolatileBomb))) && attacker) {
                // The attacker goes down whatever hp it has left. A hit without a source cannot
                // set this off, even when the roll succeeds.
                attacker->OnDeath();
                if (hitInfo)
                    hitInfo->AddSpecialHit(
                        Defined::SPECIAL_HIT_TYPE::STUN,
                        std::make_shared<SpecialHitInfo>(
                            MakeSection(3.0f, 4.0f),
                            TSA::LevelValue(r->stunTime, TalentLevel(Talent::VolatileBomb)), true));
                BattleBufferManager::Instance()->GenerateBomb(PositionOf(attacker->GetSceneObject()), 3.5f,
                                                              this);
            }
    if (HasTalent(Talent::ForceField))
        if (auto* r = Record(conf.m_teamAttributeForceField))
            if (Roll(TSA::LevelValue(r->proReduceDamage, TalentLevel(Talent::ForceField))))
                result.damage -= r->reduceDamagePercent * result.damage;
    // No roll here: the reduction applies to each hit that gets this far. It works on what
    // ForceField left, so 100 with 0.3 there and 0.1 here goes to 70 and then 63.
    if (HasTalent(Talent::Prayer))
        if (auto* r = Record(conf.m_teamAttributePrayer))
            result.damage -=
                TSA::LevelValue(r->reduceDamagePercent, TalentLevel(Talent::Prayer)) * result.damage;
    // A new shield protects from the next hit on.
    if (HasEvolve(Evolve::MagneticField))
        if (auto e = conf.GetTeamAttributeEvolveData(Evolve::MagneticField)) {
            // A success sets the shield and does not add to the old one: with a percent value of
            // 0.15 and a maximum of 2000 it stands at 300 again.
            const int level = EvolveLevel(Evolve::MagneticField);
            if (FineRoll(TSA::EvolveValue(e->probability, level))) {
                m_shieldHp =
                    static_cast<int>(TSA::EvolveValue(e->percent, level) * static_cast<float>(hpMax));
                // The old cover has to go before a new one is shown, as only one reference is kept
                // and the first effect could no longer be switched off.
                HideShield();
                m_shieldHpEffectCallBack =
                    ShowEffect(Effect::EFFECT_ENERGYSHIELD_COVER, m_effectPoint.Get(), -1.0f);
            }
        }
    if (HasEvolve(Evolve::StrikeBack))
        if (auto e = conf.GetTeamAttributeEvolveData(Evolve::StrikeBack)) {
            const int level = EvolveLevel(Evolve::StrikeBack);
            if (FineRoll(TSA::EvolveValue(e->probability, level)) && attacker) {
                // The answer is worked out before the damage is cleared; the other way round it
                // would be a share of zero.
                attacker->OnHit(FixedHit(TSA::EvolveValue(e->percent, level) * result.damage));
                result.damage = 0.0f;
            }
        }
    if (HasEvolve(Evolve::Blessed))
        if (auto e = conf.GetTeamAttributeEvolveData(Evolve::Blessed))
            if (FineRoll(TSA::EvolveValue(e->probability, EvolveLevel(Evolve::Blessed))))
                result.damage = 0.0f;
    // Stealth rolls in whole percent.
    if (HasEvolve(Evolve::Stealth))
        if (auto e = conf.GetTeamAttributeEvolveData(Evolve::Stealth)) {
            const int level = EvolveLevel(Evolve::Stealth);
            if (TSA::EvolveValue(e->probability, level) > static_cast<float>(engine::Random::Range(0, 100)) &&
                attacker && attacker->GetBuffManager()) {
                // This one leaves the hero's damage as it is and puts two timed buffs on the
                // attacker.
                const float p = TSA::EvolveValue(e->percent, level);
                AddBuff(attacker, Buff::AffectType::MoveSpeed, -p, e->time);
                AddBuff(attacker, Buff::AffectType::AtkPrequency, p, e->time);
            }
        }
    return result;
}

void Player::HideShield() {
    if (engine::SceneObject* shield = m_shieldHpEffectCallBack.Get()) shield->SetActive(false);
    // The effect came from a shared pool and may be handed out again, so a reference kept here
    // could later switch off somebody else's effect.
    m_shieldHpEffectCallBack.Reset();
}

void Player::HitResult(const HitResultInfo& result) {
    QelActiveObject::HitResult(result);
    DataConf& conf = DataCenter::Conf();
    using TSA = TeamSpecialAttribute;
    // May be null, so the effects below that touch the target test it first.
    QelActiveObject* target = result.target;
    // Gives the record only when the evolution is owned, has a probability and wins its roll, so
    // one test covers the three. The plain pointer outlives the local shared one, which needs the
    // configuration to keep holding the record.
    auto evolveChance = [&](Evolve kind, bool first) -> const TSA::TeamAttributeEvolveData* {
        if (!HasEvolve(kind)) return nullptr;
        auto e = conf.GetTeamAttributeEvolveData(kind);
        if (!e || e->probability.empty()) return nullptr;
        const float p = first ? e->probability[0] : TSA::EvolveValue(e->probability, EvolveLevel(kind));
        return FineRoll(p) ? e.get() : nullptr;
    };
    if (HasTalent(Talent::Freeze))
        if (auto* r = Record(conf.m_teamAttributeFreeze))
            if (Roll(TSA::LevelValue(r->proReduceMoveSpeedAndAttack, TalentLevel(Talent::Freeze))) &&
                target && target->GetBuffManager()) {
                // The same share and the same time serve for both buffs; the sign differs because
                // ReduceATK names a reduction already.
                AddBuff(target, Buff::AffectType::MoveSpeed, -r->reduceMoveSpeedAndAttackPercent, r->time);
                AddBuff(target, Buff::AffectType::ReduceATK, r->reduceMoveSpeedAndAttackPercent, r->time);
            }
    if (HasTalent(Talent::Splash))
        if (auto* r = Record(conf.m_teamAttributeSplash))
            if (Roll(TSA::LevelValue(r->probability, TalentLevel(Talent::Splash)))) {
                if (target) ShowEffect(Effect::heores_Splash_01, target->m_effectPoint.Get());
                const int mask = clique == Clique::Computer ? 0x4080E00 : 0x800;
                const engine::Vector3 at = GetTransform() ? GetTransform()->Position() : engine::Vector3{};
                // The circle lies around this hero and not around the target, with the hero's own
                // radius.
                for (engine::Collider* c : engine::Physics::OverlapSphere(at, radius, mask)) {
                    auto* obj = c ? QelObjectStub::GetObject<QelActiveObject>(&c->GetObject()) : nullptr;
                    if (!obj) continue;
                    // Asked anew for each object, with everything GetHitInfo does along the way,
                    // such as counting down a sure crit. The splash takes a quarter of the upper
                    // end: 200 gives 50.
                    std::shared_ptr<HitInfo> fresh = GetHitInfo();
                    auto splash = FixedHit(0.25f * (fresh && fresh->damage ? fresh->damage->right : 0.0f));
                    splash->repelDirection = PositionOf(obj->GetSceneObject()) - at;
                    obj->OnHit(splash);
                }
            }
    if (HasTalent(Talent::Vampire))
        if (auto* r = Record(conf.m_teamAttributeVampire))
            if (Roll(TSA::LevelValue(r->proResHp, TalentLevel(Talent::Vampire)))) {
                // A share of the damage dealt, without the fraction: 0.1 of 57 heals 5.
                const int n = static_cast<int>(r->resHpPercent * result.damage);
                Hp(Hp() + n);
                ShowNumber(NumType::Heal, n, m_effectPoint.Get());
                ShowEffect(Effect::monsters_Vampire_0, m_effectPoint.Get());
            }
    // Executioner rolls per mille, without the factor.
    if (HasTalent(Talent::Executioner))
        if (auto* r = Record(conf.m_teamAttributeExecutioner))
            if (TSA::LevelValue(r->probability, TalentLevel(Talent::Executioner)) >
                static_cast<float>(engine::Random::Range(0, 1000))) {
                // Set and not added, so a second success before the crits are used starts the
                // count over. GetHitInfo takes them off one by one.
                m_nextAttackCritTimes = r->critTimes;
                ShowEffect(Effect::heores_Focus, m_effectPointUpHead.Get());
            }
    if (HasTalent(Talent::Biobomb))
        if (auto* r = Record(conf.m_teamAttributeBiobomb))
            if (Roll(TSA::LevelValue(r->proBomb, TalentLevel(Talent::Biobomb))))
                BattleBufferManager::Instance()->GenerateBomb(
                    PositionOf(target ? target->GetSceneObject() : nullptr), 2.5f, this);
    // Limited to targets of the hero type, whose Defense it lowers for a time.
    if (target && target->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER)
        if (auto* e = evolveChance(Evolve::Broken, false); e && target->GetBuffManager())
            AddBuff(target, Buff::AffectType::Defense,
                    -TSA::EvolveValue(e->percent, EvolveLevel(Evolve::Broken)), e->time);
    // These three use their first probability whatever the level.
    if (auto* e = evolveChance(Evolve::Weak, true); e && target && target->GetBuffManager())
        AddBuff(target, Buff::AffectType::ReduceATK, TSA::EvolveValue(e->percent, EvolveLevel(Evolve::Weak)),
                e->time);
    if (auto* e = evolveChance(Evolve::Shortsightedness, true); e && target && target->GetBuffManager())
        AddBuff(target, Buff::AffectType::ShootRange,
                -TSA::EvolveValue(e->percent, EvolveLevel(Evolve::Shortsightedness)), e->time);
    if (evolveChance(Evolve::Dumdum, true) && target) {
        // Two more hits of the same damage, each through the target's own OnHit. A result of 40
        // thus asks for 80 more before the target's reductions.
        const float full = result.damage;
        target->OnHit(FixedHit(full));
        target->OnHit(FixedHit(full));
    }
    // What follows is reserved for critical hits.
    if (!result.isCirt) return;
    if (HasTalent(Talent::Cooling) && SkillInCDTime())
        if (auto* r = Record(conf.m_teamAttributeCooling))
            if (Roll(TSA::LevelValue(r->proNoCd, TalentLevel(Talent::Cooling)))) {
                // A success takes one second off the cooldown, and the floor keeps a rest of 0.4
                // from going below 0.
                m_skillCDTime = std::max(m_skillCDTime - 1.0f, 0.0f);
                ShowEffect(Effect::heores_Relentless_01, m_effectPointUpHead.Get());
            }
    if (HasTalent(Talent::SealingTechnique) && target &&
        (target->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER ||
         target->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY))
        if (auto* r = Record(conf.m_teamAttributeSealingTechnique))
            if (Roll(TSA::LevelValue(r->proCd, TalentLevel(Talent::SealingTechnique))))
                if (auto* unit = dynamic_cast<Character*>(target)) unit->FillCDTime();
}

void Player::OnHurt(bool switchHurtState) {
    Character::OnHurt(switchHurtState);
    UIHurtFlashTimer = 1.0f;
    // The voice is for the hero the player steers; the others are hurt silently.
    if (m_bCurrentController)
        if (AudioTalkManager* talk = audioTalkManager.Get()) talk->PlayHurt();
}

void Player::OnDeath() {
    // Decided before anything else, since the navigation below and later CurrentController depend
    // on it. A hero who will come back keeps its agent enabled.
    willResurgence = false;
    if (HasTalent(Talent::Resurrection))
        if (auto* r = Record(DataCenter::Conf().m_teamAttributeResurrection))
            willResurgence =
                Roll(TeamSpecialAttribute::LevelValue(r->proAvoidDead, TalentLevel(Talent::Resurrection)));
    if (!willResurgence && HasNavigation()) {
        StopNav(true);
        if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->Enabled(false);
    }
    Character::OnDeath();
    if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToPlayerDeadList(this);
    HideShield();
    if (AudioTalkManager* talk = audioTalkManager.Get()) talk->PlayDeath();
    // Asked again after the base class has handled the death. Heroes nobody steers go down into
    // the injured state, in the arena only those of the Player clique.
    if (!m_bCurrentController && !Alive() && (!Pvp() || clique == Clique::Player))
        if (std::shared_ptr<AIState> downed = GetAIState("SeriousInjury")) SwitchFSM(downed);
    DataCenter::State().battleStars(1);
}

// ---- Side changes, revival, restart ----

void Player::Betray(Clique toClique) {
    QelActiveObject::Betray(toClique);
    // Movement and path belong to the old side, so both are stopped before a new state takes over.
    if (HasNavigation()) StopNav(false);
    SetMove(false, MoveDirection());
    GameBattle* battle = GameBattle::Instance();
    engine::SceneObject* wrap = GetSceneObject();
    if (toClique == Clique::Computer) {
        isBetray = true;
        // The hp are noted on leaving and given back on return, so damage taken on the other side
        // does not count at home.
        betrayHpMark = hpLast;
        if (battle) battle->RemoveFromTeammateList(this);
        if (auto guard = std::dynamic_pointer_cast<AIStatePVPGuard>(GetAIState("GuardPVP"))) {
            // Site -1 stands for no place of its own, as it does in RegisterStates for a hero
            // without player data.
            guard->SetGuard(-1, 2.0f, 4.0f);
            SetDefaultAIState(guard);
            SwitchFSM(guard);
        }
        if (wrap) wrap->Layer(GameLayer::Enemy);
        // A turned hero strikes at a fifth, so 100 becomes 20. baseAttribute stays as it is, which
        // lets the return below restore the exact values.
        if (hitInfo)
            hitInfo->damage =
                MakeSection(baseAttribute.damage.left * 0.2f, baseAttribute.damage.right * 0.2f);
    } else {
        isBetray = false;
        Hp(betrayHpMark);
        if (battle) battle->AddToTeammateList(this);
        if (DataCenter::Save().squadMode)
            SwitchToDefault(GetAIState("SquadGuard"));
        else
            GuardAroundController();
        if (wrap) wrap->Layer(GameLayer::Ally);
        if (hitInfo) hitInfo->damage = MakeSection(baseAttribute.damage.left, baseAttribute.damage.right);
    }
}

void Player::Reset() {
    QelActiveObject::Reset();
    // OnDeath may have disabled the agent, so it is enabled first and resumed after that.
    if (engine::NavAgent* agent = m_navMeshAgent.Get()) agent->Enabled(true);
    ResumeNav();
    if (GameBattle* battle = GameBattle::Instance()) battle->AddObjToPlayerAliveList(this);
}

void Player::Restart() {
    Reset();
    WeaponsReset();
    ResumeNav();
    if (engine::Transform* spawn = GetSpawnTransform())
        if (engine::Transform* t = GetTransform()) {
            t->Position(spawn->Position());
            t->Rotation(spawn->Rotation());
        }
    // The stored facing still points the old way after the body was put at its spawn, so it is
    // taken over from the new rotation.
    if (engine::Transform* t = GetTransform()) FaceDirection(t->Forward());
    if (std::shared_ptr<AIState> idle = GetAIState("Idle")) SwitchFSM(idle);
}

// ---- Input and facing ----

void Player::RampLeftStick(float leftMagnitude) {
    // The strength of the movement climbs by 0.1 per call, so a push reaches full in about ten
    // calls, however far the stick is tilted. Once at full it takes over a smaller tilt, provided
    // the tilt has changed since the last call.
    if (m_left_lparam < 1.0f)
        m_left_lparam = std::min(m_left_lparam + 0.1f, 1.0f);
    else if (leftMagnitude < 1.0f && leftMagnitude != m_left_last_lparam)
        m_left_lparam = leftMagnitude;
}

void Player::StopLeftStick() {
    // Outside the arena the stop is repeated on each call and the facing is kept. In the arena it
    // happens once, on release, because MoveKeyDown may then send the hero back to its guard
    // state.
    if (!Pvp())
        SetMove(false, FaceDirection());
    else if (m_moveKeyDown)
        MoveKeyDown(false);
}

void Player::FaceCheck(const engine::Vector3& move) {
    // Small corrections are made at once; a turn of 10 degrees or more is left to
    // UpdateSmoothTurning. While the hero fires or aims, the body does not follow the movement.
    if (m_fire || !m_bFaceToMoveDirection || Angle(FaceDirection(), move) >= 10.0f) return;
    FaceDirection(move);
    if (engine::Transform* t = GetTransform()) t->Forward(move);
}

void Player::UpdateInput(float leftMagnitude, float leftAngle, float, float rightAngle) {
    if (m_bStuck) return;
    DataState& state = DataCenter::State();
    const float now = static_cast<float>(engine::Clock::RealtimeSinceStartup());
    // Left stick.
    if (IsIos()) {
        // An angle of exactly 0 is how a stick at rest is reported, here and for the right stick
        // below.
        if (leftAngle != 0.0f) {
            state.lastLeftKeyDownTime(now);
            if (!m_bFrozen && !m_bStuck) {
                RampLeftStick(leftMagnitude);
                m_left_last_lparam = leftMagnitude;
                SetMove(true, Direction(leftAngle) * m_left_lparam);
                if (!m_moveKeyDown) MoveKeyDown(true);
            }
        } else {
            StopLeftStick();
        }
    } else {
        state.lastLeftKeyDownTime(now);
        // The keys come first: the on-screen stick is looked at only when both axes are 0.
        const engine::Vector3 k{engine::Input::GetAxisRaw("Horizontal"), 0.0f,
                                engine::Input::GetAxisRaw("Vertical")};
        if (k.x != 0.0f || k.z != 0.0f) {
            if (!m_bFrozen && !m_bStuck) {
                SetMove(true, k);
                if (!m_moveKeyDown) MoveKeyDown(true);
                FaceCheck(k);
            }
        } else if (leftMagnitude == 0.0f && leftAngle == 0.0f) {
            // Back to the start of the ramp, so the next push of the stick builds up again from
            // nothing.
            m_left_lparam = 0.0f;
            StopLeftStick();
        } else if (!m_bFrozen && !m_bStuck) {
            RampLeftStick(leftMagnitude);
            const engine::Vector3 d = Direction(leftAngle) * m_left_lparam;
            SetMove(true, d);
            m_left_last_lparam = leftMagnitude;
            if (!m_moveKeyDown) MoveKeyDown(true);
            FaceCheck(d);
        }
    }
    // Right stick: firing stops only 0.3 s of real time after it is let go.
    if (rightAngle == 0.0f) {
        // While auto or half auto control is on, the states decide about firing, and a resting
        // stick must not stop them.
        if (now - state.lastRightKeyDownTime() > 0.3f && !m_bAutoControl && !m_bHalfAutoControl) {
            if (m_fireKeyDown) FireKeyDown(false);
            if (m_fire) SetFire(false, m_fireDirection);
        }
        return;
    }
    state.lastRightKeyDownTime(now);
    const engine::Vector3 f = Direction(rightAngle);
    // An angle equal to the last one means the stick is held still. Moving it drops the locked
    // direction and the automatic target at once.
    if (rightAngle != m_right_last_lparam) {
        m_bPlayerLockAttackDirection = false;
        m_objAutoShootAreaTarget = nullptr;
        m_right_lparam_lasttime = -1.0f;
    } else {
        const float gameTime = static_cast<float>(engine::Clock::Time());
        // The -1 means that no time has been noted yet, so the first still call starts the count.
        // After the configured time without movement the lock is given up as well.
        if (m_right_lparam_lasttime == -1.0f) m_right_lparam_lasttime = gameTime;
        if (gameTime - m_right_lparam_lasttime >= DataCenter::Save().m_fLockRJoystickMaxTime)
            m_bPlayerLockAttackDirection = false;
    }
    m_right_last_lparam = rightAngle;
    // Turns the stick angle into a yaw in degrees: 0, which points along +x, becomes 90, and half
    // pi, along +z, becomes 0. It matches what Direction makes of the same angle.
    const float yaw = rightAngle * -57.29578f + 90.0f;
    // The same step of a fifth as in UpdateSmoothTurning, on the same two values, so the body does
    // not jump when the hero changes from moving to aiming. With an automatic target the body is
    // left alone.
    if (!m_objAutoShootAreaTarget) {
        m_playerRotateAngle = engine::Math::LerpAngle(m_playerRotateAngle, yaw, 0.2f);
        m_playerRotateAngleMark = engine::Math::Lerp(m_playerRotateAngleMark, yaw, 0.2f);
        if (engine::Transform* t = GetTransform()) {
            t->EulerAngles({0.0f, m_playerRotateAngle, 0.0f});
            Character::FaceDirection(t->Forward());
        }
    }
    // The first shot waits until the mark is within 10 degrees of the aim, so the hero does not
    // fire while still turning.
    if (!m_fire && std::fabs(m_playerRotateAngleMark - yaw) < 10.0f) SetFire(true, f);
    if (!m_fireKeyDown) FireKeyDown(true);
    m_bFaceToMoveDirection = false;
}

void Player::MoveKeyDown(bool value) {
    m_moveKeyDown = value;
    if (!Util::s_statics.autoControl) {
        // The first call of a movement therefore does not move; the next one does.
        SetMove(false, FaceDirection());
        return;
    }
    // Under auto control a push of the move stick brings in AutoControl as half auto, unless the
    // hero is firing. Letting go leads back to a guard state only in the arena; elsewhere the
    // default stays.
    if (value && !m_fireKeyDown) {
        SwitchToDefault(GetAIState("AutoControl"));
        if (HasNavigation()) StopNav(false);
        m_bHalfAutoControl = true;
    } else if (!value && Pvp() && !m_fireKeyDown) {
        SwitchToDefault(GetAIState("GuardPVP"));
        ResumeNav();
        m_bHalfAutoControl = true;
    }
}

void Player::FireKeyDown(bool value) {
    m_fireKeyDown = value;
    if (!Util::s_statics.autoControl) return;
    if (value) {
        if (std::shared_ptr<AIState> idle = GetAIState("Idle")) {
            // Idle becomes the default, which takes the hero out of its automatic states. If it
            // cannot move right now the switch is skipped, and the default still counts later.
            SetDefaultAIState(idle);
            if (MoveAble()) SwitchFSM(idle);
        }
        m_bAutoControl = false;
        m_bHalfAutoControl = false;
        m_bChangeToControl = false;
        m_fire = true;
    } else {
        // Letting go only announces the return. UpdateChangeToAutoControl carries it out about a
        // second later, and a new press before that calls it off.
        m_bChangeToControl = true;
    }
    m_fChangeToControlTimer = 0.0f;
}

void Player::FaceDirection(const engine::Vector3& direction) {
    Character::FaceDirection(direction);
    // The helper is turned along with the facing; otherwise UpdateSmoothTurning would pull the
    // body back to the old direction. A zero vector has no direction to take and is ignored.
    if (engine::SceneObject* copy = m_moveCopy.Get(); copy && direction.SqrMagnitude() > 0.0f)
        copy->GetTransform().Forward(direction);
}

void Player::SetFaceDirectionImmediately(const engine::Vector3& direction) {
    if (engine::Transform* t = GetTransform(); t && direction.SqrMagnitude() > 0.0f) t->Forward(direction);
    FaceDirection(direction);
    // Read after FaceDirection has turned the helper. Setting both values to the goal leaves
    // UpdateSmoothTurning nothing to turn.
    const float yaw = m_moveCopy.Get() ? m_moveCopy->GetTransform().EulerAngles().y : Yaw(direction);
    m_playerRotateAngle = yaw;
    m_playerRotateAngleMark = yaw;
}

void Player::SetMove(bool move, const engine::Vector3& moveDirection) {
    Character::SetMove(move, moveDirection);
    // The helper looks where the hero moves, and a stop with a zero direction keeps the last one.
    if (engine::SceneObject* copy = m_moveCopy.Get(); copy && moveDirection.SqrMagnitude() > 0.0f)
        copy->GetTransform().Forward(moveDirection);
}

void Player::SetFire(bool fire, const engine::Vector3& fireDirection) {
    Character::SetFire(fire, fireDirection);
    if (fire) m_bFaceToMoveDirection = false;
}

void Player::Move(const engine::Vector3& direction) {
    // An active controller moves with collisions. Without one the position is shifted directly,
    // and nothing stops the hero at walls.
    if (engine::CharacterController* cc = m_characterController.Get(); cc && cc->IsActiveAndEnabled())
        cc->Move(direction);
    else if (engine::Transform* t = GetTransform())
        t->Position(t->Position() + direction);
}

// ---- Control roles ----

void Player::SwitchToDefault(const std::shared_ptr<AIState>& state) {
    if (!state) return;
    // A hero who is down gets only the default, to fall back on once it is up again; switching now
    // would pull it out of its death or injury state.
    SetDefaultAIState(state);
    if (Alive()) SwitchFSM(state);
}

void Player::GuardAroundController() {
    GameBattle* battle = GameBattle::Instance();
    if (auto guard = std::dynamic_pointer_cast<AIStateAllyGuard>(GetAIState("Guard"))) {
        // Set anew on each call, because the controlled hero may have changed since the state was
        // made.
        guard->SetGuard(battle ? battle->GetPlayer() : nullptr, 2.0f, 4.0f);
        SwitchToDefault(guard);
    }
}

void Player::CurrentController(bool value) {
    // Gives the hero its role: steered by the player, guarding, or in the squad. The steered case
    // returns early, so the second half concerns the other two.
    engine::SceneObject* wrap = GetSceneObject();
    const int site = playerData ? playerData->siteNum : -1;
    if (SquadMode()) {
        // In squad mode nobody is controlled.
        if (wrap) wrap->Layer(m_squadSite == 0 ? GameLayer::Player : GameLayer::Ally);
        m_bCurrentController = false;
        m_bChangeToControl = false;
    } else {
        // Set before SetHalo, which picks the ring by this flag.
        m_bCurrentController = value;
        SetHalo(true);
        m_bChangeToControl = false;
        if (value) {
            std::shared_ptr<AIState> state;
            if (Pvp()) {
                if (Util::s_statics.pvp_atutoPlay) {
                    auto guard = std::dynamic_pointer_cast<AIStatePVPGuard>(GetAIState("GuardPVP"));
                    if (guard) guard->SetGuard(site, 2.0f, 4.0f);
                    state = guard;
                } else {
                    state = GetAIState("Idle");
                }
            } else if (Util::s_statics.autoControl) {
                state = GetAIState("AutoControl");
                m_bAutoControl = true;
                if (Alive()) {
                    if (GetTransform()) FaceDirection(GetTransform()->Forward());
                    // The path of an earlier guard state is cleared and halted, so the hero does
                    // not keep walking to its old place.
                    SetNavDesination({});
                    StopNav(false);
                }
            } else {
                state = GetAIState("Idle");
            }
            SwitchToDefault(state);
            if (wrap) wrap->Layer(GameLayer::Player);
            // The voice answers a choice made during play, not the set-up before the battle runs.
            if (GameBattle* battle = GameBattle::Instance();
                battle && battle->GameState() == GameBattle::State::Game)
                if (AudioTalkManager* talk = audioTalkManager.Get()) talk->PlaySelect();
            return;
        }
    }
    // A hero who is down for good gets no new task, while one who will be revived has its state
    // ready.
    if (Alive() || willResurgence) {
        if (DataCenter::Save().squadMode) {
            if (auto squad = std::dynamic_pointer_cast<AIStateSquadGuard>(GetAIState("SquadGuard"))) {
                squad->SetGuard(m_squadSite);
                SwitchToDefault(squad);
            }
            return;
        }
        if (Pvp()) {
            if (auto guard = std::dynamic_pointer_cast<AIStatePVPGuard>(GetAIState("GuardPVP"))) {
                guard->SetGuard(site, 2.0f, 4.0f);
                SwitchToDefault(guard);
            }
        } else {
            GuardAroundController();
        }
    }
    // Only a hero leaving the player's layer is moved; one on the enemy layer in the arena stays
    // there. The squad branch returned above, so its leader keeps the layer set earlier.
    if (wrap && wrap->Layer() == GameLayer::Player) wrap->Layer(GameLayer::Ally);
}

void Player::SetHalo(bool enable) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    auto ring = [&](engine::Ref<engine::SceneObject>& slot, const char* path, const char* ringName) {
        // Each ring is loaded the first time it is missing and kept afterwards. If loading fails
        // the slot stays empty, and the next call tries again.
        if (slot.Get()) return;
        engine::SceneObject* made = engine::AssetDocument::LoadTemplate(path);
        if (!made) return;
        made->Name(ringName);
        made->GetTransform().SetParent(&wrap->GetTransform(), false);
        // The template's own placement is reset so the ring sits at the origin of the hero and
        // moves with it.
        made->GetTransform().LocalPosition({});
        made->GetTransform().LocalRotation(engine::Quaternion::Identity());
        made->GetTransform().LocalScale(engine::Vector3::One());
        slot = made;
    };
    ring(haloSceneObjectAlly, "Models/Characters/LeaderHaloAlly", "LeaderHaloAlly");
    ring(haloSceneObjectLeader, "Models/Characters/LeaderHalo", "LeaderHaloLeader");
    engine::SceneObject* leader = haloSceneObjectLeader.Get();
    engine::SceneObject* ally = haloSceneObjectAlly.Get();
    // At most one ring shows at a time. With enable off both are hidden.
    if (m_bCurrentController) {
        if (leader) leader->SetActive(enable);
        if (ally) ally->SetActive(false);
    } else {
        if (ally) ally->SetActive(enable);
        if (leader) leader->SetActive(false);
    }
}

void Player::SetSquadMode(bool enable) {
    GameBattle* battle = GameBattle::Instance();
    if (enable) {
        // CurrentController reads the saved squad flag and not this parameter, so the flag has to
        // be switched before this call.
        CurrentController(false);
        // The squad walks at one common speed. Without a squad controller the hero keeps its own.
        const float speed = battle && battle->GetSquadController()
                                ? battle->GetSquadController()->m_originalSpeed
                                : originalMoveSpeed;
        baseAttribute.moveSpeed = speed;
        MoveSpeed(speed);
        return;
    }
    // The own speed comes back even for a hero who is down, since a later revival does not pass
    // through here. A new role is given only to those who are up or will be.
    baseAttribute.moveSpeed = originalMoveSpeed;
    MoveSpeed(originalMoveSpeed);
    if (!Alive() && !willResurgence) return;
    ResumeNav();
    if (m_squadSite == 0) {
        // The hero who led the squad becomes the steered one and is reported to the battle; the
        // others go back to guarding.
        CurrentController(true);
        if (battle) battle->ChangeCurrentContorlPlayer(this);
    } else {
        CurrentController(false);
    }
}

void Player::SquadSite(int value) {
    engine::Log::Warning(name + "'s teamSite " + std::to_string(playerData ? playerData->siteNum : -1) +
                         " squadSite " + std::to_string(m_squadSite) + " change to " + std::to_string(value));
    // Kept even when the squad state does not exist yet; CurrentController passes the number on
    // later.
    m_squadSite = value;
    if (auto squad = std::dynamic_pointer_cast<AIStateSquadGuard>(GetAIState("SquadGuard")))
        squad->SetGuard(value);
}

}  // namespace VornQel
