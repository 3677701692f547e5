// The enemy's skill check and release cycle: when a due check passes, the skill hit by level and rank,
// a jump's arc, and a skill without clips running through at once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "battle/EnemySkills.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Random.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Type = Enemy::EnemyType;
using Rank = Enemy::EnemyEliteType;
using Clique = QelActiveObject::Clique;

namespace {

class EnemySkill : public qeltest::BattleFixture {
protected:
    void SetUp() override { StartBattle(); }
    void TearDown() override {
        DataConf::s_statics.enemyRandomSkillInterval = m_interval;
        DataConf::s_statics.enemyRandomSkillOdds = m_odds;
        engine::Random::ClearScript();
    }
    // The fields are filled when the fixture object is built, which happens anew for each test and
    // before its body runs. TearDown can therefore restore the static settings whatever the body
    // did.
    int m_interval = DataConf::s_statics.enemyRandomSkillInterval;
    float m_odds = DataConf::s_statics.enemyRandomSkillOdds;
};

// Replaces the selected level with a fresh record in which just the level number is set. It has to
// run before the skill hit is computed.
void SelectLevel(int level) {
    auto record = std::make_shared<DataConf::GameLevelData>();
    record->level = level;
    DataCenter::Conf().m_selectedGameLevelData = record;
}

}  // namespace

// Odds of 0 leave the interval as the one way to pass. With 2, checks 1, 5 and 9 pass, three
// failures apart; with -1 every due check passes. The timer is passed by reference and goes back
// to 0 on failures too.
TEST_F(EnemySkill, DueChecksPassByTheIntervalAndEveryDueCheckResetsTheTimer) {
    struct Case {
        int interval;
        const char* passes;  // one letter per due check
    };
    DataConf::s_statics.enemyRandomSkillOdds = 0;
    for (const Case& c : {Case{2, "TFFFTFFFT"}, Case{-1, "TTTTT"}}) {
        DataConf::s_statics.enemyRandomSkillInterval = c.interval;
        Enemy* e = MakeEnemy(Type::FatCook);
        e->m_useSkillCD = 1.0f;
        std::string got;
        for (std::size_t i = 0; i < std::strlen(c.passes); ++i) {
            float early = 0.5f;
            EXPECT_FALSE(e->CheckUseSkill(early));
            EXPECT_FLOAT_EQ(early, 0.5f) << "a check that is not due changes nothing";
            float timer = 1.0f;
            got += e->CheckUseSkill(timer) ? 'T' : 'F';
            EXPECT_FLOAT_EQ(timer, 0.0f);
        }
        EXPECT_EQ(got, c.passes) << "interval " << c.interval;
    }
}

// The cool-down is drawn while the enemy is made, so spawning it again from the pool keeps the
// same value.
TEST_F(EnemySkill, TheCoolDownIsDrawnOnceBetweenTheTableEnds) {
    Enemy* e = MakeEnemy(Type::FatCook);
    EXPECT_GE(e->m_useSkillCD, DataConf::s_statics.enemySkillCdTime.left);
    EXPECT_LE(e->m_useSkillCD, DataConf::s_statics.enemySkillCdTime.right);
    const float cd = e->m_useSkillCD;
    Spawn(*e);
    Spawn(*e);
    EXPECT_FLOAT_EQ(e->m_useSkillCD, cd);
}

// Each level above the first adds 1 to the lower end and 3 to the upper: at level 5, 50 + 4 = 54
// and 50 + 12 = 62. An elite multiplies by 2.5, giving 135 and 155.
TEST_F(EnemySkill, ASkillWithoutClipsRunsThroughInsideUseSkillWithItsHitByLevelAndRank) {
    struct Case {
        int level;
        Rank rank;
        float left, right;
    };
    const Case cases[] = {
        {1, Rank::None, 50, 50},
        {5, Rank::None, 54, 62},
        {5, Rank::Rank1, 135, 155},
        {5, Rank::Rank3, 135, 155},  // every elite carries Rank1 once set up
    };
    for (const Case& c : cases) {
        SelectLevel(c.level);
        Enemy* e = MakeEnemy(Type::FatCook);
        Spawn(*e, false, c.rank);
        // With no clips to wait for, the state reaches Over within this call and the current skill
        // is cleared. The test therefore has to set currentSkill again before asking for the hit.
        e->UseSkill(0);
        EXPECT_EQ(e->m_releaseSkillState, Enemy::ReleaseSkillState::Over);
        EXPECT_EQ(e->CurrentSkill(), nullptr);
        EXPECT_FALSE(e->skillAttack);
        // The hit is prepared on entering the release of a skill with a process clip.
        e->currentSkill = 0;
        e->SetSkillHitInfo();
        EXPECT_FLOAT_EQ(e->skillHitInfo->damage->left, c.left) << c.level;
        EXPECT_FLOAT_EQ(e->skillHitInfo->damage->right, c.right) << c.level;
        EXPECT_FLOAT_EQ(e->skillHitInfo->critDamage, c.left + c.left * 0.5f);
    }
    // Out-of-range numbers are ignored.
    Enemy* e = MakeEnemy(Type::FatCook);
    e->UseSkill(2);
    e->UseSkill(-1);
    EXPECT_FALSE(e->skillAttack);
    Enemy* plain = MakeEnemy(Type::Zombie);
    plain->UseSkill(0);
    EXPECT_FALSE(plain->skillAttack) << "a row without skills";
}

TEST_F(EnemySkill, AJumpRisesUntilHalfwayThenFallsAndEndsBelowHeightTwo) {
    Enemy* hero = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {10.0f, 0.0f, 0.0f});
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e);
    e->lockedTarget = hero;
    e->UseSkill(1);
    EXPECT_EQ(e->m_releaseSkillState, Enemy::ReleaseSkillState::Ready);
    EXPECT_TRUE(e->skillAttack);
    float turnDistance = -1.0f, top = 0.0f;
    bool ended = false;
    // The limit of 200 steps, under 7 s, keeps a jump that does not end from hanging the test; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 200 && !ended; ++i) {
        world.Step(1.0f / 30.0f);
        // Reading the speed on both sides of the update catches the single step in which rising
        // turns into falling.
        const float before = e->SpeedY();
        e->updateSkills();
        const engine::Vector3 p = e->GetTransform()->Position();
        top = std::max(top, p.y);
        if (before > 0.0f && e->SpeedY() < 0.0f) turnDistance = std::fabs(10.0f - p.x);
        ended = e->m_releaseSkillState == Enemy::ReleaseSkillState::Over;
    }
    ASSERT_TRUE(ended);
    EXPECT_FLOAT_EQ(e->m_skillTargetHorizDis, 10.0f);
    EXPECT_NEAR(turnDistance, 5.0f, 0.5f);
    EXPECT_GT(top, 5.0f);
    EXPECT_LT(e->GetTransform()->Position().y, 2.0f);
    EXPECT_FLOAT_EQ(e->SpeedY(), 0.0f);
    EXPECT_FALSE(e->skillAttack);
}
