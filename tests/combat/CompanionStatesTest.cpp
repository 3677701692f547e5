// The states of the heroes the user does not steer: guarding a seat around the controlled hero,
// following it and finding a new seat, holding a squad formation point and firing with the squad, the
// arena guard with its choice of opponent, and the step back while reloading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "combat/AIStateAllyFindSeat.h"
#include "combat/AIStateAllyGuard.h"
#include "combat/AIStateAvoid.h"
#include "combat/AIStateFollow.h"
#include "combat/AIStatePVPGuard.h"
#include "combat/AIStateSquadGuard.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMesh.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using qeltest::ReadFixture;

namespace {

// Drives hero states one fixed frame at a time: small builders place heroes and enemies in a
// battle, Enter puts a hero into a named state, and Frames advances the clock, that hero's states
// and its weapon. The tests then read the state's name, its child state, its phase, the hero's
// position or the shots counted by the gun. Options, enemy count, seats, navigation mesh and
// random source are shared by the whole process, so the base fixture sets them up before each test
// and puts them back afterwards. The squad and arena fixtures switch their mode on after that
// setup. Scripted random values are used up in order, so a script has to be set right before the
// step that draws from it.
constexpr float kFrame = 0.02f;

// A gun that counts its shots; single shots unless told otherwise.
class TallyGun : public Weapon {
public:
    // The timing sums in the tests rest on these numbers: 0.5 s between shots and a shot that
    // leaves 0.1 s into the shoot clip. The gun starts with a full clip, so a reload begins only
    // after a test empties it or enough shots are fired.
    TallyGun(int clip, float reloadTime, float range) {
        attribute.fireFrequency = 0.5f;
        attribute.clip = clip;
        attribute.reloadTime = reloadTime;
        attribute.attackRange = range;
        bulletCount = clip;
        emitTimeInAnimation = 0.1f;
    }
    // Replaces the real shot, so it has to do the bookkeeping itself: it takes one round, unless
    // the gun has unlimited ones, and zeroes the fire timer. No projectile is made, so enemies
    // lose no health through this method.
    void ShootBullet() override {
        ++shots;
        if (bulletCount != kUnlimitedBullets) --bulletCount;
        m_fireTimer = 0.0f;
    }
    int shots = 0;
};

class CompanionStatesTest : public qeltest::BattleFixture {
protected:
    // Runs before the constructors of the derived fixtures, so the battle starts with squad and
    // arena mode off, and those fixtures turn their mode on afterwards. Models and animation data
    // are registered first because Hero and Foe build their units from them.
    CompanionStatesTest() {
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        DataCenter::Conf().LoadAnimationData(ReadFixture("combat/Configs/Animation.xml"));
        DataSave& save = DataCenter::Save();
        // Has to be read before the two options are overwritten below, or the destructor would put
        // the test values back instead of the earlier ones.
        m_saved = {save.squadMode, save.m_bTeamMemberAutoAttack};
        save.squadMode = false;
        save.m_bTeamMemberAutoAttack = true;
        DataCenter::State().isPVPMode(false);
        engine::NavMesh::Reset();
        engine::Random::Reset();
        // The seats are static and outlive a test; setting them up anew keeps a seat taken by a
        // mate of an earlier test from changing the choice in this one.
        Player::s_statics.allySeat.Init(4);
        GameBattle::s_statics.enemyCount = 0;
        StartBattle();
    }
    // Runs after the members of a derived fixture are gone. The battle's squad controller may
    // point to such a member, so the pointer is cleared here, before the base fixture's own
    // teardown. Arena mode goes back to off, not to a saved value.
    ~CompanionStatesTest() override {
        DataSave& save = DataCenter::Save();
        save.squadMode = m_saved[0];
        save.m_bTeamMemberAutoAttack = m_saved[1];
        DataCenter::State().isPVPMode(false);
        GameBattle::s_statics.enemyCount = 0;
        battle->m_squadController = nullptr;
        engine::Random::Reset();
        engine::NavMesh::Reset();
    }

    // A hero of the player's side with a gun of range 10 (20 rounds), speed 4, facing +z.
    Player* Hero(engine::Vector3 at, float reloadTime = 2.0f) {
        // Every hero gets the same health, gun and speed, so the distances and times in the tests
        // can be worked out by hand: 4 units per second is 0.08 units per frame.
        auto* hero = MakeUnit<Player>(Clique::Player, 1000, "Models/NewCharacters/TestHero", at);
        // Both names: the clip look-up reads the object's.
        hero->name = "TestHero";
        // The cast reaches the name field of the base class, which the one in the derived class
        // hides; setting only one would leave the other unchanged.
        static_cast<QelObject*>(hero)->name = "TestHero";
        hero->m_fixedWeapon = true;
        auto gun = std::make_unique<TallyGun>(20, reloadTime, 10.0f);
        hero->AddWeapon(0, std::move(gun));
        hero->UseWeapon(0);
        // Base and current speed are set alike, so a bonus taken from the base shows as a plain
        // difference: following adds half of 4, which gives 6.
        hero->baseAttribute.moveSpeed = 4.0f;
        hero->MoveSpeed(4.0f);
        return hero;
    }
    // The controlled hero at the origin.
    Player* Leader() {
        // Registers the hero in both places, by its own flag and as the battle's player. Tests
        // about guarding, following or seats call this before a mate enters its state.
        Player* lead = Hero({});
        lead->m_bCurrentController = true;
        battle->m_player = lead;
        return lead;
    }
    // A teammate with a navigation agent.
    Player* Mate(engine::Vector3 at) {
        // Only the agent sets it apart from Hero. Tests that use a plain Hero move it without
        // navigation, or place it on its target by hand.
        Player* mate = Hero(at);
        mate->m_navMeshAgent = mate->GetSceneObject()->AddComponent<engine::NavAgent>();
        return mate;
    }
    // Adds the enemy to the battle's list but leaves enemyCount alone. Tests that need the
    // distances for living enemies set that count themselves.
    Enemy* Foe(engine::Vector3 at) {
        Enemy* foe = MakeUnit<Enemy>(Clique::Computer, 100, "Models/Characters/Enemies/TestEnemy", at);
        battle->AddObjToComputerList(foe);
        return foe;
    }
    // The frame of one hero: the clock, its states, then its weapon.
    void Frames(Player* hero, int count = 1) {
        // The order matters: the states see the time already advanced, and the weapon gets the
        // fire flag as the states left it in the same frame. Only the given hero's states run, so
        // heroes left over from earlier cases make no decisions, though the world clock moves for
        // everything.
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame, 1);
            hero->UpdateFSM(kFrame);
            if (hero->m_weapon) hero->m_weapon->Update(hero->m_fire);
        }
    }
    // Gives an empty string when the hero has no state, so a comparison fails with a readable
    // message instead of reading through a null pointer.
    static std::string Current(const Player* hero) {
        const std::shared_ptr<AIState>& s = hero->GetCurrentAIState();
        return s ? s->name : "";
    }
    // An empty result means either no current state or no child state. Tests that expect it to
    // show that nobody is firing rely on the hero still being in a state.
    static std::string Child(const Player* hero) {
        const std::shared_ptr<AIState>& s = hero->GetCurrentAIState();
        return s && s->ChildState() ? s->ChildState()->name : "";
    }
    // The result is null when the state is missing or of another type, and the tests use it
    // unchecked. The name and the type have to match.
    template <class T>
    static std::shared_ptr<T> State(Player* hero, const std::string& stateName) {
        return std::dynamic_pointer_cast<T>(hero->GetAIState(stateName));
    }
    // Leaving the old state and entering the new one both happen inside this call, before any
    // frame runs. Tests can therefore check a speed bonus or a chosen seat right after it, and
    // scripted random values for the entry must be in place beforehand.
    static void Enter(Player* hero, const std::string& stateName) {
        hero->SwitchFSM(hero->GetAIState(stateName));
    }
    // Measures on the ground plane only, so a difference in height never counts as distance from a
    // seat or a formation point.
    static float Flat(const Player* hero, engine::Vector3 p) {
        const engine::Vector3 at = hero->GetTransform()->Position();
        return std::hypot(p.x - at.x, p.z - at.z);
    }

private:
    // Index 0 holds squad mode and index 1 the auto-attack option, in the order in which the
    // constructor fills them.
    std::array<bool, 2> m_saved{};
};

}  // namespace

// ---- Guard, follow and seats ----

TEST_F(CompanionStatesTest, AGuardRunsAfterTheControlledHeroBeyondTheGuardDistance) {
    struct Case {
        bool enemies;
        float distance;
        bool follows;
    };
    // 3.5 units without enemies, 10 while enemies are alive (the enemy is out of reach).
    const Case cases[] = {
        {false, 3.4f, false}, {false, 3.6f, true}, {true, 9.9f, false}, {true, 10.1f, true}};
    Leader();
    // The enemy is in the list in all four cases; only enemyCount changes between them, so it is
    // the count that switches the guard distance from 3.5 to 10.
    Foe({0, 0, 80});
    for (const Case& c : cases) {
        GameBattle::s_statics.enemyCount = c.enemies ? 1 : 0;
        Player* mate = Hero({c.distance, 0, 0});
        Enter(mate, "Guard");
        Frames(mate);
        EXPECT_EQ(Current(mate), c.follows ? "AllyFollow" : "Guard") << c.distance;
        EXPECT_FLOAT_EQ(State<AIStateAllyGuard>(mate, "Guard")->m_guardDistance, c.enemies ? 10.0f : 3.5f);
    }
}

TEST_F(CompanionStatesTest, FollowingHandsOverToASeatSearchOnceCloseAndGivesItsSpeedBonusBack) {
    struct Case {
        bool enemies;
        float distance;
        bool seeks;
    };
    // Below half the follow range squared: 4.5 / sqrt(2) = 3.18 without enemies, 11 / sqrt(2) = 7.78 with.
    const Case cases[] = {
        {false, 3.1f, true}, {false, 3.25f, false}, {true, 7.7f, true}, {true, 7.85f, false}};
    Leader();
    Foe({0, 0, 80});
    for (const Case& c : cases) {
        GameBattle::s_statics.enemyCount = c.enemies ? 1 : 0;
        Player* mate = Hero({c.distance, 0, 0});
        Enter(mate, "AllyFollow");
        // Read before any frame has run, so the bonus must come from entering the state and not
        // from its update.
        EXPECT_FLOAT_EQ(mate->MoveSpeed(), 6.0f);  // half the base speed on top
        Frames(mate);
        EXPECT_EQ(Current(mate), c.seeks ? "FindSeat" : "AllyFollow") << c.distance;
        EXPECT_FLOAT_EQ(mate->MoveSpeed(), c.seeks ? 4.0f : 6.0f) << c.distance;
    }
}

TEST_F(CompanionStatesTest, AHeroThatChangesSidesWhileFollowingLosesExactlyTheBonusItGot) {
    Leader();
    Player* mate = Hero({6, 0, 0});
    Enter(mate, "AllyFollow");
    ASSERT_FLOAT_EQ(mate->MoveSpeed(), 6.0f);
    // The side changes between getting the bonus and giving it back. Leaving the state must take
    // off the same 2 units it added, or the hero would keep a wrong speed for good.
    mate->clique = Clique::Computer;
    Enter(mate, "Idle");
    EXPECT_FLOAT_EQ(mate->MoveSpeed(), 4.0f);
}

TEST_F(CompanionStatesTest, FollowingShootsWithTheUpperBodyFromTheFireBandOnAndStopsAtTheRange) {
    Leader();
    GameBattle::s_statics.enemyCount = 1;
    Player* mate = Hero({20, 0, 0});
    // r = 10: fire starts below 90 squared, stops at 100.
    Enemy* foe = Foe({20, 0, 9.6f});
    // The four steps trace the band: 9.6 squared is 92.16, too far to start; 9.4 gives 88.36 and
    // starts the fire; 9.99 gives 99.8, which would not start it but keeps it going; 10 gives 100
    // and ends it. The gap between the limits stops the fire from flickering when a target hovers
    // near one of them.
    Enter(mate, "AllyFollow");
    Frames(mate);
    EXPECT_EQ(Child(mate), "");
    foe->GetTransform()->Position({20, 0, 9.4f});
    Frames(mate);
    EXPECT_EQ(Child(mate), "UpperFire");
    foe->GetTransform()->Position({20, 0, 9.99f});
    Frames(mate);
    EXPECT_EQ(Child(mate), "UpperFire");
    foe->GetTransform()->Position({20, 0, 10.0f});
    Frames(mate);
    EXPECT_EQ(Child(mate), "");
}

TEST_F(CompanionStatesTest, ASeatSearchWalksToTheSeatAndThenGuards) {
    Player* lead = Leader();
    Player* mate = Mate({1, 0, 0});
    // Seat 0 at angle 0 (along +x), 2 units out, 5 s to search.
    engine::Random::Script({0, 0, 2.0, 5.0});
    Enter(mate, "FindSeat");
    auto seek = State<AIStateAllyFindSeat>(mate, "FindSeat");
    EXPECT_NEAR(seek->m_targetPosition.x, 2.0f, 1e-4f);
    EXPECT_NEAR(seek->m_targetPosition.z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seek->m_findTime, 5.0f);
    EXPECT_EQ(mate->seatId, 0);
    int frames = 0;
    // The cap ends the loop if the hero never arrives. It is 4 s of frames, less than the 5 s
    // search time, so running out of search time cannot pass for an arrival.
    while (Current(mate) == "FindSeat" && frames < 200) {
        Frames(mate);
        ++frames;
    }
    EXPECT_EQ(Current(mate), "Guard");
    // One unit at speed 4 takes 0.25 s, about 13 frames, so 50 leaves ample room.
    EXPECT_LT(frames, 50);  // arrived, long before the search time
    EXPECT_LT(Flat(mate, {2, 0, 0}), 0.05f);
    (void)lead;
}

TEST_F(CompanionStatesTest, ASeatSearchRunsAfterTheControlledHeroWhenItGetsAway) {
    struct Case {
        bool enemies;
        float distance;
        bool follows;
    };
    // The same 3.6 units appear twice: beyond the limit of 3.5 without enemies, but well inside
    // the limit of 10 with them. Only the last case is far enough to break off the search during a
    // fight.
    const Case cases[] = {{false, 3.6f, true}, {true, 3.6f, false}, {true, 10.1f, true}};
    Leader();
    Foe({0, 0, 80});
    for (const Case& c : cases) {
        GameBattle::s_statics.enemyCount = c.enemies ? 1 : 0;
        Player* mate = Hero({c.distance, 0, 0});
        Enter(mate, "FindSeat");
        Frames(mate);
        EXPECT_EQ(Current(mate), c.follows ? "AllyFollow" : "FindSeat") << c.distance;
    }
}

TEST_F(CompanionStatesTest, AGuardFiresFromItsSeatWhileTheStayLastsThenTakesANewAngleInTheSameSeat) {
    Leader();
    GameBattle::s_statics.enemyCount = 1;
    Player* mate = Hero({2, 0, 0});
    Enter(mate, "Guard");
    auto guard = State<AIStateAllyGuard>(mate, "Guard");
    // Without navigation the walk ends only on the seat point itself.
    mate->GetTransform()->Position(guard->m_targetPosition);
    // Nine units away gives 81, below the 90 at which a gun of range 10 starts to fire, so the
    // attack can begin without the guard leaving its seat.
    Foe(guard->m_targetPosition + engine::Vector3(0, 0, 9));
    // The first frame only notices the arrival and starts the stay; the attack follows in the next
    // one. Both steps are checked, so merging them would fail here.
    Frames(mate);
    ASSERT_EQ(guard->m_phase, AIStateAllyGuard::Phase::Stay);
    const int seat = mate->seatId;
    Frames(mate);
    EXPECT_EQ(guard->m_phase, AIStateAllyGuard::Phase::Attack);
    EXPECT_EQ(Child(mate), "Shoot");
    // The stay is random, so the number of frames comes from the value drawn: 2 s would give 100 +
    // 1 = 101. The extra frame makes sure that the end of the stay has been passed despite
    // rounding.
    const int stayFrames = static_cast<int>(std::ceil(guard->m_fCurrentStayTime / kFrame)) + 1;
    Frames(mate, stayFrames);
    EXPECT_EQ(guard->m_phase, AIStateAllyGuard::Phase::Move);
    EXPECT_EQ(mate->seatId, seat);
    EXPECT_NE(Child(mate), "Shoot");
}

TEST_F(CompanionStatesTest, WithoutTheAutoAttackOptionAGuardStandsAndNeverFires) {
    // Set before the guard is entered. The enemy stands 5 units away, well inside the range, so
    // only this option can keep the hero from firing during the 20 frames.
    DataCenter::Save().m_bTeamMemberAutoAttack = false;
    Leader();
    GameBattle::s_statics.enemyCount = 1;
    Player* mate = Hero({2, 0, 0});
    Foe({2, 0, 5});
    Enter(mate, "Guard");
    Frames(mate, 20);
    EXPECT_EQ(State<AIStateAllyGuard>(mate, "Guard")->m_phase, AIStateAllyGuard::Phase::Stay);
    EXPECT_EQ(Child(mate), "");
}

// ---- Squad ----

class SquadStatesTest : public CompanionStatesTest {
protected:
    // The nearest distance starts far above any a member can have, so the first member's own
    // distance replaces it. The leader faces +x while heroes are built facing +z, which makes a
    // turn towards the leader's aim visible.
    SquadStatesTest() {
        DataCenter::Save().squadMode = true;
        m_leader.neareastDistanceFromTeammember = 1000.0f;
        m_leader.FaceDirection({1, 0, 0});
        m_leader.SquadSite[1] = {0, 0, 0};
        // The battle gets a plain pointer to a member of this fixture and does not own it; the
        // base destructor clears it.
        battle->m_squadController = &m_leader;
    }
    // A squad hero of site 1, whose formation point is the origin.
    Player* Member(engine::Vector3 at, float reloadTime = 2.0f) {
        // The site number has to be set before the state is entered, so that the state looks up
        // the right formation point from its first frame.
        Player* hero = Hero(at, reloadTime);
        hero->m_navMeshAgent = hero->GetSceneObject()->AddComponent<engine::NavAgent>();
        State<AIStateSquadGuard>(hero, "SquadGuard")->SetGuard(1);
        Enter(hero, "SquadGuard");
        return hero;
    }
    std::shared_ptr<AIStateSquadGuard> Squad(Player* hero) {
        return State<AIStateSquadGuard>(hero, "SquadGuard");
    }

    SquadController m_leader;
};

TEST_F(SquadStatesTest, AMemberMovesFromItsFollowDistanceOnStopsWithinHalfOfItAndNavigatesBeyond15) {
    using P = AIStateSquadGuard::Phase;
    Player* near = Member({0.79f, 0, 0});
    Frames(near, 3);
    // At 0.79 the member stays and at 0.8 it moves, so the follow distance of 0.8 itself already
    // counts as too far.
    EXPECT_EQ(Squad(near)->GetPhase(), P::Idle);
    EXPECT_NEAR(m_leader.neareastDistanceFromTeammember, 0.79f, 1e-4f);
    near->GetSceneObject()->SetActive(false);  // out of the way of the next one

    Player* hero = Member({0.8f, 0, 0});
    Frames(hero);
    ASSERT_EQ(Squad(hero)->GetPhase(), P::Move);
    int frames = 0;
    while (Squad(hero)->GetPhase() == P::Move && frames < 100) {
        Frames(hero);
        ++frames;
    }
    EXPECT_EQ(Squad(hero)->GetPhase(), P::Idle);
    // Steps of 4 x 0.02 units, applied by the controller in the next frame: it stops at the first point
    // within 0.4 (with the last step still on its way).
    EXPECT_LE(Flat(hero, {}), 0.4f);
    // The lower bound allows for two steps of 0.08 plus a small margin: 0.4 - 0.162 = 0.238. A
    // hero that walked on to the point itself would end below it.
    EXPECT_GT(Flat(hero, {}), 0.4f - 2 * 0.081f);

    Player* far = Member({16, 0, 0});
    Frames(far, 2);
    EXPECT_TRUE(far->m_move);
    EXPECT_NEAR(far->GetNavMeshAgent()->Destination().x, 0.0f, 1e-4f);
    // The message is compared letter by letter, so changing its text in the state breaks this
    // test. Any captured line may match, whatever else was logged.
    const auto lines = engine::Log::Captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const engine::Log::Line& l) { return l.text == "nnnooooooooooo way"; }));
}

TEST_F(SquadStatesTest, TheSquadAttacksATargetWithinRangeButNotOneAtItsOwnSpot) {
    using S = AIStateSquadGuard::SubState;
    struct Case {
        float offset;  // of the only enemy from the hero
        S expected;
    };
    // Squared distance 0 counts as no target; r = 10.
    const Case cases[] = {{0.0f, S::None}, {9.9f, S::Attack}, {10.0f, S::None}};
    for (const Case& c : cases) {
        // Enemies of earlier cases would still count as targets, so the list is emptied before the
        // next one is placed.
        battle->m_cliqueComputerList.clear();
        Player* hero = Member({0, 0, 0});
        Foe({0, 0, c.offset});
        Frames(hero);
        // The leader is not firing, so the attack can come only from the target. 9.9 squared is
        // 98.01, which is enough here although a following hero would need less than 90 to start;
        // 100 is already out.
        EXPECT_EQ(Squad(hero)->GetSubState(), c.expected) << c.offset;
    }
}

TEST_F(SquadStatesTest, TheLeadersFireStartsTheAttackAndItsEndGoesThroughTheReadyPose) {
    using S = AIStateSquadGuard::SubState;
    Player* hero = Member({0, 0, 0});
    m_leader.m_fire = true;
    // No enemy has been placed: the leader's fire alone has to start the attack within one frame.
    Frames(hero);
    ASSERT_EQ(Squad(hero)->GetSubState(), S::Attack);
    EXPECT_TRUE(hero->m_fire);
    EXPECT_EQ(hero->FaceDirection().x, 1.0f);  // aims where the leader aims
    // 40 frames are 0.8 s, past the 0.6 s at which the first shot is due.
    Frames(hero, 40);                          // the first permit after 0.5 s, the shot 0.1 s into the clip
    auto* gun = static_cast<TallyGun*>(hero->m_weapon);
    EXPECT_GE(gun->shots, 1);
    m_leader.m_fire = false;
    Frames(hero);
    EXPECT_EQ(Squad(hero)->GetSubState(), S::FireReady);
    EXPECT_FALSE(hero->m_fire);
    // 30 frames are 0.6 s, enough for the ready clip to end and the substate to clear.
    Frames(hero, 30);  // the 0.5 s ready clip
    EXPECT_EQ(Squad(hero)->GetSubState(), S::None);
}

TEST_F(SquadStatesTest, ASingleShotWaitsWhileTheHurtClipPlaysAndFollowsOnceItEnds) {
    Player* hero = Member({0, 0, 0});
    auto* gun = static_cast<TallyGun*>(hero->m_weapon);
    m_leader.m_fire = true;
    Frames(hero, 40);
    ASSERT_GE(gun->shots, 1);
    // Stands in for a hit: the clip is started directly, without damage, so nothing but the
    // playing clip can hold the shots back.
    hero->AnimationPlay("Hurt", true, false);
    Frames(hero, 10);  // a shot already on its way may still leave
    const int before = gun->shots;
    Frames(hero, 60);  // more than two fire intervals
    EXPECT_EQ(gun->shots, before);
    hero->AnimationStop("Hurt");
    // 20 frames are 0.4 s, shorter than the fire interval of 0.5 s. The waiting shot must
    // therefore leave without a new full interval being counted from the end of the clip.
    Frames(hero, 20);
    EXPECT_GT(gun->shots, before);
}

TEST_F(SquadStatesTest, ANinjaPlaysEachShotInItsFireIntervalAndKeepsTheClipsSpeedWithoutOne) {
    struct Case {
        float fireFrequency;
        float clipSpeed;  // of the 0.5 s shoot clip
    };
    // The speed is clip length over interval, 0.5 / 0.25 = 2. An interval of zero would make it
    // infinite, so the clip keeps its normal speed of 1 instead.
    const Case cases[] = {{0.25f, 2.0f}, {0.0f, 1.0f}};
    for (const Case& c : cases) {
        Player* hero = Member({0, 0, 0});
        hero->characterType = Player::CharacterType::FireDragon;
        // Changed after the member has entered the squad state, so the clip speed must be worked
        // out from the weapon when the hero attacks, not on entry.
        hero->m_weapon->attribute.fireFrequency = c.fireFrequency;
        m_leader.m_fire = true;
        Frames(hero, 30);  // past the first permit and the emit time
        const float speed = hero->GetAnimationState("Shoting")->Speed();
        EXPECT_TRUE(std::isfinite(speed)) << c.fireFrequency;
        EXPECT_FLOAT_EQ(speed, c.clipSpeed) << c.fireFrequency;
        EXPECT_GE(static_cast<TallyGun*>(hero->m_weapon)->shots, 1) << c.fireFrequency;
        // The leader is shared by both cases; without this the next member would come into being
        // under fire orders.
        m_leader.m_fire = false;
    }
}

TEST_F(SquadStatesTest, ASquadReloadLastsTheReloadTimeAndOneOfZeroEndsAtOnceAtTheClipsSpeed) {
    using S = AIStateSquadGuard::SubState;
    struct Case {
        float reloadTime;
        float clipSpeed;   // of the 2 s reload clip
        int framesToFull;  // updates after the one that starts the reload
    };
    // 4 s are 200 frames, plus one more until the rounds are back: 201. The clip speed is 2 / 4 =
    // 0.5. A time of zero cannot be a divisor, so the speed stays 1 and the very next update fills
    // the gun.
    const Case cases[] = {{4.0f, 0.5f, 201}, {0.0f, 1.0f, 1}};
    for (const Case& c : cases) {
        Player* hero = Member({0, 0, 0}, c.reloadTime);
        Squad(hero)->ReloadAnimSpeed(2.0f);  // the length of the hero's reload clip
        hero->m_weapon->bulletCount = 0;
        Frames(hero);
        ASSERT_EQ(Squad(hero)->GetSubState(), S::Reload) << c.reloadTime;
        EXPECT_TRUE(hero->m_bInReload);
        EXPECT_FLOAT_EQ(hero->GetAnimationState("Reload")->Speed(), c.clipSpeed) << c.reloadTime;
        // Runs to one frame before the end, so the checks on both sides pin the exact frame. For
        // the reload time of zero the count is 0 and no frame runs here.
        Frames(hero, c.framesToFull - 1);
        EXPECT_EQ(hero->m_weapon->bulletCount, 0) << c.reloadTime;
        Frames(hero);
        EXPECT_EQ(hero->m_weapon->bulletCount, 20) << c.reloadTime;
        EXPECT_EQ(Squad(hero)->GetSubState(), S::None);
        EXPECT_FALSE(hero->m_bInReload);
    }
}

// ---- Arena ----

class ArenaStatesTest : public CompanionStatesTest {
protected:
    // The base constructor has just turned arena mode off, so it has to be turned on here, after
    // it.
    ArenaStatesTest() { DataCenter::State().isPVPMode(true); }
    // An arena hero of the player's side at the site, standing at the origin.
    Player* Fighter(int site) {
        Player* hero = Hero({});
        State<AIStatePVPGuard>(hero, "GuardPVP")->SetGuard(site, 2.0f, 4.0f);
        return hero;
    }
};

TEST_F(ArenaStatesTest, AnArenaHeroTakesTheOpponentOfItsSiteElseTheLastOneStanding) {
    struct Case {
        int opponents;
        std::vector<int> dead;
        int expected;  // index of the chosen opponent
        bool stays;    // the search also ran the stay
    };
    // Site 2: its own opponent; fewer opponents: the last living one; a dead one at the site: the nearest.
    const Case cases[] = {{3, {}, 2, false}, {2, {}, 1, false}, {2, {1}, 0, false}, {3, {2}, 0, true}};
    // Sites count from 0 like the list. With two opponents site 2 has none, so index 1 is taken,
    // or index 0 once 1 is dead. With three and the one at the site dead, the nearest is index 0,
    // 30 units away.
    for (const Case& c : cases) {
        battle->m_cliqueComputerList.clear();
        std::vector<Enemy*> foes;
        // Far off, so that nobody fires or closes in; the first is the nearest.
        for (int i = 0; i < c.opponents; ++i) foes.push_back(Foe({0, 0, 30.0f + static_cast<float>(i)}));
        for (int i : c.dead) foes[static_cast<std::size_t>(i)]->Hp(0);
        Player* hero = Fighter(2);
        Enter(hero, "GuardPVP");
        auto guard = State<AIStatePVPGuard>(hero, "GuardPVP");
        // Kept from the entry so that a stay drawn anew during the search shows up. Only the last
        // case ends with 6; the others must keep the value they entered with.
        const float stay = guard->m_fCurrentStayTime;
        engine::Random::Script({7.0});
        Frames(hero);
        EXPECT_EQ(hero->lockedTarget, foes[static_cast<std::size_t>(c.expected)]) << c.opponents;
        EXPECT_EQ(guard->m_aroundTarget, hero->lockedTarget);
        EXPECT_EQ(guard->m_fCurrentStayTime, c.stays ? 6.0f : stay) << c.opponents;
        // Cases that draw nothing leave the scripted value unused, and it would otherwise be
        // handed to the next hero's entry.
        engine::Random::ClearScript();
    }
}

TEST_F(CompanionStatesTest, AHeroTurnedAgainstItsTeamPicksARandomLivingHeroOfIt) {
    Player* first = Hero({0, 0, 30});
    Player* second = Hero({0, 0, 31});
    battle->AddObjToPlayerList(first);
    battle->AddObjToPlayerList(second);
    Player* turned = Hero({});
    turned->clique = Clique::Computer;
    // The hero has no site of its own, so the choice falls to the random source; the scripted 1
    // picks the second hero in the list.
    State<AIStatePVPGuard>(turned, "GuardPVP")->SetGuard(-1, 2.0f, 4.0f);
    Enter(turned, "GuardPVP");
    engine::Random::Script({1});
    Frames(turned);
    EXPECT_EQ(turned->lockedTarget, second);
    // Without a living hero left it stands.
    first->Hp(0);
    second->Hp(0);
    // The living list is emptied by hand, so the test does not depend on the death of a hero
    // taking it off that list.
    battle->m_cliquePlayerAliveList.clear();
    Frames(turned);
    EXPECT_EQ(turned->lockedTarget, nullptr);
    EXPECT_EQ(State<AIStatePVPGuard>(turned, "GuardPVP")->GetPhase(), AIStatePVPGuard::Phase::Stay);
}

TEST_F(ArenaStatesTest, AStayingArenaHeroFiresBelowTheBandClosesInBeyondTheRangeAndWaitsInBetween) {
    struct Case {
        float distance;
        std::string state;
        std::string child;
    };
    // r = 10: r^2 - 10 = 90 (9.49 units), r^2 = 100.
    const Case cases[] = {{9.4f, "GuardPVP", "Shoot"}, {9.7f, "GuardPVP", ""}, {10.1f, "AllyFollow", ""}};
    for (const Case& c : cases) {
        battle->m_cliqueComputerList.clear();
        Enemy* foe = Foe({0, 0, c.distance});
        // Site 0 matches the only enemy in the list, so the target is certain and only the
        // distance decides the outcome.
        Player* hero = Fighter(0);
        Enter(hero, "GuardPVP");
        // The squares decide: 9.4 gives 88.36 and fires, 9.7 gives 94.09 and waits, 10.1 gives
        // 102.01 and closes in.
        Frames(hero, 3);
        EXPECT_EQ(Current(hero), c.state) << c.distance;
        EXPECT_EQ(Child(hero), c.child) << c.distance;
        if (c.state == "AllyFollow") {
            auto follow = State<AIStateFollow>(hero, "AllyFollow");
            EXPECT_EQ(follow->m_target, foe);
            EXPECT_FLOAT_EQ(follow->m_fTargetRange, 10.0f);  // the arena follow range is r
        }
    }
}

TEST_F(ArenaStatesTest, WalkingAndAvoidingHeadForAPointBehindTheHero) {
    struct Case {
        double distance;
        double turn;  // degrees off straight behind
        engine::Vector3 point;
    };
    // The hero faces +z, so straight behind is -z. Turned by 90 degrees that becomes -x, which
    // puts 12 units at (-12, 0, 0); by -90 degrees, 8 units lie at (8, 0, 0).
    const Case cases[] = {{5.0, 0.0, {0, 0, -5}}, {12.0, 90.0, {-12, 0, 0}}, {8.0, -90.0, {8, 0, 0}}};
    for (const Case& c : cases) {
        Player* hero = Hero({});
        hero->m_move = true;  // a moving hero starts with the walk
        engine::Random::Script({c.distance, c.turn});
        Enter(hero, "GuardPVP");
        auto guard = State<AIStatePVPGuard>(hero, "GuardPVP");
        EXPECT_EQ(guard->GetPhase(), AIStatePVPGuard::Phase::Move);
        EXPECT_NEAR(guard->m_targetPosition.x, c.point.x, 1e-3f) << c.turn;
        EXPECT_NEAR(guard->m_targetPosition.z, c.point.z, 1e-3f) << c.turn;
        // The walk has used up both scripted values, so they are set again for the same point to
        // come out of the other state.
        engine::Random::Script({c.distance, c.turn});
        Enter(hero, "Avoid");
        auto avoid = State<AIStateAvoid>(hero, "Avoid");
        EXPECT_NEAR(avoid->m_targetPosition.x, c.point.x, 1e-3f) << c.turn;
        EXPECT_NEAR(avoid->m_targetPosition.z, c.point.z, 1e-3f) << c.turn;
    }
}

TEST_F(ArenaStatesTest, AnAvoidingHeroStopsOnceAtThePointAndStaysThere) {
    Player* hero = Hero({});
    hero->m_navMeshAgent = hero->GetSceneObject()->AddComponent<engine::NavAgent>();
    engine::Random::Script({5.0, 0.0});
    Enter(hero, "Avoid");
    // 150 frames are 3 s, so the hero stands at the point for well over a second before the
    // checks.
    Frames(hero, 150);  // 5 units at speed 4 take 1.25 s
    EXPECT_LT(Flat(hero, {0, 0, -5}), 0.05f);
    EXPECT_FALSE(hero->m_move);
    EXPECT_EQ(hero->animLowerBody, "Idle");
    EXPECT_EQ(Current(hero), "Avoid");
    // Stopped once: the idle clip runs on instead of starting again every frame.
    const float before = hero->GetAnimationState("Idle")->Time();
    Frames(hero, 10);
    // Ten frames must move the clip on by 0.2 s. Starting the idle clip again in each frame would
    // hold its time near zero.
    EXPECT_NEAR(hero->GetAnimationState("Idle")->Time() - before, 10 * kFrame, 1e-3f);
}

TEST_F(ArenaStatesTest, AGuardWhoseLockedTargetIsGoneEndsItsAttackAsForADeadOne) {
    Leader();
    Player* mate = Hero({2, 0, 0});
    Enter(mate, "Guard");
    auto guard = State<AIStateAllyGuard>(mate, "Guard");
    mate->GetTransform()->Position(guard->m_targetPosition);
    Enemy* foe = Foe(guard->m_targetPosition + engine::Vector3(0, 0, 5));
    mate->lockedTarget = foe;
    Frames(mate, 2);
    ASSERT_EQ(guard->m_phase, AIStateAllyGuard::Phase::Attack);
    // The enemy stays alive, listed and 5 units away; only the lock is taken off. The state has to
    // check for a missing target before it reads anything from it, and drop the shooting child in
    // the same frame.
    mate->lockedTarget = nullptr;
    Frames(mate);
    EXPECT_EQ(guard->m_phase, AIStateAllyGuard::Phase::Stay);
    EXPECT_EQ(Child(mate), "");
}
