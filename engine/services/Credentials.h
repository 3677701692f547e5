#pragma once
// Secrets such as the account password. They live in the desktop's secret service when one answers
// within a short time, otherwise only in memory for the run; never in a plain file, never in a log line.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Credentials {
public:
    // True when the secret is kept: in the secret service, or (without one) in memory for this run.
    static bool Store(std::string_view key, std::string_view secret);
    static std::optional<std::string> Load(std::string_view key);
    static void Remove(std::string_view key);

    // Probes the secret service once (a second at most); false when it did not answer.
    static bool UsesSecretService();
    // Wipes the secrets held in memory and forgets the probe; the service is enabled again.
    static void Reset();

    // For tests: keeps everything in memory without asking the secret service.
    static void DisableSecretService(bool disabled);
};

}  // namespace engine
