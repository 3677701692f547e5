/*
 * Plays one seeded level battle on its own and prints how it goes, as a probe to read rather than
 * a check: past the start of the level nothing is asserted. The hero is first walked towards a
 * point, then frames run until the state leaves Game or 18000 of them have passed.
 */
#include <gtest/gtest.h>
#include "battle/Player.h"
#include "battle/EnemySpawnPoint.h"
#include "engine/core/Log.h"
#include "fixtures/LevelBattle.h"
using namespace VornQel;
TEST(ZzProbe, Weak) {
    engine::Log::StartCapture();
    engine::testing::World world;
    qeltest::LevelBattle level{world};
    ASSERT_TRUE(level.Start({2, 1}, 20261229u));
    GameBattle* battle = level.Battle();
    level.ToGame();
    bool walked = level.WalkTo({4, 0, 8}, 1.0f, 300);
    printf("walked %d\n", walked);
    int frames = 0;
    for (; frames < 30 * 600 && battle->GameState() == GameBattle::State::Game; ++frames) {
        level.Frame();
        // Reports at frames 0, 1800, 3600 and so on, so a battle that uses the whole limit prints
        // ten.
        if (frames % 1800 == 0) {
            printf("f%d enemies %d kills %d:", frames, GameBattle::s_enemyCount, battle->KillEnemiesCount());
            for (Player* h : battle->GetAllTeammateList()) printf(" hp %d/%d", h->Hp(), h->hpMax);
            printf(" story %d\n", GameBattle::s_storyPoint);
            for (auto* p : engine::SceneObject::FindObjectsOfType<EnemySpawnPointMain>()) { auto hp = battle->GetPlayer()->GetTransform()->Position(); auto pp = p->GetTransform().Position();
               printf("   point %s story %d trig %d dist %.1f hero (%.1f %.1f %.1f) pt (%.1f %.1f %.1f)\n", p->GetObject().Name().c_str(), p->storyPoint, p->isTriggered(), p->triggerDistance, hp.x,hp.y,hp.z,pp.x,pp.y,pp.z); }
        }
    }
    printf("end frames %d state %d\n", frames, (int)battle->GameState());
}
