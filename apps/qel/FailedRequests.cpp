#include "qel/FailedRequests.h"

namespace qelapp {
namespace {

// "http://host:port" of an address; the whole address when it has no "//".
std::string ServerOf(const std::string& url) {
    const auto slashes = url.find("//");
    if (slashes == std::string::npos) return url;
    return url.substr(0, url.find_first_of("/?#", slashes + 2));
}

}  // namespace

std::string FailedRequests::OnEnd(const std::string& url, const std::string& error) {
    const std::string server = ServerOf(url);
    if (error.empty()) {
        m_failing.erase(server);
        return {};
    }
    if (!m_failing.insert(server).second) return {};
    return "qel: a request to " + url.substr(0, url.find_first_of("?#")) + " failed: " + error;
}

}  // namespace qelapp
