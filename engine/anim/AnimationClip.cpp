/*
 * Reads a Clip element into a shared clip and does the work on its curves and events. Each reader
 * returns an empty string on success or an error text, so a failure travels up as a return value
 * and FromDocument stops at the first one. FromDocument passes what it read to AddEvent and
 * SetCurve, the same methods that code building a clip by hand uses, and these keep the order and
 * length rules. Non-finite numbers are errors in a document, but count as 0 when passed to the
 * clip's or curve's own methods.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ValueText.h"

namespace engine {
namespace {

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// Errors of nested elements carry their own line; the document loader names the <Clip> element's line.
std::string Nested(const DocumentNode& node, const std::string& error) {
    return error.empty() ? error : node.name + " at line " + std::to_string(node.line) + ": " + error;
}

std::string ReadFloat(const DocumentNode& node, const std::string& key, float& out, bool required) {
    const std::string* text = node.Attribute(key);
    // An absent optional attribute is a success that leaves out as the caller set it; the clip's
    // length relies on this to stay 0.
    if (!text) return required ? "missing " + key : std::string();
    // After an error out may already hold the non-finite number, so callers must not use it.
    if (!ParseValue(*text, out) || !std::isfinite(out)) return "malformed " + key + " \"" + *text + "\"";
    return {};
}

std::string UnknownAttribute(const DocumentNode& node, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : node.attributes)
        if (std::find(known.begin(), known.end(), key) == known.end())
            return "unknown attribute " + key + " on " + node.name;
    return {};
}

std::string ReadEvent(const DocumentNode& node, AnimationEvent& event) {
    if (std::string e = UnknownAttribute(node, {"time", "function", "int", "float", "string"}); !e.empty())
        return e;
    if (std::string e = ReadFloat(node, "time", event.time, true); !e.empty()) return e;
    const std::string* function = node.Attribute("function");
    if (!function || function->empty()) return "missing function";
    event.functionName = *function;
    // The three argument attributes write the same field, so a later one would silently replace an
    // earlier one; the count turns that into an error below.
    int arguments = 0;
    if (const std::string* text = node.Attribute("int")) {
        int v = 0;
        if (!ParseValue(*text, v)) return "malformed int \"" + *text + "\"";
        event.argument = v;
        ++arguments;
    }
    if (node.Attribute("float")) {
        float v = 0;
        if (std::string e = ReadFloat(node, "float", v, true); !e.empty()) return e;
        event.argument = v;
        ++arguments;
    }
    // The attribute's presence is what counts: an empty string attribute gives an empty text
    // argument, not an event without argument.
    if (const std::string* text = node.Attribute("string")) {
        event.argument = *text;
        ++arguments;
    }
    if (arguments > 1) return "an event takes one argument";
    if (!node.children.empty()) return "unknown element " + node.children.front().name + " in Event";
    return {};
}

std::string ReadKey(const DocumentNode& node, Keyframe& key) {
    if (node.name != "Key") return "unknown element " + node.name + " in Curve";
    if (std::string e = UnknownAttribute(node, {"time", "value"}); !e.empty()) return e;
    if (std::string e = ReadFloat(node, "time", key.time, true); !e.empty()) return e;
    return ReadFloat(node, "value", key.value, true);
}

std::string ReadCurve(const DocumentNode& node, CurveBinding& binding) {
    if (std::string e = UnknownAttribute(node, {"property", "path"}); !e.empty()) return e;
    const std::string* property = node.Attribute("property");
    if (!property || property->empty()) return "missing property";
    binding.property = *property;
    if (const std::string* path = node.Attribute("path")) binding.path = *path;
    for (const DocumentNode& child : node.children) {
        Keyframe key;
        // Keys may stand in any order in the document, as AddKey sorts them; of two keys at one
        // time the later element wins.
        if (std::string e = Nested(child, ReadKey(child, key)); !e.empty()) return e;
        binding.curve.AddKey(key.time, key.value);
    }
    return {};
}

}  // namespace

void AnimationCurve::AddKey(float time, float value) {
    time = Finite(time);
    value = Finite(value);
    // Finds the first key not earlier than time, which is both the key to replace and the place to
    // insert. With keys at 0, 1 and 2, time 1 replaces the second key and 1.5 goes in before the
    // last.
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == time)
        it->value = value;
    else
        m_keys.insert(it, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // Strictly between the first and last key, next is neither the first key nor the end, so next
    // - 1 exists. Key times are distinct, so the division below has a positive divisor.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // From key (0, 0) to key (2, 10), time 0.5 gives s = 0.25, and the result is 10 * 0.0625 * 2.5
    // = 1.5625, where a straight line would give 2.5.
    float s = (time - a.time) / (b.time - a.time);
    // Zero tangents at both keys: the cubic Hermite reduces to smoothstep.
    return a.value + (b.value - a.value) * s * s * (3.0f - 2.0f * s);
}

AnimationClip::AnimationClip(std::string name, float length, engine::WrapMode wrapMode)
    : m_name(std::move(name)), m_wrapMode(wrapMode) {
    // Goes through the setter so that the constructor's length obeys the same limits.
    Length(length);
}

// Finite has to come first: max alone would let positive infinity through.
void AnimationClip::Length(float length) { m_length = std::max(0.0f, Finite(length)); }

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = Finite(event.time);
    // Finding the first strictly later event places a new one behind those of equal time, which
    // keeps the order of adding.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(it, std::move(event));
}

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    // Must run before curve is moved from. The length only grows: replacing a curve that ends at 3
    // by one that ends at 1 leaves it at 3 or more.
    if (!curve.Keys().empty()) m_length = std::max(m_length, curve.Keys().back().time);
    for (auto& b : m_curves)
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    m_curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

std::string AnimationClip::FromDocument(const DocumentNode& node, std::shared_ptr<AnimationClip>& out) {
    if (node.name != "Clip") return "unknown element " + node.name;
    if (std::string e = UnknownAttribute(node, {"name", "length", "wrapMode"}); !e.empty()) return e;
    const std::string* name = node.Attribute("name");
    if (!name || name->empty()) return "Clip without a name";
    float length = 0.0f;
    if (std::string e = ReadFloat(node, "length", length, false); !e.empty()) return e;
    engine::WrapMode mode = engine::WrapMode::Default;
    if (const std::string* text = node.Attribute("wrapMode"); text && !ParseWrapMode(*text, mode))
        return "unknown wrapMode \"" + *text + "\"";
    // The clip is filled locally and reaches out only after the last child was read, so an error
    // leaves the caller's pointer as it was.
    auto clip = std::make_shared<AnimationClip>(*name, length, mode);
    for (const DocumentNode& child : node.children) {
        if (child.name == "Event") {
            AnimationEvent event;
            if (std::string e = Nested(child, ReadEvent(child, event)); !e.empty()) return e;
            clip->AddEvent(std::move(event));
        } else if (child.name == "Curve") {
            CurveBinding binding;
            if (std::string e = Nested(child, ReadCurve(child, binding)); !e.empty()) return e;
            // A curve may outgrow the length attribute: length 1 with a last key at 2.5 gives a
            // clip of 2.5 seconds.
            clip->SetCurve(std::move(binding.path), std::move(binding.property), std::move(binding.curve));
        } else {
            return Nested(child, "unknown element " + child.name + " in Clip");
        }
    }
    out = std::move(clip);
    return {};
}

// Names must match exactly, case included; on failure out is left unchanged.
bool ParseWrapMode(std::string_view text, WrapMode& out) {
    static const std::pair<std::string_view, WrapMode> kNames[] = {{"Default", WrapMode::Default},
                                                                   {"Once", WrapMode::Once},
                                                                   {"Loop", WrapMode::Loop},
                                                                   {"ClampForever", WrapMode::ClampForever}};
    for (const auto& [name, mode] : kNames)
        if (name == text) {
            out = mode;
            return true;
        }
    return false;
}

}  // namespace engine
