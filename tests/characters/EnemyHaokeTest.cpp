// The ice boss's ring points its six balls at 0, 60, ..., 300 degrees in world terms whichever way it
// faces; its throw goes its own way; its swing may stun for a second; its stomp lands on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/Bullet.h"
#include "combat/SpecialHitInfo.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyHaokeTest : public EnemyKindTest {
protected:
    // The yaws (0..360, sorted) of the balls in flight, which are then put back.
    static std::vector<int> FlyingYaws(EnemyHaoke& haoke) {
        std::vector<int> yaws;
        for (QelObject* o : haoke.m_iceBallBuffer.GetBuffer()) {
            engine::SceneObject* obj = o->GetSceneObject();
            if (!obj->ActiveSelf()) continue;
            EXPECT_EQ(obj->Layer(), GameLayer::BulletCollideEnemy);
            const float y = obj->GetTransform().EulerAngles().y;
            yaws.push_back(static_cast<int>(std::lround(std::fmod(y + 360.0f, 360.0f))) % 360);
            obj->SetActive(false);
        }
        std::sort(yaws.begin(), yaws.end());
        return yaws;
    }
};

}  // namespace

TEST_F(EnemyHaokeTest, TheRingIsFixedInTheWorldAndTheThrowGoesItsOwnWay) {
    auto* haoke = Kind<EnemyHaoke>(Type::Haoke);
    ASSERT_NE(haoke, nullptr);
    ASSERT_EQ(haoke->m_iceBallBuffer.GetBuffer().size(), 6u);
    for (float facing : {0.0f, 37.0f, 200.0f}) {
        SCOPED_TRACE(facing);
        haoke->GetTransform()->Rotation(engine::Quaternion::Euler(0.0f, facing, 0.0f));
        ASSERT_TRUE(haoke->InvokeMethod("EmitBall"));
        EXPECT_EQ(FlyingYaws(*haoke), (std::vector<int>{0, 60, 120, 180, 240, 300}));
        ASSERT_TRUE(haoke->InvokeMethod("ThrowBall"));
        EXPECT_EQ(FlyingYaws(*haoke), std::vector<int>{static_cast<int>(facing)});
    }
}

TEST_F(EnemyHaokeTest, ItsSwingMayStunForASecondAndItsBallsHurtAsSkills) {
    auto* haoke = Kind<EnemyHaoke>(Type::Haoke);
    ASSERT_NE(haoke, nullptr);
    const auto stun = haoke->hitInfo->specialHit.find(Defined::SPECIAL_HIT_TYPE::STUN);
    ASSERT_NE(stun, haoke->hitInfo->specialHit.end());
    EXPECT_FLOAT_EQ(stun->second->time, 1.0f);
    EXPECT_FALSE(stun->second->disposable);
    auto* ball = dynamic_cast<Bullet*>(haoke->m_iceBallBuffer.GetBuffer().front());
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->hitInfo->bSkill);
    EXPECT_EQ(ball->hitInfo->damage->left, 80.0f);
    EXPECT_EQ(ball->hitInfo->source, haoke);
}

TEST_F(EnemyHaokeTest, ItsStompLandsOnTheGroundItLeaptTo) {
    auto* haoke = Kind<EnemyHaoke>(Type::Haoke);
    ASSERT_NE(haoke, nullptr);
    Hero({0, 0, 6});
    haoke->SwitchFSM(haoke->GetAIState("Idle"));
    int row = -1;
    for (std::size_t i = 0; i < haoke->skillInfos->list.size(); ++i)
        if (haoke->skillInfos->list[i].type == Character::SkillType::Jump) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    haoke->UseSkill(row);
    float highest = 0.0f;
    for (int i = 0; i < 30 * 6 && haoke->CurrentSkill(); ++i) {
        Tick({haoke});
        highest = std::max(highest, haoke->GetTransform()->Position().y);
    }
    EXPECT_EQ(haoke->CurrentSkill(), nullptr);
    EXPECT_GT(highest, 2.0f) << "it leapt";
    // The common leap lets go below a height of 2; the boss stands on the ground again.
    EXPECT_NEAR(haoke->GetTransform()->Position().y, 0.0f, 0.05f);
}

}  // namespace qeltest
