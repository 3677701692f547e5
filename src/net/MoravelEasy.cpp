/*
 * The component through which game code shows adverts; it builds the bridge's key and forwards to
 * the bridge. An interstitial asked for too early is remembered in one flag, which Update polls
 * until the bridge is ready. Rewarded requests pass a connection check and the house adverts'
 * switch before they reach the bridge.
 */
#include "net/MoravelEasy.h"

#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"
#include "net/MoravelBridge.h"

namespace VornQel {

using Brenik::Plugin::BrenikAds;
using Brenik::Plugin::BrenikTextTip;

void MoravelEasy::Awake() {
    if (s_statics.instance && s_statics.instance.Get() != this)
        engine::Log::Error("同时存在多个MoravelEasy！");
    else
        s_statics.instance = this;
    engine::DontDestroyOnLoad(&GetObject());
}

void MoravelEasy::OnDestroy() {
    // Only the instance clears the reference, so destroying a duplicate leaves the first one
    // registered.
    if (s_statics.instance.Get() == this) s_statics.instance.Reset();
}

void MoravelEasy::Start() {
    if (!auto_connect) return;
    // An id set on the component wins over the configured one.
    const std::string appId =
        AndroidAdNetworkAppId.empty() ? engine::Config::GetOr("AdvertAppId", "") : AndroidAdNetworkAppId;
    // The order must match the bridge's split: application, interstitial, rewarded. An empty id
    // still keeps its comma.
    Init(appId + "," + AndroidAdNetworkAdId + "," + AndroidAdNetworkRewardedAdId);
}

void MoravelEasy::Update() {
    // The flag is tested first, so the bridge is polled only while a request waits.
    if (!m_wait_to_show || !MoravelBridge::IsAdReady()) return;
    MoravelBridge::Show(MoravelBridge::ENUM_REQUEST_TYPE::INTERSTITIAL);
    m_wait_to_show = false;
}

void MoravelEasy::Show() {
    if (MoravelBridge::IsAdReady()) {
        MoravelBridge::Show(MoravelBridge::ENUM_REQUEST_TYPE::INTERSTITIAL);
        m_wait_to_show = false;
    } else {
        // A flag, not a count: several calls made while waiting lead to one advert.
        m_wait_to_show = true;
    }
}

void MoravelEasy::Init(const std::string& key) {
    MoravelBridge::Init(key);
    MoravelBridge::Request(MoravelBridge::ENUM_REQUEST_TYPE::INTERSTITIAL);
    // Drops a request left from before; this must precede the automatic Show, which may set the
    // flag again.
    m_wait_to_show = false;
    if (auto_show) Show();
}

void MoravelEasy::ShowRewardedAd(std::function<void(bool)> callback) {
    // Tested before the switch, so without internet the callback gets false even when rewarded
    // adverts are off.
    if (!engine::App::InternetReachable()) {
        if (BrenikTextTip* tip = BrenikTextTip::Instance()) tip->Show(BrenikTextTip::MsgName::NotInternet);
        if (callback) callback(false);
        return;
    }
    if (BrenikAds::Instance()->IsOpenRewardedAds()) {
        MoravelBridge::ShowRewardedAd(std::move(callback));
        return;
    }
    // Rewarded adverts are off for this language: the reward is granted without one.
    if (callback) callback(true);
}

}  // namespace VornQel
