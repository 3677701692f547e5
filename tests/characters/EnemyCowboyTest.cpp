// The cowboy's sniper shot: three parallel rays half a unit apart, cut short by the stage; every hero on
// any of them is hit once, and in 30 % of the shots all of them are stunned for 12 s and slowed.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/Buff.h"
#include "combat/Bullet.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

class EnemyCowboyTest : public EnemyKindTest {};

// A hero that counts the hits that reach it.
class Target : public Player {
public:
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        hits += 1;
        return Player::OnHit(std::move(hit));
    }
    int hits = 0;
};

}  // namespace

TEST_F(EnemyCowboyTest, EveryHeroOnTheThreeRaysIsHitOnceAndAllOrNoneAreStunned) {
    auto* cowboy = Kind<EnemyCowboy>(Type::Cowboy, {0, 0, 0});
    ASSERT_NE(cowboy, nullptr);
    const float x = cowboy->m_shootPoint->GetTransform().Position().x;  // the middle ray
    ownStates = false;                                                  // the heroes get the reaction states
    auto target = [&](engine::Vector3 at) {
        auto* hero = MakeUnit<Target>(QelActiveObject::Clique::Player, 1000, "Models/NewCharacters/Mike", at);
        battle->AddObjToPlayerList(hero);
        return hero;
    };
    // Two rays cross the first hero, the left ray alone the second, none the third; a wall cuts the
    // shot short of the fourth.
    Target* both = target({x + 0.25f, 0, 5});
    Target* left = target({x - 0.9f, 0, 8});
    Target* aside = target({x + 2.5f, 0, 5});
    Target* behind = target({x, 0, 13});
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->Layer(GameLayer::Stage);
    wall->GetTransform().Position({x, 1, 11});
    wall->AddComponent<engine::BoxCollider>()->m_size = {6, 3, 0.5f};
    world.Step(kFrame, 1);
    // One roll per shot decides for every hero it hits.
    engine::Random::Seed(7);
    int stunned = 0;
    for (int shot = 1; shot <= 40; ++shot) {
        cowboy->SniperShoot();
        EXPECT_EQ(both->hits, shot) << "two rays, one hit";
        EXPECT_EQ(left->hits, shot);
        EXPECT_EQ(aside->hits, 0);
        EXPECT_EQ(behind->hits, 0) << "behind the wall";
        // The stun follows the knock-back.
        auto stunning = [](Target* hero) {
            return StateOf(hero) == "Stun" ||
                   (hero->AutoNextState() && hero->AutoNextState()->name == "Stun");
        };
        const bool first = stunning(both);
        for (Target* hero : {both, left}) {
            EXPECT_EQ(stunning(hero), first) << "shot " << shot;
            EXPECT_EQ(hero->GetBuffManager()->HasBuff(Buff::AffectType::MoveSpeed), first) << "shot " << shot;
            hero->GetBuffManager()->RemoveAllBuffs();
            hero->AutoNextState(nullptr);
            hero->SwitchFSM(hero->GetAIState("Idle"));
        }
        stunned += first ? 1 : 0;
    }
    EXPECT_GE(stunned, 5) << "about 30 % of 40 shots";
    EXPECT_LE(stunned, 20);
}

}  // namespace qeltest
