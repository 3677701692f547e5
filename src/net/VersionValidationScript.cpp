/*
 * Turns the enciphered version file into the web addresses of the game, account and chat servers.
 * LoadData reads the text into locals and commits them to the one shared instance at the end; the
 * URL getters then ask ChosenEntry which server entry fits this client and build the address from
 * it. Until a load has succeeded they return an empty string. GetURL also moves the entry's port
 * rotation on, so two calls in a row can give different ports.
 */
#include "net/VersionValidationScript.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"

namespace VornQel {

namespace {

// The first element of that name anywhere below the node.
pugi::xml_node FirstByTag(const pugi::xml_node& node, const char* name) {
    // Goes depth-first and compares whole names, so a search for "Server" does not stop at
    // "TestServer" or "ServerInfo". An empty node gives an empty result, which lets searches be
    // nested without a check in between.
    return node.find_node([name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == name;
    });
}

// "8001|8002": the ports in order; empty parts are skipped, anything else that is no port is an error.
std::vector<int> ReadPorts(std::string_view text) {
    std::vector<int> ports;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        const std::string_view part = text.substr(0, bar);
        if (!part.empty()) {
            int port = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), port);
            // The number must fill the whole part: "80x" stops at the x and throws, as do 0 and
            // 65536.
            if (ec != std::errc() || end != part.data() + part.size() || port < 1 || port > 65535)
                throw std::runtime_error("bad port " + std::string(part));
            ports.push_back(port);
        }
        // The last part has no bar after it; npos + 1 would wrap to 0, remove nothing and loop for
        // ever.
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    return ports;
}

VersionValidationScript::ServerInfo ReadEntry(const pugi::xml_node& root, const char* tag) {
    // A missing outer tag and a missing ServerInfo inside it both arrive here as an empty node.
    // Absent attributes read as empty strings instead, so an entry without ports is accepted.
    const pugi::xml_node info = FirstByTag(FirstByTag(root, tag), "ServerInfo");
    if (!info) throw std::runtime_error(std::string("no ") + tag + " entry");
    VersionValidationScript::ServerInfo entry;
    entry.m_strServerDomainName = info.attribute("DomainName").value();
    entry.m_strAccountServerDomainNameAndPort = info.attribute("AccountDomainNameAndPort").value();
    entry.m_strChatServerDomainNameAndPort = info.attribute("ChatDomainNameAndPort").value();
    entry.m_strServerReserveIP = info.attribute("ReserveIP").value();
    entry.m_iServerPort = ReadPorts(info.attribute("Port").value());
    return entry;
}

// The address of a host: its lookup, else the entry's reserve address.
std::string AddressOf(const std::string& host, const VersionValidationScript::ServerInfo& entry) {
    std::string address = host.empty() ? std::string() : Util::GetHostAddresses(host);
    if (address.empty()) address = entry.m_strServerReserveIP;
    return address;
}

// The text says that the local version is below the server's and an update is to be offered.
void WarnUpgrade() { engine::Log::Warning("本地版本低于服务器版本，提示更新版本"); }

}  // namespace

int VersionValidationScript::ServerInfo::GetPort() {
    if (m_iServerPort.empty()) return 8008;
    // The index may stand one past the end after the previous call. With ports 8001 and 8002 the
    // calls give 8001, then 8002; the third finds index 2, resets it to 0 and gives 8001 again.
    if (currentUsedPortIndex < 0 || currentUsedPortIndex >= static_cast<int>(m_iServerPort.size()))
        currentUsedPortIndex = 0;
    return m_iServerPort[currentUsedPortIndex++];
}

VersionValidationScript& VersionValidationScript::Instance() {
    static VersionValidationScript s_instance;
    return s_instance;
}

bool VersionValidationScript::LoadData(const std::string& text) {
    try {
        // Base64, XXTEA under the version-file key, UTF-8 XML.
        std::string_view packed = text;
        while (!packed.empty() && std::isspace(static_cast<unsigned char>(packed.back())))
            packed.remove_suffix(1);
        while (!packed.empty() && std::isspace(static_cast<unsigned char>(packed.front())))
            packed.remove_prefix(1);
        const std::string xml = Util::DecryptData(packed, engine::Config::GetOr("VersionFileKey", ""));
        if (xml.empty()) throw std::runtime_error("the version file does not decipher");
        pugi::xml_document doc;
        if (const pugi::xml_parse_result parsed = doc.load_string(xml.c_str()); !parsed)
            throw std::runtime_error(std::string("the version file is no XML: ") + parsed.description());

        // Everything is read before anything is kept, so a damaged file changes nothing.
        const pugi::xml_node version = FirstByTag(doc, "AppVersion");
        if (!version) throw std::runtime_error("no AppVersion");
        const std::string value = version.attribute("Value").value();
        float fileVersion = 0.0f;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), fileVersion);
        // The whole value must be a number, so "1.11b" is refused. A plain "1.11" parses to the
        // same float as the literal 1.11f, which the equality test in ChosenEntry relies on.
        if (ec != std::errc() || end != value.data() + value.size())
            throw std::runtime_error("AppVersion \"" + value + "\" is no number");
        ServerInfo live = ReadEntry(doc, "Server");
        ServerInfo test = ReadEntry(doc, "TestServer");
        OtherInfo other;
        other.m_noticContent =
            FirstByTag(FirstByTag(doc, "OtherInformation"), "NoticeInfo").attribute("Content").value();

        // The first file's entries stay for the process, with their port rotation.
        m_fVersion = fileVersion;
        // A later file still replaces the version and the notice, so it can move the choice
        // between the two kept entries.
        if (m_serverInfo.empty()) {
            m_serverInfo.push_back(std::move(live));
            m_serverInfo.push_back(std::move(test));
        }
        m_otherInfo = std::move(other);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("VersionCheck Error ") + e.what());
        return false;
    }
}

VersionValidationScript::ServerInfo* VersionValidationScript::ChosenEntry(bool& needUpgrade) {
    needUpgrade = false;
    if (m_fVersion < 0.0f || m_serverInfo.size() < 2) return nullptr;
    if (m_fVersion > kClientVersion) {
        needUpgrade = true;
        return nullptr;
    }
    // A file version of 1.11 equals the client's and picks entry 0; 1.10 means the client is ahead
    // of the release and picks entry 1. A file version of 1.12 has already returned above.
    return &m_serverInfo[m_fVersion == kClientVersion ? 0 : 1];
}

std::string VersionValidationScript::GetHostAddress(const ServerInfo& entry) {
    return AddressOf(entry.m_strServerDomainName, entry);
}

std::string VersionValidationScript::GetURL(bool& needUpgrade) {
    ServerInfo* entry = ChosenEntry(needUpgrade);
    if (!entry) return {};
    const std::string address = GetHostAddress(*entry);
    // Tested before GetPort runs, so a failed lookup does not use up a port.
    if (address.empty()) return {};
    return "http://" + address + ":" + std::to_string(entry->GetPort()) + "/gameapi/qel.do";
}

std::string VersionValidationScript::GetAccountURL() {
    bool needUpgrade = false;
    const ServerInfo* entry = ChosenEntry(needUpgrade);
    if (needUpgrade) WarnUpgrade();
    if (!entry || entry->m_strAccountServerDomainNameAndPort.empty()) return {};
    return "http://" + entry->m_strAccountServerDomainNameAndPort + "/gameapi/ba.do";
}

std::string VersionValidationScript::GetChatURL() {
    bool needUpgrade = false;
    const ServerInfo* entry = ChosenEntry(needUpgrade);
    if (needUpgrade) WarnUpgrade();
    if (!entry) return {};
    const std::string& chat = entry->m_strChatServerDomainNameAndPort;
    const std::size_t colon = chat.rfind(':');
    // "chat:9001" splits at index 4 into the host to look up and ":9001", which is appended as it
    // stands. Without a colon, or with nothing before it, there is no address to build.
    if (colon == std::string::npos || colon == 0) return {};
    const std::string address = AddressOf(chat.substr(0, colon), *entry);
    if (address.empty()) return {};
    return "http://" + address + chat.substr(colon) + "/gameapi/qel.do";
}

}  // namespace VornQel
