#pragma once
// The development server's player world, in memory: device accounts, one profile per account with one
// hero, one world node, and one chat room. Its handlers answer the game, chat and account servers.
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/LoopbackServer.h"

namespace qeldev {

// The ten server tables the development server hands out, in the tables' numbering: its own, made for
// playing (tools/devserver/tables, each loading without a warning), not the test fixtures with their
// deliberate faults. Empty, with `error` naming the file, when one cannot be read.
std::vector<std::pair<std::string, std::string>> ReadPlayTables(std::string& error);

class DevPlayer {
public:
    // The tables the version exchange hands out, each at version "1". The profile's hero is the first of
    // the served hero table.
    explicit DevPlayer(std::vector<std::pair<std::string, std::string>> tables);

    void Serve(qeltest::LoopbackServer& game, qeltest::LoopbackServer& chat,
               qeltest::LoopbackServer& account);

    static constexpr const char* kTableVersion = "1";

    // The version file's XML: this client's version 1.11, the three servers as both the live and the
    // test entry, and a notice.
    static std::string VersionFile(const qeltest::LoopbackServer& game, const qeltest::LoopbackServer& chat,
                                   const qeltest::LoopbackServer& account);
    // The house-advert configuration: network adverts, rewarded adverts off, no test devices.
    static std::string AdvertConfig();

private:
    nlohmann::json LoadConfigs(const nlohmann::json& request) const;
    nlohmann::json Profile(const nlohmann::json& request);
    nlohmann::json WorldNodes() const;
    nlohmann::json DeviceLogin(const nlohmann::json& request);
    nlohmann::json Chat(const nlohmann::json& request, bool send);

    std::vector<std::pair<std::string, std::string>> m_tables;
    int m_heroIndex;
    std::mutex m_mutex;  // the handlers run on the servers' threads
    std::vector<nlohmann::json> m_chat;
};

}  // namespace qeldev
