#pragma once
// The facade stack's hold on the advert network: a fresh interstitial for every show, and a first-in
// first-out cache of loaded rewarded adverts.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/Adverts.h"

namespace VornQel {

class AndroidAdvertBridge {
public:
    AndroidAdvertBridge() = delete;

    static constexpr const char* LogTag = "RewardAd";

    // Initialises the network with the application key, keeps the two unit ids and caches one rewarded
    // advert.
    static void Initialize(const std::string& appKey, const std::string& unitId,
                           const std::string& rewardedUnitId);
    // Replaces the interstitial with a new one for the unit, shown as soon as it has loaded.
    static void Show();
    // A request naming the configuration's test devices, if any.
    static engine::ads::AdvertRequest CreateAdRequest();
    // A loaded rewarded advert waits in the cache.
    static bool IsReady() { return !s_statics.RewardedAds.empty(); }
    // Shows the oldest cached rewarded advert (or loads one and shows it once loaded). The callback runs
    // once: true when the reward came before the advert closed, false otherwise or on any failure.
    static void ShowRewardedAd(std::function<void(bool)> callback);

    static const std::string& UnitId() { return s_statics.UnitId; }
    static const std::string& RewardedUnitId() { return s_statics.RewardedUnitId; }
    static std::size_t CachedRewardedAds() { return s_statics.RewardedAds.size(); }
    // Drops every advert object and id (tests).
    static void Reset();

private:
    static void CacheRewardedAd();
    // One show's answer: the first of close or failure decides, nothing after it.
    struct RewardOutcome;
    static void Present(std::unique_ptr<engine::ads::RewardedAdvert> advert,
                        std::shared_ptr<RewardOutcome> outcome);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::unique_ptr<engine::ads::InterstitialAdvert> interstitial;
        std::deque<std::unique_ptr<engine::ads::RewardedAdvert>> RewardedAds;
        // Rewarded adverts still loading for the cache, and the one on screen (or loading to be shown).
        std::deque<std::unique_ptr<engine::ads::RewardedAdvert>> caching;
        std::unique_ptr<engine::ads::RewardedAdvert> showing;
        std::string UnitId;
        std::string RewardedUnitId;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline AndroidAdvertBridge::Statics AndroidAdvertBridge::s_statics;
inline void AndroidAdvertBridge::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
