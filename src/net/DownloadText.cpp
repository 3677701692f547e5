#include "net/DownloadText.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "net/ResourceHost.h"

namespace VornQel {

namespace {

// The version file's reply, or the deadline.
struct ReplyOrDeadline {
    engine::net::RequestId id;
    double deadline;
    bool Ready() const {
        return engine::net::HttpClient::Instance().IsDone(id) ||
               engine::Clock::RealtimeSinceStartup() > deadline;
    }
};

}  // namespace

std::string DownloadText::Address() const { return url.empty() ? ResourceHostUrl(kVersionPath) : url; }

void DownloadText::Start() { StartRoutine(Download()); }

engine::Routine DownloadText::Download() {
    // The address with a fresh number from 1000 to 999999.
    const std::string address = Address();
    std::string error;
    std::string text;
    if (address.empty()) {
        error = "no resource host is configured";
    } else {
        const std::string target = address + std::to_string(engine::Random::Range(1000, 1000000));
        // Send and wait, at most the deadline in real time.
        engine::net::HttpClient& http = engine::net::HttpClient::Instance();
        const engine::net::RequestId id = http.Get(target);
        ReplyOrDeadline reply{id, engine::Clock::RealtimeSinceStartup() + kTimeoutSeconds};
        co_await reply;
        if (!http.IsDone(id)) {
            error = "timed out";
        } else {
            error = http.Error(id);
            const std::vector<std::uint8_t> body = http.Body(id);
            text.assign(body.begin(), body.end());
        }
        // The request is released (or dropped, when it is still open).
        http.Cancel(id);
    }
    // The error or the text to its handler, then the default handler.
    if (!error.empty()) {
        engine::Log::Info("WWW Error " + error + "|URL " + address);
        if (m_DownLoadErrorEvent) m_DownLoadErrorEvent(error);
    } else if (m_DownLoadOKEvent) {
        m_DownLoadOKEvent(text);
    }
    if (m_defaultEvent) m_defaultEvent();
}

}  // namespace VornQel
