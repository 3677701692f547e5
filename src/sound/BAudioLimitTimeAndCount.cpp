/*
 * Limits how many plays of one event name may be active at a time, by keeping a queue of end times
 * per name that all objects of that name share. isCanPlay only looks at the queue; a play is
 * counted when OnAudioTrigger reports it.
 */
#include "sound/BAudioLimitTimeAndCount.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

namespace {

std::string KeyOf(const std::string& name) { return "TimeAndCountLimit_" + name; }

}  // namespace

void BAudioLimitTimeAndCount::Describe(engine::TypeDescriber<BAudioLimitTimeAndCount>& d) {
    d.Param("maxCount", &BAudioLimitTimeAndCount::maxCount);
    d.Param("deltaTime", &BAudioLimitTimeAndCount::deltaTime);
}

void BAudioLimitTimeAndCount::CountLimit::DropExpired() {
    // Dropping stops at the first end still ahead, which relies on ascending ends, as they are
    // while objects of one name use the same deltaTime.
    const double now = engine::Clock::RealtimeSinceStartup();
    while (!timeBound.empty() && timeBound.front() < now) timeBound.pop_front();
}

bool BAudioLimitTimeAndCount::CountLimit::Add(double time) {
    DropExpired();
    if (static_cast<int>(timeBound.size()) > m_max) return false;
    timeBound.push_back(time);
    return true;
}

// True means blocked. With a maximum of 2 and ends at 1.0 and 1.3, a check at 0.5 blocks, while
// one at 1.1 drops the first end and lets the play through.
bool BAudioLimitTimeAndCount::CountLimit::Check() {
    DropExpired();
    return static_cast<int>(timeBound.size()) >= m_max;
}

bool BAudioLimitTimeAndCount::isCanPlay() { return !Limit(GetObject().Name()); }

bool BAudioLimitTimeAndCount::Limit(const std::string& name) {
    auto it = s_statics.records.find(KeyOf(name));
    // A name without a record has had no play counted yet and is not limited.
    return it != s_statics.records.end() && it->second.Check();
}

void BAudioLimitTimeAndCount::OnAudioTrigger(const std::shared_ptr<const engine::AudioClip>&) {
    const double end = engine::Clock::RealtimeSinceStartup() + deltaTime;
    const std::string key = KeyOf(GetObject().Name());
    // The first limit of a name sets the maximum for every later one.
    if (auto it = s_statics.records.find(key); it != s_statics.records.end())
        it->second.Add(end);
    else
        s_statics.records.emplace(key, CountLimit(end, maxCount));
}

void BAudioLimitTimeAndCount::ClearRecords() { s_statics.records.clear(); }

}  // namespace VornQel
