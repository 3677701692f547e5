// The boot scene against the loopback servers: the version file and its server entries, the account
// step, the table download and cache, the loading steps, and the ways the boot stops or starts over.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/FileUtil.h"
#include "data/Util.h"
#include "data/Xxtea.h"
#include "devserver/DevPlayer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/net/Resolve.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/FreshProcess.h"
#include "fixtures/GameSession.h"
#include "fixtures/NetHelpers.h"
#include "fixtures/TestSupport.h"
#include "loopback/LoopbackServer.h"
#include "loopback/ServerTableSet.h"
#include "net/CheckUpdateScript.h"
#include "net/HttpClient.h"
#include "net/UtilUIAccountManager.h"
#include "net/VersionValidationScript.h"
#include "ui/SceneManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;
using nlohmann::json;
using qeltest::LoopbackServer;

namespace {

using Phase = CheckUpdateScript::CheckPhase;

// The version file as the resource host serves it.
std::string Sealed(const std::string& xml) {
    // The reader undoes these steps in reverse, Base64 first and then the cipher. The key is
    // looked up at each call, so the configuration must be set up before a file is sealed.
    return engine::Base64Encode(
        Xxtea::Encrypt(Xxtea::Bytes(xml), engine::Config::GetOr("VersionFileKey", "")));
}

// Adds the helpers a boot needs on top of the session fixture. A typical test arranges faults or
// the version file, calls Boot, clicks through the first run, then steps until a phase, popup or
// scene is reached.
class BootTest : public qeltest::GameSessionTest {
protected:
    // A device that has played before: the game server knows its player from the first profile load on.
    void SetUp() override {
        GameSessionTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function. Without this check
        // the code below could go on to use a game server that was never made.
        if (HasFatalFailure()) return;
        // Known ids are answered directly. For an unknown id createUser runs first, as an argument
        // of the outer call, and its loginCode goes into the profile request, so the load succeeds
        // as for a returning player.
        game->On("userHandler.loadProfile", [this](const nlohmann::json& request) {
            const std::string id = request.value("userId", "");
            if (player->StoredPlayer(id)) return player->Answer("userHandler.loadProfile", request);
            // The session that the device login opened goes to the player made for it here.
            return player->Answer(
                "userHandler.loadProfile",
                {{"userId", id},
                 {"loginCode",
                  player->Answer("userHandler.createUser", {{"userId", id}}).value("loginCode", "")}});
        });
    }
    // Tests ask for the controller again each time instead of keeping the pointer, because
    // starting over reloads the boot scene.
    static CheckUpdateScript* Controller() { return CheckUpdateScript::s_statics.instance.Get(); }
    // The first run of a new device: notice OK, then quick start.
    void FirstRunClicks() {
        // A failed ASSERT leaves only this helper, not the calling test, so a missed click may
        // also show up there as a later wait that times out.
        ASSERT_TRUE(ClickWhenShown("UICheckUpdate/NoticePanel/OK"));
        ASSERT_TRUE(ClickWhenShown("AccountService/Login/QuickStart"));
    }
    // Gives an empty string until the boot has registered a game server, so it can be polled from
    // the first frame on.
    std::string GameUrl() const {
        const auto& servers = VornQel::HttpClient::Instance().Servers();
        auto it = servers.find(HttpRequestHandle::kGameServer);
        return it == servers.end() ? std::string() : it->second.url;
    }
    // The version list file as the next boot reads it: table name to version.
    std::map<std::string, std::string> StoredVersions() const {
        // Searches the unpacked text rather than parsing it. A missing file gives an empty map,
        // and a table without an entry is left out, so looking it up with [] yields an empty
        // string.
        std::map<std::string, std::string> versions;
        const auto packed = FileUtil::ReadSave("C/SConfs.dat");
        if (!packed) return versions;
        const std::string xml = Util::UnpackText(*packed, Util::ENCRYPT_KEY2());
        for (const auto& [name, text] : tables) {
            // The quotes are part of the search so that a table whose name is contained in a
            // longer one does not match that one.
            const std::size_t at = xml.find("\"" + name + "\"");
            if (at == std::string::npos) continue;
            const std::size_t v = xml.find("version=\"", at);
            const std::size_t w = xml.find("name=\"", at + name.size() + 2);
            // If the next name attribute comes before the next version attribute, that version
            // belongs to another entry, so this table is skipped rather than given its neighbour's
            // version.
            if (v == std::string::npos || (w != std::string::npos && w < v)) continue;
            // The 9 is the length of version=" including its quote. In version="7" the value
            // therefore starts at v + 9, and the length up to the closing quote is 1.
            versions[name] = xml.substr(v + 9, xml.find('"', v + 9) - v - 9);
        }
        return versions;
    }
};

// ---- The version file ----

TEST_F(BootTest, TheFilesVersionChoosesTheServersOrTheUpgrade) {
    VersionValidationScript& version = VersionValidationScript::Instance();
    // The fields are the host, its reserve address, the game ports, the account address and the
    // chat address. Each entry has its own ports, so a resulting URL shows which entry it was made
    // from.
    const Entry live{"game.qel.test", "", "8001", "acc.live:9001", "chat.qel.test:7001"};
    const Entry test{"game.qel.test", "", "8101", "acc.test:9101", "chat.qel.test:7101"};
    const Entry unresolved{"nowhere.qel.test", "10.0.0.9", "8201", "acc.none:9201", "nowhere.qel.test:7201"};
    const Entry noAddress{"nowhere.qel.test", "", "8301", "acc.none:9301", "chat.qel.test:7301"};
    struct Case {
        std::string version;
        Entry entry;
        std::string gameURL, accountURL, chatURL;
        bool upgrade;
    };
    // For this build a file of 1.11 selects the first entry, 1.10 the second, and 1.12 asks for an
    // upgrade and gives no address at all. Game and chat hosts are resolved separately: in the
    // last case the game address is empty while chat still resolves. The account address is used
    // as written.
    const Case cases[] = {
        {"1.11", live, "http://127.0.0.1:8001/gameapi/qel.do", "http://acc.live:9001/gameapi/ba.do",
         "http://127.0.0.1:7001/gameapi/qel.do", false},
        {"1.10", live, "http://127.0.0.1:8101/gameapi/qel.do", "http://acc.test:9101/gameapi/ba.do",
         "http://127.0.0.1:7101/gameapi/qel.do", false},
        {"1.12", live, "", "", "", true},
        // A failed lookup takes the reserve address; without one the entry has no address at all.
        {"1.11", unresolved, "http://10.0.0.9:8201/gameapi/qel.do", "http://acc.none:9201/gameapi/ba.do",
         "http://10.0.0.9:7201/gameapi/qel.do", false},
        {"1.11", noAddress, "", "http://acc.none:9301/gameapi/ba.do", "http://127.0.0.1:7301/gameapi/qel.do",
         false},
    };
    for (const Case& c : cases) {
        // LoadData keeps entries that are already there, so without clearing them every case would
        // be checked against the servers of the first.
        version.m_serverInfo.clear();
        // The upgrade warning must come from this case alone; the one logged for 1.12 would
        // otherwise fail the cases after it.
        engine::Log::ClearCaptured();
        ASSERT_TRUE(version.LoadData(Sealed(VersionXml(c.version, c.entry, test)))) << c.version;
        EXPECT_EQ(version.m_otherInfo.m_noticContent, "Hello " + c.version);
        bool upgrade = false;
        EXPECT_EQ(version.GetURL(upgrade), c.gameURL) << c.version << " " << c.entry.host;
        EXPECT_EQ(upgrade, c.upgrade);
        EXPECT_EQ(version.GetAccountURL(), c.accountURL);
        EXPECT_EQ(version.GetChatURL(), c.chatURL);
        EXPECT_EQ(engine::Log::Contains(engine::Log::Level::Warning, "本地版本低于服务器版本，提示更新版本"),
                  c.upgrade);
    }

    // A later file changes the version and the notice, never the entries of the first.
    ASSERT_TRUE(version.LoadData(Sealed(VersionXml("1.11", test, test))));
    EXPECT_EQ(version.m_serverInfo.size(), 2u);
    // This host comes from the last case of the table. The file just loaded names game.qel.test,
    // so the old value shows that its entries were ignored.
    EXPECT_EQ(version.m_serverInfo[0].m_strServerDomainName, "nowhere.qel.test");

    // A file that does not decipher, is no XML or lacks an entry changes nothing.
    for (const std::string& bad :
         {std::string("not base64!"), Sealed("<Version"),
          Sealed("<Version><AppVersion Value=\"1.10\"/><Server><ServerInfo/></Server></Version>"),
          Sealed(VersionXml("one", live, test)),
          Sealed(VersionXml("1.10", {"h", "", "80x", "a:1", "c:1"}, test))}) {
        // Each bad file has to log its own error, which a message left over from the previous one
        // would hide.
        engine::Log::ClearCaptured();
        EXPECT_FALSE(version.LoadData(bad));
        EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "VersionCheck Error ")) << bad;
        // Some of the bad files carry a readable 1.10. The version staying at 1.11 shows that
        // nothing is taken over until the whole file has been read.
        EXPECT_EQ(version.m_fVersion, 1.11f);
        EXPECT_EQ(version.m_otherInfo.m_noticContent, "Hello 1.11");
    }
}

TEST_F(BootTest, EachBootOfTheProcessTakesTheNextGamePort) {
    LoopbackServer second(LoopbackServer::Role::GameServer, key),
        third(LoopbackServer::Role::GameServer, key);
    Entry entry = Live();
    // Ports are separated by a bar. Three ports and four boots make the choice wrap around: first,
    // second, third, then the first again.
    entry.ports = std::to_string(game->Port()) + "|" + std::to_string(second.Port()) + "|" +
                  std::to_string(third.Port());
    // Both entries are the same, so the outcome does not depend on which of them the version
    // selects.
    resources->SetVersionFile(VersionXml("1.11", entry, entry), engine::Config::GetOr("VersionFileKey", ""));
    const int expected[] = {game->Port(), second.Port(), third.Port(), game->Port()};
    Boot();
    for (int i = 0; i < 4; ++i) {
        const std::string url = "http://127.0.0.1:" + std::to_string(expected[i]) + "/gameapi/qel.do";
        ASSERT_TRUE(StepUntil([&] { return GameUrl() == url; })) << i << ": " << GameUrl();
        // The recovery that a lost connection starts reloads the boot scene.
        UIUtil::OnSystemNetError();
        world.Step(0.02f);
        ASSERT_EQ(Scene(), "UICheckUpdate");
    }
}

// ---- A whole boot ----

TEST_F(BootTest, AFirstRunDownloadsTheTablesAndReachesHomeAndTheNextBootReadsTheCache) {
    // 1. Connecting until the account step is over.
    Boot();
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->Phase(), Phase::Connecting);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UICheckUpdate/Status")), "Connecting...");
    FirstRunClicks();
    EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UICheckUpdate/NoticePanel/Message")), "Hello 1.11");

    // 2. Ten tables, one a frame; the version list is written once, after the last.
    ASSERT_TRUE(StepUntil([&] { return Controller()->Phase() != Phase::Connecting; }));
    ASSERT_EQ(Controller()->Phase(), Phase::DownLoading);
    ASSERT_EQ(Controller()->needDownloadConfigList.size(), 10u);
    for (int done = 1; done <= 10; ++done) {
        // Read before each step, including the one that handles the tenth table: a version list
        // written too early would already hold "1" here. A missing entry reads as an empty string
        // and passes.
        EXPECT_NE(StoredVersions()[tables[9].first], "1") << done;
        world.Step(0.05f);
        // One table is finished per frame, so after three frames the slider stands at 0.3. The
        // comparison allows for float rounding.
        EXPECT_FLOAT_EQ(Controller()->SliderValue(), 0.1f * static_cast<float>(done));
        EXPECT_EQ(Controller()->Phase(), Phase::DownLoading);
    }
    // A full slider does not end the phase by itself; it takes one further frame after the last
    // table to move on to loading.
    world.Step(0.05f);
    EXPECT_EQ(Controller()->Phase(), Phase::Loading);
    const auto versions = StoredVersions();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(versions.at(tables[i].first), "1") << tables[i].first;
        // Cache files are numbered by the table's place in the list, C0 to C9, and are packed with
        // the same key as the version list.
        const auto packed = FileUtil::ReadSave("C/C" + std::to_string(i) + ".dat");
        ASSERT_TRUE(packed) << i;
        EXPECT_EQ(Util::UnpackText(*packed, Util::ENCRYPT_KEY2()), tables[i].second) << i;
    }

    // 3. Loading to the home scene, with the login report and the full-screen advert.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "UIBase"; }));
    EXPECT_FALSE(game->RequestsFor("userHandler.loadWorldNodes").empty());
    // The login report went out every 0.5 s until the home scene replaced the boot scene; the switch
    // was made once.
    EXPECT_TRUE(StepUntil([&] { return game->RequestsFor("userHandler.login").size() >= 2; }));
    // The single entry shows that the repeated login reports did not push the home scene more than
    // once.
    EXPECT_EQ(SceneManager::Instance()->stackScenes, std::vector<std::string>{"UIBase"});
    EXPECT_TRUE(UIUtil::s_statics.bMoravlShow);
    EXPECT_TRUE(UIUtil::s_statics.bMoravlShow_full);
    EXPECT_TRUE(DataCenter::Save().BattleTutorialFinished);
    EXPECT_TRUE(DataCenter::State().gameLoaded());

    // 4. The next boot in the same data folder: the stored account logs in, versions "1" go out, nothing
    //    comes back and every table loads from its cache.
    engine::Log::ClearCaptured();
    UIUtil::OnSystemNetError();
    world.Step(0.02f);
    ASSERT_EQ(Scene(), "UICheckUpdate");
    EXPECT_FALSE(engine::Log::Contains("Read file erro!!"));
    // Only the notice is confirmed here. This recovery keeps the stored account, so there is no
    // quick start to click.
    ASSERT_TRUE(ClickWhenShown("UICheckUpdate/NoticePanel/OK"));
    ASSERT_TRUE(StepUntil([&] { return Controller()->Phase() != Phase::Connecting; }));
    // With nothing to download the phase goes from Connecting straight to Loading.
    EXPECT_EQ(Controller()->Phase(), Phase::Loading);
    const auto exchanges = game->RequestsFor("userHandler.loadConfigs");
    // The first exchange belongs to the first boot; the second, at index 1, is the one that must
    // report the cached versions.
    ASSERT_EQ(exchanges.size(), 2u);
    ASSERT_EQ(exchanges[1].json["versions"].size(), 10u);
    for (const json& entry : exchanges[1].json["versions"]) EXPECT_EQ(entry["version"], "1");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "UIBase"; }));
}

TEST_F(BootTest, ATableThatFailsIsAskedForAgainAndTheDownloadGoesOn) {
    // The tables come back out of list order and the one in the middle has broken XML. This shows
    // that a failure does not stop the tables after it, and that cache files are numbered by table
    // and not by place in the answer.
    game->On("userHandler.loadConfigs", [this](const json&) {
        json result = json::array();
        result.push_back({{"name", tables[3].first}, {"version", "7"}, {"content", tables[3].second}});
        result.push_back({{"name", tables[1].first}, {"version", "7"}, {"content", "<Heroes"}});
        result.push_back({{"name", tables[2].first}, {"version", "7"}, {"content", tables[2].second}});
        return json{{"code", "0"}, {"result", result}};
    });
    Boot();
    FirstRunClicks();
    ASSERT_TRUE(StepUntil([&] { return Controller()->Phase() == Phase::DownLoading; }));
    // Three tables: a third, two thirds and all on three frames in a row, then loading.
    for (float expected : {1.0f / 3.0f, 2.0f / 3.0f, 1.0f}) {
        world.Step(0.05f);
        EXPECT_FLOAT_EQ(Controller()->SliderValue(), expected);
    }
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Config heroesConfig failed"));
    world.Step(0.05f);
    EXPECT_EQ(Controller()->Phase(), Phase::Loading);
    auto versions = StoredVersions();
    EXPECT_EQ(versions[tables[3].first], "7");
    EXPECT_EQ(versions[tables[2].first], "7");
    // The failed table is recorded as "0" and not as the "7" that was sent, so the next boot
    // reports an old version and the server can send the table again.
    EXPECT_EQ(versions[tables[1].first], "0");
    // The broken content must not reach the cache, where a later boot would read it in place of a
    // good table.
    EXPECT_FALSE(FileUtil::ReadSave("C/C1.dat"));
    EXPECT_TRUE(FileUtil::ReadSave("C/C3.dat"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "UIBase"; }));
}

TEST_F(BootTest, ANewerReleaseStopsAtTheUpgradePopup) {
    SetVersion("1.12");
    Boot();
    const std::string text = "There's a new version available. Download now!";
    ASSERT_TRUE(StepUntil([&] { return PopupShows(text); }));
    // Pressing OK opens the store but leaves the popup in place, so a player who comes back from
    // the store meets it again and cannot go on with the old release.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(driver.Click(At("UI Dialog/PopupA/OK"))) << driver.Error();
        world.Step(0.05f);
        EXPECT_EQ(engine::LastOpenedUrl(), "http://127.0.0.1/store");
        EXPECT_TRUE(PopupShows(text));
    }
    // One second of further frames gives a boot that wrongly went on the time to contact a server;
    // neither the game nor the account server may have been asked anything.
    world.Step(0.05f, 20);
    EXPECT_EQ(game->RequestCount(), 0u);
    EXPECT_EQ(account->RequestCount(), 0u);
    EXPECT_EQ(Controller()->Phase(), Phase::Connecting);
}

TEST_F(BootTest, APlayerTheServerDoesNotKnowIsCreatedAndSeesTheIntro) {
    // The fault answers in place of the handler from SetUp, which would have created the player
    // itself and hidden the client's own createUser request.
    game->SetFault("userHandler.loadProfile", LoopbackServer::Fault::Code, "noUser");
    Boot();
    FirstRunClicks();
    ASSERT_TRUE(StepUntil([&] { return Scene() == "UINewPlayerCGExcessive"; }));
    EXPECT_EQ(game->RequestsFor("userHandler.createUser").size(), 1u);
    // A new player goes to the intro without loading world progress, and ends up with the flags
    // opposite to those of a returning one: tutorial unfinished and no advert.
    EXPECT_TRUE(game->RequestsFor("userHandler.loadWorldNodes").empty());
    EXPECT_TRUE(DataCenter::Save().bNewUser);
    EXPECT_FALSE(DataCenter::Save().BattleTutorialFinished);
    EXPECT_FALSE(UIUtil::s_statics.bMoravlShow);
}

// ---- Where the boot starts over ----

TEST_F(BootTest, ARefusedWorldProgressStartsOverOnOK) {
    // The profile still loads; only the world progress request is refused, so the boot fails after
    // the account step and not during it.
    game->SetFault("userHandler.loadWorldNodes", LoopbackServer::Fault::Code, "chapterNotReachable");
    Boot();
    FirstRunClicks();
    ASSERT_TRUE(
        StepUntil([&] { return PopupShows("Unable to connect to server. Please try again later."); }));
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Error, "Create world node list from sever failed!"));
    EXPECT_EQ(Controller()->m_labelTextPlayIndex, 12);
    ASSERT_TRUE(driver.Click(At("UI Dialog/PopupA/OK"))) << driver.Error();
    world.Step(0.05f, 2);
    EXPECT_EQ(Scene(), "UICheckUpdate");
    // The recovery forgot the account: the next account step shows the login panel again.
    ASSERT_TRUE(ClickWhenShown("UICheckUpdate/NoticePanel/OK"));
    // Contrast with the recovery after a lost connection, which logs the stored account in again
    // without showing this panel.
    ASSERT_TRUE(StepUntil([&] { return Shown("AccountService/Login/Frame"); }));
    EXPECT_TRUE(UtilUIAccountManager::Record()->uuid().empty());
}

TEST_F(BootTest, AVersionFileThatIsHeldUnreadableOrWithoutServersStartsOverOnOK) {
    const std::string text = "Unable to connect to server. Please try again later.";
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The cases depend on their order: the second one lifts the fault that the first one set and
    // lets the held reply go before it puts its own file in place.
    const Case cases[] = {
        {"held past 20 s",
         [&] {
             resources->SetFault(std::string(LoopbackServer::kVersionPath), LoopbackServer::Fault::HoldReply);
         }},
        {"unreadable",
         [&] {
             resources->ClearFault(std::string(LoopbackServer::kVersionPath));
             resources->ReleaseHeld();
             resources->SetFile(std::string(LoopbackServer::kVersionPath), "garbage");
         }},
        {"no address",
         [&] {
             Entry none = Live();
             none.host = "nowhere.qel.test";
             // The unresolvable host is given to both entries, so no choice by version can lead to
             // a working server.
             resources->SetVersionFile(VersionXml("1.11", none, none),
                                       engine::Config::GetOr("VersionFileKey", ""));
         }},
    };
    for (const Case& c : cases) {
        c.arrange();
        engine::Log::ClearCaptured();
        Boot();
        if (std::string(c.what) == "held past 20 s") {
            // Checks both sides of the limit: after 19 steps of one second the popup must not be
            // there yet, and the next step of 1.5 s brings the total to 20.5 s, past the 20 s.
            world.Step(1.0f, 19);
            EXPECT_FALSE(PopupShows(text));
            world.Step(1.5f, 1);
        }
        ASSERT_TRUE(StepUntil([&] { return PopupShows(text); })) << c.what;
        EXPECT_EQ(Controller()->Phase(), Phase::Connecting) << c.what;
        // The boot must stop before it speaks to the game server, whichever way the version file
        // failed.
        EXPECT_TRUE(game->RequestsFor("userHandler.getServerTime").empty()) << c.what;
        ASSERT_TRUE(driver.Click(At("UI Dialog/PopupA/OK"))) << driver.Error();
        // Confirming the popup loads the boot scene again. The cause is still in place at this
        // point, so only the return to the scene is checked, not a successful boot.
        world.Step(0.05f, 2);
        EXPECT_EQ(Scene(), "UICheckUpdate") << c.what;
    }
}

}  // namespace
