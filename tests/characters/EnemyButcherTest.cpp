// The butcher's double charge runs two legs of `time` units at `speed` (12 units at 8: 1.5 s each); its
// rush runs `time` seconds whatever its speed; DrillOut restarts a leg from its ready clip.
#include <gtest/gtest.h>

#include "battle/EnemySkills.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;
using Phase = AIState::AIPhase;

class EnemyButcherTest : public EnemyKindTest {
protected:
    // The boss stands still in "Idle" and plays that row; the frames of each leg's run.
    std::vector<int> Legs(EnemyButcher& b, int row) {
        b.SwitchFSM(b.GetAIState("Idle"));
        b.UseSkill(row);
        std::vector<int> legs;
        int run = 0;
        for (int i = 0; i < 30 * 20 && b.CurrentSkill(); ++i) {
            Tick({&b});
            const bool running =
                b.m_releaseSkillState == Enemy::ReleaseSkillState::Release && b.m_skillPhase == Phase::Update;
            if (running) {
                ++run;
            } else if (run) {
                legs.push_back(run);
                run = 0;
            }
        }
        return legs;
    }
};

}  // namespace

TEST_F(EnemyButcherTest, AChargeRunsTwoLegsOfItsLengthAndARushItsTime) {
    struct Case {
        int row;
        std::size_t legs;
        int frames;  // of each leg
        float distance;
    };
    // Charge: 12 units at 8 per second; rush: 2 s at 4 per second.
    for (const Case& c : {Case{0, 2, 45, 24.0f}, Case{1, 1, 61, 8.0f}}) {
        SCOPED_TRACE(c.row);
        auto* butcher = Kind<EnemyButcher>(Type::Butcher);
        ASSERT_NE(butcher, nullptr);
        // Straight ahead of it, out of reach: every leg runs the same way.
        Hero({0, 0, 200});
        const std::vector<int> legs = Legs(*butcher, c.row);
        EXPECT_EQ(butcher->CurrentSkill(), nullptr) << "the skill ends";
        EXPECT_EQ(butcher->m_releaseSkillState, Enemy::ReleaseSkillState::Over);
        ASSERT_EQ(legs.size(), c.legs);
        for (int frames : legs) EXPECT_NEAR(frames, c.frames, 1);
        // Each leg may overshoot by less than a frame's step.
        EXPECT_NEAR(butcher->GetTransform()->Position().z, c.distance, 0.6f);
        butcher->GetSceneObject()->SetActive(false);
        battle->RemoveObjFromPlayerList(battle->m_player);
        battle->m_player = nullptr;
    }
}

TEST_F(EnemyButcherTest, DrillOutRestartsALegFromItsReadyClip) {
    auto* butcher = Kind<EnemyButcher>(Type::Butcher);
    ASSERT_NE(butcher, nullptr);
    Hero({0, 0, 200});
    butcher->SwitchFSM(butcher->GetAIState("Idle"));
    butcher->UseSkill(0);
    for (int i = 0; i < 30 && butcher->m_skillPhase != Phase::Update; ++i) Tick({butcher});
    ASSERT_EQ(butcher->m_skillPhase, Phase::Update);
    ASSERT_TRUE(butcher->InvokeMethod("DrillOut"));
    EXPECT_EQ(butcher->m_useSkillCount, 1);
    EXPECT_EQ(butcher->m_skillPhase, Phase::Enter);
    EXPECT_EQ(butcher->animLowerBody, butcher->CurrentSkill()->animReady);
    EXPECT_EQ(butcher->m_releaseSkillState, Enemy::ReleaseSkillState::Release);
}

}  // namespace qeltest
