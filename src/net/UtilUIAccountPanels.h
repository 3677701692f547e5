#pragma once
// The six panels of the account service: the one-button account dialog, login, register, password
// retrieval, account information and logout. Each is a component on its own object; showing or hiding a
// panel activates or deactivates that object. Their buttons reach the handlers below by name from the
// service's document.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIAccountDialogInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIAccountDialogInfo)
public:
    using OnEvent = std::function<void()>;

    engine::Ref<engine::ui::Label> label;
    OnEvent m_onEvent;

    void Show(const std::string& text, OnEvent onOK);
    // The button: the handler (or the missing-handler debug line), then Hide.
    void HandleBackBtnClick();
    void Hide();

    static void Describe(engine::TypeDescriber<UtilUIAccountDialogInfo>& d);
};

// What the login, register and retrieval panels share: showing puts the panel back at the start of its
// slide, and a panel raised to the top of the screen slides back once no text field is selected.
class UtilUIAccountSlidingPanel : public engine::Component {
public:
    engine::Ref<engine::ui::TweenPosition> tweenPos;
    engine::Ref<engine::ui::Widget> uiWidget;

    virtual void SetVisable(bool show);

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        d.Param("tweenPos", &UtilUIAccountSlidingPanel::tweenPos);
        d.Param("uiWidget", &UtilUIAccountSlidingPanel::uiWidget);
    }

protected:
    // The end of the slide: the panel's top edge at the top of the screen.
    void Awake() override;
    void Update() override;
    // On the first frame: e-mail fields get the e-mail keyboard, password fields the ASCII one.
    static void PrepareInput(const engine::Ref<engine::ui::Input>& input, bool email);
};

class UtilUIAccountUILoginInfo : public UtilUIAccountSlidingPanel {
    ENGINE_COMPONENT(UtilUIAccountUILoginInfo)
public:
    engine::Ref<engine::ui::Input> mEmailInput;
    engine::Ref<engine::ui::Input> mPasswordInput;
    engine::Ref<engine::SceneObject> quickStartBtn;
    std::string email;
    std::string password;

    // Also shows the quick-start button only while the device account has no e-mail.
    void SetVisable(bool show) override;
    void OnSubmitEmail();
    void OnSubmitPassword();
    void OnLoginBtnClickedEvent();
    void OnLoginFinished(int code);
    void OnDeviceLoginFinished(int code);
    void OnQuickStartBtnClickedEvent();
    void OnForgetPasswordBtnClickedEvent();
    void OnRegisterBtnClickedEvent();
    // A stored account id ends the account step at once; otherwise the record takes the device account's
    // e-mail and the panel stays for the player.
    void CheckAutoLogin();

    static void Describe(engine::TypeDescriber<UtilUIAccountUILoginInfo>& d);

protected:
    void Start() override;
};

class UtilUIAccountUIRegisterInfo : public UtilUIAccountSlidingPanel {
    ENGINE_COMPONENT(UtilUIAccountUIRegisterInfo)
public:
    static constexpr const char* kInvalidEmail = "Invalid email address. Please enter again.";
    static constexpr const char* kPasswordsDiffer = "Passwords entered are different. Please enter again.";
    static constexpr const char* kInvalidPassword = "Invalid password. Please enter again.";
    static constexpr const char* kRegistered = "Congratulation! Brenik Account has been registered!";
    static constexpr std::size_t kMinPassword = 4;
    static constexpr std::size_t kMaxPassword = 10;

    engine::Ref<engine::ui::Input> mEmailInput;
    engine::Ref<engine::ui::Input> mPasswordInput;
    engine::Ref<engine::ui::Input> mPasswordConfirmInput;
    // Opened from the account-information panel: Back only closes it, and a registration ends nothing.
    bool gBackBtnJustHide = false;

    void Init(bool backBtnJustHide);
    void OnSubmitEmail();
    void OnSubmitPassword();
    void OnSubmitPasswordConfirm();
    void OnRegisterBtnClickedEvent();
    void OnRegisterFinished(int code);
    void OnBackBtnClickedEvent();

    static void Describe(engine::TypeDescriber<UtilUIAccountUIRegisterInfo>& d);

protected:
    void Start() override;
};

class UtilUIAccountUIRetriveInfo : public UtilUIAccountSlidingPanel {
    ENGINE_COMPONENT(UtilUIAccountUIRetriveInfo)
public:
    static constexpr const char* kSent = "Information has been sent to the email. Please have a check.";

    engine::Ref<engine::ui::Input> mEmailInput;

    void OnRetriveBtnClickedEvent();
    void OnRegisterFinished(int code);
    void OnBackBtnClickedEvent();

    static void Describe(engine::TypeDescriber<UtilUIAccountUIRetriveInfo>& d);

protected:
    void Start() override;
};

class UtilUIAccountUIAccountInfomationInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIAccountUIAccountInfomationInfo)
public:
    void SetVisable(bool show) { GetObject().SetActive(show); }
    void OnBackBtnClickedEvent();
    void OnCreateAccountBtnClickedEvent();
    // A new login through the boot scene, without the account id.
    void OnLoginBtnClickedEvent();

    static void Describe(engine::TypeDescriber<UtilUIAccountUIAccountInfomationInfo>& d);
};

class UtilUIAccountUILogoutInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIAccountUILogoutInfo)
public:
    void SetVisable(bool show) { GetObject().SetActive(show); }
    void OnBackBtnClickedEvent();
    void OnLogoutBtnClickedEvent();

    static void Describe(engine::TypeDescriber<UtilUIAccountUILogoutInfo>& d);
};

}  // namespace VornQel
