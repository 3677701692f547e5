/*
 * Moves rewarded adverts through three owners: caching while they load, RewardedAds once loaded,
 * and showing when a show takes them. CacheRewardedAd starts one load at Initialize and another
 * whenever a cache load fails, a shown advert closes or a show fails. ShowRewardedAd takes the
 * oldest cached advert or loads one for itself, and Present wires either to the caller's answer.
 * Initialize has to come first, since the unit ids are read from the statics.
 */
#include "net/AndroidAdvertBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "net/BrenikAds.h"

namespace VornQel {

using engine::Log;
using namespace engine::ads;

// The handlers of one show share this through a shared_ptr, so it lives as long as one of them may
// still answer.
struct AndroidAdvertBridge::RewardOutcome {
    std::function<void(bool)> callback;
    bool rewarded = false;
    bool answered = false;

    void Answer(bool earned) {
        if (answered) return;
        // Set before the callback runs, so a callback that leads back here cannot cause a second
        // answer.
        answered = true;
        if (callback) callback(earned);
    }
};

namespace {

// Interstitial messages carry this same tag.
std::string Tagged(const std::string& text) { return std::string(AndroidAdvertBridge::LogTag) + " " + text; }

}  // namespace

void AndroidAdvertBridge::Initialize(const std::string& appKey, const std::string& unitId,
                                     const std::string& rewardedUnitId) {
    Adverts::Initialize(appKey);
    // Both ids are stored before CacheRewardedAd, which reads the rewarded one.
    s_statics.UnitId = unitId;
    s_statics.RewardedUnitId = rewardedUnitId;
    CacheRewardedAd();
}

void AndroidAdvertBridge::Show() {
    if (s_statics.interstitial) s_statics.interstitial->Destroy();
    s_statics.interstitial = std::make_unique<InterstitialAdvert>(s_statics.UnitId);
    // The static owns the advert until the next Show or Reset; the handler only borrows it.
    InterstitialAdvert* advert = s_statics.interstitial.get();
    advert->Loaded().Add([advert] { advert->Show(); });
    advert->FailedToLoad().Add(
        [](const std::string& message) { Log::Error(Tagged("interstitial failed to load: " + message)); });
    advert->Load(CreateAdRequest());
}

AdvertRequest AndroidAdvertBridge::CreateAdRequest() {
    AdvertRequest request;
    const auto& config = Brenik::Plugin::BrenikAds::Instance()->Config();
    if (config && !config->admobTestDeviceIds.empty()) {
        Log::Info(Tagged("test device request for " + engine::App::PackageId()));
        const std::string& ids = config->admobTestDeviceIds;
        // For "a, b," the passes yield "a", then " b" trimmed to "b", then an empty piece at start
        // 5, which is skipped; start 6 ends the loop.
        for (std::size_t start = 0; start <= ids.size();) {
            // Without a further comma find returns npos, which min turns into the end of the text.
            const std::size_t comma = std::min(ids.find(',', start), ids.size());
            std::string id = ids.substr(start, comma - start);
            // "a, b" and a trailing comma name the same devices as "a,b".
            id.erase(0, id.find_first_not_of(' '));
            // On an empty id the search returns npos, and adding 1 wraps to 0, so the erase does
            // nothing.
            id.erase(id.find_last_not_of(' ') + 1);
            if (!id.empty()) request.AddTestDevice(std::move(id));
            start = comma + 1;
        }
    } else {
        Log::Info(Tagged("request for " + engine::App::PackageId()));
    }
    return request;
}

void AndroidAdvertBridge::CacheRewardedAd() {
    // The deque must own the advert during the load, because its handlers hold only a plain
    // pointer.
    s_statics.caching.push_back(std::make_unique<RewardedAdvert>(s_statics.RewardedUnitId));
    RewardedAdvert* advert = s_statics.caching.back().get();
    auto take = [advert] {
        // Searches by address, since positions shift as other loads finish. The result is null if
        // the advert has already left the deque.
        auto it = std::find_if(s_statics.caching.begin(), s_statics.caching.end(),
                               [&](const auto& p) { return p.get() == advert; });
        std::unique_ptr<RewardedAdvert> found;
        if (it != s_statics.caching.end()) {
            found = std::move(*it);
            s_statics.caching.erase(it);
        }
        return found;
    };
    advert->Loaded().Add([take] {
        if (auto loaded = take()) s_statics.RewardedAds.push_back(std::move(loaded));
    });
    advert->FailedToLoad().Add([take](const std::string& message) {
        Log::Error(Tagged("rewarded advert failed to load: " + message));
        take();  // an advert may be destroyed inside its own handler
        CacheRewardedAd();
    });
    advert->Load(CreateAdRequest());
}

void AndroidAdvertBridge::ShowRewardedAd(std::function<void(bool)> callback) {
    auto outcome = std::make_shared<RewardOutcome>();
    outcome->callback = std::move(callback);
    if (s_statics.RewardedAds.empty()) {
        // Nothing cached: load one for this show and show it once loaded.
        auto advert = std::make_unique<RewardedAdvert>(s_statics.RewardedUnitId);
        RewardedAdvert* raw = advert.get();
        raw->Loaded().Add([raw] { raw->Show(); });
        raw->FailedToLoad().Add([outcome](const std::string& message) {
            Log::Error(Tagged("rewarded advert failed to load: " + message));
            outcome->Answer(false);
        });
        // Present comes before Load so that the handlers are attached and showing owns the advert,
        // which has been moved out of the local variable.
        Present(std::move(advert), outcome);
        s_statics.showing->Load(CreateAdRequest());
        return;
    }
    std::unique_ptr<RewardedAdvert> advert = std::move(s_statics.RewardedAds.front());
    // Removes the emptied pointer, which IsReady and CachedRewardedAds would otherwise still
    // count.
    s_statics.RewardedAds.pop_front();
    Present(std::move(advert), outcome);
    s_statics.showing->Show();
}

void AndroidAdvertBridge::Present(std::unique_ptr<RewardedAdvert> advert,
                                  std::shared_ptr<RewardOutcome> outcome) {
    RewardedAdvert* raw = advert.get();
    // The reward only sets a flag. Reward then close answers true, a close alone answers false.
    raw->Rewarded().Add([outcome](const Reward&) { outcome->rewarded = true; });
    // The network reports the reward before the close; the close alone decides, so one answer goes out.
    raw->Closed().Add([outcome] {
        outcome->Answer(outcome->rewarded);
        CacheRewardedAd();
    });
    raw->FailedToShow().Add([outcome](const std::string& message) {
        Log::Error(Tagged("rewarded advert failed to show: " + message));
        outcome->Answer(false);
        CacheRewardedAd();
    });
    // An earlier advert still on screen is given up for this one (it answers nothing more).
    if (s_statics.showing) s_statics.showing->Destroy();
    // A closed advert stays owned here until the next show replaces it or Reset drops it.
    s_statics.showing = std::move(advert);
}

// The ids are cleared too, so Initialize has to run again before further adverts are requested.
void AndroidAdvertBridge::Reset() {
    s_statics.interstitial.reset();
    s_statics.RewardedAds.clear();
    s_statics.caching.clear();
    s_statics.showing.reset();
    s_statics.UnitId.clear();
    s_statics.RewardedUnitId.clear();
}

}  // namespace VornQel
