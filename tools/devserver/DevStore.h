#pragma once
// The development server's store: one SQLite database ("devserver.db" in the data folder, or one kept in
// memory) holding the accounts, one player record per account id, the chat room and the arena team
// blobs. The schema carries its version; a file that is damaged, not a database or of a newer schema is
// refused and left as it is. On a file the journal is write-ahead, so a server killed at any moment
// keeps every committed transaction and none half-applied. Every statement binds its values.
//
// Not thread-safe: its owner serialises the calls (the development player holds one lock per request).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace qeldev {

class DevStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kFileName = "devserver.db";
    static constexpr const char* kMemory = ":memory:";

    // Opens the database at path (kMemory for one in memory), creating a new one where no file is.
    // Null with `error` naming the file when it cannot be used.
    static std::unique_ptr<DevStore> Open(const std::string& path, std::string& error);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    // One transaction: Begin, then Commit; a transaction not committed is rolled back by the next
    // Begin or by Rollback. Failures of the database throw std::runtime_error.
    void Begin();
    void Commit();
    void Rollback();

    struct Account {
        std::string tid, deviceId, email, passwordHash;
    };
    std::optional<Account> AccountById(const std::string& tid);
    std::optional<Account> AccountByDevice(const std::string& deviceId);
    std::optional<Account> AccountByEmail(const std::string& email);
    // A new account id, "dev-" and a number, bound to the device ("" binds none).
    std::string AddAccount(const std::string& deviceId, const std::string& email, const std::string& hash);
    void SetLogin(const std::string& tid, const std::string& email, const std::string& hash);

    // The player record of an account as JSON text.
    std::optional<std::string> Player(const std::string& userId);
    void SavePlayer(const std::string& userId, const std::string& userName, int arenaRank,
                    const std::string& state);
    int PlayerCount();
    bool NameTaken(const std::string& userName, const std::string& exceptUserId);
    // Other players' records, best arena rank first, at most limit of them.
    std::vector<std::pair<std::string, std::string>> OtherPlayers(const std::string& userId, int limit);
    std::optional<std::string> PlayerAtRank(int rank);

    // The chat room: the newest lines, oldest first, as JSON texts; a new line drops the oldest ones
    // beyond keep.
    std::vector<std::string> ChatLines(int count);
    void AddChatLine(const std::string& line, int keep);

    std::optional<std::string> TeamBlob(const std::string& userId);
    std::vector<std::pair<std::string, std::string>> TeamBlobs();
    void SetTeamBlob(const std::string& userId, const std::string& data);

private:
    explicit DevStore(sqlite3* db, std::string path);
    class Statement;
    void Exec(const char* sql);

    sqlite3* m_db;
    std::string m_path;
    bool m_open = false;  // a transaction is running
};

// A salted password hash from OpenSSL's scrypt, as text that names its parameters; and its check.
std::string HashPassword(const std::string& password);
bool CheckPassword(const std::string& password, const std::string& hash);
// A random code of hex digits, for login codes.
std::string RandomCode(int bytes);

}  // namespace qeldev
