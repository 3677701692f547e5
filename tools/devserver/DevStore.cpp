/*
 * Keeps accounts, player records, chat lines and team blobs in one SQLite database, and makes the
 * password hashes and random codes. Open creates or checks the file and hands back a ready store,
 * or null with the reason in its error text. The data methods each prepare a statement, bind its
 * values and step through it; they start no transaction themselves, so a caller that needs several
 * of them kept together brackets them with Begin and Commit or Rollback, which share the m_open
 * flag. Past Open, a failing SQLite call in these methods surfaces as std::runtime_error.
 */
#include "devserver/DevStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace qeldev {

namespace {

// High half of the byte first, in lower case: 0xAF becomes "af". Unhex reads back only this form.
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Odd lengths, upper-case digits and other characters give nullopt; an empty text gives an empty
// vector.
std::optional<std::vector<unsigned char>> Unhex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::string pair = text.substr(i, 2);
        // This has to come before std::stoi, which would accept a pair such as " 7" or "+7".
        if (pair.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
        out.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
    }
    return out;
}

// scrypt's cost: 16 MiB and some 50 ms a hash.
constexpr std::uint64_t kScryptN = 16384, kScryptR = 8, kScryptP = 1;
// CheckPassword demands a stored key of exactly kHashBytes, so changing that length invalidates
// the hashes already stored. The salt's length is read from the hash itself and may change.
constexpr std::size_t kHashBytes = 32, kSaltBytes = 16;

std::optional<std::vector<unsigned char>> Scrypt(const std::string& password,
                                                 const std::vector<unsigned char>& salt, std::uint64_t n,
                                                 std::uint64_t r, std::uint64_t p) {
    std::vector<unsigned char> key(kHashBytes);
    // 64u << 20 is OpenSSL's memory limit, 64 MiB. The main table takes 128 * r * N bytes, here
    // 128 * 8 * 16384 = 16 MiB; costs that need more than the limit fail and give nullopt.
    if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), n, r, p, 64u << 20,
                       key.data(), key.size()) != 1)
        return std::nullopt;
    return key;
}

}  // namespace

// The text is twice as long as the count asked for: 16 bytes make 32 characters.
std::string RandomCode(int bytes) {
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    if (RAND_bytes(raw.data(), bytes) != 1) throw std::runtime_error("no random bytes");
    return Hex(raw.data(), raw.size());
}

// Each call draws a new salt, so the same password gives a different text every time. The costs
// are written beside the salt and key so that hashes made with older costs still verify after the
// constants change.
std::string HashPassword(const std::string& password) {
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("no random bytes");
    const auto key = Scrypt(password, salt, kScryptN, kScryptR, kScryptP);
    if (!key) throw std::runtime_error("the password hash failed");
    return "scrypt$" + std::to_string(kScryptN) + "$" + std::to_string(kScryptR) + "$" +
           std::to_string(kScryptP) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(key->data(), key->size());
}

// Repeats the hash with the stored salt and costs and compares the keys. Malformed text is a
// mismatch, not an error; an account without a password reads back an empty hash, which splits
// into one part and is refused.
bool CheckPassword(const std::string& password, const std::string& hash) {
    // scrypt$N$r$p$salt$key
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = hash.find('$', start);
        // For the last field end is npos, and npos - start still exceeds what is left, so substr
        // takes the rest.
        parts.push_back(hash.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.size() != 6 || parts[0] != "scrypt") return false;
    // std::stoull throws on a cost that is no number or too large; that too counts as a mismatch.
    try {
        const auto salt = Unhex(parts[4]);
        const auto expected = Unhex(parts[5]);
        // The length must be checked here, since the comparison below reads kHashBytes from both
        // keys.
        if (!salt || !expected || expected->size() != kHashBytes) return false;
        const auto key =
            Scrypt(password, *salt, std::stoull(parts[1]), std::stoull(parts[2]), std::stoull(parts[3]));
        // CRYPTO_memcmp takes the same time wherever the first difference lies.
        return key && CRYPTO_memcmp(key->data(), expected->data(), kHashBytes) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

// One prepared statement; values are bound by position, never written into the text.
class DevStore::Statement {
public:
    // Only the first statement of the text is compiled, so scripts of several go through Exec. On
    // failure SQLite leaves m_statement null, so nothing needs freeing when the constructor
    // throws.
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Positions count from 1 here, while Text and Int count columns from 0. SQLITE_TRANSIENT makes
    // SQLite copy the text, so a temporary may be passed.
    Statement& Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            Fail();
        return *this;
    }
    // Empty becomes NULL because a UNIQUE column accepts many NULLs but only one empty string:
    // several accounts may lack an email or a device. Text turns NULL back into an empty string.
    Statement& BindOrNull(int index, const std::string& text) {
        if (text.empty()) {
            if (sqlite3_bind_null(m_statement, index) != SQLITE_OK) Fail();
            return *this;
        }
        return Bind(index, text);
    }
    Statement& Bind(int index, std::int64_t value) {
        if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) Fail();
        return *this;
    }
    // True while a row comes.
    bool Step() {
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    void Run() {
        while (Step()) {
        }
    }
    std::string Text(int column) const {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        const auto* text = sqlite3_column_text(m_statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                    : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    // The message belongs to the connection's latest call, so this must run before any other call
    // on m_db.
    [[noreturn]] void Fail() const { throw std::runtime_error(sqlite3_errmsg(m_db)); }

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

DevStore::DevStore(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}

// A destructor must not throw, so the rollback's result is ignored. Statements have to be
// finalized by now, or sqlite3_close refuses to close; the methods here keep theirs local.
DevStore::~DevStore() {
    if (m_open) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

// May run several statements; when one fails, the earlier ones are not undone here.
void DevStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

std::unique_ptr<DevStore> DevStore::Open(const std::string& path, std::string& error) {
    const bool memory = path == kMemory;
    std::error_code ec;
    // If the test itself fails, existed is false and O_EXCL below still refuses to reuse a file
    // that is there.
    const bool existed = !memory && std::filesystem::exists(path, ec);
    // The store holds device ids, login codes and password hashes: it is its owner's alone, as SQLite
    // gives its journal files the mode of the database. A new file is made so before SQLite opens it.
    if (!memory && !existed) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = path + ": " + std::strerror(errno);
            return nullptr;
        }
        ::close(fd);
    }
    // An existing file is opened without the right to create, so nothing replaces it.
    const int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite may hand back a connection even when opening fails; it carries the message and
        // must still be closed.
        error = path + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close(db);
        return nullptr;
    }
    // From here the store owns the connection, so a throw below closes it.
    std::unique_ptr<DevStore> store(new DevStore(db, path));
    try {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        // Each statement is finished before the next, so that no read stays open.
        const auto first = [db](const char* sql) {
            Statement query(db, sql);
            return query.Step() ? std::optional<std::string>(query.Text(0)) : std::nullopt;
        };
        if (existed) {
            const std::string verdict = first("PRAGMA quick_check").value_or("no answer");
            if (verdict != "ok") throw std::runtime_error("the database is damaged (" + verdict + ")");
        }
        const std::int64_t version = std::stoll(first("PRAGMA user_version").value_or("0"));
        if (version > kSchemaVersion)
            throw std::runtime_error("its schema version " + std::to_string(version) +
                                     " is newer than this server's " + std::to_string(kSchemaVersion));
        // 0 is SQLite's default, so it marks either an empty database or one made by another
        // program; tables already present tell them apart before anything is written.
        if (version == 0) {
            if (first("SELECT count(*) FROM sqlite_master").value_or("0") != "0")
                throw std::runtime_error("it is not a development server database");
        }
        if (!memory) {
            if (first("PRAGMA journal_mode=WAL").value_or("") != "wal")
                throw std::runtime_error("the write-ahead journal is refused");
            // In WAL mode a commit is in the log once written: it survives the process, not a power cut.
            store->Exec("PRAGMA synchronous=NORMAL");
        }
        // The version is set in the same transaction as the tables, so a half-made schema never
        // passes for version 1. The index on arena_rank is not unique: players may share a rank.
        if (version == 0) {
            store->Exec(
                "BEGIN IMMEDIATE;"
                "CREATE TABLE accounts (tid TEXT PRIMARY KEY, device_id TEXT UNIQUE, email TEXT UNIQUE,"
                " password_hash TEXT);"
                "CREATE TABLE players (user_id TEXT PRIMARY KEY, user_name TEXT NOT NULL,"
                " arena_rank INTEGER NOT NULL, state TEXT NOT NULL);"
                "CREATE INDEX players_rank ON players (arena_rank);"
                "CREATE TABLE chat (id INTEGER PRIMARY KEY AUTOINCREMENT, line TEXT NOT NULL);"
                "CREATE TABLE team_blobs (user_id TEXT PRIMARY KEY, data TEXT NOT NULL);"
                "PRAGMA user_version = 1;"
                "COMMIT;");
        }
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return nullptr;
    }
    // A store made before it was kept private becomes so once it is known to be one.
    if (!memory)
        for (const char* suffix : {"", "-wal", "-shm"}) {
            // Journal files that do not exist fail the stat and are passed over. A mode of 0644
            // becomes 0600.
            const std::string file = path + suffix;
            struct stat info {};
            if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0)
                ::chmod(file.c_str(), info.st_mode & 0700);
        }
    return store;
}

// SQLite does not nest BEGIN, so a transaction left open is dropped with its writes. IMMEDIATE
// takes the write lock at once, so that a read followed by a write cannot lose the lock to another
// connection in between.
void DevStore::Begin() {
    if (m_open) Rollback();
    Exec("BEGIN IMMEDIATE");
    m_open = true;
}

// If COMMIT throws, m_open stays true and the transaction can still be rolled back.
void DevStore::Commit() {
    Exec("COMMIT");
    m_open = false;
}

// Does nothing without an open transaction, so it may be called on any way out. The flag is
// cleared first, so a failed ROLLBACK is not tried again.
void DevStore::Rollback() {
    if (!m_open) return;
    m_open = false;
    Exec("ROLLBACK");
}

namespace {

// The fields are filled by position, so each SELECT passed here must keep the order tid,
// device_id, email, password_hash.
template <class S>
DevStore::Account ReadAccount(const S& row) {
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3)};
}

}  // namespace

std::optional<DevStore::Account> DevStore::AccountById(const std::string& tid) {
    Statement row(m_db, "SELECT tid, device_id, email, password_hash FROM accounts WHERE tid = ?1");
    row.Bind(1, tid);
    if (!row.Step()) return std::nullopt;
    return ReadAccount(row);
}

// An empty id finds nobody, since AddAccount stores a missing device as NULL; the same holds for
// emails.
std::optional<DevStore::Account> DevStore::AccountByDevice(const std::string& deviceId) {
    Statement row(m_db, "SELECT tid, device_id, email, password_hash FROM accounts WHERE device_id = ?1");
    row.Bind(1, deviceId);
    if (!row.Step()) return std::nullopt;
    return ReadAccount(row);
}

std::optional<DevStore::Account> DevStore::AccountByEmail(const std::string& email) {
    Statement row(m_db, "SELECT tid, device_id, email, password_hash FROM accounts WHERE email = ?1");
    row.Bind(1, email);
    if (!row.Step()) return std::nullopt;
    return ReadAccount(row);
}

// The number is one above the highest rowid: dev-1 in an empty table, dev-5 after rowid 4. A
// device or email already in use throws through its UNIQUE column. Without a surrounding
// transaction two connections could pick the same number.
std::string DevStore::AddAccount(const std::string& deviceId, const std::string& email,
                                 const std::string& hash) {
    Statement next(m_db, "SELECT coalesce(max(rowid), 0) + 1 FROM accounts");
    const std::string tid = "dev-" + std::to_string(next.Step() ? next.Int(0) : 1);
    Statement insert(m_db,
                     "INSERT INTO accounts (tid, device_id, email, password_hash) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, tid).BindOrNull(2, deviceId).BindOrNull(3, email).BindOrNull(4, hash).Run();
    return tid;
}

// Replaces both values, an empty one clearing its column. An unknown tid changes nothing and
// raises no error.
void DevStore::SetLogin(const std::string& tid, const std::string& email, const std::string& hash) {
    Statement update(m_db, "UPDATE accounts SET email = ?2, password_hash = ?3 WHERE tid = ?1");
    update.Bind(1, tid).BindOrNull(2, email).BindOrNull(3, hash).Run();
}

std::optional<std::string> DevStore::Player(const std::string& userId) {
    Statement row(m_db, "SELECT state FROM players WHERE user_id = ?1");
    row.Bind(1, userId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

// Name and rank are stored beside the state so that NameTaken, OtherPlayers and PlayerAtRank can
// query them without parsing it; the caller must pass values that agree with the state.
void DevStore::SavePlayer(const std::string& userId, const std::string& userName, int arenaRank,
                          const std::string& state) {
    Statement upsert(m_db,
                     "INSERT INTO players (user_id, user_name, arena_rank, state) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT (user_id) DO UPDATE SET user_name = ?2, arena_rank = ?3, state = ?4");
    upsert.Bind(1, userId).Bind(2, userName).Bind(3, std::int64_t{arenaRank}).Bind(4, state).Run();
}

int DevStore::PlayerCount() {
    Statement count(m_db, "SELECT count(*) FROM players");
    return count.Step() ? static_cast<int>(count.Int(0)) : 0;
}

// The player's own id is excepted so that keeping a name is no clash. The comparison is
// case-sensitive, and the table itself does not enforce unique names.
bool DevStore::NameTaken(const std::string& userName, const std::string& exceptUserId) {
    Statement row(m_db, "SELECT 1 FROM players WHERE user_name = ?1 AND user_id <> ?2");
    row.Bind(1, userName).Bind(2, exceptUserId);
    return row.Step();
}

// Lowest rank number first; the order among equal ranks is not fixed.
std::vector<std::pair<std::string, std::string>> DevStore::OtherPlayers(const std::string& userId,
                                                                        int limit) {
    Statement rows(m_db,
                   "SELECT user_id, state FROM players WHERE user_id <> ?1 ORDER BY arena_rank LIMIT ?2");
    rows.Bind(1, userId).Bind(2, std::int64_t{limit});
    std::vector<std::pair<std::string, std::string>> out;
    while (rows.Step()) out.emplace_back(rows.Text(0), rows.Text(1));
    return out;
}

std::optional<std::string> DevStore::PlayerAtRank(int rank) {
    Statement row(m_db, "SELECT user_id FROM players WHERE arena_rank = ?1");
    row.Bind(1, std::int64_t{rank});
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

// The inner query picks the newest lines and the outer one puts them oldest first: of ids 1 to 60
// with a count of 50, it returns 11 to 60.
std::vector<std::string> DevStore::ChatLines(int count) {
    Statement rows(m_db,
                   "SELECT line FROM (SELECT id, line FROM chat ORDER BY id DESC LIMIT ?1) ORDER BY id");
    rows.Bind(1, std::int64_t{count});
    std::vector<std::string> out;
    while (rows.Step()) out.push_back(rows.Text(0));
    return out;
}

void DevStore::AddChatLine(const std::string& line, int keep) {
    Statement insert(m_db, "INSERT INTO chat (line) VALUES (?1)");
    insert.Bind(1, line).Run();
    // The new line counts among those kept: with a highest id of 60 and keep at 50, ids up to 10
    // go.
    Statement trim(m_db, "DELETE FROM chat WHERE id <= (SELECT max(id) FROM chat) - ?1");
    trim.Bind(1, std::int64_t{keep}).Run();
}

std::optional<std::string> DevStore::TeamBlob(const std::string& userId) {
    Statement row(m_db, "SELECT data FROM team_blobs WHERE user_id = ?1");
    row.Bind(1, userId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::vector<std::pair<std::string, std::string>> DevStore::TeamBlobs() {
    Statement rows(m_db, "SELECT user_id, data FROM team_blobs");
    std::vector<std::pair<std::string, std::string>> out;
    while (rows.Step()) out.emplace_back(rows.Text(0), rows.Text(1));
    return out;
}

// Replaces an earlier blob. No key ties the table to players, so a blob may exist without a player
// record.
void DevStore::SetTeamBlob(const std::string& userId, const std::string& data) {
    Statement upsert(m_db,
                     "INSERT INTO team_blobs (user_id, data) VALUES (?1, ?2) "
                     "ON CONFLICT (user_id) DO UPDATE SET data = ?2");
    upsert.Bind(1, userId).Bind(2, data).Run();
}

}  // namespace qeldev
