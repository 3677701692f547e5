#pragma once
// The account server's messages: device login, registration, login with e-mail and password, and the
// password reminder. Each sends what the account service staged for it. The ones that carry a password
// (device-login reply, registration, login) are never logged, and their error lines quote nothing of
// the body.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class ProtocolAccountDeviceLogin : public Protocol {
public:
    std::string deviceId;  // as sent
    std::string tid, email, password;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Registration and login share their reply: the account id, then the sent e-mail and password.
class ProtocolAccountRegister : public Protocol {
public:
    std::string deviceId, email, password;  // as sent
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolAccountUserLogin : public ProtocolAccountRegister {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolAccountRemindEmailPassword : public Protocol {
public:
    std::string email;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
