/*
 * Runs the account step from the device login to the hand-back to its caller.
 * GetBAccountByLocalDeviceID stages the device id and sends the request, and its success fires one
 * delegate. Begin opens the login panel, unless a stored account id ends the step right away. The
 * panels stage their inputs here, send their own requests and come back through
 * AccountServerIsFinished or ShowRefusal. SetAccountDelegates has to run before either delegate is
 * due, since an empty one is only logged. The panels find the service through the static
 * mInstance, set in Awake and cleared in OnDestroy.
 */
#include "net/UtilUIAccountManager.h"

#include <exception>
#include <regex>

#include "engine/core/Log.h"
#include "net/MailAddress.h"
#include "net/UtilUIAccountPanels.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

using RT = HttpRequestHandle::RequestType;

// Calling an empty std::function throws, so a delegate nobody set is reported instead and the flow
// stops there.
void RunOrComplain(const std::function<void()>& event) {
    if (event)
        event();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void UtilUIAccountManager::Describe(engine::TypeDescriber<UtilUIAccountManager>& d) {
    d.Param("accountDialogInfo", &UtilUIAccountManager::accountDialogInfo);
    d.Param("accountLoginInfo", &UtilUIAccountManager::accountLoginInfo);
    d.Param("accountRegisterInfo", &UtilUIAccountManager::accountRegisterInfo);
    d.Param("accountRetriveInfo", &UtilUIAccountManager::accountRetriveInfo);
    d.Param("accountInformaitionInfo", &UtilUIAccountManager::accountInformaitionInfo);
    d.Param("accountLogoutInfo", &UtilUIAccountManager::accountLogoutInfo);
    d.Param("accountData", &UtilUIAccountManager::accountData);
    d.Param("accountDataState", &UtilUIAccountManager::accountDataState);
}

// nullptr has two causes, no living service or a service without a record, so callers need just
// this one test.
UtilAccountData* UtilUIAccountManager::Record() {
    UtilUIAccountManager* manager = s_statics.mInstance.Get();
    return manager ? manager->accountData.Get() : nullptr;
}

void UtilUIAccountManager::Awake() {
    // One service for the process: a later copy (the boot scene loading again) leaves at once, and
    // the living service takes what the stores hold now.
    if (UtilUIAccountManager* living = s_statics.mInstance.Get(); living && living != this) {
        if (UtilAccountData* record = living->accountData.Get()) record->GetFromData();
        engine::DestroyImmediate(&GetObject());
        return;
    }
    // Register and stay across scene loads.
    if (!accountData) accountData = GetComponent<UtilAccountData>();
    if (!accountDataState) accountDataState = GetComponent<UtilUIAccountDataState>();
    s_statics.mInstance = this;
    if (!GetObject().Parent()) engine::DontDestroyOnLoad(&GetObject());
}

void UtilUIAccountManager::OnDestroy() {
    // A copy that removed itself in Awake was not the registered instance, so its end leaves the
    // living service in place.
    if (s_statics.mInstance == this) s_statics.mInstance.Reset();
}

void UtilUIAccountManager::SetAccountDelegates(AccountServerFinished finished,
                                               GetBAccountInfoByLocalDeviceIdFinished deviceLoginFinished) {
    mAccountServerFinishedEvent = std::move(finished);
    mGetBAccountInfoByDeviceIdFinishEvent = std::move(deviceLoginFinished);
}

// ---- Device login and the account step ----

void UtilUIAccountManager::GetBAccountByLocalDeviceID() {
    // Staged before the send, because the request takes its inputs from accountDataState; without
    // a record the id is sent empty.
    if (accountDataState) accountDataState->deviceid = accountData ? accountData->deviceid() : std::string();
    ScreenRequest::Send(RT::Account_DeviceLogin, kDeviceLoginBusyId, this,
                        &UtilUIAccountManager::OnDeviceLoginFinished);
}

void UtilUIAccountManager::OnDeviceLoginFinished(int code) {
    if (code == 0) {
        RunOrComplain(mGetBAccountInfoByDeviceIdFinishEvent);
        return;
    }
    // A refused device login would leave the boot with nothing to do: the dialog's OK starts it over,
    // keeping the stored account id.
    ShowRefusal(code, [] { UIUtil::OnSystemNetError(); });
}

void UtilUIAccountManager::Begin() {
    // The order matters: CheckAutoLogin may end the step at once, and AccountServerIsFinished then
    // hides the login panel again. Shown after that, the panel would stay open over the next step.
    HideAll();
    ShowScene(UIScene::E_LOGIN);
    if (accountLoginInfo) accountLoginInfo->CheckAutoLogin();
}

void UtilUIAccountManager::AccountServerIsFinished() {
    // Panels are hidden before the delegate runs, so whatever it opens is not closed again here.
    HideAll();
    RunOrComplain(mAccountServerFinishedEvent);
}

// ---- Panels ----

void UtilUIAccountManager::HideAll() {
    if (accountLoginInfo) accountLoginInfo->SetVisable(false);
    if (accountRetriveInfo) accountRetriveInfo->SetVisable(false);
    if (accountInformaitionInfo) accountInformaitionInfo->SetVisable(false);
    if (accountRegisterInfo) accountRegisterInfo->SetVisable(false);
}

namespace {

// One switch serves both showing and hiding, so a new UIScene value needs a single case here. A
// panel that is not linked is skipped without a message.
void SetSceneShown(UtilUIAccountManager& m, UtilUIAccountManager::UIScene scene, bool show) {
    using S = UtilUIAccountManager::UIScene;
    switch (scene) {
        case S::E_LOGIN:
            if (m.accountLoginInfo) m.accountLoginInfo->SetVisable(show);
            break;
        case S::E_RETRIVE:
            if (m.accountRetriveInfo) m.accountRetriveInfo->SetVisable(show);
            break;
        case S::E_ACCOUNT:
            if (m.accountInformaitionInfo) m.accountInformaitionInfo->SetVisable(show);
            break;
        case S::E_REGISTER:
            if (m.accountRegisterInfo) m.accountRegisterInfo->SetVisable(show);
            break;
        case S::E_LOGOUT:
            if (m.accountLogoutInfo) m.accountLogoutInfo->SetVisable(show);
            break;
    }
}

}  // namespace

// Other panels stay as they are; for one panel at a time call HideAll first.
void UtilUIAccountManager::ShowScene(UIScene scene) { SetSceneShown(*this, scene, true); }
void UtilUIAccountManager::HideScene(UIScene scene) { SetSceneShown(*this, scene, false); }

// ---- Account requests ----

void UtilUIAccountManager::WriteAccountInputs(const std::string& deviceId, const std::string& email,
                                              const std::string& password) {
    if (accountDataState) {
        accountDataState->deviceid = deviceId;
        accountDataState->email = email;
        accountDataState->password = password;
    }
}

void UtilUIAccountManager::WriteEmailInput(const std::string& email) {
    if (accountDataState) accountDataState->email = email;
}

// ---- Account dialog ----

std::string UtilUIAccountManager::DialogText(int code) {
    switch (code) {
        case 1058:
            return "mcs_deviceUserAlreadBoundAnotherUser.";
        case 1059:
            return "mcs_deviceUserAlreadBoundThisUser.";
        case 1060:
            return "Email has already been registered. Please enter again.";
        case 1061:
            return "Account doesn't exist. Please check email again.";
        case 1062:
            return "Incorrect Password.";
        case 1063:
            return "Failed to send email. Please try again later.";
        // ShowDialog still opens for such a code, with no text, so its OK can run the handler.
        default:
            return "";
    }
}

void UtilUIAccountManager::ShowDialog(int code, std::function<void()> onOK) {
    ShowDialog(DialogText(code), std::move(onOK));
}

void UtilUIAccountManager::ShowDialog(const std::string& text, std::function<void()> onOK) {
    if (accountDialogInfo) accountDialogInfo->Show(text, std::move(onOK));
}

void UtilUIAccountManager::ShowRefusal(int code, std::function<void()> onOK) {
    // Two messages come up for one refusal, and onOK belongs to the account dialog alone. Without
    // a dialog layer just the account dialog is shown.
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
    ShowDialog(code, std::move(onOK));
}

// ---- E-mail check ----

bool UtilUIAccountManager::IsEmail(const std::string& text) {
    static const std::regex s_pattern(
        R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)",
        std::regex::ECMAScript);
    std::string error;
    const std::optional<MailAddress> parsed = MailAddress::Parse(text, error);
    if (!parsed) {
        engine::Log::Error("IsEmail: " + error);
        return false;
    }
    // The search comes first for a reason: back() on an empty host is undefined, and a host with a
    // "." is not empty.
    const bool hostOk = parsed->host.find('.') != std::string::npos && parsed->host.back() != '.';
    const bool noBlank = text.find(' ') == std::string::npos;
    bool matches = false;
    try {
        // A match can throw when it grows too complex for the library; the text then counts as no
        // address.
        matches = std::regex_match(text, s_pattern);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IsEmail: ") + e.what());
        return false;
    }
    const std::string line = "Email Address: " + parsed->address + ", Host: " + parsed->host +
                             ", User: " + parsed->user + ", DisplayName: " + parsed->displayName;
    engine::Log::Warning(line);
    engine::Log::Warning(line + "|||" + Flag(matches) + ", " + Flag(hostOk) + ", " + Flag(noBlank));
    return matches && hostOk && noBlank;
}

}  // namespace VornQel
