// The development server's rules of play and its new player, from the tables it serves and the
// client's built-in level documents. What no table says is chosen here and written down in
// tools/devserver/README.md.
#include <algorithm>
#include <pugixml.hpp>
#include <string_view>
#include <utility>

#include "devserver/DevPlayer.h"

namespace qeldev {

using qeltest::LoopbackPlayer;

namespace {

const std::string* Table(const Tables& tables, std::string_view name) {
    for (const auto& [n, content] : tables)
        if (n == name) return &content;
    return nullptr;
}

bool LoadTable(const Tables& tables, std::string_view name, pugi::xml_document& doc) {
    const std::string* text = Table(tables, name);
    return text && doc.load_string(text->c_str());
}

// The number of comma-separated values of the longest list among a node's attributes: the levels a
// table row describes.
int ListLength(const pugi::xml_node& node) {
    int longest = 1;
    for (const pugi::xml_attribute& a : node.attributes()) {
        const std::string_view name = a.name();
        if (name == "name" || name == "description" || name == "iconFileName") continue;
        const std::string_view value = a.value();
        longest = std::max(longest, static_cast<int>(std::count(value.begin(), value.end(), ',')) + 1);
    }
    return longest;
}

constexpr std::string_view kArenaScene = "PVPMAP";

constexpr int kNewMoney = 5000, kNewCrystal = 100, kNewHonor = 50, kNewOwned = 3;
// A squad's sites; a hero's power before its first weapon or skill level, and what each level adds (the
// loopback player's levelling answers).
constexpr int kSites = 5, kBasePower = 100, kPowerPerLevel = 10;

}  // namespace

LoopbackPlayer::Rules PlayRules(const std::string& assetDir) {
    LoopbackPlayer::Rules rules;
    // The world: one node per entry of the world map, its levels' monster levels per mode.
    pugi::xml_document map;
    if (map.load_file((assetDir + "/Configs/GameLevel/SelectGameLevel.xml").c_str())) {
        for (const pugi::xml_node node : map.child("SelectGameLevel").children("GameLevelNode")) {
            pugi::xml_document levels;
            const std::string file =
                assetDir + "/Configs/GameLevel/" + node.attribute("gameLevelID").as_string() + ".xml";
            if (!levels.load_file(file.c_str())) break;
            std::array<std::vector<int>, 3> modes;
            for (const pugi::xml_node mode : levels.child("GameLevel").children("LevelMode")) {
                const int m = mode.attribute("mode").as_int(-1);
                if (m < 0 || m > 2) continue;
                for (const pugi::xml_node level : mode.children("LevelNode")) {
                    // The arena's level record closes a mode: arena battles select it, it is no level
                    // to win, and the mode is done once the level before it is won.
                    if (std::string_view(level.attribute("id").as_string()) == kArenaScene) break;
                    modes[static_cast<std::size_t>(m)].push_back(level.attribute("level").as_int(1));
                }
            }
            rules.world.push_back(modes);
        }
    }
    if (rules.world.empty()) rules.world.push_back({std::vector<int>{1}, {}, {}});
    // Enough gold that a player who wins each level once buys every hero and a squad's levels on the way.
    rules.winMoneyBase = 200;
    rules.winMoneyPerLevel = 150;
    // The combat a squad of that player brings: its heroes' power grows by 10 a weapon or skill level.
    rules.recommendCombatBase = 100;
    rules.recommendCombatPerLevel = 25;
    // With 100 x the team level to the next one, a player who wins each Normal level once reaches
    // team level n about every second level, so the hero that opens at it comes about every two levels.
    rules.winExpPerLevel = 25;
    rules.winHonorPerMode = 5;
    rules.maxBattleMoney = 2000;
    rules.maxBattleCrystal = 20;
    rules.teamExpPerLevel = 100;
    rules.geniusTeamLevel = 1;
    rules.evolutionTeamLevel = 5;
    rules.reviveTimes = 3;
    rules.reviveCrystal = 10;
    rules.levelCostStep = 50;
    rules.previousItemLevel = true;
    rules.goldenMonsterEvery = 4;
    rules.files = {{"notice", "Welcome to the development server."}};
    return rules;
}

LoopbackPlayer::State NewPlayer(const Tables& tables, const LoopbackPlayer::Rules& rules) {
    LoopbackPlayer::State s;
    s.loginCode = "0";
    s.userName = "Developer";
    s.lesson = 0;  // the courses are ahead: the client plays the intro and the tutorial battle
    s.money = kNewMoney;
    s.crystal = kNewCrystal;
    s.honor = kNewHonor;
    s.teamLevel = 1;
    s.teamExp = 0;
    s.teamMaxExp = rules.teamExpPerLevel;

    // The weapon and skill levels of a phase are the tables' levelPerPhase.
    pugi::xml_document weapons, skills, equips, heroes, attributes;
    const int weaponLevels = LoadTable(tables, "weaponsConfig", weapons)
                                 ? weapons.child("Weapons").attribute("levelPerPhase").as_int(10)
                                 : 10;
    const int skillLevels = LoadTable(tables, "heroSkillConfig", skills)
                                ? skills.child("HeroSkills").attribute("levelPerPhase").as_int(10)
                                : 10;
    // The equipment trees: the table's pieces of each type in order; a piece has as many levels as its
    // lists hold values.
    std::vector<LoopbackPlayer::Item> trees[3];
    if (LoadTable(tables, "equipsConfig", equips))
        for (const pugi::xml_node equip : equips.child("Equips").children("Equip")) {
            const int kind = equip.attribute("equipType").as_int(-1);
            if (kind < 0 || kind > 2) continue;
            auto& tree = trees[kind];
            LoopbackPlayer::Item item;
            item.index = static_cast<int>(tree.size()) + 1;
            item.equipIndex = equip.attribute("index").as_int();
            item.maxLevel = ListLength(equip) - 1;
            item.state = tree.empty() ? 2 : 0;
            item.needPreLevel = tree.empty() ? 0 : tree.back().maxLevel;
            item.unlockNeedTeamLevel = 1 + 2 * static_cast<int>(tree.size());
            item.costType = kind == 2 ? "honor" : "money";
            item.cost = kind == 2 ? 5 : 100;
            item.unlockMoney = 200 * item.index;
            tree.push_back(item);
        }
    if (LoadTable(tables, "heroesConfig", heroes)) {
        int i = 0;
        for (const pugi::xml_node row : heroes.child("Heroes").children("Hero")) {
            LoopbackPlayer::Hero hero;
            hero.heroIndex = row.attribute("index").as_int(1);
            hero.weaponMaxLevel = weaponLevels;
            hero.skillMaxLevel = skillLevels;
            hero.unlockNeedTeamLevel = std::max(1, i);
            // The first three owned: the second leads; the first waits on the bench for the team
            // screen's first course, which buys site 1 and places it there; the third is one more to
            // place on the site given at the start.
            hero.state = i < kNewOwned ? 2 : (hero.unlockNeedTeamLevel <= s.teamLevel ? 1 : 0);
            hero.siteNum = i == 1 ? 0 : -1;
            // Cheap enough that the win rewards pay for every hero with gold left for the squad.
            hero.unlockCost = 100 * i;
            hero.breakTeamLevel = 5;
            for (int kind = 0; kind < 3; ++kind) {
                hero.trees[kind] = trees[kind];
                // An empty tree wears nothing: index -1, which no table row has.
                hero.worn[kind] = {trees[kind].empty() ? -1 : trees[kind].front().equipIndex, 0};
            }
            s.heroes.push_back(hero);
            ++i;
        }
    }
    // Site 0 holds the leader; site 1 is for sale from the start (the course buys it), site 2 is given.
    // The team screen's roster keeps this order and lines the selected hero up under its site: the
    // owned heroes come last, the leader first among them, so that the benched ones stand in view right
    // of it.
    if (s.heroes.size() >= kNewOwned) {
        std::swap(s.heroes[0], s.heroes[1]);
        std::rotate(s.heroes.begin(), s.heroes.begin() + kNewOwned, s.heroes.end());
    }
    for (int site = 0; site < 5; ++site)
        s.sites[site] = {site == 0 || site == 2 ? 2 : (site == 1 ? 1 : 0),
                         site == 1 ? 1 : std::max(1, 4 * (site - 2)), site * 50, site * 1000};

    // Talents and evolutions: the rows of the table, the first of each open.
    s.talents.clear();
    s.evolutions.clear();
    s.geniusLock = s.teamLevel < rules.geniusTeamLevel;
    s.evolutionLock = s.teamLevel < rules.evolutionTeamLevel;
    s.geniusUnlockCondition = "team level " + std::to_string(rules.geniusTeamLevel);
    s.evolutionUnlockCondition = "team level " + std::to_string(rules.evolutionTeamLevel);
    s.remainingPoints = 1;
    if (LoadTable(tables, "teamSpecialAttributeConfig", attributes)) {
        const pugi::xml_node root = attributes.child("TeamSpecialAttribute");
        for (const pugi::xml_node row : root.child("Talent").children("Attribute")) {
            const int index = row.attribute("index").as_int();
            s.talents.push_back({index, index == 0 ? 2 : 0, 0, ListLength(row), index, 1,
                                 rules.geniusTeamLevel + index / 5, "money"});
        }
        for (const pugi::xml_node row : root.child("Evolve").children("Attribute")) {
            const int index = row.attribute("index").as_int();
            s.evolutions.push_back({index, index == 0 ? 2 : 0, 0, ListLength(row), 0, 300, 0, "money"});
        }
    }

    // The arena's figures are the store's; mail, quests and offers of a new player.
    s.opponents.clear();
    s.globalRanks.clear();
    s.localRanks.clear();
    s.tops.clear();
    s.myRank.reset();
    s.myTop.reset();
    s.mails = {{"welcome", "Welcome", "Development server", "A gift to start with.", "crystal:20,money:1000",
                rules.now ? rules.now() : 0, false, false}};
    s.quests = {{"first-win", "First win", "Win a battle", 200, 0, 0, -1, 0, 0, 1, false, "ten-wins"},
                {"daily-login", "Daily", "Log in today", 50, 0, 5, -1, 0, 0, 1, true, ""},
                {"ten-wins", "Ten wins", "Win ten battles", 1000, 10, 0, -1, 0, 0, 10, false, ""}};
    s.listedQuests = {"first-win", "daily-login"};
    s.chat.clear();
    s.offers = {
        {"gold-small", "Pile of gold", "10 crystals for 1000 gold", "icon_gold_1", 10, 1000, 0, 99, 0},
        {"gold-large", "Heap of gold", "50 crystals for 6000 gold", "icon_gold_2", 50, 6000, 0, 99, 1}};
    s.worldNodes.clear();
    LoopbackPlayer::WorldNode first;
    for (int mode = 0; mode < 3; ++mode)
        first.stars[mode].assign(rules.world.front()[static_cast<std::size_t>(mode)].size(), 0);
    s.worldNodes.push_back(first);
    return s;
}

LoopbackPlayer::State ArenaRival(const Tables& tables, const LoopbackPlayer::Rules& rules,
                                 const LoopbackPlayer::State& player, int n) {
    LoopbackPlayer::State rival = NewPlayer(tables, rules);
    rival.teamLevel = player.teamLevel;
    // The player's strength as the arena shows it: the heroes it fields and their power.
    int power = 0, fielded = 0;
    for (const LoopbackPlayer::Hero& hero : player.heroes)
        if (hero.state == 2 && hero.siteNum >= 0) {
            power += hero.power;
            ++fielded;
        }
    // The rivals of one search stand a tenth apart around it, each fielding as many heroes as the
    // player: more heroes of less power each would still outlast the player's squad. No hero is weaker
    // than a first-level one.
    fielded = std::clamp(fielded, 1, kSites);
    const int perHero = power * (9 + n) / 10 / fielded;
    const int steps = std::max(0, perHero - kBasePower) / kPowerPerLevel;
    for (LoopbackPlayer::Hero& hero : rival.heroes) hero.siteNum = -1;
    const int count = static_cast<int>(rival.heroes.size());
    for (int site = 0; site < fielded && site < count; ++site) {
        LoopbackPlayer::Hero& hero = rival.heroes[static_cast<std::size_t>((n * kSites + site) % count)];
        hero.state = 2;
        hero.siteNum = site;
        // Weapon and skill share the levels; a breakthrough opens each next ten.
        hero.weaponLevel = 1 + (steps + 1) / 2;
        hero.skillLevel = 1 + steps / 2;
        hero.weaponStar = std::min(5, (hero.weaponLevel - 1) / 10);
        hero.skillStar = std::min(5, (hero.skillLevel - 1) / 10);
        hero.weaponLevel = std::min(hero.weaponLevel, hero.weaponMaxLevel * (1 + hero.weaponStar));
        hero.skillLevel = std::min(hero.skillLevel, hero.skillMaxLevel * (1 + hero.skillStar));
        hero.weaponMaxLevel *= 1 + hero.weaponStar;
        hero.skillMaxLevel *= 1 + hero.skillStar;
        hero.power = kBasePower + kPowerPerLevel * (hero.weaponLevel + hero.skillLevel - 2);
    }
    for (int site = 0; site < kSites; ++site) rival.sites[site].state = 2;
    return rival;
}

}  // namespace qeldev
