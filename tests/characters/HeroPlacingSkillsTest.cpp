// The object-placing skills in a battle: Tanya's bubble and air strikes, the turrets of Vasily and
// Arnoud with their placement and the squad's talent, Wesker's bombs at his bomb points, Jason's ring of
// mines pulled in before walls and set off by a new ring and by his death.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "characters/HeroKindFixture.h"
#include "characters/PlayerCharacters.h"
#include "combat/ArmerBomb.h"
#include "combat/Emplacement.h"
#include "combat/Mine.h"
#include "combat/SupermanFirepower.h"
#include "data/HeroSkill.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using qeltest::HeroKindFixture;
using CT = Player::CharacterType;

namespace {

// Reads the file directly, so the text can be altered and registered under a new name. A file that
// cannot be opened gives an empty string, which Without then reports as a missing line.
std::string Shipped(const std::string& path) {
    std::ifstream in(std::string(QEL_SOURCE_DIR) + "/assets/" + path + ".xml");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Removes the first match only. If the line is not there the test fails, but the text comes back
// unchanged and the test runs on.
std::string Without(std::string text, const std::string& line) {
    const auto at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.erase(at, line.size());
    return text;
}

// Changes the first match only, and a missing one fails the test, so a fixture whose wording has
// changed cannot quietly leave a case running on the old value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Distance over the floor, leaving out y, because the strikes are raised with their distance.
float Flat(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class HeroPlacingSkillsTest : public HeroKindFixture {
protected:
    // The navigation mesh is global, so it is cleared here for the sake of the tests that follow.
    // This runs before the base destructor takes down the battle.
    ~HeroPlacingSkillsTest() override { engine::NavMesh::Clear(); }

    // An object that is null or has no transform gives the origin rather than a crash.
    static engine::Vector3 PositionOf(QelObject* obj) {
        return obj && obj->GetTransform() ? obj->GetTransform()->Position() : engine::Vector3{};
    }
    // The object itself must not be null. One without a scene object counts as hidden.
    static bool Shown(QelObject* obj) { return obj->GetSceneObject() && obj->GetSceneObject()->ActiveSelf(); }
};

}  // namespace

// Runs a fixed 6 s and notes the time of each launch and of the skill's end, then checks the gaps
// between them. Times are in steps of one frame, hence the tolerances.
TEST_F(HeroPlacingSkillsTest, TanyasStrikesLeaveOnTheBubblesClockAtRandomSpotsRoundHer) {
    auto* tanya = dynamic_cast<PlayerCharacterTanya*>(Hero(CT::Tanya, {10, 0, 10}));
    ASSERT_EQ(tanya->m_firepowers.size(), 10u);  // the record's strikes per use
    Control(tanya);
    tanya->UseSkill(0);
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    EXPECT_TRUE(tanya->m_talkAppearGO->ActiveSelf());
    std::vector<float> launches;
    float t = 0.0f;
    float lastLaunch = 0.0f, end = 0.0f;
    for (int frame = 0; frame < 30 * 6; ++frame) {
        // The counter is the index of the next strike to leave, so its value before the frame
        // names the strike launched during it.
        const int before = tanya->m_iCurrentFirepower;
        Frames();
        t += kFrame;
        if (tanya->m_iCurrentFirepower != before) {
            launches.push_back(t);
            lastLaunch = t;
            // Where it falls: 1 to 10 units from her, a little raised with the distance.
            SupermanFirepower* strike = tanya->m_firepowers[static_cast<std::size_t>(before)].get();
            const engine::Vector3 p = PositionOf(strike);
            const float d = Flat(p, {10, 0, 10});
            EXPECT_GE(d, 1.0f - 1e-4f);
            EXPECT_LE(d, 10.0f + 1e-4f);
            // The height is 0.02 per unit of distance: a strike 5 units away lies at 0.1, one at
            // 10 units at 0.2.
            EXPECT_NEAR(p.y, 0.02f * d, 1e-4f);
            EXPECT_TRUE(Shown(strike));
        }
        // Zero stands for not ended yet, so only the first frame outside the skill is kept.
        if (end == 0.0f && Current(tanya) != "Skill") end = t;
    }
    // The bubble's first change resets the shared clock, so the first strike leaves after about 0.2 s;
    // while both add to it, the others follow about every 0.1 s.
    ASSERT_EQ(launches.size(), 10u);
    EXPECT_NEAR(launches[0], 0.2f, 1.5f * kFrame);
    for (std::size_t i = 1; i < launches.size(); ++i)
        EXPECT_NEAR(launches[i] - launches[i - 1], 0.1f, 1.5f * kFrame) << "strike " << i;
    // The skill ends with the bubble, some 2.15 s after the last launch.
    EXPECT_NEAR(end - lastLaunch, 2.15f, 2 * kFrame);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_FALSE(tanya->m_talkDisappearGO->ActiveSelf());
}

TEST_F(HeroPlacingSkillsTest, ATanyaCutShortKeepsLaunchingEveryFifthOfASecond) {
    auto* tanya = dynamic_cast<PlayerCharacterTanya*>(Hero(CT::Tanya));
    tanya->UseSkill(0);
    Frames(9);  // three strikes out
    const int out = tanya->m_iCurrentFirepower;
    // Leaving the Skill state stops the bubble's share of the shared clock. What remains is the
    // hero's own tick, which is why the gap goes from 0.1 s to 0.2 s.
    tanya->SwitchFSM(tanya->GetAIState("Idle"));
    Frames(12);  // 0.4 s: two more
    EXPECT_EQ(tanya->m_iCurrentFirepower, out + 2);
    // Strikes of this use are still to come, so the launching flag must outlive the state that set
    // it.
    EXPECT_TRUE(tanya->m_bLanchFirepower);
}

TEST_F(HeroPlacingSkillsTest, TheTurretIsPlacedOnceAtAThirdOfASecondAndGuardsAfterTheClip) {
    auto* vasily = dynamic_cast<PlayerCharacterVasily*>(Hero(CT::Vasily, {5, 0, 5}));
    ASSERT_NE(vasily->m_emplacement, nullptr);
    SkillEmplacement* turret = vasily->m_emplacement.get();
    EXPECT_FALSE(Shown(turret));
    EXPECT_FLOAT_EQ(turret->Duration(), 20.0f);
    vasily->UseSkill(0);
    // 8 frames are 0.27 s, before the third of a second, and the next two pass it.
    Frames(8);
    EXPECT_FALSE(Shown(turret));
    Frames(2);  // 0.33 s
    ASSERT_TRUE(Shown(turret));
    // The battle's list is what Frames ticks, so a turret entered twice would also be updated
    // twice per frame.
    const auto placed =
        std::count(battle->m_interactObjectList.begin(), battle->m_interactObjectList.end(), turret);
    EXPECT_EQ(placed, 1);
    EXPECT_NE(turret->GetCurrentAIState()->name, "Guard");
    // 40 frames since the skill began are 1.33 s, inside the clip. The ten after them reach 1.67
    // s, when the hero is idle and the turret may take up its guard.
    Frames(30);  // the 1.5 s clip still runs: placed once only
    EXPECT_EQ(std::count(battle->m_interactObjectList.begin(), battle->m_interactObjectList.end(), turret),
              placed);
    Frames(10);
    EXPECT_EQ(Current(vasily), "Idle");
    EXPECT_EQ(turret->GetCurrentAIState()->name, "Guard");
}

TEST_F(HeroPlacingSkillsTest,
       TheTurretGoesAheadOfAStandingHeroBehindAMovingOneAndBesideOneWithoutNavigation) {
    // The mesh is there before the heroes are made, so their agents have ground to work on and
    // only the cases that switch the agent off go without navigation.
    engine::NavMesh::BuildFlat();
    enum class Nav { Standing, Moving, None };
    struct Case {
        CT kind;
        Nav nav;
        engine::Vector3 forward;
        engine::Vector3 expected;  // from the hero at (5, 0, 5)
    };
    const Case cases[] = {
        {CT::Vasily, Nav::Standing, {0, 0, 1}, {0, 0, 2}},  // the forward point
        {CT::Arnoud, Nav::Standing, {1, 0, 0}, {2, 0, 0}},
        {CT::Vasily, Nav::Moving, {0, 0, 1}, {0, 0, -2}},  // the back point
        {CT::Arnoud, Nav::None, {1, 0, 0}, {-3, 0, 0}},    // along negative x, whatever way he faces
        {CT::Vasily, Nav::None, {0, 0, -1}, {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Player::Name(c.kind) + " " + std::to_string(static_cast<int>(c.nav)));
        Player* hero = Hero(c.kind, {5, 0, 5});
        hero->GetTransform()->Forward(c.forward);
        engine::NavAgent* agent = hero->GetNavMeshAgent();
        ASSERT_NE(agent, nullptr);
        if (c.nav == Nav::None) agent->Enabled(false);
        if (c.nav == Nav::Moving) {
            // The goal is 25 units ahead, so the agent still has a path when the turret is placed
            // and the back point is chosen.
            ASSERT_TRUE(agent->SetDestination({5, 0, 30}));
        }
        hero->UseSkill(0);
        Frames(10);
        SkillEmplacement* turret = c.kind == CT::Vasily
                                       ? dynamic_cast<PlayerCharacterVasily*>(hero)->m_emplacement.get()
                                       : dynamic_cast<PlayerCharacterArnoud*>(hero)->m_emplacement.get();
        ASSERT_TRUE(Shown(turret));
        // The offset is taken from the spot where the hero was made, so the moving case also shows
        // that he has not travelled on before the placing.
        const engine::Vector3 p = PositionOf(turret) - engine::Vector3{5, 0, 5};
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
        const engine::Vector3 f = turret->GetTransform()->Forward();
        // The turret takes the hero's facing even where its place ignores it, as in the cases
        // without navigation.
        EXPECT_NEAR(f.x, c.forward.x, 1e-3f);
        EXPECT_NEAR(f.z, c.forward.z, 1e-3f);
        battle->RemoveObjFromPlayerList(hero);
    }
}

TEST_F(HeroPlacingSkillsTest, ProlongedFirepowerLengthensTheTurretsLifeByItsLevelsShare) {
    // The new shares make the levels easy to tell apart: on a life of 20 s, level 1 gives 20 *
    // 1.25 = 25 and level 2 gives 20 * 1.5 = 30.
    DataCenter::Conf().LoadTeamAttributeData(Replaced(
        qeltest::ReadFixture("battle/TeamSpecialAttributes.xml"),
        "skillEmplacementTimePercent=\"0.1,0.2,0.3,0.4,0.5\"", "skillEmplacementTimePercent=\"0.25,0.5\""));
    struct Case {
        int level;
        Clique side;
        float life;
    };
    // Talents work only on the player's side.
    for (const Case& c : {Case{2, Clique::Player, 30.0f}, Case{1, Clique::Player, 25.0f},
                          Case{2, Clique::Computer, 20.0f}, Case{0, Clique::Player, 20.0f}}) {
        m_prepare = [&](Player& hero) {
            TeamData team;
            // Level 0 leaves the talent out of the map altogether, which is the case of a team
            // that never learned it.
            if (c.level > 0)
                team.talents[TeamSpecialAttribute::TeamAttributeType::ProlongedFirepower] = c.level;
            // Hero sets the side only after this hook has run, so it is set here first, for the
            // team data to meet a hero who is already on the right side.
            hero.clique = c.side;
            hero.SetTeamAttributeData(team);
        };
        auto* vasily = dynamic_cast<PlayerCharacterVasily*>(Hero(CT::Vasily, {}, c.side));
        EXPECT_FLOAT_EQ(vasily->m_emplacement->Duration(), c.life) << c.level;
    }
}

TEST_F(HeroPlacingSkillsTest, WeskerDropsHisBombsAtHisPointsInTurnAndReusesThemWhenTooFew) {
    const std::string model = Shipped("Models/NewCharacters/Wesker");
    // Each literal has to match the model's line to the letter, with its indent and line break, or
    // Without fails the test.
    const std::string p5 = "    <Object name=\"Point05\" position=\"-1.7 0 -1\"/>\n";
    const std::string p6 = "    <Object name=\"Point06\" position=\"-1.7 0 1\"/>\n";
    world.RegisterResource("Models/NewCharacters/WeskerFive", Without(model, p6));
    world.RegisterResource("Models/NewCharacters/WeskerFour", Without(Without(model, p6), p5));
    struct Case {
        int bombs;
        const char* model;
        std::vector<int> points;  // the point each bomb lands on, in order
        bool warns;
    };
    // Four bombs on five points leave the last point unused. Six bombs on four points wrap round,
    // so bomb 4 lands on point 0 and bomb 5 on point 1, and a warning is due.
    const Case cases[] = {
        {4, "Models/NewCharacters/WeskerFive", {0, 1, 2, 3}, false},
        {6, "Models/NewCharacters/WeskerFour", {0, 1, 2, 3, 0, 1}, true},
    };
    const std::string table = qeltest::ReadFixture("data/HeroSkill.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        DataCenter::Conf().LoadHeroSkillData(
            Replaced(table, " count=\"4\"", " count=\"" + std::to_string(c.bombs) + "\""));
        // Cleared before the hero is made, so a warning counts for this case whether it comes from
        // his set-up or from the skill.
        engine::Log::ClearCaptured();
        auto* wesker = dynamic_cast<PlayerCharacterWesker*>(
            Hero(CT::Wesker, CT::Wesker, {20, 0, 0}, Clique::Player, 1000, c.model));
        ASSERT_EQ(wesker->m_bombs.size(), static_cast<std::size_t>(c.bombs));
        // The drops share one second among them: 0.25 s apart for four bombs, about 0.167 s for
        // six.
        EXPECT_FLOAT_EQ(wesker->m_fPutBombFrequency, 1.0f / static_cast<float>(c.bombs));
        wesker->UseSkill(0);
        std::vector<float> dropped;
        float t = 0.0f;
        for (int frame = 0; frame < 45 && wesker->m_iCurrentBomb < c.bombs; ++frame) {
            const int before = wesker->m_iCurrentBomb;
            Frames();
            t += kFrame;
            if (wesker->m_iCurrentBomb == before) continue;
            dropped.push_back(t);
            const engine::Vector3 at = PositionOf(wesker->m_bombs[static_cast<std::size_t>(before)].get());
            // The point is read in the same frame as the drop and in world space, so the hero's
            // place at x = 20 is already part of it.
            const engine::Vector3 point =
                wesker
                    ->m_skillBombPoints[static_cast<std::size_t>(c.points[static_cast<std::size_t>(before)])]
                    ->GetTransform()
                    .Position();
            EXPECT_NEAR(at.x, point.x, 1e-3f) << "bomb " << before;
            EXPECT_NEAR(at.z, point.z, 1e-3f) << "bomb " << before;
        }
        ASSERT_EQ(dropped.size(), static_cast<std::size_t>(c.bombs));
        for (std::size_t i = 1; i < dropped.size(); ++i)
            EXPECT_NEAR(dropped[i] - dropped[i - 1], 1.0f / static_cast<float>(c.bombs), kFrame);
        EXPECT_EQ(engine::Log::Contains(engine::Log::Level::Warning, "bomb points, the points are reused"),
                  c.warns);
        battle->RemoveObjFromPlayerList(wesker);
    }
}

TEST_F(HeroPlacingSkillsTest, JasonLaysAnEvenRingPulledInBeforeWalls) {
    // Must be set before Hero is called, since the mines are already in the buffer when it
    // returns.
    m_prepare = [](Player& hero) {
        auto data = std::make_shared<PlayerData>();
        data->skillLevel = 11;
        data->skillStar = 2;  // the record's second phase: four mines
        hero.playerData = data;
    };
    auto* jason = dynamic_cast<PlayerCharacterJason*>(Hero(CT::Jason, {0, 0, 0}));
    ASSERT_EQ(jason->m_mineBuffer.size(), 4u);
    EXPECT_FLOAT_EQ(jason->m_setMineRadius, 3.0f);
    // A wall 2 units ahead of him.
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->Layer(GameLayer::Stage);
    wall->GetTransform().Position({0, 1, 2.5f});
    // One unit deep round z = 2.5, the wall's near face is at z = 2. Its width of 4 covers x from
    // -2 to 2, so the side mines at x = 3 and -3 stay clear of it.
    wall->AddComponent<engine::BoxCollider>()->m_size = {4, 2, 1};
    jason->UseSkill(0);
    Frames(16);  // the clip lays them at 0.5 s
    // The ring starts straight ahead and goes on in quarter turns. The first mine would lie at z =
    // 3, but is pulled in to 1.5, half a unit before the wall.
    const engine::Vector3 expected[] = {{0, 0, 1.5f}, {3, 0, 0}, {0, 0, -3}, {-3, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        Mine* mine = jason->m_mineBuffer[i].get();
        ASSERT_TRUE(Shown(mine)) << i;
        EXPECT_NEAR(PositionOf(mine).x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(PositionOf(mine).z, expected[i].z, 1e-3f) << i;
    }
    Frames(20);
    EXPECT_EQ(Current(jason), "FireReady");
}

// With no player data the record gives three mines here. SetMine is called directly, so the ring
// lies without the skill's clip.
TEST_F(HeroPlacingSkillsTest, LyingMinesGoOffBeforeANewRingAndAtJasonsDeath) {
    auto* jason = dynamic_cast<PlayerCharacterJason*>(Hero(CT::Jason, {0, 0, 0}));
    ASSERT_EQ(jason->m_mineBuffer.size(), 3u);
    // Within a mine's blast, not on its trigger.
    Enemy* foe = Foe({0, 0, 4.5f});
    jason->SetMine();
    Frames(2);
    ASSERT_TRUE(Shown(jason->m_mineBuffer[0].get()));
    EXPECT_EQ(foe->Hp(), 100000);
    // A new ring: the old one goes off first, then the same mines lie again.
    jason->SetMine();
    // Read with no frame in between, so the damage comes from within SetMine itself and not from a
    // later tick of the mines.
    const int afterNewRing = foe->Hp();
    EXPECT_LT(afterNewRing, 100000);
    for (const auto& mine : jason->m_mineBuffer) EXPECT_TRUE(Shown(mine.get()));
    // His death sets off every mine still lying.
    jason->Hp(0);
    jason->OnDeath();
    EXPECT_LT(foe->Hp(), afterNewRing);
    for (const auto& mine : jason->m_mineBuffer) EXPECT_FALSE(Shown(mine.get()));
}
