// Plays every Normal level that has a scene (an encounter as the arena battle against its team), headless,
// with the squad a player has on reaching it when it won each Normal level before once on the development
// server, and prints per level the result, the game time, the stars and the hit points the squad lost. With
// --weak the same levels are played by the new player's leader alone, untrained, far below the level's
// recommended combat.
//
//   build/release/qel_balance [--weak] [--seed N] [--level ID]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "devserver/DevPlayer.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "fixtures/LevelBattle.h"

namespace {

using qeltest::LoopbackPlayer;
using Hero = LoopbackPlayer::Hero;

struct Level {
    int node = 0, index = 0, monsterLevel = 1;
    std::string id, name;
    bool arena = false, encounter = false;
};

// The Normal levels of every world node, in order, from the level documents.
std::vector<Level> NormalLevels(const std::string& assets) {
    std::vector<Level> levels;
    pugi::xml_document map;
    if (!map.load_file((assets + "/Configs/GameLevel/SelectGameLevel.xml").c_str())) return levels;
    int node = 0;
    for (const pugi::xml_node n : map.child("SelectGameLevel").children("GameLevelNode")) {
        pugi::xml_document doc;
        const std::string file =
            assets + "/Configs/GameLevel/" + n.attribute("gameLevelID").as_string() + ".xml";
        if (!doc.load_file(file.c_str())) break;
        for (const pugi::xml_node mode : doc.child("GameLevel").children("LevelMode")) {
            if (mode.attribute("mode").as_int(-1) != 0) continue;
            int index = 0;
            for (const pugi::xml_node l : mode.children("LevelNode")) {
                Level level{node, index++, l.attribute("level").as_int(1), l.attribute("id").as_string(),
                            l.attribute("name").as_string()};
                level.arena = level.id == "PVPMAP";
                level.encounter = l.attribute("battleMode").as_int(0) == 2;
                levels.push_back(level);
            }
        }
        ++node;
    }
    return levels;
}

// The player of the development server: its rules, its tables' prices, and a player who spends what it
// has the plain way (every hero once it opens, the sites as they open, saving for them, then the squad's
// weapon, skill and equipment levels, the lowest first).
class Progression {
public:
    Progression(const qeldev::Tables& tables, const LoopbackPlayer::Rules& rules)
        : m_rules(rules), m_state(qeldev::NewPlayer(tables, rules)) {
        m_server.SetRules(rules);
        LoopbackPlayer::State& s = m_state;
        // The welcome mail and the home screen's first course, which buys site 1 and fills sites 1 and 2.
        s.money += 1000;
        s.crystal += 20;
        s.money -= s.sites[1].unlockMoney;
        s.sites[1].state = 2;
        int site = 1;
        for (Hero& hero : s.heroes)
            if (hero.state == 2 && hero.siteNum < 0) hero.siteNum = site++;
    }

    // The recommended combat of the level's reward preview, as the server answers it.
    int RecommendedCombat(const Level& level) {
        const auto reply =
            m_server.AnswerFor(m_state, "userHandler.getWorldAreaReward",
                               {{"worldIndex", level.node}, {"areaIndex", level.index}, {"areaMode", 0}});
        return reply.value("battlepoints", 0);
    }

    // The level won with 3 stars, answered by the server's own battle result (its gold, experience, team
    // levels and the next level or node); then the quests it completed are claimed.
    bool Win(const Level& level) {
        const auto reply = m_server.AnswerFor(m_state, "userHandler.battleWorldArea",
                                              {{"worldIndex", level.node},
                                               {"areaIndex", level.index},
                                               {"areaMode", 0},
                                               {"battleResult", 0},
                                               {"stars", 3}});
        if (reply.value("code", "") != "0") return false;
        // A claimed quest leaves the list or hands its place to the next one; a daily one is not a win's.
        for (bool claimed = true; claimed;) {
            claimed = false;
            const std::vector<std::string> listed = m_state.listedQuests;
            for (const std::string& id : listed)
                if (id != "daily-login" &&
                    m_server.AnswerFor(m_state, "userHandler.getQuestReward", {{"questId", id}})
                            .value("code", "") == "0") {
                    claimed = true;
                    break;
                }
        }
        return true;
    }

    void Spend() {
        LoopbackPlayer::State& s = m_state;
        for (Hero& hero : s.heroes)
            if (hero.state != 2 && hero.unlockNeedTeamLevel <= s.teamLevel && s.money >= hero.unlockCost) {
                s.money -= hero.unlockCost;
                hero.state = 2;
            }
        for (int k = 3; k < 5; ++k)
            if (s.sites[k].state != 2 && s.sites[k - 1].state == 2 &&
                s.teamLevel >= s.sites[k].unlockTeamLevel && s.money >= s.sites[k].unlockMoney) {
                s.money -= s.sites[k].unlockMoney;
                s.sites[k].state = 2;
            }
        // An open site takes the newest owned hero on the bench.
        for (int k = 0; k < 5; ++k) {
            if (s.sites[k].state != 2 ||
                std::any_of(s.heroes.begin(), s.heroes.end(), [&](const Hero& h) { return h.siteNum == k; }))
                continue;
            for (auto it = s.heroes.rbegin(); it != s.heroes.rend(); ++it)
                if (it->state == 2 && it->siteNum < 0) {
                    it->siteNum = k;
                    break;
                }
        }
        // A hero or a site that is open but not yet paid for comes first: the gold is saved for it.
        const bool saving =
            std::any_of(
                s.heroes.begin(), s.heroes.end(),
                [&](const Hero& h) { return h.state != 2 && h.unlockNeedTeamLevel <= s.teamLevel; }) ||
            std::any_of(std::begin(s.sites) + 3, std::end(s.sites), [&](const LoopbackPlayer::Site& site) {
                return site.state != 2 && s.teamLevel >= site.unlockTeamLevel;
            });
        // The levels, the lowest first, while the gold lasts.
        while (!saving) {
            Hero* low = nullptr;
            int* level = nullptr;
            int* cost = nullptr;
            for (Hero& hero : s.heroes) {
                if (hero.state != 2 || hero.siteNum < 0) continue;
                if (hero.weaponLevel < hero.weaponMaxLevel && (!level || hero.weaponLevel < *level))
                    low = &hero, level = &hero.weaponLevel, cost = &hero.weaponCost;
                if (hero.skillLevel < hero.skillMaxLevel && (!level || hero.skillLevel < *level))
                    low = &hero, level = &hero.skillLevel, cost = &hero.skillCost;
            }
            if (low && s.money >= *cost) {
                s.money -= *cost;
                *cost += m_rules.levelCostStep;
                ++*level;
                low->power += 10;
                continue;
            }
            // A breakthrough opens ten more levels of a weapon at its cap.
            bool broke = false;
            for (Hero& hero : s.heroes)
                if (!broke && hero.state == 2 && hero.siteNum >= 0 &&
                    hero.weaponLevel >= hero.weaponMaxLevel && hero.weaponStar < 5 &&
                    s.teamLevel >= hero.breakTeamLevel && s.money >= hero.breakMoney &&
                    s.honor >= hero.breakHonor) {
                    s.money -= hero.breakMoney;
                    s.honor -= hero.breakHonor;
                    ++hero.weaponStar;
                    hero.weaponMaxLevel += 10;
                    broke = true;
                }
            if (broke) continue;
            // The worn pieces' levels.
            bool raised = false;
            for (Hero& hero : s.heroes)
                for (int kind = 0; kind < 3 && !raised; ++kind) {
                    if (hero.state != 2 || hero.siteNum < 0 || hero.trees[kind].empty()) continue;
                    LoopbackPlayer::Item& item = hero.trees[kind].front();
                    if (item.costType != "money" || item.level >= item.maxLevel || s.money < item.cost)
                        continue;
                    s.money -= item.cost;
                    ++item.level;
                    hero.worn[kind].level = item.level;
                    hero.power += 5;
                    raised = true;
                }
            if (!raised) break;
        }
    }

    const LoopbackPlayer::State& State() const { return m_state; }
    int Owned() const {
        return static_cast<int>(std::count_if(m_state.heroes.begin(), m_state.heroes.end(),
                                              [](const Hero& h) { return h.state == 2; }));
    }

    // The squad as the client builds its records from the profile: site order, levels, equipment, power.
    std::vector<VornQel::PlayerData> Squad(bool weak) const {
        std::vector<VornQel::PlayerData> squad(5);
        for (const Hero& hero : m_state.heroes) {
            if (hero.state != 2 || hero.siteNum < 0 || hero.siteNum > 4) continue;
            VornQel::PlayerData& d = squad[static_cast<std::size_t>(hero.siteNum)];
            d.heroIndex = hero.heroIndex;
            d.level = 1;
            d.weaponLevel = weak ? 1 : hero.weaponLevel;
            d.weaponMaxLevel = hero.weaponMaxLevel;
            d.weaponStar = weak ? 0 : hero.weaponStar;
            d.skillLevel = weak ? 1 : hero.skillLevel;
            d.skillMaxLevel = hero.skillMaxLevel;
            d.skillStar = weak ? 0 : hero.skillStar;
            for (int kind = 0; kind < 3; ++kind)
                if (hero.worn[kind].equipIndex > 0)
                    d.equips.Set(
                        static_cast<VornQel::Defined::EQUIP_TYPE>(kind),
                        VornQel::UserEquipData{hero.worn[kind].equipIndex, weak ? 0 : hero.worn[kind].level});
            d.Combat(weak ? 100 : hero.power);
            d.state = VornQel::Defined::ItemState::Available;
        }
        std::vector<VornQel::PlayerData> out;
        for (const auto& d : squad)
            if (d.heroIndex > 0 && (!weak || out.empty())) out.push_back(d);
        return out;
    }

private:
    LoopbackPlayer::Rules m_rules;
    LoopbackPlayer m_server;
    LoopbackPlayer::State m_state;
};

struct Outcome {
    const char* result = "no scene";
    float time = 0.0f;
    int stars = 0;
    int hpLost = 0, hpMax = 0;
    long taken = 0;  // every fall of a hero's hp during the fight, heals not counted back
};

// How near the stick leads the squad to the nearest enemy: within the reach of the squad's shotguns, as
// near as a player leads it who leaves the aiming to the heroes.
constexpr float kStandOff = 8.0f;

Outcome Play(qeltest::LevelBattle& battle, const Level& level, const std::vector<VornQel::PlayerData>& squad,
             int recommend, std::uint32_t seed) {
    using VornQel::GameBattle;
    Outcome out;
    battle.Heroes(squad);
    battle.RecommendCombat(recommend);
    if (!battle.Start(qeltest::LevelBattle::Team{}, seed, level.index, level.node)) return out;
    battle.ToGame();
    const engine::Vector3 firstPoint{4.0f, 0.0f, 5.0f};
    if (!battle.WalkTo(firstPoint, 1.0f, 30 * 10)) battle.PlaceSquad(firstPoint);
    // The squad fights on its own; the stick only leads it on to the nearest enemy when none is near, as
    // a player does who leaves the fighting to the heroes. Past twenty minutes the level counts as lost.
    bool steering = false;
    // An encounter's team stands its ground at the arena's guard points: the squad is led up to it.
    const float standOff = level.encounter ? kStandOff / 2.0f : kStandOff;
    int idle = 0;     // frames without an enemy in sight
    int blocked = 0;  // frames the stick has led the squad without it getting on
    engine::Vector3 lastAt{};
    std::map<const VornQel::QelActiveObject*, int> lastHp;
    for (int frame = 0; frame < 30 * 60 * 20; ++frame) {
        GameBattle* b = battle.Battle();
        if (!b || b->GameState() != GameBattle::State::Game) break;
        VornQel::Player* leader = b->GetPlayer();
        const engine::Transform* at = leader ? leader->GetTransform() : nullptr;
        const engine::Transform* nearest = nullptr;
        float best = 0.0f;
        for (VornQel::QelActiveObject* enemy : b->GetComputerList()) {
            const engine::Transform* t = enemy && enemy->Alive() ? enemy->GetTransform() : nullptr;
            if (!t || !at) continue;
            const float dx = t->Position().x - at->Position().x, dz = t->Position().z - at->Position().z;
            if (!nearest || dx * dx + dz * dz < best) nearest = t, best = dx * dx + dz * dz;
        }
        for (VornQel::QelActiveObject* o : b->GetTeammateList(VornQel::QelActiveObject::Clique::Player)) {
            const int hp = std::max(0, o->Hp());
            const auto [it, fresh] = lastHp.try_emplace(o, hp);
            if (!fresh && hp < it->second) out.taken += it->second - hp;
            it->second = hp;
        }
        idle = nearest ? 0 : idle + 1;
        if (steering && at && frame % 30 == 0) {
            const float dx = at->Position().x - lastAt.x, dz = at->Position().z - lastAt.z;
            blocked = dx * dx + dz * dz < 0.25f ? blocked + 30 : 0;
            lastAt = at->Position();
        }
        if (blocked >= 60 && at) {
            // Held up on the way for two seconds (a teammate or an opponent in the path): let go, the
            // heroes fight from where they stand.
            battle.WalkTo(at->Position(), 1.0e6f, 1);
            steering = false;
            blocked = 0;
            for (int i = 0;
                 i < 30 * 3 && battle.Battle() && battle.Battle()->GameState() == GameBattle::State::Game;
                 ++i, ++frame)
                battle.Frame();
        } else if (nearest && best > standOff * standOff) {
            battle.Steer(nearest->Position());
            steering = true;
        } else if (idle > 30 * 5 && at) {
            // Nothing in sight for five seconds: the player walks back across the room, where the spawn
            // nodes that wait for the squad to leave them bring in the rest.
            const engine::Vector3 target =
                (idle / (30 * 10)) % 2 ? firstPoint : engine::Vector3{-4.0f, 0.0f, 20.0f};
            battle.Steer(target);
            steering = true;
        } else if (steering && at) {
            // Let go of the stick: the squad gathers and fights (a second).
            battle.WalkTo(at->Position(), 1.0e6f, 1);
            steering = false;
            frame += 29;
        } else {
            battle.Frame();
        }
    }
    GameBattle* b = battle.Battle();
    // The closing dialogue of a first win ends in the win itself.
    if (b && b->GameState() == GameBattle::State::DialogEnd) {
        b->GameState(GameBattle::State::Win);
        battle.Frame();
    }
    const VornQel::DataState& state = VornQel::DataCenter::State();
    if (b) {
        for (VornQel::QelActiveObject* obj : b->GetTeammateList(VornQel::QelActiveObject::Clique::Player))
            if (auto* hero = dynamic_cast<VornQel::Player*>(obj)) {
                out.hpMax += hero->hpMax;
                out.hpLost += hero->hpMax - std::max(0, hero->Hp());
            }
        switch (b->GameState()) {
            case GameBattle::State::Win:
                out.result = "won";
                out.time = state.battleTime();
                out.stars = state.battleStars();
                break;
            case GameBattle::State::Failed:
                out.result = "lost";
                break;
            default:
                out.result = "timed out";
                break;
        }
    }
    battle.Leave();
    return out;
}

int Unreached(const Level& level) {
    std::fprintf(stderr, "qel_balance: the server does not let the player reach %s\n", level.name.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool weak = false;
    std::uint32_t seed = 7;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--weak") {
            weak = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--level" && i + 1 < argc) {
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--weak] [--seed N] [--level ID]\n", argv[0]);
            return 2;
        }
    }
    std::string error;
    const qeldev::Tables tables = qeldev::ReadPlayTables(error);
    if (tables.empty()) {
        std::fprintf(stderr, "qel_balance: %s\n", error.c_str());
        return 1;
    }
    const std::string assets = qeldev::AssetDir();
    const LoopbackPlayer::Rules rules = qeldev::PlayRules(assets);
    const std::vector<Level> levels = NormalLevels(assets);

    engine::Log::StartCapture();
    engine::testing::World world;
    qeltest::LevelBattle battle(world);
    VornQel::DataConf& conf = VornQel::DataCenter::Conf();
    for (const auto& [name, text] : tables) {
        if (name == "enemiesConfig") conf.LoadEnemyData(text);
        if (name == "equipsConfig") conf.LoadEquipData(text);
        if (name == "heroesConfig") conf.LoadHeroData(text);
        if (name == "weaponsConfig") conf.LoadWeaponData(text);
        if (name == "heroSkillConfig") conf.LoadHeroSkillData(text);
        if (name == "specialAttributeConfig") conf.LoadSpecialAttributeData(text);
        if (name == "teamSpecialAttributeConfig") conf.LoadTeamAttributeData(text);
    }

    Progression player(tables, rules);
    // hp lost: what the squad lacks of its hit points at the end; taken: all the damage it took, heals not
    // counted back; both in percent of the squad's hit points.
    std::printf("%-6s %-11s %5s %4s %7s %6s %6s %6s %-9s %7s %5s %7s %6s\n", "level", "id", "m.lvl", "team",
                "heroes", "combat", "recomm", "weapon", "result", "time s", "stars", "hp lost", "taken");
    for (const Level& level : levels) {
        // The arena's level record is no level to win: the last level before it opens the next node.
        if (level.arena) continue;
        player.Spend();
        const auto squad = player.Squad(weak);
        int combat = 0, weapon = 0;
        for (const auto& d : squad) combat += d.Combat(), weapon = std::max(weapon, d.weaponLevel);
        const int recommend = player.RecommendedCombat(level);
        const bool scene = std::filesystem::exists(assets + "/Scenes/" + level.id + ".xml");
        // A level without a scene yet still shows the squad the player would bring to it.
        if (only.empty() || only == level.id || only == level.name) {
            const Outcome o = scene ? Play(battle, level, squad, recommend, seed) : Outcome{};
            const double lost = o.hpMax > 0 ? 100.0 * o.hpLost / o.hpMax : 0.0;
            const double taken = o.hpMax > 0 ? 100.0 * static_cast<double>(o.taken) / o.hpMax : 0.0;
            std::printf("%-6s %-11s %5d %4d %3zu/%-3d %6d %6d %6d %-9s %7.1f %5d %6.1f%% %5.0f%%\n",
                        level.name.c_str(), level.id.c_str(), level.monsterLevel, player.State().teamLevel,
                        squad.size(), player.Owned(), combat, recommend, weapon, o.result, o.time, o.stars,
                        lost, taken);
            std::fflush(stdout);
        }
        if (!player.Win(level)) return Unreached(level);
    }
    std::printf("after the last level: team level %d, %d of %zu heroes owned, %d gold left\n",
                player.State().teamLevel, player.Owned(), player.State().heroes.size(), player.State().money);
    return 0;
}
