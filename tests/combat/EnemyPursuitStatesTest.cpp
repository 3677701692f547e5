// The pursuit and skill-move states: the enemy's chase and guard, the hero's charge and its walk to the
// skill target, the grab and bite, and the exploding zombie's blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "combat/AIStateChase.h"
#include "combat/AIStateGuard.h"
#include "combat/AIStateSkillDash.h"
#include "combat/AIStateSkillFindTarget.h"
#include "combat/AIStateSkillGnaw.h"
#include "combat/AIStateSmashSelf.h"
#include "combat/StateTestKinds.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using Kind = AttackCollider::AttackColliderType;

// An eighth of a second is exact in binary, so timers add up without rounding and the frame counts
// below can be read as times: 8 frames are exactly 1 s, 40 are 5 s.
constexpr float kFrame = 0.125f;

// A unit that keeps the hits that reached it.
class HitLog : public TestEnemyKind {
public:
    // The hit is copied before the base class handles it, so the log shows it as it arrived, and a
    // lethal hit is recorded too.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        hits.push_back(*hit);
        return TestEnemyKind::OnHit(hit);
    }
    std::vector<HitInfo> hits;
};

// A hero that counts its skill uses instead of running a skill.
class SkillCounter : public TestHeroKind {
public:
    // The base class is not called, so the walker stays in its state and a test can read the count
    // after the update.
    void UseSkill(int) override { ++skillUses; }
    int skillUses = 0;
};

// Shared ground for the tests below: one running battle, with helpers that place units in known
// states and lists. Settings reached through statics outlive a test, so the constructor sets them
// and the destructor puts them back.
class PursuitStates : public BattleFixture {
protected:
    // The two resource names must match the paths that Foe and Hero pass to MakeUnit. The static
    // settings are set before StartBattle, so the battle begins with squad mode, arena mode and
    // input lock all off.
    PursuitStates() {
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        ownStates = true;
        m_squadMode = DataCenter::Save().squadMode;
        DataCenter::Save().squadMode = false;
        DataCenter::State().isPVPMode(false);
        GameBattle::s_statics.bInputLocked = false;
        StartBattle();
    }
    // A dash test that stops halfway could leave the clock at a tenth of its speed or the input
    // locked; resetting both here keeps that out of the next test.
    ~PursuitStates() override {
        engine::Clock::TimeScale(1.0f);
        GameBattle::s_statics.bInputLocked = false;
        DataCenter::State().isPVPMode(false);
        DataCenter::Save().squadMode = m_squadMode;
    }

    // Units of the computer side enter the battle's computer list. One made for the player side
    // enters no list at all, so it stands in the scene without being listed as a hero. All start
    // in "Chase"; a test that needs another state switches afterwards.
    template <class T = TestEnemyKind>
    T* Foe(engine::Vector3 at = {}, Clique side = Clique::Computer) {
        T* e = MakeUnit<T>(side, 1000, "Models/Characters/Enemies/TestEnemy", at);
        if (side == Clique::Computer) battle->AddObjToComputerList(e);
        e->SwitchFSM(e->GetAIState("Chase"));
        return e;
    }
    // The default state is set before the first switch, so a state that ends has "Idle" to fall
    // back on. A controlled hero becomes the battle's player; any other joins the teammates. Both
    // kinds enter the player list.
    template <class T = TestHeroKind>
    T* Hero(engine::Vector3 at = {}, bool controlled = true) {
        T* h = MakeUnit<T>(Clique::Player, 100, "Models/NewCharacters/TestHero", at);
        h->SetDefaultAIState(h->GetAIState("Idle"));
        h->SwitchFSM(h->GetAIState("Idle"));
        battle->AddObjToPlayerList(h);
        if (controlled) {
            battle->m_player = h;
            h->m_bCurrentController = true;
        } else {
            battle->m_teammateList.push_back(h);
        }
        return h;
    }
    // The world steps first, then the units update in the order given, which matters when one acts
    // on another. They receive the clock's own delta rather than dt, so they follow whatever the
    // clock makes of the step.
    void Tick(std::initializer_list<Character*> units, int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            world.Step(dt, 1);
            for (Character* u : units) u->Update(engine::Clock::DeltaTime());
        }
    }
    // A unit without a state gives an empty name, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string StateOf(const QelActiveObject* unit) {
        const auto& s = unit->GetCurrentAIState();
        return s ? s->name : "";
    }
    static engine::Vector3 At(const QelActiveObject* unit) { return unit->GetTransform()->Position(); }
    // Steps without navigation, at 3 units per second.
    static void Walker(Enemy& e) {
        // With the agent off, the state moves the unit itself, and one frame covers 3 * 0.125 =
        // 0.375 units.
        e.m_navMeshAgent->Enabled(false);
        e.MoveSpeed(3.0f);
        // The first value is the give-up distance. At 1000 it lies far beyond every distance used
        // here, so it cannot end a chase unless a test sets a smaller one.
        std::dynamic_pointer_cast<AIStateChase>(e.GetAIState("Chase"))->SetChase(1000.0f, 0.0f);
    }

    bool m_squadMode = true;
};

// ---- Chase ----

TEST_F(PursuitStates, TheChaseHandsOverAtExactlyItsRangesAndAMeleeOnlyEnemyWalksOn) {
    struct Case {
        bool shooter;
        float distance;
        const char* next;
    };
    float z = 0.0f;  // each case in a lane of its own
    // Both ranges are inclusive: 2.0 hands over to "Melee" and 6.0 to "Shoot", while 6.5 is still
    // a chase. The third case has shootAble set and stands at the shoot range, yet walks on
    // because its kind is not a shooter.
    for (const Case c : {Case{false, 2.0f, "Melee"}, Case{true, 6.0f, "Shoot"}, Case{false, 6.0f, "Chase"},
                         Case{true, 6.5f, "Chase"}}) {
        z += 10.0f;
        Hero({c.distance, 0.0f, z});
        // The two calls return different pointer types; casting one to Enemy* gives the
        // conditional a common type.
        Enemy* e =
            c.shooter ? static_cast<Enemy*>(Foe<TestShooterKind>({0.0f, 0.0f, z})) : Foe({0.0f, 0.0f, z});
        Walker(*e);
        e->meleeRange = 2.0f;
        e->shootRange = 6.0f;
        e->shootAble = true;
        Tick({e});
        EXPECT_EQ(StateOf(e), c.next) << c.shooter << " at " << c.distance;
        if (std::string(c.next) == "Chase") {
            EXPECT_NEAR(At(e).x, 3.0f * kFrame, 1e-4f) << "steps towards the target";
        }
        // The units stay in the world, but with the lists empty the next case finds just the pair
        // it adds itself.
        battle->m_cliqueComputerList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

TEST_F(PursuitStates, AnEnemyAskingForMeleeStillSteersItsAgentForTheRestOfThatFrame) {
    Hero({2.0f, 0.0f, 0.0f});
    TestEnemyKind* e = Foe();
    e->meleeRange = 2.0f;
    ASSERT_TRUE(e->HasNavigation());
    // The state machine is updated directly, without a world step, so the flag and the destination
    // are read exactly as the chase left them.
    e->UpdateFSM(kFrame);
    EXPECT_EQ(StateOf(e), "Melee");
    EXPECT_TRUE(e->m_move) << "the destination was set again after the stop";
    EXPECT_EQ(e->GetNavMeshAgent()->Destination().x, 2.0f);
}

TEST_F(PursuitStates, OutsideTheArenaEveryChaseStepOverwritesTheLockedTargetAlsoWithNone) {
    // Outside the arena the search result replaces the lock, here with null because nobody is
    // alive. In the arena the lock on the dead unit survives the step, although the enemy still
    // does not move.
    for (const bool arena : {false, true}) {
        DataCenter::State().isPVPMode(arena);
        TestEnemyKind* e = Foe();
        TestEnemyKind* other = Foe<TestEnemyKind>({5.0f, 0.0f, 0.0f}, Clique::Player);
        other->Hp(0);
        e->lockedTarget = other;
        e->UpdateFSM(kFrame);
        EXPECT_EQ(e->lockedTarget, arena ? other : nullptr) << arena;
        EXPECT_EQ(StateOf(e), "Chase") << "no living target: the default state, the chase itself";
        EXPECT_FALSE(e->m_move);
    }
}

TEST_F(PursuitStates, BeyondItsGiveUpDistanceTheChaseStopsInIdle) {
    struct Case {
        float distance;
        const char* next;
    };
    float z = 0.0f;
    // The limit itself still counts as within reach: at 5.0 the chase goes on, at 5.5 it stops.
    for (const Case c : {Case{5.0f, "Chase"}, Case{5.5f, "Idle"}}) {
        z += 10.0f;
        Hero({c.distance, 0.0f, z});
        TestEnemyKind* e = Foe({0.0f, 0.0f, z});
        Walker(*e);
        // This replaces the 1000 that Walker has just set, so it has to come after it.
        std::dynamic_pointer_cast<AIStateChase>(e->GetAIState("Chase"))->SetChase(5.0f, 0.0f);
        // Smaller than both distances, so the melee hand-over cannot hide the result.
        e->meleeRange = 1.0f;
        Tick({e});
        EXPECT_EQ(StateOf(e), c.next) << c.distance;
        // Giving up comes before the step of that frame: the enemy has not moved at all, where a
        // chasing one has gone 0.375 units.
        EXPECT_NEAR(At(e).x, std::string(c.next) == "Idle" ? 0.0f : 3.0f * kFrame, 1e-4f) << c.distance;
        battle->m_cliqueComputerList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

TEST_F(PursuitStates, TheStartClipLeadsIntoTheWalkLoopAndTheStopClipEndsTheChase) {
    TestHeroKind* hero = Hero({5.0f, 0.0f, 0.0f});
    TestEnemyKind* e = Foe();
    e->SwitchFSM(e->GetAIState("Idle"));
    Tick({e}, 4);  // the walk loop has faded out
    Walker(*e);
    // Nine frames of walking cover at most 3.375 of the 5 units, which leaves 1.625. The enemy
    // therefore never gets into melee range while the clips are checked.
    e->meleeRange = 1.0f;
    auto chase = std::dynamic_pointer_cast<AIStateChase>(e->GetAIState("Chase"));
    // Clips the test enemy already has serve as start and stop clips; their names differ from
    // "Move", so each phase can be told apart.
    chase->animStartMoveName = "Appear";
    chase->animStopMoveName = "Guard";
    e->SwitchFSM(chase);
    Tick({e});
    EXPECT_TRUE(e->AnimationPlaying("Appear"));
    EXPECT_FALSE(e->AnimationPlaying("Move"));
    Tick({e}, 8);  // the 1 s start clip is over
    EXPECT_TRUE(e->AnimationPlaying("Move"));
    hero->Hp(0);
    Tick({e});
    EXPECT_TRUE(e->AnimationPlaying("Guard")) << "no target left";
}

// ---- Guard ----

TEST_F(PursuitStates, TheGuardWatchesItsRangeAndTurnsRoundEveryFewSeconds) {
    struct Case {
        float distance;
        bool alive;
        const char* next;
    };
    float z = 0.0f;
    // The watch range lies between 9.5 and 10.5. A dead hero well inside it also sends the guard
    // back to "Chase", so a guard does not keep watching for nobody.
    for (const Case c : {Case{9.5f, true, "Chase"}, Case{10.5f, true, "Guard"}, Case{5.0f, false, "Chase"}}) {
        // These lanes run towards negative z, away from the pair placed at z = 30 further down.
        z -= 10.0f;
        TestHeroKind* hero = Hero({c.distance, 0.0f, z});
        if (!c.alive) hero->Hp(0);
        TestEnemyKind* e = Foe({0.0f, 0.0f, z});
        e->SwitchFSM(e->GetAIState("Guard"));
        Tick({e});
        EXPECT_EQ(StateOf(e), c.next) << c.distance;
        battle->m_cliquePlayerList.clear();
    }
    // Out of range for 5 s: the turn-round clip.
    Hero({20.0f, 0.0f, 30.0f});
    TestEnemyKind* e = Foe({0.0f, 0.0f, 30.0f});
    e->SwitchFSM(e->GetAIState("Guard"));
    // 40 frames of 0.125 s are exactly the 5 s of the first watch.
    Tick({e}, 40);
    EXPECT_EQ(StateOf(e), "Guard");
    EXPECT_TRUE(e->AnimationPlaying("Guard"));
    auto guard = std::dynamic_pointer_cast<AIStateGuard>(e->GetAIState("Guard"));
    EXPECT_EQ(guard->m_guardState, AIStateGuard::GuardState::TurnRound);
    // After the 1 s turn the watch lasts a drawn whole 4 or 5 s (here 4).
    engine::Random::Script({4});
    int turn = 0;
    // The bound of 20 frames turns a guard that never finishes its turn into a failed check
    // instead of an endless loop.
    for (; turn < 20 && guard->m_guardState == AIStateGuard::GuardState::TurnRound; ++turn) Tick({e});
    // The 1 s clip takes 8 frames, and one more is allowed for the state to notice its end.
    EXPECT_LE(turn, 9);
    EXPECT_EQ(guard->m_changeStateTime, 4.0f);
    EXPECT_TRUE(e->AnimationPlaying("Idle"));
    // 31 frames are 3.875 s, just short of the drawn 4 s; the single frame after them reaches it.
    Tick({e}, 31);
    EXPECT_EQ(guard->m_guardState, AIStateGuard::GuardState::Idle);
    Tick({e});
    EXPECT_EQ(guard->m_guardState, AIStateGuard::GuardState::TurnRound);
}

// ---- Dash ----

class DashStates : public PursuitStates {
protected:
    // The name "Skill" is what Run watches for, so a dash added under another name would give an
    // empty run.
    std::shared_ptr<AIStateSkillDash> AddDash(TestHeroKind* hero) {
        auto dash = std::make_shared<AIStateSkillDash>(hero, "Skill", AIState::Controller::Player);
        hero->AddAIState("Skill", dash);
        return dash;
    }
    // The time scale after each frame of 1/64 s real time until the hero leaves the dash.
    std::vector<float> Run(TestHeroKind* hero) {
        std::vector<float> scales;
        // 400 frames are 6.25 s of real time, a limit that ends the loop even if the hero never
        // leaves the dash.
        for (int i = 0; i < 400 && StateOf(hero) == "Skill"; ++i) {
            Tick({hero}, 1, 1.0f / 64.0f);
            // Read after the update, so each entry is the scale the dash left behind for the
            // following frame.
            scales.push_back(engine::Clock::TimeScale());
        }
        return scales;
    }
};

TEST_F(DashStates, TheControlledHerosChargeLocksInputAndEndsInABriefSlowMotion) {
    TestHeroKind* hero = Hero();
    auto dash = AddDash(hero);
    // Entering the state is enough for the lock, the camera offset and the endless m_godTime; they
    // are checked before any frame has run.
    hero->SwitchFSM(dash);
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    EXPECT_FLOAT_EQ(battle->m_camera_zoomTargetOffes, -3.5f);
    EXPECT_TRUE(std::isinf(hero->m_godTime));
    std::vector<float> scales = Run(hero);
    EXPECT_EQ(StateOf(hero), "Idle");
    // The expected way is 12 units; the tolerance of 0.375 is the distance of one frame at 1/64 s.
    EXPECT_NEAR(At(hero).z, 24.0f * 0.5f, 24.0f / 64.0f) << "forward at 24 units per second for 0.5 s";
    int slow = 0;
    for (float s : scales) slow += s == 0.1f ? 1 : 0;
    EXPECT_GT(slow, 0);
    // One stretch of slow motion, neither during the run itself nor at the end of the fatigue.
    const auto first = std::find(scales.begin(), scales.end(), 0.1f);
    // The window starts at the first slow frame and is as long as the number of slow frames. A gap
    // would push one of them out of the window and make the count too small.
    EXPECT_EQ(std::count(first, first + slow, 0.1f), slow);
    // Index 31 holds the scale after the 32nd frame, and 32/64 is the 0.5 s of the run.
    EXPECT_GE(first - scales.begin(), 31) << "the 0.5 s run at 1/64 s frames";
    EXPECT_EQ(scales.back(), 1.0f);
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_EQ(hero->m_godTime, 0.0f);
}

TEST_F(DashStates, AnAiHerosChargeLeavesTimeAndInputAlone) {
    Hero();
    TestHeroKind* mate = Hero({5.0f, 0.0f, 0.0f}, false);
    auto dash = AddDash(mate);
    mate->SwitchFSM(dash);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    for (float s : Run(mate)) EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(StateOf(mate), "Idle");
}

TEST_F(DashStates, AnEarlyExitRestoresTimeScaleAndInput) {
    TestHeroKind* hero = Hero();
    auto dash = AddDash(hero);
    hero->SwitchFSM(dash);
    // Into the slow motion, then control goes elsewhere.
    for (int i = 0; i < 400 && engine::Clock::TimeScale() == 1.0f; ++i) Tick({hero}, 1, 1.0f / 64.0f);
    ASSERT_EQ(engine::Clock::TimeScale(), 0.1f);
    // Control is taken away before the exit, so the dash has to undo what it did on entry and
    // cannot go by who is controlled now.
    hero->m_bCurrentController = false;
    hero->SwitchFSM(hero->GetAIState("Idle"));
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    // A lock that the dash did not set stays.
    GameBattle::s_statics.bInputLocked = true;
    // The hero is no longer controlled, so this dash sets no lock of its own and must not release
    // the existing one when it is left.
    hero->SwitchFSM(dash);
    hero->SwitchFSM(hero->GetAIState("Idle"));
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
}

TEST_F(DashStates, ADashCutOffInItsFatigueLeavesTheNextDashWhole) {
    TestHeroKind* hero = Hero();
    auto dash = AddDash(hero);
    hero->SwitchFSM(dash);
    // Stops in the first frame after the run phase, while the dash state is still current.
    for (int i = 0; i < 400 && dash->m_phase == AIStateSkillDash::DashPhase::Dash; ++i)
        Tick({hero}, 1, 1.0f / 64.0f);
    hero->SwitchFSM(hero->GetAIState("Idle"));
    // Measured afresh, because the first dash has already carried the hero forward. Phase or time
    // left over from it would make the second way shorter than 12 units.
    const float start = At(hero).z;
    hero->SwitchFSM(dash);
    Run(hero);
    EXPECT_NEAR(At(hero).z - start, 24.0f * 0.5f, 24.0f / 64.0f);
}

// ---- Walk to the skill target ----

TEST_F(PursuitStates, TheSkillWalkUsesTheSkillWithinTheStoppingDistanceOrWithoutATarget) {
    struct Case {
        bool target;
        float distance;
        int uses;
    };
    // The stopping distance of 1.0 is exclusive: 0.9 uses the skill, exactly 1.0 walks on. Without
    // a target the skill is used at once rather than never.
    for (const Case c : {Case{true, 0.9f, 1}, Case{true, 1.0f, 0}, Case{false, 0.0f, 1}}) {
        // A separate controlled hero is the battle's player, so the walker can be a teammate.
        Hero({-5.0f, 0.0f, 0.0f});
        auto* walker = Hero<SkillCounter>({}, false);
        if (c.target) Foe({c.distance, 0.0f, 0.0f});
        auto find =
            std::make_shared<AIStateSkillFindTarget>(walker, "SkillFindTarget", AIState::Controller::Player);
        walker->SwitchFSM(find);
        // No world step runs here, so the distance tested is exactly the one the case sets.
        walker->UpdateFSM(kFrame);
        EXPECT_EQ(walker->skillUses, c.uses) << c.target << " at " << c.distance;
        battle->m_cliqueComputerList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

// ---- Grab and bite ----

TEST_F(PursuitStates, TheBiteEndsAtTheRowsTimeOrWhenTheVictimDies) {
    struct Case {
        int victimHp;
        int frames;  // until the biter lets go
        const char* victimState;
    };
    // With 100 health the bite lasts the full second, 8 frames. With 1 health it ends after 3
    // frames, or 0.375 s, so the release there comes from the death and not from the row's time.
    for (const Case c : {Case{100, 8, "Idle"}, Case{1, 3, "Death"}}) {
        TestHeroKind* victim = Hero({1.0f, 0.0f, 0.0f});
        victim->Hp(c.victimHp);
        TestEnemyKind* biter = Foe();
        biter->skillHitInfo = std::make_shared<HitInfo>();
        // Both ends of the range are equal, so the damage does not vary between runs.
        biter->skillHitInfo->damage = MakeSection(5.0f, 5.0f);
        biter->skillHitInfo->bSkill = true;
        biter->skillHitInfo->source = biter;
        auto gnaw = std::make_shared<AIStateSkillGnaw>(biter, "SkillGnaw", AIState::Controller::System);
        biter->AddAIState("SkillGnaw", gnaw);
        DataConf::SkillInfo row;
        row.time = 1.0f;
        row.speed = 0.25f;
        row.animProcess = "Idle";
        // The victim has to be set before the switch, since entering the state already puts it
        // into "Stuck", before any frame has run.
        gnaw->SetSkillInfo(row, victim);
        biter->SwitchFSM(gnaw);
        EXPECT_EQ(StateOf(victim), "Stuck");
        EXPECT_TRUE(biter->m_bRage);
        // Stopping one frame short and then adding a single frame pins down the exact frame of the
        // release, not just that it happens.
        Tick({biter, victim}, c.frames - 1);
        EXPECT_EQ(StateOf(biter), "SkillGnaw") << c.victimHp;
        Tick({biter, victim});
        EXPECT_EQ(StateOf(biter), "Chase") << c.victimHp;
        EXPECT_EQ(StateOf(victim), c.victimState) << c.victimHp;
        // Both marks must go whichever way the bite ends, also from a victim that died in it.
        EXPECT_FALSE(victim->m_bStuck);
        EXPECT_FALSE(biter->m_bRage);
        if (c.victimHp == 100) {
            EXPECT_LT(victim->Hp(), 100) << "bitten";
        }
        battle->m_cliqueComputerList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

// ---- Self-destruction ----

class SmashStates : public PursuitStates {
protected:
    // A bomber whose "Melee" and "Death" both are the blast, counted as a live enemy.
    HitLog* Bomber(int mask) {
        auto* bomber = Foe<HitLog>();
        // A chase that reaches its target asks for "Melee" and a lethal hit leads to "Death", so
        // both roads must end in the blast. Each name gets a state object of its own.
        for (const char* stateName : {"Melee", "Death"}) {
            auto smash = std::make_shared<AIStateSmashSelf>(bomber, stateName, AIState::Controller::System);
            // A fuse of 1 s and a radius of 3 units; the mask chooses the layers that are hit.
            smash->SetSmash(1.0f, 3.0f, mask, true);
            bomber->AddAIState(stateName, smash);
        }
        // The bomber is counted by hand, so that its death has something to take off the live
        // count.
        GameBattle::s_statics.enemyCount += 1;
        return bomber;
    }
};

TEST_F(SmashStates, TheBlastHitsWhatTheMaskHoldsWithinItsRadiusAndTheBomberDiesOnce) {
    struct Case {
        int mask;
        bool heroHit, enemyHit;
    };
    for (const Case c :
         {Case{GameLayer::BitPlayer, true, false},
          Case{GameLayer::BitPlayer | GameLayer::BitEnemy, true, true}, Case{0, false, false}}) {
        // With the bomber added this makes 2, and its death must bring the count back to 1.
        GameBattle::s_statics.enemyCount = 1;  // the neighbour
        battle->KillEnemiesCount(0);
        // The targets are enemy kinds on the player's side, because HitLog is one. At 2 units the
        // first is inside the radius of 3; at 5 the second is outside.
        auto* hero = Foe<HitLog>({2.0f, 0.0f, 0.0f}, Clique::Player);
        auto* far = Foe<HitLog>({0.0f, 0.0f, 5.0f}, Clique::Player);
        auto* neighbour = Foe<HitLog>({-2.0f, 0.0f, 0.0f});
        HitLog* bomber = Bomber(c.mask);
        // Taken before the fuse starts, as the size to compare with both during the swelling and
        // after the death.
        const engine::Vector3 scale = bomber->GetTransform()->LocalScale();
        bomber->SwitchFSM(bomber->GetAIState("Melee"));
        // 7 frames are 0.875 s, so the fuse still burns; the next frame completes the second.
        Tick({bomber}, 7);
        EXPECT_GT(bomber->GetTransform()->LocalScale().x, scale.x) << "it swells during the fuse";
        Tick({bomber});
        ASSERT_EQ(hero->hits.size(), c.heroHit ? 1u : 0u) << c.mask;
        if (c.heroHit) {
            EXPECT_EQ(hero->hits[0].source, bomber);
            EXPECT_GT(hero->hits[0].repelDirection.x, 0.0f) << "away from the bomber";
        }
        EXPECT_TRUE(far->hits.empty());
        EXPECT_EQ(neighbour->hits.size(), c.enemyHit ? 1u : 0u) << c.mask;
        EXPECT_TRUE(bomber->hits.empty()) << "its own blast is its death, not a hit on it";
        EXPECT_FALSE(bomber->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(bomber->GetTransform()->LocalScale().x, scale.x);
        // This also holds for the empty mask: the bomber dies and counts as a kill even when its
        // blast hits nobody.
        EXPECT_EQ(battle->KillEnemiesCount(), 1);
        EXPECT_EQ(GameBattle::s_statics.enemyCount, 1);
        // Targets of earlier cases remain in the scene at the same places, but every case reads
        // the logs of its own new units.
        battle->m_cliqueComputerList.clear();
    }
}

TEST_F(SmashStates, ABomberKilledByAHitExplodesOnceForOneKill) {
    GameBattle::s_statics.enemyCount = 0;
    battle->KillEnemiesCount(0);
    auto* hero = Foe<HitLog>({2.0f, 0.0f, 0.0f}, Clique::Player);
    TestEnemyKind* bomber = Bomber(GameLayer::BitPlayer);
    auto kill = std::make_shared<HitInfo>();
    // Far above the 1000 health Foe gives, so one hit kills.
    kill->damage = MakeSection(5000.0f, 5000.0f);
    kill->source = hero;
    bomber->OnHit(kill);
    EXPECT_EQ(StateOf(bomber), "Death");
    // The kill is counted when the hit lands, before the death fuse has run; the blast afterwards
    // must not count it again.
    EXPECT_EQ(battle->KillEnemiesCount(), 1);
    Tick({bomber}, 8);
    EXPECT_EQ(hero->hits.size(), 1u) << "the fuse ran once";
    EXPECT_EQ(battle->KillEnemiesCount(), 1);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);
    EXPECT_FALSE(bomber->GetSceneObject()->ActiveSelf());
}

TEST_F(SmashStates, AFuseCutShortByDeathLeavesNeitherASwollenBodyNorAShorterFuseForTheNextLife) {
    auto* hero = Foe<HitLog>({2.0f, 0.0f, 0.0f}, Clique::Player);
    HitLog* bomber = Bomber(GameLayer::BitPlayer);
    const engine::Vector3 scale = bomber->GetTransform()->LocalScale();
    bomber->SwitchFSM(bomber->GetAIState("Melee"));
    Tick({bomber}, 4);  // half the fuse, swelling
    auto kill = std::make_shared<HitInfo>();
    kill->damage = MakeSection(5000.0f, 5000.0f);
    kill->source = hero;
    // The death interrupts the swelling, so the "Death" fuse begins on a body that "Melee" has
    // already enlarged. The size it ends with must still be the one from before both.
    bomber->OnHit(kill);
    Tick({bomber}, 8);  // the death fuse
    ASSERT_FALSE(bomber->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(bomber->GetTransform()->LocalScale().x, scale.x);
    // The next life from the pool: a whole fuse again.
    Spawn(*bomber);
    bomber->SwitchFSM(bomber->GetAIState("Melee"));
    // If the 0.5 s of the interrupted fuse were carried over, the bomber would be gone after 4
    // frames; being active after 7 shows that the time started from zero.
    Tick({bomber}, 7);
    EXPECT_TRUE(bomber->GetSceneObject()->ActiveSelf()) << "the fuse is 1 s";
    Tick({bomber});
    EXPECT_FALSE(bomber->GetSceneObject()->ActiveSelf());
    // One blast from the death fuse and one from the second life; the fuse that was cut short adds
    // none.
    EXPECT_EQ(hero->hits.size(), 2u);
}

}  // namespace
}  // namespace qeltest
