/*
 * Exercises process-wide services behind static calls and free functions: secrets, the device id
 * and language, the pause and run state, and opening web addresses. The surroundings are replaced
 * to keep results independent of the machine: variables through ScopedEnv, folders through
 * TempFolder, and the browser through a launcher set by the test. State outlives a test, so a
 * service is reset around its use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/Device.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Settings.h"
#include "fixtures/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

using qeltest::ScopedEnv;

// Owns a new folder under the system's temporary folder and deletes it with its contents when
// destroyed. If the folder cannot be made, Path is empty.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "qel-services-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    std::string String() const { return m_path.string(); }

private:
    fs::path m_path;
};

TEST(Credentials, WithoutASecretServiceSecretsStayInMemoryOnly) {
    TempFolder home;
    ASSERT_FALSE(home.Path().empty());
    ScopedEnv homeEnv("HOME", home.String().c_str());
    // The data folder is named but not created and lies inside home, so creating it would already
    // fail the is_empty check.
    ScopedEnv dataEnv("XDG_DATA_HOME", (home.String() + "/data").c_str());
    Log::StartCapture();
    Credentials::Reset();
    // Comes after Reset, here and again below, so that the memory path is taken even on a desktop
    // that has a secret service.
    Credentials::DisableSecretService(true);

    const std::string secret = "pa55=w0rd\nwith newline";
    EXPECT_TRUE(Credentials::Store("AccountPassword", secret));
    EXPECT_FALSE(Credentials::UsesSecretService());
    EXPECT_EQ(Credentials::Load("AccountPassword"), secret);
    EXPECT_EQ(Credentials::Load("Other"), std::nullopt);
    EXPECT_FALSE(Credentials::Store("", secret));

    EXPECT_TRUE(fs::is_empty(home.Path()));  // nothing written, not even a folder
    // Looks for the first characters alone, so a log line with a shortened secret is caught too.
    for (const Log::Line& line : Log::Captured()) EXPECT_EQ(line.text.find("pa55"), std::string::npos);

    Credentials::Remove("AccountPassword");
    EXPECT_EQ(Credentials::Load("AccountPassword"), std::nullopt);
    Credentials::Store("AccountPassword", secret);
    Credentials::Reset();  // a new run forgets what only memory held
    Credentials::DisableSecretService(true);
    EXPECT_EQ(Credentials::Load("AccountPassword"), std::nullopt);
    Log::StopCapture();
}

TEST(Credentials, WithoutASessionBusFallsBackToMemory) {
    TempFolder runtime;  // holds no bus socket
    // With no address and no socket to find, the connection itself has to fail; the test above
    // uses the switch instead.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime.String().c_str());
    Credentials::Reset();
    EXPECT_FALSE(Credentials::UsesSecretService());
    EXPECT_TRUE(Credentials::Store("AccountPassword", "secret"));
    EXPECT_EQ(Credentials::Load("AccountPassword"), "secret");
    Credentials::Reset();
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::SetFolder(m_data.String()); }
    // Runs before m_data is destroyed, so Settings no longer points at the folder when it is
    // deleted.
    void TearDown() override {
        Settings::Reset();
        Settings::SetFolder("");
    }
    TempFolder m_data;
};

TEST_F(DeviceTest, UniqueIdIsStoredAndSurvivesARestart) {
    const std::string id = Device::UniqueId();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::UniqueId(), id);

    // Drops the values held in memory, so the next id has to come from the stored file.
    Settings::Reset();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Settings::GetString(Device::kUniqueIdKey), id);

    // A damaged stored id is replaced, not handed out.
    Settings::SetString(Device::kUniqueIdKey, "not an id");
    const std::string fresh = Device::UniqueId();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
}

TEST_F(DeviceTest, DescribesTheMachine) {
    EXPECT_FALSE(Device::Name().empty());
    EXPECT_FALSE(Device::OperatingSystem().empty());
}

TEST(Device, LanguageComesFromTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The variables are asked in the order LC_ALL, LC_MESSAGES, LANG, and an empty one, C or POSIX
    // passes the question on: with LC_ALL=C and LANG=es_ES the answer is es. The language ends at
    // the underscore and is lowered, so PT_br@euro gives pt and ast_ES keeps its three letters.
    // With nothing left the answer is en.
    const std::vector<Case> cases = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"}, {"fr_CA", nullptr, "de_DE.UTF-8", "fr"},
        {nullptr, "ja_JP.UTF-8", "de_DE", "ja"}, {"", "", "PT_br@euro", "pt"},
        {nullptr, nullptr, "ast_ES", "ast"},     {"C.UTF-8", nullptr, "POSIX", "en"},
        {"C", nullptr, "es_ES", "es"},           {nullptr, nullptr, nullptr, "en"},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv messages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Device::Language(), c.language) << (c.lang ? c.lang : "(unset)");
    }
}

TEST(App, PauseListenersHearChangesOnlyInOrder) {
    App::Reset();
    std::vector<std::string> heard;
    // Captured by reference because the first listener is added before the second has an id; it is
    // filled in before the first notification.
    int second = 0;
    App::AddPauseListener([&](bool paused) {
        heard.push_back(paused ? "first paused" : "first resumed");
        App::RemovePauseListener(second);  // removing a later listener skips it
    });
    second = App::AddPauseListener([&](bool) { heard.push_back("second"); });
    const int third = App::AddPauseListener(
        [&](bool paused) { heard.push_back(paused ? "third paused" : "third resumed"); });

    App::SetPaused(false);  // already running: no change
    App::SetPaused(true);
    App::SetPaused(true);
    EXPECT_TRUE(App::IsPaused());
    App::RemovePauseListener(third);
    // The first listener now removes an id that is already gone, which must not disturb the
    // notification.
    App::SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first paused", "third paused", "first resumed"}));
    App::Reset();
}

TEST(App, StateAndDefaults) {
    App::Reset();
    Config::Reset();
    EXPECT_TRUE(App::IsRunning());
    App::Quit();
    EXPECT_FALSE(App::IsRunning());

    EXPECT_EQ(App::TargetFrameRate(), App::kDefaultFrameRate);
    App::TargetFrameRate(30);
    EXPECT_EQ(App::TargetFrameRate(), 30);
    App::TargetFrameRate(0);
    EXPECT_EQ(App::TargetFrameRate(), App::kDefaultFrameRate);

    EXPECT_EQ(App::PackageId(), "");
    Config::Set("PackageId", "org.qel.test");
    EXPECT_EQ(App::PackageId(), "org.qel.test");

    EXPECT_TRUE(App::InternetReachable());
    App::SetInternetReachable(false);
    EXPECT_FALSE(App::InternetReachable());

    App::Reset();
    EXPECT_TRUE(App::IsRunning());
    EXPECT_TRUE(App::InternetReachable());
    Config::Reset();
}

TEST(OpenUrl, OpensOnlyAbsoluteHttpAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme is matched without regard to case. Ports run from 1 to 65535, so 0 and 65536 are
    // refused, and a blank is refused as it stands but passes as %20.
    const std::vector<Case> cases = {
        {"https://example.org", true},
        {"http://example.org/forum?topic=1#top", true},
        {"HTTPS://Example.org/Path", true},
        {"http://127.0.0.1:8700/store", true},
        {"http://[::1]:8700/", true},
        {"https://shop.example.org:443/a%20b", true},
        {"", false},
        {"example.org", false},
        {"/relative/path", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"http://:80/", false},
        {"http://example.org:0/", false},
        {"http://example.org:65536/", false},
        {"http://example.org:/", false},
        {"http://example.org:8a/", false},
        {"https://user@example.org/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\x7F", false},
        {"https://exa\tmple.org/", false},
        {"https://ex\xC3\xA4mple.org/", false},
        {"https://-example.org/", false},
        {"http://[::1/", false},
        {"http://[::1]x/", false},
        {"https:example.org", false},
    };
    std::vector<std::string> launched;
    // Takes the place of the browser. It refers to the local vector, so ResetOpenUrl has to run
    // before the test ends.
    SetUrlLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    Log::StartCapture();
    for (const Case& c : cases) {
        launched.clear();
        // Otherwise the warning for an earlier refused address would satisfy the check for this
        // one.
        Log::ClearCaptured();
        EXPECT_EQ(OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(launched.size(), c.opens ? 1u : 0u) << c.url;
        if (c.opens) {
            EXPECT_EQ(LastOpenedUrl(), c.url);
        } else {
            EXPECT_TRUE(Log::Contains(Log::Level::Warning, "OpenURL")) << c.url;
        }
    }
    Log::StopCapture();
    ResetOpenUrl();
}

TEST(OpenUrl, AFailedLaunchIsNotRecorded) {
    SetUrlLauncher([](const std::string&) { return false; });
    EXPECT_FALSE(OpenUrl("https://example.org/"));
    // Relies on no earlier address being remembered, so the test above has to end with
    // ResetOpenUrl.
    EXPECT_EQ(LastOpenedUrl(), "");
    ResetOpenUrl();
}

}  // namespace
