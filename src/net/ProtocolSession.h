#pragma once
// The session and profile messages: configuration version exchange, server clock, profile load, first
// name, file request, login report, tutorial step, player creation and heartbeat. Each builds its body
// from the shared state at send time and reads its reply in the listed order, writing as it reads; an
// unreadable reply stops the reading with -1 and leaves what was written.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class PlayerData;

class ProtocolGetServerConfigs : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolGetServerTime : public Protocol {
public:
    int GetResponse(const std::string& text) override;
};

class ProtocolPlayerData : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolCreatePlayerData : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolNoticeLoadFile : public Protocol {
public:
    std::string fileName;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolLogin : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolLesson : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolCreateUser : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolHeartBeat : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
