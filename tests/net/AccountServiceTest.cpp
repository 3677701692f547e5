// The account service and its panels against the loopback account server: device login, automatic login,
// quick start, login, registration, retrieval, logout, the e-mail check, and where the password may go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/services/Credentials.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "engine/ui/Input.h"
#include "engine/ui/Root.h"
#include "fixtures/NetTestSupport.h"
#include "net/UtilUIAccountManager.h"
#include "net/UtilUIAccountPanels.h"

using namespace VornQel;
using nlohmann::json;

namespace {

// Each action name serves both to script the server's answer and to look up the requests it
// received.
constexpr const char* kDeviceLogin = "baHandler.deviceLogin";
constexpr const char* kUserLogin = "baHandler.userLogin";
constexpr const char* kRegister = "baHandler.register";
constexpr const char* kRemind = "baHandler.remindEmailPassword";

// Loads a boot scene holding the account service and counts the two delegates. Tests script the
// server through account->On(), drive the panels by clicks and typing, then compare the dialog,
// the record and the requests sent.
struct AccountTest : qeltest::DispatcherTest {
    void SetUp() override {
        DispatcherTest::SetUp();
        // The boot scene as the game has it: persistent UI objects and the account service.
        world.RegisterResource("Scenes/UICheckUpdate.xml", R"(<Scene><Object name="Boot">
            <UIPersistentObjects templates="UI/FadeAnchor UI/UIDialog UI/EffectDialog"/></Object>
            <Instance template="UI/AccountService" name="AccountService"/></Scene>)");
        ASSERT_TRUE(world.LoadScene("UICheckUpdate"));
        world.Step();
        ASSERT_NE(Manager(), nullptr);
        // Set before any account step starts, because the waiting helpers below watch these
        // counters. A test that sets its own delegates replaces both.
        Manager()->SetAccountDelegates([this] { ++finished; }, [this] { ++deviceLoggedIn; });
    }
    // Reads the static instance at each call, so it turns null once the service is destroyed.
    UtilUIAccountManager* Manager() { return UtilUIAccountManager::s_statics.mInstance.Get(); }
    // Dereferences the static record, which is null without a living service. A test that destroys
    // the service has to ask UtilUIAccountManager::Record() itself.
    UtilAccountData& Record() { return *UtilUIAccountManager::Record(); }
    engine::SceneObject* Obj(const char* path) { return Under("AccountService", path); }
    // A path that finds no object counts as not shown.
    bool Shown(const char* path) { return Obj(path) && Obj(path)->ActiveInHierarchy(); }
    // This is the account service's own dialog, separate from the PopupA of the general dialog
    // object.
    std::string DialogText() { return engine::ui::TestDriver::TextOf(Obj("Dialog/Message")); }
    // Records the driver's error and also returns the outcome, so a caller can stop the test with
    // ASSERT_TRUE.
    bool Click(const char* path) {
        const bool ok = driver.Click(Obj(path));
        EXPECT_TRUE(ok) << driver.Error();
        return ok;
    }
    void Type(const char* path, const std::string& text) {
        EXPECT_TRUE(driver.TypeInto(Obj(path), text)) << driver.Error();
    }
    // Steps until the dialog shows (a reply arrived) or the account step ended.
    bool AwaitAnswer() {
        // Either condition left over from an earlier step ends the wait at once. A test that waits
        // again has to close the dialog and set finished back to 0 first.
        return StepUntil([&] { return Shown("Dialog") || finished > 0; });
    }
    // The device login answered with the device account.
    void DeviceLogin(const std::string& deviceEmail) {
        // The handler stays registered after this helper returns, so it holds its own copy of the
        // e-mail. The wait below looks for a count above 0, so deviceLoggedIn must be reset before
        // a second login in the same test.
        account->On(kDeviceLogin, [deviceEmail](const json&) {
            return json{{"code", "0"}, {"tid", "T-DEVICE"}, {"email", deviceEmail}, {"password", "devPass9"}};
        });
        Manager()->GetBAccountByLocalDeviceID();
        ASSERT_TRUE(StepUntil([&] { return deviceLoggedIn > 0; }));
    }
    // The reply carries a code and an id but no e-mail or password, so whatever the record holds
    // of those afterwards came from the typed fields.
    void ReplyAccount(const char* action, const std::string& tid) {
        account->On(action, [tid](const json&) { return json{{"code", "0"}, {"tid", tid}}; });
    }
    // Both kinds of busy marker have to be gone: the dialog's block ids and the effect ids.
    bool BusyIdle() { return Dialog().blockIds.empty() && Effects().ids.Empty(); }

    // Runs of the first delegate, which marks the end of the account step.
    int finished = 0;
    // Runs of the second delegate, called when the device login has succeeded.
    int deviceLoggedIn = 0;
};

}  // namespace

TEST_F(AccountTest, TheDeviceLoginFillsTheDeviceAccountUnderItsBusyId) {
    account->On(kDeviceLogin, [](const json&) {
        return json{{"code", "0"}, {"tid", "T-77"}, {"email", "dev@brenik.io"}, {"password", "devPass9"}};
    });
    Manager()->GetBAccountByLocalDeviceID();
    // The block is up as soon as the call returns, before any frame has run. Comparing the whole
    // list shows that it is the sole one.
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{43});
    ASSERT_TRUE(StepUntil([&] { return deviceLoggedIn > 0; }));
    EXPECT_EQ(deviceLoggedIn, 1);
    EXPECT_TRUE(BusyIdle());
    ASSERT_TRUE(Record().deviceAccountInfo);
    // The reply's "tid" becomes the uuid. The reply has no device id, so that field is filled from
    // the local record.
    EXPECT_EQ(Record().deviceAccountInfo->uuid, "T-77");
    EXPECT_EQ(Record().deviceAccountInfo->email, "dev@brenik.io");
    EXPECT_EQ(Record().deviceAccountInfo->deviceid, Record().deviceid());
    const auto sent = account->RequestsFor(kDeviceLogin);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json.at("deviceId"), engine::Device::UniqueId());
    // The device account is no account of the player yet.
    EXPECT_EQ(Record().uuid(), "");
}

TEST_F(AccountTest, ARefusedDeviceLoginStartsTheBootOverKeepingTheAccountId) {
    // An id is stored beforehand so that the restart can be seen to leave it in place; the login
    // and logout buttons at home clear it.
    Record().uuid("T-KEPT");
    account->On(kDeviceLogin, [](const json&) {
        return json{{"code", "mcs_deviceUserAlreadBoundAnotherUser"}};
    });
    Manager()->GetBAccountByLocalDeviceID();
    ASSERT_TRUE(AwaitAnswer());
    // This code is shown as it came, with a full stop added, whereas mcs_userNotExists is turned
    // into a sentence.
    EXPECT_EQ(DialogText(), "mcs_deviceUserAlreadBoundAnotherUser.");
    EXPECT_FALSE(PopupAShows("mcs_deviceUserAlreadBoundAnotherUser."));
    EXPECT_EQ(deviceLoggedIn, 0);
    ASSERT_TRUE(Click("Dialog/OK"));
    // The scene change takes effect in the next frame, so one step has to pass before the scene is
    // checked.
    world.Step();
    EXPECT_EQ(Scene(), "UICheckUpdate");
    EXPECT_EQ(Record().uuid(), "T-KEPT");
    EXPECT_FALSE(Shown("Dialog"));
}

TEST_F(AccountTest, AStoredAccountIdLogsInShowingTheLoginPanelOnlyInBeginsFrame) {
    Record().uuid("T-9");
    bool panelShownDuringTheStep = false;
    // The panel is sampled inside the delegate, at the very moment the step ends. Checking after
    // Begin() alone would miss a panel that was still up during the call.
    Manager()->SetAccountDelegates([&] { panelShownDuringTheStep = Shown("Login"), ++finished; }, nullptr);
    Manager()->Begin();
    // No frame has run and no answer is scripted: with a stored id, Begin() ends the step before
    // it returns.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panelShownDuringTheStep);
    EXPECT_FALSE(Shown("Login"));
    world.Step();
    EXPECT_FALSE(Shown("Login"));
}

TEST_F(AccountTest, QuickStartIsOfferedOnlyWhileTheDeviceAccountHasNoEmail) {
    struct Case {
        const char* deviceEmail;
        bool offered;
    } cases[] = {{"", true}, {"dev@brenik.io", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceEmail);
        // Each round scripts a new device answer, which replaces the one before.
        DeviceLogin(c.deviceEmail);
        Manager()->Begin();
        world.Step();
        ASSERT_TRUE(Shown("Login"));
        EXPECT_EQ(Shown("Login/QuickStart"), c.offered);
        // Without a stored id the record takes the device account's e-mail.
        EXPECT_EQ(Record().email(), c.deviceEmail);
        // Without this the next DeviceLogin() would take the old count for its own and go on
        // before the new reply came.
        deviceLoggedIn = 0;
    }
}

TEST_F(AccountTest, QuickStartStoresIdAndEmailInSettingsAndThePasswordInCredentials) {
    // Nothing is typed in this test, so the id and the password stored below can come only from
    // the device login's reply.
    DeviceLogin("");
    Manager()->Begin();
    world.Step();
    ASSERT_TRUE(Click("Login/QuickStart"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown("Login"));
    // Settings hold the id and the e-mail, while the password goes to the separate credential
    // store.
    EXPECT_EQ(engine::Settings::GetString(UtilAccountData::kAccountIdKey), "T-DEVICE");
    EXPECT_EQ(engine::Settings::GetString(UtilAccountData::kEmailKey), "");
    EXPECT_EQ(engine::Credentials::Load(UtilAccountData::kPasswordKey), "devPass9");
    EXPECT_EQ(DataCenter::Save().uuid(), "T-DEVICE");
}

TEST_F(AccountTest, ALoginRefusalShowsOnlyTheAccountDialogAndThePanelStaysForAnotherTry) {
    account->On(kUserLogin, [](const json&) { return json{{"code", "mcs_userNotExists"}}; });
    Manager()->Begin();
    world.Step();
    // The colour tags are typed on purpose: they must not reach the server as part of the address.
    Type("Login/Email", "[ff0000]ann@brenik.io[-]");
    Type("Login/Password", "secret1");
    ASSERT_TRUE(Click("Login/LoginBtn"));
    ASSERT_TRUE(AwaitAnswer());
    EXPECT_EQ(DialogText(), "Account doesn't exist. Please check email again.");
    // The refusal must not show a second time in the general popup.
    EXPECT_FALSE(engine::ui::TestDriver::IsVisible(InDialog("PopupA/Message")));
    EXPECT_TRUE(BusyIdle());
    EXPECT_TRUE(Shown("Login"));
    const auto sent = account->RequestsFor(kUserLogin);
    // Stops the test before sent[0] is read from an empty list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json.at("email"), "ann@brenik.io");  // mark-up stripped
    EXPECT_EQ(sent[0].json.at("password"), "secret1");
    EXPECT_EQ(sent[0].json.at("deviceId"), Record().deviceid());
    // The dialog's button without a handler only closes it.
    ASSERT_TRUE(Click("Dialog/OK"));
    EXPECT_FALSE(Shown("Dialog"));
    EXPECT_TRUE(Shown("Login"));
    // A refusal neither ends the step nor stores an id, so the player can correct the fields and
    // try again.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Record().uuid(), "");
}

TEST_F(AccountTest, ALoginStoresTheAccountAndEndsTheStep) {
    ReplyAccount(kUserLogin, "T-ANN");
    // A recognisable login code is stored first, so the reset to "0" that comes with the new
    // account id can be seen.
    DataCenter::Save().loginCode("session");
    Manager()->Begin();
    world.Step();
    Type("Login/Email", "ann@brenik.io");
    Type("Login/Password", "secret1");
    ASSERT_TRUE(Click("Login/LoginBtn"));
    // A successful login shows no dialog, so here the wait ends through the finished counter.
    ASSERT_TRUE(AwaitAnswer());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Record().uuid(), "T-ANN");
    EXPECT_EQ(Record().email(), "ann@brenik.io");
    EXPECT_EQ(engine::Credentials::Load(UtilAccountData::kPasswordKey), "secret1");
    EXPECT_EQ(DataCenter::Save().loginCode(), "0");
    EXPECT_FALSE(Shown("Login"));
}

TEST_F(AccountTest, TheRegisterChecksComeInTheirOrderAndCountCharacters) {
    ReplyAccount(kRegister, "T-NEW");
    // The second row breaks two rules, being too short and unlike its confirmation, and the answer
    // names the difference: the comparison comes before the length. Lengths of 3 and 11 are
    // refused, 4 and 10 pass. Counted in bytes, the last row would have 12 and be refused.
    struct Case {
        const char* email;
        const char* password;
        const char* confirmation;
        const char* says;
    } cases[] = {
        {"ann@brenik", "abcd", "abcd", UtilUIAccountUIRegisterInfo::kInvalidEmail},
        {"ann@brenik.io", "abc", "abcd", UtilUIAccountUIRegisterInfo::kPasswordsDiffer},
        {"ann@brenik.io", "abc", "abc", UtilUIAccountUIRegisterInfo::kInvalidPassword},
        {"ann@brenik.io", "abcdefghijk", "abcdefghijk", UtilUIAccountUIRegisterInfo::kInvalidPassword},
        {"ann@brenik.io", "abcd", "abcd", UtilUIAccountUIRegisterInfo::kRegistered},
        {"ann@brenik.io", "abcdefghij", "abcdefghij", UtilUIAccountUIRegisterInfo::kRegistered},
        // Six characters in twelve bytes.
        {"ann@brenik.io", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4",
         "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", UtilUIAccountUIRegisterInfo::kRegistered},
    };
    Manager()->ShowScene(UtilUIAccountManager::UIScene::E_ACCOUNT);
    world.Step();
    ASSERT_TRUE(Click("AccountInformation/CreateAccount"));
    // Requests add up over the rounds. Refused rows send nothing, so the expected count runs 0, 0,
    // 0, 0, 1, 2, 3.
    std::size_t sends = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.confirmation);
        // A registration begun outside the login panel hides the register panel on success, so
        // each round shows it and sets it up anew.
        Manager()->ShowScene(UtilUIAccountManager::UIScene::E_REGISTER);
        Manager()->accountRegisterInfo->Init(true);
        world.Step();
        Type("Register/Email", c.email);
        Type("Register/Password", c.password);
        Type("Register/Confirm", c.confirmation);
        ASSERT_TRUE(Click("Register/RegisterBtn"));
        // One side is made a std::string so that the texts are compared and not the two pointers.
        const bool passes = std::string(c.says) == UtilUIAccountUIRegisterInfo::kRegistered;
        if (passes) ++sends;
        ASSERT_TRUE(AwaitAnswer());
        EXPECT_EQ(DialogText(), c.says);
        EXPECT_EQ(account->RequestsFor(kRegister).size(), sends);
        // The dialog must be closed before the next round, or AwaitAnswer() would take it for the
        // new answer.
        ASSERT_TRUE(Click("Dialog/OK"));
    }
    // The last row is the multi-byte password, and it has to arrive at the server byte for byte.
    EXPECT_EQ(account->RequestsFor(kRegister).back().json.at("password"), cases[6].confirmation);
}

TEST_F(AccountTest, RegisteringSendsTheDeviceIdOnlyForADeviceAccountWithoutEmail) {
    ReplyAccount(kRegister, "T-NEW");
    for (const char* deviceEmail : {"", "dev@brenik.io"}) {
        SCOPED_TRACE(deviceEmail);
        DeviceLogin(deviceEmail);
        // Reset here so that the second round's DeviceLogin() waits for its own reply.
        deviceLoggedIn = 0;
        Manager()->ShowScene(UtilUIAccountManager::UIScene::E_REGISTER);
        Manager()->accountRegisterInfo->Init(true);
        world.Step();
        Type("Register/Email", "bob@brenik.io");
        Type("Register/Password", "pass1234");
        Type("Register/Confirm", "pass1234");
        ASSERT_TRUE(Click("Register/RegisterBtn"));
        ASSERT_TRUE(AwaitAnswer());
        // The test looks at the first character of the e-mail: without an e-mail the request must
        // carry the device id, and with one the field is still present but empty.
        EXPECT_EQ(account->RequestsFor(kRegister).back().json.at("deviceId"),
                  *deviceEmail ? "" : Record().deviceid());
        ASSERT_TRUE(Click("Dialog/OK"));
    }
}

TEST_F(AccountTest, RegistrationEndsTheAccountStepOnlyFromTheLoginPanel) {
    ReplyAccount(kRegister, "T-NEW");
    struct Case {
        bool fromLogin;
        int finishedAfterOK;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromLogin);
        // The first round stores "T-NEW". With an id stored, Begin() would end the step at once
        // and never offer the login panel that the second round clicks.
        Record().uuid("");
        if (c.fromLogin) {
            Manager()->Begin();
            world.Step();
            ASSERT_TRUE(Click("Login/Register"));
        } else {
            Manager()->ShowScene(UtilUIAccountManager::UIScene::E_ACCOUNT);
            world.Step();
            ASSERT_TRUE(Click("AccountInformation/CreateAccount"));
        }
        EXPECT_FALSE(Shown("Login"));
        EXPECT_FALSE(Shown("AccountInformation"));
        ASSERT_TRUE(Shown("Register"));
        // The flag records where the panel was opened from; the back button and the end of the
        // registration depend on the way in.
        EXPECT_EQ(Manager()->accountRegisterInfo->gBackBtnJustHide, !c.fromLogin);
        Type("Register/Email", "cat@brenik.io");
        Type("Register/Password", "meow1234");
        Type("Register/Confirm", "meow1234");
        ASSERT_TRUE(Click("Register/RegisterBtn"));
        ASSERT_TRUE(AwaitAnswer());
        EXPECT_EQ(DialogText(), UtilUIAccountUIRegisterInfo::kRegistered);
        // Opened from the login, the register panel stays behind the dialog until OK. Opened from
        // the account panel, it is already hidden when the answer shows.
        EXPECT_EQ(Shown("Register"), c.fromLogin);
        // The new account is stored when the answer arrives, before OK is pressed; OK merely
        // decides whether the step ends.
        EXPECT_EQ(Record().uuid(), "T-NEW");
        EXPECT_EQ(Record().email(), "cat@brenik.io");
        ASSERT_TRUE(Click("Dialog/OK"));
        EXPECT_EQ(finished, c.finishedAfterOK);
        EXPECT_FALSE(Shown("Register"));
        // AwaitAnswer() would take a count left from this round for the next round's answer.
        finished = 0;
    }
}

TEST_F(AccountTest, RetrievalSendsTheEmailAndItsDialogLeadsBackToTheLogin) {
    // The reply needs no more than its code, since retrieval stores nothing in the record here.
    account->On(kRemind, [](const json&) { return json{{"code", "0"}}; });
    Manager()->Begin();
    world.Step();
    ASSERT_TRUE(Click("Login/ForgetPassword"));
    ASSERT_TRUE(Shown("Retrive"));
    EXPECT_FALSE(Shown("Login"));
    Type("Retrive/Email", "ann@brenik.io");
    ASSERT_TRUE(Click("Retrive/RetriveBtn"));
    ASSERT_TRUE(AwaitAnswer());
    EXPECT_EQ(DialogText(), UtilUIAccountUIRetriveInfo::kSent);
    // The whole body is compared, so an additional field would fail too. The extra parentheses
    // keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(account->RequestsFor(kRemind).at(0).json, (json{{"email", "ann@brenik.io"}}));
    // This dialog has a handler on its button, unlike the login refusal, whose OK just closes it.
    ASSERT_TRUE(Click("Dialog/OK"));
    EXPECT_FALSE(Shown("Retrive"));
    EXPECT_TRUE(Shown("Login"));
    EXPECT_TRUE(BusyIdle());
}

TEST_F(AccountTest, LoginAndLogoutFromHomeForgetTheAccountAndRestartTheBoot) {
    struct Case {
        UtilUIAccountManager::UIScene panel;
        const char* button;
    } cases[] = {{UtilUIAccountManager::UIScene::E_ACCOUNT, "AccountInformation/LoginBtn"},
                 {UtilUIAccountManager::UIScene::E_LOGOUT, "Logout/LogoutBtn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each round starts from the home scene, so reaching UICheckUpdate at the end shows a real
        // change. The account service lives on across the load.
        ASSERT_TRUE(world.LoadScene("UIBase"));
        world.Step();
        Record().uuid("T-HOME");
        Record().password("homePass");
        Manager()->ShowScene(c.panel);
        world.Step();
        ASSERT_TRUE(Click(c.button));
        // The id and password are cleared by the click itself; the scene follows in the next step.
        EXPECT_EQ(Record().uuid(), "");
        EXPECT_EQ(Record().password(), "");
        EXPECT_FALSE(Shown("AccountInformation"));
        EXPECT_FALSE(Shown("Logout"));
        world.Step();
        EXPECT_EQ(Scene(), "UICheckUpdate");
    }
}

TEST_F(AccountTest, TheBootScenesSecondCopyLeavesAndTheLivingServiceRereadsItsRecord) {
    // Kept to show below that the first service is the one that survives, and to destroy it at the
    // end.
    UtilUIAccountManager* living = Manager();
    Record().uuid("T-1");
    // Written past the record, which still holds "T-1". Finding "T-2" later therefore shows that
    // the record was read again from the settings.
    engine::Settings::SetString(UtilAccountData::kAccountIdKey, "T-2");
    ASSERT_TRUE(world.LoadScene("UIBase"));
    world.Step();
    // The boot scene contains an AccountService of its own, so loading it while the first one
    // lives makes a second copy for a moment.
    ASSERT_TRUE(world.LoadScene("UICheckUpdate"));
    world.Step();
    EXPECT_EQ(Manager(), living);
    int services = 0;
    // Counts by name over all live objects, so a copy left behind anywhere in the scene would be
    // found.
    for (engine::SceneObject* o : engine::SceneObject::AllLiveObjects())
        services += o->Name() == "AccountService";
    EXPECT_EQ(services, 1);
    EXPECT_EQ(Record().uuid(), "T-2");
    // Once the service is gone nothing reads a stale record.
    engine::DestroyImmediate(&living->GetObject());
    // Asked through the static method, because the fixture's Record() would dereference this null.
    EXPECT_EQ(UtilUIAccountManager::Record(), nullptr);
    EXPECT_EQ(DataCenter::Save().uuid(), "");
}

TEST_F(AccountTest, TheAccountIdSetterResetsTheLoginCodeOnlyWhenTheIdChanges) {
    // The rows depend on their order, as each is compared with the id the row before left. The
    // second repeats "T-1" and so keeps the code; the others change the id and reset it to "0".
    struct Case {
        const char* id;
        const char* codeAfter;
    } cases[] = {{"T-1", "0"}, {"T-1", "session"}, {"T-2", "0"}, {"", "0"}};
    for (const auto& c : cases) {
        // Put back in every round, since otherwise a reset from an earlier row would hide what
        // this one does.
        DataCenter::Save().loginCode("session");
        Record().uuid(c.id);
        EXPECT_EQ(DataCenter::Save().loginCode(), c.codeAfter) << c.id;
    }
}

// IsEmail() is static, so a bare world is enough and no account service is loaded.
TEST(IsEmail, TakesPlainAddressesAndRefusesMissingDotsTrailingDotsAndBlanks) {
    engine::testing::World world;
    // A host made of numbers passes, but a plus sign in the name is refused, and so is a last host
    // part as long as "toolong", while "info" is accepted.
    struct Case {
        const char* text;
        bool email;
    } cases[] = {
        {"ann@brenik.io", true},
        {"a.b-c_d9@mail.brenik.info", true},
        {"x@10.0.0.12", true},
        {"ann@localhost", false},
        {"ann@brenik.io.", false},
        {"ann @brenik.io", false},
        {"Ann Lee <ann@brenik.io>", false},
        {"ann@brenik.toolong", false},
        {"ann+tag@brenik.io", false},
        {"ann", false},
        {"", false},
        {"ann@@brenik.io", false},
    };
    // These calls also write the log lines looked for below, so the loop has to run first.
    for (const auto& c : cases) EXPECT_EQ(UtilUIAccountManager::IsEmail(c.text), c.email) << c.text;
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning,
                              "Email Address: ann@brenik.io, Host: brenik.io, User: ann, DisplayName: "));
    // The text with a display name is taken apart, name included, and refused all the same.
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning, "DisplayName: Ann Lee|||False, True, False"));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "IsEmail: the text has no @"));
}

TEST_F(AccountTest, NoPasswordReachesTheLogTheSettingsFileOrTheSaveFile) {
    ReplyAccount(kUserLogin, "T-LOG");
    ReplyAccount(kRegister, "T-REG");
    // Quick start with the device account's password.
    DeviceLogin("");
    // Three passwords enter by three routes, each with a distinctive spelling, so that a match in
    // a file or log line cannot be chance.
    Manager()->Begin();
    world.Step();
    ASSERT_TRUE(Click("Login/QuickStart"));
    // A login with a typed password.
    Record().uuid("");
    // Quick start has already raised the count to 1, which would end the next wait before the
    // login was answered. The id is cleared above for a similar reason: with it stored, Begin()
    // would skip the panel.
    finished = 0;
    Manager()->Begin();
    world.Step();
    Type("Login/Email", "ann@brenik.io");
    Type("Login/Password", "typedPw42");
    ASSERT_TRUE(Click("Login/LoginBtn"));
    ASSERT_TRUE(AwaitAnswer());
    // A registration.
    finished = 0;
    Manager()->ShowScene(UtilUIAccountManager::UIScene::E_REGISTER);
    Manager()->accountRegisterInfo->Init(true);
    world.Step();
    Type("Register/Email", "reg@brenik.io");
    Type("Register/Password", "regPw777");
    Type("Register/Confirm", "regPw777");
    ASSERT_TRUE(Click("Register/RegisterBtn"));
    ASSERT_TRUE(AwaitAnswer());
    // Makes sure the registration really went through, so that its password had its chance to
    // leak.
    ASSERT_EQ(Record().uuid(), "T-REG");
    // Both files are written now, so the search below reads the state after all three routes.
    ASSERT_TRUE(DataCenter::Save().SaveGameData());
    ASSERT_TRUE(engine::Settings::Save());

    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string settings = read(engine::Settings::FilePath());
    const std::string saveFile = read(world.DataFolder() / std::string(DataSave::kSaveFileName));
    // An empty text would pass every search for a password, so the settings must have content.
    // Finding the e-mail below also shows that they hold the last registration.
    ASSERT_FALSE(settings.empty());
    EXPECT_NE(settings.find("reg@brenik.io"), std::string::npos);  // the e-mail is kept there
    for (const char* secret : {"devPass9", "typedPw42", "regPw777"}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(settings.find(secret), std::string::npos);
        EXPECT_EQ(saveFile.find(secret), std::string::npos);
        for (const auto& line : engine::Log::Captured())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    // The credential store keeps the password of the latest account, which has replaced the two
    // before it.
    EXPECT_EQ(engine::Credentials::Load(UtilAccountData::kPasswordKey), "regPw777");
}

TEST_F(AccountTest, ARaisedPanelSlidesBackOnceNoFieldIsSelected) {
    Manager()->Begin();
    world.Step();
    engine::SceneObject* login = Obj("Login");
    auto& tween = *login->GetComponent<engine::ui::TweenPosition>();
    const int height = login->GetComponentInParent<engine::ui::Root>()->ActiveHeight();
    // The slide's end depends on the height of the UI root: a height of 800 gives 100, and a
    // height of 600 gives no lift at all.
    EXPECT_FLOAT_EQ(tween.m_to.y, (height - 600) * 0.5f);
    // Raised while a field is selected: it stays up.
    ASSERT_TRUE(driver.Click(Obj("Login/Email"))) << driver.Error();
    // The panel is placed at the end of its slide by hand, so the test does not depend on the
    // upward slide being played.
    login->GetTransform().LocalPosition(tween.m_to);
    // 0.3 s pass with the field still selected, time in which a wrongly started slide back would
    // show.
    world.Step(0.1f, 3);
    EXPECT_FLOAT_EQ(login->GetTransform().LocalPosition().y, tween.m_to.y);
    // Nothing selected any more: back to the start of the slide.
    engine::ui::Input::SelectedInput()->Selected(false);
    // 0.6 s are enough for the panel to notice that no field is selected and to finish the way
    // down.
    world.Step(0.1f, 6);
    EXPECT_FLOAT_EQ(login->GetTransform().LocalPosition().y, tween.m_from.y);
    // Showing the panel again puts it at the start too.
    login->GetTransform().LocalPosition(tween.m_to);
    // The tween is set to its end along with the panel, so that ShowScene() has to rewind both.
    // The check follows without a step: the return is immediate and not a slide.
    tween.Sample(1.0f, false);
    Manager()->ShowScene(UtilUIAccountManager::UIScene::E_LOGIN);
    EXPECT_FLOAT_EQ(login->GetTransform().LocalPosition().y, tween.m_from.y);
}
