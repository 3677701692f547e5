/*
 * Fetches a small JSON configuration of store links and turns a hidden button into one that opens
 * the link for this build. Start launches the FetchConfig routine, which hides the button, waits
 * on the shared HTTP client and fills m_urlConfig before it shows the button with OnClick as its
 * handler. An empty address, a failed request or an unreadable reply ends the routine early, so
 * the button stays hidden.
 */
#include "net/BrenikAdButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/net/HttpClient.h"
#include "engine/services/App.h"
#include "engine/services/OpenUrl.h"
#include "engine/ui/Button.h"

namespace Brenik::Plugin {

using engine::Log;
using engine::net::HttpClient;

namespace {

struct RequestDone {
    engine::net::RequestId id;
    bool Ready() const { return HttpClient::Instance().IsDone(id); }
};

// A missing member, or one that is no string, gives an empty text, which OnClick takes as "no
// link".
std::string TextMember(const nlohmann::json& json, const char* name) {
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void BrenikAdButton::Start() { StartRoutine(FetchConfig()); }

engine::Routine BrenikAdButton::FetchConfig() {
    // Hidden until the links are known.
    if (uiButton) uiButton->GetObject().SetActive(false);
    Log::Info("BrenikAdButton confUrl " + confUrl);
    if (confUrl.empty()) co_return;

    // Fetch the link configuration.
    RequestDone request{HttpClient::Instance().Get(confUrl)};
    co_await request;
    HttpClient& http = HttpClient::Instance();
    // Error and body are copied into locals first, because the request id must not be used after
    // Release.
    const std::string error = http.Error(request.id);
    const std::vector<std::uint8_t> body = http.Body(request.id);
    http.Release(request.id);
    if (!error.empty()) {
        Log::Error("BrenikAdButton: " + error);
        co_return;
    }

    // Read the three links.
    const std::string text(body.begin(), body.end());
    // Parsing runs with exceptions off. Bad UTF-8 gives a null value and bad JSON a discarded one;
    // neither is an object, so one check below catches both.
    const nlohmann::json json =
        engine::IsValidUtf8(text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        Log::Error("BrenikAdButton: the link configuration is no JSON object");
        co_return;
    }
    m_urlConfig = {TextMember(json, "apple"), TextMember(json, "google"), TextMember(json, "taptap")};

    // Show the button with this as its only click handler.
    if (!uiButton) co_return;
    uiButton->GetObject().SetActive(true);
    uiButton->onClick.Clear();
    uiButton->onClick.Add(this, [this] { OnClick(); });
}

void BrenikAdButton::OnClick() {
    const std::string package = engine::App::PackageId();
    // Tests whether the package id ends with the keyword: for "com.abc.tap" (11 characters) and
    // "tap" (3), the comparison starts at 8. The size test must come first, since the subtraction
    // would wrap for a shorter id.
    const bool taptapBuild =
        !taptapKeyword.empty() && package.size() >= taptapKeyword.size() &&
        package.compare(package.size() - taptapKeyword.size(), taptapKeyword.size(), taptapKeyword) == 0;
    const std::string& url = taptapBuild ? m_urlConfig.taptap : m_urlConfig.google;
    if (url.empty()) return;
    Log::Info("go to url " + url);
    // A fetched link leaves the game only through the browser opener, which refuses anything but http(s).
    engine::OpenUrl(url);
}

}  // namespace Brenik::Plugin
