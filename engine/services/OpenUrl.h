#pragma once
// The only way out to a browser: absolute http and https addresses, opened by xdg-open without a shell.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens the address in the desktop's browser without waiting for it. Refuses (false, with a warning that
// does not repeat the address) anything but an absolute http:// or https:// URL with a host, printable
// ASCII only, no spaces and no user name before the host.
bool OpenUrl(std::string_view url);

// A query value as an address carries it: letters, digits and "-._~" as they are, every other byte as
// "%" and two upper-case hexadecimal digits, so that no value can change the address's structure.
std::string PercentEncode(std::string_view value);

// For tests: replaces the launcher (nullptr restores xdg-open). The launcher gets only accepted URLs.
void SetUrlLauncher(std::function<bool(const std::string& url)> launcher);
// The last URL the launcher opened, empty when none.
std::string LastOpenedUrl();
// Restores xdg-open and forgets the last URL.
void ResetOpenUrl();

}  // namespace engine
