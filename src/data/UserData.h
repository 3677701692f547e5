#pragma once
// The arena data: the user's own arena record, the opponents of the last search and of the top list,
// and the opponent being fought.
#include <memory>
#include <string>
#include <vector>

#include "data/Defined.h"
#include "data/TeamData.h"

namespace VornQel {

// An arena player.
class PVP_Target {
public:
    std::string sUUID;
    std::string sName;
    int iFaceIndex = 0;  // hero index of the leader's face
    Defined::RANK_TYPE faceWeaponRank = Defined::RANK_TYPE::WHITE;
    int iTeamLevel = 0;
    int iRank = 0;
    int iHonor = 0;
    int iPower = 0;
    int iNextActionTime = 0;
    int iPowerCost = 0;
    int iWin = 0;
    std::shared_ptr<TeamData> team;
};

class UserData {
public:
    UserData();

    const std::shared_ptr<PVP_Target>& PVP_myData() const { return m_myData; }
    void PVP_myData(std::shared_ptr<PVP_Target> value) { m_myData = std::move(value); }
    int PVP_SettleTime() const { return m_settleTime; }
    void PVP_SettleTime(int value) { m_settleTime = value; }
    const std::shared_ptr<PVP_Target>& PVP_SelectTarget() const { return m_selectTarget; }
    void PVP_SelectTarget(std::shared_ptr<PVP_Target> value) { m_selectTarget = std::move(value); }

    std::vector<std::shared_ptr<PVP_Target>> PVP_TargetList;
    std::vector<std::shared_ptr<PVP_Target>> PVP_TopList;

    void PVP_AddTarget(std::shared_ptr<PVP_Target> target) { PVP_TargetList.push_back(std::move(target)); }
    void RemoveAllTarget() { PVP_TargetList.clear(); }
    // A copy of the target list.
    std::vector<std::shared_ptr<PVP_Target>> PVP_GetTargetList() const { return PVP_TargetList; }

    // The hit points and the hit-point factor that a piece adds at its level; 0 when the level lies
    // outside its hit-point list or the piece is not in the equipment table.
    static int GetEquipHealth(int equipIndex, int equipLevel);
    static float GetEquipHealthPercent(int equipIndex, int equipLevel);

private:
    std::shared_ptr<PVP_Target> m_myData;
    int m_settleTime = 0;
    std::shared_ptr<PVP_Target> m_selectTarget;
};

}  // namespace VornQel
