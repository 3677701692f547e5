/*
 * Turns engine and game events into lines of text and hands each to the sink or to standard
 * output. The constructor registers the handlers and the destructor removes them. Two of them
 * share m_running: the battle's end event writes the full result and marks the battle as ended,
 * while the frame handler tracks kills and time and writes a Retreat line if the battle goes away
 * without that mark. Server answers lead to reward lines, with achievement titles and amounts
 * remembered from earlier answers.
 */
#include "qel/PlayLog.h"

#include <cstdio>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/Defined.h"
#include "data/ServerRecords.h"
#include "data/UIConstant.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "net/HttpRequestHandle.h"

namespace qelapp {
namespace {

using VornQel::DataCenter;
using VornQel::Defined;
using RT = VornQel::HttpRequestHandle::RequestType;

// The stored world and area count from zero: world 0 and area 1 read as "level 1-2". The arena has
// no such numbers and returns early.
std::string Level() {
    const VornQel::DataState& state = DataCenter::State();
    if (state.isPVPMode()) return "arena";
    return "level " + std::to_string(state.selectWorldNode() + 1) + "-" +
           std::to_string(state.selectAreaNode() + 1) + " (" + Defined::Name(state.selectLevelMode()) + ")";
}

// Gives mail rewards the same words that OnAnswered uses for battles and achievements; other types
// fall back to their own names.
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
    // The header does not declare RequestType, so the type travels as an int and OnAnswered casts
    // it back.
    m_answerHandler = VornQel::HttpRequestHandle::Answered().Add(
        [this](RT type, int code) { OnAnswered(static_cast<int>(type), code); });
    m_frameHandler = engine::Runtime::AddPhaseHandler(engine::FramePhase::Tweens, [this] { OnFrame(); });
}

// The handlers hold this object's address, so one left registered would be called on a destroyed
// object.
PlayLog::~PlayLog() {
    engine::SceneLoader::SceneLoaded().Remove(m_sceneHandler);
    VornQel::GameBattle::Ended().Remove(m_battleHandler);
    VornQel::HttpRequestHandle::Answered().Remove(m_answerHandler);
    engine::Runtime::RemovePhaseHandler(m_frameHandler);
}

std::string PlayLog::SceneLine(const std::string& name) { return "play: scene " + name; }

// For example, no stars, 1 kill and 12.34 seconds end the line with "0 stars, 1 kill, 12.3 s".
std::string PlayLog::BattleLine(const Battle& battle) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(battle.seconds));
    return "play: battle " + battle.level + ": " + battle.result + ", " + std::to_string(battle.stars) +
           (battle.stars == 1 ? " star, " : " stars, ") + std::to_string(battle.kills) +
           (battle.kills == 1 ? " kill, " : " kills, ") + seconds + " s";
}

std::string PlayLog::ProgressLine(const Progress& progress) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", static_cast<double>(progress.seconds));
    std::string line = "play: battle " + progress.level + ": " + seconds + " s in, " +
                       std::to_string(progress.enemies) + (progress.enemies == 1 ? " enemy" : " enemies") +
                       " left";
    if (progress.bossHpMax > 0)
        line +=
            ", boss " + std::to_string(progress.bossHp) + "/" + std::to_string(progress.bossHpMax) + " hp";
    return line;
}

std::string PlayLog::RewardLine(const std::string& source, const Amounts& amounts) {
    std::string parts;
    for (const auto& [what, amount] : amounts) {
        if (amount == 0) continue;
        // The comma depends on what was already written, not on the position: gold 0, exp 5, honor
        // 2 gives "5 exp, 2 honor", with no stray comma for the gold.
        parts += (parts.empty() ? "" : ", ") + std::to_string(amount) + " " + what;
    }
    return parts.empty() ? "" : "play: reward " + source + ": " + parts;
}

void PlayLog::TourEnded(const std::string& error) {
    Put(error.empty() ? "play: tour done" : "play: tour stopped: " + error);
}

void PlayLog::Put(const std::string& line) {
    // RewardLine returns an empty text when nothing was granted; leaving here keeps it out of the
    // line count too.
    if (line.empty()) return;
    ++m_lines;
    if (m_sink) {
        m_sink(line);
        return;
    }
    std::fputs((line + "\n").c_str(), stdout);
    // Standard output to a pipe or file is usually buffered in blocks; the flush lets a reader see
    // each line as it happens.
    std::fflush(stdout);
}

void PlayLog::OnBattleEnded(float seconds) {
    Battle battle;
    battle.level = Level();
    battle.result = Defined::Name(DataCenter::State().battleResult());
    battle.stars = DataCenter::State().battleStars();
    // Without a running battle instance the kills stay 0.
    if (VornQel::GameBattle* running = VornQel::GameBattle::Instance())
        battle.kills = running->KillEnemiesCount();
    battle.seconds = seconds;
    // Keeps OnFrame from writing a second, Retreat line when the scene goes away, and stops
    // further progress lines.
    if (m_running.on) m_running.ended = true;
    Put(BattleLine(battle));
}

// A battle left before its end (given up through the pause panel) tells no end: its line is written as
// it goes; a long one's progress is written every kProgressSeconds of play.
void PlayLog::OnFrame() {
    VornQel::GameBattle* battle = VornQel::GameBattle::Instance();
    if (!battle) {
        // The battle object is already gone, so the line uses what the last frames stored; stars
        // stay 0.
        if (m_running.on && !m_running.ended) {
            Battle left;
            left.level = m_running.level;
            left.result = Defined::Name(Defined::BattleResult::Retreat);
            left.kills = m_running.kills;
            left.seconds = m_running.seconds;
            Put(BattleLine(left));
        }
        m_running = {};
        return;
    }
    // A new battle is noticed only after a frame without one has cleared m_running. The level is
    // read once here, so a later Retreat line does not depend on what is selected by then.
    if (!m_running.on) {
        m_running = {};
        m_running.on = true;
        m_running.level = Level();
    }
    m_running.kills = battle->KillEnemiesCount();
    // Kills are refreshed above this return, so they stay current in other states, while time
    // counts only in state Game.
    if (m_running.ended || battle->GameState() != VornQel::GameBattle::State::Game) return;
    m_running.seconds += engine::Clock::DeltaTime();
    if (m_running.seconds < m_running.nextProgress) return;
    // The mark moves by a fixed step, not from the current time: a line written at 30.02 s sets
    // the next to 60, so small overshoots do not add up.
    m_running.nextProgress += kProgressSeconds;
    Progress progress;
    progress.level = m_running.level;
    progress.seconds = m_running.seconds;
    for (const VornQel::QelActiveObject* enemy : battle->GetComputerList()) {
        if (!enemy || !enemy->Alive()) continue;
        ++progress.enemies;
        const auto* foe = dynamic_cast<const VornQel::Enemy*>(enemy);
        // The boss also counts among the enemies. The zero check keeps the first living boss found
        // when there are several.
        if (foe && foe->isBoss && progress.bossHpMax == 0) {
            progress.bossHp = foe->Hp();
            progress.bossHpMax = foe->hpMax;
        }
    }
    Put(ProgressLine(progress));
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
        // The amounts come from the mail statistics as they stand when the answer arrives.
        Amounts amounts;
        for (const auto& [cost, amount] : VornQel::UIConstant::s_statics.gDictMailRewardStatistics)
            amounts.emplace_back(CostName(cost), amount);
        Put(RewardLine("of mail", amounts));
    } else if (code == 0 && kind == RT::Achievement_ClaimReward) {
        const std::string id = DataCenter::State().selectAchievementId().value_or("");
        // This lookup runs before the table below is refreshed, so it uses what earlier answers
        // stored; an unknown id writes nothing.
        if (auto it = m_quests.find(id); it != m_quests.end())
            Put(RewardLine("of achievement \"" + it->second.title + "\"", it->second.amounts));
    }
    // Runs after every answer, whatever its type or code. Entries are added or overwritten but not
    // erased, which is what keeps a claimed achievement's title.
    for (const auto& [id, quest] : VornQel::UIConstant::s_statics.gDictAchievementData)
        if (quest)
            m_quests[id] = {quest->title,
                            {{"gold", quest->money}, {"crystals", quest->crystal}, {"honor", quest->honor}}};
}

}  // namespace qelapp
