/*
 * Changes and queries the player's options, roster, team sites and world progress, all held in
 * memory. Team membership is recorded twice, as a hero pointer in the site and a site number in
 * the hero. SetHeroOnTeamSite updates both when it places a hero, but emptying a site leaves the
 * number behind, so the site's pointer is what decides. World queries test isWorldLevelUnlocked
 * before they index m_gameProgress, where a world's number is its position.
 */
#include "data/DataSave.h"

#include <algorithm>
#include <ctime>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "net/UtilUIAccountManager.h"
#include "sound/BAudioManager.h"

namespace VornQel {
namespace {

constexpr std::array<int, Defined::TEAM_SITE_MAX_COUNT> kTutorialHeroes = {0, 1, 6, 7, 16};

bool IsSite(int site) { return site >= 0 && site < Defined::TEAM_SITE_MAX_COUNT; }

// The position of a level mode in the per-mode arrays; -1 for a value that is no mode.
int ModeSlot(Defined::LevelMode mode) {
    // The slot indexes levelProgress directly, so callers must turn away -1 before using it.
    const int slot = static_cast<int>(mode);
    return slot >= 0 && slot < 3 ? slot : -1;
}

// The text takes 19 characters for a four-digit year, well within the buffer. strftime returns 0
// on failure, and the result is then empty.
std::string LocalDateTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) ? std::string(text) : std::string();
}

// The hero is not added to m_heroes, so GetPlayerData does not find it, and the caller must put it
// on the site whose number it carries.
std::shared_ptr<PlayerData> NewHero(int heroIndex, int site) {
    auto hero = std::make_shared<PlayerData>();
    hero->heroIndex = heroIndex;
    hero->siteNum = site;
    return hero;
}

}  // namespace

DataSave::StoreSaveData::StoreSaveData() : lastOpenStoreDateTime(LocalDateTimeText()) {}

DataSave::DataSave() {
    m_optionMusic = 50;
    m_optionSound = 50;
    const auto names = static_cast<int>(Defined::SystemUserName.size());
    m_userName =
        std::string(Defined::SystemUserName[static_cast<std::size_t>(engine::Random::Range(0, names))]);
    // This also sets the sound manager's music flag when there is one, so building a DataSave
    // reaches beyond the object itself.
    PlayMusic(true);
    // Must run before the debug step, which takes the first world with front(). That step gives
    // the world 30 normal levels with zero stars each.
    InitGameProgress();
    if (Util::s_statics.debug)
        m_gameProgress.front()->levelStars.Set(Defined::LevelMode::Normal, std::vector<std::uint16_t>(30, 0));
}

std::string DataSave::uuid() const {
    const UtilAccountData* record = UtilUIAccountManager::Record();
    return record ? record->m_uuid : std::string();
}

void DataSave::PlayMusic(bool on) {
    // The option is a number but works as a switch: turning music off and on again gives 50,
    // whatever it held before. PlaySound does the same.
    m_optionMusic = on ? 50 : 0;
    // Outside a running application there is no sound manager to switch.
    if (BAudioManager* manager = BAudioManager::instance()) manager->m_isMusicOn = on;
}

void DataSave::PlaySound(bool on) {
    m_optionSound = on ? 50 : 0;
    if (BAudioManager* manager = BAudioManager::instance()) manager->m_isSoundOn = on;
}

// ---- Roster ----

void DataSave::RemoveHero(const std::shared_ptr<PlayerData>& hero) {
    // Compares pointers, not hero indexes, so another object with the same index stays. A team
    // site that holds the hero keeps it.
    const auto it = std::find(m_heroes.begin(), m_heroes.end(), hero);
    if (it != m_heroes.end()) m_heroes.erase(it);
}

std::shared_ptr<PlayerData> DataSave::GetPlayerData(int heroIndex) const {
    // Each entry is dereferenced, so the roster must not contain null pointers.
    for (const auto& hero : m_heroes)
        if (hero->heroIndex == heroIndex) return hero;
    engine::Log::Warning("Have no this hero!! id : " + std::to_string(heroIndex));
    return nullptr;
}

// ---- Team ----

bool DataSave::SetHeroOnTeamSite(const std::shared_ptr<PlayerData>& hero, int site) {
    // Tested before any indexing, since a negative site would turn into a huge unsigned index.
    if (!IsSite(site)) {
        engine::Log::Error("SetHeroOnTeamSite site : " + std::to_string(site));
        return false;
    }
    auto& sites = m_teamData->teamSitesData;
    TeamSiteData& target = sites[static_cast<std::size_t>(site)];
    // Nobody: the site is emptied; the former occupant keeps its site number.
    if (!hero) {
        target.playerData = nullptr;
        return true;
    }
    // The hero already stands here; writing the number again corrects one that had gone stale.
    if (target.playerData == hero) {
        hero->siteNum = site;
        return true;
    }
    // The old site counts only when the newcomer really stands there: a number left over from an emptied
    // team would otherwise move or drop the hero that stands on that site now.
    int oldSite = hero->siteNum;
    // If A stands on site 1 and moves to site 3, held by B, oldSite is 1: B receives site 1 and A
    // then takes site 3. If A's number says 1 but that site holds someone else, A counts as coming
    // from outside and B leaves the team.
    if (!IsSite(oldSite) || sites[static_cast<std::size_t>(oldSite)].playerData != hero) oldSite = -1;

    const std::shared_ptr<PlayerData> occupant = target.playerData;
    if (occupant && oldSite == -1) {
        // The occupant leaves the team.
        occupant->siteNum = -1;
    } else if (occupant) {
        // The two change places.
        occupant->siteNum = oldSite;
        sites[static_cast<std::size_t>(oldSite)].playerData = occupant;
    } else if (oldSite != -1) {
        // The newcomer's old site is left empty.
        sites[static_cast<std::size_t>(oldSite)].playerData = nullptr;
    }
    hero->siteNum = site;
    target.playerData = hero;
    return true;
}

void DataSave::CleanTeamSitePlayerData() {
    for (TeamSiteData& site : m_teamData->teamSitesData) site.playerData = nullptr;
}

void DataSave::CreateTeamForTutorial() {
    const auto& table = DataCenter::Conf().HeroTable();
    // A hero is taken when the fixed list names it, even if its own site is not filled yet, or
    // when it already stands on a site.
    auto taken = [this](int heroIndex) {
        if (std::find(kTutorialHeroes.begin(), kTutorialHeroes.end(), heroIndex) != kTutorialHeroes.end())
            return true;
        return std::any_of(m_teamData->teamSitesData.begin(), m_teamData->teamSitesData.end(),
                           [heroIndex](const TeamSiteData& s) {
                               return s.playerData && s.playerData->heroIndex == heroIndex;
                           });
    };
    for (int i = 0; i < Defined::TEAM_SITE_MAX_COUNT; ++i) {
        TeamSiteData& site = m_teamData->teamSitesData[static_cast<std::size_t>(i)];
        if (site.playerData) continue;
        int heroIndex = kTutorialHeroes[static_cast<std::size_t>(i)];
        // The battle builds no hero the served table lacks (and site 0 holds the leader): the table's
        // first hero not yet in the team stands in, and without one the site stays empty. Before the
        // tables arrive there is nothing to check against.
        if (!table.Empty() && !table.Find(heroIndex)) {
            heroIndex = -1;
            for (const auto& [index, record] : table)
                if (record && !taken(index)) {
                    heroIndex = index;
                    break;
                }
            if (heroIndex < 0) continue;
        }
        site.playerData = NewHero(heroIndex, i);
    }
}

void DataSave::CreateTempTeamMate() {
    // Outside debug mode nothing changes. In it, sites 0 and 1 are filled only when empty, but the
    // evolution level is set regardless.
    if (!Util::s_statics.debug) return;
    m_teamData->evolves.Set(TeamSpecialAttribute::TeamAttributeEvolveType::MagneticField, 1);
    auto& sites = m_teamData->teamSitesData;
    if (!sites[0].playerData) sites[0].playerData = NewHero(0, 0);
    if (!sites[1].playerData) sites[1].playerData = NewHero(2, 1);
}

// ---- World progress ----

void DataSave::InitGameProgress() {
    // Progress counts the playable levels, so 1 opens level 0 alone. Any worlds held before are
    // dropped.
    auto world = std::make_shared<GameProgressData>();
    world->levelProgress[static_cast<std::size_t>(Defined::LevelMode::Normal)] = 1;
    m_gameProgress.clear();
    m_gameProgress.push_back(std::move(world));
}

std::shared_ptr<const DataConf::GameLevelNodeData> DataSave::GetCurrentWorldLevelNode() const {
    // With three worlds this looks for node index 2. With none it is -1.
    const auto newest = static_cast<std::int64_t>(m_gameProgress.size()) - 1;
    for (const auto& node : DataCenter::Conf().m_gameLevelNodes)
        if (node->index == newest) return node;
    return nullptr;
}

bool DataSave::isGameLevelUnlocked(int world, int area, Defined::LevelMode mode) const {
    const int slot = ModeSlot(mode);
    if (!isWorldLevelUnlocked(world) || slot < 0) return false;
    // Progress is a count and area starts at 0: with progress 3, area 2 is open and area 3 is not.
    return area <
           m_gameProgress[static_cast<std::size_t>(world)]->levelProgress[static_cast<std::size_t>(slot)];
}

bool DataSave::isCurrentGameLevel(int world, int area, Defined::LevelMode mode) const {
    const int slot = ModeSlot(mode);
    if (!isWorldLevelUnlocked(world) || slot < 0) return false;
    const int progress =
        m_gameProgress[static_cast<std::size_t>(world)]->levelProgress[static_cast<std::size_t>(slot)];
    // Progress 3 makes area 2 the current one. The 64-bit sum keeps area + 1 from overflowing at
    // the largest int.
    return std::int64_t{progress} == std::int64_t{area} + 1;
}

// Unlike the two tests above, a world without an entry or an invalid mode is logged as an error
// here before 0 is returned.
int DataSave::GetAreaLevelProgress(int world, Defined::LevelMode mode) const {
    const int slot = ModeSlot(mode);
    if (!isWorldLevelUnlocked(world) || slot < 0) {
        engine::Log::Error("GetAreaLevelProgress worldIndex : " + std::to_string(world));
        return 0;
    }
    return m_gameProgress[static_cast<std::size_t>(world)]->levelProgress[static_cast<std::size_t>(slot)];
}

int DataSave::GetCurrentUnlockedLevelMode(int world) const {
    return isWorldLevelUnlocked(world) ? m_gameProgress[static_cast<std::size_t>(world)]->modeProgress : 0;
}

const std::vector<std::uint16_t>* DataSave::GetLevelStars(int world, Defined::LevelMode mode) const {
    if (!isWorldLevelUnlocked(world)) {
        engine::Log::Error("GetLevelStars worldIndex : " + std::to_string(world));
        return nullptr;
    }
    // The pointer leads into the world's own map, so it must not be kept once that progress entry
    // may have been replaced.
    const auto* stars = m_gameProgress[static_cast<std::size_t>(world)]->levelStars.Find(mode);
    if (!stars) engine::Log::Error("GetLevelStars levelMode : " + std::to_string(static_cast<int>(mode)));
    return stars;
}

int DataSave::GetLevelStars(int world, Defined::LevelMode mode, int level) const {
    const std::vector<std::uint16_t>* stars = GetLevelStars(world, mode);
    // The array overload has already logged the reason, so nothing more is logged here.
    if (!stars) return 0;
    // A level the reply sent no stars for has none, rather than a read past the array.
    if (level < 0 || static_cast<std::size_t>(level) >= stars->size()) {
        engine::Log::Error("GetLevelStars levelIndex : " + std::to_string(level));
        return 0;
    }
    return (*stars)[static_cast<std::size_t>(level)];
}

std::shared_ptr<GameProgressData> DataSave::GetWorldProgressData(int world) const {
    if (!isWorldLevelUnlocked(world)) {
        engine::Log::Error("GameProgressData worldIndex : " + std::to_string(world));
        return nullptr;
    }
    // The caller shares the stored entry, not a copy, so changes made through it alter the
    // player's progress even though this method is const.
    return m_gameProgress[static_cast<std::size_t>(world)];
}

}  // namespace VornQel
