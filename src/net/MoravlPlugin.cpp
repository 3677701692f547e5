/*
 * Drives one interstitial through AdNetworkPlugin and keeps a status saying in which form it was
 * last shown. Show(bool) asks for the advert only when that status changes, so a repeated
 * Show(true) does nothing until Hide or a Show(false) comes between. Initialize must run first:
 * the status starts as kShowBottom, in which Show(false) is ignored.
 */
#include "net/MoravlPlugin.h"

#include "net/AdNetworkPlugin.h"

namespace VornQel {

void MoravlPlugin::Initialize(const std::string&) {
    AdNetworkPlugin::InitAdNetwork();
    AdNetworkPlugin::RequestInterstitial();
    s_statics.status = Status::kHide;
}

void MoravlPlugin::Request(Request_Type) { AdNetworkPlugin::RequestInterstitial(); }

void MoravlPlugin::Show(Request_Type) { AdNetworkPlugin::ShowInterstitial(); }

void MoravlPlugin::Show(bool full) {
    // A top banner is never left by a show; the others show the interstitial when the form changes.
    switch (s_statics.status) {
        case Status::kHide:
            AdNetworkPlugin::ShowInterstitial();
            s_statics.status = full ? Status::kShowFull : Status::kShowBottom;
            break;
        case Status::kShowBottom:
            if (!full) break;
            AdNetworkPlugin::ShowInterstitial();
            s_statics.status = Status::kShowFull;
            break;
        case Status::kShowFull:
            if (full) break;
            AdNetworkPlugin::ShowInterstitial();
            s_statics.status = Status::kShowBottom;
            break;
        case Status::kShowTop:
            break;
    }
}

void MoravlPlugin::Hide() {
    // Back in kHide, the next Show(bool) of either form asks for the interstitial again.
    s_statics.status = Status::kHide;
    AdNetworkPlugin::HideInterstitial();
}

}  // namespace VornQel
