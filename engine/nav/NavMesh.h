#pragma once
// The navigation mesh of the loaded scene: Recast builds it from walkable surfaces (NavSurface) and solid
// obstacles (NavObstacle, and every solid BoxCollider that is not itself a surface), Detour answers paths
// and samples. Area numbers (0-15) and their mask bits are game data.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int kAllAreas = -1;
    static constexpr int kMaxAreas = 16;  // Detour's polygon flags are 16 bits wide

    struct BuildSettings {
        float cellSize = 0.2f;
        float cellHeight = 0.1f;
        float agentHeight = 2.0f;
        float agentRadius = 0.4f;
        float agentMaxClimb = 0.5f;
        float agentMaxSlope = 45.0f;
    };
    struct Box {
        Vector3 min, max;
    };
    struct AreaVolume {
        Box box;
        int area = 0;
    };
    struct Geometry {
        std::vector<Box> walkable;   // their top faces are ground
        std::vector<Box> obstacles;  // solid volumes nobody walks through
        std::vector<AreaVolume> areas;
    };

    // Replaces the current mesh; false (keeping none) when the geometry yields no walkable polygon.
    static bool Build(const Geometry& geometry, const BuildSettings& settings);
    static bool Build(const Geometry& geometry);
    // A square of ground at y = 0, for scenes without geometry. Built once per half extent until the
    // next Reset; later calls install a copy of it.
    static void BuildFlat(float halfExtent = 200.0f);
    // Meshes Recast built since the last Reset, for measuring.
    static long Builds();
    static bool HasMesh();
    static void Clear();

    // The nearest point of the mesh within maxDistance of point, on polygons of the mask's areas.
    static bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit);
    // Whether CalculatePath finds a polygon of the mask's areas near enough to start or end at `point`.
    static bool OnMesh(const Vector3& point, int areaMask);
    // Path corners from `from` to `to` (both snapped onto the mesh); false when no path exists.
    // A partial path (the target cannot be reached) ends at the reachable point nearest to it.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                              std::vector<Vector3>& corners);

    // Geometry is gathered from the scene's nav components and the mesh rebuilt when they change.
    static void MarkDirty();
    static void RebuildIfDirty();
    static void Reset();
};

}  // namespace engine
