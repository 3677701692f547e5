/*
 * Sets up the player's own arena record from the device and looks up what a piece of equipment
 * adds in hit points. Both lookups go through EquipAtLevel, which returns a record only when the
 * level is a valid index into its hit-point list, so neither has to check the range again.
 */
#include "data/UserData.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/Util.h"
#include "engine/services/Device.h"

namespace VornQel {
namespace {

// The piece's record when its level lies inside the hit-point list.
std::shared_ptr<const DataConf::EquipData> EquipAtLevel(int equipIndex, int equipLevel) {
    auto equip = DataCenter::Conf().GetEquipDataByIndex(equipIndex);
    // Levels count from 0 here, unlike the talent levels: a list of ten values serves levels 0 to
    // 9, and level 10 gives null.
    if (!equip || equipLevel < 0 || static_cast<std::size_t>(equipLevel) >= equip->hp.size()) return nullptr;
    return equip;
}

}  // namespace

UserData::UserData() : m_myData(std::make_shared<PVP_Target>()) {
    m_myData->sUUID = engine::Device::UniqueId();
    m_myData->sName = engine::Device::Name();
    m_myData->iHonor = 0;
    m_myData->iNextActionTime = 0;
    m_myData->iPower = 5;
    m_myData->iPowerCost = 0;

    if (Util::s_statics.debug) {
        // Opponents for the arena screens without a server.
        for (int i = 0; i < 4; ++i) {
            auto target = std::make_shared<PVP_Target>();
            target->sName = "test0" + std::to_string(i);
            target->iFaceIndex = 6;
            target->team = std::make_shared<TeamData>();
            for (int site = 0; site < Defined::TEAM_SITE_MAX_COUNT; ++site) {
                auto hero = std::make_shared<PlayerData>();
                // The site number doubles as the hero index, so each opponent fields a different
                // hero on every site.
                hero->heroIndex = site;
                hero->siteNum = site;
                target->team->teamSitesData[static_cast<std::size_t>(site)].playerData = std::move(hero);
            }
            PVP_AddTarget(std::move(target));
        }
    }
}

int UserData::GetEquipHealth(int equipIndex, int equipLevel) {
    const auto equip = EquipAtLevel(equipIndex, equipLevel);
    return equip ? equip->hp[static_cast<std::size_t>(equipLevel)] : 0;
}

float UserData::GetEquipHealthPercent(int equipIndex, int equipLevel) {
    const auto equip = EquipAtLevel(equipIndex, equipLevel);
    // The factor is one value for the whole piece; the level only decides between that value and
    // 0.
    return equip ? equip->hpPercent : 0.0f;
}

}  // namespace VornQel
