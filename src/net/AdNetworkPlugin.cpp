/*
 * Holds at most one interstitial, one banner and one rewarded advert in s_statics. Each request
 * destroys the advert of its kind, makes a new one, attaches the handlers and then loads it. The
 * handlers only write log lines, so callers learn nothing of a result; the two show methods ask
 * IsLoaded when called.
 */
#include "net/AdNetworkPlugin.h"

#include "engine/core/Log.h"
#include "engine/services/Config.h"

namespace VornQel {

using engine::Log;
using namespace engine::ads;

namespace {

// The handlers every advert of this stack gets: one log line per event.
void LogEvents(Advert& advert, const std::string& what) {
    // The name is captured by value because the handlers run after this function has returned.
    // "Banner" gives "HandleBannerLoaded event received".
    advert.Loaded().Add([what] { Log::Info("Handle" + what + "Loaded event received"); });
    advert.FailedToLoad().Add([what](const std::string& message) {
        Log::Info("Handle" + what + "FailedToLoad event received with message: " + message);
    });
    advert.Opened().Add([what] { Log::Info("Handle" + what + "Opened event received"); });
    advert.Closed().Add([what] { Log::Info("Handle" + what + "Closed event received"); });
}

}  // namespace

void AdNetworkPlugin::InitAdNetwork() {
    // Pausing on background is an iOS option of the network; nothing to set here.
    Adverts::Initialize(engine::Config::GetOr("AdvertAppId", ""));
}

void AdNetworkPlugin::RequestInterstitial() {
    if (s_statics.interstitial) s_statics.interstitial->Destroy();
    s_statics.interstitial = std::make_unique<InterstitialAdvert>(kInterstitialUnitId);
    // The handlers go on before Load, so no event of the load can be missed.
    LogEvents(*s_statics.interstitial, "Interstitial");
    // Leaving the application is not reported by the stand-in; its handler would only log.
    s_statics.interstitial->Load(AdvertRequest{});
}

void AdNetworkPlugin::ShowInterstitial() {
    // A show that comes too early is not queued; the caller has to ask again.
    if (s_statics.interstitial && s_statics.interstitial->IsLoaded())
        s_statics.interstitial->Show();
    else
        Log::Info("Interstitial is not ready yet");
}

void AdNetworkPlugin::HideInterstitial() {
    // After this ShowInterstitial takes its not-ready branch until RequestInterstitial has made
    // and loaded a new advert.
    if (s_statics.interstitial) s_statics.interstitial->Destroy();
    s_statics.interstitial.reset();
}

void AdNetworkPlugin::RequestBanner() {
    if (s_statics.bannerView) s_statics.bannerView->Destroy();
    s_statics.bannerView = std::make_unique<BannerAdvert>(kTestBannerUnitId, BannerPosition::Top);
    LogEvents(*s_statics.bannerView, "Banner");
    s_statics.bannerView->Load(AdvertRequest{});
}

void AdNetworkPlugin::CreateAndLoadRewardedAd() {
    if (s_statics.rewardedAd) s_statics.rewardedAd->Destroy();
    s_statics.rewardedAd = std::make_unique<RewardedAdvert>(kTestRewardedUnitId);
    LogEvents(*s_statics.rewardedAd, "RewardedAd");
    // The two events below exist for rewarded adverts beyond the four that LogEvents covers.
    s_statics.rewardedAd->FailedToShow().Add([](const std::string& message) {
        Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    });
    // The reward is logged and not granted here: amount 10 of type "coins" ends the line with "10
    // coins".
    s_statics.rewardedAd->Rewarded().Add([](const Reward& reward) {
        Log::Info("HandleRewardedAdRewarded event received for " + std::to_string(reward.amount) + " " +
                  reward.type);
    });
    s_statics.rewardedAd->Load(AdvertRequest{});
}

void AdNetworkPlugin::ShowRewardedAd() {
    if (s_statics.rewardedAd && s_statics.rewardedAd->IsLoaded())
        s_statics.rewardedAd->Show();
    else
        Log::Info("Rewarded ad is not ready yet");
}

void AdNetworkPlugin::Reset() {
    // This only releases the objects; unlike HideInterstitial it does not call Destroy first.
    s_statics.bannerView.reset();
    s_statics.interstitial.reset();
    s_statics.rewardedAd.reset();
}

}  // namespace VornQel
