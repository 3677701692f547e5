#pragma once
// The entrance of a freshly spawned enemy: its "Appear" clip plays once, then the default state.
#include "combat/AIState.h"

namespace VornQel {

class AIStateBorn : public AIState {
public:
    AIStateBorn(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    float m_timer = 0.0f;

private:
    void TakeClip();
};

}  // namespace VornQel
