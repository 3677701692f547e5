#pragma once
// Requests that fail, told on standard output beside the play lines: with no server answering, the cause
// is otherwise only in the engine log. A server (scheme, host and port) is told once, and again only after
// one of its requests has succeeded in between, so a server that stays away does not fill the output.
#include <set>
#include <string>

namespace qelapp {

class FailedRequests {
public:
    // The line to print for a request that ended with `error` (empty: it succeeded), or an empty text.
    // The line names the address without its query (which holds a random number or the action) and the
    // error as the transport gave it.
    std::string OnEnd(const std::string& url, const std::string& error);

private:
    std::set<std::string> m_failing;  // servers already told
};

}  // namespace qelapp
