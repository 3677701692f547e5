#pragma once
// "FindSeat": a teammate that has caught up with the controlled hero walks to a free seat of the ring
// around it, shooting on the way, and then guards from there ("Guard"); it runs after the controlled
// hero again ("AllyFollow") when that one gets away.
#include "combat/AIState.h"
#include "data/NumberSection.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Player;

class AIStateAllyFindSeat : public AIState {
public:
    enum class Phase { Move = 0, Stay = 1 };

    AIStateAllyFindSeat(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    Phase m_phase = Phase::Move;
    Player* m_character = nullptr;
    QelActiveObject* m_aroundTarget = nullptr;
    engine::Vector3 m_targetPosition;
    float m_time = 0.0f;
    float m_findTime = 0.0f;  // the search gives up after this time
    NumberSection<float> m_range;
    bool m_attack = false;

private:
    void UpdateAttack();
};

}  // namespace VornQel
