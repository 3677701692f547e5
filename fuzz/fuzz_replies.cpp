// Every registered reply reader from arbitrary input, on a loaded player model. The first byte picks the
// request type's row of the registry, the second how the rest is used: even, the rest is the reply text
// itself; odd, the rest drives changes of that type's typical reply (the loopback player's, or a sample
// here for the session, world and account replies): members removed, retyped, emptied or given out of
// range values. A reader returns 0, -1 or a refusal code and never crashes; anything else is a finding.
//
// The model is built once and every input starts from a deep copy of it: rebuilding it per input cost
// four fifths of each run.
//
// With QEL_FUZZ_SEEDS=DIR set, it writes the typical replies as seeds into DIR instead and exits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/LevelDropData.h"
#include "data/UserData.h"
#include "loopback/LoopbackPlayer.h"
#include "net/HttpRequestHandle.h"
#include "net/ProtocolArena.h"
#include "net/ProtocolSession.h"
#include "net/ProtocolTalent.h"
#include "net/ProtocolTeam.h"

namespace {

using nlohmann::json;
using VornQel::DataCenter;
using VornQel::HttpRequestHandle;

// The replies the loopback player does not give.
json SampleReply(HttpRequestHandle::RequestType type) {
    using RT = HttpRequestHandle::RequestType;
    const json world = {{"code", "0"},
                        {"worldNodeIndex", 0},
                        {"worldNodes", json::array({{{"modeProgress", 1},
                                                     {"normalProgress", 2},
                                                     {"hardProgress", 0},
                                                     {"hellProgress", 0},
                                                     {"normalStars", {3, 1, 0}},
                                                     {"hardStars", json::array()},
                                                     {"hellStars", json::array()}}})}};
    switch (type) {
        case RT::GET_SERVERCONFIGS:
            return {{"code", "0"},
                    {"result",
                     json::array({{{"name", "loadingTips"}, {"version", "2"}, {"content", "<Tips/>"}}})}};
        case RT::GET_SERVERTIME:
            return {{"code", "0"}, {"serverTime", 1700000000}};
        case RT::CreatePlayerData:
            return {{"code", "0"},
                    {"lesson", "3"},
                    {"money", 1},
                    {"crystal", 2},
                    {"honor", 3},
                    {"teamLevel", 1},
                    {"teamMaxLevel", 9},
                    {"teamExp", 0},
                    {"teamMaxExp", 10},
                    {"teamSites", json::array()},
                    {"heroes", json::array()},
                    {"stuffs", json::array()},
                    {"geniusList", json::array()},
                    {"evolutionList", json::array()}};
        case RT::Get_WorldNodeList:
            return world;
        case RT::Get_LevelReward:
            return {{"code", "0"},          {"monsterlevel", 3},
                    {"money", 1},           {"exp", 2},
                    {"honor", 3},           {"extraHonor", 0},
                    {"extraMoney", 0},      {"extraCrystal", 0},
                    {"battlepoints", 100},  {"stuffs", json::array({{{"stuffIndex", 1}, {"stuffCount", 2}}})},
                    {"killTime", "30.5"},   {"dropGoldenMonster", "1"},
                    {"dropMoney", "5"},     {"dropCrystal", "1"},
                    {"allReviveTimes", "3"}};
        case RT::BattleResult: {
            json reply = world;
            reply.update(json{{"stars", "2"},
                              {"exp", "5"},
                              {"teamLevel", "2"},
                              {"teamMaxExp", 20},
                              {"money", "10"},
                              {"crystal", "1"},
                              {"honor", "2"},
                              {"rewardExp", "1"},
                              {"rewardMoney", "2"},
                              {"rewardCrystal", "0"},
                              {"rewardHonor", "0"},
                              {"unlockInfos", {"unlockHero"}}});
            return reply;
        }
        case RT::Http_LoadFile:
            return {{"code", "0"}, {"content", "notice"}};
        case RT::CreateUser:
            return {{"code", "0"}, {"loginCode", "LC-2"}};
        case RT::HeartBeat:
            return {{"code", "0"}, {"newAchievement", "1"}, {"unreadMsgs", 2}};
        case RT::BattleRevive:
            return {
                {"code", "0"}, {"money", "1"}, {"crystal", "2"}, {"honor", "3"}, {"nextReviveCrystal", "10"}};
        case RT::Account_DeviceLogin:
            return {{"code", "0"}, {"tid", "u-1"}, {"email", ""}, {"password", ""}};
        case RT::Account_Register:
        case RT::Account_UserLogin:
            return {{"code", "0"}, {"tid", "u-1"}};
        default:
            return {{"code", "0"}};
    }
}

struct Row {
    const HttpRequestHandle::Registration* registration;
    std::string reply;  // the typical reply text
    json document;      // the same, parsed once: an input copies it instead of parsing it again
};

qeltest::LoopbackPlayer& Player() {
    static qeltest::LoopbackPlayer s_player;
    return s_player;
}

std::vector<Row>& Rows() {
    static std::vector<Row> s_rows = [] {
        std::vector<Row> rows;
        const std::vector<std::string> actions = Player().GameActions();
        const std::vector<std::string> chat = Player().ChatActions();
        for (const auto& registration : HttpRequestHandle::Registry()) {
            const std::string action = registration.action;
            const bool answered = std::find(actions.begin(), actions.end(), action) != actions.end() ||
                                  std::find(chat.begin(), chat.end(), action) != chat.end();
            json request = {{"currHeroInBagList", "1"}, {"type", "0"},       {"index", "1"},
                            {"siteNum", "0"},           {"siteIndex", "2"},  {"rank", "118"},
                            {"userId", "op-1"},         {"local", "global"}, {"questId", "q-1"},
                            {"iapId", "offer-1"},       {"msgIds", {"m-1"}}, {"equipmentType", "weapon"},
                            {"useCrystal", "1"}};
            std::string text =
                (answered ? Player().Answer(action, request) : SampleReply(registration.type)).dump();
            json document = json::parse(text);
            rows.push_back({&registration, std::move(text), std::move(document)});
        }
        return rows;
    }();
    return s_rows;
}

// The player model every input starts from: the loopback player's profile, talent page and the first
// hero's upgrade data, with the selections the messages copy. Built once; each input starts from a deep
// copy of it, so that a reply that changes a record in place leaves the next input's model untouched.
void BuildModel() {
    qeltest::LoopbackPlayer& player = Player();
    VornQel::ProtocolPlayerData().GetResponse(
        player.Answer("userHandler.loadProfile", json::object()).dump());
    VornQel::ProtocolTeamGetGeniusListsInfo().GetResponse(
        player.Answer("userHandler.listGeniusInfos", json::object()).dump());
    VornQel::DataState& state = DataCenter::State();
    state.selectHeroIndex(1);
    state.selectEquipIndex(1);
    state.selectEquipType(VornQel::Defined::EQUIP_TYPE::Head);
    state.selectTalentIndex(0);
    state.selectEvolveIndex(0);
    state.selectTeamSiteIndex(1);
    state.selectArenaTargetUUId("op-1");
    state.selectArenaRankTypeByLanguage("global");
    state.selectAchievementId("q-1");
    state.selectMailMessageIDS = std::vector<std::string>{"m-1"};
    VornQel::ProtocolTeamLoadEquipmentInfo info;
    info.GetRequest();
    info.GetResponse(player.Answer("userHandler.loadEquipmentInfo", {{"currHeroInBagList", "1"}}).dump());
    auto target = std::make_shared<VornQel::PVP_Target>();
    target->sUUID = "op-1";
    DataCenter::User().PVP_SelectTarget(target);
}

template <typename T>
std::shared_ptr<T> Copy(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}

using HeroCopies = std::map<const VornQel::PlayerData*, std::shared_ptr<VornQel::PlayerData>>;

// A team whose sites point at the copies of the heroes they held (a hero of no roster is copied alone).
std::shared_ptr<VornQel::TeamData> CopyTeam(const std::shared_ptr<VornQel::TeamData>& team,
                                            HeroCopies& heroes) {
    std::shared_ptr<VornQel::TeamData> copy = Copy(team);
    if (!copy) return copy;
    for (VornQel::TeamSiteData& site : copy->teamSitesData) {
        if (!site.playerData) continue;
        auto found = heroes.find(site.playerData.get());
        if (found == heroes.end()) {
            std::shared_ptr<VornQel::PlayerData> hero = Copy(site.playerData);
            hero->upgradeData = Copy(hero->upgradeData);
            found = heroes.emplace(site.playerData.get(), hero).first;
        }
        site.playerData = found->second;
    }
    return copy;
}

std::shared_ptr<VornQel::PVP_Target> CopyTarget(const std::shared_ptr<VornQel::PVP_Target>& target,
                                                HeroCopies& heroes) {
    std::shared_ptr<VornQel::PVP_Target> copy = Copy(target);
    if (copy) copy->team = CopyTeam(copy->team, heroes);
    return copy;
}

// Puts the shared model back to the state `model` holds, sharing no record with it.
void Restore(const VornQel::DataSave& save, const VornQel::DataState& state, const VornQel::UserData& user) {
    VornQel::DataSave& live = DataCenter::Save();
    live = save;
    HeroCopies heroes;
    for (std::shared_ptr<VornQel::PlayerData>& hero : live.m_heroes) {
        const VornQel::PlayerData* original = hero.get();
        hero = Copy(hero);
        if (!hero) continue;
        hero->upgradeData = Copy(hero->upgradeData);
        heroes.emplace(original, hero);
    }
    live.m_teamData = CopyTeam(live.m_teamData, heroes);
    for (auto& progress : live.m_gameProgress) progress = Copy(progress);
    live.teamAttributeSaveData = Copy(live.teamAttributeSaveData);
    for (auto& [index, item] : live.GetBagData().otherItems) item = Copy(item);
    if (std::shared_ptr<VornQel::LevelDropData> drop = Copy(live.selectLevelDropData())) {
        for (auto& item : drop->stuffs) item = Copy(item);
        live.selectLevelDropData(std::move(drop));
    }
    DataCenter::State() = state;
    VornQel::UserData& liveUser = DataCenter::User();
    liveUser = user;
    liveUser.PVP_myData(CopyTarget(liveUser.PVP_myData(), heroes));
    liveUser.PVP_SelectTarget(CopyTarget(liveUser.PVP_SelectTarget(), heroes));
    for (auto& target : liveUser.PVP_TargetList) target = CopyTarget(target, heroes);
    for (auto& target : liveUser.PVP_TopList) target = CopyTarget(target, heroes);
}

void LoadModel() {
    struct Model {
        VornQel::DataSave save;
        VornQel::DataState state;
        VornQel::UserData user;
    };
    static const std::unique_ptr<Model> s_model = [] {
        BuildModel();
        auto model =
            std::make_unique<Model>(Model{DataCenter::Save(), DataCenter::State(), DataCenter::User()});
        return model;
    }();
    Restore(s_model->save, s_model->state, s_model->user);
}

// Every value of the document, in a walk of every member and element.
void Walk(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (value.is_object() || value.is_array())
        for (auto& child : value) Walk(child, values);
}

// The values are listed once; a change moves or replaces only values under the one it changes, so only
// those are listed again, and a long input does not walk the whole document once more per change.
void Mutate(json& reply, const std::uint8_t* data, std::size_t size) {
    std::vector<json*> values;
    Walk(reply, values);
    std::vector<json*> under;
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        const std::size_t n =
            (static_cast<std::size_t>(data[i + 1]) | (static_cast<std::size_t>(data[i + 2]) << 8)) %
            values.size();
        json* target = values[n];
        under.clear();
        Walk(*target, under);
        const std::size_t before = under.size();
        switch (data[i] % 12) {
            case 0:
                *target = nullptr;
                break;
            case 1:
                *target = static_cast<int>(data[i + 1]) - 128;
                break;
            case 2:
                *target = std::to_string(data[i + 2]);
                break;
            case 3:
                *target = "x" + std::to_string(data[i + 1]);
                break;
            case 4:
                *target = static_cast<std::int64_t>(1) << 40;
                break;
            case 5:
                *target = -2147483648LL - data[i + 1];
                break;
            case 6:
                *target = json::array();
                break;
            case 7:
                *target = json::object();
                break;
            case 8:
                *target = data[i + 1] % 2 == 0;
                break;
            case 9:
                *target = 1.5;
                break;
            case 10:
                if (target->is_array() && !target->empty()) target->push_back(target->front());
                break;
            default:
                if (target->is_object() && !target->empty()) target->erase(target->begin());
                break;
        }
        under.clear();
        Walk(*target, under);
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(n);
        values.insert(values.erase(first, first + static_cast<std::ptrdiff_t>(before)), under.begin(),
                      under.end());
    }
}

bool Acceptable(int code) { return code == 0 || code == -1 || (code >= 1000 && code <= 1063); }

void WriteSeeds(const char* folder) {
    std::filesystem::create_directories(folder);
    const std::vector<Row>& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string name = std::string(folder) + "/" + (i < 10 ? "0" : "") + std::to_string(i) + "-" +
                                 rows[i].registration->name;
        for (const std::uint8_t mode : {0, 1}) {
            std::ofstream out(name + (mode ? "-json" : "-text"), std::ios::binary);
            out.put(static_cast<char>(i));
            out.put(static_cast<char>(mode));
            if (mode == 0) out << rows[i].reply;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qelfuzz::Prepare();
    if (const char* folder = std::getenv("QEL_FUZZ_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelfuzz::Prepare();
    if (size < 2) return 0;
    const std::vector<Row>& rows = Rows();
    const Row& row = rows[data[0] % rows.size()];
    LoadModel();
    std::string text;
    if (data[1] % 2 == 0) {
        text = std::string(qelfuzz::Text(data + 2, size - 2));
    } else {
        json reply = row.document;
        Mutate(reply, data + 2, size - 2);
        text = reply.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    std::unique_ptr<VornQel::Protocol> message = row.registration->make();
    message->Initialize(row.registration->server, row.registration->action);
    message->GetRequest();
    qelfuzz::Require(Acceptable(message->GetResponse(text)), "a reply reads as 0, -1 or a refusal code");
    return 0;
}
