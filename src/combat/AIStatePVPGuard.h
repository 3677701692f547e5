#pragma once
// An arena hero keeping its team site. So far it holds the site (-1: none) and the distance range.
#include "combat/AIState.h"

namespace VornQel {

class AIStatePVPGuard : public AIState {
public:
    using AIState::AIState;

    void SetGuard(int site, float minRange, float maxRange) {
        m_site = site;
        m_minRange = minRange;
        m_maxRange = maxRange;
    }

    int m_site = -1;
    float m_minRange = 0.0f;
    float m_maxRange = 0.0f;
};

}  // namespace VornQel
