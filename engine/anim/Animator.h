#pragma once
// A tiny state machine over timed states, driven by int parameters and triggers. Only layer 0 exists.
// Written in documents as
//   <Animator defaultState="Idle">
//     <State name="Idle" length="1" loop="true"/>
//     <State name="Shake" length="0.5"/>
//     <Transition from="Any" to="Shake" trigger="quake" int="quakeId" equals="1"/>
//     <Transition from="Shake" to="Idle" atEnd="true"/>
//   </Animator>
// States come before the transitions that name them; the default state is the first one unless named.
//
// At the frame's animation step (scaled time), while enabled: the first transition in document order
// whose conditions all hold switches state (one per frame) and consumes its trigger; then the current
// state's time advances. Conditions: the trigger is set, the int parameter equals the value, the state
// has reached its end (normalised time >= 1). "Any" matches every state, but re-enters the current state
// only through a trigger, so that an int condition cannot restart a state every frame. Normalised time
// grows past 1 (loops count their cycles, others have ended). Enabling the component restarts the
// default state; parameters and triggers are kept.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;  // empty when there is no state
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
    };
    struct Transition {
        std::string from;  // a state name or "Any"
        std::string to;
        std::string trigger;
        std::string intParameter;
        int equals = 0;
        bool atEnd = false;
    };
    // The machine's data, shared by a template and its copies.
    struct Controller {
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    Animator();
    ~Animator() override;

    // Unknown parameters read 0.
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Layer 0 only; another layer gives an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    static void Describe(TypeDescriber<Animator>& d);

protected:
    void OnEnable() override;

private:
    static void AdvanceComponent(Component& c, float dt);
    void Advance(float dt);
    void Enter(int state);
    int FindState(std::string_view name) const;
    Controller& EditController();

    std::shared_ptr<Controller> m_controller;
    std::string m_defaultState;
    std::map<std::string, int, std::less<>> m_integers;
    std::vector<std::string> m_triggers;
    int m_current = -1;
    float m_time = 0.0f;
};

}  // namespace engine
