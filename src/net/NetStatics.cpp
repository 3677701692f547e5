/*
 * Puts the static state of the network and advert classes back to its starting values through each
 * class's own ResetStatics. A class that gains such state needs a line here, or its old values
 * outlive the reset.
 */
#include "ProcessStatics.h"
#include "net/AdNetworkPlugin.h"
#include "net/AndroidAdvertBridge.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"
#include "net/BrenikWebViewWrapper.h"
#include "net/CheckUpdateScript.h"
#include "net/HttpRequestHandle.h"
#include "net/Moravel3to1Sample.h"
#include "net/MoravelEasy.h"
#include "net/MoravlPlugin.h"
#include "net/UtilUIAccountManager.h"

namespace VornQel {

void ResetNetStatics() {
    AdNetworkPlugin::ResetStatics();
    AndroidAdvertBridge::ResetStatics();
    Brenik::Plugin::BrenikAds::ResetStatics();
    Brenik::Plugin::BrenikTextTip::ResetStatics();
    Brenik::Plugin::BrenikWebViewWrapper::ResetStatics();
    CheckUpdateScript::ResetStatics();
    HttpRequestHandle::ResetStatics();
    Moravel3to1SampleUI::ResetStatics();
    MoravelEasy::ResetStatics();
    // This leaves the status at kShowBottom, not kHide; Initialize has to run again.
    MoravlPlugin::ResetStatics();
    UtilUIAccountManager::ResetStatics();
}

}  // namespace VornQel
