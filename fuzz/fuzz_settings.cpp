// The configuration file and the settings store from arbitrary bytes. The first byte picks what the rest
// is: 0 a configuration file, 1 the bytes of the settings file, 2 values for the game to store. Reading
// either takes the text or reports it, never crashes; what the game stores reads back after a restart.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "engine/core/Utf8.h"
#include "engine/services/Config.h"
#include "engine/services/Settings.h"

namespace {

using engine::Settings;

void ConfigurationFile(std::string_view text) {
    std::string error;
    if (engine::Config::LoadFromText(text, error))
        qelfuzz::Require(error.empty(), "a configuration that loads reports no error");
    else
        qelfuzz::Require(!error.empty(), "a refused configuration says why");
    qelfuzz::LoadConfig();
}

void SettingsFile(std::string_view bytes) {
    std::ofstream(Settings::FilePath(), std::ios::binary | std::ios::trunc) << bytes;
    Settings::Reset();
    Settings::Load();
    // Whatever was read is written whole and read again.
    Settings::SetInt("fuzz.marker", 1);
    Settings::Reset();
    qelfuzz::Require(Settings::GetInt("fuzz.marker") == 1, "a value stored after a damaged file survives");
    Settings::DeleteAll();
}

using Value = std::variant<int, float, std::string>;

bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

// Entries "<kind byte><key>\0<value>\0...": the kind byte's value modulo 3 picks int, float or text.
void StoredValues(std::string_view rest) {
    Settings::DeleteAll();
    std::map<std::string, Value, std::less<>> expected;
    for (int entries = 0; !rest.empty() && entries < 8; ++entries) {
        const int kind = static_cast<unsigned char>(rest.front()) % 3;
        rest.remove_prefix(1);
        const std::size_t keyEnd = rest.find('\0');
        const std::string key(rest.substr(0, keyEnd));
        rest = keyEnd == std::string_view::npos ? std::string_view() : rest.substr(keyEnd + 1);
        const std::size_t valueEnd = rest.find('\0');
        const std::string_view value = rest.substr(0, valueEnd);
        rest = valueEnd == std::string_view::npos ? std::string_view() : rest.substr(valueEnd + 1);
        if (!engine::IsValidUtf8(key)) continue;  // refused by every setter
        if (kind == 0) {
            int number = 0;
            if (!value.empty()) std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
            Settings::SetInt(key, number);
            expected[key] = number;
        } else if (kind == 1) {
            float number = 0;
            if (!value.empty()) std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
            Settings::SetFloat(key, number);
            expected[key] = number;
        } else if (engine::IsValidUtf8(value)) {
            Settings::SetString(key, value);
            expected[key] = std::string(value);
        }
    }
    Settings::Reset();  // as a restart would
    for (const auto& [key, value] : expected) {
        qelfuzz::Require(Settings::HasKey(key), "a stored key is there after a restart");
        Value read;
        if (std::holds_alternative<int>(value))
            read = Settings::GetInt(key, std::get<int>(value) ^ 1);
        else if (std::holds_alternative<float>(value))
            read = Settings::GetFloat(key, std::get<float>(value) + 1.0f);
        else
            read = Settings::GetString(key, std::get<std::string>(value) + "?");
        qelfuzz::Require(Same(read, value), "a stored value reads back after a restart");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelfuzz::Prepare();
    if (size == 0) return 0;
    const std::string_view rest = qelfuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ConfigurationFile(rest);
            break;
        case 1:
            SettingsFile(rest);
            break;
        default:
            StoredValues(rest);
            break;
    }
    return 0;
}
