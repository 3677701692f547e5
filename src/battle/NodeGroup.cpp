/*
 * Runs the spawn nodes of a room against two queues shared through GameBattle::s_statics. A node
 * places the first waiting wave enemy, and moves the first waiting teammate to itself, when the
 * controlled hero stands at the right distance. NodeGroup ticks its objects first and its nodes
 * after them, and offers a random node position for other placements.
 */
#include "battle/NodeGroup.h"

#include <algorithm>

#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavComponents.h"

namespace VornQel {

void EnemySpawnNode::Update(float deltaTime) {
    GameBattle* battle = GameBattle::Instance();
    Player* hero = battle ? battle->GetPlayer() : nullptr;
    if (!hero || !hero->GetTransform()) return;
    const float d = (hero->GetTransform()->Position() - position).SqrMagnitude();
    // Release of the first waiting wave enemy.
    if (GameBattle::s_statics.enemyCount < GameBattle::s_statics.enemyLimitCount &&
        d >= static_cast<float>(m_triggerDistance.left) && d <= static_cast<float>(m_triggerDistance.right)) {
        // The timer runs only while both tests hold and keeps its value otherwise, so a hero who
        // steps out and back does not start the second again.
        m_time += deltaTime;
        if (m_time > frequency) {
            m_time = 0.0f;
            auto& queue = GameBattle::s_statics.enemyWaitToVisibleList;
            // A call for a kind the level has no pool of (a purple cook's walkers, say) can never be
            // served; left at the front it would hold back every enemy queued behind it.
            if (BattleBufferManager* pools = BattleBufferManager::Instance();
                pools && pools->HasEnemyBuffer())
                while (!queue.empty() && !pools->HasEnemyPool(queue.front().type)) queue.erase(queue.begin());
            if (!queue.empty())
                if (Enemy* enemy = EnemySpawnPoint::PlacePooledEnemy(queue.front().type, position)) {
                    // A copy, because the erase on the next line destroys the front record that
                    // ArmWaitingEnemy still needs. When no enemy could be placed, the record stays
                    // queued for a later try.
                    const EnemySpawnPointMain::EnemyWaitSpawnInfo record = queue.front();
                    queue.erase(queue.begin());
                    ArmWaitingEnemy(*enemy, record);
                }
        }
    }
    // A far-away teammate is brought here.
    auto& teleport = GameBattle::s_statics.objectWaitToTeleport;
    if (!teleport.empty() && d >= 25.0f && d <= 100.0f) {
        QelActiveObject* obj = teleport.front();
        // Taken off before the null test, so an empty entry is discarded and cannot block the
        // queue.
        teleport.erase(teleport.begin());
        if (!obj) return;
        if (engine::Transform* t = obj->GetTransform()) t->Position(position);
        if (auto* walker = dynamic_cast<IPathFinding*>(obj); walker && walker->HasNavigation())
            if (engine::NavAgent* agent = walker->GetNavMeshAgent()) agent->Warp(position);
        obj->ChangeToDefaultAIState();
    }
}

void NodeGroup::Update(float deltaTime) {
    // Indexed with the size read on each pass, so an object's Update may append to the list.
    for (std::size_t i = 0; i < m_objectNodeList.size(); ++i)
        if (QelObject* obj = m_objectNodeList[i]) obj->Update(deltaTime);
    for (EnemySpawnNode& node : m_spawnPointNodeList) node.Update(deltaTime);
}

void NodeGroup::RemoveNode(QelObject* obj) {
    if (auto it = std::find(m_objectNodeList.begin(), m_objectNodeList.end(), obj);
        it != m_objectNodeList.end())
        m_objectNodeList.erase(it);
}

engine::Vector3 NodeGroup::GetRandomSpawnPointPosition() const {
    if (m_spawnPointNodeList.empty()) {
        engine::Log::Warning("11111111111");
        return position;
    }
    // The upper bound is exclusive: with 3 nodes the index is 0, 1 or 2.
    const int i = engine::Random::Range(0, static_cast<int>(m_spawnPointNodeList.size()));
    return m_spawnPointNodeList[static_cast<std::size_t>(i)].position;
}

}  // namespace VornQel
