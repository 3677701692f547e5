#pragma once
// The facade stack under MoravelEasy: it chooses between the house page and a network interstitial by
// the house-advert configuration, and offers rewarded adverts.
#include <functional>
#include <string>

namespace VornQel {

class MoravelBridge {
public:
    MoravelBridge() = delete;

    enum class ENUM_REQUEST_TYPE {
        BANNER_BOTTOM = 0,
        INTERSTITIAL = 1,
        BANNER_TOP = 2,
        ICON_TOP_LEFT = 3,
        ICON_TOP_RIGHT = 4,
        ICON_BOTTOM_LEFT = 5,
        ICON_BOTTOM_RIGHT = 6,
    };

    // The key is the application id, the interstitial unit id and the rewarded unit id joined by ",".
    static void Init(const std::string& key);
    // False until the house-advert configuration has arrived; with "adsType" 0 the house page's
    // readiness; otherwise true.
    static bool IsAdReady();
    // Nothing without the configuration; the house page with "adsType" 0; else a network interstitial.
    static void Show(ENUM_REQUEST_TYPE type);
    static void Request(ENUM_REQUEST_TYPE type);
    static void Request();
    // The callback gets false at once without internet or without a cached rewarded advert (with a tip).
    static void ShowRewardedAd(std::function<void(bool)> callback);
    static void Hide(ENUM_REQUEST_TYPE type);
    static void Share();
    static bool IsVisible() { return false; }
    static void Update() {}
};

}  // namespace VornQel
