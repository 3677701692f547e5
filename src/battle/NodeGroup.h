#pragma once
// One room of a level with its spawn nodes: while it is the enabled room near the controlled hero, its
// nodes bring in the wave enemies waiting for a place and pull far-away teammates back to the hero.
#include <vector>

#include "data/NumberSection.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class QelObject;

// A spawn node of a room, made from one of its markers.
class EnemySpawnNode {
public:
    explicit EnemySpawnNode(const engine::Vector3& at) : position(at) {}

    // Releases the first waiting enemy once a second while the hero stands 12 to 25 units away and the
    // spawn limit allows, and brings the first waiting teammate here while the hero is 5 to 10 away.
    void Update(float deltaTime);

    engine::Vector3 position;
    float frequency = 1.0f;
    float m_time = 0.0f;
    NumberSection<int> m_triggerDistance{144, 625};  // squared distances from the controlled hero
};

class NodeGroup {
public:
    NodeGroup(const engine::Vector3& at, const engine::Bounds& area) : position(at), bounds(area) {}

    // Ticks the room's objects, then runs each spawn node.
    void Update(float deltaTime);
    void AddNode(QelObject* obj) { m_objectNodeList.push_back(obj); }
    void RemoveNode(QelObject* obj);
    void AddNode(const EnemySpawnNode& node) { m_spawnPointNodeList.push_back(node); }
    std::vector<EnemySpawnNode> GetSpawnPointNodeList() const { return m_spawnPointNodeList; }
    // A uniformly drawn spawn node's position; a room without nodes logs and answers its own position, so
    // what is placed in the current room still lands inside it.
    engine::Vector3 GetRandomSpawnPointPosition() const;
    bool Enable() const { return m_enable; }
    void Enable(bool enable) { m_enable = enable; }

    engine::Vector3 position;
    engine::Bounds bounds;
    std::vector<QelObject*> m_objectNodeList;
    std::vector<EnemySpawnNode> m_spawnPointNodeList;
    bool m_enable = true;
};

}  // namespace VornQel
