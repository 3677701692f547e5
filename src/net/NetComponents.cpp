/*
 * Hands the component types of the network, account and advert code to the engine's registry, one
 * ComponentRegistry::Of call per type, with no arguments and the result dropped. The list is
 * written out by hand and nothing here finds types by itself, so a new component needs both its
 * include and its own line. The function has no condition or early exit, so one call goes through
 * the whole list.
 */
#include "GameComponents.h"
#include "net/BrenikAdButton.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"
#include "net/BrenikWebViewWrapper.h"
#include "net/CheckUpdateScript.h"
#include "net/DownloadText.h"
#include "net/DravikLocalNotification.h"
#include "net/HttpRequestHandle.h"
#include "net/InitGlobalInfo.h"
#include "net/MoravelEasy.h"
#include "net/UtilAccountData.h"
#include "net/UtilUIAccountManager.h"
#include "net/UtilUIAccountPanels.h"
#include "net/UtilUIReviewDialog.h"

namespace VornQel {

void RegisterNetComponents() {
    engine::ComponentRegistry::Of<UtilUIReviewDialog>();
    // Server communication.
    engine::ComponentRegistry::Of<HttpRequestHandle>();
    engine::ComponentRegistry::Of<CheckUpdateScript>();
    engine::ComponentRegistry::Of<DownloadText>();
    // The account service and its panels.
    engine::ComponentRegistry::Of<UtilAccountData>();
    engine::ComponentRegistry::Of<UtilUIAccountDataState>();
    engine::ComponentRegistry::Of<UtilUIAccountManager>();
    engine::ComponentRegistry::Of<UtilUIAccountDialogInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUILoginInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUIRegisterInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUIRetriveInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUIAccountInfomationInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUILogoutInfo>();
    // Adverts, house adverts and reminders.
    engine::ComponentRegistry::Of<InitGlobalInfo>();
    // MoravelEasy belongs here because it derives from engine::Component; the similarly named
    // MoravlPlugin has only static members and a deleted constructor, so there is no instance to
    // register.
    engine::ComponentRegistry::Of<MoravelEasy>();
    engine::ComponentRegistry::Of<DravikLocalNotification>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikAds>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikWebViewWrapper>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikAdButton>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikTextTip>();
}

}  // namespace VornQel
