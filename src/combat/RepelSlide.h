#pragma once
// The slide of a knock-back or a fall, shared by the states that play one: the distance covered over
// the time along the direction, counted on m_timer.
#include "engine/math/Vector3.h"

namespace VornQel {

struct RepelSlide {
    // Marks that a slide is to be played; a time of 0 gives no slide rather than a division by zero.
    void SetRepel(float distance, float time, const engine::Vector3& direction) {
        m_distance = distance;
        m_time = time;
        m_direction = direction;
        m_speed = time > 0.0f ? distance / time : 0.0f;
        m_bRepel = true;
        // The timer may still hold a finished count (a revival) of an earlier fall.
        m_timer = 0.0f;
    }

    float m_distance = 0.0f;
    float m_time = 0.0f;
    float m_speed = 0.0f;
    engine::Vector3 m_direction;
    float m_timer = 0.0f;
    bool m_bRepel = false;
};

}  // namespace VornQel
