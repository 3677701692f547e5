#pragma once
// Where a walker steered by a stick heads on its way to a goal: the goal itself while the nav mesh's way
// to it runs straight, else the next corner of the way round what stands between. The way is planned
// again after a while or once the goal moved; a corner the walker comes no nearer to is passed over.
// Without a nav mesh the goal is the answer.
#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"

namespace qelapp {

class WayFollower {
public:
    // The way is planned again after this many frames, or sooner once the goal moved this far (metres).
    static constexpr long kReplanFrames = 30;
    static constexpr float kReplanMove = 2.0f;
    // A corner this near counts as reached.
    static constexpr float kCornerReach = 1.0f;
    // A corner the walker came no nearer to (by kProgress) for kStuckFrames is passed over: something
    // the nav mesh does not know of stands before it.
    static constexpr long kStuckFrames = 20;
    static constexpr float kProgress = 0.25f;

    // The point to head for from `at`, for a walker of the radius `width`, in frame `frame` (frames
    // count up from the last Reset).
    engine::Vector3 Next(const engine::Vector3& at, const engine::Vector3& goal, float width, long frame);
    // Forgets the way (a new battle).
    void Reset() { *this = {}; }
    // The corners of the way planned last (the first is where it was planned from), as widened.
    const std::vector<engine::Vector3>& Corners() const { return m_corners; }

    // The nav mesh's ways pass corners at the width of its own walker; a wider one would catch on them,
    // so each turn moves out from what it bends round (to the outside of the turn) by `extra`.
    static void Widen(std::vector<engine::Vector3>& corners, float extra);

private:
    std::vector<engine::Vector3> m_corners;
    std::size_t m_next = 0;
    engine::Vector3 m_goal;
    long m_plannedAt = -1;  // -1: not planned since the last Reset
    // How near the walker came to the next corner, and when.
    float m_nearest = 0.0f;
    long m_nearestAt = 0;
};

}  // namespace qelapp
