/*
 * Splits one typed e-mail address into display name, user and host, and counts the characters of
 * UTF-8 text. Parse trims the text, peels off an optional display name, splits the rest at its
 * single @ and then checks both parts against the character filters. Each refusal sets the error
 * text and returns at once; on success the error is left as it was.
 */
#include "net/MailAddress.h"

#include <cctype>

#include "engine/core/ValueText.h"

namespace VornQel {

namespace {

using engine::Trim;

// Printable ASCII without the characters that separate address parts.
bool IsUserChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // These bounds drop control characters, the space, DEL and each byte of a non-ASCII character.
    if (u <= 0x20 || u >= 0x7F) return false;
    return std::string_view("()<>[]\\,;:\"@").find(c) == std::string_view::npos;
}

bool IsHostChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // std::isalnum depends on the locale, so the ASCII test comes first and refuses bytes from
    // 0x80 up under any locale.
    return u < 0x80 && (std::isalnum(u) || c == '-' || c == '.');
}

}  // namespace

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, so only C3 counts.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::optional<MailAddress> MailAddress::Parse(std::string_view text, std::string& error) {
    MailAddress parsed;
    std::string_view addr = Trim(text);
    // "Display Name <user@host>": the part in angle brackets is the address.
    if (const std::size_t open = addr.find('<'); open != std::string_view::npos) {
        // The first ">" must also be the last character: "a <b@c> d" fails the first test, "<a>b>"
        // the second.
        if (addr.back() != '>' || addr.find('>') != addr.size() - 1) {
            error = "the address in angle brackets is not closed at the end";
            return std::nullopt;
        }
        std::string_view display = Trim(addr.substr(0, open));
        // The length test keeps a lone quote from serving as both the opening and the closing one.
        if (display.size() >= 2 && display.front() == '"' && display.back() == '"')
            display = display.substr(1, display.size() - 2);
        parsed.displayName = std::string(display);
        // For "Al <a@b>" open is 3 and the size 8, so 8 - 3 - 2 = 3 characters from index 4
        // remain: "a@b".
        addr = Trim(addr.substr(open + 1, addr.size() - open - 2));
    }
    // user@host, split at the only "@".
    const std::size_t at = addr.find('@');
    if (at == std::string_view::npos) {
        error = "the text has no @";
        return std::nullopt;
    }
    if (addr.find('@', at + 1) != std::string_view::npos) {
        error = "the text has more than one @";
        return std::nullopt;
    }
    const std::string_view user = addr.substr(0, at);
    std::string_view host = addr.substr(at + 1);
    if (user.empty() || host.empty()) {
        error = "the user or the host part is empty";
        return std::nullopt;
    }
    for (char c : user)
        if (!IsUserChar(c)) {
            error = "the user part holds a character an address cannot hold";
            return std::nullopt;
        }
    // A host name, or a bracketed address literal.
    std::string_view name = host;
    if (host.front() == '[') {
        if (host.back() != ']') {
            error = "the host's address literal is not closed";
            return std::nullopt;
        }
        // Only the text inside the brackets is checked; the stored host keeps them. The two tests
        // above guarantee at least two characters, so the length cannot wrap.
        name = host.substr(1, host.size() - 2);
    }
    for (char c : name)
        if (!IsHostChar(c)) {
            error = "the host part holds a character an address cannot hold";
            return std::nullopt;
        }
    parsed.user = std::string(user);
    parsed.host = std::string(host);
    parsed.address = parsed.user + "@" + parsed.host;
    return parsed;
}

}  // namespace VornQel
