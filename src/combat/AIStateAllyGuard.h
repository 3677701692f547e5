#pragma once
// "Guard": a teammate keeps a seat on the ring around the controlled hero. It walks to the seat
// (shooting with its upper body on the way), stays there for a while, fires at enemies within reach
// while the stay lasts, then takes a new angle in its seat; it runs after the controlled hero
// ("AllyFollow") when that one is farther than the guard distance.
#include "combat/AIState.h"
#include "data/NumberSection.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Player;

class AIStateAllyGuard : public AIState {
public:
    enum class Phase { Idle = 0, Attack = 1, Move = 2, Stay = 3 };

    AIStateAllyGuard(QelActiveObject* owner, std::string stateName, Controller stateController);

    // The two range arguments are not used: the seat distance and stay ranges are fixed.
    void SetGuard(QelActiveObject* aroundTarget, float minRange, float maxRange);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    bool NeedFindSeat() const { return m_needFindSeat; }
    void NeedFindSeat(bool value) { m_needFindSeat = value; }

    Phase m_phase = Phase::Stay;
    Player* m_character = nullptr;
    QelActiveObject* m_aroundTarget = nullptr;
    bool bAttackControlPlaysTarget = false;
    NumberSection<float> m_range;     // distance of the seat point from the guarded hero
    NumberSection<float> m_stayTime;  // seconds
    float m_fCurrentStayTime = 0.0f;
    float m_time = 0.0f;
    engine::Vector3 m_targetPosition;
    float m_guardDistance = 10.0f;
    bool m_bMoveAttack = false;

private:
    void stateToMove(bool searchPosInCurrSeat);
    void stateToStay();
    void stateToAttack();
    void UpdateMove(float deltaTime);

    bool m_needFindSeat = false;
};

}  // namespace VornQel
