/*
 * Steps a state and the chain of children pushed beneath it. Each update goes down to the deepest
 * child first, then back up, and on the way a child can be replaced, ended or can hold back its
 * parent's own update. Changes asked for through Switch are only recorded, and whoever drives the
 * state acts on them after its step. States must be owned by shared_ptr, since an update takes a
 * reference to itself.
 */
#include "combat/AIState.h"

#include "engine/core/Log.h"

namespace VornQel {

AIState::AIState(QelActiveObject* owner, std::string stateName, Controller stateController)
    : name(std::move(stateName)), controller(stateController), m_activeObject(owner) {}

void AIState::OnEnter() {
    if (m_customFunc) m_customFunc(AIPhase::Enter);
}

void AIState::OnExit() {
    if (m_customFunc) m_customFunc(AIPhase::Exit);
}

void AIState::OnUpdate(float) {
    if (m_customFunc) m_customFunc(AIPhase::Update);
}

void AIState::Exit() {
    if (std::shared_ptr<AIState> child = m_childState) {
        child->Exit();
        child->m_root = nullptr;
        m_childState.reset();
    }
    // Counted before OnExit, so an Update still on the stack sees that its state has ended.
    m_exitCount += 1;
    OnExit();
}

void AIState::Update(float deltaTime) {
    // Kept alive for the whole step: a callback may replace or drop this state meanwhile.
    std::shared_ptr<AIState> self = shared_from_this();
    const unsigned exits = m_exitCount;
    // Clears any request left from before this step, so a request has to be made during the step
    // to count.
    NextState(self);
    m_continueUpdate = true;
    // The child first.
    if (std::shared_ptr<AIState> child = m_childState) {
        child->Update(deltaTime);
        if (m_exitCount != exits) return;  // ended from inside the child's step: nothing more runs here
        if (std::shared_ptr<AIState> current = m_childState) {
            // A false flag travels upward: a grandchild that clears its own stops the child's
            // OnUpdate and then this one. Each Update sets it to true again, so a child must clear
            // it every step.
            m_continueUpdate = current->m_continueUpdate;
            std::shared_ptr<AIState> next = current->NextState();
            if (next != current) {
                current->Exit();
                current->m_root = nullptr;
                m_childState = next;
                if (next) next->Enter();
            }
        }
    }
    if (m_continueUpdate) OnUpdate(deltaTime);
}

// The old child's exit completes before the new child enters. A null child therefore acts as a
// plain Pop.
void AIState::Push(std::shared_ptr<AIState> child) {
    Pop();
    if (!child) return;
    m_childState = child;
    child->m_root = this;
    child->Enter();
}

void AIState::Pop() {
    if (std::shared_ptr<AIState> child = m_childState) {
        child->Exit();
        child->m_root = nullptr;
        m_childState.reset();
    }
}

void AIState::Switch(std::shared_ptr<AIState> state) {
    if (!state) return;
    if (m_root) {
        engine::Log::Info("66666666666666  : " + m_root->name + "    this.name : " + name);
        m_root = nullptr;
        NextState(nullptr);
    } else {
        NextState(std::move(state));
    }
}

std::shared_ptr<AIState> AIState::NextState() {
    if (m_nextIsSelf) return shared_from_this();
    return m_nextState;
}

void AIState::NextState(std::shared_ptr<AIState> state) {
    // Wanting no change is kept as a flag because a shared_ptr to itself would keep the state
    // alive for good.
    m_nextIsSelf = state.get() == this;
    m_nextState = m_nextIsSelf ? nullptr : std::move(state);
}

void AIState::ReleaseLinks() {
    // The links are moved out before the recursion, so two states that point at each other meet
    // empty links on the second visit and the walk ends. No exit phase runs here.
    std::shared_ptr<AIState> child = std::move(m_childState);
    std::shared_ptr<AIState> next = std::move(m_nextState);
    m_childState.reset();
    m_nextState.reset();
    if (child) child->ReleaseLinks();
    if (next) next->ReleaseLinks();
}

}  // namespace VornQel
