#pragma once
// A companion following a target at a distance. So far it holds whom it follows and how far.
#include "combat/AIState.h"

namespace VornQel {

class AIStateFollow : public AIState {
public:
    using AIState::AIState;

    void SetFollow(QelActiveObject* target, float targetRange) {
        m_target = target;
        m_targetRange = targetRange;
    }

    QelActiveObject* m_target = nullptr;
    float m_targetRange = 0.0f;
};

}  // namespace VornQel
