#pragma once
// A small reader of one e-mail address as people type it: "user@host" or "Display Name <user@host>"
// (the display name may be quoted). It gives the parts the account service checks and logs; it does not
// decide whether the server will take the address.
#include <optional>
#include <string>
#include <string_view>

namespace VornQel {

struct MailAddress {
    std::string address;  // user + "@" + host
    std::string host;
    std::string user;
    std::string displayName;

    // Nullopt, with the reason in error, when the text is not one address: no "@", an empty user or
    // host, characters an address cannot hold, or a display name without its angle brackets.
    static std::optional<MailAddress> Parse(std::string_view text, std::string& error);
};

// The number of characters (UTF-8 code points) of the text.
std::size_t CodePointCount(std::string_view text);

}  // namespace VornQel
