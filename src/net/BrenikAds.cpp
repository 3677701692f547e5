/*
 * Decides from a downloaded configuration whether house adverts are used, and if so loads the
 * promotion page into the web view. Initialize starts the GetConfigure routine, which fetches and
 * parses the configuration, stores it in m_config and, for adsType 0, binds the web view's events
 * and loads the page. The page's reports then come back through those events: they set m_isReady
 * or m_isError, which together gate Show, or hand over an address to open. Callers therefore have
 * to wait for IsAdsReady before Show has an effect.
 */
#include "net/BrenikAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/Device.h"
#include "engine/services/OpenUrl.h"
#include "net/BrenikWebViewWrapper.h"
#include "net/ResourceHost.h"

namespace Brenik::Plugin {

using engine::Log;
using engine::net::HttpClient;

namespace {

// Waits for one request of the shared client.
struct RequestDone {
    engine::net::RequestId id;
    bool Ready() const { return HttpClient::Instance().IsDone(id); }
};

// Leaves the target untouched when the member is missing or no string, which is how Configure's
// defaults survive.
void ReadText(const nlohmann::json& json, const char* name, std::string& out) {
    auto it = json.find(name);
    if (it != json.end() && it->is_string()) out = it->get<std::string>();
}

// The value is read as 64 bits and range-checked before it is narrowed: 3000000000 does not fit an
// int, so the default stays. A quoted "1" or a fraction such as 1.5 is no integer and is skipped
// too.
void ReadInt(const nlohmann::json& json, const char* name, int& out) {
    auto it = json.find(name);
    if (it != json.end() && it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<int>(value);
    }
}

}  // namespace

std::optional<BrenikAds::Configure> BrenikAds::Configure::Parse(const std::string& text) {
    if (!engine::IsValidUtf8(text)) return std::nullopt;
    // With exceptions off, a syntax error comes back as a discarded value and ends in nullopt on
    // the next line.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Configure c;
    ReadText(json, "apple", c.apple);
    ReadText(json, "google", c.google);
    ReadText(json, "taptap", c.taptap);
    ReadInt(json, "adsType", c.adsType);
    ReadInt(json, "useRewardChinaiOS", c.useRewardChinaiOS);
    ReadInt(json, "useRewardGlobaliOS", c.useRewardGlobaliOS);
    ReadInt(json, "useRewardChinaAndroid", c.useRewardChinaAndroid);
    ReadInt(json, "useRewardGlobalAndroid", c.useRewardGlobalAndroid);
    ReadText(json, "admobTestDeviceIds", c.admobTestDeviceIds);
    return c;
}

BrenikAds* BrenikAds::Instance() {
    if (!s_statics.inst) {
        engine::SceneObject* object = engine::SceneObject::Create("BrenikAds");
        engine::DontDestroyOnLoad(object);
        s_statics.inst = object->AddComponent<BrenikAds>();
    }
    return s_statics.inst.Get();
}

void BrenikAds::OnDestroy() {
    // A second component that is destroyed must not clear the reference to the registered one.
    if (s_statics.inst.Get() == this) s_statics.inst.Reset();
}

void BrenikAds::Initialize() {
    m_isReady = false;
    // A fetch still under way is stopped first, so that its late reply cannot replace the
    // configuration the new routine stores.
    if (m_fetch) StopRoutine(m_fetch);
    m_fetch = StartRoutine(GetConfigure());
}

engine::Routine BrenikAds::GetConfigure() {
    const std::string url = VornQel::ResourceHostUrl(kConfigurePath);
    if (url.empty()) {
        Log::Error("BrenikAds::GetConfigure::Error:no resource host");
        m_isError = true;
        co_return;
    }
    RequestDone request{HttpClient::Instance().Get(url)};
    co_await request;
    HttpClient& http = HttpClient::Instance();
    // Error and body are taken out before Release, after which the id is no longer used.
    const std::string error = http.Error(request.id);
    const std::vector<std::uint8_t> body = http.Body(request.id);
    http.Release(request.id);
    if (!error.empty()) {
        Log::Error("BrenikAds::GetConfigure::Error:" + error);
        m_isError = true;
        co_return;
    }
    // A damaged configuration is a failed fetch: no advert path opens on a guess.
    std::optional<Configure> config = Configure::Parse(std::string(body.begin(), body.end()));
    if (!config) {
        Log::Error("BrenikAds::GetConfigure::Error:the configuration is no JSON object");
        m_isError = true;
        co_return;
    }
    m_config = std::move(config);
    Log::Info("BrenikAds::Type:" + std::to_string(m_config->adsType));
    // Any other type keeps the configuration for callers such as IsOpenRewardedAds but loads no
    // page, so m_isReady stays false and Show does nothing.
    if (m_config->adsType != 0) co_return;

    const std::string page = PromotionPageUrl();
    if (page.empty()) {
        Log::Error("BrenikAds Load Error! no promotion page is configured");
        m_isError = true;
        co_return;
    }
    BrenikWebViewWrapper* view = BrenikWebViewWrapper::Instance();
    // Bound once: a second initialisation must not answer every report twice.
    if (!m_pageBound) {
        view->EventFinishLoading.Add(this, [this] { OnFinishLoading(); });
        view->EventFailLoading.Add(this, [this] { OnFailLoading(); });
        view->EventJsCallback.Add(this, [this](const std::string& text) { OnJsCallback(text); });
        m_pageBound = true;
    }
    // Loading comes after the binding, so that even a report made at once finds its handlers.
    view->Load(page);
}

std::string BrenikAds::PromotionPageUrl() {
    const std::string page = engine::Config::GetOr("PromotionUrl", "");
    if (page.empty()) return {};
    // The page address may already carry a query: "page" becomes "page?lang=...", while "page?a=1"
    // becomes "page?a=1&lang=...".
    const char joiner = page.find('?') == std::string::npos ? '?' : '&';
    return page + joiner + "lang=" + engine::PercentEncode(SystemLanguageName()) +
           "&packet=" + engine::PercentEncode(engine::App::PackageId()) +
           "&screenW=" + std::to_string(engine::Screen::Width()) +
           "&screenH=" + std::to_string(engine::Screen::Height());
}

void BrenikAds::OnFinishLoading() { m_isReady = true; }

void BrenikAds::OnFailLoading() {
    m_isError = true;
    Log::Error("BrenikAds Load Error!");
}

void BrenikAds::OnJsCallback(const std::string& text) {
    std::string url = text;
    // Searches again from the start after each removal, because cutting one marker can join the
    // pieces of another: "objobjc:c:" first becomes "objc:" and then an empty text. Every pass
    // shortens the text by five characters, so the loop ends.
    for (std::size_t at = url.find("objc:"); at != std::string::npos; at = url.find("objc:"))
        url.erase(at, 5);
    Log::Info("go to url " + url);
    // The page may name any address; only the browser opener decides what may leave the game.
    engine::OpenUrl(url);
}

bool BrenikAds::IsOpenRewardedAds() const {
    // Without a configuration the left side is false and RewardsOpenFor is never called, so
    // m_config is not dereferenced while empty.
    return m_config && RewardsOpenFor(*m_config, IsChineseLanguage());
}

bool BrenikAds::RewardsOpenFor(const Configure& config, bool chineseLanguage) {
    // The flag must be exactly 1; 0, 2 or a missing member keeps rewards closed.
    return (chineseLanguage ? config.useRewardChinaAndroid : config.useRewardGlobalAndroid) == 1;
}

void BrenikAds::Show() {
    if (IsAdsReady()) BrenikWebViewWrapper::Instance()->Show();
}

// Unlike Show this has no readiness test, and it creates the wrapper if there is none yet.
void BrenikAds::Hide() { BrenikWebViewWrapper::Instance()->Hide(); }

std::string BrenikAds::SystemLanguageName() {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"}, {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},
        {"fr", "French"},  {"de", "German"},     {"es", "Spanish"},  {"it", "Italian"},
        {"ru", "Russian"}, {"pt", "Portuguese"}, {"nl", "Dutch"},    {"sv", "Swedish"},
        {"pl", "Polish"},  {"tr", "Turkish"},    {"ar", "Arabic"},   {"th", "Thai"},
    };
    const std::string code = engine::Device::Language();
    // The match is exact: "de" gives "German", while a code outside the table gives "Unknown",
    // which is then sent as the page's "lang" value.
    for (const auto& [c, name] : kNames)
        if (code == c) return std::string(name);
    return "Unknown";
}

bool BrenikAds::IsChineseLanguage() { return engine::Device::Language() == "zh"; }

}  // namespace Brenik::Plugin
