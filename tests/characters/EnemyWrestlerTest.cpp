// The wrestler never draws its last row (the gnaw) unless it has only one; a grab that catches a hero
// turns at once into the gnaw, which bites with the last row's own damage.
#include <gtest/gtest.h>

#include <set>

#include "battle/EnemySkills.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "engine/core/Random.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;
using Phase = AIState::AIPhase;

class EnemyWrestlerTest : public EnemyKindTest {};

}  // namespace

TEST_F(EnemyWrestlerTest, ItDrawsEveryRowButTheGnawUnlessTheGnawIsAll) {
    auto* wrestler = Kind<EnemyWrestler>(Type::Wrestler);
    ASSERT_NE(wrestler, nullptr);
    const auto three = wrestler->skillInfos;
    ASSERT_EQ(three->list.size(), 3u);
    // The wrestler holds its rows as const, so the one-row case gets a new list; its single row is
    // both first and last and must still be drawn.
    auto one = std::make_shared<Enemy::Skills>();
    one->list.push_back(three->list.front());
    struct Case {
        std::shared_ptr<const Enemy::Skills> rows;
        std::set<int> drawn;
    };
    engine::Random::Seed(7u);
    for (const Case& c : {Case{three, {0, 1}}, Case{one, {0}}}) {
        wrestler->skillInfos = c.rows;
        std::set<int> drawn;
        // Each skill is finished before the next draw; the fixed seed makes the sixty draws
        // repeatable, and with three rows the set must hold 0 and 1 but not 2, the last.
        for (int i = 0; i < 60; ++i) {
            wrestler->OnSpecialAttack(Phase::Enter);
            drawn.insert(wrestler->currentSkill);
            EnemyKind::FinishSkill(*wrestler);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(EnemyWrestlerTest, ACaughtHeroIsGnawedWithTheLastRowsOwnDamage) {
    auto* wrestler = Kind<EnemyWrestler>(Type::Wrestler);
    ASSERT_NE(wrestler, nullptr);
    Player* hero = Hero({0, 0, 1.5f});
    wrestler->SwitchFSM(wrestler->GetAIState("Shoot"));
    // Drops any skill that entering "Shoot" may have started, so the grab below is the one in
    // progress.
    EnemyKind::FinishSkill(*wrestler);
    wrestler->UseSkill(1);  // the grab
    for (int i = 0; i < 30 && wrestler->m_releaseSkillState != Enemy::ReleaseSkillState::Release; ++i)
        Tick({wrestler});
    ASSERT_EQ(wrestler->m_releaseSkillState, Enemy::ReleaseSkillState::Release);
    // The catch is made by hand once the grab has reached its release phase, so the test does not
    // depend on a collision.
    wrestler->AddToGrabList(hero);
    Tick({wrestler});
    EXPECT_EQ(StateOf(wrestler), "SkillGnaw");
    EXPECT_EQ(wrestler->CurrentSkill(), nullptr);
    const SkillRecord& gnaw = wrestler->skillInfos->list.back();
    ASSERT_TRUE(wrestler->skillHitInfo->damage);
    // Both ends of the damage range equal the row's figure, so the bite has no spread; the row is
    // read from the list because CurrentSkill() is null by now.
    EXPECT_EQ(wrestler->skillHitInfo->damage->left, gnaw.damage);
    EXPECT_EQ(wrestler->skillHitInfo->damage->right, gnaw.damage);
    EXPECT_FALSE(wrestler->shootAble) << "the grab's state has ended";
}

TEST_F(EnemyWrestlerTest, AGrabThatCatchesNobodyEndsLikeACharge) {
    auto* wrestler = Kind<EnemyWrestler>(Type::Wrestler);
    ASSERT_NE(wrestler, nullptr);
    wrestler->SwitchFSM(wrestler->GetAIState("Idle"));
    wrestler->UseSkill(1);
    // No hero was made, so there is nobody to catch, and the skill has to end by itself within 150
    // frames, five seconds.
    for (int i = 0; i < 30 * 5 && wrestler->CurrentSkill(); ++i) Tick({wrestler});
    EXPECT_EQ(wrestler->CurrentSkill(), nullptr);
    EXPECT_EQ(wrestler->m_releaseSkillState, Enemy::ReleaseSkillState::Over);
    EXPECT_EQ(StateOf(wrestler), "Idle");
}

}  // namespace qeltest
