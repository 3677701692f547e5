#pragma once
// Addresses on the resource host. The configuration's ResourceHost is a base address; one written
// without a scheme ("127.0.0.1:8700") is reached over http.
#include <string>
#include <string_view>

namespace VornQel {

// The base address with its scheme and without a trailing "/", followed by the path; empty when the
// configuration names no resource host.
std::string ResourceHostUrl(std::string_view path);

}  // namespace VornQel
