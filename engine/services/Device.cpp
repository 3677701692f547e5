/*
 * Describes the machine from system calls and the locale environment, with a fixed fallback when a
 * query yields nothing. The unique id alone is kept: it is read from Settings, and made anew and
 * written back there when the stored text is not a valid id.
 */
#include "engine/services/Device.h"

#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>

#include "engine/services/Settings.h"

namespace engine {
namespace {

bool IsUniqueId(std::string_view id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewUniqueId() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked, so the rest is requested until all 16 are
    // there. An error leaves the loop, and the fallback then redraws every byte.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled < bytes.size()) {
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // Two digits a byte, high half first: 0x3F gives "3f", and 16 bytes give the 32 digits
        // IsUniqueId asks for.
        id += kHex[b >> 4];
        id += kHex[b & 0x0F];
    }
    return id;
}

// "de_DE.UTF-8" -> "de"; "C", "POSIX" and anything unreadable -> empty.
std::string LanguageOf(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string_view code = locale.substr(0, end);
    if (code.size() < 2 || code.size() > 3) return {};
    std::string out;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string Device::UniqueId() {
    std::string id = Settings::GetString(kUniqueIdKey);
    if (IsUniqueId(id)) return id;
    id = NewUniqueId();
    Settings::SetString(kUniqueIdKey, id);
    return id;
}

std::string Device::Name() {
    std::array<char, 256> name{};
    // The last byte is held back and stays zero, so a truncated name is still terminated.
    if (::gethostname(name.data(), name.size() - 1) == 0 && name[0] != '\0') return name.data();
    utsname info{};
    if (::uname(&info) == 0 && info.nodename[0] != '\0') return info.nodename;
    return "localhost";
}

std::string Device::OperatingSystem() {
    utsname info{};
    if (::uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

std::string Device::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0') continue;
        // A value that names no language passes the turn on: LC_ALL=C with only LANG=de_DE.UTF-8
        // besides gives "de".
        if (std::string code = LanguageOf(value); !code.empty()) return code;
    }
    return "en";
}

}  // namespace engine
