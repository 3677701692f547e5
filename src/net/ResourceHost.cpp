/*
 * Joins the configured base, read anew at each call, and the path as given, so the path must bring
 * its own leading "/".
 */
#include "net/ResourceHost.h"

#include "engine/services/Config.h"

namespace VornQel {

std::string ResourceHostUrl(std::string_view path) {
    std::string base = engine::Config::GetOr("ResourceHost", "");
    if (base.empty()) return {};
    if (base.find("://") == std::string::npos) base = "http://" + base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path);
}

}  // namespace VornQel
