#pragma once
// The request dispatcher. So far it carries the server clock offset that Util::GetServerTime reads; the
// transport, the request types and the message objects join it with the server communication.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace VornQel {

class HttpRequestHandle {
public:
    enum class RequestType { PVP_BATTLE_END = 7, BattleResult = 14 };
    using OnRequestFinish = std::function<void(int resultCode)>;

    // Queues the request of that type; the transport sends what is queued. A later send of one type
    // replaces its pending callback.
    void SendRequest(RequestType type, OnRequestFinish callback) {
        m_queued.push_back(type);
        m_callbacks[static_cast<int>(type)] = std::move(callback);
    }
    const std::vector<RequestType>& QueuedRequests() const { return m_queued; }

    // The dispatcher registers itself here when it is initialised at boot; null before.
    static inline HttpRequestHandle* instance = nullptr;

    // -1 until the server-time reply; then the reply's "serverTime" minus the real time since start-up,
    // rounded up to whole seconds.
    std::int64_t serverTimeSeconds = -1;

private:
    std::vector<RequestType> m_queued;
    std::map<int, OnRequestFinish> m_callbacks;
};

}  // namespace VornQel
