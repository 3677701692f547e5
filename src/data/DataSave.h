#pragma once
// The player model: everything about the player that outlives a screen. Most of it mirrors server state
// and is overwritten by replies; options, camera view, the two tutorial flags, the unreported play time
// and the configuration versions are kept locally, in the save file and the configuration version list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Defined.h"
#include "data/GameProgressData.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class DataSave {
public:
    static constexpr std::string_view kSaveFileName = "GameData.dat";
    static constexpr std::string_view kConfigFolder = "/C";
    static constexpr std::string_view kConfigListFileName = "SConfs.dat";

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

    int m_money = 0;
    int m_crystal = 0;  // the premium currency
    int m_honor = 0;
    int m_reviveItem = 20;
    int m_element = 0;

    // ---- Roster, team and world progress ----
    std::vector<std::shared_ptr<PlayerData>> m_heroes;
    std::shared_ptr<TeamData> m_teamData = std::make_shared<TeamData>();
    std::vector<std::shared_ptr<GameProgressData>> m_gameProgress;
    int m_iNewAreaLevelUnlocked = -1;
    int m_iNewWorldLevelUnlocked = -1;
    int m_iNewLevelModeUnlocked = -1;

    TeamData& GetTeamData() { return *m_teamData; }
    TeamSiteData& GetTeamSiteData(int site) {
        return m_teamData->teamSitesData.at(static_cast<std::size_t>(site));
    }
    void ResetTeamData() { m_teamData = std::make_shared<TeamData>(); }
    bool isWorldLevelUnlocked(int world) const {
        return world >= 0 && world < static_cast<int>(m_gameProgress.size());
    }
    // One world whose normal-mode level progress is 1.
    void InitGameProgress();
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

    // ---- Local files ----
    // Writes "GameData.dat". False when it could not be written (the previous file then stays whole).
    bool SaveGameData();
    // True when a save file was read. A missing or damaged file is treated alike: the current (default)
    // values are written back and the result is false; a damaged file is first kept beside as
    // "GameData.dat.damaged".
    bool LoadGameData();
    // Writes the configuration version list, seeding it with the ten table names at "0" when absent.
    bool SaveServerConfigData();
    // True when the version list was read; a missing list is written at once, a damaged one logs an error.
    bool LoadServerConfigData();

private:
    std::string m_userName;
};

}  // namespace VornQel
