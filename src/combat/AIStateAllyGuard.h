#pragma once
// A teammate guarding around an object (the controlled hero). So far it holds whom it guards and the
// distance range.
#include "combat/AIState.h"

namespace VornQel {

class AIStateAllyGuard : public AIState {
public:
    using AIState::AIState;

    void SetGuard(QelActiveObject* aroundTarget, float minRange, float maxRange) {
        m_target = aroundTarget;
        m_minRange = minRange;
        m_maxRange = maxRange;
    }

    QelActiveObject* m_target = nullptr;
    float m_minRange = 0.0f;
    float m_maxRange = 0.0f;
};

}  // namespace VornQel
