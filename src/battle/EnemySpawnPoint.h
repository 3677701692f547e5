#pragma once
// The spawn points of a level: the base of every kind, the main point of one story step, the position
// marker of a wave, the event point switched by level triggers, the timed point of the developer switch
// and the room markers that become spawn nodes. Enemies come from the battle's pools, never new.
#include <string>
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

    // Takes a free pooled enemy of the type, places it at the position, re-arms it and counts it on the
    // computer side; nullptr when the pool has none free.
    static Enemy* PlacePooledEnemy(Enemy::EnemyType type, const engine::Vector3& position);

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

    float m_time = 0.0f;
    int m_iWave = 0;  // next wave of the chain
    bool m_triggered = false;
    std::vector<int> m_currentSpawnWaves;
    std::vector<int> m_spawnDoneWaves;
    std::vector<int> m_timeToSpawnWaves;
    std::vector<int> m_timeToSpawnDoneWaves;
    float m_totalTime = 0.0f;  // seconds since the trigger

    bool isTriggered() const { return m_triggered; }
    bool isFinished() const { return m_finished; }
    void KillEnemy(int spawnWave) override;
    void AddCurrentSpawnWave(int wave);
    // One spawn tick: up to spawnOneTime passes over the current waves.
    void SpawnEnemy();

    void Start() override;
    void Update() override;

private:
    void Trigger();
    void Finish();
    bool m_finished = false;  // destroyed at the end of the frame; it must not run again meanwhile

public:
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
public:
    // Spawns the waiting enemy now, scattered around the marker on the ground.
    void SpawnEnemy(const EnemySpawnPointMain::EnemyWaitSpawnInfo& info);
};

// Gives a pooled enemy the record's origin, rank and attributes (the spawn step shared by the wave
// markers and the room nodes).
void ArmWaitingEnemy(Enemy& enemy, const EnemySpawnPointMain::EnemyWaitSpawnInfo& info);

// An event point: spawns its count of one kind when a level trigger tells it to.
class EnemySpawnPointEvent : public EnemySpawnPoint {
    ENGINE_COMPONENT(EnemySpawnPointEvent)
public:
    Enemy::EnemyType type = Enemy::EnemyType::Zombie;
    float frequency = 1.0f;
    int spawnOneTime = 1;
    int count = 10;
    bool stay = false;  // spawned enemies guard their place
    Enemy::EnemyEliteType eliteType = Enemy::EnemyEliteType::None;
    bool isBoss = false;
    float m_time = 0.0f;
    bool m_enable = false;
    int m_hasSpawned = 0;

    // "Enter" re-arms an exhausted point and switches spawning on, "Exit" off, "Destroy" removes it.
    void ExecuteEvent(const std::string& eventName);
    void SpawnEnemy();
    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeDescriber<EnemySpawnPointEvent>& d) {
        EnemySpawnPoint::Describe(d);
        EnemyTypeParam(d, "type", &EnemySpawnPointEvent::type);
        d.Param("count", &EnemySpawnPointEvent::count);
        d.Param("frequency", &EnemySpawnPointEvent::frequency);
        d.Param("spawnOneTime", &EnemySpawnPointEvent::spawnOneTime);
        d.Param("stay", &EnemySpawnPointEvent::stay);
        d.Param("isBoss", &EnemySpawnPointEvent::isBoss);
        d.Param("eliteType", &EnemySpawnPointEvent::eliteType,
                {{"None", Enemy::EnemyEliteType::None},
                 {"Rank1", Enemy::EnemyEliteType::Rank1},
                 {"Rank2", Enemy::EnemyEliteType::Rank2},
                 {"Rank3", Enemy::EnemyEliteType::Rank3}});
        d.Message("ExecuteEvent", &EnemySpawnPointEvent::ExecuteEvent);
    }

    // An enemy type parameter, by the names a scene document may use.
    template <class D, class M>
    static void EnemyTypeParam(D& d, const char* name, Enemy::EnemyType M::*member) {
        using E = Enemy::EnemyType;
        d.Param(name, member,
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
    }
};

// The developer's timed point: every frequency seconds it spawns spawnOneTime enemies of its type around
// the controlled hero, scattered up to triggerDistance.
class EnemySpawnPointByTime : public EnemySpawnPoint {
    ENGINE_COMPONENT(EnemySpawnPointByTime)
public:
    Enemy::EnemyType type = Enemy::EnemyType::Zombie;
    float frequency = 1.0f;
    int spawnOneTime = 1;
    float m_time = 0.0f;

    void SpawnEnemy();
    void Update() override;

    static void Describe(engine::TypeDescriber<EnemySpawnPointByTime>& d) {
        EnemySpawnPoint::Describe(d);
        EnemySpawnPointEvent::EnemyTypeParam(d, "type", &EnemySpawnPointByTime::type);
        d.Param("frequency", &EnemySpawnPointByTime::frequency);
        d.Param("spawnOneTime", &EnemySpawnPointByTime::spawnOneTime);
    }
};

// A position marker of a room; the room's spawn node is built at it, the marker spawns nothing itself.
class EnemySpawnPointGeneral : public EnemySpawnPoint {
    ENGINE_COMPONENT(EnemySpawnPointGeneral)
};

// Marks a room object in the level scenes; it has no behaviour.
class NodeGroupScript : public engine::Component {
    ENGINE_COMPONENT(NodeGroupScript)
};

}  // namespace VornQel
