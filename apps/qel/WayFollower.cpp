/*
 * Turns a nav mesh path into one heading point per call. Next replans when the path is old or the
 * goal has moved, has Widen push the bends outward, then steps past corners that are reached or
 * stuck. The corner index and nearest distance carry over between calls, so frame numbers must not
 * run backwards without a Reset.
 */
#include "qel/WayFollower.h"

#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"

namespace qelapp {
namespace {

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void WayFollower::Widen(std::vector<engine::Vector3>& corners, float extra) {
    if (extra <= 0.0f || corners.size() < 3) return;
    // Directions come from this unmoved copy, so shifting one corner does not skew the next.
    const std::vector<engine::Vector3> way = corners;
    for (std::size_t i = 1; i + 1 < way.size(); ++i) {
        const float in = FlatDistance(way[i - 1], way[i]), out = FlatDistance(way[i], way[i + 1]);
        if (in < 1e-4f || out < 1e-4f) continue;
        // Unit direction in minus unit direction out points outside the bend: going +x then +z
        // gives (1, -1). On a straight run they cancel, and the length check below skips the
        // corner.
        const float ox = (way[i].x - way[i - 1].x) / in - (way[i + 1].x - way[i].x) / out;
        const float oz = (way[i].z - way[i - 1].z) / in - (way[i + 1].z - way[i].z) / out;
        const float length = std::sqrt(ox * ox + oz * oz);
        if (length < 1e-3f) continue;
        corners[i].x += ox / length * extra;
        corners[i].z += oz / length * extra;
    }
}

engine::Vector3 WayFollower::Next(const engine::Vector3& at, const engine::Vector3& goal, float width,
                                  long frame) {
    engine::NavMesh::RebuildIfDirty();
    if (!engine::NavMesh::HasMesh()) return goal;
    if (m_plannedAt < 0 || frame - m_plannedAt >= kReplanFrames || FlatDistance(goal, m_goal) > kReplanMove) {
        m_plannedAt = frame;
        m_goal = goal;
        m_next = 1;
        m_nearest = std::numeric_limits<float>::max();
        if (!engine::NavMesh::CalculatePath(at, goal, engine::NavMesh::kAllAreas, m_corners))
            m_corners.clear();
        Widen(m_corners, width - engine::NavMesh::BuildSettings{}.agentRadius);
    }
    // The last corner is the goal, or the nearest point to it the ways reach: from the one before it on,
    // the walker heads for the goal itself.
    while (m_next + 1 < m_corners.size()) {
        const float d = FlatDistance(at, m_corners[m_next]);
        // Just after a plan or a passed corner m_nearest is the float maximum, so this is false
        // until a distance has been recorded.
        const bool stuck = d > m_nearest - kProgress && frame - m_nearestAt > kStuckFrames;
        if (d < kCornerReach || stuck) {
            ++m_next;
            m_nearest = std::numeric_limits<float>::max();
            continue;
        }
        // Small gains do not restart the stuck count: from 5.0, reaching 4.8 changes nothing, 4.75
        // does.
        if (d <= m_nearest - kProgress) {
            m_nearest = d;
            m_nearestAt = frame;
        }
        break;
    }
    return m_next + 1 < m_corners.size() ? m_corners[m_next] : goal;
}

}  // namespace qelapp
