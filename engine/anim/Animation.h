#pragma once
// The animation component: named clips, each with a playback state, played, stopped and cross-faded by
// name. Time advances on scaled time at the frame's animation step; clip events fire there as by-name
// messages to the animated object, and property curves write to the materials of MaterialTargets.
//
// Rules where callers could go wrong:
// - An unknown clip name logs a warning and changes nothing (Play answers false, lookups nullptr).
// - Non-finite speeds, weights and times count as 0. A negative speed runs the playhead backwards
//   (Loop wraps, Once stops at 0, ClampForever holds at 0) and fires no events.
// - A zero-length clip has a single pass: its events fire once when it starts; Once ends in that frame.
// - An event handler may stop or restart clips or destroy the object: the remaining events of a clip
//   that was stopped, restarted or rewound are dropped, and nothing more happens once the component is
//   gone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation;
class Transform;

// The playback state of one clip of an Animation.
class AnimationState {
public:
    struct MixingTransform {
        std::string path;  // below the animated object; "" is the object itself
        bool recursive = true;
    };

    const std::string& Name() const { return m_name; }
    const AnimationClip& Clip() const { return *m_clip; }
    // The clip's length, whatever the speed.
    float Length() const { return m_clip->Length(); }

    // Seconds into the clip; a looping clip keeps it within one cycle, ClampForever lets it grow.
    float Time() const { return m_time; }
    void Time(float seconds);
    // Time over length (0 for a zero-length clip).
    float NormalizedTime() const;
    void NormalizedTime(float value);
    float Speed() const { return m_speed; }
    void Speed(float speed);
    float Weight() const { return m_weight; }
    // Also ends a cross-fade of this state.
    void Weight(float weight);
    int Layer() const { return m_layer; }
    void Layer(int layer) { m_layer = layer; }
    // Enabled is playing.
    bool Enabled() const { return m_enabled; }
    void Enabled(bool enabled);
    // Default follows the component's wrap mode. Switching a playing loop to Once ends it at the end of
    // its current cycle.
    engine::WrapMode WrapMode() const { return m_wrapMode; }
    void WrapMode(engine::WrapMode mode) { m_wrapMode = mode; }

    // Restricts the clip to a bone and (when recursive) the bones below it. Kept as data: nothing is
    // skinned in this build.
    void AddMixingTransform(std::string path, bool recursive = true);
    // The bone must lie below the animated object (or be it); otherwise a warning and nothing.
    void AddMixingTransform(const Transform& bone, bool recursive = true);
    void RemoveMixingTransform(std::string_view path);
    const std::vector<MixingTransform>& MixingTransforms() const { return m_mixing; }

private:
    friend class Animation;

    AnimationState(Animation& owner, std::string name, std::shared_ptr<AnimationClip> clip);
    engine::WrapMode EffectiveWrapMode() const;
    // Starts a new play-through: pending events of the old one are dropped.
    void Restart();
    // A Once clip reached its end: stopped and rewound.
    void End();
    // Every change of m_enabled goes through here, so that the owner knows which states play.
    void Playing(bool playing);

    Animation* m_owner;
    std::size_t m_index = 0;  // in the owner's states
    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    float m_weight = 0.0f;
    int m_layer = 0;
    bool m_enabled = false;
    engine::WrapMode m_wrapMode;
    std::vector<MixingTransform> m_mixing;
    // The next advance includes time 0 itself (a fresh start), so that an event at 0 fires.
    bool m_fromStart = true;
    unsigned m_playId = 0;
    bool m_fading = false;
    float m_fadeTarget = 0.0f;
    float m_fadeRate = 0.0f;  // weight per second
};

class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    Animation();
    ~Animation() override;

    // Plays the clip and stops the other clips of its layer. A clip already playing goes on from where it
    // is; a stopped one starts from its current time (0 after a Stop). Play() plays the default clip.
    bool Play();
    bool Play(std::string_view name);
    // Rewinds the clip and fades it in over fadeLength seconds of scaled time while the other clips of
    // its layer fade out (and stop once out); weights move linearly. fadeLength <= 0 switches at once.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stopping rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Once: false after its end; Loop and ClampForever: true until stopped.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The state of that clip, or nullptr.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    std::vector<AnimationState*> States() const;

    // Adds the clip under the name (its own name when empty); a clip of the same name is replaced and
    // its state starts over, stopped.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(m_states.size()); }

    // The default clip, played by Play() and, with playAutomatically, when the component starts.
    AnimationClip* Clip() const { return GetClip(m_clip); }
    void Clip(std::string name) { m_clip = std::move(name); }
    bool PlayAutomatically() const { return m_playAutomatically; }
    void PlayAutomatically(bool play) { m_playAutomatically = play; }
    // The wrap mode of clips whose own is Default; setting it also sets every state's wrap mode.
    engine::WrapMode WrapMode() const { return m_wrapMode; }
    void WrapMode(engine::WrapMode mode);

    static void Describe(TypeDescriber<Animation>& d);

protected:
    void Start() override;

private:
    friend class AnimationState;

    struct PendingEvent {
        float when;  // fraction of the frame's step at which the playhead passed the event
        std::size_t state;
        std::size_t order;  // pass, then place in the clip
        unsigned playId;
        AnimationEvent event;
    };

    static void AdvanceComponent(Component& c, float dt);
    void Advance(float dt);
    void AdvanceState(std::size_t index, float dt, std::vector<PendingEvent>& events,
                      std::vector<std::pair<AnimationState*, float>>& samples);
    void ApplyCurves(const std::vector<std::pair<AnimationState*, float>>& samples);
    AnimationState* Find(std::string_view name, const char* operation) const;
    void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    // Bit i: m_states[i] is enabled. A character holds many clips and plays one or two, and every frame
    // would otherwise look at each.
    std::vector<std::uint64_t> m_playing;
    std::string m_clip;
    bool m_playAutomatically = true;
    engine::WrapMode m_wrapMode = engine::WrapMode::Default;
};

}  // namespace engine
