/*
 * Reads clip documents into immutable AudioClip objects and shares them through a cache keyed by
 * the full path. Only successful loads are cached, so a failed path is tried again on the next
 * call.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ValueText.h"

namespace engine {
namespace {

// The transparent comparator std::less<> lets Load search with a string_view without building a
// string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length)
    : m_name(std::move(name)), m_length(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_buffer(text->data(), text->size()) || !(root = doc.child("AudioClip"))) {
        Log::Error("AudioClip " + std::string(path) + " is not an audio clip document");
        return nullptr;
    }
    float length = 0.0f;
    // Strict: any attribute other than length fails the whole load. A length of 0 is accepted.
    for (auto a : root.attributes()) {
        if (std::string_view(a.name()) != "length" || !ParseValue(a.value(), length) ||
            !std::isfinite(length) || length < 0.0f) {
            Log::Error("AudioClip " + std::string(path) + ": unknown or malformed attribute " + a.name());
            return nullptr;
        }
    }
    // An element with no attributes passes the loop above, so the missing length is caught here.
    if (!root.attribute("length")) {
        Log::Error("AudioClip " + std::string(path) + ": missing length");
        return nullptr;
    }
    // "Sounds/click" gives "click". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole path.
    auto clip = std::make_shared<const AudioClip>(std::string(path.substr(path.rfind('/') + 1)), length);
    Cache().emplace(std::string(path), clip);
    return clip;
}

// Clips still held by a source live on through their shared pointers.
void AudioClip::ResetCache() { Cache().clear(); }

}  // namespace engine
