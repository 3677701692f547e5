#pragma once
// "Avoid": a reloading arena hero steps back to a point behind itself and waits there; the state never
// ends itself (its parent ends it).
#include "combat/AIState.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Character;

class AIStateAvoid : public AIState {
public:
    AIStateAvoid(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    Character* m_character = nullptr;
    engine::Vector3 m_targetPosition;

private:
    // Set once the hero has stopped at the point, so that the stop (and its idle clip) runs once.
    bool m_stopped = false;
};

}  // namespace VornQel
