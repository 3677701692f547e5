/*
 * Carries out the squad and hero screens' requests: staged selections from DataState go out as
 * JSON, and the answers land in the hero records, the squad sites and the player's currencies.
 * GetRequest must run before GetResponse on the same object, because the hero handlers find their
 * target by the index stored there. Reply handling goes through ReadReply with a lambda that
 * writes one field after another, so a ProtocolError thrown midway leaves the earlier writes in
 * place. Weapon and skill columns and the three equipment trees share one UpgradeData per hero,
 * which the load replaces and the other messages edit.
 */
#include "net/ProtocolTeam.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"

namespace VornQel {

using nlohmann::json;
using Paid = Protocol::Paid;

namespace {

// The body: "userId", "loginCode" and the given values as decimal text.
std::string Body(std::initializer_list<std::pair<const char*, int>> values) {
    // Assigning by key means that a value named like a member of UserBody would overwrite it. Hero
    // 3 goes out as "currHeroInBagList":"3", text and not a number.
    json body = Protocol::UserBody();
    for (const auto& [key, value] : values) body[key] = std::to_string(value);
    return body.dump();
}

// The shared pointer taken here ends with the call, so the returned reference lives only as long
// as the roster keeps the hero. Use it inside one reply handler and do not store it. A missing
// hero ends the reading by exception before anything of it is written.
PlayerData& Hero(int heroIndex) {
    const std::shared_ptr<PlayerData> hero = DataCenter::Save().GetPlayerData(heroIndex);
    if (!hero) throw ProtocolError("the roster has no hero " + std::to_string(heroIndex));
    return *hero;
}

// Creates the record on first use, so a level-up reply can be stored for a hero whose upgrade data
// was never loaded.
UpgradeData& Upgrades(PlayerData& hero) {
    if (!hero.upgradeData) hero.upgradeData = std::make_shared<UpgradeData>();
    return *hero.upgradeData;
}

// 0 helmets, 1 armour, any other kind ornaments.
Defined::EQUIP_TYPE KindOf(int type) {
    // Falls through to ornaments just as Tree does, so both functions agree on the kind: type 0
    // leads to helmsUpgrade, 1 to ArmorsUpgrade, and 2 or 7 to ornamentsUpgrade.
    if (type == 0) return Defined::EQUIP_TYPE::Head;
    if (type == 1) return Defined::EQUIP_TYPE::Body;
    return Defined::EQUIP_TYPE::Acc;
}

// Hands out the vector inside the record, not a copy, so writes through it change the hero's data.
// The reference must not be kept across a load, which puts a new UpgradeData in the hero.
std::vector<EquipUpgradeData>& Tree(UpgradeData& up, Defined::EQUIP_TYPE kind) {
    if (kind == Defined::EQUIP_TYPE::Head) return up.helmsUpgrade;
    if (kind == Defined::EQUIP_TYPE::Body) return up.ArmorsUpgrade;
    return up.ornamentsUpgrade;
}

// The item at a 1-based position of the tree.
EquipUpgradeData& TreeItem(std::vector<EquipUpgradeData>& tree, int position) {
    // The check comes before the subtraction because position 0 would turn into -1 and wrap to a
    // huge unsigned index. A tree of 5 items accepts 1 to 5, position 1 being tree[0]; an empty
    // tree refuses every position.
    if (position < 1 || position > static_cast<int>(tree.size()))
        throw ProtocolError("item " + std::to_string(position) + " is outside the equipment tree");
    return tree[static_cast<std::size_t>(position - 1)];
}

// Fills the item in place, member by member, so an entry that fails halfway leaves an existing
// item partly new. The reply's "power" goes to combat. The item's own index is overwritten too,
// but TreeItem looks only at the place in the vector.
void ReadItem(const json& entry, EquipUpgradeData& item) {
    item.index = Protocol::ReadNumber(entry, "index");
    item.equipIndex = Protocol::ReadNumber(entry, "equipIndex");
    item.level = Protocol::ReadNumber(entry, "level");
    item.maxLevel = Protocol::ReadNumber(entry, "maxLevel");
    item.state = static_cast<Defined::ItemState>(Protocol::ReadNumber(entry, "state"));
    item.unlockNeedTeamLevel = Protocol::ReadNumber(entry, "unlockNeedTeamLevel");
    item.needPreLevel = Protocol::ReadNumber(entry, "needPreLevel");
    item.cost = Protocol::ReadNumber(entry, "cost");
    item.costType = Protocol::ReadCostWord(entry, "costType");
    item.unlockMoney = Protocol::ReadNumber(entry, "unlockMoney");
    item.unlockHonor = Protocol::ReadNumber(entry, "unlockHonor");
    item.unlockCrystal = Protocol::ReadNumber(entry, "unlockCrystal");
    item.combat = Protocol::ReadNumber(entry, "power");
    item.canUpgrade = Protocol::ReadFlag(entry, "canUpgrade");
}

// Builds the tree aside, so the caller's assignment replaces the old one only after the whole
// array was read. The order of the array matters: its first entry becomes position 1 for TreeItem.
std::vector<EquipUpgradeData> ReadTree(const json& reply, std::string_view key) {
    std::vector<EquipUpgradeData> tree;
    for (const json& entry : Protocol::ReadArray(reply, key)) ReadItem(entry, tree.emplace_back());
    return tree;
}

// The weapon column of the level-up and breakthrough replies; the power only with the level-up.
void ReadWeapon(const json& reply, PlayerData& hero, bool withPower) {
    // Edits the existing record instead of starting a new one, which keeps the skill column and
    // the equipment trees.
    UpgradeData& up = Upgrades(hero);
    hero.weaponLevel = Protocol::ReadNumber(reply, "weaponLevel");
    hero.weaponMaxLevel = Protocol::ReadNumber(reply, "weaponMaxLevel");
    hero.weaponStar = Protocol::ReadNumber(reply, "weaponStar");
    up.weaponUpgradeCost = Protocol::ReadNumber(reply, "weaponUpgradeCost");
    up.weaponUpgradeCostType = Protocol::ReadCostWord(reply, "weaponUpgradeCostType");
    up.weaponBreakCostMoney = Protocol::ReadNumber(reply, "weaponBkMoney");
    up.weaponUBreakCostHonor = Protocol::ReadNumber(reply, "weaponBkHonor");
    up.weaponUBreakCostCrystal = Protocol::ReadNumber(reply, "weaponBkCrystal");
    up.weaponBkTeamLevel = Protocol::ReadNumber(reply, "weaponBkTeamLevel");
    if (withPower) up.weaponCombat = Protocol::ReadNumber(reply, "weaponPower");
    up.weaponCanUpgrade = Protocol::ReadFlag(reply, "weaponCanUpgrade");
    up.weaponCanBk = Protocol::ReadFlag(reply, "weaponCanBk");
}

// The skill column; the skill level-up reads no skill power.
void ReadSkill(const json& reply, PlayerData& hero) {
    // Since no power is read, skillCombat keeps the figure of the last
    // ProtocolTeamLoadEquipmentInfo reply.
    UpgradeData& up = Upgrades(hero);
    hero.skillLevel = Protocol::ReadNumber(reply, "skillLevel");
    hero.skillMaxLevel = Protocol::ReadNumber(reply, "skillMaxLevel");
    hero.skillStar = Protocol::ReadNumber(reply, "skillStar");
    up.skillUpgradeCost = Protocol::ReadNumber(reply, "skillUpgradeCost");
    up.skillUpgradeCostType = Protocol::ReadCostWord(reply, "skillUpgradeCostType");
    up.skillBreakCostMoney = Protocol::ReadNumber(reply, "skillBkMoney");
    up.skillBreakCostHonor = Protocol::ReadNumber(reply, "skillBkHonor");
    up.skillBreakCostCrystal = Protocol::ReadNumber(reply, "skillBkCrystal");
    up.skillBkTeamLevel = Protocol::ReadNumber(reply, "skillBkTeamLevel");
    up.skillCanUpgrade = Protocol::ReadFlag(reply, "skillCanUpgrade");
    up.skillCanBk = Protocol::ReadFlag(reply, "skillCanBk");
}

DataState& State() { return DataCenter::State(); }

}  // namespace

// ---- A hero's upgrade data ----

std::string ProtocolTeamLoadEquipmentInfo::GetRequest() {
    _index = State().selectHeroIndex();
    return Body({{"currHeroInBagList", _index}});
}

// Puts a new record in the hero before reading, so nothing of the old one survives, even if the
// reply turns out to be unreadable further on. Code that still holds the old shared pointer goes
// on seeing the old values.
int ProtocolTeamLoadEquipmentInfo::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamLoadEquipmentInfo", Paid::No, false, [this](const json& reply) {
        PlayerData& hero = Hero(_index);
        // The caps stay as the profile or the last level-up left them.
        hero.upgradeData = std::make_shared<UpgradeData>();
        UpgradeData& up = *hero.upgradeData;
        hero.weaponLevel = ReadNumber(reply, "weaponLevel");
        hero.weaponStar = ReadNumber(reply, "weaponStar");
        up.weaponUpgradeCost = ReadNumber(reply, "weaponUpgradeCost");
        up.weaponUpgradeCostType = ReadCostWord(reply, "weaponUpgradeCostType");
        up.weaponBreakCostMoney = ReadNumber(reply, "weaponBkMoney");
        up.weaponUBreakCostHonor = ReadNumber(reply, "weaponBkHonor");
        up.weaponUBreakCostCrystal = ReadNumber(reply, "weaponBkCrystal");
        up.weaponBkTeamLevel = ReadNumber(reply, "weaponBkTeamLevel");
        up.weaponCombat = ReadNumber(reply, "weaponPower");
        up.weaponCanUpgrade = ReadFlag(reply, "weaponCanUpgrade");
        up.weaponCanBk = ReadFlag(reply, "weaponCanBk");
        hero.skillLevel = ReadNumber(reply, "skillLevel");
        hero.skillStar = ReadNumber(reply, "skillStar");
        up.skillUpgradeCost = ReadNumber(reply, "skillUpgradeCost");
        up.skillUpgradeCostType = ReadCostWord(reply, "skillUpgradeCostType");
        up.skillBreakCostMoney = ReadNumber(reply, "skillBkMoney");
        up.skillBreakCostHonor = ReadNumber(reply, "skillBkHonor");
        up.skillBreakCostCrystal = ReadNumber(reply, "skillBkCrystal");
        up.skillBkTeamLevel = ReadNumber(reply, "skillBkTeamLevel");
        up.skillCombat = ReadNumber(reply, "skillPower");
        up.skillCanUpgrade = ReadFlag(reply, "skillCanUpgrade");
        up.skillCanBk = ReadFlag(reply, "skillCanBk");
        // Each tree is swapped in only once complete: if "helms" cannot be read, the armour tree
        // is already the new one, while helmets and ornaments stay as the fresh record made them.
        up.ArmorsUpgrade = ReadTree(reply, "armor");
        up.helmsUpgrade = ReadTree(reply, "helms");
        up.ornamentsUpgrade = ReadTree(reply, "ornaments");
    });
}

// ---- Paid steps on one hero: weapon and skill level-ups, buying ----

std::string ProtocolTeamPaidHero::GetRequest() {
    // Overwrites the index given to the constructor, which therefore counts only until the first
    // request is built.
    _index = State().selectHeroIndex();
    useCrystal = State().protocoUseCrystal();
    return Body({{"currHeroInBagList", _index}, {"useCrystal", useCrystal}});
}

// Runs the message's own reader first, then takes the hero's power and the currencies; if that
// reader throws, neither of the two is touched. The callback is captured by reference, so the
// lambda must not be kept beyond this call.
int ProtocolTeamPaidHero::ReadHeroReply(const std::string& text, const char* name,
                                        const std::function<void(const json&, PlayerData&)>& read) {
    return ReadReply(text, name, Paid::Yes, false, [this, &read](const json& reply) {
        PlayerData& hero = Hero(_index);
        read(reply, hero);
        hero.combat = ReadNumber(reply, "power");
        ReadPlayerCurrencies(reply, false);
    });
}

int ProtocolTeamLevelUpWeapon::GetResponse(const std::string& text) {
    return ReadHeroReply(text, "ProtocolTeamLevelUpWeapon",
                         [](const json& reply, PlayerData& hero) { ReadWeapon(reply, hero, true); });
}

int ProtocolTeamLevelUpSkill::GetResponse(const std::string& text) {
    return ReadHeroReply(text, "ProtocolTeamLevelUpSkill",
                         [](const json& reply, PlayerData& hero) { ReadSkill(reply, hero); });
}

// The new state is whatever the reply says; nothing here marks the hero as bought on its own
// account.
int ProtocolTeamBuyHero::GetResponse(const std::string& text) {
    return ReadHeroReply(text, "ProtocolTeamBuyHero", [](const json& reply, PlayerData& hero) {
        hero.state = static_cast<Defined::ItemState>(ReadInt(reply, "state"));
    });
}

// Assembled by hand because "equipmentType" is a word, while Body takes only integers. Hero 2 with
// _type 1 and no crystals sends "2", "skill" and "0" next to the user members.
std::string ProtocolTeamBreakthroughEquipment::GetRequest() {
    _index = State().selectHeroIndex();
    _type = static_cast<int>(State().selectEquipBreakType());
    useCrystal = State().protocoUseCrystal();
    json body = UserBody();
    body["currHeroInBagList"] = std::to_string(_index);
    if (_type == 0) body["equipmentType"] = "weapon";
    if (_type == 1) body["equipmentType"] = "skill";
    body["useCrystal"] = std::to_string(useCrystal);
    return body.dump();
}

// Chooses the column by the _type stored with the request. A breakthrough writes neither
// weaponCombat nor the hero's combat. Hero is called only inside the two branches, so with another
// _type a missing hero raises no error.
int ProtocolTeamBreakthroughEquipment::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamBreakthroughEquipment", Paid::Yes, false, [this](const json& reply) {
        if (_type == 0) ReadWeapon(reply, Hero(_index), false);
        if (_type == 1) ReadSkill(reply, Hero(_index));
        ReadPlayerCurrencies(reply, false);
    });
}

// ---- Equipment ----

std::string ProtocolTeamLevelUpEquipment::GetRequest() {
    _hindex = State().selectHeroIndex();
    _index = State().selectEquipIndex();
    _type = static_cast<int>(State().selectEquipType());
    useCrystal = State().protocoUseCrystal();
    return Body(
        {{"currHeroInBagList", _hindex}, {"type", _type}, {"index", _index}, {"useCrystal", useCrystal}});
}

// Works on the tree chosen by the stored _type. With _type 1 and _index 3 the levelled item is
// tree[2] of ArmorsUpgrade, and a position outside the tree stops the reading before any write to
// a piece or item.
int ProtocolTeamLevelUpEquipment::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamLevelUpEquipment", Paid::Yes, false, [this](const json& reply) {
        PlayerData& hero = Hero(_hindex);
        const Defined::EQUIP_TYPE kind = KindOf(_type);
        std::vector<EquipUpgradeData>& tree = Tree(Upgrades(hero), kind);
        // The worn piece's level, only when the levelled item is the one worn.
        const EquipUpgradeData& item = TreeItem(tree, _index);
        // Has to happen before the loop below, which may rewrite equipIndex of this very item. If
        // tree[2] has equipIndex 12 and the worn piece is 12 as well, the worn level follows the
        // reply; with another piece worn it stays.
        UserEquipData* worn = hero.equips.Find(kind);
        if (worn && worn->currEquipIndex == item.equipIndex)
            worn->currEquipLevel = ReadNumber(reply, "level");
        // The hero's new power.
        hero.combat = ReadNumber(reply, "power");
        // The tree items the level-up changed, for the hero page to redraw.
        if (reply.contains("equipments")) {
            // The list is cleared only when the reply carries "equipments"; without that member it
            // keeps its earlier content.
            std::vector<int>& updated = State().lsUpdatedEquipmentEquipIndexs;
            updated.clear();
            for (const json& entry : ReadArray(reply, "equipments")) {
                // The entry's "index" is a 1-based position again. The tree is never resized in
                // this loop, so the references into it stay valid. The equipIndex is noted after
                // ReadItem and is thus the new one.
                EquipUpgradeData& changed = TreeItem(tree, ReadNumber(entry, "index"));
                ReadItem(entry, changed);
                updated.push_back(changed.equipIndex);
            }
        }
        ReadPlayerCurrencies(reply, false);
        // Reached only when everything above was read. It withdraws the staged choice to pay with
        // crystals, so that it does not carry over to the next paid request.
        State().protocoUseCrystal(0);
    });
}

std::string ProtocolTeamUnlockEquipment::GetRequest() {
    _hindex = State().selectHeroIndex();
    _index = State().selectEquipIndex();
    _type = static_cast<int>(State().selectEquipType());
    useCrystal = State().protocoUseCrystal();
    return Body(
        {{"currHeroInBagList", _hindex}, {"type", _type}, {"index", _index}, {"useCrystal", useCrystal}});
}

// Only the item's state changes; its costs, level and canUpgrade stay as the last load or level-up
// wrote them.
int ProtocolTeamUnlockEquipment::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamUnlockEquipment", Paid::Yes, false, [this](const json& reply) {
        EquipUpgradeData& item = TreeItem(Tree(Upgrades(Hero(_hindex)), KindOf(_type)), _index);
        item.state = static_cast<Defined::ItemState>(ReadNumber(reply, "state"));
        ReadPlayerCurrencies(reply, false);
    });
}

std::string ProtocolTeamUseEquipment::GetRequest() {
    _hindex = State().selectHeroIndex();
    _index = State().selectEquipIndex();
    _type = static_cast<int>(State().selectEquipType());
    return Body({{"currHeroInBagList", _hindex}, {"type", _type}, {"index", _index}});
}

// The slot comes from the reply's "type", not from the _type that was sent, and is limited to 0 to
// 2 before the cast to the enum.
int ProtocolTeamUseEquipment::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamUseEquipment", Paid::No, false, [this](const json& reply) {
        // The kind names one of the three slots.
        const auto kind = static_cast<Defined::EQUIP_TYPE>(ReadNumberIn(reply, "type", 0, 2));
        // The piece is put together before the hero is touched, so an unreadable index or level
        // leaves the slot as it was.
        UserEquipData worn;
        worn.currEquipIndex = ReadNumber(reply, "equipIndex");
        worn.currEquipLevel = ReadNumber(reply, "level");
        PlayerData& hero = Hero(_hindex);
        hero.equips.Set(kind, worn);
        hero.combat = ReadNumber(reply, "power");
    });
}

// ---- Heroes and sites ----

std::string ProtocolTeamEquipHero::GetRequest() {
    _index = State().selectHeroIndex();
    _teamSite = State().selectTeamSiteIndex();
    return Body({{"currHeroInBagList", _index}, {"siteNum", _teamSite}});
}

// Takes the site from the answer without comparing it with _teamSite: after a request for site 2
// and a reply naming 4, the staged site is 4.
int ProtocolTeamEquipHero::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamEquipHero", Paid::No, false, [](const json& reply) {
        // The squad screen puts the hero on this site next, so it must be one of the five.
        State().selectTeamSiteIndex(ReadNumberIn(reply, "siteNum", 0, Defined::TEAM_SITE_MAX_COUNT - 1));
    });
}

std::string ProtocolTeamBuyTeamSite::GetRequest() {
    _index = State().selectTeamSiteIndex();
    useCrystal = State().protocoUseCrystal();
    return Body({{"siteIndex", _index}, {"useCrystal", useCrystal}});
}

int ProtocolTeamBuyTeamSite::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamBuyTeamSite", Paid::Yes, false, [](const json& reply) {
        // The site comes from the reply as well and is checked before it is used to look up the
        // record. The upper limit is exclusive: TEAM_SITE_MAX_COUNT itself is already refused.
        const int site = ReadInt(reply, "siteIndex");
        if (site < 0 || site >= Defined::TEAM_SITE_MAX_COUNT)
            throw ProtocolError("siteIndex " + std::to_string(site) + " is not a squad site");
        DataCenter::Save().GetTeamSiteData(site).state =
            static_cast<Defined::ItemState>(ReadInt(reply, "state"));
        ReadPlayerCurrencies(reply, false);
    });
}

}  // namespace VornQel
