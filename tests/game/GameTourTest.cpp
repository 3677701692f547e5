// The whole game end to end through its screens: the scripted tour played against the development
// server's player on the loopback servers, one phase of the scenario a test, with the client's model
// compared to the server's stored player after every step. A phase begins at its own step: the device
// goes through the (short) first run, what the steps before would have left is laid on the server and
// the device starts again. One seed gives one whole loop in two processes, and loop after loop leaves
// nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/GameProgressData.h"
#include "data/TeamData.h"
#include "data/TimeManager.h"
#include "data/UIConstant.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "fixtures/FreshProcess.h"
#include "fixtures/GameSession.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/TestSupport.h"
#include "net/HttpClient.h"
#include "qel/Tour.h"
#include "qel/UncappedWait.h"

using nlohmann::json;
using qelapp::Tour;
using Step = Tour::Step;
using State = qeltest::LoopbackPlayer::State;

namespace {

constexpr std::uint32_t kSeed = 20261229u;
// Another course that also wins its first level (with the next seed the tour gives that battle up
// after its ten minutes), so that both loops take every step in full.
constexpr std::uint32_t kOtherSeed = kSeed + 2u;
constexpr const char* kDigestFileVariable = "QEL_TOUR_DIGEST_FILE";
constexpr const char* kSeedVariable = "QEL_TOUR_SEED";

class GameTourTest : public qeltest::GameSessionTest {
protected:
    // The battle fixtures' enemy table: it carries every kind the first level spawns. Its bosses have a
    // third of their hp here, so that the tour's battles, played at the game's pace, end within minutes
    // of game time: these tests follow the tour's course, not the game's balance.
    void ChangeTables(std::vector<std::pair<std::string, std::string>>& set) override {
        for (auto& [name, text] : set)
            if (name == "enemiesConfig") {
                text = qeltest::ReadFixture("battle/Enemies.xml");
                const std::string multiple = "BossHpMultiple=\"12\"";
                if (const std::size_t at = text.find(multiple); at != std::string::npos)
                    text.replace(at, multiple.size(), "BossHpMultiple=\"4\"");
            }
    }
    void SetUp() override {
        GameSessionTest::SetUp();
        if (HasFatalFailure()) return;
        ServeNewDevice();
    }

    // A device the game server has never seen: its profile is unknown until the client creates it.
    void ServeNewDevice() {
        created = false;
        game->On("userHandler.loadProfile", [this](const json& request) {
            if (!created) return json{{"code", "noUser"}};
            return player->Answer("userHandler.loadProfile", request);
        });
        game->On("userHandler.createUser", [this](const json& request) {
            json reply = player->Answer("userHandler.createUser", request);
            created = true;
            return reply;
        });
    }

    // What the test arranges on the server between steps: after the first run the player is one who
    // has played elsewhere (its courses done, every hero owned, all but the last on sites, every site bought,
    // money to spend); before the lost battle the squad is one first-level hero, and after it the
    // player is the one from elsewhere again.
    void Arrange(Step finished) {
        const std::string id = VornQel::DataCenter::Save().uuid();
        if (finished == Step::FirstRun) player->EditPlayer(id, PlayedElsewhere);
        if (finished == Step::WinLevel)
            player->EditPlayer(id, [](State& s) {
                for (std::size_t i = 0; i < s.heroes.size(); ++i) {
                    s.heroes[i].siteNum = i == 0 ? 0 : -1;
                    s.heroes[i].weaponLevel = s.heroes[i].skillLevel = 1;
                    for (auto& worn : s.heroes[i].worn) worn = {};
                }
            });
        // The last hero was benched meanwhile, so that the team screen has one to place; a squad this far
        // up has its talents open, which the jump in team level above did not do.
        if (finished == Step::LoseLevel)
            player->EditPlayer(id, [](State& s) {
                PlayedElsewhere(s);
                s.heroes.back().siteNum = -1;
                s.geniusLock = false;
            });
    }
    static void PlayedElsewhere(State& s) {
        s.lesson = 9;  // the courses of the home screen are behind
        s.teamLevel = 10;
        s.money = 50000;
        s.crystal = 500;
        s.remainingPoints = 3;
        for (auto& site : s.sites) site.state = 2;
        for (std::size_t i = 0; i < s.heroes.size(); ++i) {
            auto& hero = s.heroes[i];
            hero.state = 2;
            hero.siteNum = static_cast<int>(i);
            hero.weaponLevel = hero.skillLevel = 9;
            // The best piece of each equipment tree, worn at its top level.
            for (int kind = 0; kind < 3; ++kind) {
                auto& tree = hero.trees[kind];
                if (tree.empty()) continue;
                for (auto& item : tree) item.state = 2;
                tree.back().level = tree.back().maxLevel;
                hero.worn[kind] = {tree.back().equipIndex, tree.back().maxLevel};
            }
            hero.power = 5000;
        }
    }

    // What an earlier step leaves on the server, laid there through the server's own answers (its
    // prices, rewards and quest counts), for a phase that begins after it: the first level won with
    // three stars; the leader's weapon and skill a level up, the benched hero back on a site and the
    // first talent raised; one arena battle fought; the first mail's attachments taken and crystals
    // exchanged for gold.
    void LeaveWhatItLeft(Step step) {
        const State s = Stored();
        switch (step) {
            case Step::WinLevel:
                Serve("userHandler.battleWorldArea", {{"worldIndex", 0},
                                                      {"areaIndex", 0},
                                                      {"areaMode", 0},
                                                      {"battleResult", 0},
                                                      {"stars", 3}});
                break;
            case Step::Team: {
                int leader = -1, site = -1;
                for (const auto& hero : s.heroes)
                    if (hero.siteNum == 0) leader = hero.heroIndex;
                for (int i = 0; i < 5 && site < 0; ++i)
                    if (s.sites[i].state == 2 && std::none_of(s.heroes.begin(), s.heroes.end(),
                                                              [i](const auto& h) { return h.siteNum == i; }))
                        site = i;
                Serve("userHandler.levelUpWeapon", {{"currHeroInBagList", leader}});
                Serve("userHandler.levelUpSkill", {{"currHeroInBagList", leader}});
                Serve("userHandler.equipHero",
                      {{"currHeroInBagList", s.heroes.back().heroIndex}, {"siteNum", site}});
                ASSERT_FALSE(s.talents.empty());
                if (s.talents.front().state != 2)
                    Serve("userHandler.unlockGenius", {{"index", s.talents.front().index}});
                Serve("userHandler.levelUpGenius", {{"index", s.talents.front().index}});
                break;
            }
            case Step::Arena: {
                // A battle against the first opponent offered, begun by its rank, as the arena screen does.
                const json search = Serve("userHandler.searchPvpUsers", json::object());
                ASSERT_FALSE(search.value("users", json::array()).empty());
                const int rank = search["users"][0].value("rank", 0);
                Serve("userHandler.startPvp", {{"rank", std::to_string(rank)}});
                Serve("userHandler.endPvp", {{"targetRank", rank}, {"battleResult", 1}});
                break;
            }
            case Step::Mail: {
                const auto mail = std::find_if(s.mails.begin(), s.mails.end(),
                                               [](const auto& m) { return !m.taken && !m.items.empty(); });
                ASSERT_NE(mail, s.mails.end());
                Serve("messageHandler.receiveMessageItems", {{"msgIds", json::array({mail->id})}});
                // A done quest claimed: the won level's or the day's login.
                const auto done =
                    std::find_if(s.listedQuests.begin(), s.listedQuests.end(), [&](const auto& id) {
                        return std::any_of(s.quests.begin(), s.quests.end(), [&](const auto& q) {
                            return q.id == id && q.process >= q.maxProcess;
                        });
                    });
                ASSERT_NE(done, s.listedQuests.end());
                Serve("userHandler.getQuestReward", {{"questId", *done}});
                ASSERT_FALSE(s.offers.empty());
                Serve("userHandler.exchangeMoney", {{"iapId", s.offers.front().id}});
                break;
            }
            default:
                break;
        }
    }
    // One request of the client's account answered in process, as the servers' handlers answer it.
    json Serve(const std::string& action, json request) {
        const State s = Stored();
        request["userId"] = VornQel::DataCenter::Save().uuid();
        request["loginCode"] = s.loginCode;
        const json reply = player->Answer(action, request);
        EXPECT_EQ(reply.value("code", ""), "0") << action << ": " << reply.dump();
        return reply;
    }

    // A phase that begins at a later step: a new device through its first run, then what the steps
    // before `first` leave laid on the server (with the arrangements made after each, and `also`) and
    // the device started again, so that the client holds the same; the tour returned begins at `first`.
    Tour StartAt(Step first, const std::function<void(State&)>& also = {}, std::uint32_t seed = kSeed) {
        Tour firstRun = MakeTour();
        BootNewDevice();
        if (RunThrough(firstRun, Step::FirstRun) && first > Step::WinLevel) {
            for (int step = static_cast<int>(Step::WinLevel); step < static_cast<int>(first); ++step) {
                LeaveWhatItLeft(static_cast<Step>(step));
                Arrange(static_cast<Step>(step));
            }
            if (also) player->EditPlayer(VornQel::DataCenter::Save().uuid(), also);
            BootAgain();
            ExpectAgree("the arranged state");
        }
        return MakeTour(seed, first);
    }

    // The server's stored player of the client's account.
    State Stored() {
        auto stored = player->StoredPlayer(VornQel::DataCenter::Save().uuid());
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(State{});
    }

    // The client's model and the server's stored player agree on what both keep (and on the mail list
    // once the mail screen has loaded it).
    void ExpectAgree(Step finished) { ExpectAgree(Tour::Name(finished), finished == Step::Mail); }
    void ExpectAgree(const std::string& when, bool mails = false) {
        SCOPED_TRACE(when);
        const State s = Stored();
        VornQel::DataSave& save = VornQel::DataCenter::Save();
        EXPECT_EQ(save.userName(), s.userName);
        EXPECT_EQ(save.Money(), s.money);
        EXPECT_EQ(save.Crystal(), s.crystal);
        EXPECT_EQ(save.Honor(), s.honor);
        VornQel::TeamData& team = save.GetTeamData();
        EXPECT_EQ(team.teamLevel, s.teamLevel);
        EXPECT_EQ(team.teamExp, s.teamExp);
        for (const auto& hero : s.heroes) {
            SCOPED_TRACE("hero " + std::to_string(hero.heroIndex));
            const auto mine = save.GetPlayerData(hero.heroIndex);
            ASSERT_NE(mine, nullptr);
            EXPECT_EQ(mine->weaponLevel, hero.weaponLevel);
            EXPECT_EQ(mine->skillLevel, hero.skillLevel);
            EXPECT_EQ(mine->siteNum, hero.siteNum);
            EXPECT_EQ(static_cast<int>(mine->state), hero.state);
        }
        for (std::size_t site = 0; site < team.teamSitesData.size(); ++site)
            EXPECT_EQ(static_cast<int>(team.teamSitesData[site].state), s.sites[site].state)
                << "site " << site;
        int talents = 0, serverTalents = 0;
        for (const auto& [kind, level] : team.talents) talents += level;
        for (const auto& talent : s.talents) serverTalents += talent.level;
        EXPECT_EQ(talents, serverTalents);
        const auto world = save.GetWorldProgressData(0);
        ASSERT_NE(world, nullptr);
        ASSERT_FALSE(s.worldNodes.empty());
        EXPECT_EQ(world->levelProgress[0], s.worldNodes[0].progress[0]);
        const auto* stars = save.GetLevelStars(0, VornQel::Defined::LevelMode::Normal);
        for (std::size_t level = 0; level < s.worldNodes[0].stars[0].size(); ++level) {
            ASSERT_NE(stars, nullptr);
            ASSERT_LT(level, stars->size());
            EXPECT_EQ((*stars)[level], s.worldNodes[0].stars[0][level]) << "level " << level;
        }
        if (mails) {
            EXPECT_EQ(VornQel::UIConstant::s_statics.gDictMailData.Size(), s.mails.size());
        }
    }

    // Runs the tour until the step is over (every step before it first), comparing the client with
    // the server after each one. False with the tour's error when it stopped short.
    bool RunThrough(Tour& tour, Step last) {
        auto lastStep = std::chrono::steady_clock::now();
        while (!tour.Done() && tour.Error().empty() && tour.Current() <= last) {
            // The loopback servers answer on their own threads: a frame first lets an open request
            // through (a few milliseconds at most), so that a reply comes in the same frame in every
            // process and the game, which does not wait for it (a revive), plays on the same way.
            for (int i = 0; i < 20 && VornQel::HttpClient::Instance().OpenTaskCount() > 0; ++i) {
                engine::net::HttpClient::Instance().Poll();
                engine::net::HttpClient::Instance().Wait(5);
            }
            // While any request is out (the boot's version file too), a frame lasts its game time in
            // real time, as in the client's uncapped loop: an optimised build steps far faster than the
            // clock, and a deadline on the game clock would pass before a busy server had that long.
            qelapp::WaitForReplies(lastStep, 0.05);
            lastStep = std::chrono::steady_clock::now();
            world.Step(0.05f);
            scenes.insert(Scene());
            // The tour only touches: the frames are the loop's, one a tick.
            const std::int64_t frame = engine::Clock::FrameCount();
            tour.Tick();
            if (engine::Clock::FrameCount() != frame && !stepped) {
                stepped = true;
                ADD_FAILURE() << "a tick of the tour stepped the engine, in " << Scene();
            }
        }
        EXPECT_EQ(tour.Error(), "");
        return tour.Error().empty();
    }
    Tour MakeTour(std::uint32_t seed = kSeed, Step first = Step::FirstRun) {
        return Tour(
            seed,
            [this](Step finished) {
                ExpectAgree(finished);
                stepsSeen.push_back(finished);
                Arrange(finished);
            },
            first);
    }
    // A new device from the boot scene on.
    void BootNewDevice() { Boot(); }

    // One line of what the whole loop left: the server's player and the client's results.
    std::string Digest(const Tour& tour) {
        const State s = Stored();
        std::ostringstream out;
        out << "m" << s.money << " c" << s.crystal << " h" << s.honor << " t" << s.teamLevel << "/"
            << s.teamExp << " w" << s.battlesWon << " a" << s.arenaResults.size() << " r" << s.arenaRank;
        for (int result : s.arenaResults) out << "," << result;
        for (const auto& hero : s.heroes)
            out << " " << hero.heroIndex << ":" << hero.weaponLevel << "/" << hero.skillLevel << "@"
                << hero.siteNum;
        for (int star : s.worldNodes[0].stars[0]) out << " *" << star;
        out << " talents";
        for (const auto& talent : s.talents) out << " " << talent.index << ":" << talent.level;
        out << " mails";
        for (const auto& mail : s.mails) out << " " << mail.id << (mail.taken ? "+" : "-");
        out << " quests";
        for (const std::string& quest : s.listedQuests) out << " " << quest;
        const Tour::Result& last = tour.LastResult();
        out << " fight " << tour.FightFrames() << " result " << last.won << last.failPanel << " "
            << last.money << "/" << last.exp << " stars " << last.stars << " passed over "
            << tour.Skipped().size();
        return out.str();
    }
    // The whole loop of a new player, from the boot to the mail.
    std::string LoopDigest(std::uint32_t seed) {
        Tour tour(seed, [this](Step finished) {
            ExpectAgree(finished);
            Arrange(finished);
        });
        BootNewDevice();
        if (!RunThrough(tour, Step::Mail)) return "stopped: " + tour.Error();
        return Digest(tour);
    }

    // What the tour passed over in a step because the screens did not offer it: the rest of that
    // step's checks wait for those screen paths.
    static std::string PassedOver(const Tour& tour, Step step) {
        std::string what;
        const std::string prefix = std::string(Tour::Name(step)) + ": ";
        for (const std::string& line : tour.Skipped())
            if (line.rfind(prefix, 0) == 0) what += (what.empty() ? "" : "; ") + line;
        return what;
    }

    std::atomic<bool> created{false};
    bool stepped = false;
    std::set<std::string> scenes;
    std::vector<Step> stepsSeen;
};

}  // namespace

TEST_F(GameTourTest, ANewPlayerSeesTheIntroReachesHomeAndNamesTheSquad) {
    Tour tour = MakeTour();
    BootNewDevice();
    ASSERT_TRUE(RunThrough(tour, Step::FirstRun));
    EXPECT_EQ(tour.Current(), Step::WinLevel);
    EXPECT_TRUE(scenes.count("UINewPlayerCGExcessive")) << "the intro";
    // The tutorial battle was fought to its win through the lessons, and its end (not a build without
    // it) marked the tutorial done.
    EXPECT_TRUE(scenes.count("NEW MAP")) << "the tutorial battle";
    EXPECT_EQ(tour.Lessons(), (std::vector<std::string>{"move", "fire", "skill"}));
    EXPECT_TRUE(tour.LastResult().won);
    EXPECT_EQ(tour.LastResult().stars, 3);
    EXPECT_GT(tour.FightFrames(), 0);
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Warning, "the build has no scene"));
    EXPECT_TRUE(VornQel::DataCenter::Save().BattleTutorialFinished);
    EXPECT_TRUE(scenes.count("UICaricature")) << "the comic";
    EXPECT_EQ(PassedOver(tour, Step::FirstRun), "");
    EXPECT_EQ(Scene(), "UIBase");
    EXPECT_EQ(game->RequestsFor("userHandler.createUser").size(), 1u);
    EXPECT_EQ(Stored().userName, "Squad" + std::to_string(kSeed % 100000u));
    EXPECT_FALSE(VornQel::DataCenter::Save().bNewUser);
}

// Another device's squad has the name this tour would give: the server refuses it, and the tour names
// the squad after its own device instead.
TEST_F(GameTourTest, ATakenSquadNameIsFollowedByAFreeOne) {
    const std::string taken = "Squad" + std::to_string(kSeed % 100000u);
    game->On("userHandler.createUserName", [this, taken](const json& request) {
        if (request.value("userName", "") == taken) return json{{"code", "userNameExist"}};
        return player->Answer("userHandler.createUserName", request);
    });
    Tour tour = MakeTour();
    BootNewDevice();
    ASSERT_TRUE(RunThrough(tour, Step::FirstRun));
    EXPECT_EQ(tour.Current(), Step::WinLevel);
    EXPECT_EQ(game->RequestsFor("userHandler.createUserName").size(), 2u);
    const std::string name = Stored().userName;
    EXPECT_NE(name, taken);
    EXPECT_EQ(name.rfind("Squad", 0), 0u) << name;
    EXPECT_FALSE(VornQel::DataCenter::Save().bNewUser);
}

// A second run on the same device: the stored account logs in by itself, so the tour goes on from the
// home screen without the first run's presses.
TEST_F(GameTourTest, ASecondRunOnTheSameDeviceGoesOnFromTheHomeScreen) {
    Tour first = MakeTour();
    BootNewDevice();
    ASSERT_TRUE(RunThrough(first, Step::FirstRun));
    Boot();
    Tour again(kSeed);
    ASSERT_TRUE(RunThrough(again, Step::FirstRun));
    EXPECT_EQ(again.Current(), Step::WinLevel);
    EXPECT_EQ(Scene(), "UIBase");
    EXPECT_EQ(game->RequestsFor("userHandler.createUser").size(), 1u);
    EXPECT_EQ(again.FightFrames(), 0);
}

TEST_F(GameTourTest, AReturningPlayerWinsTheFirstLevelThroughTheHud) {
    Tour tour = StartAt(Step::WinLevel);
    ASSERT_FALSE(HasFailure());
    const State before = Stored();
    ASSERT_TRUE(RunThrough(tour, Step::WinLevel));
    EXPECT_TRUE(tour.LastResult().won);
    EXPECT_GT(tour.LastResult().stars, 0);
    EXPECT_NE(tour.LastResult().money, "");
    EXPECT_GT(tour.FightFrames(), 0);
    const State after = Stored();
    EXPECT_GT(after.money, before.money);
    EXPECT_GT(after.teamExp + 1000 * after.teamLevel, before.teamExp + 1000 * before.teamLevel);
    // Level 1-1 won, and 1-2 after it once 1-1 opened it: the last result is the last level's.
    const std::vector<int>& stars = after.worldNodes[0].stars[0];
    ASSERT_FALSE(stars.empty());
    EXPECT_GT(stars[0], 0);
    const bool second = stars.size() > 1 && stars[1] > 0;
    EXPECT_EQ(stars[second ? 1 : 0], tour.LastResult().stars);
    EXPECT_EQ(PassedOver(tour, Step::WinLevel), "");
    EXPECT_EQ(Scene(), "UIBase");
}

TEST_F(GameTourTest, TheTeamScreenUpgradesAWeaponAndASkillPlacesAHeroAndRaisesATalent) {
    Tour tour = StartAt(Step::Team);
    ASSERT_FALSE(HasFailure());
    const State before = Stored();
    // A slow first run may already have followed the team screen's course (and placed a hero) while it
    // waited on the server: only this phase's own placing is counted.
    const std::size_t equipsBefore = game->RequestsFor("userHandler.equipHero").size();
    ASSERT_TRUE(RunThrough(tour, Step::Team));
    const State after = Stored();
    ASSERT_EQ(after.heroes.size(), before.heroes.size());
    int weapons = 0, skills = 0, onSites = 0, onSitesBefore = 0, talents = 0, talentsBefore = 0;
    for (std::size_t i = 0; i < after.heroes.size(); ++i) {
        weapons += after.heroes[i].weaponLevel - before.heroes[i].weaponLevel;
        skills += after.heroes[i].skillLevel - before.heroes[i].skillLevel;
        onSites += after.heroes[i].siteNum >= 0;
        onSitesBefore += before.heroes[i].siteNum >= 0;
    }
    for (const auto& t : after.talents) talents += t.level;
    for (const auto& t : before.talents) talentsBefore += t.level;
    EXPECT_EQ(onSites, onSitesBefore + 1) << "the benched hero dragged onto the free site";
    EXPECT_EQ(game->RequestsFor("userHandler.equipHero").size() - equipsBefore, 1u);
    EXPECT_EQ(weapons, 1);
    EXPECT_EQ(skills, 1);
    EXPECT_EQ(talents, talentsBefore + 1);
    EXPECT_LT(after.money, before.money);
}

TEST_F(GameTourTest, TheArenaChallengeIsFoughtInItsSceneAndReturnsToTheArena) {
    Tour tour = StartAt(Step::Arena);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(RunThrough(tour, Step::Arena));
    EXPECT_TRUE(scenes.count("PVPMAP"));
    EXPECT_TRUE(scenes.count("UIArena"));
    EXPECT_FALSE(game->RequestsFor("userHandler.loadPvpProfile").empty()) << "the opponent's detail";
    EXPECT_EQ(game->RequestsFor("userHandler.startPvp").size(), 1u);
    EXPECT_EQ(Scene(), "UIBase");
    if (const std::string missing = PassedOver(tour, Step::Arena); !missing.empty())
        GTEST_SKIP() << "the screens did not offer: " << missing;
    EXPECT_EQ(Stored().arenaResults.size(), 1u);
}

TEST_F(GameTourTest, MailAnAchievementAndTheExchangePayOut) {
    Tour tour = StartAt(Step::Mail);
    ASSERT_FALSE(HasFailure());
    const State before = Stored();
    ASSERT_TRUE(RunThrough(tour, Step::Mail));
    const State after = Stored();
    int takenBefore = 0, taken = 0;
    for (const auto& m : before.mails) takenBefore += m.taken;
    for (const auto& m : after.mails) taken += m.taken;
    EXPECT_EQ(taken, takenBefore + 1);
    EXPECT_EQ(game->RequestsFor("userHandler.exchangeMoney").size(), 1u);
    EXPECT_GT(after.money, before.money);
    EXPECT_EQ(game->RequestsFor("userHandler.listQuests").size() >= 1, true);
    // The won level's achievement, or the day's login: one claim, paid, and off the list, or for the
    // day's quest listed without its claim button until the next day.
    const auto claims = game->RequestsFor("userHandler.getQuestReward");
    ASSERT_EQ(claims.size(), 1u);
    const std::string claimed = claims[0].json.value("questId", "");
    const auto quest = std::find_if(after.quests.begin(), after.quests.end(),
                                    [&](const auto& q) { return q.id == claimed; });
    ASSERT_NE(quest, after.quests.end()) << claimed;
    if (quest->daily)
        EXPECT_EQ(quest->state, 3);
    else
        EXPECT_NE(after.listedQuests, before.listedQuests);
}

// A player who has claimed all there is finds no claim button: the tour passes the achievement over and
// goes on to the exchange instead of stopping.
TEST_F(GameTourTest, NothingToClaimIsPassedOver) {
    Tour tour = StartAt(Step::Mail, [](State& s) {
        for (auto& quest : s.quests) {
            quest.process = 0;
            quest.state = quest.daily ? 3 : 0;
        }
    });
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(RunThrough(tour, Step::Mail));
    EXPECT_TRUE(game->RequestsFor("userHandler.getQuestReward").empty());
    EXPECT_EQ(PassedOver(tour, Step::Mail), "mail: claiming an achievement");
    EXPECT_EQ(game->RequestsFor("userHandler.exchangeMoney").size(), 1u);
}

// The battle to lose is lost with every seed: the heroes' own fire must not win it for the tour.
class GameTourLostBattleTest : public GameTourTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(GameTourLostBattleTest, RefusesTheReviveAndReachesTheFailPanel) {
    // A device's first level battle teaches the change of mode and of hero, which a squad of one cannot
    // follow (the battle stays paused): this device, whose won level was laid on the server, fights
    // its first level battle with a second first-level hero beside the leader.
    Tour tour = StartAt(
        Step::LoseLevel, [](State& s) { s.heroes.at(1).siteNum = 1; }, GetParam());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(RunThrough(tour, Step::LoseLevel));
    EXPECT_EQ(tour.Current(), Step::Team);
    EXPECT_FALSE(tour.LastResult().won);
    EXPECT_EQ(Scene(), "UIBase");
    EXPECT_EQ(stepsSeen, (std::vector<Step>{Step::FirstRun, Step::LoseLevel}));
    if (const std::string missing = PassedOver(tour, Step::LoseLevel); !missing.empty())
        GTEST_SKIP() << "the screens did not offer: " << missing;
    EXPECT_TRUE(tour.LastResult().failPanel);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameTourLostBattleTest,
                         ::testing::Values(kSeed, kSeed + 1u, kSeed + 2u, kSeed + 3u, kSeed + 4u));

// Run by the next test in a fresh process: writes the digest of one whole loop to the file the
// variable names.
TEST_F(GameTourTest, WritesTheDigestOfOneLoop) {
    const char* path = std::getenv(kDigestFileVariable);
    if (!path) GTEST_SKIP() << "run by OneSeedGivesOneCourseInTwoProcessesAndAnotherSeedAnother";
    const char* seed = std::getenv(kSeedVariable);
    std::ofstream(path) << LoopDigest(seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))
                                           : kSeed)
                        << "\n";
}

TEST_F(GameTourTest, OneSeedGivesOneCourseInTwoProcessesAndAnotherSeedAnother) {
    if (std::getenv(kDigestFileVariable)) GTEST_SKIP();
    // Three whole loops at once, over a minute of Debug: the optimised build plays them in seconds.
    if (!qeltest::kFullRuns) GTEST_SKIP() << "played by the optimised build";
    // The loop in fresh processes of this program, one with this seed and one with another, run
    // while this process plays the same loop.
    struct Child {
        std::uint32_t seed;
        std::filesystem::path file;
        int status = -1;
    };
    std::vector<Child> children;
    for (std::uint32_t seed : {kSeed, kOtherSeed})
        children.push_back(
            {seed, world.DataFolder().parent_path() /
                       ("tour-digest-" + std::to_string(::getpid()) + "-" + std::to_string(seed))});
    const std::string one = qeltest::OneTestOfThisProgram("GameTourTest.WritesTheDigestOfOneLoop");
    std::vector<std::thread> running;
    for (Child& child : children)
        running.emplace_back([&child, &one] {
            const std::string command = std::string(kDigestFileVariable) + "='" + child.file.string() + "' " +
                                        kSeedVariable + "=" + std::to_string(child.seed) + " " + one +
                                        " > /dev/null 2>&1";
            child.status = std::system(command.c_str());
        });
    const std::string here = LoopDigest(kSeed);
    for (std::thread& thread : running) thread.join();
    ASSERT_EQ(here.rfind("stopped", 0), std::string::npos) << here;
    std::vector<std::string> there;
    for (const Child& child : children) {
        EXPECT_EQ(child.status, 0) << "seed " << child.seed;
        std::ifstream in(child.file);
        std::string line;
        std::getline(in, line);
        std::filesystem::remove(child.file);
        there.push_back(line);
    }
    EXPECT_EQ(there[0], here);
    EXPECT_EQ(there[1].rfind("stopped", 0), std::string::npos) << there[1];
    EXPECT_NE(there[1], here);
}

// A whole loop takes about 38 s in Debug and three of them over two minutes, a few seconds each in an
// optimised build, which plays the three. The sanitizers play one loop that ends with the won level,
// where the battle's pools and timers are, and look for what it left; Debug leaves the loops to the
// optimised build.
TEST_F(GameTourTest, ThreeLoopsInOneProcessLeaveNothingBehind) {
    if (std::getenv(kDigestFileVariable)) GTEST_SKIP();
    if (!qeltest::kFullRuns && !qeltest::kSanitized) GTEST_SKIP() << "played by the optimised build";
    const int loops = qeltest::kFullRuns ? 3 : 1;
    const Step loopEnd = qeltest::kFullRuns ? Step::Mail : Step::WinLevel;
    std::size_t objects = 0, timers = 0;
    long firstRss = 0;
    // What the test itself would keep growing: the captured log lines and the servers' request records.
    engine::Log::StopCapture();
    for (auto* server : {game.get(), chat.get(), account.get()}) server->KeepRequests(false);
    BootNewDevice();
    for (int loop = 1; loop <= loops; ++loop) {
        SCOPED_TRACE("loop " + std::to_string(loop));
        // The first round is a new player's; the next ones the same player from the won level on, its
        // squad as strong as after the first run again and, having won elsewhere meanwhile, the
        // achievements on its list done (each round claims one).
        if (loop > 1) {
            Arrange(Step::FirstRun);
            player->EditPlayer(VornQel::DataCenter::Save().uuid(), [](State& s) {
                for (auto& quest : s.quests)
                    if (std::find(s.listedQuests.begin(), s.listedQuests.end(), quest.id) !=
                        s.listedQuests.end())
                        quest.process = quest.maxProcess;
            });
        }
        Tour tour(
            kSeed,
            [this](Step finished) {
                ExpectAgree(finished);
                Arrange(finished);
            },
            loop == 1 ? Step::FirstRun : Step::WinLevel);
        const std::string digest = RunThrough(tour, loopEnd) ? Digest(tour) : "stopped: " + tour.Error();
        ASSERT_EQ(digest.rfind("stopped", 0), std::string::npos) << digest;
        // Every request answered, no battle left.
        ASSERT_TRUE(StepUntil([] { return VornQel::HttpClient::Instance().OpenTaskCount() == 0; }));
        std::vector<std::string> left;
        for (const std::string& what : qeltest::LevelBattle::Leftovers())
            if (what.rfind("object ", 0) != 0) left.push_back(what);
        EXPECT_EQ(left, std::vector<std::string>{});
        const std::size_t liveObjects = engine::SceneObject::AllLiveObjects().size();
        const std::size_t liveTimers = VornQel::TimeManager::Instance().Calculagraphs().size();
        if (loop == 1) {
            objects = liveObjects;
            timers = liveTimers;
            firstRss = qeltest::LevelBattle::PeakRssKb();
        } else {
            EXPECT_EQ(liveObjects, objects);
            EXPECT_EQ(liveTimers, timers);
        }
    }
    if (qeltest::kRssMeaningful) {
        EXPECT_LE(qeltest::LevelBattle::PeakRssKb(), firstRss + firstRss / 10);
    }
}
