#pragma once
// The build configuration: cipher keys, the resource host, the outside addresses and the user data folder,
// read once at start-up from a `Name = value` file. Its values are secrets: no error text or log line
// ever carries one.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Config {
public:
    // Replaces the loaded values with the file's, or leaves them untouched and fills `error`. The error
    // names the line or the value at fault, never a value.
    static bool Load(const std::string& path, std::string& error);
    static bool LoadFromText(std::string_view text, std::string& error);

    // $QEL_CONFIG, else $XDG_CONFIG_HOME/qel/qel.ini, else $HOME/.config/qel/qel.ini.
    static std::string DefaultPath();

    // A present value may be empty (an empty TransportKey means plain bodies).
    static std::optional<std::string> Get(std::string_view name);
    static std::string GetOr(std::string_view name, std::string_view fallback);
    static bool Has(std::string_view name);

    // The configured DataFolder, else $XDG_DATA_HOME/qel, else $HOME/.local/share/qel.
    static std::string DataFolder();

    // For tests and the test world: sets one value without any check.
    static void Set(std::string name, std::string value);
    static void Reset();
};

}  // namespace engine
