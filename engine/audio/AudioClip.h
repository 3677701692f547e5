#pragma once
// A sound as data: a name and a length in seconds. Nothing is decoded or heard in this build; the mixer
// only keeps play positions.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // Negative or non-finite lengths count as 0.
    AudioClip(std::string name, float length);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }

    // A clip document by resource path: <AudioClip length="1.5"/>, named after the path's last segment.
    // Loaded once and shared; nullptr (with an error line when malformed) when there is no such document,
    // since a sound that does not exist must not play silently as if it did.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    static void ResetCache();

private:
    std::string m_name;
    float m_length = 0.0f;
};

}  // namespace engine
