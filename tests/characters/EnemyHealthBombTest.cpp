// The health bomb: armed by its creator with twice the creator's damage and its side, it bursts after
// 3 s on the other side within 2 units only.
#include <gtest/gtest.h>

#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyHealthBomb.h"
#include "characters/EnemyKindTestSupport.h"
#include "engine/assets/AssetDocument.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Clique = QelActiveObject::Clique;

// Takes one bomb through its life: made and put to sleep, armed by a creator, ticked past its
// fuse, and found inactive again. The same scene is played for a creator on each side, and the
// health of the units around the bomb shows whom the burst reached.
class EnemyHealthBombTest : public EnemyKindTest {
protected:
    // A bare named object serves as the model. It is registered in the constructor so that it
    // exists before Bomb loads the template.
    EnemyHealthBombTest() {
        world.RegisterResource("Models/Test/HealthBomb", "<Object name=\"HealthBomb\"/>");
    }
    // The bomb comes back initialised but inactive and without a creator; the test arms it with
    // SetActive(true, creator). The caller owns it.
    std::unique_ptr<EnemyHealthBomb> Bomb() {
        auto bomb = std::make_unique<EnemyHealthBomb>();
        bomb->Initialize(*engine::AssetDocument::LoadTemplate("Models/Test/HealthBomb"), "HealthBomb", {},
                         engine::Quaternion::Identity(), GameLayer::ActiveItem);
        bomb->SetActive(false, nullptr);
        return bomb;
    }
};

}  // namespace

TEST_F(EnemyHealthBombTest, ItBurstsAfterItsFuseOnTheOtherSideOnly) {
    struct Case {
        Clique creatorSide;
        bool hurtsHeroes;
    };
    for (const Case& c : {Case{Clique::Computer, true}, Case{Clique::Player, false}}) {
        SCOPED_TRACE(c.hurtsHeroes ? "a computer-side bomb" : "a player-side bomb");
        // The creator stands 20 units off, outside the burst. Its damage of 10 to 12 must reach
        // the bomb doubled, as 20 to 24.
        auto* creator = MakeUnit(c.creatorSide, 100, "Models/Characters/Enemies/Zombie", {0, 0, -20});
        creator->hitInfo->damage = MakeSection(10.0f, 12.0f);
        Character* hero = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {1.5f, 0, 0});
        Character* enemy = MakeUnit(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {-1.5f, 0, 0});
        // At 2.5 units this hero is just beyond the reach of 2, while the other two stand 1.5
        // units away on either side.
        Character* farHero = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {0, 0, 2.5f});
        std::unique_ptr<EnemyHealthBomb> bomb = Bomb();
        bomb->SetActive(true, creator);
        EXPECT_EQ(bomb->clique, c.creatorSide);
        EXPECT_FLOAT_EQ(bomb->hitInfo->damage->left, 20.0f);
        EXPECT_FLOAT_EQ(bomb->hitInfo->damage->right, 24.0f);
        EXPECT_FALSE(bomb->OnHit(Blow(5)).isHit) << "the bomb itself takes no hits";
        // 85 frames are about 2.83 s, short of the fuse; the 10 that follow bring it to about 3.17
        // s. The world steps first so that DeltaTime belongs to the current frame.
        for (int i = 0; i < 85; ++i) {
            world.Step(kFrame, 1);
            bomb->Update(engine::Clock::DeltaTime());
        }
        EXPECT_TRUE(bomb->GetSceneObject()->ActiveSelf()) << "still on its fuse at 2.8 s";
        EXPECT_EQ(hero->Hp(), 100);
        for (int i = 0; i < 10; ++i) {
            world.Step(kFrame, 1);
            bomb->Update(engine::Clock::DeltaTime());
        }
        EXPECT_FALSE(bomb->GetSceneObject()->ActiveSelf()) << "back to its pool";
        EXPECT_EQ(hero->Hp() < 100, c.hurtsHeroes);
        EXPECT_EQ(enemy->Hp() < 100, !c.hurtsHeroes);
        EXPECT_EQ(farHero->Hp(), 100) << "2.5 units away";
        // The units are switched off so that the next round's burst meets only its own. The cast
        // gives the braced list a single element type.
        for (Character* u : {static_cast<Character*>(creator), hero, enemy, farHero})
            u->GetSceneObject()->SetActive(false);
    }
}

}  // namespace qeltest
