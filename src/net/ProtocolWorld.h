#pragma once
// The world and battle messages: the world progress load, the reward preview of the chosen level, the
// battle result and the revive during a battle. Each builds its body from the shared state at send time
// and reads its reply in the listed order, writing as it reads; an unreadable reply (also a star or world
// index outside the progress, a star count outside 16 bits, a kill time that is no finite number) stops
// the reading with -1 and leaves what was written.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class ProtocolGetWorldNodesData : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolGetLevelRewardData : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Sent by the battle controller without a callback: a refusal is shown through the dialog layer at once.
class ProtocolBattleResultData : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolBattleRevive : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
