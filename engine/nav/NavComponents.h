#pragma once
// Scene components of navigation: walkable surfaces, area volumes, obstacles and agents.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// The world-space bounds of a box given in a component's object space.
NavMesh::Box NavComponentBox(const Component& c, const Vector3& center, const Vector3& size);

class NavAgent;

// The enabled agents, steered once per frame in creation order, and the queue of their path requests.
// Path searches are rationed to kPathSearchesPerFrame a frame. An agent that walks on its corridor while
// its target moved away waits in the queue; an agent that stands (no corridor, or one it was moved off)
// is searched at once while the frame's ration lasts and the queue is empty, and otherwise waits in it
// too, standing. The queue is served the oldest first, with what is left of the ration, before the
// agents steer. A mesh change plans every agent again at once, outside the ration.
class NavAgentRegistry {
public:
    static constexpr int kPathSearchesPerFrame = 8;

    static void Add(NavAgent* agent);
    static void Remove(NavAgent* agent);
    // Serves the queued path requests, then steers every agent.
    static void SteerAll(float dt);
    // Plans every walking agent again at once (the mesh changed under their corridors).
    static void RepathAll();
    static void Clear();
    static void Enqueue(NavAgent* agent);
    // Serves at most `budget` queued requests, within what is left of the frame's ration.
    static void ServePathRequests(int budget = kPathSearchesPerFrame);
    static std::size_t QueuedRequests();
    // Path searches since the last Clear, for measuring the ration.
    static long PathSearches();
};

// A box (in the object's space, scaled) whose top face is walkable ground.
class NavSurface : public Component {
    ENGINE_COMPONENT(NavSurface)
public:
    Vector3 m_center;
    Vector3 m_size = Vector3(1, 1, 1);

    NavMesh::Box WorldBox() const;
    void OnEnable() override { NavMesh::MarkDirty(); }
    void OnDisable() override { NavMesh::MarkDirty(); }

    static void Describe(TypeDescriber<NavSurface>& d) {
        d.Param("center", &NavSurface::m_center);
        d.Param("size", &NavSurface::m_size);
    }
};

// A volume whose ground polygons get the area number.
class NavAreaVolume : public Component {
    ENGINE_COMPONENT(NavAreaVolume)
public:
    Vector3 m_center;
    Vector3 m_size = Vector3(1, 1, 1);
    int m_area = 0;

    void OnEnable() override { NavMesh::MarkDirty(); }
    void OnDisable() override { NavMesh::MarkDirty(); }

    static void Describe(TypeDescriber<NavAreaVolume>& d) {
        d.Param("center", &NavAreaVolume::m_center);
        d.Param("size", &NavAreaVolume::m_size);
        d.Param("area", &NavAreaVolume::m_area);
    }
};

// Blocks the area it covers while enabled.
class NavObstacle : public Component {
    ENGINE_COMPONENT(NavObstacle)
public:
    Vector3 m_center;
    Vector3 m_size = Vector3(1, 1, 1);

    void OnEnable() override { NavMesh::MarkDirty(); }
    void OnDisable() override { NavMesh::MarkDirty(); }

    static void Describe(TypeDescriber<NavObstacle>& d) {
        d.Param("center", &NavObstacle::m_center);
        d.Param("size", &NavObstacle::m_size);
    }
};

class NavAgent : public Component {
    ENGINE_COMPONENT(NavAgent)
public:
    enum class ObstacleAvoidance { None = 0, High = 1 };

    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    int areaMask = NavMesh::kAllAreas;
    bool updateRotation = true;
    ObstacleAvoidance obstacleAvoidanceType = ObstacleAvoidance::High;
    bool isStopped = false;

    // A corridor is kept while the target stays within this distance of the point it was planned for.
    static constexpr float kReplanDistance = 0.5f;

    // False when there is no mesh or the destination is off it; a partial path still moves. A walking
    // agent keeps its corridor while the target moved less than kReplanDistance from the point the
    // corridor was planned for and the corridor still holds (same area mask, the agent where its last
    // step left it); a target further away queues a new search, and the agent walks on its corridor
    // until the search is served. Without a corridor the search is made at once or queued (see
    // NavAgentRegistry); a queued agent stands until it is served.
    bool SetDestination(const Vector3& target);
    // True while a new search for the destination waits in the queue.
    bool PathPending() const { return m_queued; }
    void ResetPath();
    // Moves the agent onto the mesh at once, dropping its path; false when the point is off the mesh.
    bool Warp(const Vector3& position);
    bool HasPath() const { return !m_corners.empty(); }
    Vector3 Destination() const { return m_destination; }
    // Along the path's remaining corners; 0 without a path, the straight distance to the destination
    // while a standing agent's search waits.
    float RemainingDistance() const;
    Vector3 Velocity() const { return m_velocity; }
    const std::vector<Vector3>& PathCorners() const { return m_corners; }
    // Follows the remaining path from the agent's position for at most maxDistance: hit.position is
    // where the walk stopped and hit.distance how far it went (0 without a path). The corners carry no
    // area, so every mask samples the whole path; while a standing agent's search waits, the straight way
    // to the destination is its path. True when the path ended before maxDistance.
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) const;

    // Steers along the path in scaled time (the frame's navigation step).
    void Steer(float dt);

    void OnEnable() override { NavAgentRegistry::Add(this); }
    void OnDisable() override;

    static void Describe(TypeDescriber<NavAgent>& d);

private:
    friend class NavAgentRegistry;

    // Searches the path to m_destination from where the agent stands.
    bool Plan();
    bool CorridorHolds() const;

    std::vector<Vector3> m_corners;
    std::vector<Vector3> m_pathScratch;
    Vector3 m_destination;
    Vector3 m_velocity;
    // What the corridor was planned for, and where the agent stood after its last plan or step.
    Vector3 m_plannedFor;
    Vector3 m_anchor;
    int m_plannedMask = NavMesh::kAllAreas;
    bool m_queued = false;
};

}  // namespace engine
