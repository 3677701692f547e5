/*
 * Caps the sounds that share a group of sample names by keeping slots, each holding an object and
 * the real time at which its sound ends. Start registers the rule with the manager, whose TryPlay
 * then calls Try before a sound starts and whose TryStop calls Stop. Update releases or advances
 * slots as time passes. Try, Stop and Update each branch on the mode and share the one slot list,
 * which gets its size in Awake.
 */
#include "sound/BAudioRuleMaxTime.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "sound/BAudioManager.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

namespace {

// The same clock from which the manager computes over_time, so slot times compare directly with
// it.
double Now() { return engine::Clock::RealtimeSinceStartup(); }

// Stops the sound event on the object that holds a slot; its stop comes back through the manager.
void StopEventOf(engine::SceneObject& go) {
    if (auto* evt = go.GetComponent<IBAudioEvent>()) evt->Stop();
}

}  // namespace

void BAudioRuleMaxTime::Describe(engine::TypeDescriber<BAudioRuleMaxTime>& d) {
    d.Param("evtRefs", &BAudioRuleMaxTime::evtRefs);
    d.Param("mode", &BAudioRuleMaxTime::mode,
            {{"Default", Mode::Default}, {"Cutoff", Mode::Cutoff}, {"Upon", Mode::Upon}});
    d.Param("max", &BAudioRuleMaxTime::max);
    d.Param("judgeTime", &BAudioRuleMaxTime::judgeTime);
    d.Param("delayTime", &BAudioRuleMaxTime::delayTime);
    d.Param("usePrior", &BAudioRuleMaxTime::usePrior);
}

int BAudioRuleMaxTime::Compare(const Orbit& l, const Orbit& r) {
    if (l.time < r.time) return -1;
    if (l.time > r.time) return 1;
    return 0;
}

// The free time is later than real end times, so a freed slot sorts behind the held ones.
void BAudioRuleMaxTime::Free(Orbit& orbit) {
    orbit.evt.Reset();
    orbit.time = kFreeTime;
}

// ---- Registration ----

void BAudioRuleMaxTime::Awake() {
    // Cutoff and Upon work on fixed slot positions, so their sizes override a configured max. In
    // Default a max of 0 or less leaves no slots and refuses every sound.
    if (mode == Mode::Cutoff) max = 1;
    if (mode == Mode::Upon) max = 2;
    m_orbits.assign(static_cast<std::size_t>(std::max(max, 0)), Orbit{});
    // Converted in place, so this must run once: 200 becomes 0.2, and a second pass would make it
    // 0.0002.
    judgeTime /= 1000.0f;
    delayTime /= 1000.0f;
}

void BAudioRuleMaxTime::Start() { RegistRule(this); }

void BAudioRuleMaxTime::RegistRule(BAudioRuleMaxTime* regist) {
    std::vector<const BAudioRuleMaxTime*> walk{this};
    RegistRule(regist, walk);
}

// Expands this rule's evtRefs on behalf of `regist`, whose mode, priorities and slots apply even
// inside a nested group. A false result ends the outer levels too, while names registered before
// it stay registered.
bool BAudioRuleMaxTime::RegistRule(BAudioRuleMaxTime* regist, std::vector<const BAudioRuleMaxTime*>& walk) {
    BAudioManager* manager = BAudioManager::instance();
    if (!manager) return false;
    for (const auto& entry : evtRefs) {
        if (!entry) continue;
        // A group: the entry's own rule registers `regist` under its names.
        if (const auto* group = entry->GetComponent<BAudioRuleMaxTime>()) {
            // A group that leads back into the walk would register forever.
            if (std::find(walk.begin(), walk.end(), group) != walk.end()) {
                engine::Log::Error("BAudioRuleMaxTime " + regist->GetObject().Name() + ": the group " +
                                   entry->Name() + " leads back into the walk and is skipped");
                continue;
            }
            walk.push_back(group);
            const bool go_on = const_cast<BAudioRuleMaxTime*>(group)->RegistRule(regist, walk);
            // The walk holds just the open path, so a group listed under two siblings is not taken
            // for a loop.
            walk.pop_back();
            if (!go_on) return false;
            continue;
        }
        const std::string& name = entry->Name();
        if (regist->mode == Mode::Cutoff && regist->usePrior && !regist->AddPrior(name)) {
            engine::Log::Error("BAudioRuleMaxTime " + regist->GetObject().Name() + ": " + name +
                               " has a priority already; the registration ends here");
            return false;
        }
        manager->RegistRule(name, regist);
    }
    return true;
}

// Numbers follow registration order across nested groups, and a lower number is a higher priority:
// A, a group of B and C, then D get 0, 1, 2 and 3.
bool BAudioRuleMaxTime::AddPrior(const std::string& sample_name) {
    if (m_prior.count(sample_name)) return false;
    m_prior.emplace(sample_name, m_count++);
    return true;
}

int BAudioRuleMaxTime::QueryPrior(const std::string& sample_name) const {
    auto it = m_prior.find(sample_name);
    return it == m_prior.end() ? INT_MAX : it->second;
}

// ---- By mode ----

bool BAudioRuleMaxTime::Try(const std::string& sample_name, engine::SceneObject* go, double over_time) {
    switch (mode) {
        case Mode::Default:
            return TryDefault(go, over_time);
        case Mode::Cutoff:
            return TryCutoff(sample_name, go, over_time);
        case Mode::Upon:
            return TryUpon(go, over_time);
    }
    return true;
}

void BAudioRuleMaxTime::Stop(engine::SceneObject* go) {
    switch (mode) {
        case Mode::Default:
            StopDefault(go);
            break;
        case Mode::Cutoff:
            StopCutoff(go);
            break;
        case Mode::Upon:
            StopUpon(go);
            break;
    }
}

void BAudioRuleMaxTime::Update() {
    if (mode == Mode::Default)
        UpdateDefault();
    else if (mode == Mode::Upon)
        UpdateUpon();
}

// ---- Default: up to `max` at a time ----

bool BAudioRuleMaxTime::TryDefault(engine::SceneObject* go, double over_time) {
    // Searched from the back because sorting leaves the free slots there.
    for (auto it = m_orbits.rbegin(); it != m_orbits.rend(); ++it) {
        if (!it->IsFree()) continue;
        it->evt = go;
        it->time = over_time;
        m_dirty = true;
        return true;
    }
    return false;
}

void BAudioRuleMaxTime::StopDefault(engine::SceneObject* go) {
    for (Orbit& orbit : m_orbits)
        if (orbit.evt == go) {
            Free(orbit);
            m_dirty = true;
            return;
        }
}

void BAudioRuleMaxTime::UpdateDefault() {
    if (m_dirty) {
        // Slots whose object is gone sort with the free ones, last.
        for (Orbit& orbit : m_orbits)
            if (orbit.IsFree()) orbit.time = kFreeTime;
        std::stable_sort(m_orbits.begin(), m_orbits.end(),
                         [](const Orbit& l, const Orbit& r) { return Compare(l, r) < 0; });
        m_dirty = false;
    }
    const double now = Now();
    for (Orbit& orbit : m_orbits) {
        if (orbit.IsFree()) continue;
        // The slots are sorted by end time, so the first one still held ends the search. With an
        // end of 10.0 and a delay of 0.5, a slot is held at 10.4 and freed at 10.5.
        if (now < orbit.time + delayTime) break;
        Free(orbit);
        m_dirty = true;
    }
}

// ---- Cutoff: one sound, replaced under conditions ----

bool BAudioRuleMaxTime::TryCutoff(const std::string& sample_name, engine::SceneObject* go, double over_time) {
    if (m_orbits.empty()) return true;
    const int p = usePrior ? QueryPrior(sample_name) : 0;
    const double now = Now();
    if (!m_orbits[0].IsFree()) {
        const Orbit& current = m_orbits[0];
        // A higher priority holds until delayTime past its end.
        if (usePrior && current.prior < p && now < current.time + delayTime) return false;
        // More than judgeTime of the current sound is left.
        if (now <= current.time - judgeTime) return false;
        // The current sound gives way; its stop frees the slot through the manager.
        StopEventOf(*current.evt);
    }
    // Filled after the stop, since a sound that replaces itself would otherwise have its new claim
    // freed by StopCutoff.
    Orbit& slot = m_orbits[0];
    slot.evt = go;
    slot.time = over_time;
    slot.prior = p;
    return true;
}

void BAudioRuleMaxTime::StopCutoff(engine::SceneObject* go) {
    if (!m_orbits.empty() && m_orbits[0].evt == go) Free(m_orbits[0]);
}

// ---- Upon: one playing, one queued ----

bool BAudioRuleMaxTime::TryUpon(engine::SceneObject* go, double over_time) {
    if (m_orbits.size() < 2) return true;
    Orbit& playing = m_orbits[0];
    Orbit& queued = m_orbits[1];
    const double now = Now();
    if (playing.IsFree()) {
        playing.evt = go;
        playing.time = over_time;
        return true;
    }
    if (queued.IsFree()) {
        // Only in the last judgeTime of the playing sound; otherwise the newcomer is dropped.
        if (now >= playing.time - judgeTime) {
            queued.evt = go;
            queued.time = over_time;
        }
        // Refused even when queued, so the manager does not start it now; UpdateUpon triggers it
        // later.
        return false;
    }
    if (queued.evt == go) {
        if (now > playing.time + delayTime) {
            playing.evt = go;
            playing.time = over_time;
            Free(queued);
            return true;
        }
        return false;
    }
    return false;
}

void BAudioRuleMaxTime::StopUpon(engine::SceneObject* go) {
    // Stopping the playing sound also drops the queued one. Stopping a sound that is merely queued
    // changes nothing, which lets UpdateUpon stop it without losing its place.
    if (m_orbits.size() < 2 || !(m_orbits[0].evt == go)) return;
    Free(m_orbits[0]);
    Free(m_orbits[1]);
}

void BAudioRuleMaxTime::UpdateUpon() {
    if (m_orbits.size() < 2) return;
    // With an end of 10.0 and a delay of 0.3, the queued sound asks on each frame after 10.0 and
    // is refused until the first frame past 10.3.
    if (m_orbits[0].IsFree() || Now() <= m_orbits[0].time) return;
    if (m_orbits[1].IsFree()) {
        Free(m_orbits[0]);
        return;
    }
    // The queued sound asks again; it is promoted once delayTime has passed after the end.
    engine::Ref<engine::SceneObject> queued = m_orbits[1].evt;
    if (auto* evt = queued->GetComponent<IBAudioEvent>()) {
        evt->Stop();
        if (queued) evt->Trigger();
    }
}

}  // namespace VornQel
