/*
 * Switches a two-state control and keeps groups exclusive through one list shared by the toggles.
 * Awake joins the list and sets the starting state silently, Start reports it if no change was
 * told yet, and OnDestroy leaves. Clicks and code changes meet in Set, which turns the group's
 * others off, changes this one and then notifies.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {
namespace {

std::vector<Ref<Toggle>>& Known() {
    static std::vector<Ref<Toggle>> toggles;
    return toggles;
}

}  // namespace

Toggle* Toggle::s_current = nullptr;

void Toggle::Describe(TypeDescriber<Toggle>& d) {
    d.Param("group", &Toggle::m_group);
    d.Param("startsActive", &Toggle::m_startsActive);
    d.Param("optionCanBeNone", &Toggle::m_optionCanBeNone);
    d.Param("activeSprite", &Toggle::m_activeSprite);
    DescribeBindings(d, "onChange", &Toggle::m_onChange);
    d.Message("OnClick", &Toggle::OnClick);
}

void Toggle::Awake() {
    Known().emplace_back(this);
    Set(m_startsActive, false);
}

void Toggle::Start() {
    if (m_value && !m_notified) Notify();
}

void Toggle::OnDestroy() {
    std::erase_if(Known(), [this](const Ref<Toggle>& t) { return !t || t.Get() == this; });
}

void Toggle::Value(bool on) { Set(on, true); }

void Toggle::OnClick() {
    if (!IsActiveAndEnabled()) return;
    if (m_value && m_group != 0 && !m_optionCanBeNone) return;
    Value(!m_value);
}

Toggle* Toggle::GetActiveToggle(int group) {
    for (const auto& t : Known())
        if (t && t->m_group == group && t->m_value) return t.Get();
    return nullptr;
}

void Toggle::Reset() {
    Known().clear();
    s_current = nullptr;
}

void Toggle::Set(bool on, bool notify) {
    // A silent call with on already true carries on: a toggle switched on before Awake was not yet
    // in the list, so others in its group may have gone on since.
    if (on == m_value && (notify || !on)) {
        ShowState();
        return;
    }
    Ref<Toggle> self(this);
    if (on && m_group != 0) {
        // The others first, so that the group never has two on while a handler looks.
        const std::vector<Ref<Toggle>> others = Known();
        for (const auto& t : others)
            if (t && t != self && t->m_group == m_group && t->m_value) t->Set(false, notify);
        // A handler of another toggle may have destroyed this one.
        if (!self) return;
    }
    m_value = on;
    ShowState();
    if (notify) Notify();
}

void Toggle::Notify() {
    m_notified = true;
    Toggle* previous = s_current;
    s_current = this;
    // Copied first, since a code handler may destroy this toggle before the bindings run.
    const Bindings bindings = m_onChange;
    InvokeCopy(onChange);
    InvokeBindings(bindings);
    s_current = previous;
}

void Toggle::ShowState() {
    if (Widget* w = m_activeSprite.Get()) w->Alpha(m_value ? 1.0f : 0.0f);
}

}  // namespace engine::ui
