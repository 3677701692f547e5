// The heroes whose skills put objects into the battle: Tanya's air strikes, Vasily's and Arnoud's turrets,
// Wesker's walking bombs and Jason's ring of mines. Each builds its objects once while it loads and
// re-places the same ones at every use.
#include <cmath>
#include <limits>
#include <numbers>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "characters/PlayerCharacters.h"
#include "characters/PlayerSkillTemplate.h"
#include "combat/ArmerBomb.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectControl.h"
#include "combat/Emplacement.h"
#include "combat/Mine.h"
#include "combat/PlacedObject.h"
#include "combat/SupermanFirepower.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/HeroSkill.h"
#include "data/TeamData.h"
#include "data/TeamSpecialAttribute.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Physics.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {
namespace {

using C = AIState::Controller;
using CT = Player::CharacterType;
using Phase = AIState::AIPhase;
using Template = PlayerSkillTemplate;

// The hero's facing on his root, or the world's forward when he has no transform. PutTurret and
// PutBomb turn what they place with it.
engine::Vector3 RootForward(Player& hero) {
    return hero.GetTransform() ? hero.GetTransform()->Forward() : engine::Vector3::Forward();
}

// Every placed object ends up listed: for the battle, or for the hero preview.
void List(QelObject* obj) { PlacedObject::List(obj, true); }

// The enter that the placing kinds share: the skill clip once on the lower body, fire stopped, lock,
// weapon hidden, rage and endless god time.
void PlacingEnter(Player& hero) { Template::StandardEnter(hero); }

// ---- Turrets ----

// The turret kinds' set-up, with their own turret class and template.
template <class Turret>
void SetUpTurret(TurretHeroKind& hero, const char* path, const char* turretName) {
    // The callback keeps a reference to the hero, so the hero must outlive the state that holds
    // it. The call goes through OnSkillEmplacement to EmplacementCallback, which both turret kinds
    // share.
    Template::SetUp(hero, [&hero](Phase phase) { hero.OnSkillEmplacement(phase); }, {C::System});
    Template::TakeDamage(hero);
    hero.m_skillEmplacementPointForward = Template::Part(hero, "SkillEmplacementPointForward", false);
    hero.m_skillEmplacementPointBack = Template::Part(hero, "SkillEmplacementPointBack", false);
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    // Without the template m_emplacement stays null and the skill runs without a turret. PutTurret
    // and the Exit phase both test the pointer for this case.
    if (!templ) {
        engine::Log::Error(hero.name + ": no turret template " + path);
        return;
    }
    std::unique_ptr<SkillEmplacement>& turret = hero.m_emplacement;
    turret = std::make_unique<Turret>(&hero);
    turret->Initialize(*templ, turretName, {}, engine::Quaternion::Identity(), 0);
    turret->SetActive(false);
    // The squad's talent lengthens the turret's life.
    using Talent = TeamSpecialAttribute::TeamAttributeType;
    // Talent levels count from 1 and the table from 0, so level 1 reads p[0]. A level of 0 or one
    // past the table leaves the duration alone. The entry is a fraction added on top: a duration
    // of 10 with an entry of 0.2 becomes 10 + 0.2 * 10 = 12. This happens once, at set-up, so the
    // raise does not pile up from use to use.
    if (hero.HasTalent(Talent::ProlongedFirepower))
        if (const auto* r = DataCenter::Conf().m_teamAttributeProlongedFirepower.get()) {
            const int level = hero.TalentLevel(Talent::ProlongedFirepower);
            const auto& p = r->skillEmplacementTimePercent;
            if (level >= 1 && static_cast<std::size_t>(level) <= p.size()) {
                const float d = turret->Duration();
                turret->Duration(d + p[static_cast<std::size_t>(level - 1)] * d);
            }
        }
}

// Moves the hero's one turret to its new place, turns it to his facing, and only then switches it
// on and lists it. Either point may be null; the turret then keeps the position it had.
void PutTurret(Player& hero, SkillEmplacement* turret, engine::SceneObject* forward,
               engine::SceneObject* back) {
    if (!turret || !turret->GetTransform()) return;
    engine::Transform& t = *turret->GetTransform();
    // A hero on the move leaves it behind him, a standing one puts it ahead.
    if (hero.GetPathFinding()) {
        if (hero.HasNavigation()) {
            engine::NavMeshHit sample;
            engine::NavAgent* agent = hero.GetNavMeshAgent();
            // The sample looks at most 2 units along the agent's path. A distance other than zero
            // selects the back point, zero the forward one.
            if (agent) agent->SamplePathPosition(engine::NavMesh::kAllAreas, 2.0f, sample);
            engine::SceneObject* point = sample.distance != 0.0f ? back : forward;
            if (point) t.Position(point->GetTransform().Position());
        } else {
            // The offset is along the world's x axis and does not turn with the hero: from (5, 0,
            // 2) the turret goes to (2, 0, 2) whichever way he faces.
            t.Position(Template::RootPosition(hero) + engine::Vector3{-3.0f, 0.0f, 0.0f});
        }
    }
    t.Forward(RootForward(hero));
    turret->SetActive(true);
    List(turret);
}

// The turret appears through a timer that doubles as a flag: zero or more means still waiting, -1
// means already placed in this use. Enter sets it back to 0, which is what lets the next use place
// the turret again.
void EmplacementCallback(TurretHeroKind& hero, Phase phase) {
    switch (phase) {
        case Phase::Enter:
            PlacingEnter(hero);
            hero.m_emplacementAppearTimer = 0.0f;
            break;
        case Phase::Update:
            // Once per use, 0.3 s into the skill.
            if (hero.m_emplacementAppearTimer >= 0.0f) {
                hero.m_emplacementAppearTimer += engine::Clock::DeltaTime();
                // The tolerance lets a sum that rounding leaves just short of 0.3 count as due,
                // instead of waiting one more frame.
                if (hero.m_emplacementAppearTimer + engine::Clock::kDueTolerance >= 0.3f) {
                    // The mark is set before the placing, and the test above then skips the timer
                    // for the rest of the use. Left at 0.3 or more, it would place the turret
                    // again on every update.
                    hero.m_emplacementAppearTimer = -1.0f;
                    hero.PutEmplacement();
                }
            }
            Template::StandardUpdate(hero);
            break;
        case Phase::Exit:
            // Exit has to undo what Enter set: input, weapon, rage and god time. The god time
            // given on Enter has no end of its own, so without the 0 the hero would keep it after
            // the skill.
            hero.SkillReleaseInput();
            if (hero.m_weapon) hero.m_weapon->SetActive(true);
            // It guards only now that the skill is over.
            if (hero.m_emplacement) hero.m_emplacement->StateToGuard();
            hero.m_bRage = false;
            hero.SkillEnd();
            hero.SetGodTime(0.0f);
            break;
    }
}

}  // namespace

// ---- Tanya ----

PlayerCharacterTanya::PlayerCharacterTanya() : HeroKind(CT::Tanya) {}
// Defined here because the header only declares SupermanFirepower, and a unique_ptr needs the
// complete type to delete what it owns. The same holds for the destructors of the other kinds in
// this file.
PlayerCharacterTanya::~PlayerCharacterTanya() = default;

// Prepares the bubble, the hit values and the strikes. The strike count has to come from the
// record before the loop that builds the strikes, and it is corrected afterwards to the number
// really built.
void PlayerCharacterTanya::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillFirepower(phase); }, {C::Player});
    // The speech bubble.
    m_effectTalkPoint = Template::Part(*this, "EffectTalk", false);
    m_talkAppearGO = Template::Part(*this, "EffectTalk/EffectTalkAppear", false);
    m_talkContinuedGO = Template::Part(*this, "EffectTalk/EffectTalkContinued", false);
    m_talkDisappearGO = Template::Part(*this, "EffectTalk/EffectTalkDisappear", false);
    if (engine::SceneObject* o = m_talkAppearGO.Get())
        m_effectTalkAppear = o->GetComponent<EffectPlayedByAnimation>();
    if (engine::SceneObject* o = m_talkContinuedGO.Get())
        m_effectTalkContinued = o->GetComponent<EffectParticleContinuous>();
    if (engine::SceneObject* o = m_talkDisappearGO.Get())
        m_effectTalkDisappear = o->GetComponent<EffectPlayedByAnimation>();
    Template::Hide(m_effectTalkAppear);
    Template::Hide(m_effectTalkContinued);
    Template::Hide(m_effectTalkDisappear);
    const auto* record = Template::RecordAs<SkillTanya>(*this);
    if (record) {
        // The record's current upgrade row replaces the default count of 6; without a record or a
        // row the default stays.
        if (const SkillTanyaUpgrade* row = record->CurrentPhase()) m_iFirepowerCount = row->fireCount;
        // An empty attack value leaves the damage as it was. The repel range is used alike for
        // targets that live and targets that die.
        if (auto atk = record->GetATK()) skillHitInfo->damage = MakeSection(atk->left, atk->right);
        skillHitInfo->repelDistance = MakeSection(record->repelDis.left, record->repelDis.right);
        skillHitInfo->deadRepelDistance = MakeSection(record->repelDis.left, record->repelDis.right);
    }
    // One strike per strike of a use, made from the model's template, which then goes.
    if (engine::SceneObject* strike = Template::Part(*this, "SupermanFirepower", false)) {
        engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get();
        if (root) strike->GetTransform().SetParent(&root->GetTransform(), true);
        for (int i = 0; i < m_iFirepowerCount; ++i) {
            engine::SceneObject* copy = engine::Instantiate(*strike);
            copy->Name("SupermanFirepower");
            if (root) copy->GetTransform().SetParent(&root->GetTransform(), true);
            auto firepower = std::make_unique<SupermanFirepower>(this);
            firepower->Initialize(copy);
            if (record) firepower->damageRadius = record->damageRadius;
            firepower->SetActive(false);
            m_firepowers.push_back(std::move(firepower));
        }
        // Only after the loop, since each copy is made from this object.
        engine::DestroyImmediate(strike);
    }
    // With no strike object in the model the list is empty and the count becomes 0, so Enter never
    // arms the launcher and only the bubble plays.
    m_iFirepowerCount = static_cast<int>(m_firepowers.size());
    if (engine::SceneObject* audio = Template::Part(*this, "AudioSkill", false))
        m_audioSkill = audio->GetComponent<IBAudioEvent>();
}

// Starts a stage of the bubble: its clock goes back to zero and its effect is shown. Hiding the
// effect of the stage before is left to UpdateTalk, which does it just before calling this.
void PlayerCharacterTanya::EnterTalk(TalkPhase phase) {
    m_talkPhase = phase;
    m_tiemr = 0.0f;
    switch (phase) {
        case TalkPhase::Appear:
            Template::Show(m_effectTalkAppear);
            break;
        case TalkPhase::Continued:
            Template::Show(m_effectTalkContinued);
            break;
        case TalkPhase::Disappear:
            Template::Show(m_effectTalkDisappear);
            break;
    }
}

// Steps the bubble from Appear through Continued to Disappear and then leaves the skill.
// Undisturbed, the stages last 0.15, 2 and 0.15 seconds, about 2.3 in all; while strikes are
// falling, LaunchFirepower advances and zeroes the same clock, which changes these times.
void PlayerCharacterTanya::UpdateTalk(float deltaTime) {
    m_tiemr += deltaTime;
    const float due = engine::Clock::kDueTolerance;
    switch (m_talkPhase) {
        case TalkPhase::Appear:
            if (m_tiemr + due < 0.15f) return;
            Template::Hide(m_effectTalkAppear);
            EnterTalk(TalkPhase::Continued);
            break;
        case TalkPhase::Continued:
            if (m_tiemr + due < 2.0f) return;
            Template::Hide(m_effectTalkContinued);
            EnterTalk(TalkPhase::Disappear);
            break;
        case TalkPhase::Disappear:
            if (m_tiemr + due < 0.15f) return;
            Template::Hide(m_effectTalkDisappear);
            // This is the skill's regular end. The Update phase of this kind does not call
            // StandardUpdate, so without this line nothing in the callback would end the skill.
            ChangeToDefaultAIState();
            break;
    }
}

void PlayerCharacterTanya::OnSkillFirepower(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            if (IBAudioEvent* audio = m_audioSkill.Get()) audio->Trigger();
            PlacingEnter(*this);
            EnterTalk(TalkPhase::Appear);
            m_tiemr = 0.0f;
            // The next use starts again with the first strike object, so the same list serves
            // every use.
            m_iCurrentFirepower = 0;
            m_bLanchFirepower = m_iFirepowerCount > 0;
            break;
        case Phase::Update:
            // The skill ends with the bubble, not with the clip.
            UpdateTalk(engine::Clock::DeltaTime());
            break;
        case Phase::Exit:
            Template::StandardExit(*this);
            break;
    }
}

void PlayerCharacterTanya::Update(float deltaTime) {
    Player::Update(deltaTime);
    // The flag is raised on Enter and lowered after the last strike, not on Exit, so strikes still
    // due keep falling when the skill state has ended first.
    if (m_bLanchFirepower) LaunchFirepower(deltaTime);
}

// Drops at most one strike per call, each time the clock reaches the interval of 0.2 seconds.
void PlayerCharacterTanya::LaunchFirepower(float deltaTime) {
    // The same clock as the bubble's: while the skill runs both add to it.
    m_tiemr += deltaTime;
    if (m_tiemr + engine::Clock::kDueTolerance < m_fLanchFirepowerFrequency) return;
    // This also restarts the running stage of the bubble: its 2-second stage cannot run out while
    // strikes keep zeroing the clock, and counts in full only after the last one.
    m_tiemr = 0.0f;
    if (m_iCurrentFirepower < static_cast<int>(m_firepowers.size())) {
        SupermanFirepower* strike = m_firepowers[static_cast<std::size_t>(m_iCurrentFirepower)].get();
        // A random direction in degrees, turned into radians, and a random distance of 1 to 10
        // units place the strike around the hero. The height grows with the distance: 90 degrees
        // and 5 units give about (0, 0.1, 5), and 10 units lie 0.2 above his root.
        const float angle = engine::Random::Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
        const float distance = engine::Random::Range(1.0f, 10.0f);
        const engine::Vector3 offset{std::cos(angle) * distance, 0.02f * distance,
                                     std::sin(angle) * distance};
        if (engine::Transform* t = strike->GetTransform())
            t->Position(Template::RootPosition(*this) + offset);
        strike->SetActive(true);
        List(strike);
    }
    m_iCurrentFirepower += 1;
    // With six strikes the index runs from 0 to 5; the sixth launch makes it 6 and stops the
    // launcher.
    if (m_iCurrentFirepower >= m_iFirepowerCount) m_bLanchFirepower = false;
}

// ---- Vasily and Arnoud ----

TurretHeroKind::TurretHeroKind(CharacterType kind) : HeroKind(kind) {}
TurretHeroKind::~TurretHeroKind() = default;

void TurretHeroKind::OnSkillEmplacement(Phase phase) { EmplacementCallback(*this, phase); }

// The points are looked up at the time of placing, so the turret lands where they are now and not
// where they were at load.
void TurretHeroKind::PutEmplacement() {
    PutTurret(*this, m_emplacement.get(), m_skillEmplacementPointForward.Get(),
              m_skillEmplacementPointBack.Get());
}

void PlayerCharacterVasily::SetUpSkill() {
    SetUpTurret<VasilyEmplacement>(*this, "Models/ActiveObjects/Emplacement02/Emplacement02",
                                   "VasilyEmplacement");
}

void PlayerCharacterArnoud::SetUpSkill() {
    SetUpTurret<SoldierEmplacement>(*this, "Models/ActiveObjects/Emplacement/Emplacement",
                                    "SoldierEmplacement");
}

// ---- Wesker ----

PlayerCharacterWesker::PlayerCharacterWesker() : HeroKind(CT::Wesker) {}
PlayerCharacterWesker::~PlayerCharacterWesker() = default;

// Takes the count and the hit values from the record, builds that many bombs and collects the
// points they are laid at. Without a record the default of 6 bombs stays.
void PlayerCharacterWesker::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillBomb(phase); }, {C::Player});
    if (const auto* r = Template::RecordAs<SkillWesker>(*this)) {
        m_iBombCount = r->count;
        if (auto atk = r->GetATK()) skillHitInfo->damage = MakeSection(atk->left, atk->right);
        skillHitInfo->repelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
        skillHitInfo->deadRepelDistance = MakeSection(r->repelDis.left, r->repelDis.right);
    }
    if (engine::SceneObject* bombTempl =
            engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Bomb/Bomb")) {
        for (int i = 0; i < m_iBombCount; ++i) {
            auto bomb = std::make_unique<ArmerBomb>(this);
            bomb->Initialize(*bombTempl, "ArmerBomb", {}, engine::Quaternion::Identity(), 0);
            bomb->SetActive(false);
            m_bombs.push_back(std::move(bomb));
        }
    } else {
        engine::Log::Error(name + ": no bomb template Models/ActiveObjects/Bomb/Bomb");
    }
    // From here on the count is the number of bombs that exist, 0 when the template did not load.
    m_iBombCount = static_cast<int>(m_bombs.size());
    // The bombs are spread over about one second: 4 bombs give one every 0.25 seconds. Without
    // bombs the interval is 1, which avoids dividing by zero.
    m_fPutBombFrequency = m_iBombCount > 0 ? 1.0f / static_cast<float>(m_iBombCount) : 1.0f;
    if (engine::SceneObject* points = Template::Part(*this, "SkillBombPoint", false)) {
        engine::Transform& t = points->GetTransform();
        // The points are used in the order of the children in the model, so that order decides
        // where each bomb goes.
        for (int i = 0; i < t.ChildCount(); ++i)
            if (engine::Transform* child = t.GetChild(i)) m_skillBombPoints.emplace_back(&child->GetObject());
    }
}

// Each call hands out one point and moves on to the next. With 6 bombs and 4 points, the first
// four bombs take points 0 to 3 and the fifth and sixth take 0 and 1 again. Without points, or
// when a point's object is gone, the hero's own root position is used.
engine::Vector3 PlayerCharacterWesker::GetBombPoint() {
    if (m_skillBombPoints.empty()) return Template::RootPosition(*this);
    // More bombs than points would read past the points: they start again at the first, said once.
    if (m_iSearchPointIndex >= static_cast<int>(m_skillBombPoints.size())) {
        if (!m_loggedFewPoints)
            engine::Log::Warning(name + ": " + std::to_string(m_iBombCount) + " bombs but only " +
                                 std::to_string(m_skillBombPoints.size()) +
                                 " bomb points, the points are reused");
        m_loggedFewPoints = true;
        m_iSearchPointIndex = 0;
    }
    engine::SceneObject* point = m_skillBombPoints[static_cast<std::size_t>(m_iSearchPointIndex)].Get();
    m_iSearchPointIndex += 1;
    return point ? point->GetTransform().Position() : Template::RootPosition(*this);
}

void PlayerCharacterWesker::PutBomb() {
    // Once all bombs are down the timer still comes due, and this test turns the further calls
    // into nothing. It runs before GetBombPoint, so no point is used up for a bomb that is not
    // there.
    if (m_iCurrentBomb >= m_iBombCount || m_iCurrentBomb >= static_cast<int>(m_bombs.size())) return;
    ArmerBomb* bomb = m_bombs[static_cast<std::size_t>(m_iCurrentBomb)].get();
    if (engine::Transform* t = bomb->GetTransform()) {
        t->Position(GetBombPoint());
        t->Forward(RootForward(*this));
    }
    bomb->SetActive(true);
    List(bomb);
    m_iCurrentBomb += 1;
}

void PlayerCharacterWesker::OnSkillBomb(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            PlacingEnter(*this);
            // Both indices go back together, so each use lays the same bombs at the same points in
            // the same order.
            m_iCurrentBomb = 0;
            m_iSearchPointIndex = 0;
            break;
        case Phase::Update:
            m_timer += engine::Clock::DeltaTime();
            if (m_timer + engine::Clock::kDueTolerance >= m_fPutBombFrequency) {
                // The clock starts at zero again and drops what it ran over, so a long frame lays
                // one bomb and not several.
                m_timer = 0.0f;
                PutBomb();
            }
            Template::StandardUpdate(*this);
            break;
        case Phase::Exit:
            Template::StandardExit(*this);
            break;
    }
}

// ---- Jason ----

PlayerCharacterJason::PlayerCharacterJason() : HeroKind(CT::Jason) {}
PlayerCharacterJason::~PlayerCharacterJason() = default;

// The order matters twice: hitInfo gets its dead repel range first because skillHitInfo copies it
// below, and the damage and radius are set before CreateMine because each mine takes them over
// when it is built.
void PlayerCharacterJason::SetUpSkill() {
    Template::SetUp(*this, [this](Phase phase) { OnSkillSetMine(phase); }, {C::System});
    if (hitInfo) hitInfo->deadRepelDistance = MakeSection(5.0f, 7.0f);
    if (const auto* r = Template::RecordAs<SkillJason>(*this)) {
        // A record without a mine count leaves the default of 4.
        if (r->GetMINECOUNT() != HeroSkillInfo::kNoValue) m_mineCount = r->GetMINECOUNT();
        m_setMineRadius = r->setRadius;
        m_mineExplodeRadius = r->explodeRadius;
        if (auto atk = r->GetATK()) skillHitInfo->damage = MakeSection(atk->left, atk->right);
    }
    // Targets that survive are not pushed at all; those that die fly back by the same 5 to 7 as
    // with the hero's normal hits.
    skillHitInfo->repelDistance = MakeSection(0.0f, 0.0f);
    skillHitInfo->deadRepelDistance = hitInfo ? hitInfo->deadRepelDistance : MakeSection(5.0f, 7.0f);
    CreateMine();
    if (engine::SceneObject* audio = Template::Part(*this, "AudioSkill", false))
        m_audioSkill = audio->GetComponent<IBAudioEvent>();
}

// Builds the mines for all later rings. Clearing the buffer first destroys any mines it held,
// since it owns them. Without a template it stays empty, and SetMine then lays nothing.
void PlayerCharacterJason::CreateMine() {
    m_mineBuffer.clear();
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Models/ActiveObjects/Mine/Mine");
    if (!templ) {
        engine::Log::Error(name + ": no mine template Models/ActiveObjects/Mine/Mine");
        return;
    }
    for (int i = 0; i < m_mineCount; ++i) {
        auto mine = std::make_unique<Mine>();
        mine->Initialize(*templ, "Mine", {}, engine::Quaternion::Identity(), GameLayer::AttackColliderPlayer);
        if (engine::SceneObject* wrap = mine->GetSceneObject()) {
            // A mine has to start inactive: DetonateLyingMines takes an active object for a mine
            // that is lying out.
            wrap->SetActive(false);
            BattleBufferManager::ParkUnderActiveRoot(*wrap);
        }
        // Each mine gets a record of its own that takes over only the damage. A later change to
        // skillHitInfo does not reach mines already built.
        HitInfo record;
        record.damage = skillHitInfo->damage;
        mine->SetInfo(record, m_mineExplodeRadius);
        m_mineBuffer.push_back(std::move(mine));
    }
}

// The callback only plays the skill and leaves it once the lower-body clip has stopped. The mines
// are laid by the clip's event, which arrives through InvokeMethod.
void PlayerCharacterJason::OnSkillSetMine(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            if (IBAudioEvent* audio = m_audioSkill.Get()) audio->Trigger();
            PlacingEnter(*this);
            break;
        case Phase::Update:
            if (!AnimationPlaying(animLowerBody))
                if (std::shared_ptr<AIState> ready = GetAIState("FireReady")) SwitchFSM(ready);
            break;
        case Phase::Exit:
            Template::StandardExit(*this);
            break;
    }
}

// Clip events arrive by name. The one for the ring is handled here and every other name goes on to
// the common hero, whose events would be lost without that call.
bool PlayerCharacterJason::InvokeMethod(const std::string& methodName) {
    if (methodName == "SetMine") {
        SetMine();
        return true;
    }
    return Player::InvokeMethod(methodName);
}

void PlayerCharacterJason::DetonateLyingMines() {
    for (const auto& mine : m_mineBuffer) {
        engine::SceneObject* wrap = mine->GetSceneObject();
        if (wrap && wrap->ActiveSelf()) mine->Detonate();
    }
}

void PlayerCharacterJason::SetMine() {
    // A new ring takes the mines of the last one.
    DetonateLyingMines();
    if (m_mineBuffer.empty()) return;
    engine::Transform* root = GetTransform();
    if (!root) return;
    // The number of mines built, not m_mineCount, sets the spacing, so the ring is closed whatever
    // was created. It is above zero here because of the empty test, which keeps the division
    // valid.
    const int n = static_cast<int>(m_mineBuffer.size());
    const float step = 360.0f / static_cast<float>(n);
    const engine::Vector3 at = root->Position();
    const engine::Quaternion rotation = root->Rotation();
    // An even ring, the first straight ahead, pulled in before walls and doors.
    for (int i = 0; i < n; ++i) {
        // With 4 mines the step is 90 degrees. Mine 0 gets the local direction (0, 0, 1), straight
        // ahead, and mine 1 gets (1, 0, 0), to the hero's right; his rotation then turns them into
        // the world.
        const float a = static_cast<float>(i) * step * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector3 local{std::sin(a), 0.0f, std::cos(a)};
        const engine::Vector3 direction = rotation * local;
        float distance = m_setMineRadius;
        engine::RaycastHit hit;
        // The ray runs from the hero's root as far as the ring's radius. Something hit at 2 units
        // puts the mine at 1.5, half a unit in front of it; a hit at 0.3 would give -0.2, which is
        // raised to 0 so that the mine does not land behind him.
        if (engine::Physics::Raycast(at, direction, hit, m_setMineRadius, GameLayer::BitStage))
            distance = std::max(hit.distance - 0.5f, 0.0f);
        Mine& mine = *m_mineBuffer[static_cast<std::size_t>(i)];
        engine::SceneObject* wrap = mine.GetSceneObject();
        // A mine without an object leaves its place in the ring empty; the others keep their
        // angles.
        if (!wrap) continue;
        wrap->GetTransform().Rotation(rotation);
        wrap->SetActive(true);
        wrap->GetTransform().Position(at + rotation * (local * distance));
        mine.SetMine();
    }
}

void PlayerCharacterJason::OnDeath() {
    Player::OnDeath();
    // The mines go off with their owner instead of staying behind in the battle.
    DetonateLyingMines();
}

}  // namespace VornQel
