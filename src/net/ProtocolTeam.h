#pragma once
// The team messages of the squad and hero screens: a hero's upgrade data, weapon and skill level-ups and
// breakthroughs, equipment level-up, unlock and wearing, buying a hero or a squad site and placing a hero.
// Each copies the staged selections into its own fields when it builds the body (every value as decimal
// text), so its reply is applied to what was selected then. The paid ones read the shortage keys before
// the code. An unreadable reply is logged and gives -1, keeping what was written before.
#include <functional>
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class PlayerData;

// A paid step on one hero of the bag: the staged hero and whether crystals pay; its reply gives the
// hero's new values, its power and the player's currencies.
class ProtocolTeamPaidHero : public Protocol {
public:
    explicit ProtocolTeamPaidHero(int index = -1) : _index(index) {}
    int _index;
    int useCrystal = 0;
    std::string GetRequest() override;

protected:
    int ReadHeroReply(const std::string& text, const char* name,
                      const std::function<void(const nlohmann::json&, PlayerData&)>& read);
};

class ProtocolTeamLoadEquipmentInfo : public Protocol {
public:
    int _index = -1;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpWeapon : public ProtocolTeamPaidHero {
public:
    int GetResponse(const std::string& text) override;
};

class ProtocolTeamLevelUpSkill : public ProtocolTeamPaidHero {
public:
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

class ProtocolTeamBuyHero : public ProtocolTeamPaidHero {
public:
    ProtocolTeamBuyHero() : ProtocolTeamPaidHero(0) {}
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
