#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cassert>
#include <chrono>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::net {

struct HttpClient::Request {
    RequestId id = 0;
    std::string url;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> upload;  // curl reads the POST body from here until the transfer ends
    std::vector<std::uint8_t> reply;
    std::string error;
    long status = 0;
    bool done = false;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::unique_ptr<HttpClient> HttpClient::s_instance;

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Enough for every request the game keeps open at once.
constexpr std::size_t kMaxIdleHandles = 16;

std::size_t OnReplyBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<HttpClient::Request*>(user);
    const std::size_t bytes = size * count;
    if (request->reply.size() + bytes > HttpClient::kMaxReplyBytes) {
        request->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    request->reply.insert(request->reply.end(), data, data + bytes);
    return bytes;
}

// The options every request shares, set once per transfer handle: a kept handle keeps them, so a request
// pays only for what is its own. Every option that can fail is checked, so that a handle is never started
// half set up.
bool ConfigureShared(CURL* e) {
    bool ok = curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    // An empty proxy text turns off the proxies that the environment would otherwise impose.
    ok = ok && curl_easy_setopt(e, CURLOPT_PROXY, "") == CURLE_OK;
    // Signals cannot interrupt a resolve on a program with threads; curl resolves in a thread instead.
    ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // A request goes out at once rather than waiting for the acknowledgement of the last one's bytes.
    ok = ok && curl_easy_setopt(e, CURLOPT_TCP_NODELAY, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, HttpClient::kConnectTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, HttpClient::kStallBytesPerSecond) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, HttpClient::kStallSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnReplyBytes) == CURLE_OK;
    return ok;
}

// What is the request's own; each of these is set on every request, so nothing of a handle's last request
// carries over. `postHeaders` is the client's list, which outlives every transfer.
bool Configure(HttpClient::Request& r, const std::string& url, bool post, curl_slist* postHeaders) {
    CURL* e = r.easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &r) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &r) == CURLE_OK;
    if (post) {
        // A null body pointer would make curl read the body from stdin, so an empty body points at "".
        static const char kEmpty[] = "";
        const void* data = r.upload.empty() ? static_cast<const void*>(kEmpty) : r.upload.data();
        ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                    static_cast<curl_off_t>(r.upload.size())) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDS, data) == CURLE_OK;
        // "Expect:" removes curl's own header: some servers stall a body announced that way.
        ok = ok && postHeaders != nullptr && curl_easy_setopt(e, CURLOPT_HTTPHEADER, postHeaders) == CURLE_OK;
    } else {
        // The last request's body pointer is dropped first; setting it makes a POST, so HTTPGET comes after.
        ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDS, nullptr) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1)) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, nullptr) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    return ok;
}

std::string TransferError(const HttpClient::Request& r, CURLcode code) {
    if (r.tooLarge) return "reply larger than " + std::to_string(HttpClient::kMaxReplyBytes) + " bytes";
    if (r.errorBuffer[0] != '\0') return r.errorBuffer;
    return curl_easy_strerror(code);
}

}  // namespace

HttpClient& HttpClient::Instance() {
    if (!s_instance) {
        s_instance.reset(new HttpClient());
        // Every open request progresses once per frame, at the frame's network step.
        static int s_pollHandler = Runtime::AddPhaseHandler(FramePhase::NetworkPoll, [] {
            if (s_instance) s_instance->Poll();
        });
        (void)s_pollHandler;
    }
    return *s_instance;
}

void HttpClient::Reset() { s_instance.reset(); }

HttpClient::HttpClient() {
    // Process-wide set-up that curl wants before any other call; never undone while curl may be used.
    static std::once_flag s_globalInit;
    std::call_once(s_globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    if (!m_multi) Log::Error("HttpClient: curl_multi_init failed");
    // curl sizes its cache of idle connections by the transfers added at the moment one ends, so the last
    // of a burst of replies would close the connections of the others; a fixed size keeps them all.
    if (m_multi) curl_multi_setopt(Multi(m_multi), CURLMOPT_MAXCONNECTS, static_cast<long>(kMaxIdleHandles));
    m_postHeaders = curl_slist_append(nullptr, "Expect:");
}

HttpClient::~HttpClient() {
    for (auto& [id, request] : m_requests) Detach(*request);
    m_requests.clear();
    for (void* easy : m_idleHandles) curl_easy_cleanup(static_cast<CURL*>(easy));
    m_idleHandles.clear();
    if (m_multi) curl_multi_cleanup(Multi(m_multi));
    curl_slist_free_all(static_cast<curl_slist*>(m_postHeaders));
}

RequestId HttpClient::Post(const std::string& url, std::vector<std::uint8_t> body) {
    return Start(url, true, std::move(body));
}

RequestId HttpClient::Get(const std::string& url) { return Start(url, false, {}); }

RequestId HttpClient::Start(const std::string& url, bool post, std::vector<std::uint8_t> body) {
    auto request = std::make_unique<Request>();
    Request& r = *request;
    r.id = m_nextId++;
    r.url = url;
    r.upload = std::move(body);
    if (!m_idleHandles.empty()) {
        r.easy = static_cast<CURL*>(m_idleHandles.back());
        m_idleHandles.pop_back();
    } else {
        r.easy = curl_easy_init();
        if (r.easy && !ConfigureShared(r.easy)) {
            curl_easy_cleanup(r.easy);
            r.easy = nullptr;
        }
    }
    if (!m_multi || !r.easy || !Configure(r, url, post, static_cast<curl_slist*>(m_postHeaders)) ||
        curl_multi_add_handle(Multi(m_multi), r.easy) != CURLM_OK) {
        // The failure is reported like any other: the request is done with an error.
        Detach(r);
        r.error = "could not start the request";
        r.done = true;
        if (m_endHandler) m_endHandler(r.url, r.error);
    } else {
        ++m_open;
    }
    m_requests.emplace(r.id, std::move(request));
    return r.id;
}

void HttpClient::Poll() { Progress(); }

int HttpClient::Progress() {
    if (!m_multi || m_open == 0) return 0;
    int ended = 0;
    int running = 0;
    curl_multi_perform(Multi(m_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* r = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &r);
        assert(r != nullptr);
        if (!r) continue;
        const CURLcode code = message->data.result;
        curl_easy_getinfo(r->easy, CURLINFO_RESPONSE_CODE, &r->status);
        if (code != CURLE_OK) {
            r->error = TransferError(*r, code);
        } else if (r->status < 200 || r->status >= 300) {
            // A redirect is not followed, so its reply is no answer either.
            r->error = "HTTP " + std::to_string(r->status);
        }
        r->done = true;
        --m_open;
        ++ended;
        // The handle leaves the multi handle at once, kept for a later request; the result stays, and the
        // connection waits in the multi handle's cache for the next request to its server.
        Detach(*r, true);
        if (m_endHandler) m_endHandler(r->url, r->error);
    }
    return ended;
}

bool HttpClient::WaitForEnd(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (m_open > 0) {
        if (Progress() > 0) return true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // curl's own timers (connects, resolves) wake this early; the loop then waits out the rest.
        curl_multi_poll(Multi(m_multi), nullptr, 0, static_cast<int>(left), nullptr);
    }
    return false;
}

std::size_t HttpClient::OpenCount() const { return m_open; }

void HttpClient::SetEndHandler(EndHandler handler) { m_endHandler = std::move(handler); }

void HttpClient::Wait(int milliseconds) {
    if (!m_multi || m_requests.empty() || milliseconds <= 0) return;
    curl_multi_poll(Multi(m_multi), nullptr, 0, milliseconds, nullptr);
}

const HttpClient::Request* HttpClient::Find(RequestId id) const {
    auto it = m_requests.find(id);
    return it == m_requests.end() ? nullptr : it->second.get();
}

bool HttpClient::IsDone(RequestId id) const {
    const Request* r = Find(id);
    return !r || r->done;
}

std::string HttpClient::Error(RequestId id) const {
    const Request* r = Find(id);
    if (!r) return "unknown request";
    return r->done ? r->error : std::string();
}

long HttpClient::Status(RequestId id) const {
    const Request* r = Find(id);
    return r && r->done ? r->status : 0;
}

std::vector<std::uint8_t> HttpClient::Body(RequestId id) const {
    const Request* r = Find(id);
    return r ? r->reply : std::vector<std::uint8_t>();
}

void HttpClient::Cancel(RequestId id) {
    auto it = m_requests.find(id);
    if (it == m_requests.end()) return;
    if (!it->second->done) --m_open;
    Detach(*it->second);
    m_requests.erase(it);
}

void HttpClient::Release(RequestId id) {
    auto it = m_requests.find(id);
    if (it == m_requests.end() || !it->second->done) return;
    m_requests.erase(it);
}

void HttpClient::Detach(Request& r, bool keep) {
    if (r.easy) {
        if (m_multi) curl_multi_remove_handle(Multi(m_multi), r.easy);
        if (keep && m_multi && m_idleHandles.size() < kMaxIdleHandles) {
            // The shared options stay; Configure sets every option of the request's own again.
            m_idleHandles.push_back(r.easy);
        } else {
            curl_easy_cleanup(r.easy);
        }
        r.easy = nullptr;
    }
}

}  // namespace engine::net
