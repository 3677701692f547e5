/*
 * Groups several sound events under one trigger, playing them together or spread over a time
 * window. Awake builds the child copies and a list of index and fraction pairs sorted by time.
 * Trigger either fires the children directly or only starts the clock, and Update then walks the
 * sorted list with lastPlayIndex as its cursor. isPlay marks a running spread and is cleared by
 * Stop or once the window has passed.
 */
#include "sound/BAudioEffectTogether.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

void BAudioEffectTogether::Describe(engine::TypeDescriber<BAudioEffectTogether>& d) {
    d.Param("audioEffectRefs", &BAudioEffectTogether::audioEffectRefs);
    d.Param("maxDelayTime", &BAudioEffectTogether::maxDelayTime);
    d.Param("useDelayPlay", &BAudioEffectTogether::useDelayPlay);
    d.Param("delayTimeArray", &BAudioEffectTogether::delayTimeArray);
}

int BAudioEffectTogether::Compare(const DelayAndIndex& l, const DelayAndIndex& r) {
    if (l.deltaTime < r.deltaTime) return -1;
    if (l.deltaTime > r.deltaTime) return 1;
    return 0;
}

void BAudioEffectTogether::Awake() {
    for (IBAudioLimit* limit : GetObject().GetComponents<IBAudioLimit>()) audioLimits.emplace_back(limit);
    // Owned copies keep the engine's copy names, so their sample names are the templates' names.
    audioEvts.clear();
    for (const auto& ref : audioEffectRefs) {
        engine::SceneObject* copy = ref ? engine::Instantiate(*ref, &GetObject()) : nullptr;
        if (copy) copy->GetTransform().LocalPosition({0.0f, 0.0f, 0.0f});
        // A failed copy still takes a place as null, since the fractions find their child by
        // position; leaving it out would shift every later child to the wrong fraction.
        audioEvts.emplace_back(copy ? copy->GetComponent<IBAudioEvent>() : nullptr);
    }
    // A fraction belongs to the child of its index; one without a child would trigger nothing.
    std::size_t pairs = delayTimeArray.size();
    if (pairs > audioEffectRefs.size()) {
        engine::Log::Warning("BAudioEffectTogether " + GetObject().Name() + ": " + std::to_string(pairs) +
                             " delay fractions for " + std::to_string(audioEffectRefs.size()) +
                             " sounds, the extra ones are ignored");
        pairs = audioEffectRefs.size();
    }
    delayAndIndex.clear();
    // With fewer fractions than sounds, the sounds past the last fraction get no pair, and a
    // spread does not trigger them.
    for (std::size_t i = 0; i < pairs; ++i)
        delayAndIndex.emplace_back(static_cast<int>(i), delayTimeArray[i]);
    // Update's cursor needs ascending times. Fractions 0.5, 0 and 0.25 give the order 1, 2, 0, and
    // children with equal fractions keep their list order.
    std::stable_sort(delayAndIndex.begin(), delayAndIndex.end(),
                     [](const DelayAndIndex& l, const DelayAndIndex& r) { return Compare(l, r) < 0; });
    m_awake = true;
}

void BAudioEffectTogether::Trigger() {
    if (!m_awake) engine::Log::Warning("BAudioEffectTogether is not Awake");
    if (audioEvts.empty()) return;
    for (const auto& limit : audioLimits)
        if (limit && !limit->isCanPlay()) return;
    if (useDelayPlay) {
        // A running spread starts over.
        playTime = engine::Clock::RealtimeSinceStartup();
        isPlay = true;
        lastPlayIndex = -1;
    } else {
        // Walking a copy keeps the loop valid even if a child's trigger changes audioEvts.
        const std::vector<engine::Ref<IBAudioEvent>> events = audioEvts;
        for (const auto& evt : events)
            if (evt) evt->Trigger();
    }
    // The group has no clip of its own, so the limits get null, once per trigger and, for a
    // spread, before any child has played.
    SendTriggerEvent(nullptr);
}

void BAudioEffectTogether::Update() {
    if (!isPlay) return;
    const double elapsed = engine::Clock::RealtimeSinceStartup() - playTime;
    const double window = maxDelayTime / 1000.0;
    for (std::size_t i = static_cast<std::size_t>(lastPlayIndex + 1); i < delayAndIndex.size(); ++i) {
        const DelayAndIndex pair = delayAndIndex[i];
        // With a window of 400 ms, fraction 0.25 is due once more than 100 ms have passed. A long
        // frame can make several children due, and they then play in the same update, in order.
        if (!(pair.deltaTime * window < elapsed)) continue;
        if (const auto& evt = audioEvts[static_cast<std::size_t>(pair.index)]) evt->Trigger();
        lastPlayIndex = static_cast<int>(i);
        if (!isPlay) return;  // the child's trigger stopped the spread
    }
    // Tested after the loop, so a child with fraction 1, due at the very moment the window ends,
    // still plays.
    if (elapsed > window) isPlay = false;
}

void BAudioEffectTogether::Stop() {
    // Cleared first, so that no child still waiting in the spread is triggered by a later Update.
    isPlay = false;
    const std::vector<engine::Ref<IBAudioEvent>> events = audioEvts;
    for (const auto& evt : events)
        if (evt) evt->Stop();
}

bool BAudioEffectTogether::isPlaying() const {
    return std::any_of(audioEvts.begin(), audioEvts.end(), [](const auto& e) { return e && e->isPlaying(); });
}

bool BAudioEffectTogether::isLoop() const {
    return std::any_of(audioEvts.begin(), audioEvts.end(), [](const auto& e) { return e && e->isLoop(); });
}

void BAudioEffectTogether::SendTriggerEvent(const std::shared_ptr<const engine::AudioClip>& clip) {
    ReportAudioTrigger(audioLimits, clip);
}

}  // namespace VornQel
