/*
 * Compares the length of each configured key with a fixed table and returns the mismatches as
 * text, leaving the output to the caller.
 */
#include "qel/StartupChecks.h"

#include "engine/services/Config.h"

namespace qelapp {

std::vector<std::string> KeyLengthWarnings() {
    struct Key {
        const char* name;
        std::size_t length;
    };
    static constexpr Key kKeys[] = {
        {"TransportKey", 14}, {"SaveFileKey", 14}, {"ConfigCacheKey", 14}, {"VersionFileKey", 16}};
    std::vector<std::string> lines;
    for (const Key& key : kKeys) {
        const std::string value = engine::Config::GetOr(key.name, "");
        // An unset or empty value is skipped for every key in the table. Length is counted in
        // bytes, so a non-ASCII character in UTF-8 counts more than once.
        if (value.empty() || value.size() == key.length) continue;
        lines.push_back("configuration value " + std::string(key.name) + " has " +
                        std::to_string(value.size()) + " characters; it should have " +
                        std::to_string(key.length));
    }
    return lines;
}

}  // namespace qelapp
