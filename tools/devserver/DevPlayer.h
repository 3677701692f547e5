#pragma once
// The development server's players: every request type of the client's registry answered from a store
// (DevStore) that keeps one player record per account id, the accounts, the chat room shared by every
// client and the arena's team blobs. The answers themselves are the loopback player's (one
// implementation for the tests and the server): each request loads the player's record, lets the
// loopback player answer for it, and saves what changed in the same transaction, so a refused request
// changes nothing and a request is either kept whole or not at all.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/DevStore.h"
#include "loopback/LoopbackPlayer.h"
#include "loopback/LoopbackServer.h"

namespace qeldev {

using Tables = std::vector<std::pair<std::string, std::string>>;

// The ten server tables the development server hands out, in the tables' numbering: its own, made for
// playing (tools/devserver/tables, each loading without a warning), not the test fixtures with their
// deliberate faults. Empty, with `error` naming the file, when one cannot be read.
Tables ReadPlayTables(std::string& error);
// The client's built-in resources beside the server's sources, whose level documents shape the world.
std::string AssetDir();

// What the server decides where no table says (tools/devserver/README.md), with the world's levels from
// the level documents under assetDir.
qeltest::LoopbackPlayer::Rules PlayRules(const std::string& assetDir);
// A new player, its courses ahead: the tables' heroes (the first three owned, the second leading on site
// 0, the owned ones last in the list), equipment trees, talents and evolutions, site 1 for sale and site
// 2 given, the first world node open, a welcome mail.
qeltest::LoopbackPlayer::State NewPlayer(const Tables& tables, const qeltest::LoopbackPlayer::Rules& rules);
// The n-th generated arena rival (from 0) for the player: as many heroes as the player fields (one at
// least) whose power is (9 + n) tenths of theirs (each hero at least a first-level one), at the
// player's team level.
qeltest::LoopbackPlayer::State ArenaRival(const Tables& tables, const qeltest::LoopbackPlayer::Rules& rules,
                                          const qeltest::LoopbackPlayer::State& player, int n);

class DevPlayer {
public:
    // Players kept in memory, as the tests use them.
    explicit DevPlayer(Tables tables);
    // Players kept in the store.
    DevPlayer(Tables tables, std::unique_ptr<DevStore> store);

    // Registers every action of the client's registry on its server.
    void Serve(qeltest::LoopbackServer& game, qeltest::LoopbackServer& chat,
               qeltest::LoopbackServer& account);
    // The answer to one request, in process. A failure of the store throws (the server answers 500).
    nlohmann::json Answer(std::string_view action, const nlohmann::json& request);
    // How many players the store holds.
    int PlayerCount();
    // The stored record of an account id, as the store holds it.
    std::optional<qeltest::LoopbackPlayer::State> StoredPlayer(const std::string& userId);
    // Changes the stored record of an account id (a player who has played elsewhere, a seed); false
    // when the store holds no such player.
    bool EditPlayer(const std::string& userId,
                    const std::function<void(qeltest::LoopbackPlayer::State&)>& change);

    static constexpr const char* kTableVersion = "1";
    // Opponents an arena search offers; generated ones fill in while fewer players are stored.
    static constexpr int kArenaSlots = 3;
    static constexpr int kChatLines = 50;
    // The longest chat line kept, in bytes; a longer one is refused.
    static constexpr std::size_t kMaxChatBytes = 500;
    // How long after the account server vouched for an account its next session may start: long enough
    // for a player to read the boot's notice before the profile load.
    static constexpr std::int64_t kSessionGrantSeconds = 600;

    // The version file's XML: this client's version 1.11, the three servers as both the live and the
    // test entry, and a notice.
    static std::string VersionFile(const qeltest::LoopbackServer& game, const qeltest::LoopbackServer& chat,
                                   const qeltest::LoopbackServer& account);
    // The house-advert configuration: network adverts, rewarded adverts off, no test devices.
    static std::string AdvertConfig();

private:
    using State = qeltest::LoopbackPlayer::State;

    nlohmann::json LoadConfigs(const nlohmann::json& request) const;
    nlohmann::json Account(std::string_view action, const nlohmann::json& request);
    nlohmann::json Play(std::string_view action, const nlohmann::json& request);
    // The arena as one player sees it: the nearest stored players as opponents (every one when
    // everyone), generated rivals for the slots left, the boards and the team blobs.
    void FillArena(State& s, const std::string& userId, bool everyone);
    void AfterArena(std::string_view action, State& s, const std::string& userId, int rankBefore,
                    const std::string& sentId);
    void Save(const std::string& userId, State s);
    std::optional<State> Load(const std::string& userId);
    // A session may start without the current login code only just after the account server vouched
    // for the account: a device login of its device, a registration or a password login.
    void Vouch(const std::string& userId);
    bool TakeVouch(const std::string& userId);

    Tables m_tables;
    std::mutex m_mutex;  // the handlers run on the servers' threads; one request at a time
    std::unique_ptr<DevStore> m_store;
    qeltest::LoopbackPlayer m_player;  // the answers; its own state is not used
    qeltest::LoopbackPlayer::Rules m_rules;
    std::map<std::string, std::int64_t> m_vouched;                  // account id: until (seconds)
    std::map<std::string, std::set<std::string>> m_passwordLogins;  // device id: accounts logged in on it
};

}  // namespace qeldev
