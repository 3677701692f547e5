#pragma once
// One wave of a main spawn point: what it spawns and where. Built by the scene or by the spawn-information
// file; the wave's run-time counters come with the spawning.
#include <utility>
#include <vector>

#include "battle/Enemy.h"
#include "combat/SpecialAttribute.h"
#include "engine/core/Object.h"

namespace VornQel {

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
};

}  // namespace VornQel
