#pragma once
// Message classes of an older account scheme that the dispatcher does not hold: nothing in the running
// flow creates them. They read and write the device record; every reader returns -1 on any error and
// logs nothing of it. The system reply's server list is only logged: a reply never adds a server the
// client would then talk to under the transport key.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class ProtocolAccount : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
    std::string GetGameCenterAccountRequest();
    int GetGameCenterAccountResponse(const std::string& text);
    // Never logged: it carries the account token.
    std::string BindGameCenterAccountRequest();
    int BindGameCenterAccountResponse(const std::string& text);
    std::string UseGameCenterAccountRequest();
    int UseGameCenterAccountResponse(const std::string& text);
};

class ProtocolPlayerInfo : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
    std::string SetPlayerInfoRequest();
    int SetPlayerInfoResponse(const std::string& text);
};

class ProtocolSystem : public Protocol {
public:
    static constexpr const char* kGameName = "VornQel";
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
