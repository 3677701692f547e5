#pragma once
// What the game may know about the machine it runs on.
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    // Settings key under which the unique id survives restarts.
    static constexpr std::string_view kUniqueIdKey = "engine.DeviceId";

    // 32 lowercase hexadecimal digits, drawn once from the system's random source and then stored.
    static std::string UniqueId();
    // The host name.
    static std::string Name();
    // Kernel name, release and machine, as uname reports them ("Linux 6.1.0-18-amd64 x86_64").
    static std::string OperatingSystem();
    // The two- or three-letter language code of LC_ALL, LC_MESSAGES or LANG; "en" when none names one.
    static std::string Language();
};

}  // namespace engine
