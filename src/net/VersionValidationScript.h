#pragma once
// The version file's reader, one for the whole process: the version of the current release, the live
// and test server entries, and the notice shown at boot. The entries of the first file read are kept for
// the process with their port rotation, so every boot of one process takes the next game server port.
#include <string>
#include <vector>

namespace VornQel {

class VersionValidationScript {
public:
    // The client's own version, compared with the file's.
    static constexpr float kClientVersion = 1.11f;

    class ServerInfo {
    public:
        std::string m_strServerDomainName;
        std::string m_strServerReserveIP;
        std::string m_strAccountServerDomainNameAndPort;
        std::string m_strChatServerDomainNameAndPort;
        std::vector<int> m_iServerPort;
        int currentUsedPortIndex = 0;

        // The next port of the list, wrapping round; 8008 when the entry names none.
        int GetPort();
    };

    struct OtherInfo {
        std::string m_noticContent;
    };

    static VersionValidationScript& Instance();

    float m_fVersion = -1.0f;
    // 0: the live servers, 1: the test servers, both from the first file read.
    std::vector<ServerInfo> m_serverInfo;
    OtherInfo m_otherInfo;

    // Deciphers and reads the file. A file that does not decipher or parse, or lacks the version or an
    // entry, is logged and changes nothing; false then.
    bool LoadData(const std::string& text);

    // "http://" + the game host's address + ":" + the next port + "/gameapi/qel.do". Empty, with
    // needUpgrade set, when the file names a newer release; empty when no file was read or the entry has
    // no address.
    std::string GetURL(bool& needUpgrade);
    std::string GetAccountURL();
    std::string GetChatURL();
    // The first address of a lookup of the game host, else the entry's reserve address; empty when
    // neither gives one.
    static std::string GetHostAddress(const ServerInfo& entry);

private:
    VersionValidationScript() = default;
    // The entry for this client's version; nullptr when a newer release is needed or none is known.
    ServerInfo* ChosenEntry(bool& needUpgrade);
};

}  // namespace VornQel
