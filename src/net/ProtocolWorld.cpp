/*
 * Loads the world progress, previews the rewards of a level, reports a finished battle and handles
 * a revive. The messages store nothing of the selection: both request and reply read it from
 * DataState at that moment, so it must not move between a battle's request and its reply. Replies
 * are parsed, then checked for a code, and only then written to the save. Exceptions end in -1 and
 * keep the fields already written. Preview and battle result share one drop record.
 */
#include "net/ProtocolWorld.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "data/BagData.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/GameProgressData.h"
#include "data/LevelDropData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "ui/UIDialogManager.h"

namespace VornQel {

using nlohmann::json;

namespace {

// The selected level of the selected world node, as every battle request names it.
json SelectedLevel() {
    // Reads the selection when called, so two requests built around a change of level name
    // different levels. The indexes stay JSON numbers here.
    const DataSave& save = DataCenter::Save();
    const DataState& state = DataCenter::State();
    return json{{"userId", save.uuid()},
                {"worldIndex", state.selectWorldNode()},
                {"areaIndex", state.selectAreaNode()},
                {"areaMode", static_cast<int>(state.selectLevelMode())},
                {"loginCode", save.loginCode()}};
}

// Returns the list only when each entry passed, so one bad star fails the whole row instead of
// shortening it and shifting the levels behind it.
std::vector<std::uint16_t> ReadStars(const json& entry, std::string_view key) {
    std::vector<std::uint16_t> stars;
    for (const json& star : Protocol::ReadArray(entry, key)) {
        if (!star.is_number_integer())
            throw ProtocolError("member " + std::string(key) + " holds a non-integer");
        // Checked while still unsigned, because the conversion below goes through a signed 64-bit
        // value, where the largest unsigned number would come out as -1. So 65535 passes and 65536
        // is refused here, while negative numbers go on to Fit.
        if (star.is_number_unsigned() && star.get<std::uint64_t>() > 0xFFFFu)
            throw ProtocolError("member " + std::string(key) + " holds a count past 16 bits");
        stars.push_back(Protocol::Fit<std::uint16_t>(star.get<std::int64_t>(), key));
    }
    return stars;
}

// "worldNodeIndex" (required, not kept) and "worldNodes", which replace the player's world progress.
void ReadWorldNodes(const json& reply) {
    Protocol::ReadInt(reply, "worldNodeIndex");
    const json& nodes = Protocol::ReadArray(reply, "worldNodes");
    // The new list is built aside and handed over in one step at the end, so an entry that cannot
    // be read leaves the old progress in place. Pointers into the old list do not see the new
    // values.
    std::vector<std::shared_ptr<GameProgressData>> list;
    for (const json& entry : nodes) {
        auto progress = std::make_shared<GameProgressData>();
        progress->modeProgress = Protocol::ReadIntAs<std::uint16_t>(entry, "modeProgress");
        // The slots 0, 1 and 2 stand for normal, hard and hell, while the star rows below are
        // keyed by LevelMode.
        progress->levelProgress[0] = Protocol::ReadIntAs<std::uint16_t>(entry, "normalProgress");
        progress->levelProgress[1] = Protocol::ReadIntAs<std::uint16_t>(entry, "hardProgress");
        progress->levelProgress[2] = Protocol::ReadIntAs<std::uint16_t>(entry, "hellProgress");
        progress->levelStars.Set(Defined::LevelMode::Normal, ReadStars(entry, "normalStars"));
        progress->levelStars.Set(Defined::LevelMode::Hard, ReadStars(entry, "hardStars"));
        progress->levelStars.Set(Defined::LevelMode::Hell, ReadStars(entry, "hellStars"));
        list.push_back(std::move(progress));
    }
    DataCenter::Save().SetWorldNodeProgress(std::move(list));
}

// A decimal number that must be finite: a kill time of infinity would keep a reward box open forever.
float ReadFiniteNumber(const json& reply, std::string_view key) {
    // The comparison with the end refuses trailing characters, and isfinite is needed because
    // from_chars accepts "inf" and "nan" as floats. "12.5" gives 12.5; "12.5s", "inf", "1e99" and
    // empty text all throw.
    const std::string text = Protocol::ReadText(reply, key);
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw ProtocolError("member " + std::string(key) + " is not a finite number");
    return value;
}

// Parsing as unsigned refuses a minus sign, and the wider type lets the limit be tested before
// narrowing. "3" gives 3; "-1", "3.0" and "65536" throw.
std::uint16_t ReadUInt16Text(const json& reply, std::string_view key) {
    const std::string text = Protocol::ReadText(reply, key);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 0xFFFFu)
        throw ProtocolError("member " + std::string(key) + " is not a count of 16 bits");
    return static_cast<std::uint16_t>(value);
}

// Creates the record on first use and then returns the same one, so callers overwrite members and
// do not start from a blank record.
LevelDropData& DropRecord() {
    DataSave& save = DataCenter::Save();
    if (!save.selectLevelDropData()) save.selectLevelDropData(std::make_shared<LevelDropData>());
    return *save.selectLevelDropData();
}

// Writes each currency as soon as it is read: if "honor" is unreadable, money and crystal already
// have their new values.
void ReadCurrencies(const json& reply) {
    DataSave& save = DataCenter::Save();
    save.Money(Protocol::ReadTextAsInt(reply, "money"));
    save.Crystal(Protocol::ReadTextAsInt(reply, "crystal"));
    save.Honor(Protocol::ReadTextAsInt(reply, "honor"));
}

}  // namespace

// ---- World progress ----

std::string ProtocolGetWorldNodesData::GetRequest() {
    const DataSave& save = DataCenter::Save();
    return json{{"userId", save.uuid()}, {"loginCode", save.loginCode()}}.dump();
}

// A nonzero code is returned before the progress is looked at, so a refusal changes nothing. -1
// stands for a reply that could not be read.
int ProtocolGetWorldNodesData::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        ReadWorldNodes(reply);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

// ---- Level reward preview ----

std::string ProtocolGetLevelRewardData::GetRequest() { return SelectedLevel().dump(); }

// Amounts overwrite those of the last preview as they are read, whereas the items are only added
// at the end. A missing level record or goblin entry gives a warning and the preview still
// succeeds.
int ProtocolGetLevelRewardData::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        // The drop record lives on from the last preview; its items accumulate while it does.
        LevelDropData& drop = DropRecord();
        // The monster level of the selected level record.
        const int monsterLevel = ReadInt(reply, "monsterlevel");
        // Written into the configuration's own level record, so the monster level stays there
        // after the preview.
        if (const auto& level = DataCenter::Conf().GetCurrentGameLevelData())
            level->level = monsterLevel;
        else
            engine::Log::Warning("ProtocolGetLevelRewardData: no level is selected for the monster level");
        // Rewards.
        drop.money = ReadInt(reply, "money");
        drop.exp = ReadInt(reply, "exp");
        drop.honor = ReadInt(reply, "honor");
        drop.extraHonor = ReadInt(reply, "extraHonor");
        drop.extraMoney = ReadInt(reply, "extraMoney");
        drop.extraCrystal = ReadInt(reply, "extraCrystal");
        drop.recommendCombat = ReadInt(reply, "battlepoints");
        // The items join the record only once the whole reply has been read: a retry after a reply that
        // failed part-way would otherwise add them twice.
        std::vector<std::shared_ptr<StuffData>> stuffs;
        // Items are not merged by index: a record that holds 2 items has 5 after a reply with 3,
        // even if some share a stuffIndex.
        for (const json& entry : ReadArray(reply, "stuffs")) {
            auto stuff = std::make_shared<StuffData>();
            stuff->index = ReadInt(entry, "stuffIndex");
            stuff->count = ReadInt(entry, "stuffCount");
            stuffs.push_back(std::move(stuff));
        }
        drop.fKillInTimeShowRewardBox = ReadFiniteNumber(reply, "killTime");
        // The golden goblin: the drop record and the enemy table's entry get the same amounts.
        drop.bDropGoldenMonster = ReadTextAsInt(reply, "dropGoldenMonster") != 0;
        drop.iDropMoneyByKillGoldenMonster = ReadTextAsInt(reply, "dropMoney");
        drop.iDropCrystalByKillGoldenMonster = ReadTextAsInt(reply, "dropCrystal");
        if (!DataCenter::Conf().SetEnemyDropMoneyAndCrystal(Enemy::EnemyType::GoldenGoblin,
                                                            drop.iDropMoneyByKillGoldenMonster,
                                                            drop.iDropCrystalByKillGoldenMonster))
            engine::Log::Warning("ProtocolGetLevelRewardData: the enemy table has no GoldenGoblin");
        // The revives: the next one's price is not known yet; how many the level allows.
        DataState& state = DataCenter::State();
        // The 0 holds until a ProtocolBattleRevive reply brings "nextReviveCrystal".
        state.nextReviveCrystal = 0;
        state.allReviveTimes = ReadTextAsInt(reply, "allReviveTimes");
        // Must stay behind the last read of the reply, since any read before it may throw.
        drop.stuffs.insert(drop.stuffs.end(), stuffs.begin(), stuffs.end());
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolGetLevelRewardData: ") + e.what());
        return -1;
    }
}

// ---- Battle result ----

std::string ProtocolBattleResultData::GetRequest() {
    const DataState& state = DataCenter::State();
    GameBattle* battle = GameBattle::Instance();
    json body = SelectedLevel();
    body["battleResult"] = static_cast<int>(state.battleResult());
    body["stars"] = state.battleStars();
    // Without a battle controller there is nothing earned to report.
    body["addMoney"] = battle ? battle->getMoneyInBattle : 0;
    body["addCrystal"] = battle ? battle->getCrystalInBattle : 0;
    body["battleMode"] = DataCenter::Save().squadMode ? "squad" : "normal";
    body["kills"] = battle ? battle->KillEnemiesCount() : 0;
    // Lowers the flag while the result is under way; GetResponse raises it once the rewards are
    // stored. After a refused reply it stays down.
    if (battle) battle->bGetBattleResultData = false;
    return body.dump();
}

// Applies the reply in the order stars, team, currencies, rewards, unlocks, progress. The stars
// come first, so a selection that does not fit the progress stops everything before team or
// currencies change.
int ProtocolBattleResultData::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        // No screen waits for this reply: a refusal is shown now.
        if (int code = GetCode(reply); code != 0) {
            if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
            return code;
        }
        DataSave& save = DataCenter::Save();
        const DataState& state = DataCenter::State();
        // The stars of the played level.
        const std::uint16_t stars = ReadUInt16Text(reply, "stars");
        // The bounds are tested before the entry is looked at for null, so the index is never used
        // outside the list.
        const int world = state.selectWorldNode();
        if (world < 0 || world >= static_cast<int>(save.m_gameProgress.size()) || !save.m_gameProgress[world])
            throw ProtocolError("the played world " + std::to_string(world) + " is not in the progress");
        std::vector<std::uint16_t>* row =
            save.m_gameProgress[world]->levelStars.Find(state.selectLevelMode());
        // For world 1, hard mode and area 4, the hard row of entry 1 must exist and hold at least
        // 5 stars. The row pointer leads into the progress that ReadWorldNodes replaces below, so
        // it must not be used after that.
        const int position = state.selectAreaNode();
        if (!row || position < 0 || position >= static_cast<int>(row->size()))
            throw ProtocolError("the played level " + std::to_string(position) + " has no star entry");
        (*row)[position] = stars;
        // Team and currencies.
        TeamData& team = save.GetTeamData();
        team.teamExp = ReadTextAsInt(reply, "exp");
        team.teamLevel = ReadTextAsInt(reply, "teamLevel");
        team.teamMaxExp = ReadInt(reply, "teamMaxExp");
        ReadCurrencies(reply);
        // Rewards for the end panel.
        LevelDropData& drop = DropRecord();
        // Overwrites the previewed amounts with those earned. The extra amounts and the items are
        // not touched and remain those of the preview.
        drop.exp = ReadTextAsInt(reply, "rewardExp");
        drop.money = ReadTextAsInt(reply, "rewardMoney");
        drop.crystal = ReadTextAsInt(reply, "rewardCrystal");
        drop.honor = ReadTextAsInt(reply, "rewardHonor");
        // New unlocks, each kind once.
        const json& unlocks = ReadArray(reply, "unlockInfos");
        for (std::size_t i = 0; i < unlocks.size(); ++i) {
            if (!unlocks[i].is_string()) throw ProtocolError("unlockInfos holds a non-text");
            const std::string name = unlocks[i].get<std::string>();
            engine::Log::Info(std::to_string(i) + " , " + name);
            const NewUnlockData::E_NewUnlockType type = NewUnlockData::GetTypeByString(name);
            // This list is shared and not emptied here, so a kind left from an earlier battle is
            // not added again. Two names of the same type in one reply add one entry.
            auto& shown = UIConstant::s_statics.gLsNewUnlockedInfo;
            if (std::find(shown.begin(), shown.end(), type) == shown.end()) shown.push_back(type);
        }
        // Raised before the progress is read, so it stays up even if that last part fails and the
        // method returns -1. When ReadWorldNodes succeeds, its list takes the place of the one
        // holding the star written above.
        if (GameBattle* battle = GameBattle::Instance()) battle->bGetBattleResultData = true;
        // The whole world progress again.
        ReadWorldNodes(reply);
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolBattleResultData: ") + e.what());
        return -1;
    }
}

// ---- Revive ----

std::string ProtocolBattleRevive::GetRequest() {
    // With the login code, which a server needs to tell the session's holder.
    const std::string request = json{{"userId", DataCenter::Save().uuid()},
                                     {"reviveTimes", DataCenter::State().battleReviveTimes()},
                                     {"loginCode", DataCenter::Save().loginCode()}}
                                    .dump();
    engine::Log::Info("--------ProtocolBattleRevive jsonText : " + request);
    return request;
}

// Currencies are stored before the next price is read, so an unreadable price gives -1 with the
// new currencies kept and the old price still in place.
int ProtocolBattleRevive::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        ReadCurrencies(reply);
        DataCenter::State().nextReviveCrystal = ReadTextAsInt(reply, "nextReviveCrystal");
        return 0;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProtocolBattleRevive: ") + e.what());
        return -1;
    }
}

}  // namespace VornQel
