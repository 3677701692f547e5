/*
 * Plays one clip of a list per trigger, choosing it at random while avoiding the last choice
 * remembered under the object's name. A trigger passes the limits, then the delay and spacing
 * step, then the choice, and only then sets volume and pitch, starts the clip through the manager
 * and reports it to the limits. TriggerDelay leads back into Trigger, both for a postponed start
 * and for the next clip of a multi-loop. Awake has to run first, since it collects the limits, the
 * source and the base volume and pitch.
 */
#include "sound/BAudioEffectRandom.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "sound/BAudioManager.h"

namespace VornQel {

namespace {

double Now() { return engine::Clock::RealtimeSinceStartup(); }

// A uniform draw, skipped when the range is a single value.
float Draw(float low, float high) { return low < high ? engine::Random::Range(low, high) : low; }

}  // namespace

void BAudioEffectRandom::Describe(engine::TypeDescriber<BAudioEffectRandom>& d) {
    d.Param("isSfx", &BAudioEffectRandom::isSfx);
    engine::DescribeClips(d, "audioClips", &BAudioEffectRandom::audioClips);
    d.Param("probability", &BAudioEffectRandom::probability);
    d.Param("volumOffset", &BAudioEffectRandom::volumOffset);
    d.Param("pitchOffset", &BAudioEffectRandom::pitchOffset);
    d.Param("loopMode", &BAudioEffectRandom::loopMode,
            {{"Default", LoopMode::Default},
             {"SingleLoop", LoopMode::SingleLoop},
             {"MultiLoop", LoopMode::MultiLoop}});
    d.Param("cutoff", &BAudioEffectRandom::cutoff);
    d.Param("delayTime", &BAudioEffectRandom::delayTime);
    d.Param("autoDestroy", &BAudioEffectRandom::autoDestroy);
    d.Param("randomStartPosition", &BAudioEffectRandom::randomStartPosition);
    d.Param("maxIntervalTime", &BAudioEffectRandom::maxIntervalTime);
    d.Param("intervalRangeMin", &BAudioEffectRandom::intervalRangeMin);
    d.Param("intervalRangeMax", &BAudioEffectRandom::intervalRangeMax);
    d.Param("delatLimit", &BAudioEffectRandom::delatLimit);
}

// Live objects keep their own m_lastRandomIndex, so after this Choose still avoids the clip each
// of them chose last.
void BAudioEffectRandom::ClearMemory() {
    s_statics.random_index.clear();
    s_statics.play_interval.clear();
}

// Built from the object's name, so renaming an object moves it to another memory and another
// spacing schedule.
std::string BAudioEffectRandom::Key() const { return "AudioRandomIndex_" + GetObject().Name(); }

void BAudioEffectRandom::Awake() {
    for (IBAudioLimit* limit : GetObject().GetComponents<IBAudioLimit>()) m_audioLimits.emplace_back(limit);
    m_source = GetComponent<engine::AudioSource>();
    if (m_source) {
        // Read once, because Trigger overwrites both on the source; jitter around the current
        // values would drift further with each play.
        m_volumBase = m_source->Volume();
        m_pitchBase = m_source->Pitch();
    }
    // A weight belongs to the clip of its index; one without a clip could be chosen and play nothing.
    if (probability.size() > audioClips.size()) {
        engine::Log::Warning("BAudioEffectRandom " + GetObject().Name() + ": " +
                             std::to_string(probability.size()) + " weights for " +
                             std::to_string(audioClips.size()) + " clips, the extra ones are ignored");
        probability.resize(audioClips.size());
    }
    if (!probability.empty()) {
        const float sum = std::accumulate(probability.begin(), probability.end(), 0.0f);
        // What the weights leave open becomes the weight of silence: 0.5 and 0.2 leave 0.3. The
        // margin below 1 keeps rounding in the sum from counting as silence, and otherwise the
        // field stays at -1, which Choose reads as none.
        if (sum < 0.999f) nullProbability = 1.0f - sum;
    }
    // With one clip there is no other to follow it, so the source's own loop flag decides from
    // here on.
    if (loopMode == LoopMode::MultiLoop && audioClips.size() == 1) loopMode = LoopMode::Default;
    m_awake = true;
}

void BAudioEffectRandom::OnDestroy() {
    if (BAudioManager::checkInstance()) Stop();
}

bool BAudioEffectRandom::isLoop() const {
    if (loopMode != LoopMode::Default) return true;
    return m_source && m_source->Loop();
}

void BAudioEffectRandom::Trigger(bool delay) {
    if (!m_awake) engine::Log::Warning("BAudioEffectRandom is not Awake");
    if (audioClips.empty()) return;
    // The limits may veto.
    for (const auto& limit : m_audioLimits)
        if (limit && !limit->isCanPlay()) return;
    const std::string key = Key();
    // Delay and spacing of bursts, for first triggers of one-shot plays.
    if (loopMode == LoopMode::Default && !delay) {
        const double now = Now();
        const double limitSeconds = delatLimit / 1000.0;
        double d = delayTime / 1000.0;
        if (maxIntervalTime > 0) {
            auto slot = s_statics.play_interval.find(key);
            if (slot == s_statics.play_interval.end()) {
                s_statics.play_interval[key] = now + d;
            } else {
                const double t = slot->second;
                // The stored time is that of the last scheduled start and may lie in the future,
                // which makes now - t negative and counts as a burst. maxIntervalTime is compared
                // in seconds, the range values are converted from milliseconds.
                if (now - t > maxIntervalTime) {
                    slot->second = now + d;
                } else if (now - t < intervalRangeMin / 1000.0) {
                    // A burst: the next slot lies a random gap after the last one.
                    const double r = Draw(intervalRangeMin / 1000.0f, intervalRangeMax / 1000.0f);
                    d = t + r - now;
                    if (d < limitSeconds) slot->second = t + r;
                } else {
                    slot->second = now + d;
                }
            }
        }
        // Up to 1 ms counts as no delay. A postponed trigger leaves before a clip is chosen, so
        // the limits are asked again and the clip is drawn when it comes back.
        if (d > 0.001) {
            if (d < limitSeconds) StartRoutine(TriggerDelay(static_cast<float>(d)));
            return;
        }
    }
    // A clip by the weights, never the last one twice when there is a choice, or silence.
    const int choice = Choose(key);
    // Silence or an empty slot plays nothing.
    if (choice < 0 || choice >= static_cast<int>(audioClips.size()) || !audioClips[choice]) return;
    const auto& clip = audioClips[choice];
    if (!BAudioManager::instance()) {
        engine::Log::Info("Trigger null");
        return;
    }
    if (!m_source) {
        engine::Log::Warning("BAudioEffectRandom " + GetObject().Name() + " has no audio source");
        return;
    }
    // Jitter around the values the source woke with.
    m_source->Volume(std::clamp(Draw(m_volumBase - volumOffset, m_volumBase + volumOffset), 0.0f, 1.0f));
    // The range is even as a ratio: base 1 and offset 0.25 give 0.8 to 1.25. The lower clamp also
    // keeps the pitch above zero for the divisions in PlayByMode.
    m_source->Pitch(std::clamp(Draw(m_pitchBase / (1.0f + pitchOffset), m_pitchBase * (1.0f + pitchOffset)),
                               0.01f, 3.0f));
    // The event does not learn whether a rule let the sound start.
    PlayByMode(clip);
    // Comes after the volume is set and the clip handed over, because a limit such as
    // BAudioAuxFade reads the source's volume as its target.
    SendTriggerEvent(clip);
    // Set last, since PlayByMode reads the old value to tell a first play from a follow-up.
    m_isPlaying = true;
}

// Returns a clip index, or -1 for silence. Silence is remembered as -1 too, so the clip before it
// may come again after it.
int BAudioEffectRandom::Choose(const std::string& key) {
    const int count = static_cast<int>(audioClips.size());
    int choice = -1;
    if (!probability.empty()) {
        if (auto it = s_statics.random_index.find(key); it != s_statics.random_index.end())
            m_lastRandomIndex = it->second;
        const int last = m_lastRandomIndex;
        float sum = 0.0f;
        for (int i = 0; i < static_cast<int>(probability.size()); ++i)
            if (i != last) sum += probability[i];
        const bool silence = nullProbability > 0.001f;
        float total = silence ? sum + nullProbability : sum;
        const float x = engine::Random::Range(0.0f, total);
        // Stays false as well when a single clip holds the full weight and was played last:
        // nothing is left to draw, and that clip is returned again.
        bool found = false;
        if (silence && x > total - nullProbability) {
            found = true;
        } else {
            // Walks down from the top of the draw. With weights 0.5, 0.3 and 0.2, clip 0 played
            // last and no silence, total is 0.5: x = 0.35 lies above 0.3 and picks clip 2, x = 0.1
            // falls through to clip 1.
            for (int i = static_cast<int>(probability.size()) - 1; i >= 0; --i) {
                if (i == last) continue;
                total -= probability[i];
                if (x > total) {
                    choice = i;
                    found = true;
                    break;
                }
            }
        }
        // At the very bottom of the draw the previous choice stays and nothing is remembered.
        if (!found) return m_lastRandomIndex;
    } else if (count == 1) {
        choice = 0;
    } else {
        const int n = engine::Random::Range(0, 1000);
        auto it = s_statics.random_index.find(key);
        const int last = it != s_statics.random_index.end() ? it->second : m_lastRandomIndex;
        // The offset runs from 0 to count - 2 and starts one past the last clip, so it cannot land
        // on it: with 4 clips and last 2, n = 500 gives 500 % 3 = 2 and (2 + 1 + 2) % 4 = 1.
        // Trigger has turned away empty lists and one clip is handled above, so count - 1 is at
        // least 1.
        choice = last == -1 ? n % count : (last + 1 + n % (count - 1)) % count;
    }
    m_lastRandomIndex = choice;
    s_statics.random_index[key] = choice;
    return choice;
}

void BAudioEffectRandom::Play(const std::shared_ptr<const engine::AudioClip>& clip, bool loop, bool cut) {
    BAudioManager* manager = BAudioManager::instance();
    if (!manager) return;
    if (isSfx)
        manager->PlaySound(m_source.Get(), clip, loop, cut, false);
    else
        manager->PlayMusic(m_source.Get(), clip, loop, cut);
}

void BAudioEffectRandom::PlayByMode(const std::shared_ptr<const engine::AudioClip>& clip) {
    const bool wasPlaying = m_isPlaying;
    switch (loopMode) {
        case LoopMode::Default:
            Play(clip, m_source->Loop(), cutoff);
            if (randomStartPosition) m_source->Time(engine::Random::Range(0.0f, clip->Length()));
            if (!m_source->Loop()) {
                // Ends the PlayOver timer of an earlier play, which could clear m_isPlaying or
                // destroy the object while the new clip still sounds.
                StopAllRoutines();
                // Pitch changes the playing time: a 2 s clip at pitch 1.25 is over after 1.6 s.
                StartRoutine(PlayOver(clip->Length() / m_source->Pitch()));
            }
            break;
        case LoopMode::SingleLoop:
            Play(clip, true, false);
            // Only the first play after a stop jumps to a random position; triggering a running
            // loop again leaves the position alone.
            if (!wasPlaying && randomStartPosition)
                m_source->Time(engine::Random::Range(0.0f, clip->Length()));
            break;
        case LoopMode::MultiLoop:
            Play(clip, true, true);
            if (!wasPlaying && randomStartPosition)
                m_source->Time(engine::Random::Range(0.0f, clip->Length()));
            // When the clip has played through once, the next one follows.
            StopAllRoutines();
            // Comes back through Trigger(true), so a following clip passes the limits, gets its
            // own jitter and starts the next timer.
            StartRoutine(TriggerDelay(clip->Length() / m_source->Pitch()));
            break;
    }
}

void BAudioEffectRandom::Stop() {
    m_isPlaying = false;
    // One-shots and multi-loops run on timers that could start a clip again after the stop.
    if ((loopMode == LoopMode::Default && !(m_source && m_source->Loop())) || loopMode == LoopMode::MultiLoop)
        StopAllRoutines();
    BAudioManager* manager = BAudioManager::instance();
    if (!manager || !m_source) return;
    if (isSfx)
        manager->StopSound(m_source.Get());
    else
        manager->StopMusic(m_source.Get());
}

void BAudioEffectRandom::SendTriggerEvent(const std::shared_ptr<const engine::AudioClip>& clip) {
    ReportAudioTrigger(m_audioLimits, clip);
}

engine::Routine BAudioEffectRandom::TriggerDelay(float time) {
    const double start = Now();
    while (Now() - start < time) co_await engine::NextFrame{};
    Trigger(true);
}

engine::Routine BAudioEffectRandom::PlayOver(float time) {
    const double start = Now();
    while (Now() - start < time) co_await engine::NextFrame{};
    m_isPlaying = false;
    // Reached only by one-shots that were not stopped or triggered again in the meantime, as both
    // end this routine.
    if (autoDestroy) engine::Destroy(&GetObject());
}

}  // namespace VornQel
