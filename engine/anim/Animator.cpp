/*
 * Runs a state machine whose states and transitions sit in a Controller shared between copies,
 * while the current state, its time, the integers and the triggers belong to each Animator.
 * Describe fills the Controller from child elements, OnEnable enters the starting state, and the
 * animation phase then calls Advance through AdvanceComponent. States are referred to by index
 * into the Controller, with -1 for none, and by name in transitions. Game code influences the
 * machine by setting integers and triggers, which Advance reads on its next call.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationPhase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ValueText.h"

namespace engine {
namespace {

constexpr std::string_view kAnyState = "Any";

// The document loader adds the element's line.
std::string At(const DocumentNode& node, const std::string& what) { return node.name + ": " + what; }

}  // namespace

Animator::Animator() { detail::AnimationPhase::Add(this, &Animator::AdvanceComponent); }

// The phase keeps a bare pointer to this component, so it has to be taken out here, even when
// destruction happens in the middle of the phase's walk.
Animator::~Animator() { detail::AnimationPhase::Remove(this); }

void Animator::Describe(TypeDescriber<Animator>& d) {
    d.Param("defaultState", &Animator::m_defaultState);
    // The machine travels with copies as a parameter; documents write it as child elements.
    d.Custom(
        "controller",
        [](Animator&, std::string_view, ValueContext&) {
            return std::string("states and transitions are written as <State> and <Transition> elements");
        },
        [](const Animator& src, Animator& dst, const CloneMap&) { dst.m_controller = src.m_controller; });
    // Elements are checked as they arrive, against the states read so far. An error text rejects
    // the element before anything is added to the machine.
    d.Elements([](Animator& a, const DocumentNode& node, ValueContext&) -> std::string {
        if (node.name == "State") {
            State s;
            for (const auto& [key, value] : node.attributes) {
                bool ok = true;
                if (key == "name")
                    s.name = value;
                else if (key == "length")
                    ok = ParseValue(value, s.length) && std::isfinite(s.length) && s.length >= 0.0f;
                else if (key == "loop")
                    ok = ParseValue(value, s.loop);
                else
                    return At(node, "unknown attribute " + key);
                if (!ok) return At(node, "malformed " + key + " \"" + value + "\"");
            }
            // Any is reserved because a transition's from uses it as the wildcard; a state of that
            // name could not be told apart from it.
            if (s.name.empty() || s.name == kAnyState) return At(node, "a state needs a name other than Any");
            if (a.FindState(s.name) >= 0) return At(node, "state " + s.name + " declared twice");
            a.EditController().states.push_back(std::move(s));
            return {};
        }
        if (node.name == "Transition") {
            Transition t;
            // Remembers that equals was written, since its default 0 is also a valid value to
            // compare with.
            bool hasEquals = false;
            for (const auto& [key, value] : node.attributes) {
                bool ok = true;
                if (key == "from")
                    t.from = value;
                else if (key == "to")
                    t.to = value;
                else if (key == "trigger")
                    t.trigger = value;
                else if (key == "int")
                    t.intParameter = value;
                else if (key == "equals")
                    ok = hasEquals = ParseValue(value, t.equals);
                else if (key == "atEnd")
                    ok = ParseValue(value, t.atEnd);
                else
                    return At(node, "unknown attribute " + key);
                if (!ok) return At(node, "malformed " + key + " \"" + value + "\"");
            }
            // A missing from or to is caught here as well: it stays empty, and no state has an
            // empty name.
            if (t.from != kAnyState && a.FindState(t.from) < 0)
                return At(node, "unknown state \"" + t.from + "\"");
            if (a.FindState(t.to) < 0) return At(node, "unknown state \"" + t.to + "\"");
            // True when just one of the two is present. With int but no equals it compares false
            // with true and fails; with both or neither the sides are equal and it passes.
            if (t.intParameter.empty() != !hasEquals) return At(node, "int and equals go together");
            a.EditController().transitions.push_back(std::move(t));
            return {};
        }
        return "unknown element " + node.name + " in Animator";
    });
}

Animator::Controller& Animator::EditController() {
    // Copies share the machine; a document only ever edits the one it is building.
    if (!m_controller || m_controller.use_count() > 1)
        m_controller = std::make_shared<Controller>(m_controller ? *m_controller : Controller{});
    return *m_controller;
}

// Returns -1 when there is no machine or no such state. Describe only appends states, so an index
// once found keeps its meaning.
int Animator::FindState(std::string_view name) const {
    if (!m_controller) return -1;
    const auto& states = m_controller->states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Reading does not create the parameter.
int Animator::GetInteger(std::string_view name) const {
    auto it = m_integers.find(name);
    return it == m_integers.end() ? 0 : it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto it = m_integers.find(name); it != m_integers.end())
        it->second = value;
    else
        m_integers.emplace(std::string(name), value);
}

// A trigger is either set or not: setting it twice before a transition takes it still allows only
// one transition.
void Animator::SetTrigger(std::string_view name) {
    if (std::find(m_triggers.begin(), m_triggers.end(), name) == m_triggers.end())
        m_triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(m_triggers, std::string(name)); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || m_current < 0) return info;
    // m_current is 0 or more only after OnEnable found a machine with states, so the pointer and
    // index are valid here. The ratio is not wrapped: 1.5 seconds in a state of length 0.5 reads
    // 3.
    const State& s = m_controller->states[static_cast<std::size_t>(m_current)];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    // A zero-length state has ended as soon as it is entered.
    info.normalizedTime = s.length > 0.0f ? m_time / s.length : 1.0f;
    return info;
}

void Animator::OnEnable() {
    // Cleared first, so that without states the component stays at -1 and Advance does nothing.
    m_current = -1;
    if (!m_controller || m_controller->states.empty()) return;
    // A default state name that matches nothing falls back to the first state instead of failing.
    int first = m_defaultState.empty() ? 0 : FindState(m_defaultState);
    Enter(first < 0 ? 0 : first);
}

void Animator::Enter(int state) {
    m_current = state;
    m_time = 0.0f;
}

void Animator::AdvanceComponent(Component& c, float dt) { static_cast<Animator&>(c).Advance(dt); }

void Animator::Advance(float dt) {
    if (m_current < 0) return;
    const Controller& controller = *m_controller;
    const std::string& current = controller.states[static_cast<std::size_t>(m_current)].name;
    for (const Transition& t : controller.transitions) {
        const bool any = t.from == kAnyState;
        if (!any && t.from != current) continue;
        // Without this an untriggered Any transition would enter its own target again each frame
        // and hold its time near 0.
        if (any && t.to == current && t.trigger.empty()) continue;
        auto trigger = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
        if (!t.trigger.empty() && trigger == m_triggers.end()) continue;
        if (!t.intParameter.empty() && GetInteger(t.intParameter) != t.equals) continue;
        // Tests the time before this frame's dt is added. With length 0.5 and steps of 0.2, the
        // fourth call is the first to see 0.6 and may leave the state.
        if (t.atEnd && GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) continue;
        // Only the transition taken uses up its trigger; a trigger whose other conditions fail
        // stays set for later frames.
        if (!t.trigger.empty()) m_triggers.erase(trigger);
        Enter(FindState(t.to));
        break;
    }
    // Also applies to a state entered just above, so its first frame ends at dt, not at 0.
    m_time += dt;
}

}  // namespace engine
