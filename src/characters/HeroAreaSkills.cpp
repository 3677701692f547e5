// The heroes whose skills act on an area or through buffs: Mike's bat, Lili's heal, Eva's pollution,
// Halbrecht's frost nova and Bourne's volley.
#include <limits>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "characters/PlayerCharacters.h"
#include "characters/PlayerSkillTemplate.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/EffectControl.h"
#include "combat/WeaponPistol.h"
#include "combat/WeaponPistolDoctor.h"
#include "data/HeroSkill.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {
namespace {

using C = AIState::Controller;
using Phase = AIState::AIPhase;
using Template = PlayerSkillTemplate;
using Effect = Defined::EFFECT_TYPE;
using Kind = Buff::AffectType;
using Calc = Buff::CalcType;

// Passed to SetGodTime by skills whose length is not known in advance. Infinity minus a frame time
// is still infinity, so no countdown can use it up, and the Exit phase has to end it with
// SetGodTime(0.0f).
constexpr float kEndless = std::numeric_limits<float>::infinity();
// These bone paths are looked up from the model's transform. If a bone is renamed in the model,
// Find gives null and the step that needs it is skipped silently.
constexpr const char* kSpine = "Bip01/Spine_00/Bip01 Spine";
constexpr const char* kRightProp =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 Prop1";
// This path starts with "Model/", unlike the two above, because it goes to Template::Part together
// with the hero instead of being searched from the model's transform.
constexpr const char* kLeftHand =
    "Model/Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/"
    "Bip01 L Forearm/Bip01 L Hand";

void Pool(Effect type, int count) {
    BattleBufferManager::Instance()->CreateEffectBufferByType(type, count, -1);
}

// A null target, or one without a buff manager, is passed over silently, so callers may hand in
// whatever a lookup gave them. The buff is taken by value and moved on.
void GiveBuff(QelActiveObject* target, std::shared_ptr<Buff> buff) {
    if (IBuffManager* buffs = target ? target->GetBuffManager() : nullptr)
        buffs->AddBuff(std::move(buff), -1);
}

// The one-handed heroes fight with the right pistol only.
WeaponPistol* OneHanded(Weapon* weapon) {
    // The heroes call this after Player::UseWeapon, once m_weapon is the gun now in hand. A null
    // weapon or one that is not a pistol gives null and changes nothing, because dynamic_cast
    // yields null for both.
    auto* pistol = dynamic_cast<WeaponPistol*>(weapon);
    if (!pistol) return nullptr;
    pistol->handType = WeaponPistol::HandType::Single;
    if (Weapon* left = pistol->GetLeftGun()) left->SetActive(false);
    return pistol;
}

}  // namespace

// ---- Mike ----

void PlayerCharacterMike::SetUpSkill() {
    // The callback captures the hero by plain pointer, so the registered skill state must not be
    // run after the hero is gone.
    Template::SetUp(*this, [this](Phase phase) { OnSkillBat(phase); }, {C::Player, 4.0f, false, true});
    // The bat goes into the right hand; its swing effects onto the effect point.
    if (engine::SceneObject* bat = Template::Part(*this, "Baseball_bat", false)) {
        m_bat = bat;
        engine::Transform* model = ModelTransform();
        // The local pose is reset after the change of parent, so the bat takes exactly the pose of
        // the hand's prop bone, whatever pose it had in the model.
        if (engine::Transform* prop = model ? model->Find(kRightProp) : nullptr) {
            bat->GetTransform().SetParent(prop, false);
            bat->GetTransform().LocalPosition({});
            bat->GetTransform().LocalRotation(engine::Quaternion::Identity());
            bat->GetTransform().LocalScale(engine::Vector3::One());
        }
        if (engine::Transform* swing = bat->GetTransform().FindInChildren("Avatar_Mike_L_Swing")) {
            // Once moved under the effect point, the effects no longer depend on the swing node or
            // the bat, which are both deactivated below. The list in m_effectSwing is what
            // PlayerEffectSwint restarts for each swing.
            for (EffectControl* effect : swing->GetObject().GetComponentsInChildren<EffectControl>(true)) {
                m_effectSwing.emplace_back(effect);
                if (engine::SceneObject* point = m_effectPoint.Get()) {
                    effect->GetTransform().SetParent(&point->GetTransform(), false);
                    effect->GetTransform().LocalPosition({});
                    effect->GetTransform().LocalRotation(engine::Quaternion::Identity());
                }
                effect->GetObject().SetActive(false);
            }
            swing->GetObject().SetActive(false);
        }
        bat->SetActive(false);
    }
    // The record: a stunning, slowing, violent blow.
    Template::TakeDamage(*this);
    if (const auto* r = Template::RecordAs<SkillMike>(*this)) {
        skillHitInfo->repelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
        skillHitInfo->AddSpecialHit(
            Defined::SPECIAL_HIT_TYPE::STUN,
            std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), r->stunTime, false));
        // Of a buff's two times the first is the interval and the second the total, as Lili's heal
        // shows. Here both are the same value.
        skillHitInfo->buffs->push_back(std::make_shared<Buff>(
            Kind::MoveSpeed, r->reduceSpeed, r->reduceSpeedTime, r->reduceSpeedTime, Calc::Percentage, 0.0f));
    }
    // This stands outside the record check, so the blow is violent even when no record was found.
    skillHitInfo->bViolent = true;
}

void PlayerCharacterMike::SetAnimationsMixing() {
    Player::SetAnimationsMixing();
    if (name.empty()) return;
    engine::Animation* animation = ModelAnimation();
    engine::Transform* model = ModelTransform();
    engine::Transform* spine = model ? model->Find(kSpine) : nullptr;
    engine::AnimationState* swing = animation ? animation->GetState(GetAnimationName("Skill", 1)) : nullptr;
    if (!swing || !spine) return;
    // Layer 2 puts the swing above the clips on lower layers, and mixing from the spine limits it
    // to the upper body. OnSkillBat relies on this: it pushes LowerMove so that the legs can run
    // while the arms swing.
    swing->Layer(2);
    swing->AddMixingTransform(*spine);
}

void PlayerCharacterMike::PlayerEffectSwint() {
    for (const auto& effect : m_effectSwing)
        if (EffectControl* e = effect.Get()) e->StartEmit(true);
}

// One use of the skill is a chain of swings. Enter starts the first, Update starts the next each
// time the clip has run out, and Exit gives back the gun and ends the rage and the god time.
void PlayerCharacterMike::OnSkillBat(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            // The legs keep following the stick while the arms swing; no input lock.
            if (std::shared_ptr<AIState> skill = GetCurrentAIState())
                if (std::shared_ptr<AIState> legs = GetAIState("LowerMove")) skill->Push(legs);
            if (engine::SceneObject* bat = m_bat.Get()) bat->SetActive(true);
            if (m_weapon) {
                // The gun is hidden while the bat is out, and its fire is stopped as well, since a
                // burst could still be running when the skill begins. Exit shows the gun again.
                m_weapon->SetActive(false);
                m_weapon->StopFire();
            }
            PlayerEffectSwint();
            animUpperBody = GetAnimationName("Skill", 1);
            AnimationCrossFade(animUpperBody, false, false, 0.2f);
            m_bRage = true;
            SetGodTime(kEndless);
            break;
        case Phase::Update:
            if (AnimationPlaying(animUpperBody)) return;
            // Reached only when the clip has finished, so the counter counts completed swings.
            // With m_skillCount at 3, the counts 1 and 2 start another swing, and the count 3
            // resets the counter and leaves the state.
            m_skillCounter = static_cast<std::uint16_t>(m_skillCounter + 1);
            if (m_skillCounter < m_skillCount) {
                AnimationCrossFade(animUpperBody, false, false, 0.2f);
                PlayerEffectSwint();
            } else {
                m_skillCounter = 0;
                ChangeToDefaultAIState();
            }
            break;
        case Phase::Exit:
            if (engine::SceneObject* bat = m_bat.Get()) bat->SetActive(false);
            if (m_weapon) m_weapon->SetActive(true);
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            // Closing the bat's collider here makes sure that nothing is struck after the skill,
            // even if the swing was broken off halfway.
            SetAttackCollider(false, AttackCollider::AttackColliderType::Bat, -1);
            break;
    }
}

// ---- Lili ----

void PlayerCharacterLili::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillHeal(phase); }, {C::System});
    // Read once at set-up and later passed as the last value of the heal buff. Without skill info
    // the member keeps its initial value.
    if (skillInfo) m_skillExtraHeal = skillInfo->GetBR();
    if (engine::SceneObject* audio = Template::Part(*this, "AudioSkill", false))
        m_audioSkill = audio->GetComponent<IBAudioEvent>();
}

void PlayerCharacterLili::LoadResources() {
    Player::LoadResources();
    Pool(Effect::EFFECT_ENERGYSHIELD_BEGIN, 5);
    Pool(Effect::EFFECT_ENERGYSHIELD_COVER, 5);
    Pool(Effect::EFFECT_ENERGYSHIELD_END, 5);
    Pool(Effect::EFFECT_ADD_HP, 10);
    Pool(Effect::Bloodthirst, 5);
}

void PlayerCharacterLili::UseWeapon(int index) {
    Player::UseWeapon(index);
    // The check is for the doctor's pistol, not for pistols in general: with another weapon Lili
    // keeps the hand type and the left gun that the base class set. With no weapon the cast gives
    // null and nothing happens.
    if (dynamic_cast<WeaponPistolDoctor*>(m_weapon)) OneHanded(m_weapon);
}

// The skill works in two steps: a heal over time when it begins and a damage reduction when it
// ends. Both go through serve, which picks the receivers, so a change there affects both.
void PlayerCharacterLili::OnSkillHeal(Phase phase) {
    GameBattle* battle = GameBattle::Instance();
    const auto* record = Template::RecordAs<SkillLili>(*this);
    // Outside a battle (a hero preview) only she is served.
    auto serve = [&](const std::function<std::shared_ptr<Buff>()>& make) {
        // The buff is built anew for each receiver by calling make again. One shared object would
        // tie the receivers together, as a change to it would show on all of them.
        if (!battle) {
            GiveBuff(this, make());
            return;
        }
        for (QelActiveObject* member : m_healTargets)
            if (member && member->Alive()) GiveBuff(member, make());
    };
    switch (phase) {
        case Phase::Enter:
            if (IBAudioEvent* audio = m_audioSkill.Get()) audio->Trigger();
            Template::StandardEnter(*this);
            // The team is gathered once, before serve reads it, and the same list is used again in
            // Exit. A teammate who appears while the skill runs gets neither the heal nor the
            // shield.
            m_healTargets = battle ? battle->GetTeammateList(clique) : std::vector<QelActiveObject*>{};
            if (record)
                serve([&] {
                    return std::make_shared<Buff>(Kind::SkillAddHp, record->GetHealPercent(),
                                                  record->healInterval, record->healTime, Calc::Percentage,
                                                  m_skillExtraHeal);
                });
            break;
        case Phase::Update:
            Template::StandardUpdate(*this);
            break;
        case Phase::Exit:
            SkillReleaseInput();
            if (m_weapon) m_weapon->SetActive(true);
            // Only those still alive are shielded.
            if (record)
                serve([&] {
                    // The shield borrows healTime for its length but starts only at Exit. It
                    // therefore runs out later than the heal, which was given at Enter with the
                    // same length.
                    return std::make_shared<Buff>(Kind::ReduceDamage, record->GetDR(), 0.0f, record->healTime,
                                                  Calc::General, 0.0f);
                });
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            break;
    }
}

// ---- Eva ----

void PlayerCharacterEva::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillPollute(phase); }, {C::System});
    if (engine::SceneObject* start = Template::Part(*this, "Eva_Start", true))
        m_PolluteStartEffect = Template::EffectIn<EffectParticleContinuous>(start);
    Pool(Effect::Eva_Pollution, 15);
}

void PlayerCharacterEva::UseWeapon(int index) {
    Player::UseWeapon(index);
    // OneHanded may run before the null check below because it accepts a missing weapon. It has to
    // follow the base call, which selects the weapon.
    OneHanded(m_weapon);
    if (!m_weapon || !hitInfo) return;
    // One such buff on her shots: a second weapon activation (a revival, a weapon change) replaces it
    // instead of stacking another.
    HitInfo::BuffList& buffs = *hitInfo->buffs;
    // This removes every AddDamage buff from her shots, not just the one added below. Another
    // source that puts a buff of this kind on hitInfo would lose it at the next weapon activation.
    std::erase_if(buffs,
                  [](const std::shared_ptr<Buff>& b) { return b && b->affectType == Kind::AddDamage; });
    // The weapon's extra values are used in reverse order: extra[1] is the strength and extra[0]
    // the duration. With extra[0] = 3 and extra[1] = 0.2, the buff has the strength 0.2 and lasts
    // 3 seconds.
    buffs.push_back(std::make_shared<Buff>(Kind::AddDamage, m_weapon->attribute.extra[1], 0.0f,
                                           m_weapon->attribute.extra[0], Calc::Percentage, 0.0f));
}

void PlayerCharacterEva::OnSkillPollute(Phase phase) {
    switch (phase) {
        case Phase::Enter: {
            Template::StandardEnter(*this);
            if (EffectParticleContinuous* start = m_PolluteStartEffect.Get()) {
                // The root is activated before emission starts, because an effect under an
                // inactive object would not be seen.
                if (engine::SceneObject* root = start->Root()) root->SetActive(true);
                start->StartEmit(true);
            }
            GameBattle* battle = GameBattle::Instance();
            const auto* record = Template::RecordAs<SkillEva>(*this);
            if (battle && record) {
                const float t = record->debuffTime;
                // There is no distance check: whoever the battle lists as a target for her side
                // receives the debuffs, however far away. Outside a battle only the start effect
                // plays.
                for (QelActiveObject* target : battle->GetTargetList(clique)) {
                    // GiveBuff would also skip a target without a buff manager, but testing here
                    // avoids building three buffs for nothing.
                    if (!target || !target->GetBuffManager()) continue;
                    auto slow = std::make_shared<Buff>(Kind::MoveSpeed, record->GetTargetMoveSpeedDecrease(),
                                                       t, t, Calc::Percentage, 0.0f);
                    // Only the slow carries the visual effect, so a target shows one pollution
                    // cloud and not one for each of its three debuffs. Effect and anchor are set
                    // before the buff is handed over.
                    slow->effect = Effect::Eva_Pollution;
                    slow->effect_bindTransform = target->m_effectPointUpHead;
                    GiveBuff(target, slow);
                    GiveBuff(target, std::make_shared<Buff>(Kind::HitRate, record->GetTargetHitRateDecrease(),
                                                            t, t, Calc::Percentage, 0.0f));
                    GiveBuff(target, std::make_shared<Buff>(Kind::AddATK, record->GetTargetAtkDecrease(), t,
                                                            t, Calc::Percentage, 0.0f));
                }
            }
            break;
        }
        default:
            Template::Standard(*this, phase);
            break;
    }
}

// ---- Halbrecht ----

void PlayerCharacterHalbrecht::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillFrozen(phase); }, {C::System});
    m_frozenFistEffect = Template::Part(*this, kLeftHand, true);
    // Freeze time and bonus are copied at set-up, and OnFrozen reads only these members. If there
    // is no record, or the record has no row for the current phase, the members concerned keep
    // their initial values.
    if (const auto* r = Template::RecordAs<SkillHalbrecht>(*this)) {
        m_frozeNovaTime = r->frozeTime;
        if (const SkillHalbrechtUpgrade* row = r->CurrentPhase()) m_novaPlus = row->novaPlus;
    }
    Template::TakeDamage(*this);
}

void PlayerCharacterHalbrecht::UseWeapon(int index) {
    Player::UseWeapon(index);
    if (!m_weapon || !hitInfo) return;
    auto frost =
        std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), m_weapon->attribute.extra[1], false);
    // The chance comes from the weapon as a float and is cut to a whole number, so 30.9 becomes
    // 30. The skill's own nova uses 100 on the same scale to freeze for certain.
    frost->specialHitProbability = static_cast<int>(m_weapon->attribute.extra[0]);
    frost->specialHitParam = 0.15f;
    hitInfo->AddSpecialHit(Defined::SPECIAL_HIT_TYPE::FROZEN_NOVA, frost);
}

void PlayerCharacterHalbrecht::OnSkillFrozen(Phase phase) {
    if (phase == Phase::Enter) {
        Template::StandardEnter(*this);
        // The fist effect lights up at the start of the skill and is put out by OnFrozen, at the
        // moment the nova bursts.
        if (engine::SceneObject* fist = m_frozenFistEffect.Get()) fist->SetActive(true);
        return;
    }
    Template::Standard(*this, phase);
}

// The nova is not released by the phases of the skill but by a call with this name. The string has
// to match the caller's exactly; other names go on to Player, so the methods it knows keep
// working.
bool PlayerCharacterHalbrecht::InvokeMethod(const std::string& methodName) {
    if (methodName == "OnFrozen") {
        OnFrozen();
        return true;
    }
    return Player::InvokeMethod(methodName);
}

void PlayerCharacterHalbrecht::OnFrozen() {
    if (effectPlayManager) effectPlayManager->PlayEffect("Frost nova", true);
    if (engine::SceneObject* fist = m_frozenFistEffect.Get()) fist->SetActive(false);
    // A new HitInfo is made for each nova, so the freeze is not added to skillHitInfo itself. All
    // targets of the same nova receive this one object.
    auto nova = std::make_shared<HitInfo>();
    nova->damage = skillHitInfo->damage;
    // The hero stands in as the source if there is no hitInfo to take one from.
    nova->source = hitInfo ? hitInfo->source : this;
    auto frost = std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), m_frozeNovaTime, false);
    frost->specialHitParam = m_novaPlus;
    frost->specialHitProbability = 100;
    nova->AddSpecialHit(Defined::SPECIAL_HIT_TYPE::FROZEN_NOVA, frost);
    // The player's side freezes enemies and stage items; the computer's side (an arena opponent) heroes.
    const int mask = clique == Clique::Player ? 0x80800 : GameLayer::BitPlayer;
    for (engine::Collider* c : engine::Physics::OverlapSphere(Template::RootPosition(*this), 10.0f, mask)) {
        if (!c) continue;
        auto* target = QelObjectStub::GetObject<QelActiveObject>(&c->GetObject());
        // A collider without a game object behind it is logged and skipped, and the rest of the
        // sphere is still searched.
        if (!target) {
            engine::Log::Error("ERROR!!------activeObj is null! " + c->GetObject().Name());
            continue;
        }
        target->OnHit(nova);
    }
}

// ---- Bourne ----

void PlayerCharacterBourne::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillVolley(phase); }, {C::System});
    m_effectSkillVolley =
        Template::EffectIn<EffectParticleContinuous>(Template::Part(*this, "EffectSkillVolley", true));
    m_effectSkillVolleyFireLeft = Template::EffectIn<EffectParticleContinuous>(
        Template::Part(*this, "EffectSkillVolleyFireLeft", true));
    m_effectSkillVolleyFireRight = Template::EffectIn<EffectParticleContinuous>(
        Template::Part(*this, "EffectSkillVolleyFireRight", true));
    Template::TakeDamage(*this);
    if (const auto* r = Template::RecordAs<SkillBourne>(*this)) {
        // The repel distance set here is only a starting value, since VolleyTick writes it again
        // for each target. The dead repel distance is not touched by the ticks and stays as the
        // record gives it.
        skillHitInfo->repelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
        skillHitInfo->deadRepelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
        m_skillTime = r->shootTime;
        m_skillDamageCount = r->damageCount;
        m_skillDamageRadius = r->damageRadius;
        m_skillReduceSpeed = r->debuffMoveSpeed;
        m_skillReduceSpeedTime = r->debuffTime;
    }
}

void PlayerCharacterBourne::LoadResources() {
    Player::LoadResources();
    Pool(Effect::EFFECT_VOLLEY_FIRE, -1);
    Pool(Effect::EFFECT_VOLLEY_HIT, -1);
}

void PlayerCharacterBourne::UseWeapon(int index) {
    Player::UseWeapon(index);
    // The right gun is set to one bullet at a time on each activation, after the base call has
    // chosen the weapon. OneHanded then hides the left gun, which only the volley shows.
    if (auto* pistol = dynamic_cast<WeaponPistol*>(m_weapon))
        if (WeaponPistolSingle* right = pistol->GetRightGun()) right->SetBulletEmitOnTime(1);
    OneHanded(m_weapon);
}

// Only the left gun's visibility changes here. The hand type stays Single, so showing the second
// pistol during the volley does not make the weapon a two-handed one.
void PlayerCharacterBourne::ShowLeftPistol(bool show) {
    if (auto* pistol = dynamic_cast<WeaponPistol*>(m_weapon))
        if (Weapon* left = pistol->GetLeftGun()) left->SetActive(show);
}

void PlayerCharacterBourne::VolleyTick(bool last) {
    const engine::Vector3 at = Template::RootPosition(*this);
    // The area is searched afresh on each tick around the hero's present position. Who has walked
    // in since the last tick is hit, and who has left is spared.
    m_skillTargets = engine::Physics::OverlapSphere(at, m_skillDamageRadius, Template::OpposingMask(*this));
    const auto* record = Template::RecordAs<SkillBourne>(*this);
    for (engine::Collider* c : m_skillTargets) {
        auto* target = c ? QelObjectStub::GetObject<Character>(&c->GetObject()) : nullptr;
        if (!target) continue;
        // One skillHitInfo serves all targets, so direction and distance must be rewritten before
        // each OnHit. The direction points from the hero to the target and is not normalised here.
        skillHitInfo->repelDirection = PositionOf(target->GetSceneObject()) - at;
        // Only the last tick pushes back and slows; the earlier ones carry a slow of nothing.
        if (last) {
            // The distance is taken from the record again because the earlier ticks have
            // overwritten it with zero.
            skillHitInfo->repelDistance =
                record ? MakeSection(record->repelDis.left, record->repelDis.right) : MakeSection(0.0f, 0.0f);
            GiveBuff(target,
                     std::make_shared<Buff>(Kind::MoveSpeed, m_skillReduceSpeed, m_skillReduceSpeedTime,
                                            m_skillReduceSpeedTime, Calc::General, 0.0f));
        } else {
            skillHitInfo->repelDistance = MakeSection(0.0f, 0.0f);
            GiveBuff(target, std::make_shared<Buff>(Kind::MoveSpeed, 0.0f, m_skillReduceSpeedTime,
                                                    m_skillReduceSpeedTime, Calc::General, 0.0f));
        }
        target->OnHit(skillHitInfo);
        engine::SceneObject* front = target->m_effectPointFoward.Get();
        BattleBufferManager::Instance()->GenerateEffectFromBuffer(
            Effect::EFFECT_VOLLEY_HIT, PositionOf(front), -1.0f, front ? &front->GetTransform() : nullptr,
            true);
    }
}

void PlayerCharacterBourne::OnSkillVolley(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            AnimationStop(animUpperBody);
            animLowerBody = GetAnimationName("Skill", 1);
            AnimationCrossFade(animLowerBody, true, false, 0.2f);
            if (m_weapon) m_weapon->StopFire();
            if (EffectParticleContinuous* volley = m_effectSkillVolley.Get()) {
                if (engine::SceneObject* root = volley->Root()) root->SetActive(true);
                volley->StartEmit(true);
            }
            ShowLeftPistol(true);
            m_skillTimer = 0.0f;
            m_skillTimerDamage = 0.0f;
            m_skillDamageCounter = 0;
            m_bRage = true;
            // One interval more than there are ticks, so the last tick falls before the skill
            // ends. With 3 s and 5 ticks the interval is 3 / 6 = 0.5 s: hits at 0.5, 1.0, 1.5, 2.0
            // and 2.5 s, then half a second without one. The added 1 also keeps a count of zero
            // from dividing by zero.
            m_skillDamageFrenquency = m_skillTime / static_cast<float>(m_skillDamageCount + 1);
            SkillLockInput();
            SetGodTime(kEndless);
            break;
        case Phase::Update: {
            const float dt = engine::Clock::DeltaTime();
            // The rest of this frame still runs.
            m_skillTimer += dt;
            // The tolerance counts a timer as due when summed frame times fall a hair short of the
            // limit. Without it, rounding could delay the end by a whole frame.
            if (m_skillTimer + engine::Clock::kDueTolerance >= m_skillTime) ChangeToDefaultAIState();
            m_effectSkillVolleyFireTimer += dt;
            if (m_effectSkillVolleyFireTimer >= m_effectSkillVolleyFireFrequency) {
                m_effectSkillVolleyFireTimer = 0.0f;
                // The mark says whose turn it is: 1 is the left muzzle, 0 the right. It flips
                // below even when the effect is absent, so the rhythm of the other side stays the
                // same.
                const bool left = m_effectSkillVolleyFireMark == 1;
                if (EffectParticleContinuous* muzzle =
                        (left ? m_effectSkillVolleyFireLeft : m_effectSkillVolleyFireRight).Get()) {
                    if (engine::SceneObject* root = muzzle->Root()) root->SetActive(true);
                    muzzle->StartEmit(true);
                }
                m_effectSkillVolleyFireMark = left ? 0 : 1;
            }
            if (m_skillDamageCounter < m_skillDamageCount) {
                m_skillTimerDamage += dt;
                if (m_skillTimerDamage + engine::Clock::kDueTolerance >= m_skillDamageFrenquency) {
                    m_skillTimerDamage = 0.0f;
                    // The counter goes up before the comparison, so the tick that reaches
                    // m_skillDamageCount is the one passed as the last. With 5 ticks, the calls
                    // with counter 1 to 4 pass false and the fifth passes true.
                    m_skillDamageCounter += 1;
                    VolleyTick(m_skillDamageCounter == m_skillDamageCount);
                }
            }
            break;
        }
        case Phase::Exit:
            // This takes back the left pistol shown at Enter, so he leaves the skill one-handed,
            // as UseWeapon had set him up.
            ShowLeftPistol(false);
            if (EffectParticleContinuous* volley = m_effectSkillVolley.Get())
                if (engine::SceneObject* root = volley->Root()) root->SetActive(false);
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            SkillReleaseInput();
            break;
    }
}

}  // namespace VornQel
