#pragma once
// The account service: the account record, the values staged for the account requests, the six account
// panels, the device login, the automatic login and the hand-back to the boot when the account step is
// over. One service lives for the whole process: it is kept across scene loads, and the copy that the boot
// scene brings when it loads again removes itself while the living service re-reads its record.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "net/HttpRequestHandle.h"
#include "net/UtilAccountData.h"

namespace VornQel {

class UtilUIAccountDialogInfo;
class UtilUIAccountUILoginInfo;
class UtilUIAccountUIRegisterInfo;
class UtilUIAccountUIRetriveInfo;
class UtilUIAccountUIAccountInfomationInfo;
class UtilUIAccountUILogoutInfo;

class UtilUIAccountManager : public engine::Component {
    ENGINE_COMPONENT(UtilUIAccountManager)
public:
    enum class UIScene { E_LOGIN = 0, E_RETRIVE = 1, E_ACCOUNT = 2, E_REGISTER = 3, E_LOGOUT = 4 };
    using AccountServerFinished = std::function<void()>;
    using GetBAccountInfoByLocalDeviceIdFinished = std::function<void()>;

    // Busy ids (loading overlay and input block) of the account requests.
    static constexpr int kLoginBusyId = 42;
    static constexpr int kDeviceLoginBusyId = 43;
    static constexpr int kRegisterBusyId = 44;
    static constexpr int kRetriveBusyId = 45;

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // The living service; empty before it wakes and once it is gone.
        engine::Ref<UtilUIAccountManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
    // The living service's account record; nullptr without one.
    static UtilAccountData* Record();

    AccountServerFinished mAccountServerFinishedEvent;
    GetBAccountInfoByLocalDeviceIdFinished mGetBAccountInfoByDeviceIdFinishEvent;
    engine::Ref<UtilUIAccountDialogInfo> accountDialogInfo;
    engine::Ref<UtilUIAccountUILoginInfo> accountLoginInfo;
    engine::Ref<UtilUIAccountUIRegisterInfo> accountRegisterInfo;
    engine::Ref<UtilUIAccountUIRetriveInfo> accountRetriveInfo;
    engine::Ref<UtilUIAccountUIAccountInfomationInfo> accountInformaitionInfo;
    engine::Ref<UtilUIAccountUILogoutInfo> accountLogoutInfo;
    // On this object unless a document names them.
    engine::Ref<UtilAccountData> accountData;
    engine::Ref<UtilUIAccountDataState> accountDataState;

    void SetAccountDelegates(AccountServerFinished finished,
                             GetBAccountInfoByLocalDeviceIdFinished deviceLoginFinished);
    // The device login under busy id 43.
    void GetBAccountByLocalDeviceID();
    void OnDeviceLoginFinished(int code);
    // The login panel, then the automatic login.
    void Begin();
    // Hides the login, retrieval, account-information and register panels (not the logout panel).
    void HideAll();
    void ShowScene(UIScene scene);
    void HideScene(UIScene scene);
    // The inputs of a register or login request (the retrieval's: the e-mail alone), written where its
    // message reads them; the panel then sends it.
    void WriteAccountInputs(const std::string& deviceId, const std::string& email,
                            const std::string& password);
    void WriteEmailInput(const std::string& email);
    // HideAll, then the account step's completion.
    void AccountServerIsFinished();
    // The account dialog with the text of the result code (empty for codes without one).
    void ShowDialog(int code, std::function<void()> onOK);
    void ShowDialog(const std::string& text, std::function<void()> onOK);
    static std::string DialogText(int code);

    // True when the text is one e-mail address: the mail-address reader takes it and finds a host with a
    // "." that does not end with one, the text has no blank, and it matches the address pattern.
    static bool IsEmail(const std::string& text);
    // A refused account request: the dialog layer's message for the code, then the account dialog's.
    void ShowRefusal(int code, std::function<void()> onOK = nullptr);

    static void Describe(engine::TypeDescriber<UtilUIAccountManager>& d);

protected:
    void Awake() override;
    void OnDestroy() override;
};

inline UtilUIAccountManager::Statics UtilUIAccountManager::s_statics;
inline void UtilUIAccountManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
