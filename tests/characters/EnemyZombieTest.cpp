// The plain walker: it appears, chases the nearest hero, swings at it within its reach and its claw,
// switched on by the swing's clip, deals its damage; nothing lands while it is still appearing.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "characters/EnemyCharacters.h"
#include "combat/HitResultInfo.h"
#include "engine/core/Clock.h"
#include "fixtures/BattleFixture.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Clique = QelActiveObject::Clique;

constexpr float kFrame = 1.0f / 30.0f;

class EnemyZombieTest : public BattleFixture {
protected:
    EnemyZombieTest() {
        ownStates = true;
        StartBattle();
        zombie = dynamic_cast<EnemyZombie*>(MakeEnemy(Enemy::EnemyType::Zombie, {0, 0, 3}));
    }
    // Frames of the battle's pass for the units the disabled controller would step.
    void Tick(std::initializer_list<Character*> units, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame, 1);
            for (Character* u : units) u->Update(engine::Clock::DeltaTime());
        }
    }
    static std::string StateOf(const QelActiveObject* unit) {
        const auto& s = unit->GetCurrentAIState();
        return s ? s->name : "";
    }
    EnemyZombie* zombie = nullptr;
};

}  // namespace

TEST_F(EnemyZombieTest, ItChasesTheHeroAndEachSwingOfItsClawHitsOnce) {
    ASSERT_NE(zombie, nullptr) << "the builder makes the walker's own class";
    EXPECT_FLOAT_EQ(zombie->meleeRange, EnemyZombie::kMeleeRange);
    ASSERT_NE(zombie->GetAIState("Melee"), nullptr);
    Player* hero = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {0, 0, 0});
    battle->AddObjToPlayerList(hero);
    battle->m_player = hero;  // the walkers go for the controlled hero
    Spawn(*zombie);
    bool swung = false;
    for (int i = 0; i < 30 * 3 && hero->Hp() == 100; ++i) {
        Tick({zombie, hero});
        swung = swung || StateOf(zombie) == "Melee";
    }
    EXPECT_TRUE(swung);
    EXPECT_EQ(hero->Hp(), 90) << "one blow of the zombie's damage";
    // The claw is off between swings: the next blow comes with the next swing, an attack period on.
    Tick({zombie, hero}, 30);
    EXPECT_EQ(hero->Hp(), 90);
    Tick({zombie, hero}, 15);
    EXPECT_EQ(hero->Hp(), 80);
}

TEST_F(EnemyZombieTest, NothingLandsWhileItAppears) {
    ASSERT_NE(zombie, nullptr);
    // A new walker appears first (a pooled one re-armed by its spawn starts at its chase).
    zombie->GetSceneObject()->SetActive(true);
    ASSERT_EQ(StateOf(zombie), "Born");
    auto hit = std::make_shared<HitInfo>();
    hit->damage = MakeSection(30.0f, 30.0f);
    const int full = zombie->Hp();
    EXPECT_FALSE(zombie->OnHit(hit).isHit);
    EXPECT_EQ(zombie->Hp(), full);
    for (int i = 0; i < 30 * 3 && StateOf(zombie) == "Born"; ++i) Tick({zombie});
    ASSERT_NE(StateOf(zombie), "Born");
    EXPECT_TRUE(zombie->OnHit(hit).isHit);
    EXPECT_EQ(zombie->Hp(), full - 30);
}

}  // namespace qeltest
