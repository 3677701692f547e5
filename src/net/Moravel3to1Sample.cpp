/*
 * Connects two optional buttons to the advert facade; a press does nothing while the facade has no
 * instance.
 */
#include "net/Moravel3to1Sample.h"

#include <string>

#include "engine/core/Log.h"
#include "net/MoravelEasy.h"

namespace VornQel {

void Moravel3to1Sample::Start() {
    if (interstitialButton) interstitialButton->onClick.Add(this, [this] { ShowInterstitial(); });
    if (rewardedButton) rewardedButton->onClick.Add(this, [this] { ShowRewarded(); });
}

void Moravel3to1Sample::ShowInterstitial() {
    if (MoravelEasy* adverts = MoravelEasy::instance()) adverts->Show();
}

void Moravel3to1Sample::ShowRewarded() {
    // The callback can run before this call returns, for instance with false when there is no
    // internet. The result is only logged; no reward is given here.
    if (MoravelEasy* adverts = MoravelEasy::instance())
        adverts->ShowRewardedAd([](bool rewarded) {
            engine::Log::Info(std::string("视频奖励 ") + (rewarded ? "True" : "False"));
        });
}

}  // namespace VornQel
