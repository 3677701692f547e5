#pragma once
// The start-up advert stack: initialised once by InitGlobalInfo, it loads one interstitial; hiding the
// advert overlay goes through it.
#include <string>

namespace VornQel {

class MoravlPlugin {
public:
    MoravlPlugin() = delete;

    enum class Status { kShowBottom = 0, kShowFull = 1, kShowTop = 2, kHide = 3 };
    enum class Request_Type { bannerBottom = 0, interstitial = 1, bannerTop = 2 };

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        Status status = Status::kShowBottom;
    };
    static Statics s_statics;
    static void ResetStatics();

    // The key is not used; the network's ids are the stack's own configuration.
    static void Initialize(const std::string& key);
    static void Request(Request_Type type);
    static void Show(Request_Type type);
    // The status machine of a show by form (full screen or bottom).
    static void Show(bool full);
    static void Hide();
    static bool IsAdReady() { return true; }
    static bool IsVisible() { return true; }
};

inline MoravlPlugin::Statics MoravlPlugin::s_statics;
inline void MoravlPlugin::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
