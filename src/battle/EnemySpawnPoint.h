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

// An event point: spawns its count of one kind when a level trigger tells it to.
class EnemySpawnPointEvent : public EnemySpawnPoint {
    ENGINE_COMPONENT(EnemySpawnPointEvent)
public:
    Enemy::EnemyType type = Enemy::EnemyType::Zombie;
    int count = 0;

    static void Describe(engine::TypeDescriber<EnemySpawnPointEvent>& d) {
        using E = Enemy::EnemyType;
        EnemySpawnPoint::Describe(d);
        d.Param("type", &EnemySpawnPointEvent::type,
                {{"Zombie", E::Zombie},
                 {"ZombieBomb", E::ZombieBomb},
                 {"ZombieNurse", E::ZombieNurse},
                 {"Haoke", E::Haoke},
                 {"Wrestler", E::Wrestler},
                 {"FatCook", E::FatCook},
                 {"PolicemanPistol", E::PolicemanPistol},
                 {"PolicemanShotgun", E::PolicemanShotgun},
                 {"Pestilence", E::Pestilence},
                 {"Cowboy", E::Cowboy},
                 {"Hook", E::Hook},
                 {"DeadLight", E::DeadLight},
                 {"Spore", E::Spore},
                 {"GuterTrennung", E::GuterTrennung},
                 {"Butcher", E::Butcher},
                 {"Blaze", E::Blaze},
                 {"PestilenceJar", E::PestilenceJar},
                 {"ZombieNurse_Purple", E::ZombieNurse_Purple},
                 {"Haoke_Purple", E::Haoke_Purple},
                 {"FatCook_Purple", E::FatCook_Purple},
                 {"Pestilence_Purple", E::Pestilence_Purple},
                 {"Cowboy_Purple", E::Cowboy_Purple},
                 {"DeadLight_Purple", E::DeadLight_Purple},
                 {"Spore_Purple", E::Spore_Purple},
                 {"Butcher_Purple", E::Butcher_Purple},
                 {"Blaze_Purple", E::Blaze_Purple},
                 {"PestilenceJar_Purple", E::PestilenceJar_Purple},
                 {"Zombie_Purple", E::Zombie_Purple},
                 {"ZombieBomb_Purple", E::ZombieBomb_Purple},
                 {"GoldenGoblin", E::GoldenGoblin},
                 {"Eva", E::Eva},
                 {"Shepard", E::Shepard}});
        d.Param("count", &EnemySpawnPointEvent::count);
    }
};

}  // namespace VornQel
