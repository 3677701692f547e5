#pragma once
// The request dispatcher. So far it carries the server clock offset that Util::GetServerTime reads; the
// transport, the request types and the message objects join it with the server communication.
#include <cstdint>

namespace VornQel {

class HttpRequestHandle {
public:
    // The dispatcher registers itself here when it is initialised at boot; null before.
    static inline HttpRequestHandle* instance = nullptr;

    // -1 until the server-time reply; then the reply's "serverTime" minus the real time since start-up,
    // rounded up to whole seconds.
    std::int64_t serverTimeSeconds = -1;
};

}  // namespace VornQel
