#pragma once
// Host-name lookup for the server addresses: the first IPv4 address of a name, as dotted text.
#include <functional>
#include <optional>
#include <string>

namespace engine::net {

using Resolver = std::function<std::optional<std::string>(const std::string& name)>;

// A dotted IPv4 literal is its own answer without a lookup. Otherwise the resolver is asked (the
// system's getaddrinfo unless one is injected); on failure the result is empty and *error, when
// given, says why. The system lookup blocks until the name service answers.
std::optional<std::string> ResolveHost(const std::string& name, std::string* error = nullptr);

// Replaces the lookup (tests); nullptr restores the system one. Its answers must be dotted IPv4 text.
void SetResolver(Resolver resolver);

}  // namespace engine::net
