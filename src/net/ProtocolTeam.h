#pragma once
// The team messages of the squad and hero screens: a hero's upgrade data, weapon and skill level-ups and
// breakthroughs, equipment level-up, unlock and wearing, buying a hero or a squad site and placing a hero.
// Each copies the staged selections into its own fields when it builds the body (every value as decimal
// text), so its reply is applied to what was selected then. The paid ones read the shortage keys before
// the code. An unreadable reply is logged and gives -1, keeping what was written before.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class ProtocolTeamLoadEquipmentInfo : public Protocol {
public:
    int _index = -1;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpWeapon : public Protocol {
public:
    int _index = -1;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpSkill : public Protocol {
public:
    int _index = -1;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpEquipment : public Protocol {
public:
    int _hindex = -1;
    int _type = 0;
    int _index = 0;  // 1-based position in the hero's tree of that kind
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamUseEquipment : public Protocol {
public:
    int _hindex = -1;
    int _type = 0;
    int _index = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamBuyHero : public Protocol {
public:
    int _index = 0;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Only writes the site the server placed the hero on; the squad screen moves the hero itself.
class ProtocolTeamEquipHero : public Protocol {
public:
    int _index = 0;
    int _teamSite = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamBuyTeamSite : public Protocol {
public:
    int _index = -1;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// _type 0 breaks the weapon's limit, 1 the skill's; any other value sends no "equipmentType" and its
// reply changes only the currencies.
class ProtocolTeamBreakthroughEquipment : public Protocol {
public:
    int _index = -1;
    int _type = 0;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamUnlockEquipment : public Protocol {
public:
    int _hindex = -1;
    int _type = 0;
    int _index = 0;
    int useCrystal = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
