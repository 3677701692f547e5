#pragma once
// The talent and evolution messages of the squad bonus page: the whole state of the page, a talent's
// level-up and unlock, an extra talent point, the reset of all talents, and an evolution's unlock and
// level-up (paid: the shortage keys are read before the code). They write the squad-attribute record of
// the player model, which the list load replaces and the others change in place; an item they address
// must exist. An unreadable reply is logged and gives -1, keeping what was written before.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class ProtocolTeamGetGeniusListsInfo : public Protocol {
public:
    static constexpr int kDefaultResetCostCrystal = 20;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpGenius : public Protocol {
public:
    int _index = -1;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamBuyGeniusPoint : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// A successful unlock opens the talent whatever the reply says of it.
class ProtocolTeamUnlockGenius : public Protocol {
public:
    int _index = -1;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamUnlockEvolution : public Protocol {
public:
    int _index = -1;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpEvolution : public Protocol {
public:
    int _index = -1;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Rebuilds the talents without their team-level requirement, which stays 0 until the next list load.
class ProtocolTeamResetGenius : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
