#include "net/AdNetworkPlugin.h"

#include "engine/core/Log.h"
#include "engine/services/Config.h"

namespace VornQel {

using engine::Log;
using namespace engine::ads;

namespace {

// The handlers every advert of this stack gets: one log line per event.
void LogEvents(Advert& advert, const std::string& what) {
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
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<InterstitialAdvert>(kInterstitialUnitId);
    LogEvents(*interstitial, "Interstitial");
    // Leaving the application is not reported by the stand-in; its handler would only log.
    interstitial->Load(AdvertRequest{});
}

void AdNetworkPlugin::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
    else
        Log::Info("Interstitial is not ready yet");
}

void AdNetworkPlugin::HideInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
}

void AdNetworkPlugin::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<BannerAdvert>(kTestBannerUnitId, BannerPosition::Top);
    LogEvents(*bannerView, "Banner");
    bannerView->Load(AdvertRequest{});
}

void AdNetworkPlugin::CreateAndLoadRewardedAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = std::make_unique<RewardedAdvert>(kTestRewardedUnitId);
    LogEvents(*rewardedAd, "RewardedAd");
    rewardedAd->FailedToShow().Add([](const std::string& message) {
        Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    });
    rewardedAd->Rewarded().Add([](const Reward& reward) {
        Log::Info("HandleRewardedAdRewarded event received for " + std::to_string(reward.amount) + " " +
                  reward.type);
    });
    rewardedAd->Load(AdvertRequest{});
}

void AdNetworkPlugin::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded())
        rewardedAd->Show();
    else
        Log::Info("Rewarded ad is not ready yet");
}

void AdNetworkPlugin::Reset() {
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
}

}  // namespace VornQel
