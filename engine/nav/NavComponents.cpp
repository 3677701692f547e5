/*
 * Moves agents along corridors of corner points and rations the path searches that produce them.
 * SetDestination either keeps the current corridor, searches at once or queues the agent;
 * ServePathRequests later takes queued agents and calls Plan, which fills the corners that Steer
 * consumes. The agent list and the queue are function-level statics shared by the registry and the
 * agents, and an agent's m_queued flag has to agree with its place in the queue. Within a frame,
 * requests are served before steering, so a corridor found in that step is walked in the same
 * step.
 */
#include "engine/nav/NavComponents.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <span>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// A function-local static is constructed on first use, so the list exists however early an agent
// registers.
std::vector<Ref<NavAgent>>& Agents() {
    static std::vector<Ref<NavAgent>> agents;
    return agents;
}

struct PathQueue {
    // The oldest request first; an agent leaves it when its request is served or dropped.
    std::deque<Ref<NavAgent>> waiting;
    // Counts each call of Plan, including those made outside the ration by RepathAll.
    long searches = 0;
    // The rationed searches of the frame `frame`.
    std::int64_t frame = -1;
    // Raised by the callers of Plan that are subject to the ration, not by Plan itself.
    int frameSearches = 0;
};

PathQueue& Queue() {
    static PathQueue queue;
    return queue;
}

// Resets the count lazily when the frame number has changed, so no separate start-of-frame call is
// needed. With 8 searches allowed and 3 made this frame it returns 5.
int RationLeft() {
    PathQueue& q = Queue();
    if (q.frame != Clock::FrameCount()) {
        q.frame = Clock::FrameCount();
        q.frameSearches = 0;
    }
    return std::max(NavAgentRegistry::kPathSearchesPerFrame - q.frameSearches, 0);
}

}  // namespace

// Transforms all eight corners and takes their extremes, because after a rotation the local
// minimum and maximum corners need not be the world ones. A 1 x 1 x 1 box turned 45 degrees about
// y gets bounds about 1.41 wide in x and z.
NavMesh::Box NavComponentBox(const Component& c, const Vector3& center, const Vector3& size) {
    const Transform& t = c.GetTransform();
    Vector3 half = size * 0.5f;
    // Starts inverted, so the first corner replaces both bounds.
    Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks a side on one axis: i = 5 (binary 101) is +x, -y, +z.
        Vector3 local(center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                      center.z + ((i & 4) ? half.z : -half.z));
        Vector3 w = t.TransformPoint(local);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return {lo, hi};
}

NavMesh::Box NavSurface::WorldBox() const { return NavComponentBox(*this, m_center, m_size); }

void NavAgentRegistry::Add(NavAgent* agent) {
    auto& a = Agents();
    // Adding an agent twice would steer it twice a frame, so a known one is left where it is and
    // keeps its place in the order.
    if (std::find(a.begin(), a.end(), agent) == a.end()) a.emplace_back(agent);
}

void NavAgentRegistry::Remove(NavAgent* agent) {
    // Takes the chance to drop references whose object is gone as well.
    std::erase_if(Agents(), [agent](const Ref<NavAgent>& r) { return !r || r.Get() == agent; });
    std::erase_if(Queue().waiting, [agent](const Ref<NavAgent>& r) { return !r || r.Get() == agent; });
}

void NavAgentRegistry::Enqueue(NavAgent* agent) {
    // The flag keeps an agent to one entry; asking again neither duplicates the request nor costs
    // the agent its place.
    if (agent->m_queued) return;
    agent->m_queued = true;
    Queue().waiting.emplace_back(agent);
}

void NavAgentRegistry::ServePathRequests(int budget) {
    // A search made directly by SetDestination earlier in the frame has already used part of the
    // ration, so the smaller of the two limits applies.
    budget = std::min(budget, RationLeft());
    auto& waiting = Queue().waiting;
    while (budget > 0 && !waiting.empty()) {
        Ref<NavAgent> agent = waiting.front();
        waiting.pop_front();
        // Entries that are gone, withdrawn or disabled are dropped without spending any budget, so
        // they do not delay the live requests behind them.
        if (!agent || !agent->m_queued) continue;
        // Cleared before the enabled test, so that a dropped agent can queue again later.
        agent->m_queued = false;
        if (!agent->IsActiveAndEnabled()) continue;
        agent->Plan();
        ++Queue().frameSearches;
        --budget;
    }
}

std::size_t NavAgentRegistry::QueuedRequests() { return Queue().waiting.size(); }

long NavAgentRegistry::PathSearches() { return Queue().searches; }

void NavAgentRegistry::SteerAll(float dt) {
    ServePathRequests();
    // A steer may disable or destroy agents: walk a copy, kept between frames.
    static std::vector<Ref<NavAgent>> agents;
    agents.assign(Agents().begin(), Agents().end());
    for (auto& a : agents)
        if (a && a->IsActiveAndEnabled()) a->Steer(dt);
    agents.clear();
    // Prunes only after the walk, when agents destroyed by a steer show up as empty references.
    std::erase_if(Agents(), [](const Ref<NavAgent>& r) { return !r; });
}

void NavAgentRegistry::RepathAll() {
    for (auto& a : Agents())
        if (a && (a->HasPath() || a->m_queued)) {
            // Planning here also answers a waiting request, because Plan reads the newest
            // m_destination. The queue entry is now stale and is swept out below.
            a->m_queued = false;
            a->Plan();
        }
    std::erase_if(Queue().waiting, [](const Ref<NavAgent>& r) { return !r || !r->m_queued; });
}

void NavAgentRegistry::Clear() {
    Agents().clear();
    Queue() = PathQueue{};
}

// Records the target, mask and position the search was made for, which CorridorHolds and
// SetDestination compare against later. On failure the corners are emptied, so the agent has no
// corridor.
bool NavAgent::Plan() {
    ++Queue().searches;
    const Vector3 from = GetTransform().Position();
    m_plannedFor = m_destination;
    m_plannedMask = areaMask;
    m_anchor = from;
    // Steering states set a destination every frame: both buffers keep their capacity.
    if (!NavMesh::CalculatePath(from, m_destination, areaMask, m_pathScratch)) {
        m_corners.clear();
        return false;
    }
    // The first corner is where the agent stands.
    m_corners.assign(m_pathScratch.begin() + (m_pathScratch.empty() ? 0 : 1), m_pathScratch.end());
    return true;
}

// Holds while there are corners left, the mask is unchanged and the agent is within
// kReplanDistance of m_anchor. Steer moves the anchor along with the agent, so its own walking
// never breaks the corridor.
bool NavAgent::CorridorHolds() const {
    // Anything but its own steps (a warp, a push) may have taken the agent off its corridor.
    const float r2 = kReplanDistance * kReplanDistance;
    return !m_corners.empty() && areaMask == m_plannedMask &&
           (GetTransform().Position() - m_anchor).SqrMagnitude() <= r2;
}

bool NavAgent::SetDestination(const Vector3& target) {
    // Brings the mesh up to date first. A rebuild replans the walking agents, so the corridor
    // tested below belongs to the current mesh.
    NavMesh::RebuildIfDirty();
    m_destination = target;
    if (CorridorHolds()) {
        // A walking agent waits its turn on its corridor.
        if ((target - m_plannedFor).SqrMagnitude() > kReplanDistance * kReplanDistance)
            NavAgentRegistry::Enqueue(this);
        return true;
    }
    // A standing agent (or one off its corridor) is served at once while the frame's ration lasts and
    // nobody waits before it; otherwise it stands in the queue (or keeps the place it has).
    if (!m_queued && Queue().waiting.empty() && RationLeft() > 0) {
        ++Queue().frameSearches;
        return Plan();
    }
    // Whatever corners remain belong to a corridor that no longer holds; without them the agent
    // stands until its turn.
    m_corners.clear();
    NavAgentRegistry::Enqueue(this);
    // The search has not run yet, so the answer rests on whether both ends lie near the mesh. It
    // does not tell whether a way connects them.
    return NavMesh::OnMesh(GetTransform().Position(), areaMask) && NavMesh::OnMesh(target, areaMask);
}

void NavAgent::ResetPath() {
    m_corners.clear();
    m_velocity = Vector3::Zero();
    // The flag spares a scan of the queue for agents that are not in it.
    if (m_queued) {
        m_queued = false;
        std::erase_if(Queue().waiting, [this](const Ref<NavAgent>& r) { return !r || r.Get() == this; });
    }
}

bool NavAgent::Warp(const Vector3& position) {
    NavMesh::RebuildIfDirty();
    NavMeshHit hit;
    // Failing here leaves both the position and the current path untouched.
    if (!NavMesh::SamplePosition(position, 2.0f, areaMask, hit)) return false;
    GetTransform().Position(hit.position);
    // The old corridor starts from the place the agent has just left, so it is dropped along with
    // any waiting request.
    ResetPath();
    return true;
}

// Adds the leg to the next corner and the legs between corners: 3 to the first corner and 4 from
// there to the last make 7.
float NavAgent::RemainingDistance() const {
    if (m_corners.empty()) return m_queued ? (m_destination - GetTransform().Position()).Magnitude() : 0.0f;
    float d = (m_corners.front() - GetTransform().Position()).Magnitude();
    for (std::size_t i = 1; i < m_corners.size(); ++i) d += (m_corners[i] - m_corners[i - 1]).Magnitude();
    return d;
}

bool NavAgent::SamplePathPosition(int, float maxDistance, NavMeshHit& hit) const {
    Vector3 pos = GetTransform().Position();
    // A negative or non-finite distance counts as 0.
    float left = std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : 0.0f;
    hit = NavMeshHit{pos, 0.0f, false};
    // While a standing agent's search waits, the straight way stands in for its path.
    const Vector3* corners = m_corners.data();
    std::size_t count = m_corners.size();
    if (count == 0 && m_queued) {
        // Treats the single destination as an array of one corner, so the loop below serves both
        // cases without a copy.
        corners = &m_destination;
        count = 1;
    }
    for (const Vector3& corner : std::span(corners, count)) {
        const float d = (corner - pos).Magnitude();
        // With maxDistance 5 and legs of 3 and 4, the first leg leaves 2 and the second stops at 2
        // / 4 of its length, with hit.distance 5. A path that ends exactly at maxDistance also
        // returns false here.
        if (d >= left) {
            // Guards against 0 / 0 when the corner coincides with the position and nothing is left
            // to walk.
            if (d > 0.0f) pos = pos + (corner - pos) * (left / d);
            hit.position = pos;
            hit.distance += left;
            return false;
        }
        left -= d;
        hit.distance += d;
        pos = corner;
    }
    hit.position = pos;
    hit.hit = true;
    return true;
}

void NavAgent::Steer(float dt) {
    // Written as negated comparisons so that NaN stops the agent too; a positive dt is also needed
    // for the division by dt below. isStopped keeps the corners, so the walk can resume later.
    if (isStopped || m_corners.empty() || !(dt > 0.0f) || !(speed > 0.0f)) {
        m_velocity = Vector3::Zero();
        return;
    }
    Transform& t = GetTransform();
    Vector3 start = t.Position(), pos = start;
    // Measured along the path rather than straight to the goal, so an agent just across a wall
    // from its target keeps walking.
    if (RemainingDistance() <= stoppingDistance) {
        m_corners.clear();
        m_velocity = Vector3::Zero();
        return;
    }
    float budget = speed * dt;
    while (budget > 0.0f && !m_corners.empty()) {
        Vector3 d = m_corners.front() - pos;
        float dist = d.Magnitude();
        // Leftover distance carries over the corner: with a budget of 0.35 and a corner 0.2 away,
        // 0.15 is spent on the next leg.
        if (dist <= budget) {
            pos = m_corners.front();
            budget -= dist;
            m_corners.erase(m_corners.begin());
        } else {
            pos = pos + d * (budget / dist);
            budget = 0.0f;
        }
    }
    Vector3 moved = pos - start;
    // Taken from the actual displacement, so it falls below speed when the path bends or ends
    // within the step.
    m_velocity = moved / dt;
    t.Position(pos);
    // Without this, CorridorHolds would take the agent's own steps for a push once they added up
    // to more than kReplanDistance.
    m_anchor = pos;
    // Dropping y keeps the agent upright on slopes, and the length test avoids facing along a step
    // too short to have a direction.
    Vector3 flat(moved.x, 0.0f, moved.z);
    if (updateRotation && flat.SqrMagnitude() > 1e-10f) t.Forward(flat);
}

void NavAgent::OnDisable() {
    // Withdraws the path and the request, so an agent enabled again starts out standing and free
    // to queue.
    ResetPath();
    NavAgentRegistry::Remove(this);
}

void NavAgent::Describe(TypeDescriber<NavAgent>& d) {
    d.Param("speed", &NavAgent::speed);
    d.Param("stoppingDistance", &NavAgent::stoppingDistance);
    d.Param("radius", &NavAgent::radius);
    d.Param("areaMask", &NavAgent::areaMask);
    d.Param("updateRotation", &NavAgent::updateRotation);
    d.Param("obstacleAvoidanceType", &NavAgent::obstacleAvoidanceType,
            {{"None", ObstacleAvoidance::None}, {"High", ObstacleAvoidance::High}});
}

}  // namespace engine
