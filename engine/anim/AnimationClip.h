#pragma once
// Animation clips as data: a name, a length, a wrap mode, events at times and property curves. Clips are
// shared like other resources (a template and its copies hold the same clips); what changes while a clip
// plays lives in its AnimationState.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Message.h"

namespace engine {

// How the playhead behaves at the end of a clip. Default defers to the Animation component's wrap mode.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, ClampForever = 8 };

// A by-name message sent to the animated object when the playhead passes `time`; `argument` is empty,
// an int, a float or a text.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg argument;
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// Keyframes with flat tangents: the value eases in and out of every key and holds the first and last
// values outside them.
class AnimationCurve {
public:
    // A key at an existing time replaces that key.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }

private:
    std::vector<Keyframe> m_keys;  // sorted by time
};

// A curve bound to a property of the materials on an object below the animated one ("" = itself).
// A property "<colour>.r", ".g", ".b" or ".a" is one channel of a colour property ("_Color.a": the main
// colour's alpha); any other property name is a named float of the material.
struct CurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    // Negative or non-finite lengths count as 0.
    void Length(float length);
    engine::WrapMode WrapMode() const { return m_wrapMode; }
    void WrapMode(engine::WrapMode mode) { m_wrapMode = mode; }

    // Events are kept in time order (equal times in the order added); times are clamped into 0 .. length
    // when they fire.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return m_events; }

    // Replaces the curve of that path and property; the clip grows to the curve's last key.
    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    const std::vector<CurveBinding>& Curves() const { return m_curves; }

    // A <Clip name length wrapMode> element with <Event time function int|float|string> and
    // <Curve property path><Key time value/></Curve> children; empty text on success, else the error.
    static std::string FromDocument(const DocumentNode& node, std::shared_ptr<AnimationClip>& out);

private:
    std::string m_name;
    float m_length = 0.0f;
    engine::WrapMode m_wrapMode = engine::WrapMode::Default;
    std::vector<AnimationEvent> m_events;
    std::vector<CurveBinding> m_curves;
};

// Wrap modes by member name in documents.
bool ParseWrapMode(std::string_view text, WrapMode& out);

}  // namespace engine
