// The ice boss's ring points its six balls at 0, 60, ..., 300 degrees in world terms whichever way it
// faces; its throw goes its own way; its swing may stun for a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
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

}  // namespace qeltest
