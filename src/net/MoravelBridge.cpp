/*
 * Picks the advert source for each call. Init passes the ids to the Android bridge and then starts
 * the house adverts, whose configuration gates both IsAdReady and Show. Rewarded adverts go to the
 * Android bridge alone and do not consult that configuration. Request, Hide and Share only write a
 * log line.
 */
#include "net/MoravelBridge.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "net/AndroidAdvertBridge.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"

namespace VornQel {

using Brenik::Plugin::BrenikAds;
using Brenik::Plugin::BrenikTextTip;
using engine::Log;

namespace {

std::string TypeText(MoravelBridge::ENUM_REQUEST_TYPE type) { return std::to_string(static_cast<int>(type)); }

void ShowTip(BrenikTextTip::MsgName name) {
    if (BrenikTextTip* tip = BrenikTextTip::Instance()) tip->Show(name);
}

}  // namespace

void MoravelBridge::Init(const std::string& key) {
    // The ids are build settings: the line names the step, not the key.
    Log::Info("MoravelBridge::Init");
    std::vector<std::string> parts;
    // Empty fields keep their place: "a,,c" gives "a", "" and "c", and an empty key gives one
    // empty part.
    for (std::size_t start = 0;;) {
        const std::size_t comma = key.find(',', start);
        parts.push_back(key.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Pads missing ids with empty texts so that the three indexes below exist; "a" becomes "a",
    // "", "". Parts after the third are kept but not used.
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    AndroidAdvertBridge::Initialize(parts[0], parts[1], parts[2]);
    BrenikAds::Instance()->Initialize();
}

bool MoravelBridge::IsAdReady() {
    BrenikAds* ads = BrenikAds::Instance();
    if (!ads->IsConfigReady()) return false;
    if (ads->IsUseBrenikAds()) return ads->IsAdsReady();
    // Here true means only that network adverts are chosen; the Android bridge is not asked
    // whether one is loaded.
    return true;
}

void MoravelBridge::Show(ENUM_REQUEST_TYPE type) {
    Log::Info("MoravelBridge::Show " + TypeText(type));
    BrenikAds* ads = BrenikAds::Instance();
    // The request is dropped, not queued, so a caller that wants to wait must poll IsAdReady
    // first, as MoravelEasy does.
    if (!ads->IsConfigReady()) return;
    if (ads->IsUseBrenikAds())
        ads->Show();
    else
        AndroidAdvertBridge::Show();
}

void MoravelBridge::Request(ENUM_REQUEST_TYPE type) { Log::Info("MoravelBridge::Request " + TypeText(type)); }

void MoravelBridge::Request() {
    // Relies on the enumerators running from 0 without gaps and on ICON_BOTTOM_RIGHT being the
    // last; a type added after it would be left out.
    for (int t = 0; t <= static_cast<int>(ENUM_REQUEST_TYPE::ICON_BOTTOM_RIGHT); ++t)
        Request(static_cast<ENUM_REQUEST_TYPE>(t));
}

void MoravelBridge::ShowRewardedAd(std::function<void(bool)> callback) {
    if (!engine::App::InternetReachable()) {
        ShowTip(BrenikTextTip::MsgName::NotInternet);
        if (callback) callback(false);
        return;
    }
    if (AndroidAdvertBridge::IsReady()) {
        // The callback is moved away here, so this branch must return before the refusal below,
        // which calls it.
        AndroidAdvertBridge::ShowRewardedAd(std::move(callback));
        return;
    }
    ShowTip(BrenikTextTip::MsgName::RewardedAdNotReady);
    if (callback) callback(false);
}

void MoravelBridge::Hide(ENUM_REQUEST_TYPE type) { Log::Info("MoravelBridge::Hide " + TypeText(type)); }

void MoravelBridge::Share() { Log::Info("MoravelBridge::Share"); }

}  // namespace VornQel
