// The cleaver's charge turns about at a wall and still ends after two legs; its bouncing charge turns 150
// degrees at a wall and runs five seconds; its swim surfaces at once
// without anybody to swim to; its charges leave at most one bleeding of each strength on the skill hit
// record.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/Buff.h"
#include "engine/physics/Collider.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;
using Phase = AIState::AIPhase;

// Drives the boss's skills by hand: each skill test puts it in Idle, starts one row with UseSkill
// and ticks until the skill phase reaches Update, where the move itself runs. Measurements start
// only there, so the ready phase does not count. The bleeding test needs no skill and calls
// MakeBleeding directly.
class EnemyGuterTrennungTest : public EnemyKindTest {
protected:
    EnemyGuterTrennung* Boss() {
        auto* boss = Kind<EnemyGuterTrennung>(Type::GuterTrennung);
        if (boss) boss->SwitchFSM(boss->GetAIState("Idle"));
        return boss;
    }
    // UseSkill takes an index into the skill list, so the row is looked up by type and the tests
    // do not depend on the table's order. The first match wins; a type that is not listed gives
    // -1.
    int Row(const Enemy& enemy, Character::SkillType type) {
        const auto& rows = enemy.skillInfos->list;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].type == type) return static_cast<int>(i);
        return -1;
    }
};

float Yaw(const Enemy& e) { return e.GetTransform()->EulerAngles().y; }

}  // namespace

TEST_F(EnemyGuterTrennungTest, AChargeAgainstAWallTurnsAboutAndStillEndsAfterTwoLegs) {
    auto* boss = Boss();
    ASSERT_NE(boss, nullptr);
    // A wall 1.5 units ahead of its controller.
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->Layer(GameLayer::Stage);
    // The box is 0.5 deep, so its near face is at z = 2.25; it is 8 wide, which leaves no way
    // round for a charge straight ahead.
    wall->GetTransform().Position({0, 1.5f, 2.5f});
    wall->AddComponent<engine::BoxCollider>()->m_size = {8, 3, 0.5f};
    world.Step(kFrame, 1);
    boss->UseSkill(Row(*boss, Character::SkillType::Dash));
    for (int i = 0; i < 60 && boss->m_skillPhase != Phase::Update; ++i) Tick({boss});
    ASSERT_EQ(boss->m_skillPhase, Phase::Update);
    const float before = Yaw(*boss);
    int turnedAfter = -1;
    int frames = 0;
    for (; frames < 30 * 10 && boss->CurrentSkill(); ++frames) {
        Tick({boss});
        // The remainder brings the difference into -180..180, so a yaw passing through 360 does
        // not look like a turn: 355 against 0 counts as 5 degrees. Only the first frame beyond 170
        // degrees is kept.
        if (turnedAfter < 0 && std::fabs(std::remainder(Yaw(*boss) - before, 360.0f)) > 170.0f)
            turnedAfter = frames;
    }
    EXPECT_EQ(boss->CurrentSkill(), nullptr);
    ASSERT_GE(turnedAfter, 0) << "it never turned";
    // It turned as soon as the wall held it, not after a whole leg of 12 units.
    EXPECT_LT(turnedAfter, 15);
    // A leg of 12 units starting close to the wall ends around z = -10; a leg cut short would stay
    // above -9.
    EXPECT_LT(boss->GetTransform()->Position().z, -9.0f) << "the second leg runs away from the wall";
}

TEST_F(EnemyGuterTrennungTest, ABouncingChargeTurns150DegreesAtAWallAndRunsFiveSeconds) {
    auto* boss = Boss();
    ASSERT_NE(boss, nullptr);
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->Layer(GameLayer::Stage);
    wall->GetTransform().Position({0, 1.5f, 2.5f});
    wall->AddComponent<engine::BoxCollider>()->m_size = {8, 3, 0.5f};
    world.Step(kFrame, 1);
    boss->UseSkill(Row(*boss, Character::SkillType::Throw));
    for (int i = 0; i < 60 && boss->m_skillPhase != Phase::Update; ++i) Tick({boss});
    ASSERT_EQ(boss->m_skillPhase, Phase::Update);
    const float before = Yaw(*boss);
    float firstTurn = 0.0f;
    int frames = 0;
    for (; frames < 30 * 10 && boss->m_skillPhase == Phase::Update; ++frames) {
        Tick({boss});
        // The absolute value accepts a turn to either side: a yaw change of 210 becomes -150 and
        // counts as 150.
        const float turn = std::fabs(std::remainder(Yaw(*boss) - before, 360.0f));
        // Keeps the first turn only, since later bounces change the yaw again; changes of up to
        // one degree are not taken for a bounce.
        if (firstTurn == 0.0f && turn > 1.0f) firstTurn = turn;
    }
    EXPECT_NEAR(firstTurn, 150.0f, 0.5f);
    // 150 frames at 30 a second; the loop ends when the phase leaves Update, so the count is the
    // length of the bouncing alone.
    EXPECT_NEAR(frames, 150, 1) << "five seconds of bouncing";
}

TEST_F(EnemyGuterTrennungTest, ASwimWithNobodyToSwimToSurfacesAtOnce) {
    auto* boss = Boss();
    ASSERT_NE(boss, nullptr);
    // No hero has been made in this test, so the swim finds no target.
    boss->UseSkill(Row(*boss, Character::SkillType::Grab));
    for (int i = 0; i < 60 && boss->m_skillPhase != Phase::Update; ++i) Tick({boss});
    ASSERT_EQ(boss->m_skillPhase, Phase::Update);
    EXPECT_FALSE(boss->Visible()) << "under ground";
    ASSERT_NE(boss->m_finSceneObject.Get(), nullptr);
    EXPECT_TRUE(boss->m_finSceneObject->ActiveSelf());
    // A single tick has to be enough to give up the swim. Body, fin and controller are then
    // checked together, because surfacing must restore all three.
    Tick({boss});
    EXPECT_EQ(boss->m_skillPhase, Phase::Exit);
    EXPECT_TRUE(boss->Visible());
    EXPECT_FALSE(boss->m_finSceneObject->ActiveSelf());
    EXPECT_TRUE(boss->m_characterController->Enabled());
}

TEST_F(EnemyGuterTrennungTest, ChargesLeaveAtMostOneBleedingOfEachStrength) {
    auto* boss = Boss();
    ASSERT_NE(boss, nullptr);
    boss->skillAttack = true;
    // Many calls serve both ends of the count: each strength gets ample chance to come up, and
    // repeats must not add a second entry.
    for (int i = 0; i < 200; ++i) boss->MakeBleeding();
    ASSERT_TRUE(boss->skillHitInfo->buffs);
    int bleeding = 0;
    for (const auto& b : *boss->skillHitInfo->buffs)
        if (b->affectType == Buff::AffectType::Bleeding) {
            ++bleeding;
            // The strengths are hundredths with a minus sign: 2 is stored as -0.02 and 5 as -0.05.
            EXPECT_GE(b->m_value, -0.05f);
            EXPECT_LE(b->m_value, -0.02f);
        }
    EXPECT_EQ(bleeding, 4) << "one for each of 2..5";
    // The copies handed out carry the same list.
    EXPECT_EQ(boss->GetHitInfo()->buffs, boss->skillHitInfo->buffs);
}

}  // namespace qeltest
