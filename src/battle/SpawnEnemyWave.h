#pragma once
// One wave of a main spawn point: what it spawns and where, and how many of its enemies have come and
// died. Built by the scene or by the spawn-information file.
#include <utility>
#include <vector>

#include "battle/Enemy.h"
#include "data/SpecialAttribute.h"
#include "engine/core/Object.h"

namespace VornQel {

class EnemySpawnPointMain;
class EnemySpawnWavePoint;

class SpawnEnemyWave {
public:
    // One kind of enemy of the wave.
    class SpawnInfo {
    public:
        Enemy::EnemyType type = Enemy::EnemyType::Zombie;
        int count = 0;
        Enemy::EnemyEliteType eliteType = Enemy::EnemyEliteType::None;
        bool isBoss = false;
        // Elite attributes of the spawned enemies; Random is replaced by a drawn kind.
        std::vector<SpecialAttribute::AttributeType> specialAttribute;
    };

    SpawnEnemyWave() = default;
    explicit SpawnEnemyWave(std::vector<SpawnInfo> spawnInfos) : m_spawnInfos(std::move(spawnInfos)) {}

    std::vector<SpawnInfo> m_spawnInfos;
    // Where the wave's enemies appear; empty: they are queued for the spawn nodes of the rooms.
    engine::Ref<EnemySpawnWavePoint> spawnPosition;
    // Above 0: seconds after the point's trigger at which the wave starts; else wave 0 starts at the
    // trigger and later waves wait for the wave before them.
    float waitSpawnTime = 0;

    int m_spawnCountTotal = 0;
    std::vector<int> m_hasSpawnCountEachType;  // parallel to m_spawnInfos
    int m_hasSpawnCount = 0;
    int m_kills = 0;
    int m_spawnType = 0;  // entry drawn last
    int waveNum = 0;

    // Fixes the total, zeroes the counters and draws every Random attribute.
    void Init(int num);
    // Spawns one enemy of a drawn entry, at the marker or into the spawn nodes' queue.
    void SpawnEnemy(EnemySpawnPointMain& point);
    void Kill() { m_kills += 1; }
    bool WaveEnd() const { return m_kills == m_spawnCountTotal; }
    int WaveNum() const { return waveNum; }
};

}  // namespace VornQel
