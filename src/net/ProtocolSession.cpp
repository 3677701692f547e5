/*
 * Fills DataSave and a few shared globals from the server's session replies, and builds the
 * requests from that same state. A handler parses the reply and checks its code; a refusal is
 * returned before anything is written, except in player creation, which stores the login code
 * first. An exception on the way becomes -1, with no rollback of fields already set. The profile
 * and create-name replies share ReadProgress, which covers currencies, team, heroes, squad,
 * talents and evolutions. The login code stored by the profile or player-creation reply goes out
 * with later requests, so the order of these messages matters.
 */
#include "net/ProtocolSession.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "data/UIConstant.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/Device.h"
#include "net/CheckUpdateScript.h"
#include "net/HttpRequestHandle.h"
#include "net/UtilUIAccountManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

using nlohmann::json;

namespace {

// Gives 1 when an account record exists and its email is not empty, otherwise 0. The pointer is
// tested first because the email is read through it.
int RegisterBa() {
    const UtilAccountData* record = UtilUIAccountManager::Record();
    return record && !record->email().empty() ? 1 : 0;
}

// Both values are read from the save at the moment of the call, so a login code stored by an
// earlier reply goes into the next request. Messages that need more keys add them to the returned
// object.
json UserAndLoginCode() {
    const DataSave& save = DataCenter::Save();
    return json{{"userId", save.uuid()}, {"loginCode", save.loginCode()}};
}

// The money, team and roster part shared by the profile and create-name replies, in reading order.
// The profile reply replaces the roster, talents and evolutions and carries each hero's "power"; the
// create-name reply adds to them.
void ReadProgress(const json& reply, bool profile) {
    // Values go straight into the save as they are read. If a later key throws, the currencies
    // already set stay, and both callers report -1.
    DataSave& save = DataCenter::Save();
    save.Money(Protocol::ReadInt(reply, "money"));
    save.Crystal(Protocol::ReadInt(reply, "crystal"));
    save.Honor(Protocol::ReadInt(reply, "honor"));
    // A create-name reply is not asked for the exchange rates and leaves the current ones in
    // place.
    if (profile) {
        UIConstant::MoneyExchangRate(Protocol::ReadInt(reply, "moneyExchangeRate"));
        UIConstant::HornorExchangRate(Protocol::ReadInt(reply, "honorExchangeRate"));
    }
    TeamData& team = save.GetTeamData();
    team.teamLevel = Protocol::ReadInt(reply, "teamLevel");
    team.teamMaxLevel = Protocol::ReadInt(reply, "teamMaxLevel");
    team.teamExp = Protocol::ReadInt(reply, "teamExp");
    team.teamMaxExp = Protocol::ReadInt(reply, "teamMaxExp");

    const json& sites = Protocol::ReadArray(reply, "teamSites");
    // Sites are matched by position: element 0 fills site 0. A shorter array leaves the remaining
    // sites unchanged; a longer one throws after the existing sites have been overwritten.
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (i >= team.teamSitesData.size()) throw ProtocolError("teamSites names a site past site 4");
        TeamSiteData& site = team.teamSitesData[i];
        site.state = static_cast<Defined::ItemState>(Protocol::ReadInt(sites[i], "state"));
        site.unlockSiteLevel = Protocol::ReadInt(sites[i], "unlockTeamLevel");
        site.unlockSitePrice = Protocol::ReadInt(sites[i], "unlockCrystal");
        site.unlockSiteMoney = Protocol::ReadInt(sites[i], "unlockMoney");
    }

    // The roster is read whole before it is written: a malformed hero leaves the roster as it was.
    const json& heroes = Protocol::ReadArray(reply, "heroes");
    std::vector<std::shared_ptr<PlayerData>> roster;
    for (const json& entry : heroes) {
        auto hero = std::make_shared<PlayerData>();
        hero->heroIndex = Protocol::ReadInt(entry, "heroIndex");
        hero->weaponLevel = Protocol::ReadInt(entry, "weaponLevel");
        hero->weaponMaxLevel = Protocol::ReadInt(entry, "weaponMaxLevel");
        hero->weaponStar = Protocol::ReadInt(entry, "weaponStar");
        hero->skillLevel = Protocol::ReadInt(entry, "skillLevel");
        hero->skillMaxLevel = Protocol::ReadInt(entry, "skillMaxLevel");
        hero->skillStar = Protocol::ReadInt(entry, "skillStar");
        // The value -1 means that the hero stands on no site. With five sites, 0 to 4 pass, while
        // 5 or -2 throws and ends the reading before the held roster is touched.
        hero->siteNum = Protocol::ReadInt(entry, "siteNum");
        // A site past the squad would place the hero outside the team's five sites.
        if (hero->siteNum < -1 || hero->siteNum >= Defined::TEAM_SITE_MAX_COUNT)
            throw ProtocolError("siteNum " + std::to_string(hero->siteNum) + " is not a squad site");
        hero->state = static_cast<Defined::ItemState>(Protocol::ReadInt(entry, "state"));
        hero->unlockNeedTeamLevel = Protocol::ReadInt(entry, "unlockNeedTeamLevel");
        hero->unlockCost = Protocol::ReadInt(entry, "unlockCost");
        hero->costType = Protocol::GetCostType(Protocol::ReadText(entry, "unlockCostType"));
        // For a create-name reply the key is not read, and combat keeps the value a new PlayerData
        // starts with.
        if (profile) hero->combat = Protocol::ReadTextAsInt(entry, "power");
        // Pairs each reply key with the slot its object fills, so one loop serves all three. A
        // further slot needs a row here and an object under that key in both replies.
        const std::pair<const char*, Defined::EQUIP_TYPE> equips[] = {
            {"helmetUseInfo", Defined::EQUIP_TYPE::Head},
            {"armorUseInfo", Defined::EQUIP_TYPE::Body},
            {"ornamentUseInfo", Defined::EQUIP_TYPE::Acc}};
        for (const auto& [key, type] : equips) {
            const json& use = Protocol::ReadObject(entry, key);
            UserEquipData worn;
            worn.currEquipIndex = Protocol::ReadInt(use, "currEquipIndex");
            worn.currEquipLevel = Protocol::ReadInt(use, "currEquipLevel");
            hero->equips.Set(type, worn);
        }
        roster.push_back(std::move(hero));
    }
    // The old roster goes only now, when the last hero has been read without an exception.
    // Clearing it earlier would lose the heroes on a malformed reply.
    if (profile) save.RemoveAllHeroes();
    // After the move the pointers in roster can no longer be relied on, which is why the squad
    // loop below goes through the save's own list.
    for (auto& hero : roster) save.AddHero(std::move(hero));
    // The squad is the server's: every site is set from the roster's site numbers, so a hero taken off
    // the team or moved to another site stands only where the server puts it.
    save.CleanTeamSitePlayerData();
    // The loop covers every hero in the save, so after a create-name reply the heroes held before
    // are seated again too, by their own siteNum. Heroes with -1 stay off the sites just cleared.
    for (const auto& hero : save.GetHeroList())
        if (hero && hero->siteNum != -1) save.SetHeroOnTeamSite(hero, hero->siteNum);

    // A missing array throws here, when roster and squad are already written but talents and
    // evolutions are still untouched.
    Protocol::ReadArray(reply, "stuffs");  // required, not kept

    const json& genius = Protocol::ReadArray(reply, "geniusList");
    // Add refuses an index already held, so a profile load has to empty the map first; otherwise a
    // second load would throw at the first talent it repeats. A create-name reply keeps the map
    // and may bring only indexes that are not in it yet.
    if (profile) team.talents.Clear();
    for (const json& entry : genius) {
        const auto index =
            static_cast<TeamSpecialAttribute::TeamAttributeType>(Protocol::ReadInt(entry, "index"));
        const int level = Protocol::ReadInt(entry, "level");
        if (!team.talents.Add(index, level)) throw ProtocolError("talent index already held");
    }
    const json& evolutions = Protocol::ReadArray(reply, "evolutionList");
    // Evolutions follow the same rule as talents. The two lists are written one after the other,
    // so an exception here leaves the new talents in place.
    if (profile) team.evolves.Clear();
    for (const json& entry : evolutions) {
        const auto index =
            static_cast<TeamSpecialAttribute::TeamAttributeEvolveType>(Protocol::ReadInt(entry, "index"));
        const int level = Protocol::ReadInt(entry, "level");
        if (!team.evolves.Add(index, level)) throw ProtocolError("evolution index already held");
    }
}

}  // namespace

// ---- Configuration version exchange ----

std::string ProtocolGetServerConfigs::GetRequest() {
    // Started as an array so that a save without a version list sends an empty array; a default
    // json value would go out as null.
    json versions = json::array();
    if (const auto& list = DataCenter::Save().configVersion)
        for (const auto& [name, version] : *list)
            versions.push_back(json{{"name", name}, {"version", version}});
    return json{{"versions", versions}}.dump();
}

// Queues the content of each accepted table with the boot object and notes its version in the
// save. Entries are handled one by one, so an unreadable one gives -1 but keeps what the entries
// before it queued and recorded.
int ProtocolGetServerConfigs::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        const json& result = ReadArray(reply, "result");
        CheckUpdateScript* boot = CheckUpdateScript::s_statics.instance.Get();
        // The boot object may be absent, and an empty result leaves its phase and slider alone.
        // Otherwise one step is set for each returned entry, so 3 entries give 3 steps.
        if (!result.empty() && boot) {
            boot->Phase(CheckUpdateScript::CheckPhase::DownLoading);
            boot->SetSliderBarSteps(static_cast<int>(result.size()));
            boot->SetSliderValue(0.0f);
        }
        DataSave& save = DataCenter::Save();
        for (const json& entry : result) {
            // All three texts are read before anything is queued or recorded, so an entry that
            // lacks one leaves no half-done table behind.
            const std::string name = ReadText(entry, "name");
            const std::string version = ReadText(entry, "version");
            const std::string content = ReadText(entry, "content");
            // Only the ten tables may enter the version list file.
            if (DataConf::GetConfigTypeByName(name) == DataConf::ConfigType::None) {
                engine::Log::Warning("Config " + name + " is not a server table; skipped");
                continue;
            }
            if (boot) boot->needDownloadConfigList.emplace_back(name, content);
            // The version list is optional in the save; the first accepted table creates it.
            if (!save.configVersion) save.configVersion.emplace();
            save.configVersion->Set(name, version);
        }
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

// ---- Server clock ----

int ProtocolGetServerTime::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        const std::int64_t serverTime = ReadInt(reply, "serverTime");
        // The uptime is rounded up to whole seconds, and the stored offset is the server time less
        // that uptime. With server time 1000 and uptime 12.3 it is 1000 - 13 = 987; adding the
        // running time to it gives the server's time again.
        const auto upTime = static_cast<std::int64_t>(std::ceil(engine::Clock::RealtimeSinceStartup()));
        // Without a handle the offset is dropped, and the reply still counts as a success.
        if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
            handle->serverTimeSeconds = serverTime - upTime;
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("----- : ") + e.what());
        return -1;
    }
}

// ---- Profile ----

std::string ProtocolPlayerData::GetRequest() {
    json body = UserAndLoginCode();
    body["registerBa"] = RegisterBa();
    return body.dump();
}

int ProtocolPlayerData::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        DataSave& save = DataCenter::Save();
        // Stored before the rest is read, so the login code is kept even when a later key is
        // unreadable and the whole reply gives -1.
        save.loginCode(ReadText(reply, "loginCode"));
        save.userName(ReadString(reply, "userName"));
        // ProtocolLesson sends this stored step back to the server as a number.
        save.tutorialStep = static_cast<Defined::TutorialStep>(ReadTextAsInt(reply, "lesson"));
        if (save.tutorialStep == Defined::TutorialStep::EnterBattle)
            engine::Log::Warning("########## enter battle ##########");
        ReadProgress(reply, true);
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolPlayerData: ") + e.what());
        return -1;
    }
}

// ---- First name ----

std::string ProtocolCreatePlayerData::GetRequest() {
    json body = UserAndLoginCode();
    // The name has to be in the save before the request is built; the reply to this message does
    // not write it.
    body["userName"] = DataCenter::Save().userName();
    body["local"] = UIUtil::GetProtocolLaguageCode();
    body["registerBa"] = RegisterBa();
    return body.dump();
}

// Unlike the profile reply, this one sets neither login code nor name, and the false passed to
// ReadProgress makes it add to the held heroes, talents and evolutions. The tutorial step is
// written first and stays if the progress part throws.
int ProtocolCreatePlayerData::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        DataCenter::Save().tutorialStep = static_cast<Defined::TutorialStep>(ReadTextAsInt(reply, "lesson"));
        ReadProgress(reply, false);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

// ---- File request ----

std::string ProtocolNoticeLoadFile::GetRequest() {
    // The selection is copied when the request is built, so a later change of it does not alter
    // fileName.
    fileName = DataCenter::State().selectNeedFileName().value_or("");
    const std::string request = json{{"name", fileName}}.dump();
    engine::Log::Info("--------ProtocolNoticeLoadFile jsonText : " + request);
    return request;
}

int ProtocolNoticeLoadFile::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        // The global holds one text without its file name, so of two replies the one handled last
        // stays.
        UIConstant::s_statics.gStrFileContent = ReadText(reply, "content");
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

// ---- Login report ----

std::string ProtocolLogin::GetRequest() {
    const DataSave& save = DataCenter::Save();
    // The login code too, though the report's reader needs none: a server answers only the session's holder.
    return json{{"userId", save.uuid()},
                {"loginCode", save.loginCode()},
                {"playTime", save.lastLoginTime},
                {"os", engine::Device::OperatingSystem()},
                {"device", "android"},
                {"platform", engine::Input::Platform()}}
        .dump();
}

// Passes the server's code on unchanged and writes no state; text that cannot be parsed is logged
// and gives -1.
int ProtocolLogin::GetResponse(const std::string& text) {
    try {
        return GetCode(Parse(text));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolLogin: ") + e.what());
        return -1;
    }
}

// ---- Tutorial step ----

std::string ProtocolLesson::GetRequest() {
    json body = UserAndLoginCode();
    body["step"] = static_cast<int>(DataCenter::Save().tutorialStep);
    return body.dump();
}

// The step in the save is not touched here: it stays as it was sent, even when the server refuses
// it.
int ProtocolLesson::GetResponse(const std::string& text) {
    try {
        return GetCode(Parse(text));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolLesson: ") + e.what());
        return -1;
    }
}

// ---- Player creation ----

std::string ProtocolCreateUser::GetRequest() { return json{{"userId", DataCenter::Save().uuid()}}.dump(); }

int ProtocolCreateUser::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        // The code is kept aside instead of being returned at once, because the login code is
        // stored first. A reply without a readable login code therefore gives -1, whatever its own
        // code was.
        const int code = GetCode(reply);
        // The session code counts even with a refusal.
        DataCenter::Save().loginCode(ReadText(reply, "loginCode"));
        return code;
    } catch (const std::exception&) {
        return -1;
    }
}

// ---- Heartbeat ----

std::string ProtocolHeartBeat::GetRequest() { return UserAndLoginCode().dump(); }

int ProtocolHeartBeat::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        // The counts are written one after the other, so if the second is unreadable, the new
        // achievement count stays beside the old unread count.
        UIConstant::s_statics.gProbeNewAchievementCount = ReadTextAsInt(reply, "newAchievement");
        UIConstant::s_statics.gProbeUnreadMsgsCount = ReadTextAsInt(reply, "unreadMsgs");
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolHeartBeat: ") + e.what());
        return -1;
    }
}

}  // namespace VornQel
