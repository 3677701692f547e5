#pragma once
// The spawn points of a level: the base of every kind, the main point of one story step and the position
// marker of a wave. So far they hold what the scene or the spawn-information file sets; the spawning
// itself comes with the battle.
#include <vector>

#include "battle/Enemy.h"
#include "battle/SpawnEnemyWave.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class EnemySpawnPoint : public engine::Component {
    ENGINE_COMPONENT(EnemySpawnPoint)
public:
    // One of the point's enemies of that wave died; the kinds count it.
    virtual void KillEnemy(int spawnWave) { (void)spawnWave; }

    // A radius whose meaning depends on the kind; -1: none.
    float triggerDistance = -1;

    template <class T>
    static void Describe(engine::TypeDescriber<T>& d) {
        d.Param("triggerDistance", &EnemySpawnPoint::triggerDistance);
    }
};

// One story step: wakes when the controlled hero comes within triggerDistance (-1: as soon as the story
// step allows) and runs its waves.
class EnemySpawnPointMain : public EnemySpawnPoint {
    ENGINE_COMPONENT(EnemySpawnPointMain)
public:
    // An enemy waiting for a spawn node to bring it in.
    class EnemyWaitSpawnInfo {
    public:
        Enemy::EnemyType type = Enemy::EnemyType::Zombie;
        Enemy::SpawnInfo spawnInfo;
        Enemy::EnemyEliteType eliteType = Enemy::EnemyEliteType::None;
        bool isBoss = false;
        std::vector<SpecialAttribute::AttributeType> specialAttribute;
    };

    std::vector<SpawnEnemyWave> spawnWaves;     // index = wave number
    float frequency = 0.5f;                     // seconds between spawn ticks
    int spawnOneTime = 1;                       // passes per spawn tick
    int storyPoint = 0;                         // story step at which the point may trigger
    engine::Ref<engine::SceneObject> openDoor;  // door trigger enabled when the step is done

    static void Describe(engine::TypeDescriber<EnemySpawnPointMain>& d) {
        EnemySpawnPoint::Describe(d);
        d.Param("frequency", &EnemySpawnPointMain::frequency);
        d.Param("spawnOneTime", &EnemySpawnPointMain::spawnOneTime);
        d.Param("storyPoint", &EnemySpawnPointMain::storyPoint);
        d.Param("openDoor", &EnemySpawnPointMain::openDoor);
    }
};

// Where a wave's enemies appear, scattered up to triggerDistance in x and in z.
class EnemySpawnWavePoint : public EnemySpawnPoint {
    ENGINE_COMPONENT(EnemySpawnWavePoint)
};

}  // namespace VornQel
