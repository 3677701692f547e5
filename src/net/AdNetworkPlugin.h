#pragma once
// The start-up advert stack's hold on the advert network: one interstitial for the start-up unit, and a
// banner and a rewarded advert for the network's published test units that nothing asks for. The ids
// are configuration of this stack: the application id is the configuration's AdvertAppId, the unit ids
// are placeholders until a release fills them in.
#include <memory>
#include <string>

#include "engine/services/Adverts.h"

namespace VornQel {

class AdNetworkPlugin {
public:
    AdNetworkPlugin() = delete;

    static constexpr const char* kInterstitialUnitId = "startup-interstitial-unit";
    static constexpr const char* kTestBannerUnitId = "network-test-banner-unit";
    static constexpr const char* kTestRewardedUnitId = "network-test-rewarded-unit";

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::unique_ptr<engine::ads::BannerAdvert> bannerView;
        std::unique_ptr<engine::ads::InterstitialAdvert> interstitial;
        std::unique_ptr<engine::ads::RewardedAdvert> rewardedAd;
    };
    static Statics s_statics;
    static void ResetStatics();

    // Initialises the network with the configured application id.
    static void InitAdNetwork();
    // Replaces the interstitial with a new one and loads it with a plain request.
    static void RequestInterstitial();
    static void ShowInterstitial();
    // Destroys the interstitial and forgets it.
    static void HideInterstitial();

    static void RequestBanner();
    static void CreateAndLoadRewardedAd();
    static void ShowRewardedAd();

    // Drops every advert object (tests).
    static void Reset();
};

inline AdNetworkPlugin::Statics AdNetworkPlugin::s_statics;
inline void AdNetworkPlugin::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
