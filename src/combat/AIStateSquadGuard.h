#pragma once
// A squad member keeping its formation slot around the squad leader. So far it holds the slot and the
// animation speed of its reload child.
#include "combat/AIState.h"

namespace VornQel {

class AIStateSquadGuard : public AIState {
public:
    using AIState::AIState;

    void SetGuard(int squadSite) { m_squadSite = squadSite; }
    void ReloadAnimSpeed(float speed) { m_reloadAnimSpeed = speed; }
    float ReloadAnimSpeed() const { return m_reloadAnimSpeed; }

    int m_squadSite = 0;
    float m_reloadAnimSpeed = 1.0f;
};

}  // namespace VornQel
