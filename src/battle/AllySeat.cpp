/*
 * Init cuts the circle into equal sections and lists their seats as free; GetSeatAndPosition draws
 * from that list and turns the seat's section into a random direction.
 */
#include "battle/AllySeat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace VornQel {

void AllySeat::Init(int count) {
    seatCount = std::max(count, 1);
    // Whole division drops the remainder: 7 seats get 51 degrees each, leaving 357 to 360 in no
    // section.
    const int width = 360 / seatCount;
    m_sections.clear();
    m_seats.clear();
    for (int i = 0; i < seatCount; ++i) {
        m_sections.emplace_back(static_cast<float>(width * i), static_cast<float>(width * (i + 1)));
        m_seats.push_back(i);
    }
}

void AllySeat::AddSeat(int seatid) {
    // A companion that holds no seat yet (-1) has nothing to give back.
    if (seatid < 0 || seatid >= seatCount) return;
    if (std::find(m_seats.begin(), m_seats.end(), seatid) == m_seats.end()) m_seats.push_back(seatid);
}

engine::Vector3 AllySeat::GetSeatAndPosition(int& curSeat, bool searchInCurrSeat) {
    // This also covers a ring never set up: a seatCount of 0 becomes one seat.
    if (m_seats.empty()) Init(seatCount);
    int section = curSeat;
    if (!searchInCurrSeat) {
        const int pick = engine::Random::Range(0, static_cast<int>(m_seats.size()));
        const int seat = m_seats[static_cast<std::size_t>(pick)];
        // The old seat goes back after the draw, so it cannot be picked again at once unless the
        // refill above had freed it.
        AddSeat(curSeat);
        curSeat = seat;
        m_seats.erase(std::find(m_seats.begin(), m_seats.end(), seat));
        section = seat;
    }
    // A seat that is not on the ring (none taken yet) gives the first section.
    if (section < 0 || section >= static_cast<int>(m_sections.size())) section = 0;
    const NumberSection<float>& range = m_sections[static_cast<std::size_t>(section)];
    const float t = engine::Random::Range(range.left, range.right) * engine::Math::kDeg2Rad;
    return {std::cos(t), 0.0f, std::sin(t)};
}

}  // namespace VornQel
