// The heroes whose skills move them, fire a beam or launch projectiles: Chris's and Rock's charges,
// XJohnX's chest beam, Claire's fan of missiles, Clint's two-gun phase and Shepard's black hole with its
// recoil.
#include <limits>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "characters/PlayerCharacters.h"
#include "characters/PlayerSkillTemplate.h"
#include "combat/AIStateReactionSupport.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateSkillDash.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/BulletBlackholeLogic.h"
#include "combat/BulletTriggerScript.h"
#include "combat/EffectControl.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBulletPool.h"
#include "combat/WeaponPistol.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {
namespace {

using C = AIState::Controller;
using CT = Player::CharacterType;
using Phase = AIState::AIPhase;
using Template = PlayerSkillTemplate;
using Kind = AttackCollider::AttackColliderType;

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr const char* kSpine = "Bip01/Spine_00/Bip01 Spine";
// The charge of both dashing heroes, whatever their records say: 12 units in 0.5 s (Rock's is 0.7 of it).
constexpr float kDashDistance = 12.0f;
constexpr float kDashTime = 0.5f;
constexpr float kRockDashShare = 0.7f;
// Doors and stage objects stop the beam.
constexpr int kBeamMask = 0x50000;
// The beam model is this long at scale 1.
constexpr float kBeamModelLength = 20.0f;
constexpr float kShepardRecoilSpeed = 9.0f;

engine::Ref<IBAudioEvent> SkillAudio(Player& hero) {
    // A hero without this part gets an empty reference. Trigger checks for that at each use, so
    // the skill then simply stays silent.
    engine::SceneObject* audio = Template::Part(hero, "AudioSkill", false);
    return audio ? audio->GetComponent<IBAudioEvent>() : nullptr;
}

void Trigger(engine::Ref<IBAudioEvent>& audio) {
    if (IBAudioEvent* a = audio.Get()) a->Trigger();
}

// The skill clip on animation layer 2, mixed from the spine: the upper body only.
void MixSkillOnUpperBody(Player& hero) {
    if (hero.name.empty()) return;
    engine::Animation* animation = Template::AnimationOf(hero);
    engine::Transform* model = hero.ModelTransform();
    engine::Transform* spine = model ? model->Find(kSpine) : nullptr;
    engine::AnimationState* skill =
        animation ? animation->GetState(hero.GetAnimationName("Skill", 1)) : nullptr;
    // Clip and spine are both checked before anything is changed, so a clip is never left on layer
    // 2 without the mixing that confines it to the upper body.
    if (!skill || !spine) return;
    skill->Layer(2);
    skill->AddMixingTransform(*spine);
}

// The charge keeps its own distance and time; the record's only size the automatic test's cast.
template <class Hero>
void SetUpDash(Hero& hero, float dashTime) {
    hero.m_fSkillDashDistance = kDashDistance;
    hero.m_fSkillDashTime = kDashTime;
    Template::SetUp(hero, [&hero](Phase phase) { hero.OnSkillDash(phase); }, {C::Player, 4.0f, true, true});
    // The state can be fetched only after SetUp has registered it. It is given its own distance
    // and time, so the charge stays as it is when TakeDashRecord overwrites the hero's two dash
    // members afterwards.
    if (auto dash = std::dynamic_pointer_cast<AIStateSkillDash>(hero.GetAIState("Skill")))
        dash->SetDash(kDashDistance, dashTime);
    hero.m_effectDash =
        Template::EffectIn<EffectParticleContinuous>(Template::Part(hero, "EffectSprint", true));
}

template <class Hero>
void TakeDashRecord(Hero& hero) {
    Template::TakeDamage(hero);
    // Both dashing heroes read their record as SkillChris, Rock included. A new field for one of
    // them therefore belongs in that type, or this template has to be split.
    if (const auto* r = Template::RecordAs<SkillChris>(hero)) {
        hero.m_fSkillDashDistance = r->dashDistance;
        hero.m_fSkillDashTime = r->dashTime;
        hero.skillHitInfo->repelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
        hero.skillHitInfo->deadRepelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
    }
    hero.skillHitInfo->bViolent = true;
}

// The cast gives null for a missing weapon as well as for one that is no pistol, so the three
// helpers below do nothing in either case and their callers need no check.
WeaponPistol* PistolOf(Weapon* weapon) { return dynamic_cast<WeaponPistol*>(weapon); }

void ShowLeftPistol(Weapon* weapon, bool show) {
    if (WeaponPistol* pistol = PistolOf(weapon))
        if (Weapon* left = pistol->GetLeftGun()) left->SetActive(show);
}

void RightPistolShots(Weapon* weapon, std::uint16_t count) {
    if (WeaponPistol* pistol = PistolOf(weapon))
        if (WeaponPistolSingle* right = pistol->GetRightGun()) right->SetBulletEmitOnTime(count);
}

void Hands(Weapon* weapon, WeaponPistol::HandType hands) {
    if (WeaponPistol* pistol = PistolOf(weapon)) pistol->handType = hands;
}

}  // namespace

// ---- Chris ----

void PlayerCharacterChris::SetUpSkill() {
    SetUpDash(*this, kDashTime);
    m_shield = Template::Part(*this, "Chris_item", true);
    // This must come after SetUpDash, which fills the same dash members with the constants. In the
    // reverse order the record's values would be lost.
    TakeDashRecord(*this);
}

void PlayerCharacterChris::SetAnimationsMixing() {
    Player::SetAnimationsMixing();
    MixSkillOnUpperBody(*this);
}

void PlayerCharacterChris::OnSkillDash(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            if (engine::SceneObject* shield = m_shield.Get()) shield->SetActive(true);
            if (m_weapon) {
                // The gun gives way to the shield for the length of the charge, and Exit swaps
                // them back. Stopping the fire keeps a burst already under way from going on while
                // the gun is hidden.
                m_weapon->SetActive(false);
                m_weapon->StopFire();
            }
            m_bRage = true;
            SetGodTime(kEndless);
            Template::Show(m_effectDash);
            break;
        case Phase::Update:
            // Nothing to do per frame: the movement belongs to AIStateSkillDash, which got its
            // distance and time in SetUpDash. This callback only handles what surrounds the
            // charge.
            break;
        case Phase::Exit:
            if (engine::SceneObject* shield = m_shield.Get()) shield->SetActive(false);
            if (m_weapon) m_weapon->SetActive(true);
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            break;
    }
}

// ---- Rock ----

void PlayerCharacterRock::SetUpSkill() {
    SetUpDash(*this, kDashTime * kRockDashShare);
    TakeDashRecord(*this);
}

void PlayerCharacterRock::UseWeapon(int index) {
    // Remembered before the base call can change m_weapon, so that the end of the method can tell
    // a newly chosen gun from the one already in hand. The offset there is added to the current
    // position and would otherwise grow with each activation.
    Weapon* before = m_weapon;
    Player::UseWeapon(index);
    Weapon* weapon = m_weapon;
    if (!weapon) return;
    // Only the renderer is switched off, not the object. The gun disappears from view while its
    // other parts, such as the fire point, stay active.
    if (engine::SceneObject* model = weapon->m_sceneObject.Get())
        if (engine::Transform* mesh = model->GetTransform().FindInChildren("Model"))
            if (auto* renderer = mesh->GetObject().GetComponent<engine::Renderer>()) renderer->Enabled(false);
    // The fists sit a little ahead of the hand; a second activation of the same gun moves it no further.
    if (weapon == before) return;
    if (engine::Transform* t = weapon->GetTransform())
        t->LocalPosition(t->LocalPosition() + engine::Vector3{0.0787f, 0.021f, 0.37f});
}

void PlayerCharacterRock::OnSkillDash(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            if (m_weapon) m_weapon->StopFire();
            m_bRage = true;
            SetGodTime(kEndless);
            Template::Show(m_effectDash);
            break;
        case Phase::Update:
            break;
        case Phase::Exit:
            AnimationPlay("Skill03", false, false);
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            Template::Hide(m_effectDash);
            break;
    }
}

// ---- XJohnX ----

void PlayerCharacterXJohnX::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillChestLaser(phase); }, {C::Player, 8.0f, false, true});
    SetAttackCollider(false, Kind::Normal, -1);
    if (engine::SceneObject* flow = Template::Part(*this, "High-speed particle flow", false))
        if (engine::Transform* beam = flow->GetTransform().FindInChildren("High-speed particle flow_01"))
            m_chestLaserEffect = beam->GetObject().GetComponent<EffectControl>();
    m_chestLaserPointEffect =
        Template::EffectIn<EffectControl>(Template::Part(*this, "High-speed particle flow_ju", false));
    m_chestLaserAttackEffect =
        Template::EffectIn<EffectControl>(Template::Part(*this, "High-speed particle flow_Attack", false));
    m_chestLaserPoint = Template::Part(*this, "ChestLaserPoint", false);
    // The effects must be hidden from the start: Update takes a visible beam to mean that the
    // laser is firing and would begin to switch the attack collider.
    Template::Hide(m_chestLaserEffect);
    Template::Hide(m_chestLaserPointEffect);
    Template::Hide(m_chestLaserAttackEffect);
    Template::TakeDamage(*this);
    // Living targets are not pushed, so the beam does not shove them out of its own path. Only a
    // killing hit throws the body, by 5 to 7 units.
    skillHitInfo->repelDistance = MakeSection(0.0f, 0.0f);
    skillHitInfo->deadRepelDistance = MakeSection(5.0f, 7.0f);
    if (const auto* r = Template::RecordAs<SkillXJohnX>(*this)) {
        m_laserMaxDistance = r->range;
        m_laserInterval = r->laserInterval;
    }
}

// The beam is opened and closed by these two names and not by the skill's phases. The strings must
// match the caller's exactly, and other names are passed on to Player.
bool PlayerCharacterXJohnX::InvokeMethod(const std::string& methodName) {
    if (methodName == "ChestLaserAttack") {
        ChestLaserAttack();
        return true;
    }
    if (methodName == "ChestLaserOver") {
        ChestLaserOver();
        return true;
    }
    return Player::InvokeMethod(methodName);
}

void PlayerCharacterXJohnX::ChestLaserAttack() {
    engine::SceneObject* point = m_chestLaserPoint.Get();
    if (!point) return;
    const engine::Vector3 from = point->GetTransform().Position();
    const engine::Vector3 forward = point->GetTransform().Forward();
    float length = m_laserMaxDistance;
    engine::Vector3 impact = from + forward * kBeamModelLength;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, forward, hit, m_laserMaxDistance, kBeamMask)) {
        // An obstacle shortens the beam. With a door 5 units away, the length is 5, the scale
        // below becomes 5 / 20 = 0.25, and the impact effect sits on the door. Without an obstacle
        // the full range from the record is used.
        length = (hit.point - from).Magnitude();
        impact = hit.point;
    }
    if (EffectControl* attack = m_chestLaserAttackEffect.Get()) attack->GetTransform().Position(impact);
    if (EffectControl* beam = m_chestLaserEffect.Get())
        if (engine::Transform* parent = beam->GetTransform().Parent())
            parent->LocalScale({1.0f, 1.0f, length / kBeamModelLength});
    Template::Show(m_chestLaserEffect);
    Template::Show(m_chestLaserAttackEffect);
    Template::Show(m_chestLaserPointEffect);
    // Opening the collider is the first strike of the beam. The timer is set to zero along with
    // it, so the next strike comes one full interval later.
    SetAttackCollider(true, Kind::Dash, -1);
    m_laserAttackDeltaTime = 0.0f;
}

void PlayerCharacterXJohnX::ChestLaserOver() {
    // The list holds pointers to the members, so Hide gets the hero's own references and not
    // copies. Emission is stopped before the object is hidden.
    for (engine::Ref<EffectControl>* effect :
         {&m_chestLaserEffect, &m_chestLaserAttackEffect, &m_chestLaserPointEffect}) {
        if (EffectControl* e = effect->Get()) e->StopEmit();
        Template::Hide(*effect);
    }
    SetAttackCollider(false, Kind::Dash, -1);
}

void PlayerCharacterXJohnX::Update(float deltaTime) {
    Player::Update(deltaTime);
    EffectControl* beam = m_chestLaserEffect.Get();
    // The visibility of the beam doubles as the flag for a firing laser, so no separate state has
    // to be kept in step with it. Whatever hides the beam also ends the repeated strikes.
    engine::SceneObject* shown = beam ? beam->Root() : nullptr;
    if (!shown || !shown->ActiveSelf()) return;
    m_laserAttackDeltaTime += deltaTime;
    // Due with a small tolerance, so an interval made up of many frame times is not missed by a
    // rounding error and put off to the next frame.
    if (m_laserAttackDeltaTime + engine::Clock::kDueTolerance < m_laserInterval) return;
    m_laserAttackDeltaTime = 0.0f;
    // Off and on again: everything inside the beam enters it anew and is hit again.
    SetAttackCollider(false, Kind::Dash, -1);
    SetAttackCollider(true, Kind::Dash, -1);
}

void PlayerCharacterXJohnX::OnSkillChestLaser(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            Template::StandardEnter(*this);
            break;
        case Phase::Update:
            // The state lasts exactly as long as the clip. The beam itself is not started here but
            // by ChestLaserAttack while the clip plays.
            if (AnimationPlaying(animLowerBody)) return;
            if (m_weapon) m_weapon->SetActive(true);
            ChangeToDefaultAIState();
            break;
        case Phase::Exit: {
            // A skill cut short must not leave the beam burning or the gun hidden.
            EffectControl* beam = m_chestLaserEffect.Get();
            if (beam && beam->Root() && beam->Root()->ActiveSelf()) ChestLaserOver();
            if (m_weapon) m_weapon->SetActive(true);
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            SkillReleaseInput();
            break;
        }
    }
}

// ---- Claire ----

PlayerCharacterClaire::PlayerCharacterClaire() : HeroKind(CT::Claire) {}
PlayerCharacterClaire::~PlayerCharacterClaire() {
    // The missiles are ended while they still exist. The vector that owns them frees them only
    // after this body has run.
    for (const auto& missile : m_missiles) Template::EndBullet(missile.get());
}

void PlayerCharacterClaire::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillVolley(phase); }, {C::System, 8.0f, false, true});
    hitInfo->deadRepelDistance = MakeSection(5.0f, 7.0f);
    if (const auto* r = Template::RecordAs<SkillClaire>(*this)) {
        // Count and angle, and the damage taken below, are needed when SetMissile builds the
        // missiles. Set-up therefore has to come before the first weapon activation, or the fan is
        // built from the initial values.
        m_missileCount = r->missileCount;
        m_missileAngle = r->missileAngle;
    }
    Template::TakeDamage(*this);
    m_audioSkill = SkillAudio(*this);
}

bool PlayerCharacterClaire::InvokeMethod(const std::string& methodName) {
    if (methodName == "BigBangAttack") {
        BigBangAttack();
        return true;
    }
    return Player::InvokeMethod(methodName);
}

void PlayerCharacterClaire::UseWeapon(int index) {
    Player::UseWeapon(index);
    // Called after the base has chosen the weapon, because the missiles take their speed from it.
    SetMissile();
}

void PlayerCharacterClaire::SetMissile() {
    const float speed = m_weapon ? m_weapon->attribute.bulletSpeed : 0.0f;
    // Built once; a later activation of her launcher only brings the missiles' speed up to date.
    if (!m_missiles.empty()) {
        for (const auto& missile : m_missiles) missile->attribute->speed = speed;
        return;
    }
    auto data = DataCenter::Conf().GetBulletDataByIndex(static_cast<int>(Bullet::BULLET_TYPE::Missile));
    const engine::SceneObject* templ = data ? Bullet::LoadTemplate(data->fileNmae) : nullptr;
    // Without bullet data, a template or at least one missile nothing is built. The list then
    // stays empty, so the next weapon activation tries again.
    if (!templ || m_missileCount < 1) return;
    m_missileBuffer = QelObjectBuffer(m_missileCount);
    engine::SceneObject* holder = engine::SceneObject::Create(data->fileNmae);
    if (engine::SceneObject* root = BattleBufferManager::s_statics.bulletObjectRoot.Get())
        holder->GetTransform().SetParent(&root->GetTransform(), false);
    for (int i = 0; i < m_missileCount; ++i) {
        auto missile = std::make_unique<Bullet>();
        missile->Initialize(*templ, data->fileNmae, {}, engine::Quaternion::Identity(),
                            GameLayer::BulletCollidePlayer);
        engine::SceneObject* obj = missile->GetSceneObject();
        if (!obj) continue;
        WeaponBulletPool::Ensure<LinearMoveToDestroy>(*obj);
        WeaponBulletPool::Ensure<BulletTriggerScript>(*obj);
        // Each missile gets a damage section of its own with the bounds of the skill. Changing one
        // missile's damage leaves the others and the skill untouched.
        if (const auto& d = skillHitInfo->damage) missile->hitInfo->damage = MakeSection(d->left, d->right);
        auto attribute = std::make_shared<Bullet::BulletAttribute>();
        attribute->speed = speed;
        attribute->effectHit = data->hitType;
        attribute->damageType = Bullet::BULLET_DAMAGE_TYPE::MULTI;
        attribute->damageRange = 2.5f;
        missile->attribute = attribute;
        // Built missiles rest inactive under the holder until BigBangAttack takes them from the
        // buffer, aims and emits them.
        obj->SetActive(false);
        obj->GetTransform().SetParent(&holder->GetTransform(), true);
        // The buffer gets a plain pointer, while the list below owns the missile. The buffer must
        // not be used after the list has been cleared.
        m_missileBuffer.AddObj(missile.get());
        m_missiles.push_back(std::move(missile));
    }
}

void PlayerCharacterClaire::BigBangAttack() {
    if (m_weapon) {
        m_weapon->EffectFireStart(0, false);
        m_weapon->EffectCartridgeEmit();
        m_weapon->PlayEffectLight();
    }
    Trigger(m_audioSkill);
    engine::SceneObject* fire = m_weapon ? m_weapon->m_firePoint.Get() : nullptr;
    // Without a weapon or a fire point the missiles leave from the hero's own position. The fan
    // still has a direction, as the yaw is read from the same transform.
    engine::Transform* from = fire ? &fire->GetTransform() : GetTransform();
    if (!from) return;
    // Only the turn about the vertical axis is used, so the fan stays level even if the muzzle
    // points up or down.
    const float yaw = from->EulerAngles().y;
    const float range = m_weapon ? m_weapon->attribute.attackRange : 0.0f;
    // Half the width of the fan, taken off each angle to centre it on the aim. With 5 missiles 10
    // degrees apart it is 10 * 4 / 2 = 20, so they fly at -20, -10, 0, 10 and 20 degrees from the
    // yaw. A single missile gives 0 and flies straight ahead.
    const float half = m_missileAngle * static_cast<float>(m_missileCount - 1) / 2.0f;
    for (int i = 0; i < m_missileCount; ++i) {
        auto* missile = dynamic_cast<Bullet*>(m_missileBuffer.GetObject());
        if (!missile) continue;
        // The source is written at each shot, since the missiles were built without one.
        missile->hitInfo->source = this;
        const float angle = yaw + m_missileAngle * static_cast<float>(i) - half;
        missile->SetBullet(this, nullptr, from->Position(), engine::Quaternion::Euler(0.0f, angle, 0.0f));
        missile->Emit(range);
    }
}

void PlayerCharacterClaire::OnSkillVolley(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            // Her launcher stays in hand: the missiles leave from it.
            AnimationStop(animUpperBody);
            animLowerBody = GetAnimationName("Skill", 1);
            AnimationCrossFade(animLowerBody, false, false, 0.2f);
            if (m_weapon) m_weapon->StopFire();
            m_bRage = true;
            SkillLockInput();
            SetGodTime(kEndless);
            break;
        case Phase::Update:
            Template::StandardUpdate(*this);
            break;
        case Phase::Exit:
            m_bRage = false;
            SkillEnd();
            SetGodTime(0.0f);
            SkillReleaseInput();
            break;
    }
}

// ---- Clint ----

void PlayerCharacterClint::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillTwoGun(phase); }, {C::System});
    if (const auto* r = Template::RecordAs<SkillClint>(*this)) m_twoGunKeepTime = r->keepTime;
    Template::TakeDamage(*this);
    m_audioSkill = SkillAudio(*this);
}

void PlayerCharacterClint::UseWeapon(int index) {
    Player::UseWeapon(index);
    // His normal state is a single pistol firing one bullet at a time. BackToOneGun restores these
    // same three settings, so a change here has to be made there too.
    RightPistolShots(m_weapon, 1);
    Hands(m_weapon, WeaponPistol::HandType::Single);
    ShowLeftPistol(m_weapon, false);
}

// Three paths lead here: a draw that was cut short, the end of the phase and death. It may run
// when no phase is active, because it then only sets what already holds and leaves the ammunition
// alone.
void PlayerCharacterClint::BackToOneGun() {
    m_twoGunState = false;
    RightPistolShots(m_weapon, 1);
    Hands(m_weapon, WeaponPistol::HandType::Single);
    ShowLeftPistol(m_weapon, false);
    name = m_characterName;
    // Only a count that the skill saved goes back: before any use there is none to restore.
    if (m_ammunitionSaved && m_weapon) m_weapon->bulletCount = m_bulletCountCache;
    m_ammunitionSaved = false;
}

// This state covers only the drawing of the second gun. When the clip is over, Update opens the
// two-gun phase and hands control to FireReady, and from then on the hero's own Update measures
// the time.
void PlayerCharacterClint::OnSkillTwoGun(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            Trigger(m_audioSkill);
            if (m_weapon) m_weapon->StopFire();
            AnimationStop(animUpperBody);
            animLowerBody = GetAnimationName("Skill", 1);
            AnimationPlay(animLowerBody, false, false);
            SkillLockInput();
            if (m_weapon) {
                // A use during a running phase keeps the count saved by the first.
                if (!m_ammunitionSaved) m_bulletCountCache = m_weapon->bulletCount;
                m_ammunitionSaved = true;
                // The phase fires without using up the magazine. The real count waits in
                // m_bulletCountCache until BackToOneGun puts it back.
                m_weapon->bulletCount = Weapon::kUnlimitedBullets;
            }
            RightPistolShots(m_weapon, 2);
            ShowLeftPistol(m_weapon, true);
            m_bRage = true;
            SetGodTime(kEndless);
            break;
        case Phase::Update:
            if (AnimationPlaying(animLowerBody)) return;
            // The name selects the set of animation clips, and the suffix switches to the two-gun
            // set. It changes before FireReady is entered, so that state already finds the right
            // clips.
            name = m_characterName + "2";
            // This has to be set before SwitchFSM leaves the state, because Exit reads it. Were it
            // still false, Exit would take the draw for a broken one and undo the phase at once.
            m_twoGunState = true;
            m_twoGunTime = 0.0f;
            Hands(m_weapon, WeaponPistol::HandType::Dual);
            SwitchFSM(GetAIState("FireReady"));
            break;
        case Phase::Exit:
            // skillAttack stays on: the whole phase fires skill hits. A draw cut short starts no phase,
            // so nothing would ever end it: the single pistol, the ammunition and the normal hits return.
            if (!m_twoGunState) {
                BackToOneGun();
                SkillEnd();
            }
            SkillReleaseInput();
            m_bRage = false;
            SetGodTime(0.0f);
            break;
    }
}

void PlayerCharacterClint::Update(float deltaTime) {
    Player::Update(deltaTime);
    if (!m_twoGunState) return;
    m_twoGunTime += deltaTime;
    if (m_twoGunTime + engine::Clock::kDueTolerance < m_twoGunKeepTime) return;
    // This is the regular end of the phase, and the SkillEnd that Exit held back follows here. The
    // name is already back to the one-gun set when the default state is entered.
    BackToOneGun();
    SkillEnd();
    SwitchFSM(GetDefaultAIState());
}

void PlayerCharacterClint::OnDeath() {
    // Done before the base handles the death, so that it already finds the one-gun name, the
    // single pistol and the real ammunition count.
    BackToOneGun();
    Player::OnDeath();
}

void PlayerCharacterClint::SetAnimationsMixing() {
    if (name.empty()) return;
    // The base method works on the clips of the current name, so it is run once for each of the
    // two sets. The plain name is put back afterwards, as he starts with one gun.
    for (const std::string& entry : {m_characterName, m_characterName + "2"}) {
        name = entry;
        Player::SetAnimationsMixing();
    }
    name = m_characterName;
}

void PlayerCharacterClint::UpdateAnimationSpeed() {
    // The run clips fit a speed of 6 units a second. At a speed of 4.5 they play at 4.5 / 6 =
    // 0.75, so the steps keep pace with the ground.
    const float speed = MoveSpeed() / 6.0f;
    auto runClips = [&] {
        for (const char* clip :
             {"Lower_Body_Run_F", "Lower_Body_Run_B", "Lower_Body_Run_L", "Lower_Body_Run_R"}) {
            const std::string run = GetAnimationName(clip, 1);
            if (!run.empty()) SetAnimationSpeed(run, speed);
        }
    };
    if (name.empty()) return;
    runClips();
    name = m_characterName + "2";
    runClips();
    // During the two-gun phase the suffixed name is the valid one and is kept. Outside it the
    // suffix was only borrowed to reach the second set of clips.
    if (!m_twoGunState) name = m_characterName;
}

// ---- Shepard ----

PlayerCharacterShepard::PlayerCharacterShepard() : HeroKind(CT::Shepard) {}
PlayerCharacterShepard::~PlayerCharacterShepard() { Template::EndBullet(m_blackholeBullet.get()); }

void PlayerCharacterShepard::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillBlackhole(phase); }, {C::System, 8.0f, false, true});
    hitInfo->deadRepelDistance = MakeSection(5.0f, 7.0f);
    // The damage is put into skillHitInfo before the hole is made with it. As the hole holds the
    // same object, later changes to the skill's hit reach it too.
    Template::TakeDamage(*this);
    // Without a record no hole is made. EmitBlackholeBullet then returns early, and the rest of
    // the shot, such as its sound, still takes place.
    if (const auto* r = Template::RecordAs<SkillShepard>(*this)) SetBlackholeBullet(*r);
    m_audioSkill = SkillAudio(*this);
}

// The hole is fired through this name and not by a phase of the skill. Other names are passed on
// to Player.
bool PlayerCharacterShepard::InvokeMethod(const std::string& methodName) {
    if (methodName == "ShootBlackhole") {
        ShootBlackhole();
        return true;
    }
    return Player::InvokeMethod(methodName);
}

void PlayerCharacterShepard::SetBlackholeBullet(const SkillShepard& record) {
    // The hole hits with the hero's own skill record, not a copy.
    m_blackholeBullet = BulletBlackholeLogic::MakeBullet(record, static_cast<int>(clique), skillHitInfo);
}

void PlayerCharacterShepard::ShootBlackhole() {
    if (GameBattle::Instance()) {
        // The state is not entered; its presence only decides whether this hero can be pushed back
        // at all. The recoil itself is carried out by Update, so he can go on with the skill
        // meanwhile.
        if (std::dynamic_pointer_cast<AIStateRepel>(GetAIState("Repel"))) {
            if (HasNavigation()) ResumeNav();
            m_blackholeRepelTimer = 0.0f;
            m_blackholeRepel = true;
            m_blackholeRepelTime = 0.3f;
            m_blackholeRepelDistance = kShepardRecoilSpeed;
        }
    } else if (m_blackholeBullet) {
        // Outside a battle there is no recoil. The hole of the previous shot is ended first,
        // because the same bullet object is fired again below.
        m_blackholeBullet->Destroy(false);
    }
    Trigger(m_audioSkill);
    EmitBlackholeBullet();
}

void PlayerCharacterShepard::EmitBlackholeBullet() {
    engine::Transform* self = GetTransform();
    if (!m_blackholeBullet || !self) return;
    engine::SceneObject* fire = m_weapon ? m_weapon->m_firePoint.Get() : nullptr;
    const engine::Transform& from = fire ? fire->GetTransform() : *self;
    // The hole starts one unit above the muzzle, or above the hero's own position if there is no
    // fire point. Only the yaw is taken over, so it flies level.
    const engine::Vector3 at = from.Position() + engine::Vector3{0.0f, 1.0f, 0.0f};
    const float yaw = from.EulerAngles().y;
    m_blackholeBullet->SetBullet(this, nullptr, at, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    m_blackholeBullet->Emit(0.0f);
}

void PlayerCharacterShepard::Update(float deltaTime) {
    Player::Update(deltaTime);
    if (!m_blackholeRepel) return;
    // The recoil covers its whole time and no more, whatever the frame times: 0.3 s at 9 units a second.
    const float step = std::min(deltaTime, m_blackholeRepelTime - m_blackholeRepelTimer);
    // The step was measured against the old timer value, so the timer may advance only now. With
    // frames of 0.2 s the steps are 0.2 and then 0.3 - 0.2 = 0.1, together exactly 0.3 s.
    m_blackholeRepelTimer += deltaTime;
    if (m_blackholeRepelTimer + engine::Clock::kDueTolerance >= m_blackholeRepelTime) {
        m_blackholeRepelTimer = 0.0f;
        // Clearing the flag does not cancel this frame's movement: the last, shortened step is
        // still carried out below.
        m_blackholeRepel = false;
    }
    engine::Transform* self = GetTransform();
    if (!self || step <= 0.0f) return;
    // The way back is the reverse of where he faces at this moment, so turning during the recoil
    // bends its path. The length is the speed of 9 times the step.
    const engine::Vector3 back = (self->Forward() * -1.0f).Normalized() * (m_blackholeRepelDistance * step);
    if (engine::CharacterController* controller = m_characterController.Get())
        Reaction::MoveBy(*this, controller, back);
    else
        self->Translate(back, engine::Transform::Space::World);
}

void PlayerCharacterShepard::OnDeath() {
    Player::OnDeath();
    // Update goes on only while this flag is set, so a hero who dies in mid-recoil is not pushed
    // any further.
    m_blackholeRepel = false;
    // The hole dies with its owner, but only one that is active is destroyed. A hole that was not
    // fired or is already over is left alone.
    if (m_blackholeBullet && m_blackholeBullet->GetSceneObject() &&
        m_blackholeBullet->GetSceneObject()->ActiveSelf())
        m_blackholeBullet->Destroy(false);
}

// All three phases follow the common pattern. The shot comes separately, when InvokeMethod
// receives "ShootBlackhole".
void PlayerCharacterShepard::OnSkillBlackhole(Phase phase) {
    // His launcher stays in hand: the hole leaves from it.
    Template::Standard(*this, phase, {.hideWeapon = false});
}

}  // namespace VornQel
