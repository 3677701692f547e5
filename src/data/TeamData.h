#pragma once
// A squad of five sites (site 0 leads), for the player's team and for arena opponents.
#include <array>
#include <memory>

#include "data/Defined.h"
#include "data/PlayerData.h"
#include "data/TeamSpecialAttribute.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class TeamSiteData {
public:
    // The roster's own record: a hero on a site is the same object as in the roster.
    std::shared_ptr<PlayerData> playerData;
    Defined::ItemState state = Defined::ItemState::Locked;  // whether the site is bought
    int unlockSiteLevel = 0;
    int unlockSitePrice = 0;
    int unlockSiteMoney = 0;
};

class TeamData {
public:
    std::array<TeamSiteData, Defined::TEAM_SITE_MAX_COUNT> teamSitesData{};
    int teamLevel = 1;
    int teamMaxLevel = 0;
    int teamExp = 0;
    int teamMaxExp = 0;
    engine::OrderedMap<TeamSpecialAttribute::TeamAttributeType, int> talents;        // talent levels
    engine::OrderedMap<TeamSpecialAttribute::TeamAttributeEvolveType, int> evolves;  // evolution levels

    // The sum of the reported combat power of the heroes on the five sites.
    int GetTeamCombat() const {
        int sum = 0;
        for (const TeamSiteData& site : teamSitesData)
            if (site.playerData) sum += site.playerData->combat;
        return sum;
    }
};

}  // namespace VornQel
