/*
 * Builds the bodies of the arena requests and writes the replies into shared game state: the
 * static boards and target lists, the player's own arena record and the selected opponent's squad.
 * Each GetRequest takes its values from DataCenter when it is called; some keep one, such as the
 * target's id or the board's language, for the matching GetResponse, so one object has to serve
 * both, request first. The replies pass through ReadReply with a lambda that does the storing, and
 * the helpers throw ProtocolError on data they cannot take. The older messages share a few body
 * builders and pack the squad through ArenaTeamBlob.
 */
#include "net/ProtocolArena.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/GameBattle.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "data/UIConstant.h"
#include "data/UserData.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIArenaTeamDetailInfo.h"

namespace VornQel {

using nlohmann::json;
using Paid = Protocol::Paid;
using Detail = UtilUIArenaTeamDetailInfo::TargetPlayerDetailDataInfo;

namespace {

// The older family logs its reading errors at warning level with this prefix.
constexpr const char* kOlder = "----- ";  // the line reads "----- : " + the error

UserData& User() { return DataCenter::User(); }

// Creates the player's arena record on first use, so callers can take a reference without a null
// test. The reference points into the object that the user data holds and is good until that
// record is replaced.
PVP_Target& My() {
    if (!User().PVP_myData()) User().PVP_myData(std::make_shared<PVP_Target>());
    return *User().PVP_myData();
}

// Unlike My, this creates nothing: with no target selected there is nowhere to put the data, so
// the reply is refused.
PVP_Target& Opponent() {
    const std::shared_ptr<PVP_Target>& target = User().PVP_SelectTarget();
    if (!target) throw ProtocolError("no arena opponent is selected");
    return *target;
}

// The squad is made on first use and kept with the target. Later calls return the same object, so
// heroes, talents and evolutions stored by an earlier reply are still in it.
TeamData& OpponentTeam() {
    PVP_Target& target = Opponent();
    if (!target.team) target.team = std::make_shared<TeamData>();
    return *target.team;
}

// Reads one slot's nested object, for instance "helmetUseInfo", into the index and level of the
// worn piece. The object and both of its members are looked up even when nothing is worn.
UserEquipData ReadWorn(const json& entry, std::string_view key) {
    const json& use = Protocol::ReadObject(entry, key);
    UserEquipData worn;
    worn.currEquipIndex = Protocol::ReadNumber(use, "currEquipIndex");
    worn.currEquipLevel = Protocol::ReadNumber(use, "currEquipLevel");
    return worn;
}

// A board row; the contest board's rows carry no points.
std::shared_ptr<PVP_RankTargetData> ReadRow(const json& entry, bool points) {
    auto row = std::make_shared<PVP_RankTargetData>();
    row->userId = Protocol::ReadText(entry, "userId");
    row->userName = Protocol::ReadText(entry, "userName");
    row->rank = Protocol::ReadNumber(entry, "rank");
    row->teamLeaderIndex = Protocol::ReadNumber(entry, "teamLeaderIndex");
    row->teamLevel = Protocol::ReadNumber(entry, "teamLevel");
    row->rewardHonor = Protocol::ReadNumber(entry, "rewardHonor");
    row->rewardCrystal = Protocol::ReadNumber(entry, "rewardCrystal");
    row->rewardMoney = Protocol::ReadNumber(entry, "rewardMoney");
    // With points false, "point" is not looked up at all, so its absence is no error and
    // rewardPoint keeps its default.
    if (points) row->rewardPoint = Protocol::ReadNumber(entry, "point");
    return row;
}

// Fills one board, keyed by rank, and then the player's own row. The caller picks the table, but
// the own row has a single place that the rank and contest boards share, so it belongs to
// whichever board was read last.
void ReadBoard(const json& reply, engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>>& table,
               bool points) {
    // The old rows go before the new ones are read; if an entry throws, the table holds the rows
    // read up to that point.
    table.Clear();
    for (const json& entry : Protocol::ReadArray(reply, "ranks")) {
        // The row is passed to Add as a copy of the pointer because the error text below still
        // needs its rank. Two entries with rank 3 end in "rank 3 given twice".
        std::shared_ptr<PVP_RankTargetData> row = ReadRow(entry, points);
        if (!table.Add(row->rank, row))
            throw ProtocolError("rank " + std::to_string(row->rank) + " given twice");
    }
    // The own row is read into a local first, so an error in it or in the ranks above leaves the
    // previous one standing. A reply without "myRank" gives null, which then clears the old row.
    std::shared_ptr<PVP_RankTargetData> mine =
        reply.contains("myRank") ? ReadRow(Protocol::ReadObject(reply, "myRank"), points) : nullptr;
    UIConstant::s_statics.gMyRankDataInfo = std::move(mine);
}

// The older family's form of a player (the top list's without "rank").
std::shared_ptr<PVP_Target> ReadTarget(const json& entry, bool rank) {
    // When rank is false the member is not looked up and iRank keeps its default; the list
    // position is then the sole sign of the order.
    auto target = std::make_shared<PVP_Target>();
    target->sUUID = Protocol::ReadString(entry, "userId");
    target->sName = Protocol::ReadString(entry, "name");
    target->iFaceIndex = Protocol::ReadInt(entry, "faceIndex");
    target->iTeamLevel = Protocol::ReadInt(entry, "teamLevel");
    if (rank) target->iRank = Protocol::ReadInt(entry, "rank");
    target->iHonor = Protocol::ReadInt(entry, "honor");
    target->iPower = Protocol::ReadInt(entry, "power");
    target->iNextActionTime = Protocol::ReadInt(entry, "nextActionTime");
    target->iPowerCost = Protocol::ReadInt(entry, "powerCost");
    return target;
}

// The older family's body with the player's arena record and squad blob; `full` adds the action values.
std::string OlderBody(bool full) {
    // My() comes first so that the record exists even before any reply has filled it; its fields
    // then go out with whatever values a new record has.
    const PVP_Target& me = My();
    TeamData& team = DataCenter::Save().GetTeamData();
    // The squad's face is the hero on site 0. An empty site 0 is sent as face index 0 instead of
    // failing.
    const std::shared_ptr<PlayerData>& leader = team.teamSitesData[0].playerData;
    json body{{"userId", me.sUUID},
              {"name", me.sName},
              {"faceIndex", leader ? leader->heroIndex : 0},
              {"teamLevel", team.teamLevel},
              {"honor", me.iHonor},
              {"data", ArenaTeamBlob::Write(team)},
              {"loginCode", DataCenter::Save().loginCode()}};
    // Init sends these values along. Upload leaves them out and takes power and nextActionTime
    // from its reply instead.
    if (full) {
        body["power"] = me.iPower;
        body["nextActionTime"] = me.iNextActionTime;
        body["powerCost"] = me.iPowerCost;
        body["win"] = me.iWin;
    }
    return body.dump();
}

// The body shared by the older messages that need no more than the player's id and login code: the
// opponent search, the info query and the battle start.
std::string MyIdBody() {
    return json{{"userId", My().sUUID}, {"loginCode", DataCenter::Save().loginCode()}}.dump();
}

// Writes the whole hero, computed values as well as stored fields. Key case matters: "Combat" is
// the result of the method and "combat" is the stored field, and both go into the same object.
// ArenaTeamBlob::Read takes back just a part of this.
json HeroJson(const PlayerData& hero) {
    json equips = json::array();
    // The slot is written as its enum number, so renumbering EQUIP_TYPE would change the meaning
    // of blobs already written.
    for (const auto& [type, worn] : hero.equips)
        equips.push_back(json{{"type", static_cast<int>(type)},
                              {"currEquipIndex", worn.currEquipIndex},
                              {"currEquipLevel", worn.currEquipLevel}});
    // A hero without upgrade data still gets the "upgradeData" key, with null as its value, so the
    // shape of the record stays the same.
    json upgrade = nullptr;
    if (const UpgradeData* up = hero.upgradeData.get())
        upgrade = json{{"weaponUpgradeCost", up->weaponUpgradeCost},
                       {"weaponCombat", up->weaponCombat},
                       {"skillUpgradeCost", up->skillUpgradeCost},
                       {"skillCombat", up->skillCombat}};
    return json{{"Hp", hero.Hp()},
                {"Damage", hero.Damage()},
                {"Defense", hero.Defense()},
                {"Hit", hero.Hit()},
                {"CritRate", hero.CritRate()},
                {"Dodge", hero.Dodge()},
                {"Speed", hero.Speed()},
                {"Combat", hero.Combat()},
                {"heroIndex", hero.heroIndex},
                {"level", hero.level},
                {"exp", hero.exp},
                {"weaponLevel", hero.weaponLevel},
                {"weaponMaxLevel", hero.weaponMaxLevel},
                {"weaponStar", hero.weaponStar},
                {"skillLevel", hero.skillLevel},
                {"skillMaxLevel", hero.skillMaxLevel},
                {"skillStar", hero.skillStar},
                {"siteNum", hero.siteNum},
                {"isNew", hero.isNew},
                {"equips", equips},
                {"upgradeData", upgrade},
                {"state", static_cast<int>(hero.state)},
                {"unlockNeedTeamLevel", hero.unlockNeedTeamLevel},
                {"unlockCost", hero.unlockCost},
                {"costType", static_cast<int>(hero.costType)},
                {"combat", hero.combat}};
}

// One template serves talents and evolutions, whose keys are different enum types. Each pair
// becomes an object with the enum's number and the level, in the map's order.
template <class Map>
json LevelsJson(const Map& levels) {
    json out = json::array();
    for (const auto& [index, level] : levels)
        out.push_back(json{{"index", static_cast<int>(index)}, {"level", level}});
    return out;
}

}  // namespace

// ---- The blob ----

std::string ArenaTeamBlob::Write(const TeamData& team) {
    // Every site is written, an empty one with a null "playerData", so an element's position in
    // the array is its site index. Read depends on that: dropping empty sites here would move
    // later heroes to lower sites.
    json sites = json::array();
    for (const TeamSiteData& site : team.teamSitesData)
        sites.push_back(json{{"playerData", site.playerData ? HeroJson(*site.playerData) : json(nullptr)},
                             {"state", static_cast<int>(site.state)},
                             {"unlockSiteLevel", site.unlockSiteLevel},
                             {"unlockSitePrice", site.unlockSitePrice},
                             {"unlockSiteMoney", site.unlockSiteMoney}});
    // Read uses the sites, teamLevel and teamExp of this record; the maxima, talents and
    // evolutions are written but not taken back there.
    const json record{{"teamSitesData", sites},
                      {"teamLevel", team.teamLevel},
                      {"teamMaxLevel", team.teamMaxLevel},
                      {"teamExp", team.teamExp},
                      {"teamMaxExp", team.teamMaxExp},
                      {"talents", LevelsJson(team.talents)},
                      {"evolves", LevelsJson(team.evolves)}};
    std::string zipped;
    // Zip first, then encrypt. Unpack undoes the two steps in the opposite order, so a change to
    // either step has to be made in both methods. Encrypting first would also leave the zip step
    // little to shrink.
    Util::ZipString(record.dump(), zipped);
    return Util::EncryptData(zipped, Util::ENCRYPT_KEY());
}

// Undoes Write up to the parsed JSON and touches no squad, so a damaged blob is found before
// anything is stored.
json ArenaTeamBlob::Unpack(const std::string& blob) {
    std::string text;
    try {
        Util::UnZipString(Util::DecryptData(blob, Util::ENCRYPT_KEY()), text);
    } catch (const PackedTextError&) {
        // The packing error is turned into a ProtocolError so callers have one kind to deal with.
        // Parse stands outside the try block, and its own errors pass through unchanged.
        throw ProtocolError("the team data does not unpack");
    }
    return Protocol::Parse(text);
}

void ArenaTeamBlob::Read(const json& blob, TeamData& team) {
    // Experience and level are stored at once, before the sites are looked at; an error further
    // down does not take them back.
    team.teamExp = Protocol::ReadInt(blob, "teamExp");
    team.teamLevel = Protocol::ReadInt(blob, "teamLevel");
    const json& sites = Protocol::ReadArray(blob, "teamSitesData");
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const json& player = Protocol::Member(sites[i], "playerData");
        // A null player leaves the site as it is, including a hero put there earlier. The test
        // stands before the range check, so surplus empty sites are accepted: with five sites, a
        // sixth element is an error just when it holds a hero.
        if (player.is_null()) continue;
        if (i >= team.teamSitesData.size()) throw ProtocolError("teamSitesData names a site past site 4");
        // A new object replaces the hero instead of changing the old one, so other holders of the
        // old pointer see no change and members not read here start from their defaults.
        auto hero = std::make_shared<PlayerData>();
        hero->heroIndex = Protocol::ReadInt(player, "heroIndex");
        hero->level = Protocol::ReadInt(player, "level");
        hero->exp = Protocol::ReadInt(player, "exp");
        hero->weaponLevel = Protocol::ReadInt(player, "weaponLevel");
        hero->skillLevel = Protocol::ReadInt(player, "skillLevel");
        hero->siteNum = Protocol::ReadInt(player, "siteNum");
        hero->isNew = Protocol::ReadBoolean(player, "isNew");
        // The hero is put on its site after all its members have been read, so a site does not end
        // up with a half-read one.
        team.teamSitesData[i].playerData = std::move(hero);
    }
}

// ---- Opponents ----

std::string ProtocolArenaSearchPVPUsers::GetRequest() { return UserBody().dump(); }

int ProtocolArenaSearchPVPUsers::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolArenaSearchPVPUsers", Paid::No, false, [](const json& reply) {
        // The three figures of the player are stored before the list is read, so they are kept
        // even if an entry further down is refused.
        UtilUIArenaMainScreenInfo::s_statics.gMyRank = ReadNumber(reply, "rank");
        UtilUIArenaMainScreenInfo::s_statics.gMyReward = ReadNumber(reply, "reward");
        UtilUIArenaMainScreenInfo::s_statics.gMyLeftRewardTime = ReadLong(reply, "leftRewardTime");
        const json& users = ReadArray(reply, "users");
        // The targets are gathered in a local list and moved over in one step at the end; a bad
        // entry leaves the previous opponents on the screen's list.
        std::vector<std::shared_ptr<PVP_Target>> targets;
        for (const json& entry : users) {
            auto target = std::make_shared<PVP_Target>();
            target->sUUID = ReadText(entry, "userId");
            target->sName = ReadText(entry, "name");
            target->iRank = ReadNumber(entry, "rank");
            target->iFaceIndex = ReadNumber(entry, "leaderIndex");
            // The target's team stays unset here; OpponentTeam makes it once the squad of a
            // selected target is read.
            targets.push_back(std::move(target));
        }
        UIConstant::s_statics.gLSTargetAreanData = std::move(targets);
    });
}

std::string ProtocolArenaLoadProfile::GetRequest() {
    // The id is kept because the reply handler stamps it on every row. Reading the selection again
    // there could name another player if it had changed in the meantime. No selection is sent as
    // an empty id.
    _uuid = DataCenter::State().selectArenaTargetUUId().value_or("");
    return json{{"userId", _uuid}, {"loginCode", DataCenter::Save().loginCode()}}.dump();
}

int ProtocolArenaLoadProfile::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolArenaLoadProfile", Paid::No, false, [this](const json& reply) {
        const json& heroes = ReadArray(reply, "heroes");
        std::vector<Detail> details;
        // One row per hero. The squad's name and power come from the reply itself and are repeated
        // in each row, so a reply with no heroes yields an empty list and those two members are
        // not read at all.
        for (const json& entry : heroes) {
            // The reference stays good for this pass, since the vector grows again no sooner than
            // the next one.
            Detail& d = details.emplace_back();
            d.teamName = ReadText(reply, "userName");
            d.teamCombat = ReadNumber(reply, "teamPower");
            d.userId = _uuid;
            d.heroIndex = ReadNumber(entry, "heroIndex");
            d.weaponStar = ReadNumber(entry, "weaponStar");
            d.weaponLevel = ReadNumber(entry, "weaponLevel");
            d.weaponMaxLevel = ReadNumber(entry, "weaponMaxLevel");
            d.skillStar = ReadNumber(entry, "skillStar");
            d.siteNum = ReadNumber(entry, "siteNum");
            d.state = ReadNumber(entry, "state");
            d.combat = ReadNumber(entry, "power");
            // The reply nests each slot's index and level, while the detail row holds them flat,
            // so each pair is read as a whole and then spread over two fields.
            const UserEquipData helmet = ReadWorn(entry, "helmetUseInfo");
            const UserEquipData armour = ReadWorn(entry, "armorUseInfo");
            const UserEquipData ornament = ReadWorn(entry, "ornamentUseInfo");
            d.helmsEquipIndex = helmet.currEquipIndex;
            d.helmsEquipLevel = helmet.currEquipLevel;
            d.armorEquipIndex = armour.currEquipIndex;
            d.armorEquipLevel = armour.currEquipLevel;
            d.ornamentEquipIndex = ornament.currEquipIndex;
            d.ornamentEquipLevel = ornament.currEquipLevel;
        }
        UIConstant::s_statics.gLSTargetDetailData = std::move(details);
    });
}

std::string ProtocolArenaStartPVP::GetRequest() {
    _rank = DataCenter::State().selectArenaTargetRank();
    json body = UserBody();
    // The rank travels as decimal text: rank 12 is sent as "12", not as a JSON integer.
    body["rank"] = std::to_string(_rank);
    return body.dump();
}

// Stores straight into the selected opponent's squad, in the order level, talents, evolutions,
// heroes. What was stored before an error stays, so a failed reply can leave the squad partly
// filled.
int ProtocolArenaStartPVP::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolArenaStartPVP", Paid::No, false, [](const json& reply) {
        TeamData& team = OpponentTeam();
        team.teamExp = ReadInt(reply, "teamExp");
        team.teamLevel = ReadInt(reply, "teamLevel");
        for (const json& entry : ReadArray(reply, "geniusList")) {
            const auto index =
                static_cast<TeamSpecialAttribute::TeamAttributeType>(ReadNumber(entry, "index"));
            // Add refuses a key the map already has, and the reply is then rejected instead of one
            // level quietly replacing another.
            if (!team.talents.Add(index, ReadNumber(entry, "level")))
                throw ProtocolError("a talent is given twice or held already");
        }
        for (const json& entry : ReadArray(reply, "evolutionList")) {
            const auto index =
                static_cast<TeamSpecialAttribute::TeamAttributeEvolveType>(ReadNumber(entry, "index"));
            if (!team.evolves.Add(index, ReadNumber(entry, "level")))
                throw ProtocolError("an evolution is given twice or held already");
        }
        const json& heroes = ReadArray(reply, "heroes");
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            // Heroes are placed by their position in the list, not by their "siteNum", which is
            // just copied into the hero. Positions 0 to 4 have a site; a sixth hero throws after
            // the first five are in place.
            if (i >= team.teamSitesData.size()) throw ProtocolError("more than five heroes");
            auto hero = std::make_shared<PlayerData>();
            hero->heroIndex = ReadInt(heroes[i], "heroIndex");
            hero->weaponLevel = ReadInt(heroes[i], "weaponLevel");
            hero->skillLevel = ReadInt(heroes[i], "skillLevel");
            hero->siteNum = ReadInt(heroes[i], "siteNum");
            // The three slots are read for each hero, so a reply that leaves one out is refused
            // and that hero is not placed.
            hero->equips.Set(Defined::EQUIP_TYPE::Head, ReadWorn(heroes[i], "helmetUseInfo"));
            hero->equips.Set(Defined::EQUIP_TYPE::Body, ReadWorn(heroes[i], "armorUseInfo"));
            hero->equips.Set(Defined::EQUIP_TYPE::Acc, ReadWorn(heroes[i], "ornamentUseInfo"));
            team.teamSitesData[i].playerData = std::move(hero);
        }
    });
}

// ---- Boards ----

std::string ProtocolArenaGetRankList::GetRequest() {
    // Kept so that the reply goes to the board that was asked for, even if the player picks
    // another language while waiting.
    _language = DataCenter::State().selectArenaRankTypeByLanguage().value_or("");
    json body = UserBody();
    body["local"] = _language;
    return body.dump();
}

int ProtocolArenaGetRankList::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolArenaGetRankList", Paid::No, false, [this](const json& reply) {
        ReadBoard(reply,
                  _language == "global" ? UIConstant::s_statics.gDictRankGlobalTargetData
                                        : UIConstant::s_statics.gDictRankLocalTargetData,
                  true);
    });
}

std::string ProtocolArenaGetTopList::GetRequest() { return UserBody().dump(); }

int ProtocolArenaGetTopList::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolArenaGetTopList", Paid::No, false, [](const json& reply) {
        // The contest rows have no points, hence false; reading them with true would fail on the
        // missing "point".
        ReadBoard(reply, UIConstant::s_statics.gDictTopTargetData, false);
    });
}

// ---- The older family ----

std::string ProtocolPVPInit::GetRequest() { return OlderBody(true); }

int ProtocolPVPInit::GetResponse(const std::string& text) {
    // Init sends the full record but takes back nothing but the rank; the other values stay as
    // they were.
    return ReadReply(text, kOlder, Paid::No, true,
                     [](const json& reply) { My().iRank = ReadInt(reply, "rank"); });
}

std::string ProtocolPVPUpload::GetRequest() { return OlderBody(false); }

int ProtocolPVPUpload::GetResponse(const std::string& text) {
    return ReadReply(text, kOlder, Paid::No, true, [](const json& reply) {
        // All three are read into locals before any is stored, so a reply lacking one of them
        // leaves the record unchanged.
        const int rank = ReadInt(reply, "rank");
        const int power = ReadInt(reply, "power");
        const int next = ReadInt(reply, "nextActionTime");
        My().iRank = rank;
        My().iPower = power;
        My().iNextActionTime = next;
    });
}

std::string ProtocolPVPSearchUsers::GetRequest() { return MyIdBody(); }

int ProtocolPVPSearchUsers::GetResponse(const std::string& text) {
    return ReadReply(text, kOlder, Paid::No, true, [](const json& reply) {
        // The list is looked up before the old targets are dropped: a reply without "users" keeps
        // them, while a bad entry later on leaves those added before it.
        const json& users = ReadArray(reply, "users");
        User().RemoveAllTarget();
        for (const json& entry : users) User().PVP_AddTarget(ReadTarget(entry, true));
    });
}

std::string ProtocolPVPGetData::GetRequest() {
    // With no target selected the request still goes out, with an empty id; storing the reply then
    // fails in OpponentTeam.
    const std::shared_ptr<PVP_Target>& target = User().PVP_SelectTarget();
    return json{{"userId", target ? target->sUUID : std::string()},
                {"loginCode", DataCenter::Save().loginCode()}}
        .dump();
}

int ProtocolPVPGetData::GetResponse(const std::string& text) {
    return ReadReply(text, "warning!! ---  ", Paid::No, true, [](const json& reply) {
        // The blob is unpacked and parsed before the opponent's team is fetched, so text that does
        // not unpack neither creates nor changes a squad.
        const json blob = ArenaTeamBlob::Unpack(ReadString(reply, "data"));
        ArenaTeamBlob::Read(blob, OpponentTeam());
    });
}

std::string ProtocolPVPGetInfo::GetRequest() { return MyIdBody(); }

int ProtocolPVPGetInfo::GetResponse(const std::string& text) {
    return ReadReply(text, kOlder, Paid::No, true, [](const json& reply) {
        // Here each value is stored as soon as it is read, unlike in the upload reply; after an
        // error the values before the missing member are already the new ones.
        PVP_Target& me = My();
        me.iRank = ReadInt(reply, "rank");
        me.iPower = ReadInt(reply, "power");
        me.iNextActionTime = ReadInt(reply, "nextActionTime");
        me.iPowerCost = ReadInt(reply, "powerCost");
        // The settlement time is kept in the user data, not in the player's arena record like its
        // neighbours.
        User().PVP_SettleTime(ReadInt(reply, "settleTime"));
        me.iWin = ReadInt(reply, "win");
    });
}

std::string ProtocolPVPBattleStart::GetRequest() { return MyIdBody(); }

int ProtocolPVPBattleStart::GetResponse(const std::string& text) {
    // The reply has no content to store, so the handler is empty and just the code counts.
    const int code = ReadReply(text, kOlder, Paid::No, true, [](const json&) {});
    return code == 0 ? -1 : code;
}

std::string ProtocolPVPBattleEnd::GetRequest() {
    // Without a selected target the result is still reported, with 0 as the target's rank.
    const std::shared_ptr<PVP_Target>& target = User().PVP_SelectTarget();
    // The battle's end state less Win (3): Win 0, Failed 1, Retreat 2; without a battle, the staged result.
    const GameBattle* battle = GameBattle::Instance();
    // A running battle takes precedence over the staged result. The subtraction relies on Win,
    // Failed and Retreat following each other in the enum, and a state below Win would give a
    // negative number, 2 - 3 = -1 for instance, so the body has to be built once the battle has
    // ended.
    const int result = battle
                           ? static_cast<int>(battle->GameState()) - static_cast<int>(GameBattle::State::Win)
                           : static_cast<int>(DataCenter::State().battleResult());
    return json{{"userId", My().sUUID},
                {"targetRank", target ? target->iRank : 0},
                {"battleResult", result},
                {"loginCode", DataCenter::Save().loginCode()}}
        .dump();
}

int ProtocolPVPBattleEnd::GetResponse(const std::string& text) {
    return ReadReply(text, kOlder, Paid::No, true, [](const json&) {});
}

// Needs no player id, so My() is not called and no arena record comes into being here.
std::string ProtocolPVPGetTops::GetRequest() {
    return json{{"loginCode", DataCenter::Save().loginCode()}}.dump();
}

int ProtocolPVPGetTops::GetResponse(const std::string& text) {
    return ReadReply(text, kOlder, Paid::No, true, [](const json& reply) {
        // Looked up before the clear, so a reply without "tops" keeps the old list. The entries
        // have no rank, hence false below; their order in the list is the server's.
        const json& tops = ReadArray(reply, "tops");
        User().PVP_TopList.clear();
        for (const json& entry : tops) User().PVP_TopList.push_back(ReadTarget(entry, false));
    });
}

}  // namespace VornQel
