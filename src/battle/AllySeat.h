#pragma once
// A ring of angular seats around a centre. Companions take a free seat at random, so that the allies
// following the controlled hero spread around it instead of piling up behind it.
#include <vector>

#include "data/NumberSection.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class AllySeat {
public:
    // count seats of 360 / count whole degrees each, all free. A count below 1 makes one seat, so that a
    // battle without player-side objects still has a ring to draw from.
    void Init(int count);
    // Frees the seat unless it is already free or is no seat of the ring.
    void AddSeat(int seatid);
    // A unit vector on the ground towards a random angle of a seat: of curSeat when searchInCurrSeat,
    // else of a newly drawn free seat, which replaces curSeat (the old one is freed). A full ring is
    // freed first.
    engine::Vector3 GetSeatAndPosition(int& curSeat, bool searchInCurrSeat);

    const std::vector<NumberSection<float>>& Sections() const { return m_sections; }
    const std::vector<int>& FreeSeats() const { return m_seats; }

    int seatCount = 0;

private:
    std::vector<NumberSection<float>> m_sections;
    std::vector<int> m_seats;
};

}  // namespace VornQel
