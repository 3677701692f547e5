/*
 * Supplies the shared skill behaviour of the hero kinds and decides when a skill may start by
 * itself. SetUp hangs the states on a hero, and the "Skill" callback can lean on the Standard
 * functions, where enter puts the hero into the skill, update waits for the clip to end and exit
 * reverts what enter changed. The automatic test runs from CheckSkillConditions through a constant
 * table to either a squad hp sum or a physics count, some ranges coming from the hero's skill
 * record. Nothing mutable is kept here: the working state sits on the hero or unit passed in.
 */
#include "characters/PlayerSkillTemplate.h"

#include <limits>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "characters/EnemyCharacters.h"
#include "characters/PlayerCharacters.h"
#include "combat/AIStateSkillDash.h"
#include "combat/AIStateSkillFindTarget.h"
#include "combat/Bullet.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

using CT = Player::CharacterType;

// Both casts start at the unit's effect point and differ only in direction, while the overlap is
// centred on the root. TeamHp uses no physics, so the numbers in its row are not read.
enum class Query { OverlapAtRoot, CastAlongRoot, CastAlongFace, TeamHp };
// Where a radius or a cast length comes from: the row itself or the kind's skill record.
enum class From { Row, DamageRadius, DashDistance };

struct Row {
    CT kind;
    Query query;
    float radius;
    // When this is not From::Row, the radius beside it is only the fallback for a unit whose
    // record has another type; lengthFrom treats length the same way.
    From radiusFrom;
    float length;
    From lengthFrom;
    // Exclusive bound on colliders, read only outside arena battles: with 4, four colliders fail
    // and five pass.
    int threshold;
};

// The automatic-use test of every kind.
constexpr Row kRows[] = {
    {CT::Tanya, Query::OverlapAtRoot, 10, From::Row, 0, From::Row, 10},
    {CT::Vasily, Query::OverlapAtRoot, 10, From::Row, 0, From::Row, 10},
    {CT::Wesker, Query::OverlapAtRoot, 10, From::Row, 0, From::Row, 10},
    {CT::Zero, Query::OverlapAtRoot, 10, From::Row, 0, From::Row, 8},
    {CT::Arnoud, Query::OverlapAtRoot, 10, From::Row, 0, From::Row, 8},
    {CT::Bourne, Query::OverlapAtRoot, 3, From::DamageRadius, 0, From::Row, 4},
    {CT::XJohnX, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Claire, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Clint, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Eva, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Jason, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Mike, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Halbrecht, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Shepard, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Zombie_Shepard, Query::CastAlongRoot, 2, From::Row, 4, From::Row, 4},
    {CT::Chris, Query::CastAlongRoot, 1.5f, From::Row, 0, From::DashDistance, 4},
    {CT::Rock, Query::CastAlongRoot, 1.5f, From::Row, 0, From::DashDistance, 4},
    {CT::FireDragon, Query::CastAlongFace, 1.5f, From::Row, 0, From::DashDistance, 5},
    {CT::Lili, Query::TeamHp, 0, From::Row, 0, From::Row, 0},
};

// The first match wins, so a second row for the same kind would never be read. Null makes the
// automatic test fail for that kind.
const Row* RowOf(CT kind) {
    for (const Row& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The pointer is borrowed from the hero's skillInfo. Null is a normal result, for a unit that is
// no Player as well as for a hero without a record.
const HeroSkillInfo* RecordOf(const Character& unit) {
    const auto* hero = PlayerOf(&unit);
    return hero ? hero->skillInfo.get() : nullptr;
}

// A dynamic_cast of a null record gives null too, so a missing record and one of another type both
// end in the row's value. Bourne's row, for example, yields damageRadius with a SkillBourne record
// and 3 otherwise.
float Extent(const Character& unit, float value, From from) {
    const HeroSkillInfo* record = RecordOf(unit);
    switch (from) {
        case From::DamageRadius:
            if (const auto* s = dynamic_cast<const SkillBourne*>(record)) return s->damageRadius;
            return value;
        case From::DashDistance:
            if (const auto* s = dynamic_cast<const SkillChris*>(record)) return s->dashDistance;
            return value;
        default:
            return value;
    }
}

bool Pvp() { return DataCenter::State().isPVPMode(); }

// Lili: the squad's hp fractions, herself included, add up to at most half (0.7 in the arena).
bool TeamIsHurt(Character& unit) {
    // This is a sum and not an average, so a larger squad must be hurt more per head: three
    // members at 0.2 give 0.6, which passes in the arena but not elsewhere, and one member above
    // 0.7 blocks the skill in both modes.
    float sum = 0.0f;
    if (GameBattle* battle = GameBattle::Instance()) {
        for (QelActiveObject* member : battle->GetTeammateList(unit.clique))
            if (member) sum += member->HpPercent();
    } else {
        // With no battle running, the unit's own fraction stands in for the squad's.
        sum = unit.HpPercent();
    }
    return sum <= (Pvp() ? 0.7f : 0.5f);
}

// Counts colliders, not units, so a body with several colliders on the mask weighs several times.
// Without a root the result is 0, which fails the test in either mode.
int CountColliders(Character& unit, const Row& row) {
    engine::Transform* root = unit.GetTransform();
    if (!root) return 0;
    const int mask = PlayerSkillTemplate::OpposingMask(unit);
    const float radius = Extent(unit, row.radius, row.radiusFrom);
    if (row.query == Query::OverlapAtRoot)
        return static_cast<int>(engine::Physics::OverlapSphere(root->Position(), radius, mask).size());
    // The direction comes from the facing or the root, but the sweep itself begins at
    // m_effectPoint, so moving that point on a model shifts the area tested.
    const engine::Vector3 direction =
        row.query == Query::CastAlongFace ? unit.FaceDirection() : root->Forward();
    const float length = Extent(unit, row.length, row.lengthFrom);
    return static_cast<int>(
        engine::Physics::SphereCastAll(PositionOf(unit.m_effectPoint.Get()), radius, direction, length, mask)
            .size());
}

}  // namespace

// Call it once skillInfo is set, because the cool-down is read from it at the end; without a
// record m_skillTotalCDTime stays untouched.
void PlayerSkillTemplate::SetUp(Player& hero, AIState::CustomFunc callback, const States& states) {
    using C = AIState::Controller;
    std::shared_ptr<AIState> skill;
    if (states.dash) {
        // The charge keeps its own distance and time; the kind may shorten it.
        skill = std::make_shared<AIStateSkillDash>(&hero, "Skill", states.controller);
    } else {
        skill = std::make_shared<AIState>(&hero, "Skill", states.controller);
    }
    skill->SetCustomFunc(std::move(callback));
    std::shared_ptr<AIState> ready;
    if (states.skillReady) {
        ready = std::make_shared<AIState>(&hero, "SkillReady", C::System);
        // The lambda holds a raw pointer, so this state must not run its callback after the hero
        // is gone.
        Player* self = &hero;
        ready->SetCustomFunc([self](AIState::AIPhase phase) { self->OnSkillReady(phase); });
    }
    std::shared_ptr<AIStateSkillFindTarget> find;
    if (states.findTargetStop > 0.0f) {
        find = std::make_shared<AIStateSkillFindTarget>(&hero, "SkillFindTarget", C::System);
        find->SetStoppingDistance(states.findTargetStop);
        // Raised only together with the state it refers to; a stopping distance of 0 leaves both
        // out and does not clear the flag.
        hero.m_skillNeedFindTarget = true;
    }
    hero.AddAIState("Skill", skill);
    if (ready) hero.AddAIState("SkillReady", ready);
    if (find) hero.AddAIState("SkillFindTarget", find);
    // The record itself was taken by Player::Initialize.
    if (hero.skillInfo) hero.m_skillTotalCDTime = hero.skillInfo->CDTime;
}

// Pair this with StandardExit and the same Look: a weapon hidden here is shown again only if the
// exit is also told hideWeapon.
void PlayerSkillTemplate::StandardEnter(Player& hero, Look look) {
    if (look.stopUpperBody) hero.AnimationStop(hero.animUpperBody);
    // The name is stored on the hero because StandardUpdate polls that very field to learn when
    // the skill is over.
    hero.animLowerBody = hero.GetAnimationName("Skill", 1);
    hero.AnimationCrossFade(hero.animLowerBody, false, false, 0.2f);
    if (hero.m_weapon) hero.m_weapon->StopFire();
    hero.SkillLockInput();
    if (hero.m_weapon && look.hideWeapon) hero.m_weapon->SetActive(false);
    hero.m_bRage = true;
    // Infinite time cannot run out during a long clip, so it lasts until StandardExit sets it back
    // to 0.
    hero.SetGodTime(std::numeric_limits<float>::infinity());
}

// A kind that changes animLowerBody during its skill also changes which clip ends it.
void PlayerSkillTemplate::StandardUpdate(Player& hero) {
    if (!hero.AnimationPlaying(hero.animLowerBody)) hero.ChangeToDefaultAIState();
}

// AIState runs the callback's exit phase however the state ends, so an interrupted skill is undone
// here as well as a finished one.
void PlayerSkillTemplate::StandardExit(Player& hero, Look look) {
    hero.SkillReleaseInput();
    if (hero.m_weapon && look.hideWeapon) hero.m_weapon->SetActive(true);
    hero.m_bRage = false;
    hero.SkillEnd();
    hero.SetGodTime(0.0f);
}

void PlayerSkillTemplate::Standard(Player& hero, AIState::AIPhase phase, Look look) {
    switch (phase) {
        case AIState::AIPhase::Enter:
            StandardEnter(hero, look);
            break;
        case AIState::AIPhase::Update:
            StandardUpdate(hero);
            break;
        case AIState::AIPhase::Exit:
            StandardExit(hero, look);
            break;
    }
}

// Tries the path as a child of the hero's object first and searches the descendants' transforms
// only if that fails. With hide false the part's active flag is left as it was.
engine::SceneObject* PlayerSkillTemplate::Part(Player& hero, const std::string& path, bool hide) {
    engine::SceneObject* wrap = hero.GetSceneObject();
    if (!wrap) return nullptr;
    engine::SceneObject* found = wrap->FindChild(path);
    if (!found)
        if (engine::Transform* below = wrap->GetTransform().FindInChildren(path)) found = &below->GetObject();
    if (found && hide) found->SetActive(false);
    return found;
}

int PlayerSkillTemplate::OpposingMask(const Character& unit) {
    // Any clique other than Player gets the player layer as its target.
    return unit.clique == QelActiveObject::Clique::Player ? GameLayer::BitEnemy : GameLayer::BitPlayer;
}

bool PlayerSkillTemplate::CheckSkillConditions(Character& unit, Player::CharacterType kind) {
    if (unit.SkillInCDTime()) return false;
    const Row* row = RowOf(kind);
    if (!row) return false;
    // Answered before any counting, since this row has no radius to query with.
    if (row->query == Query::TeamHp) return TeamIsHurt(unit);
    const int count = CountColliders(unit, *row);
    // Outside the arena the outcome depends on the count alone; in it the threshold is ignored and
    // one collider is enough to reach the roll, which is drawn anew on each call.
    if (!Pvp()) return count > row->threshold;
    if (count == 0) return false;
    return engine::Random::Range(0, 100) < 40;
}

engine::Animation* PlayerSkillTemplate::AnimationOf(const Player& hero) {
    engine::SceneObject* model = hero.ModelObject();
    return model ? model->GetComponent<engine::Animation>() : nullptr;
}

engine::Vector3 PlayerSkillTemplate::RootPosition(Player& hero) {
    return hero.GetTransform() ? hero.GetTransform()->Position() : engine::Vector3{};
}

void PlayerSkillTemplate::TakeDamage(Player& hero) {
    // Without a record or an attack value the previous damage stays in place. When there is one,
    // skillHitInfo must already exist.
    if (auto atk = hero.skillInfo ? hero.skillInfo->GetATK() : std::nullopt)
        hero.skillHitInfo->damage = MakeSection(atk->left, atk->right);
}

void PlayerSkillTemplate::EndBullet(Bullet* bullet) {
    if (!bullet) return;
    bullet->Destroy(false);
    bullet->Destroy(true);
}

void HeroKind::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                          const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    // The base call comes first because it takes the skill record that SetUp reads for the
    // cool-down.
    Player::Initialize(templ, objectName, position, rotation, layer);
    SetUpSkill();
}

bool HeroKind::CheckSkillConditions() {
    return !SkillOff() && PlayerSkillTemplate::CheckSkillConditions(*this, m_kind);
}

bool EnemyShepard::CheckSkillConditions() {
    // The kind is passed explicitly because this class has its own row. That row takes both ranges
    // from the table, so the test needs no skill record.
    return PlayerSkillTemplate::CheckSkillConditions(*this, Player::CharacterType::Zombie_Shepard);
}

}  // namespace VornQel
