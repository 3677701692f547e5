/*
 * Drives the account panels and their dialog from button and submit events. A request handler
 * reads its fields, stages the values through the manager and sends; the matching Finished method
 * takes the result code, where 0 goes on and anything else goes to ShowRefusal. Staging has to
 * precede sending, since the message reads the staged values. Changing panels means HideAll
 * followed by ShowScene on the manager, which is looked up afresh by the handlers that need it
 * because it can be gone. The panels with text fields share a sliding base that moves them back
 * once no field is selected.
 */
#include "net/UtilUIAccountPanels.h"

#include <cmath>

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Root.h"
#include "net/MailAddress.h"
#include "net/UtilUIAccountManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

using Scene = UtilUIAccountManager::UIScene;

// nullptr before the service wakes and after it is gone, so callers test it before use.
UtilUIAccountManager* Manager() { return UtilUIAccountManager::s_statics.mInstance.Get(); }

// Text typed into a field, without the toolkit's mark-up.
std::string Stripped(const engine::Ref<engine::ui::Input>& input) {
    return input ? engine::ui::Label::StripSymbols(input->Value()) : std::string();
}

std::string Raw(const engine::Ref<engine::ui::Input>& input) {
    return input ? input->Value() : std::string();
}

void Deselect(const engine::Ref<engine::ui::Input>& input) {
    if (input) input->Selected(false);
}

void Empty(const engine::Ref<engine::ui::Input>& input) {
    if (input) input->Value("");
}

void HideAllThenShow(Scene scene) {
    if (UtilUIAccountManager* manager = Manager()) {
        manager->HideAll();
        manager->ShowScene(scene);
    }
}

bool SamePlace(const engine::Vector3& a, const engine::Vector3& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

}  // namespace

// ---- Account dialog ----

void UtilUIAccountDialogInfo::Describe(engine::TypeDescriber<UtilUIAccountDialogInfo>& d) {
    d.Param("label", &UtilUIAccountDialogInfo::label);
    d.Message("HandleBackBtnClick", &UtilUIAccountDialogInfo::HandleBackBtnClick);
}

void UtilUIAccountDialogInfo::Show(const std::string& text, OnEvent onOK) {
    if (label) label->Text(text);
    // The dialog is one shared object: a second Show replaces the text and the handler of the
    // first, whose handler then does not run.
    m_onEvent = std::move(onOK);
    GetObject().SetActive(true);
}

void UtilUIAccountDialogInfo::HandleBackBtnClick() {
    // The handler may show this dialog again, so it runs from a copy, before the dialog is hidden.
    OnEvent handler = m_onEvent;
    if (handler)
        handler();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
    Hide();
}

void UtilUIAccountDialogInfo::Hide() {
    GetObject().SetActive(false);
    m_onEvent = nullptr;
}

// ---- Showing and sliding ----

void UtilUIAccountSlidingPanel::Awake() {
    if (!tweenPos || !uiWidget) return;
    const engine::ui::Root* root = GetObject().GetComponentInParent<engine::ui::Root>();
    const float height = root ? static_cast<float>(root->ActiveHeight()) : 0.0f;
    // With a root height of 640 and a panel height of 200 the end point is y = (640 - 200) * 0.5 =
    // 220. Measured from the screen's middle, the upper edge of a panel pivoted at its centre is
    // then at 220 + 100 = 320, half the root height.
    tweenPos->m_to = engine::Vector3(0.0f, (height - static_cast<float>(uiWidget->Height())) * 0.5f, 0.0f);
}

void UtilUIAccountSlidingPanel::Update() {
    if (!tweenPos || tweenPos->Enabled()) return;
    // Tested on every update: the panel goes back only when it rests at the end point and no field
    // has the selection, so it stays up while the player types. Once it has left the end point the
    // test fails, and the reverse is not started again.
    if (SamePlace(GetTransform().LocalPosition(), tweenPos->m_to) && !engine::ui::Input::SelectedInput())
        tweenPos->PlayReverse();
}

void UtilUIAccountSlidingPanel::SetVisable(bool show) {
    GetObject().SetActive(show);
    if (tweenPos) {
        // Rewound and stopped both when shown and when hidden, so a panel closed while raised
        // opens again at its starting place.
        tweenPos->Sample(0.0f, false);
        tweenPos->Enabled(false);
    }
}

void UtilUIAccountSlidingPanel::PrepareInput(const engine::Ref<engine::ui::Input>& input, bool email) {
    if (!input) return;
    // The toolkit's text field holds one line already; only the keyboard is chosen here.
    input->m_keyboardType =
        email ? engine::ui::Input::KeyboardType::Email : engine::ui::Input::KeyboardType::ASCII;
}

// ---- Login panel ----

void UtilUIAccountUILoginInfo::Describe(engine::TypeDescriber<UtilUIAccountUILoginInfo>& d) {
    UtilUIAccountSlidingPanel::Describe(d);
    d.Param("mEmailInput", &UtilUIAccountUILoginInfo::mEmailInput);
    d.Param("mPasswordInput", &UtilUIAccountUILoginInfo::mPasswordInput);
    d.Param("quickStartBtn", &UtilUIAccountUILoginInfo::quickStartBtn);
    d.Message("OnSubmitEmail", &UtilUIAccountUILoginInfo::OnSubmitEmail);
    d.Message("OnSubmitPassword", &UtilUIAccountUILoginInfo::OnSubmitPassword);
    d.Message("OnLoginBtnClickedEvent", &UtilUIAccountUILoginInfo::OnLoginBtnClickedEvent);
    d.Message("OnQuickStartBtnClickedEvent", &UtilUIAccountUILoginInfo::OnQuickStartBtnClickedEvent);
    d.Message("OnForgetPasswordBtnClickedEvent", &UtilUIAccountUILoginInfo::OnForgetPasswordBtnClickedEvent);
    d.Message("OnRegisterBtnClickedEvent", &UtilUIAccountUILoginInfo::OnRegisterBtnClickedEvent);
}

void UtilUIAccountUILoginInfo::Start() {
    PrepareInput(mEmailInput, true);
    PrepareInput(mPasswordInput, false);
    if (const UtilAccountData* record = UtilUIAccountManager::Record()) {
        // These copies let a login go out with the stored password although its field stays empty;
        // the e-mail is shown and read back from the field at login.
        email = record->email();
        password = record->password();
        if (mEmailInput) mEmailInput->Value(email);
        // A stored password is never put on screen; the panel keeps it for a login without typing.
    }
}

void UtilUIAccountUILoginInfo::SetVisable(bool show) {
    UtilUIAccountSlidingPanel::SetVisable(show);
    if (!show || !quickStartBtn) return;
    const UtilAccountData* record = UtilUIAccountManager::Record();
    // Quick start is offered while the device account has no e-mail, which is also so before the
    // device login has answered or without a record.
    quickStartBtn->SetActive(!record || record->DeviceAccountEmail().empty());
}

void UtilUIAccountUILoginInfo::OnSubmitEmail() {
    email = Stripped(mEmailInput);
    engine::Log::Info("Account:" + Raw(mEmailInput));
    Deselect(mEmailInput);
}

// With "old" kept, typing "abc" gives "abc" and an empty field gives "old"; with nothing kept, an
// empty field gives an empty password.
void UtilUIAccountUILoginInfo::OnSubmitPassword() {
    // Typed text replaces the kept one; an untouched field keeps what the record held.
    if (!Raw(mPasswordInput).empty() || password.empty()) password = Stripped(mPasswordInput);
    Deselect(mPasswordInput);
}

void UtilUIAccountUILoginInfo::OnLoginBtnClickedEvent() {
    UtilUIAccountManager* manager = Manager();
    const UtilAccountData* record = UtilUIAccountManager::Record();
    if (!manager || !record) return;
    // The button can be pressed without either field having been submitted, so both are taken over
    // here. This has to happen before WriteAccountInputs, which copies email and password.
    OnSubmitEmail();
    OnSubmitPassword();
    manager->WriteAccountInputs(record->deviceid(), email, password);
    ScreenRequest::Send(HttpRequestHandle::RequestType::Account_UserLogin, UtilUIAccountManager::kLoginBusyId,
                        this, &UtilUIAccountUILoginInfo::OnLoginFinished);
}

void UtilUIAccountUILoginInfo::OnLoginFinished(int code) {
    UtilUIAccountManager* manager = Manager();
    if (!manager) return;
    if (code == 0)
        manager->AccountServerIsFinished();
    else
        manager->ShowRefusal(code);
}

void UtilUIAccountUILoginInfo::OnDeviceLoginFinished(int code) {
    UIDialogManager::ShowBusy(UtilUIAccountManager::kDeviceLoginBusyId, false);
    UtilUIAccountManager* manager = Manager();
    if (!manager) return;
    if (code == 0)
        manager->AccountServerIsFinished();
    else
        manager->ShowRefusal(code);
}

void UtilUIAccountUILoginInfo::OnQuickStartBtnClickedEvent() {
    UtilUIAccountManager* manager = Manager();
    UtilAccountData* record = UtilUIAccountManager::Record();
    if (!manager || !record) return;
    const UtilAccountData::BAccountInfo device =
        record->deviceAccountInfo.value_or(UtilAccountData::BAccountInfo{});
    // Id, e-mail and password change together so that the record does not mix two accounts. Each
    // setter saves the whole record, and a different id also resets the login code.
    record->uuid(device.uuid);
    record->email(device.email);
    record->password(device.password);
    manager->AccountServerIsFinished();
}

void UtilUIAccountUILoginInfo::OnForgetPasswordBtnClickedEvent() { HideAllThenShow(Scene::E_RETRIVE); }

void UtilUIAccountUILoginInfo::OnRegisterBtnClickedEvent() {
    HideAllThenShow(Scene::E_REGISTER);
    // With false, a finished registration ends the account step, and Back returns to the login
    // panel.
    if (UtilUIAccountManager* manager = Manager())
        if (manager->accountRegisterInfo) manager->accountRegisterInfo->Init(false);
}

void UtilUIAccountUILoginInfo::CheckAutoLogin() {
    UtilUIAccountManager* manager = Manager();
    UtilAccountData* record = UtilUIAccountManager::Record();
    if (!manager || !record) return;
    // A stored id alone is enough, and no request is sent from here. Without one the login panel
    // stays open, and the record's e-mail is overwritten with the device account's, even when that
    // is empty.
    if (!record->uuid().empty()) {
        manager->AccountServerIsFinished();
        return;
    }
    record->email(record->DeviceAccountEmail());
}

// ---- Register panel ----

void UtilUIAccountUIRegisterInfo::Describe(engine::TypeDescriber<UtilUIAccountUIRegisterInfo>& d) {
    UtilUIAccountSlidingPanel::Describe(d);
    d.Param("mEmailInput", &UtilUIAccountUIRegisterInfo::mEmailInput);
    d.Param("mPasswordInput", &UtilUIAccountUIRegisterInfo::mPasswordInput);
    d.Param("mPasswordConfirmInput", &UtilUIAccountUIRegisterInfo::mPasswordConfirmInput);
    d.Message("OnSubmitEmail", &UtilUIAccountUIRegisterInfo::OnSubmitEmail);
    d.Message("OnSubmitPassword", &UtilUIAccountUIRegisterInfo::OnSubmitPassword);
    d.Message("OnSubmitPasswordConfirm", &UtilUIAccountUIRegisterInfo::OnSubmitPasswordConfirm);
    d.Message("OnRegisterBtnClickedEvent", &UtilUIAccountUIRegisterInfo::OnRegisterBtnClickedEvent);
    d.Message("OnBackBtnClickedEvent", &UtilUIAccountUIRegisterInfo::OnBackBtnClickedEvent);
}

void UtilUIAccountUIRegisterInfo::Start() {
    PrepareInput(mEmailInput, true);
    PrepareInput(mPasswordInput, false);
    PrepareInput(mPasswordConfirmInput, false);
}

void UtilUIAccountUIRegisterInfo::Init(bool backBtnJustHide) {
    // The panel is one object opened from two places, so its caller sets the mode at each opening;
    // the fields are emptied so that nothing typed earlier is left.
    gBackBtnJustHide = backBtnJustHide;
    Empty(mEmailInput);
    Empty(mPasswordInput);
    Empty(mPasswordConfirmInput);
}

// The submit handlers of this panel store nothing, because the register button reads the fields
// itself. They only give up the selection, which lets the sliding base move the panel back; an
// empty field keeps it.
void UtilUIAccountUIRegisterInfo::OnSubmitEmail() {
    if (Stripped(mEmailInput).empty()) return;
    engine::Log::Info("Email:" + Raw(mEmailInput));
    Deselect(mEmailInput);
}

void UtilUIAccountUIRegisterInfo::OnSubmitPassword() {
    if (!Stripped(mPasswordInput).empty()) Deselect(mPasswordInput);
}

void UtilUIAccountUIRegisterInfo::OnSubmitPasswordConfirm() {
    if (!Stripped(mPasswordConfirmInput).empty()) Deselect(mPasswordConfirmInput);
}

void UtilUIAccountUIRegisterInfo::OnRegisterBtnClickedEvent() {
    UtilUIAccountManager* manager = Manager();
    const UtilAccountData* record = UtilUIAccountManager::Record();
    if (!manager || !record) return;
    const std::string mail = Stripped(mEmailInput);
    const std::string typed = Stripped(mPasswordInput);
    const std::string confirmed = Stripped(mPasswordConfirmInput);
    // The checks, in order; each failure says why and leaves the panel open.
    if (!UtilUIAccountManager::IsEmail(mail)) {
        manager->ShowDialog(kInvalidEmail, nullptr);
        return;
    }
    if (typed != confirmed) {
        manager->ShowDialog(kPasswordsDiffer, nullptr);
        return;
    }
    // Characters are counted, not bytes: "é" takes two bytes in UTF-8 but is one code point. Both
    // limits are themselves allowed.
    const std::size_t length = CodePointCount(typed);
    if (length < kMinPassword || length > kMaxPassword) {
        manager->ShowDialog(kInvalidPassword, nullptr);
        return;
    }
    // A device already bound to a registered account is not bound again.
    const std::string deviceId = record->DeviceAccountEmail().empty() ? record->deviceid() : std::string();
    manager->WriteAccountInputs(deviceId, mail, confirmed);
    ScreenRequest::Send(HttpRequestHandle::RequestType::Account_Register,
                        UtilUIAccountManager::kRegisterBusyId, this,
                        &UtilUIAccountUIRegisterInfo::OnRegisterFinished);
}

void UtilUIAccountUIRegisterInfo::OnRegisterFinished(int code) {
    UtilUIAccountManager* manager = Manager();
    if (!manager) return;
    if (code != 0) {
        manager->ShowRefusal(code);
        return;
    }
    // Opened from the account-information panel, the panel just closes and the message has no
    // further effect. Opened from the login panel, it stays up behind the message, and the account
    // step ends when OK is pressed.
    if (gBackBtnJustHide) {
        manager->HideScene(Scene::E_REGISTER);
        manager->ShowDialog(kRegistered, nullptr);
    } else {
        manager->ShowDialog(kRegistered, [] {
            // Looked up again, since OK comes later and the service may be gone by then.
            if (UtilUIAccountManager* m = Manager()) m->AccountServerIsFinished();
        });
    }
}

void UtilUIAccountUIRegisterInfo::OnBackBtnClickedEvent() {
    UtilUIAccountManager* manager = Manager();
    if (!manager) return;
    // This closes the account-information panel too, so in the just-hide mode Back does not return
    // to it.
    manager->HideAll();
    if (!gBackBtnJustHide) manager->ShowScene(Scene::E_LOGIN);
}

// ---- Retrieval panel ----

void UtilUIAccountUIRetriveInfo::Describe(engine::TypeDescriber<UtilUIAccountUIRetriveInfo>& d) {
    UtilUIAccountSlidingPanel::Describe(d);
    d.Param("mEmailInput", &UtilUIAccountUIRetriveInfo::mEmailInput);
    d.Message("OnRetriveBtnClickedEvent", &UtilUIAccountUIRetriveInfo::OnRetriveBtnClickedEvent);
    d.Message("OnBackBtnClickedEvent", &UtilUIAccountUIRetriveInfo::OnBackBtnClickedEvent);
}

void UtilUIAccountUIRetriveInfo::Start() { PrepareInput(mEmailInput, true); }

void UtilUIAccountUIRetriveInfo::OnRetriveBtnClickedEvent() {
    UtilUIAccountManager* manager = Manager();
    if (!manager) return;
    manager->WriteEmailInput(Stripped(mEmailInput));
    ScreenRequest::Send(HttpRequestHandle::RequestType::Account_remindEmailPassword,
                        UtilUIAccountManager::kRetriveBusyId, this,
                        &UtilUIAccountUIRetriveInfo::OnRegisterFinished);
}

void UtilUIAccountUIRetriveInfo::OnRegisterFinished(int code) {
    UtilUIAccountManager* manager = Manager();
    if (!manager) return;
    if (code != 0) {
        manager->ShowRefusal(code);
        return;
    }
    // OK may come after this panel is gone, so the handler holds a reference it can test instead
    // of a bare this. It leads back to the login panel.
    manager->ShowDialog(kSent, [self = engine::Ref<UtilUIAccountUIRetriveInfo>(this)] {
        if (self) self->OnBackBtnClickedEvent();
    });
}

void UtilUIAccountUIRetriveInfo::OnBackBtnClickedEvent() { HideAllThenShow(Scene::E_LOGIN); }

// ---- Account-information panel ----

void UtilUIAccountUIAccountInfomationInfo::Describe(
    engine::TypeDescriber<UtilUIAccountUIAccountInfomationInfo>& d) {
    d.Message("OnBackBtnClickedEvent", &UtilUIAccountUIAccountInfomationInfo::OnBackBtnClickedEvent);
    d.Message("OnCreateAccountBtnClickedEvent",
              &UtilUIAccountUIAccountInfomationInfo::OnCreateAccountBtnClickedEvent);
    d.Message("OnLoginBtnClickedEvent", &UtilUIAccountUIAccountInfomationInfo::OnLoginBtnClickedEvent);
}

void UtilUIAccountUIAccountInfomationInfo::OnBackBtnClickedEvent() { SetVisable(false); }

void UtilUIAccountUIAccountInfomationInfo::OnCreateAccountBtnClickedEvent() {
    HideAllThenShow(Scene::E_REGISTER);
    // With true, Back and a finished registration just close panels, without calling
    // AccountServerIsFinished.
    if (UtilUIAccountManager* manager = Manager())
        if (manager->accountRegisterInfo) manager->accountRegisterInfo->Init(true);
}

void UtilUIAccountUIAccountInfomationInfo::OnLoginBtnClickedEvent() {
    SetVisable(false);
    // The state is reset before the scene is requested, so the scene starts on the reset values.
    DataCenter::State().ResetData(true);
    engine::SceneLoader::LoadScene("UICheckUpdate");
}

// ---- Logout panel ----

void UtilUIAccountUILogoutInfo::Describe(engine::TypeDescriber<UtilUIAccountUILogoutInfo>& d) {
    d.Message("OnBackBtnClickedEvent", &UtilUIAccountUILogoutInfo::OnBackBtnClickedEvent);
    d.Message("OnLogoutBtnClickedEvent", &UtilUIAccountUILogoutInfo::OnLogoutBtnClickedEvent);
}

void UtilUIAccountUILogoutInfo::OnBackBtnClickedEvent() { SetVisable(false); }

void UtilUIAccountUILogoutInfo::OnLogoutBtnClickedEvent() {
    DataCenter::State().ResetData(true);
    engine::SceneLoader::LoadScene("UICheckUpdate");
    // HideAll leaves this panel out, so it has to close itself.
    SetVisable(false);
}

}  // namespace VornQel
