/*
 * Turns a host name into dotted IPv4 text. Text already in that form comes back unchanged; other
 * names go to the resolver set through SetResolver or, when none is set, to getaddrinfo. The
 * lookup runs on the calling thread, which waits until it ends.
 */
#include "engine/net/Resolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <mutex>

namespace engine::net {
namespace {

// Guards s_resolver alone; no lookup runs while it is held.
std::mutex s_mutex;
Resolver s_resolver;

bool IsDottedIpv4(const std::string& text) {
    in_addr address{};
    // inet_pton takes only the four-part decimal form, so "10.1" or "0x7f.0.0.1" do not pass.
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

std::optional<std::string> SystemLookup(const std::string& name, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address rather than one per socket type
    addrinfo* found = nullptr;
    const int status = getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (status != 0) {
        error = "cannot resolve " + name + ": " + gai_strerror(status);
        return std::nullopt;
    }
    std::optional<std::string> result;
    // Stops at the first entry that converts, so with several addresses the system's order
    // decides.
    for (const addrinfo* a = found; a && !result; a = a->ai_next) {
        if (a->ai_family != AF_INET || !a->ai_addr) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) result = text;
    }
    freeaddrinfo(found);
    if (!result) error = "cannot resolve " + name + ": no IPv4 address";
    return result;
}

}  // namespace

std::optional<std::string> ResolveHost(const std::string& name, std::string* error) {
    std::string why;
    std::optional<std::string> result;
    if (name.empty()) {
        why = "cannot resolve an empty host name";
    } else if (IsDottedIpv4(name)) {
        result = name;
    } else {
        // Calling a copy outside the lock keeps a slow lookup from holding up other threads and
        // lets a resolver call SetResolver without deadlock. A replaced resolver may therefore
        // still be running after SetResolver returns.
        Resolver resolver;
        {
            std::lock_guard lock(s_mutex);
            resolver = s_resolver;
        }
        if (!resolver) {
            result = SystemLookup(name, why);
        } else {
            result = resolver(name);
            // The address ends up in a URL, so only a clean dotted address is accepted.
            if (result && !IsDottedIpv4(*result)) {
                why = "cannot resolve " + name + ": the answer is not an IPv4 address";
                result.reset();
            } else if (!result) {
                why = "cannot resolve " + name;
            }
        }
    }
    // Success clears the caller's text, so no message of an earlier call remains.
    if (error) *error = result ? std::string() : why;
    return result;
}

// An empty resolver brings back the system lookup.
void SetResolver(Resolver resolver) {
    std::lock_guard lock(s_mutex);
    s_resolver = std::move(resolver);
}

}  // namespace engine::net
