#pragma once
// The player model: everything about the player that outlives a screen. Most of it mirrors server state
// and is overwritten by replies; options, camera view, the two tutorial flags, the unreported play time
// and the configuration versions are kept locally, in the save file and the configuration version list.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CharacterKinds.h"
#include "data/BagData.h"
#include "data/DataConf.h"
#include "data/Defined.h"
#include "data/GameProgressData.h"
#include "data/LevelDropData.h"
#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class DataSave {
public:
    static constexpr std::string_view kSaveFileName = "GameData.dat";
    static constexpr std::string_view kConfigFolder = "/C";
    static constexpr std::string_view kConfigListFileName = "SConfs.dat";

    // Purchases per item kind and the time the local store was last opened.
    class StoreSaveData {
    public:
        StoreSaveData();

        engine::OrderedMap<Defined::ITEM_TYPE, engine::OrderedMap<int, int>> buyCount;
        std::string lastOpenStoreDateTime;  // local time at creation, "YYYY-MM-DD HH:MM:SS"
    };

    // Hero draws made per draw kind (not the draw offers of the static tables).
    class HeroRefreshData {
    public:
        engine::OrderedMap<Defined::HERO_REFRESH_TYPE, int> heroRefreshCount;
    };

    // Team talent and evolution state from the talent-list reply.
    class TeamAttributeSaveData {
    public:
        int teamAttributeAssignedPoint = 0;
        int teamAttributeRemainingPoints = 0;
        int teamAttributeExtraPoint = 0;
        int teamAttributeExtraPointMax = 0;
        int teamAttributeExtraPointCost = 0;
        bool teamGeniusUnLocked = false;
        bool teamEvolutionUnLocked = false;
        std::string teamGeniusUnlockCondition;
        std::string teamEvolutionUnlockCondition;
        int teamGeniusfreeResetTimes = 0;
        int teamGeniusResetCostCrystalPerTimes = 0;
        std::vector<TeamAttributeData> teamAttributeTalent;
        std::vector<TeamAttributeData> teamAttributeEvolve;
    };

    DataSave();

    // ---- Account and session ----
    // The account id held by the account service's record; "" when there is none.
    std::string uuid() const;
    const std::string& loginCode() const { return m_logincode; }
    void loginCode(std::string value) { m_logincode = std::move(value); }
    const std::string& userName() const { return m_userName; }
    void userName(std::string value) { m_userName = std::move(value); }

    std::string m_logincode = "0";
    bool bNewUser = true;
    Defined::TutorialStep tutorialStep = Defined::TutorialStep::TutorialBattle;
    std::string m_sGameVersion = "1.0";
    // Configuration name to version of the cached server tables; absent until first read or written.
    std::optional<engine::OrderedMap<std::string, std::string>> configVersion;

    // ---- Options and local flags ----
    bool PlayMusic() const { return m_optionMusic > 0; }
    void PlayMusic(bool on);
    bool PlaySound() const { return m_optionSound > 0; }
    void PlaySound(bool on);
    Defined::CameraView CameraView() const { return cameraView; }
    void CameraView(Defined::CameraView view) { cameraView = view; }

    int m_optionMusic = 50;
    int m_optionSound = 50;
    int m_optionJoystick = 50;
    Defined::CameraView cameraView = Defined::CameraView::Default;
    bool BattleTutorialFinished = false;
    bool tutorialChangeMode = false;
    float lastLoginTime = 0;  // play time in seconds not yet reported to the server

    // ---- Currencies ----
    int Money() const { return m_money; }
    void Money(int v) { m_money = v; }
    int Crystal() const { return m_crystal; }
    void Crystal(int v) { m_crystal = v; }
    int Honor() const { return m_honor; }
    void Honor(int v) { m_honor = v; }
    int ReviveItem() const { return m_reviveItem; }
    void ReviveItem(int v) { m_reviveItem = v; }
    int Element() const { return m_element; }
    void Element(int v) { m_element = v; }

    int m_money = 0;
    int m_crystal = 0;  // the premium currency
    int m_honor = 0;
    int m_reviveItem = 20;
    int m_element = 0;

    // ---- Roster, team and world progress (server state, replaced wholesale by replies) ----
    std::vector<std::shared_ptr<PlayerData>> m_heroes;
    std::shared_ptr<TeamData> m_teamData = std::make_shared<TeamData>();
    std::vector<std::shared_ptr<GameProgressData>> m_gameProgress;
    std::shared_ptr<TeamAttributeSaveData> teamAttributeSaveData;
    int m_iNewAreaLevelUnlocked = -1;
    int m_iNewWorldLevelUnlocked = -1;
    int m_iNewLevelModeUnlocked = -1;

    const std::shared_ptr<LevelDropData>& selectLevelDropData() const { return m_selectLevelDropData; }
    void selectLevelDropData(std::shared_ptr<LevelDropData> value) {
        m_selectLevelDropData = std::move(value);
    }
    int GetNewAreaLevelUnlocked() const { return m_iNewAreaLevelUnlocked; }
    int GetNewWorldLevelUnlock() const { return m_iNewWorldLevelUnlocked; }
    int GetNewLevelModeUnlocked() const { return m_iNewLevelModeUnlocked; }

    // Roster.
    std::vector<std::shared_ptr<PlayerData>> GetHeroList() const { return m_heroes; }
    void AddHero(std::shared_ptr<PlayerData> hero) { m_heroes.push_back(std::move(hero)); }
    void RemoveHero(const std::shared_ptr<PlayerData>& hero);
    void RemoveAllHeroes() { m_heroes.clear(); }
    // The first roster hero of that index; null (with a warning) when there is none.
    std::shared_ptr<PlayerData> GetPlayerData(int heroIndex) const;

    // Team.
    TeamData& GetTeamData() { return *m_teamData; }
    std::array<TeamSiteData, Defined::TEAM_SITE_MAX_COUNT>& GetAllTeamSiteData() {
        return m_teamData->teamSitesData;
    }
    // Site 0 to 4; throws std::out_of_range for any other index.
    TeamSiteData& GetTeamSiteData(int site) {
        return m_teamData->teamSitesData.at(static_cast<std::size_t>(site));
    }
    // Puts the hero (null: nobody) on the site: an occupant changes places with a newcomer that comes
    // from another site, and leaves the team when the newcomer was not in it. False (nothing changed)
    // for a site outside 0 to 4.
    bool SetHeroOnTeamSite(const std::shared_ptr<PlayerData>& hero, int site);
    // Empties the five sites; the heroes keep their own site numbers.
    void CleanTeamSitePlayerData();
    void ResetTeamData() { m_teamData = std::make_shared<TeamData>(); }
    // Fills every empty site with a fixed hero for the tutorial battle; a hero the loaded hero table
    // lacks gives way to the table's first hero neither in the team nor of the fixed list, if any.
    void CreateTeamForTutorial();
    // Developer builds: a team to fight with before any server reply.
    void CreateTempTeamMate();

    // World progress: a world is unlocked when it has an entry. Queries about a world without entry
    // answer false, 0 or null.
    bool isWorldLevelUnlocked(int world) const {
        return world >= 0 && world < static_cast<int>(m_gameProgress.size());
    }
    bool isCurrentWorldLevel(int world) const {
        return world >= 0 && world == static_cast<int>(m_gameProgress.size()) - 1;
    }
    // The world-map node of the newest unlocked world; null when the map has none for it.
    std::shared_ptr<const DataConf::GameLevelNodeData> GetCurrentWorldLevelNode() const;
    bool isGameLevelUnlocked(int world, int area, Defined::LevelMode mode) const;
    // The newest playable level of that mode.
    bool isCurrentGameLevel(int world, int area, Defined::LevelMode mode) const;
    int GetAreaLevelProgress(int world, Defined::LevelMode mode) const;
    int GetCurrentUnlockedLevelMode(int world) const;
    int GetLevelStars(int world, Defined::LevelMode mode, int level) const;
    // The stored star array of that mode; null when the world or the mode has none.
    const std::vector<std::uint16_t>* GetLevelStars(int world, Defined::LevelMode mode) const;
    std::shared_ptr<GameProgressData> GetWorldProgressData(int world) const;
    void SetWorldNodeProgress(std::vector<std::shared_ptr<GameProgressData>> list) {
        m_gameProgress = std::move(list);
    }
    void AddWorldNodeProgress(std::shared_ptr<GameProgressData> entry) {
        m_gameProgress.push_back(std::move(entry));
    }
    // One world whose normal-mode level progress is 1.
    void InitGameProgress();
    void ResetGameProgress() {
        m_iNewAreaLevelUnlocked = -1;
        m_iNewWorldLevelUnlocked = -1;
        m_iNewLevelModeUnlocked = -1;
    }
    void ResetTutorial() {
        BattleTutorialFinished = false;
        tutorialChangeMode = false;
    }

    // ---- Battle tuning switches ----
    bool squadMode = true;
    bool m_bManualUseSkill = true;
    bool m_bCanChangeTeamMember = false;
    bool m_bTeamMemberAutoAttack = true;
    bool m_bRefreshEnemyByTime = false;
    float m_fPlayerCautionAreaRadius = 3;
    float m_fPlayerCautionSectorRadius = 15;
    float m_fPlayerCautionSectorAngle = 160;
    float m_fLockRJoystickMaxTime = 0.5f;
    float m_ffreshEnemyByTime_EnemyCount = 2;
    float m_ffreshEnemyByTime_TimeRate = 2;
    EnemyType m_ifreshEnemyByTime_EnemyType = EnemyType::Zombie;

    // ---- Local store state ----
    BagData m_bagData;
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        int iItemIdCounter = 0;  // last id given to a new bag item
    };
    static Statics s_statics;
    static void ResetStatics();
    StoreSaveData storeSaveData;
    HeroRefreshData heroRefreshSaveData;
    int m_premiumRefreshMaker = 0;
    int m_superRefreshMaker = 0;
    int m_goldBoxMaker = 0;

    // A new kind of item gets the next id; more of a kind already there adds to its count.
    void AddStuffToBag(const std::shared_ptr<StuffData>& item);
    // An item whose count drops to 0 or below leaves the bag. A negative count does nothing.
    void RemoveStuffFromBag(int index, int count);
    std::shared_ptr<StuffData> GetStuffDataByIndex(int index) const;
    std::shared_ptr<StuffData> GetStuffDataById(int id) const;
    std::vector<std::shared_ptr<StuffData>> GetStuffList() const;
    BagData& GetBagData() { return m_bagData; }
    // The count of the radar item; setting 0 or less removes it from the bag.
    int Radar() const;
    void Radar(int value);
    // The item is a box.
    bool StuffUseable(int index) const;
    // The item is a box that needs no key, or whose key is in the bag.
    bool StuffUseCondition(int index) const;
    // Takes count of the item from the bag when it holds that many.
    bool UseStuff(int index, int count, int targetSite);
    // Opens one box of the bag and gives its content; item is the (last) thing given.
    bool UseStuff(int index, BoxItemData& item);

    // ---- Local files ----
    // Writes "GameData.dat". False when it could not be written (the previous file then stays whole).
    bool SaveGameData();
    // True when a save file was read; otherwise the current (default) values stay and the result is false.
    // A missing file is written with them. A damaged or empty one is first kept beside as
    // "GameData.dat.damaged" (an error names the copy), then written over. A file that exists but cannot
    // be read, or whose copy cannot be made, is left whole: an error is logged and SaveGameData writes
    // nothing for the rest of the run.
    bool LoadGameData();
    // Writes the configuration version list, seeding it with the ten table names at "0" when absent.
    bool SaveServerConfigData();
    // True when the version list was read; a missing list is written at once, a damaged one logs an error.
    bool LoadServerConfigData();

private:
    void KeepDamagedSave(const std::string& reason);

    std::string m_userName;
    bool m_keepSaveFile = false;  // the save file on disc could not be read or copied: never written over
    std::shared_ptr<LevelDropData> m_selectLevelDropData;
};

inline DataSave::Statics DataSave::s_statics;
inline void DataSave::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
