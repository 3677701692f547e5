/*
 * Turns a wave's list of enemy kinds into spawn records, at most one per call. Init must run
 * before SpawnEnemy: it totals the counts, sizes the per-kind counters and replaces Random
 * attributes with drawn ones. SpawnEnemy then draws a remaining kind, checks its pool and hands a
 * record to the wave's marker or, without one, to GameBattle's shared waiting list.
 */
#include "battle/SpawnEnemyWave.h"

#include <numeric>

#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "combat/BattleBufferManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {

void SpawnEnemyWave::Init(int num) {
    waveNum = num;
    m_spawnCountTotal = 0;
    for (const SpawnInfo& info : m_spawnInfos) m_spawnCountTotal += info.count;
    m_hasSpawnCountEachType.assign(m_spawnInfos.size(), 0);
    m_hasSpawnCount = 0;
    m_kills = 0;
    for (SpawnInfo& info : m_spawnInfos)
        for (SpecialAttribute::AttributeType& a : info.specialAttribute)
            if (a == SpecialAttribute::AttributeType::Random) {
                // Written back into the entry, so every enemy of this entry shares the drawn
                // attribute.
                a = static_cast<SpecialAttribute::AttributeType>(engine::Random::Range(1, 33));
                BattleBufferManager::Instance()->CreateSpecialAttributeEffectBufferByType(a);
            }
}

void SpawnEnemyWave::SpawnEnemy(EnemySpawnPointMain& point) {
    if (m_hasSpawnCount >= m_spawnCountTotal || m_spawnInfos.empty()) return;
    // The draw is uniform over the kinds still listed, whatever their counts: kinds with 1 and 9
    // enemies left are equally likely.
    m_spawnType = engine::Random::Range(0, static_cast<int>(m_spawnInfos.size()));
    const auto k = static_cast<std::size_t>(m_spawnType);
    const SpawnInfo& entry = m_spawnInfos[k];
    BattleBufferManager* pools = BattleBufferManager::Instance();
    // A kind without a pool could never be spawned and the wave would never end: it leaves the wave.
    if (!pools->HasEnemyPool(entry.type)) {
        engine::Log::Error("SpawnEnemyWave: no enemy pool for " + Enemy::Name(entry.type) + "; its " +
                           std::to_string(entry.count - m_hasSpawnCountEachType[k]) + " enemies leave wave " +
                           std::to_string(waveNum));
        // With 5 of a kind planned and 2 spawned, the total drops by 3. This has to precede the
        // erase, as entry refers into the list.
        m_spawnCountTotal -= entry.count - m_hasSpawnCountEachType[k];
        m_spawnInfos.erase(m_spawnInfos.begin() + m_spawnType);
        m_hasSpawnCountEachType.erase(m_hasSpawnCountEachType.begin() + m_spawnType);
        return;
    }
    // Nothing has been counted yet, so a later call can draw again.
    if (!pools->HasFreeEnemy(entry.type)) return;
    m_hasSpawnCount += 1;
    m_hasSpawnCountEachType[k] += 1;
    EnemySpawnPointMain::EnemyWaitSpawnInfo record;
    record.type = entry.type;
    record.spawnInfo.spawnPoint = &point;
    record.spawnInfo.spawnWave = waveNum;
    record.eliteType = entry.eliteType;
    record.isBoss = entry.isBoss;
    record.specialAttribute = entry.specialAttribute;
    if (EnemySpawnWavePoint* marker = spawnPosition.Get()) {
        marker->SpawnEnemy(record);
    } else {
        GameBattle::s_statics.enemyWaitToVisibleList.push_back(record);
    }
    if (m_hasSpawnCountEachType[k] >= entry.count) {
        // Both lists lose the same index, because k addresses one kind in each.
        m_spawnInfos.erase(m_spawnInfos.begin() + m_spawnType);
        m_hasSpawnCountEachType.erase(m_hasSpawnCountEachType.begin() + m_spawnType);
    }
}

}  // namespace VornQel
