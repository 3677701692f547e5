#pragma once
// "GuardPVP": an arena hero (or a hero turned against its team) picks an opponent (the one at its own
// team site, else the nearest or the last one standing; a turned hero a random one), stays, shoots while
// the stay lasts, wanders off behind itself shooting with its upper body, and closes in ("AllyFollow")
// when the opponent is out of range.
#include "combat/AIState.h"
#include "data/NumberSection.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Player;

class AIStatePVPGuard : public AIState {
public:
    enum class Phase { Idle = 0, Attack = 1, Move = 2, Stay = 3 };

    AIStatePVPGuard(QelActiveObject* owner, std::string stateName, Controller stateController);

    // The site (the hero's team site; -1 for a hero turned against its team) and a range that is only
    // stored.
    void SetGuard(int site, float minRange, float maxRange);
    void SetAroundTarget(QelActiveObject* target) { m_aroundTarget = target; }
    Phase GetPhase() const { return m_phase; }

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    bool NeedFindSeat() const { return m_needFindSeat; }
    void NeedFindSeat(bool value) { m_needFindSeat = value; }

    Phase m_phase = Phase::Stay;
    Player* m_character = nullptr;
    QelActiveObject* m_aroundTarget = nullptr;  // the chosen opponent
    NumberSection<float> m_range;
    NumberSection<float> m_stayTime;  // seconds
    float m_fCurrentStayTime = 0.0f;
    float m_time = 0.0f;
    engine::Vector3 m_targetPosition;
    bool m_bMoveAttack = false;
    int siteNum = -1;

private:
    void stateToMove();
    void stateToStay();
    void stateToAttack();
    // A new opponent when there is none or it is dead; false when none is found.
    bool FindOpponent();

    bool m_needFindSeat = false;
};

}  // namespace VornQel
