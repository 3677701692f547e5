/*
 * Checks an address, has it opened by a launcher and remembers the last one that was opened.
 * OpenUrl refuses first, then calls either the installed launcher or the xdg-open path, and
 * records the address only on success. A mutex guards the launcher and the record but is not held
 * while a launcher runs. PercentEncode stands apart and needs no state.
 */
#include "engine/services/OpenUrl.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct OpenUrlState {
    std::mutex mutex;
    std::function<bool(const std::string&)> launcher;
    std::string lastOpened;
};

OpenUrlState& State() {
    static OpenUrlState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The five-digit limit keeps std::stoi within int, so it cannot throw. 65535 passes; 0, 65536 and
// an empty port, as in "host:", do not.
bool IsPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

bool IsHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    });
}

bool IsIpv6Literal(std::string_view address) {
    return !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
}

bool IsOpenable(std::string_view url) {
    // Printable ASCII only: no blanks or control characters that a browser or a log could misread.
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F; })) return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // "https://shop.example@elsewhere.example" names elsewhere; such addresses only ever mislead.
    if (authority.find('@') != std::string_view::npos) return false;
    // Brackets come first, because the colons of an IPv6 address would be taken for a port.
    // "[::1]:8080" splits into "::1" and ":8080".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1))) return false;
        const std::string_view after = authority.substr(close + 1);
        return after.empty() || (after.front() == ':' && IsPort(after.substr(1)));
    }
    // Splitting at the last colon leaves any other one in the host, where IsHostName refuses it:
    // "a:b:80" fails on "a:b".
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos) return IsHostName(authority);
    return IsHostName(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
}

// Starts xdg-open in a grandchild that init adopts, so nothing waits for the browser and no zombie is
// left; a close-on-exec pipe tells whether the program could be started at all.
bool LaunchXdgOpen(const std::string& url) {
    // execvp wants writable strings. Building them before the fork leaves the children nothing to
    // allocate, which matters when another thread held the heap lock at that moment.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::setsid();
            if (const int null = ::open("/dev/null", O_RDONLY); null >= 0) ::dup2(null, STDIN_FILENO);
            ::execvp(argv[0], argv);
            // Reached only when exec failed. Leaving through _exit skips the exit handlers and
            // stream buffers inherited from the game.
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A successful exec closes the last write end and read returns 0; a failed one delivers the
    // errno bytes. This process had to close its own write end first, or the read would never end.
    int execError = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // Exit status 0 says the second fork worked, and no bytes say the exec did. Neither tells what
    // the browser made of the address.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace

bool OpenUrl(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("OpenURL: refused an address that is not an absolute http or https URL");
        return false;
    }
    OpenUrlState& s = State();
    std::function<bool(const std::string&)> launcher;
    {
        std::lock_guard lock(s.mutex);
        // Copied so that the call runs unlocked: a launcher may itself use LastOpenedUrl or
        // SetUrlLauncher, and a slow start holds up no other caller.
        launcher = s.launcher;
    }
    const std::string address(url);
    const bool opened = launcher ? launcher(address) : LaunchXdgOpen(address);
    if (!opened) {
        Log::Warning("OpenURL: the browser could not be started");
        return false;
    }
    std::lock_guard lock(s.mutex);
    s.lastOpened = address;
    return true;
}

void SetUrlLauncher(std::function<bool(const std::string&)> launcher) {
    std::lock_guard lock(State().mutex);
    State().launcher = std::move(launcher);
}

std::string LastOpenedUrl() {
    std::lock_guard lock(State().mutex);
    return State().lastOpened;
}

void ResetOpenUrl() {
    std::lock_guard lock(State().mutex);
    State().launcher = nullptr;
    State().lastOpened.clear();
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that the shift below yields 0 to 15 for bytes above 0x7F as well. "a b&c"
    // becomes "a%20b%26c", and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace engine
