/*
 * Plays named clips on an object. Each frame the playing states move their fade weights and then
 * their playheads, which gathers curve samples and passed events on the way; the samples are then
 * blended into materials, and the events go out last, because their handlers may stop clips or
 * destroy the object. A state and its owner share two records that must stay in step: the enabled
 * flag with its bit in the owner's playing words, and a play id that marks one play-through.
 * Events carry the id they were gathered under, so raising it cancels those still waiting.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "engine/anim/AnimationPhase.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialTarget.h"

namespace engine {
namespace {

// Frame steps add up in floats: a playhead within this of an event or an end has reached it.
constexpr float kEpsilon = Clock::kDueTolerance;
// Bounds the events of one frame when a very short loop plays very fast.
constexpr int kMaxPassesPerFrame = 64;

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

// --- AnimationState ---

AnimationState::AnimationState(Animation& owner, std::string name, std::shared_ptr<AnimationClip> clip)
    : m_owner(&owner), m_name(std::move(name)), m_clip(std::move(clip)), m_wrapMode(m_clip->WrapMode()) {}

// Setting exactly 0 counts as a fresh start, so an event at 0 fires; any other time counts as
// already reached. After Time(0.5), an event at 0.5 does not fire on the next forward step. The
// new play id drops events still waiting.
void AnimationState::Time(float seconds) {
    m_time = Finite(seconds);
    m_fromStart = m_time == 0.0f;
    ++m_playId;
}

float AnimationState::NormalizedTime() const { return Length() > 0.0f ? m_time / Length() : 0.0f; }

// Goes through Time, so the same play id and fresh-start rules hold. With a zero-length clip the
// result is 0 for every value.
void AnimationState::NormalizedTime(float value) { Time(Finite(value) * Length()); }

void AnimationState::Speed(float speed) { m_speed = Finite(speed); }

// Without clearing the fade, the next advance would go on moving the weight towards the old
// target.
void AnimationState::Weight(float weight) {
    m_weight = Finite(weight);
    m_fading = false;
}

// The weight is left alone: a state enabled at weight 0 moves its playhead but fires no events and
// adds nothing to the curves. Setting the value it already has returns early, so a running fade
// and waiting events survive.
void AnimationState::Enabled(bool enabled) {
    if (m_enabled == enabled) return;
    // Disabling keeps the time (a pause); Stop is what rewinds.
    Playing(enabled);
    m_fading = false;
    ++m_playId;
}

// A path is held once; adding it again only changes its recursive flag.
void AnimationState::AddMixingTransform(std::string path, bool recursive) {
    for (auto& m : m_mixing)
        if (m.path == path) {
            m.recursive = recursive;
            return;
        }
    m_mixing.push_back({std::move(path), recursive});
}

// Climbs from the bone to the component's own transform, then joins the names in reverse: Hand
// below Arm gives "Arm/Hand", and the root itself gives "". Running out of parents first means the
// bone lies elsewhere.
void AnimationState::AddMixingTransform(const Transform& bone, bool recursive) {
    const Transform& root = m_owner->GetTransform();
    std::vector<const std::string*> names;
    const Transform* t = &bone;
    for (; t && t != &root; t = t->Parent()) names.push_back(&t->GetObject().Name());
    if (!t) {
        Log::Warning("AddMixingTransform: " + bone.GetObject().Name() + " is not below " + m_owner->Name());
        return;
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    AddMixingTransform(std::move(path), recursive);
}

void AnimationState::RemoveMixingTransform(std::string_view path) {
    std::erase_if(m_mixing, [path](const MixingTransform& m) { return m.path == path; });
}

// Worked out on each advance, so a change of either wrap mode takes effect on the next one.
engine::WrapMode AnimationState::EffectiveWrapMode() const {
    if (m_wrapMode != engine::WrapMode::Default) return m_wrapMode;
    if (m_owner->m_wrapMode != engine::WrapMode::Default) return m_owner->m_wrapMode;
    return engine::WrapMode::Once;
}

// Leaves the enabled flag alone: a playing state carries on from 0, and its event at 0 fires
// again.
void AnimationState::Restart() {
    m_time = 0.0f;
    m_fromStart = true;
    ++m_playId;
}

void AnimationState::End() {
    // The play-through keeps its id so that the events it passed in its last frame still fire.
    Playing(false);
    m_fading = false;
    m_time = 0.0f;
    m_fromStart = true;
}

// The index splits into a word and a bit: state 70 is bit 6 of word 1. The word must already
// exist, which AddClip sees to. The play id is left to the callers, since End has to keep it.
void AnimationState::Playing(bool playing) {
    m_enabled = playing;
    std::uint64_t& word = m_owner->m_playing[m_index >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (m_index & 63);
    word = playing ? word | bit : word & ~bit;
}

// --- Animation ---

Animation::Animation() { detail::AnimationPhase::Add(this, &Animation::AdvanceComponent); }

// Undoes the constructor's registration, so that the phase does not call into a destroyed
// component.
Animation::~Animation() { detail::AnimationPhase::Remove(this); }

void Animation::Describe(TypeDescriber<Animation>& d) {
    d.Param("clip", &Animation::m_clip);
    d.Param("playAutomatically", &Animation::m_playAutomatically);
    d.Param("wrapMode", &Animation::m_wrapMode,
            {{"Default", engine::WrapMode::Default},
             {"Once", engine::WrapMode::Once},
             {"Loop", engine::WrapMode::Loop},
             {"ClampForever", engine::WrapMode::ClampForever}});
    // The clips travel with copies as a parameter; documents write them as <Clip> elements.
    d.Custom(
        "clips",
        [](Animation&, std::string_view, ValueContext&) {
            return std::string("clips are written as <Clip> elements");
        },
        [](const Animation& src, Animation& dst, const CloneMap&) {
            // The copy shares the clip objects but gets new states: time, speed, weight, layer and
            // mixing entries do not carry over, and wrap modes come from the clips again.
            for (const auto& s : src.m_states) dst.AddClip(s->m_clip, s->m_name);
        });
    d.Elements([](Animation& a, const DocumentNode& node, ValueContext&) {
        std::shared_ptr<AnimationClip> clip;
        std::string error = AnimationClip::FromDocument(node, clip);
        if (error.empty()) a.AddClip(std::move(clip));
        return error;
    });
}

void Animation::Start() {
    if (m_playAutomatically && !m_clip.empty()) Play(m_clip);
}

// AddClip keeps names unique, so the first match is the only one.
AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : m_states)
        if (s->m_name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Find(std::string_view name, const char* operation) const {
    AnimationState* s = GetState(name);
    if (!s)
        Log::Warning(std::string("Animation.") + operation + ": no clip \"" + std::string(name) + "\" on " +
                     GetObject().Name());
    return s;
}

// The pointers belong to the component. Each state has its own allocation, so they stay valid when
// more clips are added.
std::vector<AnimationState*> Animation::States() const {
    std::vector<AnimationState*> out;
    for (const auto& s : m_states) out.push_back(s.get());
    return out;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s ? s->m_clip.get() : nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Warning("Animation.AddClip: no clip");
        return;
    }
    if (name.empty()) name = clip->Name();
    if (AnimationState* existing = GetState(name)) {
        // Stopping before the swap raises the play id, so waiting events of the old clip are
        // dropped. The state object, its index, speed, weight, layer and mixing entries stay.
        StopState(*existing);
        existing->m_clip = std::move(clip);
        existing->m_wrapMode = existing->m_clip->WrapMode();
        return;
    }
    m_states.push_back(
        std::unique_ptr<AnimationState>(new AnimationState(*this, std::move(name), std::move(clip))));
    m_states.back()->m_index = m_states.size() - 1;
    // One state is added at a time, so one new word is enough: the 65th state is the first to need
    // a second word.
    if (m_states.size() > m_playing.size() * 64) m_playing.push_back(0);
}

// Clips added or replaced later take their own wrap mode again, not this one.
void Animation::WrapMode(engine::WrapMode mode) {
    m_wrapMode = mode;
    for (auto& s : m_states) s->m_wrapMode = mode;
}

// Unlike End, this raises the play id and so cancels waiting events. The weight stays as it was.
void Animation::StopState(AnimationState& s) {
    s.Playing(false);
    s.m_fading = false;
    s.Restart();
}

bool Animation::Play() {
    if (m_clip.empty()) {
        Log::Warning("Animation.Play: no default clip on " + GetObject().Name());
        return false;
    }
    return Play(m_clip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = Find(name, "Play");
    if (!s) return false;
    for (auto& other : m_states)
        if (other.get() != s && other->m_layer == s->m_layer && other->m_enabled) StopState(*other);
    // Only a stopped state begins a new play-through; playing a running clip again keeps its
    // waiting events.
    if (!s->m_enabled) {
        s->Playing(true);
        ++s->m_playId;
    }
    // Full weight at once, and no fade left over: a clip that was fading out would otherwise still
    // fade and stop.
    s->m_weight = 1.0f;
    s->m_fading = false;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* s = Find(name, "CrossFade");
    if (!s) return;
    // Written as a negation so that NaN also lands here. Play alone does not rewind, hence the
    // Restart after it.
    if (!(fadeLength > 0.0f) || !std::isfinite(fadeLength)) {
        Play(name);
        s->Restart();
        return;
    }
    // A stopped state may still hold the weight of its last play, so it starts from 0; a playing
    // one fades from where it is.
    if (!s->m_enabled) s->m_weight = 0.0f;
    s->Playing(true);
    s->Restart();
    // Every fading state reaches its target at the same moment.
    auto fadeTo = [fadeLength](AnimationState& st, float target) {
        st.m_fading = true;
        st.m_fadeTarget = target;
        // With a fade of 0.5 s, a state going from 0 to 1 gets a rate of 2 per second and one
        // going from 0.4 to 0 a rate of 0.8; both arrive after 0.5 s.
        st.m_fadeRate = std::abs(target - st.m_weight) / fadeLength;
    };
    fadeTo(*s, 1.0f);
    for (auto& other : m_states)
        if (other.get() != s && other->m_layer == s->m_layer && other->m_enabled) fadeTo(*other, 0.0f);
}

void Animation::Stop() {
    for (auto& s : m_states) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name, "Stop")) StopState(*s);
}

void Animation::Rewind() {
    for (auto& s : m_states) s->Restart();
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name, "Rewind")) s->Restart();
}

bool Animation::IsPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->m_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s && s->m_enabled;
}

// The cast holds because the constructor registers this function together with its own object.
void Animation::AdvanceComponent(Component& c, float dt) { static_cast<Animation&>(c).Advance(dt); }

void Animation::Advance(float dt) {
    // Cross-fades move the weights (a state faded out stops), then playheads move and the events
    // passed on the way are collected; each state's steps touch that state alone, so one pass does both.
    std::vector<PendingEvent> events;
    std::vector<std::pair<AnimationState*, float>> samples;
    // States change only themselves here, so a word of the playing bits read once stays true for the rest.
    for (std::size_t w = 0; w < m_playing.size(); ++w)
        for (std::uint64_t bits = m_playing[w]; bits; bits &= bits - 1) {
            // The lowest set bit gives the state, and the loop step then clears it: bits 1010
            // visit states 1 and 3 of the word.
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            AnimationState& s = *m_states[i];
            if (!s.m_enabled) continue;
            if (s.m_fading) {
                float step = s.m_fadeRate * dt;
                // Snaps to the target when the rest fits in this step, so rounding leaves no
                // sliver of weight and the weight cannot overshoot.
                if (std::abs(s.m_fadeTarget - s.m_weight) <= step + kEpsilon) {
                    s.m_weight = s.m_fadeTarget;
                    s.m_fading = false;
                    // A faded-out state stops before its playhead moves, so it gives no events or
                    // samples this frame.
                    if (s.m_weight <= 0.0f) StopState(s);
                } else {
                    s.m_weight += s.m_fadeTarget > s.m_weight ? step : -step;
                }
            }
            if (s.m_enabled) AdvanceState(i, dt, events, samples);
        }
    // Curves write to the materials.
    if (!samples.empty()) ApplyCurves(samples);
    if (events.empty()) return;
    // Events in the order the playheads passed them. Handlers may stop clips or destroy the object.
    std::stable_sort(events.begin(), events.end(), [](const PendingEvent& a, const PendingEvent& b) {
        // The fraction of the frame's step is comparable between states of different speeds, where
        // clip times would not be.
        if (a.when != b.when) return a.when < b.when;
        if (a.state != b.state) return a.state < b.state;
        return a.order < b.order;
    });
    // An object that went inactive meanwhile takes no more events: they are dropped, not reported as
    // missing a receiver.
    Ref<Animation> self(this);
    for (const PendingEvent& e : events) {
        // The self check must come first: GetObject may not be called once a handler has destroyed
        // the component.
        if (!self || !GetObject().ActiveInHierarchy()) return;
        if (m_states[e.state]->m_playId != e.playId) continue;
        GetObject().SendMessage(e.event.functionName, e.event.argument, true);
    }
}

void Animation::AdvanceState(std::size_t index, float dt, std::vector<PendingEvent>& events,
                             std::vector<std::pair<AnimationState*, float>>& curveSamples) {
    AnimationState& s = *m_states[index];
    // Only clips with curves have anything to sample.
    struct Samples {
        std::vector<std::pair<AnimationState*, float>>& out;
        bool keep;
        void Add(AnimationState* state, float time) {
            if (keep) out.emplace_back(state, time);
        }
    } samples{curveSamples, !s.m_clip->Curves().empty()};
    const float length = s.Length();
    const engine::WrapMode mode = s.EffectiveWrapMode();
    const float d = dt * s.m_speed;
    const float a = s.m_time;

    if (d < 0.0f) {
        // Backwards: no events.
        float t = a + d;
        // After running backwards, an event at the playhead no longer counts as a fresh start when
        // the speed turns forward.
        s.m_fromStart = false;
        if (mode == engine::WrapMode::Loop) {
            // fmod keeps the sign, so a negative rest is lifted by one cycle: from 0.2 by -0.5 in
            // a 1 s clip gives -0.3, then 0.7.
            t = length > 0.0f ? std::fmod(t, length) : 0.0f;
            if (t < 0.0f) t += length;
        } else if (t <= 0.0f) {
            if (mode == engine::WrapMode::Once) {
                samples.Add(&s, 0.0f);
                s.End();
                return;
            }
            t = 0.0f;
        }
        s.m_time = t;
        // A ClampForever playhead may have run past the end; until it is back inside, the last
        // frame is sampled.
        samples.Add(&s, std::min(t, length));
        return;
    }

    const float b = a + d;
    const bool loops = mode == engine::WrapMode::Loop && length > 0.0f;
    if (s.m_weight > 0.0f) {
        const auto& clipEvents = s.m_clip->Events();
        for (std::size_t j = 0; j < clipEvents.size(); ++j) {
            // Events placed outside the clip fire at its nearest end.
            const float at = std::clamp(clipEvents[j].time, 0.0f, length);
            for (int pass = 0; pass < (loops ? kMaxPassesPerFrame : 1); ++pass) {
                // The event's place on an unwrapped time line. In a 1 s loop going from 0.9 to
                // 1.2, an event at 0.1 is skipped in pass 0, fires in pass 1 at 1.1, two thirds
                // into the step, and ends the search in pass 2 at 2.1.
                const float p = static_cast<float>(pass) * length + at;
                if (p > b + kEpsilon) break;
                // The start of the step is excluded and its end included, so an event reached in
                // one frame does not fire again in the next. A fresh start includes its own time.
                const bool passed = pass == 0 && s.m_fromStart ? p >= a - kEpsilon : p > a + kEpsilon;
                // At a loop's seam the end of one pass comes before the start of the next.
                if (passed)
                    events.push_back({d > 0.0f ? (p - a) / d : 0.0f, index,
                                      static_cast<std::size_t>(pass) * clipEvents.size() + j, s.m_playId,
                                      clipEvents[j]});
            }
        }
        s.m_fromStart = false;
    } else if (d > 0.0f) {
        // A weightless playhead that has moved is past its start, so raising the weight later does
        // not fire the event at 0 late.
        s.m_fromStart = false;
    }

    if (mode == engine::WrapMode::Loop) {
        float t = 0.0f;
        if (loops) {
            t = b >= length - kEpsilon ? std::fmod(b, length) : b;
            // A playhead just short of the seam counts as having reached it, as it does for the
            // events above, and moves to the start of the next cycle.
            if (t >= length - kEpsilon) t = 0.0f;
        }
        s.m_time = t;
        samples.Add(&s, t);
    } else if (b >= length - kEpsilon) {
        // Sampled before End rewinds the time, so the materials keep the clip's last frame. End
        // leaves the weight, so the sample still counts in the blend.
        samples.Add(&s, length);
        if (mode == engine::WrapMode::Once)
            s.End();
        else
            s.m_time = b;  // ClampForever holds the last frame while its time runs on
    } else {
        s.m_time = b;
        samples.Add(&s, b);
    }
}

void Animation::ApplyCurves(const std::vector<std::pair<AnimationState*, float>>& samples) {
    // States animating the same property blend by weight.
    struct Sum {
        float weighted = 0.0f;
        float weight = 0.0f;
    };
    std::map<std::pair<Material*, std::string>, Sum> sums;
    for (const auto& [state, time] : samples) {
        // Also keeps the divisor below above zero.
        if (state->m_weight <= 0.0f) continue;
        for (const CurveBinding& binding : state->m_clip->Curves()) {
            SceneObject* target = &GetObject();
            if (!binding.path.empty()) target = GetObject().FindChild(binding.path);
            if (!target) continue;
            const float value = binding.curve.Evaluate(time);
            for (const auto& c : target->Components())
                if (auto* holder = dynamic_cast<MaterialTarget*>(c.get()))
                    for (const auto& material : holder->Materials()) {
                        if (!material) continue;
                        Sum& sum = sums[{material.get(), binding.property}];
                        sum.weighted += state->m_weight * value;
                        sum.weight += state->m_weight;
                    }
        }
    }
    for (const auto& [key, sum] : sums) {
        const auto& [material, property] = key;
        const float value = sum.weighted / sum.weight;
        // "<colour>.<channel>" writes one channel of a colour property; anything else is a float.
        const std::size_t dot = property.rfind('.');
        // "tint.a" splits into the colour "tint" and channel a; a property without a dot, or with
        // a longer ending, goes to SetFloat whole.
        const std::string_view channel =
            dot == std::string::npos ? "" : std::string_view(property).substr(dot + 1);
        if (channel.size() == 1 && std::string_view("rgba").find(channel[0]) != std::string_view::npos) {
            const std::string_view name = std::string_view(property).substr(0, dot);
            // The colour is read back for each channel, so the channels without a curve keep their
            // values.
            Color c = material->GetColor(name);
            (channel[0] == 'r' ? c.r : channel[0] == 'g' ? c.g : channel[0] == 'b' ? c.b : c.a) = value;
            material->SetColor(name, c);
        } else {
            material->SetFloat(property, value);
        }
    }
}

}  // namespace engine
