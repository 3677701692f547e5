#pragma once
// A state of a battle object's hierarchical state machine. A state belongs to one owner, is registered
// on it under a name, may run one child pushed beneath it, and either overrides OnEnter, OnUpdate and
// OnExit or hands its three phases to a callback of the owner. The owner side (current, last, default
// and queued states, requests and switches) lives in QelActiveObject.
#include <functional>
#include <memory>
#include <string>

namespace VornQel {

class QelActiveObject;

class AIState : public std::enable_shared_from_this<AIState> {
public:
    enum class Controller { Player = 0, System = 1 };
    enum class AIPhase { Enter = 0, Update = 1, Exit = 2 };
    using CustomFunc = std::function<void(AIPhase)>;

    AIState(QelActiveObject* owner, std::string stateName, Controller stateController);
    AIState(const AIState&) = delete;
    AIState& operator=(const AIState&) = delete;
    virtual ~AIState() = default;

    // The base forms run the callback with their phase when one is set.
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnUpdate(float deltaTime);

    void Enter() { OnEnter(); }
    // Exits the child chain first (deepest first), unlinking it, then this state.
    void Exit();
    // Resets the next state to this one, updates the child (taking over its continue flag and replacing
    // it when it asked for another state), then this state's OnUpdate unless the flag is now false.
    void Update(float deltaTime);
    // Ends the current child and runs the given one beneath this state.
    void Push(std::shared_ptr<AIState> child);
    void Pop();
    // A pushed state asks its parent to end it without a replacement; any other asks for `state`.
    void Switch(std::shared_ptr<AIState> state);

    void SetCustomFunc(CustomFunc fn) { m_customFunc = std::move(fn); }
    const std::shared_ptr<AIState>& ChildState() const { return m_childState; }
    AIState* Root() const { return m_root; }
    bool ContinueUpdate() const { return m_continueUpdate; }
    void ContinueUpdate(bool value) { m_continueUpdate = value; }
    // The state that should replace this one; this state itself when no change is wanted.
    std::shared_ptr<AIState> NextState();
    void NextState(std::shared_ptr<AIState> state);

    // Drops the links to other states, so that states pointing at each other are freed with their owner.
    void ReleaseLinks();

    QelActiveObject* Owner() const { return m_activeObject; }

    bool active = true;  // the owner refuses to change to an inactive state
    std::string name;
    std::string animName;
    std::string animName2;
    float animSpeed = 1.0f;
    Controller controller;

protected:
    CustomFunc m_customFunc;
    QelActiveObject* m_activeObject;

private:
    std::shared_ptr<AIState> m_nextState;  // unused while m_nextIsSelf
    bool m_nextIsSelf = false;
    bool m_continueUpdate = true;
    std::shared_ptr<AIState> m_childState;
    AIState* m_root = nullptr;  // the state that pushed this one
    // Counts exits, so that an update which finds its state ended by its own child goes no further.
    unsigned m_exitCount = 0;
};

}  // namespace VornQel
