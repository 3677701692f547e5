#include "qel/PlayLog.h"

#include <cstdio>

#include "battle/GameBattle.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/Defined.h"
#include "data/ServerRecords.h"
#include "data/UIConstant.h"
#include "engine/assets/SceneLoader.h"
#include "net/HttpRequestHandle.h"

namespace qelapp {
namespace {

using VornQel::DataCenter;
using VornQel::Defined;
using RT = VornQel::HttpRequestHandle::RequestType;

std::string Level() {
    const VornQel::DataState& state = DataCenter::State();
    if (state.isPVPMode()) return "arena";
    return "level " + std::to_string(state.selectWorldNode() + 1) + "-" +
           std::to_string(state.selectAreaNode() + 1) + " (" + Defined::Name(state.selectLevelMode()) + ")";
}

std::string CostName(Defined::COST_TYPE type) {
    switch (type) {
        case Defined::COST_TYPE::Money:
            return "gold";
        case Defined::COST_TYPE::Crystal:
            return "crystals";
        case Defined::COST_TYPE::Honor:
            return "honor";
        case Defined::COST_TYPE::Exp:
            return "exp";
        default:
            return Defined::Name(type);
    }
}

}  // namespace

PlayLog::PlayLog(Sink sink) : m_sink(std::move(sink)) {
    m_sceneHandler = engine::SceneLoader::SceneLoaded().Add(
        [this](const std::string& name, int) { Put(SceneLine(name)); });
    m_battleHandler = VornQel::GameBattle::Ended().Add([this](float seconds) { OnBattleEnded(seconds); });
    m_answerHandler = VornQel::HttpRequestHandle::Answered().Add(
        [this](RT type, int code) { OnAnswered(static_cast<int>(type), code); });
}

PlayLog::~PlayLog() {
    engine::SceneLoader::SceneLoaded().Remove(m_sceneHandler);
    VornQel::GameBattle::Ended().Remove(m_battleHandler);
    VornQel::HttpRequestHandle::Answered().Remove(m_answerHandler);
}

std::string PlayLog::SceneLine(const std::string& name) { return "play: scene " + name; }

std::string PlayLog::BattleLine(const Battle& battle) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(battle.seconds));
    return "play: battle " + battle.level + ": " + battle.result + ", " + std::to_string(battle.stars) +
           (battle.stars == 1 ? " star, " : " stars, ") + std::to_string(battle.kills) +
           (battle.kills == 1 ? " kill, " : " kills, ") + seconds + " s";
}

std::string PlayLog::RewardLine(const std::string& source, const Amounts& amounts) {
    std::string parts;
    for (const auto& [what, amount] : amounts) {
        if (amount == 0) continue;
        parts += (parts.empty() ? "" : ", ") + std::to_string(amount) + " " + what;
    }
    return parts.empty() ? "" : "play: reward " + source + ": " + parts;
}

void PlayLog::TourEnded(const std::string& error) {
    Put(error.empty() ? "play: tour done" : "play: tour stopped: " + error);
}

void PlayLog::Put(const std::string& line) {
    if (line.empty()) return;
    ++m_lines;
    if (m_sink) {
        m_sink(line);
        return;
    }
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void PlayLog::OnBattleEnded(float seconds) {
    Battle battle;
    battle.level = Level();
    battle.result = Defined::Name(DataCenter::State().battleResult());
    battle.stars = DataCenter::State().battleStars();
    if (VornQel::GameBattle* running = VornQel::GameBattle::Instance())
        battle.kills = running->KillEnemiesCount();
    battle.seconds = seconds;
    Put(BattleLine(battle));
}

void PlayLog::OnAnswered(int type, int code) {
    const auto kind = static_cast<RT>(type);
    if (code == 0 && kind == RT::BattleResult) {
        if (const auto& drop = DataCenter::Save().selectLevelDropData())
            Put(RewardLine("for " + Level(), {{"gold", drop->money},
                                              {"exp", drop->exp},
                                              {"crystals", drop->crystal},
                                              {"honor", drop->honor}}));
    } else if (code == 0 && kind == RT::Mail_ReceiveAccessory) {
        Amounts amounts;
        for (const auto& [cost, amount] : VornQel::UIConstant::gDictMailRewardStatistics)
            amounts.emplace_back(CostName(cost), amount);
        Put(RewardLine("of mail", amounts));
    } else if (code == 0 && kind == RT::Achievement_ClaimReward) {
        const std::string id = DataCenter::State().selectAchievementId().value_or("");
        if (auto it = m_quests.find(id); it != m_quests.end())
            Put(RewardLine("of achievement \"" + it->second.title + "\"", it->second.amounts));
    }
    for (const auto& [id, quest] : VornQel::UIConstant::gDictAchievementData)
        if (quest)
            m_quests[id] = {quest->title,
                            {{"gold", quest->money}, {"crystals", quest->crystal}, {"honor", quest->honor}}};
}

}  // namespace qelapp
