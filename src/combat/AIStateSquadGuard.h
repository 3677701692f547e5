#pragma once
// "SquadGuard": in squad mode a hero holds its formation point around the squad leader (idle there, or
// moving back to it) and, independently, fires with the squad: its three child states attack, get ready
// between bursts and reload.
#include <memory>
#include <string>

#include "combat/AIState.h"
#include "data/NumberSection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Player;
class SquadController;

// Firing with the squad: aims where the leader aims, at its own target in range, or at the nearest
// enemy ahead of the squad, and runs the weapon's fire cycle.
class AIStateSquadAttack : public AIState {
public:
    AIStateSquadAttack(QelActiveObject* owner, std::string stateName, Controller stateController);

    void SetSite(int squadSite) { m_squadSite = squadSite; }

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    Player* m_character = nullptr;
    engine::Ref<engine::CharacterController> m_characterController;
    SquadController* m_squadController = nullptr;
    float m_time = 0.0f;
    engine::Vector3 m_targetPosition;
    int m_squadSite = 0;
    float m_emitTime = 0.0f;
    float m_emitTimer = -1.0f;  // -1: the shot is done, waiting for the weapon's permit
    int m_animCount = 0;        // "Shoting" variants of the weapon
    float m_originalSpeed = 0.0f;
    float m_reduceSpeed = 0.0f;
    std::string animHurt;

private:
    void stateToAttack();
    // false on the paths that end the update before the hero turns.
    bool Aim();
    void UpdateFireCycle(float deltaTime);
    void ReplayShoot();
};

// The aiming pose after a burst; finished once its clip has played.
class AIStateSquadFireReady : public AIState {
public:
    AIStateSquadFireReady(QelActiveObject* owner, std::string stateName, Controller stateController);

    void SetSite(int squadSite) { m_squadSite = squadSite; }
    bool Finish() const { return m_finish; }

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    Player* m_character = nullptr;
    engine::Ref<engine::CharacterController> m_characterController;
    SquadController* m_squadController = nullptr;
    int m_squadSite = 0;

private:
    bool m_finish = false;
};

// The reload on the upper body; finished once the weapon's reload time has passed.
class AIStateSquadReload : public AIState {
public:
    AIStateSquadReload(QelActiveObject* owner, std::string stateName, Controller stateController);

    void SetSite(int squadSite) { m_squadSite = squadSite; }
    bool Finish() const { return m_finish; }

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    Player* m_character = nullptr;
    engine::Ref<engine::CharacterController> m_characterController;
    SquadController* m_squadController = nullptr;
    int m_squadSite = 0;

private:
    bool m_finish = false;
};

class AIStateSquadGuard : public AIState {
public:
    enum class Phase { Idle = 0, Attack = 1, Move = 2, MoveAttack = 3, Reload = 4, FireReady = 5 };
    enum class SubState { None = 0, Attack = 1, Reload = 2, FireReady = 3 };

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // A hero starts moving to its formation point from this distance on (and stops within half of it).
        float followDistance = 0.8f;
    };
    static Statics s_statics;
    static void ResetStatics();

    AIStateSquadGuard(QelActiveObject* owner, std::string stateName, Controller stateController);

    // The squad site of the state and its three children.
    void SetGuard(int squadSite);
    // The reload child's animation speed.
    void ReloadAnimSpeed(float speed);
    float ReloadAnimSpeed() const;
    void ChangeState(Phase phase);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    bool NeedFindSeat() const { return m_needFindSeat; }
    void NeedFindSeat(bool value) { m_needFindSeat = value; }
    Phase GetPhase() const { return m_phase; }
    SubState GetSubState() const { return m_subState; }

    Phase m_phase = Phase::Idle;
    SubState m_subState = SubState::None;
    Player* m_character = nullptr;
    QelActiveObject* m_aroundTarget = nullptr;
    engine::Ref<engine::CharacterController> m_characterController;
    SquadController* m_squadController = nullptr;
    NumberSection<float> m_range;
    NumberSection<float> m_stayTime;
    float m_fCurrentStayTime = 0.0f;
    float m_time = 0.0f;
    engine::Vector3 m_targetPosition;
    float m_guardDistance = 3.0f;
    bool m_bMoveAttack = false;
    int m_squadSite = 0;
    float m_emitTime = 0.0f;
    float m_emitTimer = 0.0f;
    std::shared_ptr<AIStateSquadAttack> m_subStateAttack;
    std::shared_ptr<AIStateSquadFireReady> m_subStateFireReady;
    std::shared_ptr<AIStateSquadReload> m_subStateReload;

private:
    void stateToIdle();
    void stateToMove();
    void ChangeSubState(SubState subState);
    // The formation point of this hero's site; false without a leader or for a site it does not have.
    bool FormationPoint(engine::Vector3& point) const;
    void UpdateIdle();
    void UpdateMove(float deltaTime);
    void UpdateFire();

    bool m_needFindSeat = false;
};

inline AIStateSquadGuard::Statics AIStateSquadGuard::s_statics;
inline void AIStateSquadGuard::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
