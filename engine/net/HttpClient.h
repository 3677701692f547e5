#pragma once
// Asynchronous HTTP requests over libcurl's multi interface, progressed by one Poll() per frame.
//
// A request is named by its id from Post or Get. Once IsDone, Error, Status and Body describe the
// reply until Release (or Cancel) forgets it. An id that is not open (cancelled, released, never issued)
// reads as done with the error "unknown request", so a routine waiting on it ends. Nothing here ever blocks
// or keeps a deadline: the library only gives up on a connect that does not complete or a transfer that
// stalls, and the caller watches its own clock and cancels.
//
// On the wire a POST carries the bytes as given and no header of ours; curl adds its own Host,
// Accept: */*, Content-Length and its default "Content-Type: application/x-www-form-urlencoded"
// (the "Expect: 100-continue" it would add for large bodies is suppressed). Environment proxies are
// ignored, redirects are not followed and only http and https are allowed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

// Ids start at 1 and are never reused by one client; 0 is never issued.
using RequestId = std::uint64_t;

class HttpClient {
public:
    // A reply larger than this ends the request with an error instead of filling memory.
    static constexpr std::size_t kMaxReplyBytes = 32u * 1024u * 1024u;
    static constexpr long kConnectTimeoutSeconds = 10;
    // Stall limit: less than kStallBytesPerSecond for kStallSeconds in a row ends the request.
    static constexpr long kStallBytesPerSecond = 1;
    static constexpr long kStallSeconds = 30;

    static HttpClient& Instance();
    // Drops every request and every pooled connection; the next Instance() starts afresh (tests).
    static void Reset();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    RequestId Post(const std::string& url, std::vector<std::uint8_t> body);
    RequestId Get(const std::string& url);

    // Lets every open request progress without waiting; once per frame.
    void Poll();
    // Blocks up to the time until an open request has something to do (at once when none is open). For
    // callers outside the frame loop, such as tools and benchmarks; the game never waits.
    void Wait(int milliseconds);
    // Blocks until an open request ends (answered or failed) or the time has passed, letting the requests
    // progress meanwhile as Poll does; at once when none is open. True when one ended. For a loop that
    // steps game time faster than the clock: waiting here keeps a request's game-time deadline from
    // passing before the request had that much real time.
    bool WaitForEnd(int milliseconds);
    // The requests sent and not yet ended; done ones that are not released yet do not count.
    std::size_t OpenCount() const;

    // Called once for every request as it ends, with its address and its Error() (empty on success);
    // never for a cancelled one. It must not start, cancel or release requests.
    using EndHandler = std::function<void(const std::string& url, const std::string& error)>;
    void SetEndHandler(EndHandler handler);

    // False only while the request is open: cancelled, released and unknown ids read as done.
    bool IsDone(RequestId id) const;
    // Empty on success and while open; "HTTP <status>" for a reply that is not 2xx (redirects included,
    // as they are not followed), curl's error text for a transport failure, "unknown request" for an
    // id that is not (or no longer) known.
    std::string Error(RequestId id) const;
    // The reply's HTTP status, 0 while open, unknown, or when no reply arrived.
    long Status(RequestId id) const;
    // A copy of the reply bytes as far as received (empty for unknown ids): a later Cancel or Release
    // cannot pull it from under the caller.
    std::vector<std::uint8_t> Body(RequestId id) const;

    // Drops the request, open or done; its id is unknown afterwards.
    void Cancel(RequestId id);
    // Forgets a finished request (an open one is left alone).
    void Release(RequestId id);

    struct Request;  // defined in the source

private:
    HttpClient();
    RequestId Start(const std::string& url, bool post, std::vector<std::uint8_t> body);
    const Request* Find(RequestId id) const;
    // What Poll does; returns how many requests ended.
    int Progress();
    // Takes the request's transfer handle out of the multi handle; a finished one is kept for the next
    // request (`keep`), so that its set-up is not paid again.
    void Detach(Request& request, bool keep = false);

    void* m_multi = nullptr;  // CURLM*, kept opaque so that users need no curl header
    // Transfer handles of finished requests, reset and ready. The connections themselves stay open in the
    // multi handle's cache, so the next request to the same server reuses one (keep-alive).
    std::vector<void*> m_idleHandles;
    void* m_postHeaders = nullptr;  // curl_slist* of the headers every POST sends: "Expect:" alone
    RequestId m_nextId = 1;
    std::map<RequestId, std::unique_ptr<Request>> m_requests;
    std::size_t m_open = 0;
    EndHandler m_endHandler;

    static std::unique_ptr<HttpClient> s_instance;
};

}  // namespace engine::net
