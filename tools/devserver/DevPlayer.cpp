#include "devserver/DevPlayer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "fixtures/ServerTableSet.h"

namespace qeldev {

using nlohmann::json;

namespace {

json Ok() { return {{"code", "0"}}; }

std::string Text(const json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ReadPlayTables(std::string& error) {
    std::vector<std::pair<std::string, std::string>> tables;
    for (const qeltest::ServerTableFixture& table : qeltest::ServerTableSet()) {
        // The same file names as the fixture set, in the server's own folder.
        const std::string path = std::string(QEL_DEVSERVER_TABLE_DIR) + "/" +
                                 std::filesystem::path(table.file).filename().string();
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path;
            return {};
        }
        std::ostringstream text;
        text << in.rdbuf();
        tables.emplace_back(std::string(table.name), text.str());
    }
    return tables;
}

DevPlayer::DevPlayer(std::vector<std::pair<std::string, std::string>> tables)
    : m_tables(std::move(tables)), m_heroIndex(1) {
    for (const auto& [name, content] : m_tables) {
        if (name != "heroesConfig") continue;
        pugi::xml_document doc;
        if (doc.load_string(content.c_str()))
            if (const pugi::xml_node hero = doc.first_element_by_path("Heroes/Hero"))
                m_heroIndex = hero.attribute("index").as_int(1);
    }
}

void DevPlayer::Serve(qeltest::LoopbackServer& game, qeltest::LoopbackServer& chat,
                      qeltest::LoopbackServer& account) {
    game.On("userHandler.loadConfigs", [this](const json& r) { return LoadConfigs(r); });
    game.On("userHandler.getServerTime", [](const json&) {
        json reply = Ok();
        reply["serverTime"] = Now();
        return reply;
    });
    game.On("userHandler.loadProfile", [this](const json& r) { return Profile(r); });
    game.On("userHandler.createUser", [](const json& r) {
        json reply = Ok();
        reply["loginCode"] = "login-" + Text(r, "userId");
        return reply;
    });
    game.On("userHandler.loadWorldNodes", [this](const json&) { return WorldNodes(); });
    game.On("userHandler.login", [](const json&) { return Ok(); });
    game.On("userHandler.lesson", [](const json&) { return Ok(); });
    game.On("userHandler.heartbeat", [](const json&) {
        json reply = Ok();
        reply["newAchievement"] = 0;
        reply["unreadMsgs"] = 0;
        return reply;
    });
    chat.On("messageHandler.listChats", [this](const json& r) { return Chat(r, false); });
    chat.On("messageHandler.chat", [this](const json& r) { return Chat(r, true); });
    account.On("baHandler.deviceLogin", [this](const json& r) { return DeviceLogin(r); });
}

std::string DevPlayer::VersionFile(const qeltest::LoopbackServer& game, const qeltest::LoopbackServer& chat,
                                   const qeltest::LoopbackServer& account) {
    const std::string servers = "<ServerInfo DomainName=\"127.0.0.1\" AccountDomainNameAndPort=\"" +
                                account.HostAndPort() + "\" ChatDomainNameAndPort=\"" + chat.HostAndPort() +
                                "\" ReserveIP=\"127.0.0.1\" Port=\"" + std::to_string(game.Port()) + "\"/>";
    return "<Version>\n  <AppVersion Value=\"1.11\"/>\n  <Server>" + servers + "</Server>\n  <TestServer>" +
           servers +
           "</TestServer>\n  <OtherInformation><NoticeInfo Content=\"Welcome to the development server.\"/>"
           "</OtherInformation>\n</Version>\n";
}

std::string DevPlayer::AdvertConfig() {
    return R"({"adsType": 1, "useRewardChinaAndroid": 0, "useRewardGlobalAndroid": 0, "admobTestDeviceIds": ""})";
}

json DevPlayer::LoadConfigs(const json& request) const {
    // Every table whose version on the device differs from the server's comes back whole.
    json result = json::array();
    for (const auto& [name, content] : m_tables) {
        std::string version;
        if (auto it = request.find("versions"); it != request.end() && it->is_array())
            for (const json& entry : *it)
                if (Text(entry, "name") == name) version = Text(entry, "version");
        if (version != kTableVersion)
            result.push_back({{"name", name}, {"version", kTableVersion}, {"content", content}});
    }
    json reply = Ok();
    reply["result"] = std::move(result);
    return reply;
}

json DevPlayer::Profile(const json& request) {
    const std::string userId = Text(request, "userId");
    json sites = json::array();
    for (int site = 0; site < 5; ++site)
        sites.push_back({{"state", site == 0 ? 2 : 0},
                         {"unlockTeamLevel", site * 5},
                         {"unlockCrystal", site * 50},
                         {"unlockMoney", site * 1000}});
    const json hero = {
        {"heroIndex", m_heroIndex},
        {"weaponLevel", 1},
        {"weaponMaxLevel", 10},
        {"weaponStar", 0},
        {"skillLevel", 1},
        {"skillMaxLevel", 10},
        {"skillStar", 0},
        {"siteNum", 0},
        {"state", 2},
        {"unlockNeedTeamLevel", 1},
        {"unlockCost", 0},
        {"unlockCostType", "money"},
        {"power", "100"},
        {"helmetUseInfo", {{"currEquipIndex", 100}, {"currEquipLevel", 0}}},
        {"armorUseInfo", {{"currEquipIndex", 200}, {"currEquipLevel", 0}}},
        {"ornamentUseInfo", {{"currEquipIndex", 0}, {"currEquipLevel", 0}}},
    };
    json reply = Ok();
    reply["loginCode"] = "login-" + userId;
    reply["userName"] = "Developer";
    reply["lesson"] = "9";
    reply["money"] = 5000;
    reply["crystal"] = 100;
    reply["honor"] = 50;
    reply["moneyExchangeRate"] = 100;
    reply["honorExchangeRate"] = 10;
    reply["teamLevel"] = 1;
    reply["teamMaxLevel"] = 50;
    reply["teamExp"] = 0;
    reply["teamMaxExp"] = 100;
    reply["teamSites"] = std::move(sites);
    reply["heroes"] = json::array({hero});
    reply["stuffs"] = json::array();
    reply["geniusList"] = json::array();
    reply["evolutionList"] = json::array();
    return reply;
}

json DevPlayer::WorldNodes() const {
    json reply = Ok();
    reply["worldNodeIndex"] = 0;
    reply["worldNodes"] = json::array({{
        {"modeProgress", 0},
        {"normalProgress", 0},
        {"hardProgress", 0},
        {"hellProgress", 0},
        {"normalStars", json::array({0, 0, 0})},
        {"hardStars", json::array()},
        {"hellStars", json::array()},
    }});
    return reply;
}

json DevPlayer::DeviceLogin(const json& request) {
    // One account per device, named after it, so a restarted server still knows the stored account.
    json reply = Ok();
    reply["tid"] = "dev-" + Text(request, "deviceId");
    reply["email"] = "";
    reply["password"] = "";
    return reply;
}

json DevPlayer::Chat(const json& request, bool send) {
    std::lock_guard lock(m_mutex);
    if (send)
        m_chat.push_back({{"userId", Text(request, "userId")},
                          {"userName", "Developer"},
                          {"userInfo", "user"},
                          {"message", Text(request, "message")},
                          {"time", Now()}});
    // The room keeps the last 50 lines.
    if (m_chat.size() > 50) m_chat.erase(m_chat.begin(), m_chat.end() - 50);
    json reply = Ok();
    reply["messages"] = m_chat;
    return reply;
}

}  // namespace qeldev
