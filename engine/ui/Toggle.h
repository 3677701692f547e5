#pragma once
// An on/off widget behaviour (check box, tab, radio option). Toggles that share a non-zero group form a
// radio set: at most one is on, and turning one on turns the others off first. A toggle joins its group
// when it wakes (its object's first activation).
//
// Every change notifies, whether it came from a click or from code: Toggle::Current() is the toggle that
// changed while its onChange handlers (code ones, then document ones) run. So turning on b in a group
// where a is on notifies a (now off) and then b (now on). Setting the value a toggle already has
// notifies nothing. A toggle that starts on notifies once when it starts (unless code changed it
// before), so that listeners see the initial choice; before that it reads as on without notifying.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Toggle : public Component {
    ENGINE_COMPONENT(Toggle)
public:
    int m_group = 0;  // 0: no group
    bool m_startsActive = false;
    bool m_optionCanBeNone = false;  // in a group, a click may turn the only active toggle off
    Ref<Widget> m_activeSprite;      // shown (alpha 1) while on, hidden (alpha 0) while off
    Event<> onChange;
    Bindings m_onChange;

    bool Value() const { return m_value; }
    void Value(bool on);

    // The toggle whose change handlers are running; nullptr outside them.
    static Toggle* Current() { return s_current; }
    // The toggle that is on in the group; nullptr when none is.
    static Toggle* GetActiveToggle(int group);
    // Forgets the toggles known to groups and the current toggle.
    static void Reset();

    // The event system's click: flips the value (a radio option that is on stays on).
    void OnClick();

    static void Describe(TypeDescriber<Toggle>& d);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void Notify();
    void ShowState();

    bool m_value = false;
    bool m_notified = false;  // a change was told before Start
    static Toggle* s_current;
};

}  // namespace engine::ui
