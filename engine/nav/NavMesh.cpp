/*
 * Builds a navigation mesh from boxes with Recast and answers point and path queries on it with
 * Detour. RebuildIfDirty collects the scene's enabled components into a Geometry, which passes
 * through BuildTileData and Install to become the one current mesh in NavState; without surfaces,
 * BuildFlat supplies plain ground. The first access to that state also hooks the navigation phase,
 * which rebuilds when needed and then steers the agents. Queries read the current mesh and do not
 * rebuild it, so a caller that needs fresh geometry calls RebuildIfDirty first.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Bounds both the polygons of a path and its corners, so the search can use fixed arrays on the
// stack.
constexpr int kMaxPathPolys = 256;
// How far from the mesh a path may start or end.
constexpr float kPathExtents[3] = {2.0f, 4.0f, 2.0f};

struct NavState {
    // mesh and query are set together or both null: Install frees everything when either step
    // fails.
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // Starts true, so the first RebuildIfDirty builds a mesh.
    bool dirty = true;
    bool hooked = false;
    // The scene the mesh was last gathered for; a different active scene forces a rebuild.
    int builtScene = 0;
    // Counts successful Recast builds. A flat mesh restored from its kept bytes does not raise it.
    long builds = 0;
    // The tile data of the flat meshes built so far, as Recast left it (Detour writes into the data it
    // is given), by half extent: every scene without geometry gets the same one.
    std::vector<std::pair<float, std::vector<unsigned char>>> flat;
};

NavState& S() {
    static NavState s;
    if (!s.hooked) {
        // Set before registering, so a nested call to S() could not add the handler twice.
        s.hooked = true;
        Runtime::AddPhaseHandler(FramePhase::Navigation, [] {
            // Rebuilding comes first, so that agents steer along corridors planned on the current
            // mesh.
            NavMesh::RebuildIfDirty();
            NavAgentRegistry::SteerAll(Clock::DeltaTime());
        });
    }
    return s;
}

// The query refers to the mesh, so it is released first. Nulling both makes a second call harmless
// and lets the queries see that there is no mesh.
void Free(NavState& s) {
    if (s.query) dtFreeNavMeshQuery(s.query);
    if (s.mesh) dtFreeNavMesh(s.mesh);
    s.query = nullptr;
    s.mesh = nullptr;
}

// Bit k of the mask admits area k, matching the flag 1 << k given to each polygon at build time.
// Detour's polygon flags are 16 bits wide, hence the cut.
dtQueryFilter Filter(int areaMask) {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
    f.setExcludeFlags(0);
    return f;
}

// Keeps NaN and infinity out of the bounds and grid arithmetic of Recast and Detour.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Appends 8 vertices and 12 triangles, with one area entry per triangle, so areas.size() doubles
// as the triangle count.
void AddBox(const NavMesh::Box& b, unsigned char area, std::vector<float>& verts, std::vector<int>& tris,
            std::vector<unsigned char>& areas) {
    // Vertices of earlier boxes are already in the list, so this box's indices are shifted: the
    // second box starts at 8.
    int base = static_cast<int>(verts.size() / 3);
    const float x[2] = {b.min.x, b.max.x}, y[2] = {b.min.y, b.max.y}, z[2] = {b.min.z, b.max.z};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the x, y and z side. Vertex 6 (binary 110) is minimum x, maximum y,
        // maximum z, which is how the face table below names its corners.
        verts.push_back(x[i & 1]);
        verts.push_back(y[(i >> 1) & 1]);
        verts.push_back(z[(i >> 2) & 1]);
    }
    // Counter-clockwise seen from outside, as Recast's walkable-slope test expects for the top face.
    static const int kFaces[12][3] = {{2, 6, 7}, {2, 7, 3},   // top (+y)
                                      {0, 1, 5}, {0, 5, 4},   // bottom
                                      {0, 4, 6}, {0, 6, 2},   // -x
                                      {1, 3, 7}, {1, 7, 5},   // +x
                                      {0, 2, 3}, {0, 3, 1},   // -z
                                      {4, 5, 7}, {4, 7, 6}};  // +z
    for (const auto& f : kFaces) {
        for (int k : f) tris.push_back(base + k);
        areas.push_back(area);
    }
}

// Recast's part: the tile data of the mesh (dtAlloc'd, for Detour to own), or false.
bool BuildTileData(const NavMesh::Geometry& geometry, const NavMesh::BuildSettings& settings,
                   unsigned char*& data, int& dataSize) {
    using Box = NavMesh::Box;
    using AreaVolume = NavMesh::AreaVolume;
    constexpr int kMaxAreas = NavMesh::kMaxAreas;
    data = nullptr;
    dataSize = 0;
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    // Walkable boxes must be added before the obstacles: walkableTris then marks off exactly their
    // triangles at the front of the list.
    for (const Box& b : geometry.walkable)
        if (Finite(b.min) && Finite(b.max)) AddBox(b, RC_WALKABLE_AREA, verts, tris, areas);
    std::size_t walkableTris = areas.size();
    for (const Box& b : geometry.obstacles)
        if (Finite(b.min) && Finite(b.max)) AddBox(b, RC_NULL_AREA, verts, tris, areas);
    // Obstacles alone give nothing to stand on, so this stops before any Recast object is
    // allocated.
    if (walkableTris == 0) return false;

    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so rounding never
    // grants the agent more than its settings: a height of 1.8 with cells of 0.25 needs ceil(7.2)
    // = 8.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    // Limits border edges to 12 world units, expressed in cells: 48 at a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    // Leaves one agent height of room above the highest geometry.
    cfg.bmax[1] += settings.agentHeight;
    // A huge area would need a huge grid: coarsen the cells instead of running out of memory.
    float extent = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    // Caps the longer side at about 1000 cells: an extent of 3000 at a cell size of 0.2 would need
    // 15000, so the size becomes 3. The values measured in horizontal cells are derived again;
    // those based on the cell height still hold.
    if (extent / cfg.cs > 1000.0f) {
        cfg.cs = extent / 1000.0f;
        cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
        cfg.detailSampleDist = cfg.cs * 6.0f;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    int nverts = static_cast<int>(verts.size() / 3), ntris = static_cast<int>(areas.size());
    // All triangles start out blocked, and only the leading walkable ones are tested for slope.
    // Obstacle triangles are therefore rasterized as solid but never become ground.
    std::vector<unsigned char> walk(areas.size(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(),
                            static_cast<int>(walkableTris), walk.data());

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // Short-circuiting stops at the first failed step, and control still reaches the shared
    // release code below.
    bool ok = hf && chf && cset && pmesh && dmesh &&
              rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), walk.data(), ntris, *hf,
                                   cfg.walkableClimb);
    if (ok) {
        // These filters change spans of the heightfield, so they have to run before it is turned
        // into the compact form that the later steps use.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        // Erosion pulls the ground back from walls and ledges by the agent's radius, which lets a
        // path treat the agent as a point.
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    }
    if (ok) {
        // Game area k is Recast area k + 1, so that plain ground stays area 0.
        for (const AreaVolume& v : geometry.areas) {
            if (v.area < 0 || v.area >= kMaxAreas) {
                Log::Error("NavMesh: area " + std::to_string(v.area) + " is out of range");
                continue;
            }
            float bmin[3] = {v.box.min.x, v.box.min.y, v.box.min.z},
                  bmax[3] = {v.box.max.x, v.box.max.y, v.box.max.z};
            // Recast re-marks only ground that is still walkable, so a volume cannot open a
            // blocked spot. The shift by one also keeps area 0 from turning into Recast's null
            // area. Where volumes overlap, the later one wins.
            rcMarkBoxArea(&ctx, bmin, bmax, static_cast<unsigned char>(v.area + 1), *chf);
        }
        // Regions are built after the marking because they split where the area changes, which
        // gives each polygon a single area.
        ok =
            rcBuildDistanceField(&ctx, *chf) &&
            rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
            rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
            rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
            rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    if (ok && pmesh->npolys > 0) {
        for (int i = 0; i < pmesh->npolys; ++i) {
            // Undoes the shift: a volume with area 2 was marked 3, returns to 2 here and gets the
            // flag 1 << 2 = 4, which Filter matches against bit 2 of a mask. Unmarked ground
            // becomes area 0 with flag 1.
            int area = pmesh->areas[i] == RC_WALKABLE_AREA ? 0 : pmesh->areas[i] - 1;
            pmesh->areas[i] = static_cast<unsigned char>(area);
            pmesh->flags[i] = static_cast<unsigned short>(1u << area);
        }
        dtNavMeshCreateParams params{};
        params.verts = pmesh->verts;
        params.vertCount = pmesh->nverts;
        params.polys = pmesh->polys;
        params.polyAreas = pmesh->areas;
        params.polyFlags = pmesh->flags;
        params.polyCount = pmesh->npolys;
        params.nvp = pmesh->nvp;
        params.detailMeshes = dmesh->meshes;
        params.detailVerts = dmesh->verts;
        params.detailVertsCount = dmesh->nverts;
        params.detailTris = dmesh->tris;
        params.detailTriCount = dmesh->ntris;
        // Detour takes these three in world units, unlike the cell counts handed to Recast.
        params.walkableHeight = settings.agentHeight;
        params.walkableRadius = settings.agentRadius;
        params.walkableClimb = settings.agentMaxClimb;
        rcVcopy(params.bmin, pmesh->bmin);
        rcVcopy(params.bmax, pmesh->bmax);
        // Taken from cfg rather than settings, because the cell size may have been coarsened
        // above.
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        ok = dtCreateNavMeshData(&params, &data, &dataSize);
    } else {
        ok = false;
    }
    // Success and failure both pass through here. Detour's data is a separate block, so the Recast
    // objects are no longer needed, and the release functions accept null.
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
    if (!ok) {
        Log::Warning("NavMesh: the geometry gives no walkable ground");
        return false;
    }
    ++S().builds;
    return true;
}

// Detour's part: makes the tile data (which it takes over) the current mesh.
bool Install(NavState& s, unsigned char* data, int dataSize) {
    s.mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the bytes to the mesh once init succeeds. After a failure they still
    // belong to this function and are freed by hand.
    if (!s.mesh || dtStatusFailed(s.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Free(s);
        return false;
    }
    s.query = dtAllocNavMeshQuery();
    // The mesh owns the data by now, so Free alone releases everything. The 2048 limits how many
    // nodes one search may use.
    if (!s.query || dtStatusFailed(s.query->init(s.mesh, 2048))) {
        Free(s);
        return false;
    }
    return true;
}

}  // namespace

// Discards the old mesh before building, so a failure leaves no mesh at all. Clearing dirty first
// means that unusable geometry is not tried again each frame.
bool NavMesh::Build(const Geometry& geometry, const BuildSettings& settings) {
    NavState& s = S();
    Free(s);
    s.dirty = false;
    unsigned char* data = nullptr;
    int dataSize = 0;
    return BuildTileData(geometry, settings, data, dataSize) && Install(s, data, dataSize);
}

bool NavMesh::Build(const Geometry& geometry) { return Build(geometry, BuildSettings()); }

void NavMesh::BuildFlat(float halfExtent) {
    NavState& s = S();
    Free(s);
    s.dirty = false;
    auto kept =
        std::find_if(s.flat.begin(), s.flat.end(), [&](const auto& f) { return f.first == halfExtent; });
    if (kept == s.flat.end()) {
        Geometry g;
        // A slab 0.2 thick with its top face at y = 0.
        g.walkable.push_back({{-halfExtent, -0.2f, -halfExtent}, {halfExtent, 0.0f, halfExtent}});
        // Flat ground needs no detail: a coarse grid keeps the build cheap.
        BuildSettings coarse;
        // Past a half extent of 20 the grid stays at about 200 cells a side: 50 gives a cell size
        // of 0.5 for a width of 100.
        coarse.cellSize = std::max(0.2f, halfExtent / 100.0f);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!BuildTileData(g, coarse, data, dataSize)) return;
        // The copy must be taken before Install, which lets Detour alter the bytes and take
        // ownership of them.
        s.flat.emplace_back(halfExtent, std::vector<unsigned char>(data, data + dataSize));
        Install(s, data, dataSize);
        return;
    }
    const std::vector<unsigned char>& bytes = kept->second;
    // Detour releases its tile data with dtFree, so the copy has to come from dtAlloc rather than
    // from a vector.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (!data) return;
    std::copy(bytes.begin(), bytes.end(), data);
    Install(s, data, static_cast<int>(bytes.size()));
}

long NavMesh::Builds() { return S().builds; }

// Testing the query is enough, because Install never leaves a mesh without one.
bool NavMesh::HasMesh() { return S().query != nullptr; }
// Does not mark the state dirty, so there is no mesh until something does or the active scene
// changes.
void NavMesh::Clear() { Free(S()); }

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) {
    hit = NavMeshHit{};
    NavState& s = S();
    // The negated comparison also rejects a NaN distance. hit has been reset by then, so a failed
    // call leaves no old result in it.
    if (!s.query || !Finite(point) || !(maxDistance >= 0.0f)) return false;
    dtQueryFilter filter = Filter(areaMask);
    float center[3] = {point.x, point.y, point.z};
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(s.query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0)
        return false;
    Vector3 p(nearest[0], nearest[1], nearest[2]);
    float d = (p - point).Magnitude();
    // The search volume is a box, whose corners lie further away than maxDistance. With a limit of
    // 2, a point offset by (1.5, 0, 1.5) fits the box but is about 2.12 away.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

// Accepts points near the mesh: up to 2 units away sideways and 4 vertically. These are the
// extents CalculatePath uses for its ends, so both agree on which points count.
bool NavMesh::OnMesh(const Vector3& point, int areaMask) {
    NavState& s = S();
    if (!s.query || !Finite(point)) return false;
    dtQueryFilter filter = Filter(areaMask);
    const float at[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    float nearest[3];
    s.query->findNearestPoly(at, kPathExtents, &filter, &ref, nearest);
    return ref != 0;
}

// Works in two stages: findPath yields a chain of polygons, and findStraightPath pulls a line
// through it that bends only where needed. The corners include the start point, which
// NavAgent::Plan then skips.
bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                            std::vector<Vector3>& corners) {
    corners.clear();
    NavState& s = S();
    if (!s.query || !Finite(from) || !Finite(to)) return false;
    dtQueryFilter filter = Filter(areaMask);
    const float* extents = kPathExtents;
    float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    s.query->findNearestPoly(a, extents, &filter, &startRef, start);
    s.query->findNearestPoly(b, extents, &filter, &endRef, end);
    if (!startRef || !endRef) return false;
    dtPolyRef path[kMaxPathPolys];
    int npath = 0;
    if (dtStatusFailed(
            s.query->findPath(startRef, endRef, start, end, &filter, path, &npath, kMaxPathPolys)) ||
        npath == 0)
        return false;
    // The chain stops short when the target cannot be reached or the limits are hit. The end then
    // moves to the point of the last polygon closest to the target, giving a partial path.
    if (path[npath - 1] != endRef) s.query->closestPointOnPoly(path[npath - 1], b, end, nullptr);
    float straight[kMaxPathPolys * 3];
    int nstraight = 0;
    if (dtStatusFailed(s.query->findStraightPath(start, end, path, npath, straight, nullptr, nullptr,
                                                 &nstraight, kMaxPathPolys)))
        return false;
    // The corners come back as flat x, y, z triples: corner 2 starts at index 6.
    for (int i = 0; i < nstraight; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return !corners.empty();
}

// Only sets a flag, so a whole batch of component changes costs one rebuild at the next
// RebuildIfDirty.
void NavMesh::MarkDirty() { S().dirty = true; }

// Gathers enabled surfaces, obstacles, solid box colliders and area volumes, then builds and
// replans. Boxes are passed as world-aligned bounds, so a rotated obstacle blocks its whole
// bounding box.
void NavMesh::RebuildIfDirty() {
    NavState& s = S();
    // A newly loaded scene brings its own geometry.
    if (s.builtScene != Runtime::ActiveScene()) s.dirty = true;
    if (!s.dirty) return;
    s.builtScene = Runtime::ActiveScene();
    Geometry g;
    for (NavSurface* n : SceneObject::FindObjectsOfType<NavSurface>())
        if (n->Enabled()) g.walkable.push_back(n->WorldBox());
    for (NavObstacle* n : SceneObject::FindObjectsOfType<NavObstacle>())
        if (n->Enabled()) g.obstacles.push_back(NavComponentBox(*n, n->m_center, n->m_size));
    // Solid boxes of the scene (walls, crates) block the ground unless they are ground themselves.
    for (BoxCollider* b : SceneObject::FindObjectsOfType<BoxCollider>())
        if (b->Enabled() && !b->m_isTrigger && !b->GetComponent<NavSurface>())
            g.obstacles.push_back(NavComponentBox(*b, b->m_center, b->m_size));
    for (NavAreaVolume* n : SceneObject::FindObjectsOfType<NavAreaVolume>())
        if (n->Enabled()) g.areas.push_back({NavComponentBox(*n, n->m_center, n->m_size), n->m_area});
    // A scene without surfaces gets flat ground, and the obstacles and areas gathered above play
    // no part in it.
    if (g.walkable.empty())
        BuildFlat();
    else
        Build(g);
    s.dirty = false;
    // Comes after the build because the old corridors were laid on the previous mesh. Plan does
    // not call back into this function, so there is no recursion.
    NavAgentRegistry::RepathAll();
}

// Returns to the initial state except for the phase handler: hooked stays true, so it is not
// registered a second time.
void NavMesh::Reset() {
    NavState& s = S();
    Free(s);
    s.dirty = true;
    s.builds = 0;
    s.flat.clear();
    NavAgentRegistry::Clear();
}

}  // namespace engine
