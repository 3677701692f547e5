// The exploding walker: near its target it burns once (faster, bigger, a whole share of its hit points
// every half second); at its target it blasts 2 units round, killed it blasts 1.5 units round, reaching
// its own side too (which the damage pipeline spares), and its death is counted once.
#include <gtest/gtest.h>

#include "characters/EnemyKindTestSupport.h"
#include "combat/AIStateChase.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyZombieBombTest : public EnemyKindTest {};

// An enemy that counts the hits that reach it.
class Witness : public Enemy {
public:
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        reached += 1;
        return Enemy::OnHit(std::move(hit));
    }
    int reached = 0;
};

}  // namespace

TEST_F(EnemyZombieBombTest, AtItsTargetItBlastsTwoUnitsRoundKilledOneAndAHalf) {
    struct Case {
        bool killed;
        float distance;
        bool hurts;
    };
    // Killed: the death blast of 1.5; at the target: the melee blast of 2 (to the edge of a hero's or a
    // walker's collider, 0.5 and 0.4 units round them).
    const Case cases[] = {{true, 1.8f, true}, {true, 2.2f, false}, {false, 2.2f, true}, {false, 2.7f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.killed ? "killed" : "at its target") << " at " << c.distance);
        auto* bomb = Kind<EnemyZombieBomb>(Type::ZombieBomb, {0, 0, 0});
        auto* other = MakeUnit<Witness>(QelActiveObject::Clique::Computer, 100,
                                        "Models/Characters/Enemies/Zombie", {-c.distance, 0, 0});
        Player* hero = Hero({c.distance, 0, 0});
        const int heroHp = hero->Hp();
        const int kills = battle->KillEnemiesCount();
        if (c.killed) {
            bomb->OnHit(Blow(10000));
            EXPECT_EQ(StateOf(bomb), "Death");
        } else {
            bomb->SwitchFSM(bomb->GetAIState("Melee"));
        }
        // The battle stops ticking a bomb once it is gone.
        for (int i = 0; i < 10 && bomb->GetSceneObject()->ActiveSelf(); ++i) Tick({bomb});
        EXPECT_EQ(hero->Hp() < heroHp, c.hurts);
        EXPECT_EQ(other->reached, c.hurts ? 1 : 0);
        EXPECT_EQ(other->Hp(), 100);
        EXPECT_FALSE(bomb->GetSceneObject()->ActiveSelf()) << "the blast ends the bomb";
        EXPECT_EQ(battle->KillEnemiesCount(), kills + 1) << "one death, counted once";
        hero->GetSceneObject()->SetActive(false);
        other->GetSceneObject()->SetActive(false);
    }
}

TEST_F(EnemyZombieBombTest, WithinSixAndAHalfItBurnsOnceLosingAWholeShareEveryHalfSecond) {
    auto* bomb = Kind<EnemyZombieBomb>(Type::ZombieBomb, {0, 0, 0});
    Player* hero = Hero({9, 0, 0});
    bomb->hpMax = 10;
    bomb->Hp(10);
    const float speed = bomb->MoveSpeed();
    Tick({bomb}, 3);
    EXPECT_FALSE(bomb->m_bTriggerBurn) << "9 units away";
    hero->GetTransform()->Position({6, 0, 0});
    Tick({bomb}, 2);
    ASSERT_TRUE(bomb->m_bTriggerBurn);
    EXPECT_FLOAT_EQ(bomb->MoveSpeed(), speed * 1.8f);
    EXPECT_NEAR(bomb->GetTransform()->LocalScale().x, 1.3f, 1e-5f);
    // It stays in range: no second start.
    Tick({bomb}, 10);
    EXPECT_FLOAT_EQ(bomb->MoveSpeed(), speed * 1.8f);
    EXPECT_NEAR(bomb->GetTransform()->LocalScale().x, 1.3f, 1e-5f);
    // 15 % of 10 is 1.5: one hit point a tick, every half second.
    hero->GetTransform()->Position({30, 0, 0});
    int drops = 0;
    for (int frame = 0; frame < 61; ++frame) {
        const int before = bomb->Hp();
        Tick({bomb});
        if (bomb->Hp() == before) continue;
        EXPECT_EQ(bomb->Hp(), before - 1);
        drops += 1;
    }
    EXPECT_GE(drops, 3) << "two seconds of burning";
    EXPECT_LE(drops, 4);
}

}  // namespace qeltest
