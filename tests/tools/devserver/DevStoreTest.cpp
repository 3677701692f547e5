// The development server's store on a file: progress kept across a restart and a kill at any moment,
// a file it cannot use refused and left as it was, passwords kept only as salted hashes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "devserver/DevPlayer.h"
#include "devserver/DevStore.h"
#include "engine/core/Random.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class DevStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qel-devstore-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / qeldev::DevStore::kFileName).string();
        std::string error;
        tables = qeldev::ReadPlayTables(error);
        ASSERT_FALSE(tables.empty()) << error;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::unique_ptr<qeldev::DevPlayer> OpenPlayer() {
        std::string error;
        auto store = qeldev::DevStore::Open(path, error);
        EXPECT_TRUE(store) << error;
        return store ? std::make_unique<qeldev::DevPlayer>(tables, std::move(store)) : nullptr;
    }
    // An account with its first session on the player: the account id and the login code.
    static std::pair<std::string, std::string> Session(qeldev::DevPlayer& player, const std::string& device) {
        const std::string id =
            player.Answer("baHandler.deviceLogin", {{"deviceId", device}}).value("tid", "");
        const json created = player.Answer("userHandler.createUser", {{"userId", id}});
        return {id, created.value("loginCode", "")};
    }
    static std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    std::string path;
    qeldev::Tables tables;
};

TEST_F(DevStoreTest, ARestartedServerFindsThePlayerWhereItWasLeft) {
    std::string id, code;
    {
        auto player = OpenPlayer();
        std::tie(id, code) = Session(*player, "device-1");
        ASSERT_EQ(player
                      ->Answer("userHandler.levelUpWeapon",
                               {{"userId", id}, {"loginCode", code}, {"currHeroInBagList", "1"}})
                      .value("code", ""),
                  "0");
        player->Answer(
            "messageHandler.chat",
            {{"userId", id}, {"loginCode", code}, {"message", "still here"}, {"local", "english"}});
    }
    auto player = OpenPlayer();
    // The same device has the same account, whose hero kept its level; the room kept its line.
    EXPECT_EQ(player->Answer("baHandler.deviceLogin", {{"deviceId", "device-1"}})["tid"], id);
    const auto stored = player->StoredPlayer(id);
    ASSERT_TRUE(stored);
    const auto hero = std::find_if(stored->heroes.begin(), stored->heroes.end(),
                                   [](const auto& h) { return h.heroIndex == 1; });
    ASSERT_NE(hero, stored->heroes.end());
    EXPECT_EQ(hero->weaponLevel, 2);
    const json chat = player->Answer("messageHandler.listChats",
                                     {{"userId", id}, {"loginCode", code}, {"local", "english"}});
    EXPECT_EQ(chat["messages"].back()["message"], "still here");
}

// The store holds device ids, login codes and password hashes: its files are their owner's alone, whatever
// the process's umask, and a store made readable by others before is made private when opened.
TEST_F(DevStoreTest, TheStoreAndItsJournalFilesAreReadableByTheirOwnerOnly) {
    const auto mode = [](const std::string& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    };
    const mode_t umask = ::umask(022);
    {
        auto player = OpenPlayer();
        ASSERT_TRUE(player);
        Session(*player, "device-1");
        for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(mode(path + suffix), 0600) << suffix;
    }
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    {
        auto player = OpenPlayer();
        ASSERT_TRUE(player);
        player->Answer("baHandler.deviceLogin", {{"deviceId", "device-2"}});
        for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(mode(path + suffix), 0600) << suffix;
    }
    ::umask(umask);
}

TEST_F(DevStoreTest, AFileItCannotUseStopsItAndStaysAsItWas) {
    const auto sql = [&](const char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"not a database", [&] { std::ofstream(path, std::ios::binary) << std::string(4096, 'x'); },
         "not a database"},
        {"a newer schema", [&] { sql("CREATE TABLE t (a); PRAGMA user_version = 2;"); }, "newer"},
        {"another program's database", [&] { sql("CREATE TABLE t (a);"); }, "not a development server"},
        {"a damaged page",
         [&] {
             { auto player = OpenPlayer(); }
             std::string bytes = Bytes(path);
             // The first page of the player table, overwritten.
             for (std::size_t i = 4096; i < 4096 * 2 && i < bytes.size(); ++i) bytes[i] = '\x5a';
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
         },
         "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make();
        const std::string before = Bytes(path);
        std::string error;
        EXPECT_FALSE(qeldev::DevStore::Open(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Bytes(path), before);
    }
}

TEST_F(DevStoreTest, PasswordsAreKeptAsSaltedHashesOnly) {
    {
        auto player = OpenPlayer();
        player->Answer("baHandler.register",
                       {{"deviceId", "d1"}, {"email", "a@b.cd"}, {"password", "secret1"}});
        player->Answer("baHandler.register",
                       {{"deviceId", "d2"}, {"email", "e@f.gh"}, {"password", "secret1"}});
    }
    const std::string bytes = Bytes(path) + Bytes(path + "-wal");
    EXPECT_EQ(bytes.find("secret1"), std::string::npos);
    std::string error;
    auto store = qeldev::DevStore::Open(path, error);
    ASSERT_TRUE(store) << error;
    const auto a = store->AccountByEmail("a@b.cd"), e = store->AccountByEmail("e@f.gh");
    ASSERT_TRUE(a && e);
    EXPECT_NE(a->passwordHash, e->passwordHash);  // salted
    EXPECT_TRUE(qeldev::CheckPassword("secret1", a->passwordHash));
    EXPECT_FALSE(qeldev::CheckPassword("secret2", a->passwordHash));
}

// A child process answers a run of requests, telling the parent of each answered grant; the parent
// kills it at a random point. Every answered request is kept, at most the one in flight besides, and the
// store opens consistent: the room's lines follow the grants in order.
TEST_F(DevStoreTest, AServerKilledAtAnyMomentKeepsEveryAnsweredRequestWhole) {
    std::string id, code;
    int money = 0;
    {
        auto player = OpenPlayer();
        std::tie(id, code) = Session(*player, "device-1");
        money = player->StoredPlayer(id)->money;
    }
    engine::Random::Seed(20261229u);
    int answeredBefore = 0;
    for (int run = 0; run < 4; ++run) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::string error;
            auto store = qeldev::DevStore::Open(path, error);
            if (!store) ::_exit(3);
            qeldev::DevPlayer player(tables, std::move(store));
            for (int n = answeredBefore;; ++n) {
                // One request that writes the player and the room: a grant and a line in one.
                const json reply = player.Answer("userHandler.addMoneys",
                                                 {{"userId", id}, {"loginCode", code}, {"money", 1}});
                player.Answer("messageHandler.chat", {{"userId", id},
                                                      {"loginCode", code},
                                                      {"message", std::to_string(n)},
                                                      {"local", "english"}});
                if (reply.value("code", "") != "0") ::_exit(4);
                const char ack = 1;
                if (::write(pipeEnds[1], &ack, 1) != 1) ::_exit(5);
            }
        }
        ::close(pipeEnds[1]);
        const int killAt = engine::Random::Range(1, 40);
        int acked = 0;
        char ack = 0;
        while (acked < killAt && ::read(pipeEnds[0], &ack, 1) == 1) ++acked;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        auto player = OpenPlayer();
        ASSERT_TRUE(player);
        const int granted = player->StoredPlayer(id)->money - money;
        EXPECT_GE(granted, answeredBefore + acked);
        EXPECT_LE(granted, answeredBefore + acked + 1);
        // The room holds the lines in order, the last one that of the last grant (or the one before it,
        // when the kill fell between the two).
        const json chat = player->Answer("messageHandler.listChats",
                                         {{"userId", id}, {"loginCode", code}, {"local", "english"}});
        ASSERT_FALSE(chat["messages"].empty());
        const int last = std::stoi(chat["messages"].back()["message"].get<std::string>());
        EXPECT_TRUE(last == granted - 1 || last == granted - 2) << last << " " << granted;
        answeredBefore = granted;
    }
}

}  // namespace
