// The development server's progression and arena rivals, from its own tables and the shipped level
// documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevPlayer.h"
#include "loopback/LoopbackPlayer.h"

namespace {

using qeltest::LoopbackPlayer;
using State = LoopbackPlayer::State;

class DevWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        tables = qeldev::ReadPlayTables(error);
        ASSERT_FALSE(tables.empty()) << error;
        rules = qeldev::PlayRules(qeldev::AssetDir());
    }
    qeldev::Tables tables;
    LoopbackPlayer::Rules rules;
};

// A player who wins every Normal level of every node once, in order, through the server's own battle
// answer, sees a hero open for sale about every two levels, the last well before the end.
TEST_F(DevWorldTest, WinningEachNormalLevelOnceOpensTheNextHeroAboutEveryTwoLevels) {
    LoopbackPlayer player;
    player.SetRules(rules);
    State s = qeldev::NewPlayer(tables, rules);
    ASSERT_EQ(s.heroes.size(), 18u);
    ASSERT_GE(rules.world.size(), 2u);
    std::vector<int> openedAt;  // the count of levels won when each hero not owned at the start opened
    const auto open = [&](int won) {
        const int count =
            static_cast<int>(std::count_if(s.heroes.begin(), s.heroes.end(), [&](const auto& h) {
                return h.state == 2 || h.unlockNeedTeamLevel <= s.teamLevel;
            }));
        while (static_cast<int>(openedAt.size()) + 3 < count) openedAt.push_back(won);
    };
    open(0);
    EXPECT_TRUE(openedAt.empty()) << "only the three owned heroes at the start";
    int won = 0;
    for (std::size_t node = 0; node < rules.world.size(); ++node) {
        const int levels = static_cast<int>(rules.world[node][0].size());
        for (int area = 0; area < levels; ++area) {
            const auto reply = player.AnswerFor(s, "userHandler.battleWorldArea",
                                                {{"worldIndex", node},
                                                 {"areaIndex", area},
                                                 {"areaMode", 0},
                                                 {"battleResult", 0},
                                                 {"stars", 3}});
            ASSERT_EQ(reply.value("code", ""), "0") << node << "-" << area;
            open(++won);
        }
    }
    ASSERT_EQ(openedAt.size(), 15u) << "every hero opens by the last Normal level; team level "
                                    << s.teamLevel;
    EXPECT_LE(openedAt.front(), 6);
    for (std::size_t i = 1; i < openedAt.size(); ++i) {
        EXPECT_GE(openedAt[i] - openedAt[i - 1], 1) << i;
        EXPECT_LE(openedAt[i] - openedAt[i - 1], 3) << i;
    }
    EXPECT_LE(openedAt.back(), won - 2);
    // What the wins paid buys every hero and every site with gold to spare for the squad's levels.
    int prices = 0;
    for (const auto& hero : s.heroes)
        if (hero.unlockCostType == "money") prices += hero.unlockCost;
    for (const auto& site : s.sites)
        if (site.state != 2) prices += site.unlockMoney;
    EXPECT_GE(s.money, prices + 10000) << prices;
    EXPECT_GE(s.teamLevel, s.sites[4].unlockTeamLevel);
}

// A generated rival fields as many heroes as the player, at the player's team level, with a power near
// the power the player fields: a tenth apart from one rival to the next.
TEST_F(DevWorldTest, AnArenaRivalMatchesTheSquadThePlayerFields) {
    for (const int fielded : {1, 3, 5}) {
        SCOPED_TRACE("fielded " + std::to_string(fielded));
        State player = qeldev::NewPlayer(tables, rules);
        player.teamLevel = 12;
        ASSERT_GE(player.heroes.size(), 5u);
        for (std::size_t i = 0; i < player.heroes.size(); ++i) {
            auto& hero = player.heroes[i];
            const bool onSite = static_cast<int>(i) < fielded;
            hero.state = onSite ? 2 : hero.state;
            hero.siteNum = onSite ? static_cast<int>(i) : -1;
            hero.power = 400;
        }
        // An owned hero off the sites counts for nothing.
        player.heroes.back().state = 2;
        const int strength = fielded * 400;
        for (int n = 0; n < 3; ++n) {
            const State rival = qeldev::ArenaRival(tables, rules, player, n);
            EXPECT_EQ(rival.teamLevel, 12);
            std::vector<int> sites, kinds;
            int power = 0;
            for (const auto& hero : rival.heroes)
                if (hero.state == 2 && hero.siteNum >= 0) {
                    sites.push_back(hero.siteNum);
                    kinds.push_back(hero.heroIndex);
                    power += hero.power;
                    EXPECT_LE(hero.weaponLevel, hero.weaponMaxLevel);
                    EXPECT_LE(hero.skillLevel, hero.skillMaxLevel);
                    EXPECT_EQ(hero.power, 100 + 10 * (hero.weaponLevel + hero.skillLevel - 2));
                }
            std::sort(sites.begin(), sites.end());
            std::vector<int> expected(static_cast<std::size_t>(fielded));
            for (int site = 0; site < fielded; ++site) expected[static_cast<std::size_t>(site)] = site;
            EXPECT_EQ(sites, expected) << n;
            std::sort(kinds.begin(), kinds.end());
            EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end()) << n;
            // A hero's power comes in steps of 10.
            EXPECT_NEAR(power, strength * (9 + n) / 10, 11 * fielded) << n;
        }
    }
    // A player whose heroes are all first-level ones meets first-level ones, as many as it fields: no
    // hero comes weaker.
    const State fresh = qeldev::NewPlayer(tables, rules);
    const auto fieldedBy = [](const State& s) {
        return std::count_if(s.heroes.begin(), s.heroes.end(),
                             [](const auto& h) { return h.state == 2 && h.siteNum >= 0; });
    };
    const State rival = qeldev::ArenaRival(tables, rules, fresh, 0);
    EXPECT_EQ(fieldedBy(rival), std::max<std::ptrdiff_t>(1, fieldedBy(fresh)));
    for (const auto& hero : rival.heroes)
        if (hero.siteNum >= 0) {
            EXPECT_EQ(hero.weaponLevel + hero.skillLevel, 2);
        }
}

}  // namespace
