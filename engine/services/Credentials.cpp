/*
 * Holds secrets in one process-wide map and mirrors them into the desktop's secret service through
 * libsecret while that service answers. Calls lock the shared state, deal with the map first, then
 * reach the service on a helper thread with a time limit. The first call that needs the service
 * probes it, and the result is remembered. A call that fails or overruns marks the service
 * unavailable, and the map alone serves until Reset or DisableSecretService clears that mark.
 */
#include "engine/services/Credentials.h"

#include <libsecret/secret.h>
#include <string.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Both waits happen with the state's mutex held: the first Store can take 1 s for the probe plus 3
// s for the call, and other callers wait as long.
constexpr auto kProbeLimit = 1s;
// Longer than the probe: a store may wait for the keyring to open.
constexpr auto kCallLimit = 3s;
constexpr const char* kProbeKey = "org.qel.probe";

enum class Service { Unknown, Available, Unavailable };

// A plain memset on a string about to be cleared may be optimised away; explicit_bzero is not. It
// must run before clear(), which sets the size to 0.
void Wipe(std::string& secret) {
    explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

struct CredentialsState {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> secrets;
    Service service = Service::Unknown;
    bool disabled = false;

    ~CredentialsState() {
        for (auto& entry : secrets) Wipe(entry.second);
    }
};

CredentialsState& State() {
    static CredentialsState state;
    return state;
}

const SecretSchema* Schema() {
    // The braces zero the unused attribute slots, whose null name ends the list for libsecret. The
    // schema is static because an abandoned thread may still use the pointer.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.qel.Credentials";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "key";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// A call into the secret service can block for as long as D-Bus lets it, so it runs on its own thread and
// the caller waits a bounded time. A call that overruns is abandoned; its thread finishes on its own.
template <typename R>
std::optional<R> RunWithLimit(std::function<R()> task, std::chrono::milliseconds limit) {
    // Shared, because an abandoned thread outlives this frame and still sets the promise. A future
    // from a promise, unlike one from std::async, does not block in its destructor, so a timeout
    // returns on time.
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> future = promise->get_future();
    try {
        std::thread([promise, task = std::move(task)] { promise->set_value(task()); }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    if (future.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return future.get();
}

// Without a session bus there is nothing to ask, and GLib could otherwise try to launch one.
bool SessionBusPresent() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && address[0] != '\0')
        return true;
    // With no address in the environment, look for the usual socket: /run/user/1000/bus when
    // XDG_RUNTIME_DIR is /run/user/1000. A plain file of that name does not count.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] == '\0') return false;
    struct stat info {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool TakeError(GError* error) {
    if (error == nullptr) return true;
    g_error_free(error);
    return false;
}

bool Probe() {
    if (!SessionBusPresent()) return false;
    const std::optional<bool> answered = RunWithLimit<bool>(
        [] {
            GError* error = nullptr;
            // A missing entry is a null result without an error, so it still proves that the
            // service answers. The final nullptr ends the variadic attribute list.
            gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "key", kProbeKey, nullptr);
            if (found != nullptr) secret_password_free(found);
            return TakeError(error);
        },
        kProbeLimit);
    return answered.value_or(false);
}

// Needs the mutex held. The disabled flag is tested first so that no probe runs in that mode.
bool ServiceAvailable(CredentialsState& s) {
    if (s.disabled) return false;
    if (s.service == Service::Unknown) {
        s.service = Probe() ? Service::Available : Service::Unavailable;
        if (s.service == Service::Unavailable)
            Log::Info("credentials: no secret service answered; secrets are kept in memory for this run");
    }
    return s.service == Service::Available;
}

void GiveUpService(CredentialsState& s) {
    s.service = Service::Unavailable;
    Log::Warning(
        "credentials: the secret service stopped answering; secrets are kept in memory for this run");
}

struct Lookup {
    bool answered = false;
    std::optional<std::string> secret;
};

}  // namespace

bool Credentials::Store(std::string_view key, std::string_view secret) {
    if (key.empty()) return false;
    CredentialsState& s = State();
    std::lock_guard lock(s.mutex);
    auto [entry, added] = s.secrets.try_emplace(std::string(key));
    // The old secret is zeroed before the new one is assigned, since a longer value may move to a
    // new buffer and leave the old bytes behind.
    if (!added) Wipe(entry->second);
    entry->second.assign(secret);
    if (!ServiceAvailable(s)) return true;

    // The lambda owns copies, because the views may be gone while an abandoned call still runs.
    // The result is true either way, as the map already holds the secret.
    const std::optional<bool> stored = RunWithLimit<bool>(
        [key = std::string(key), secret = std::string(secret)]() mutable {
            const std::string label = "qel " + key;
            GError* error = nullptr;
            secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                       nullptr, &error, "key", key.c_str(), nullptr);
            Wipe(secret);
            return TakeError(error);
        },
        kCallLimit);
    if (!stored.value_or(false)) GiveUpService(s);
    return true;
}

std::optional<std::string> Credentials::Load(std::string_view key) {
    if (key.empty()) return std::nullopt;
    CredentialsState& s = State();
    std::lock_guard lock(s.mutex);
    if (const auto found = s.secrets.find(key); found != s.secrets.end()) return found->second;
    if (!ServiceAvailable(s)) return std::nullopt;

    const std::optional<Lookup> lookup = RunWithLimit<Lookup>(
        [key = std::string(key)] {
            Lookup result;
            GError* error = nullptr;
            gchar* found =
                secret_password_lookup_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
            result.answered = TakeError(error);
            if (found != nullptr) {
                result.secret = std::string(found);
                secret_password_free(found);  // wipes the library's copy
            }
            return result;
        },
        kCallLimit);
    // No answer in time, or an error, gives up on the service. An answer without a secret leaves
    // it in use, and a found secret is cached so the next Load stays in memory.
    if (!lookup || !lookup->answered) {
        GiveUpService(s);
        return std::nullopt;
    }
    if (lookup->secret) s.secrets.emplace(std::string(key), *lookup->secret);
    return lookup->secret;
}

void Credentials::Remove(std::string_view key) {
    CredentialsState& s = State();
    std::lock_guard lock(s.mutex);
    if (const auto found = s.secrets.find(key); found != s.secrets.end()) {
        Wipe(found->second);
        s.secrets.erase(found);
    }
    if (key.empty() || !ServiceAvailable(s)) return;

    const std::optional<bool> cleared = RunWithLimit<bool>(
        [key = std::string(key)] {
            GError* error = nullptr;
            // The return value only says whether something was removed; the error decides, so
            // clearing an absent key counts as success.
            secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
            return TakeError(error);
        },
        kCallLimit);
    if (!cleared.value_or(false)) GiveUpService(s);
}

bool Credentials::UsesSecretService() {
    CredentialsState& s = State();
    std::lock_guard lock(s.mutex);
    return ServiceAvailable(s);
}

void Credentials::Reset() {
    CredentialsState& s = State();
    std::lock_guard lock(s.mutex);
    // Entries in the secret service stay, and a later Load can fetch them again.
    for (auto& entry : s.secrets) Wipe(entry.second);
    s.secrets.clear();
    s.service = Service::Unknown;
    s.disabled = false;
}

void Credentials::DisableSecretService(bool disabled) {
    CredentialsState& s = State();
    std::lock_guard lock(s.mutex);
    s.disabled = disabled;
    // Back to Unknown so that enabling again starts with a new probe; secrets in memory stay.
    s.service = Service::Unknown;
}

}  // namespace engine
