#pragma once
// The transient selections and results handed between screens and battles. Nothing travels between
// scenes as arguments: a screen writes its selection here, and the next scene or request reads it back.
#include <optional>
#include <string>
#include <vector>

#include "data/Defined.h"

namespace VornQel {

class DataState {
public:
    // ---- Arena and battle mode ----
    bool isPVPMode() const { return m_isPVPMode; }
    void isPVPMode(bool v) { m_isPVPMode = v; }
    bool isEncounterLevel() const { return m_isEncounterLevel; }
    void isEncounterLevel(bool v) { m_isEncounterLevel = v; }
    const std::optional<std::string>& selectArenaTargetUUId() const { return m_selectArenaTargetUUId; }
    void selectArenaTargetUUId(std::optional<std::string> v) { m_selectArenaTargetUUId = std::move(v); }
    int selectArenaTargetRank() const { return m_selectArenaTargetRank; }
    void selectArenaTargetRank(int v) { m_selectArenaTargetRank = v; }
    // "global", else the protocol language code of the device.
    const std::optional<std::string>& selectArenaRankTypeByLanguage() const {
        return m_selectArenaRankTypeByLanguage;
    }
    void selectArenaRankTypeByLanguage(std::optional<std::string> v) {
        m_selectArenaRankTypeByLanguage = std::move(v);
    }

    // ---- World and level selection ----
    int selectWorldNode() const { return m_selectWorldNode; }
    void selectWorldNode(int v) { m_selectWorldNode = v; }
    int selectAreaNode() const { return m_selectAreaNode; }
    void selectAreaNode(int v) { m_selectAreaNode = v; }
    Defined::LevelMode selectLevelMode() const { return m_selectLevelMode; }
    void selectLevelMode(Defined::LevelMode v) { m_selectLevelMode = v; }
    Defined::SceneType lastSceneType() const { return m_lastSceneType; }
    void lastSceneType(Defined::SceneType v) { m_lastSceneType = v; }

    // ---- Team, hero and equipment screens ----
    int selectHeroIndex() const { return m_selectHeroIndex; }
    void selectHeroIndex(int v) { m_selectHeroIndex = v; }
    int selectTeamSiteIndex() const { return m_selectTeamSiteIndex; }
    void selectTeamSiteIndex(int v) { m_selectTeamSiteIndex = v; }
    Defined::EQUIP_TYPE selectEquipType() const { return m_selectEquipType; }
    void selectEquipType(Defined::EQUIP_TYPE v) { m_selectEquipType = v; }
    int selectEquipIndex() const { return m_selectEquipIndex; }
    void selectEquipIndex(int v) { m_selectEquipIndex = v; }
    Defined::TeamEquipmentBreakType selectEquipBreakType() const { return m_selectEquipBreakType; }
    void selectEquipBreakType(Defined::TeamEquipmentBreakType v) { m_selectEquipBreakType = v; }
    std::vector<int> lsUpdatedEquipmentEquipIndexs;
    int selectTalentIndex() const { return m_selectTalentIndex; }
    void selectTalentIndex(int v) { m_selectTalentIndex = v; }
    std::vector<int> lsUpdatedTalentIndexs;
    int selectEvolveIndex() const { return m_selectEvolveIndex; }
    void selectEvolveIndex(int v) { m_selectEvolveIndex = v; }
    // 1 when the next team request pays the missing amount with the premium currency.
    int protocoUseCrystal() const { return m_protocoUseCrystal; }
    void protocoUseCrystal(int v) { m_protocoUseCrystal = v; }

    // ---- Battle result and revive ----
    Defined::BattleResult battleResult() const { return m_battleResult; }
    void battleResult(Defined::BattleResult v) { m_battleResult = v; }
    int battleStars() const { return m_battleStars; }
    void battleStars(int v) { m_battleStars = v; }
    float battleTime() const { return m_battleTime; }
    void battleTime(float v) { m_battleTime = v; }
    // 1 at battle start, plus 1 per revive; the revive panel shows battleReviveTimes - 1 as used.
    int battleReviveTimes() const { return m_battleReviveTimes; }
    void battleReviveTimes(int v) { m_battleReviveTimes = v; }
    int nextReviveCrystal = 0;
    int allReviveTimes = 3;

    // ---- Messages, achievements, chat and notices ----
    std::optional<std::vector<std::string>> selectMailMessageIDS;
    const std::optional<std::string>& selectAchievementId() const { return m_selectAchievementId; }
    void selectAchievementId(std::optional<std::string> v) { m_selectAchievementId = std::move(v); }
    const std::optional<std::string>& needSendMsgContent() const { return m_needSendMsgContent; }
    void needSendMsgContent(std::optional<std::string> v) { m_needSendMsgContent = std::move(v); }
    // The shop offer the exchange request names.
    const std::optional<std::string>& selectOfferID() const { return m_selectOfferID; }
    void selectOfferID(std::optional<std::string> v) { m_selectOfferID = std::move(v); }
    const std::optional<std::string>& selectNeedFileName() const { return m_selectNeedFileName; }
    void selectNeedFileName(std::optional<std::string> v) { m_selectNeedFileName = std::move(v); }

    // ---- Input and boot ----
    float lastRightKeyDownTime() const { return m_lastRightKeyDownTime; }
    void lastRightKeyDownTime(float v) { m_lastRightKeyDownTime = v; }
    float lastLeftKeyDownTime() const { return m_lastLeftKeyDownTime; }
    void lastLeftKeyDownTime(float v) { m_lastLeftKeyDownTime = v; }
    bool gameLoaded() const { return m_gameLoaded; }
    void gameLoaded(bool v) { m_gameLoaded = v; }

    // The reset run by the recovery after a network or server error, a login from the account panel and
    // a logout. With bCleanUUID the stored account id is forgotten too.
    void ResetData(bool bCleanUUID);

private:
    bool m_isPVPMode = false;
    bool m_isEncounterLevel = false;
    std::optional<std::string> m_selectArenaTargetUUId;
    int m_selectArenaTargetRank = 0;
    std::optional<std::string> m_selectArenaRankTypeByLanguage;
    int m_selectWorldNode = 0;
    int m_selectAreaNode = 0;
    Defined::LevelMode m_selectLevelMode = Defined::LevelMode::Normal;
    Defined::SceneType m_lastSceneType = Defined::SceneType::Menu;
    int m_selectHeroIndex = 0;
    int m_selectTeamSiteIndex = 0;
    Defined::EQUIP_TYPE m_selectEquipType = Defined::EQUIP_TYPE::Head;
    int m_selectEquipIndex = 0;
    Defined::TeamEquipmentBreakType m_selectEquipBreakType = Defined::TeamEquipmentBreakType::Weapon;
    int m_selectTalentIndex = 0;
    int m_selectEvolveIndex = 0;
    int m_protocoUseCrystal = 0;
    Defined::BattleResult m_battleResult = Defined::BattleResult::Win;
    int m_battleStars = 0;
    float m_battleTime = 0;
    int m_battleReviveTimes = 0;
    std::optional<std::string> m_selectAchievementId;
    std::optional<std::string> m_needSendMsgContent;
    std::optional<std::string> m_selectOfferID;
    std::optional<std::string> m_selectNeedFileName;
    float m_lastRightKeyDownTime = 0;
    float m_lastLeftKeyDownTime = 0;
    bool m_gameLoaded = false;
};

}  // namespace VornQel
