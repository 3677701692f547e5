#pragma once
// The seats around the controlled hero that AI heroes take, each an angle sector. So far it holds the
// seats and their free list; the choice of a seat and a place in it comes with the squad.
#include <algorithm>
#include <vector>

namespace VornQel {

class AllySeat {
public:
    // count seats, all free; never fewer than one, so that a seat can always be drawn.
    void Init(int count) {
        m_seatCount = std::max(count, 1);
        m_freeSeats.clear();
        for (int i = 0; i < m_seatCount; ++i) m_freeSeats.push_back(i);
    }
    int SeatCount() const { return m_seatCount; }
    const std::vector<int>& FreeSeats() const { return m_freeSeats; }

private:
    int m_seatCount = 0;
    std::vector<int> m_freeSeats;
};

}  // namespace VornQel
