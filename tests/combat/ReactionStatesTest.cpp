// The reaction states: hurt, knock-back, stun, freeze, the death of enemies and heroes with the hand-over
// of control, the lost battle and the revival.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "combat/AIStateDeath.h"
#include "combat/AIStateFrozen.h"
#include "combat/AIStateHurt.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateSeriousInjury.h"
#include "combat/AIStateStun.h"
#include "combat/StateTestKinds.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/core/Clock.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using State = GameBattle::State;

// Eight frames make one second, so the frame counts below read as eighths: 4 frames are the 0.5 s
// hurt clip, 16 frames the 2 s death clip.
constexpr float kFrame = 0.125f;  // exact in binary: timers land on their marks

// Base of the tests here. The constructor loads the two models and starts a battle, Foe and Hero
// put units into it in a known state, and Tick moves the clock and the units together. A test
// enters a reaction through OnHit, OnDeath or SwitchFSM and then counts frames until the state
// changes.
class ReactionStateTest : public BattleFixture {
public:
protected:
    ReactionStateTest() {
        // The model resources are registered before the battle starts and before a unit is made
        // from them by the same path.
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        ownStates = true;
        // The save data is reached through a static accessor and outlives the test, so its value
        // is kept here before it is overwritten and put back by the destructor.
        m_squadMode = DataCenter::Save().squadMode;
        DataCenter::Save().squadMode = false;
        DataCenter::State().isPVPMode(false);
        GameBattle::s_statics.bInputLocked = false;
        StartBattle();
    }
    // Puts back the process-wide values that a test may have changed. A time scale left at 0.5
    // would halve the unit time of each later test, and a lost battle leaves the input locked.
    ~ReactionStateTest() override {
        engine::Clock::TimeScale(1.0f);
        GameBattle::s_statics.bInputLocked = false;
        DataCenter::State().isPVPMode(false);
        DataCenter::Save().squadMode = m_squadMode;
    }

    // Puts the enemy straight into Chase, past its Born state, so a test that sees Chase again
    // knows that the reaction is over.
    TestEnemyKind* Foe(engine::Vector3 at = {}) {
        auto* e = MakeUnit<TestEnemyKind>(Clique::Computer, 1000, "Models/Characters/Enemies/TestEnemy", at);
        e->SwitchFSM(e->GetAIState("Chase"));
        return e;
    }
    // Idle is both the current and the default state. The default matters because the reactions
    // return a hero to it, which is why the tests look for Idle at the end.
    TestHeroKind* Hero(engine::Vector3 at = {}, Clique side = Clique::Player) {
        auto* h = MakeUnit<TestHeroKind>(side, 100, "Models/NewCharacters/TestHero", at);
        h->SetDefaultAIState(h->GetAIState("Idle"));
        h->SwitchFSM(h->GetAIState("Idle"));
        return h;
    }
    // Frames of kFrame real seconds; each unit steps with the engine's (scaled) frame time, as the battle
    // does.
    void Tick(std::initializer_list<Character*> units, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock has to step first: DeltaTime read in the next line is then the time of
            // this frame. At a time scale of 0.5 a unit gets 0.0625 s while 0.125 s of real time
            // pass.
            world.Step(kFrame, 1);
            for (Character* u : units) u->Update(engine::Clock::DeltaTime());
        }
    }
    // One single step of the whole time that calls Update on no unit, so the clock moves on while
    // the units' own frame count stands still.
    void Wait(float realSeconds) { world.Step(realSeconds, 1); }
    // A unit without a current state gives an empty string, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string StateOf(const QelActiveObject* unit) {
        const auto& s = unit->GetCurrentAIState();
        return s ? s->name : "";
    }
    static float X(const QelActiveObject* unit) { return unit->GetTransform()->Position().x; }
    // A plain hit of 1 damage that pushes nothing.
    HitResultInfo Hit(Character& target, float strength = 1.0f) {
        auto hit = std::make_shared<HitInfo>();
        // Both ends of the section are 1, which leaves no spread in the damage.
        hit->damage = MakeSection(1.0f, 1.0f);
        hit->hitStrength = strength;
        return target.OnHit(hit);
    }
    // The squad mode found in the save data, held for the length of one test.
    bool m_squadMode = true;

    template <class T>
    static std::shared_ptr<T> Get(QelActiveObject* unit, const std::string& stateName) {
        // The cast gives null when the named state has another type. The callers use the result
        // unchecked, so name and type must match.
        return std::dynamic_pointer_cast<T>(unit->GetAIState(stateName));
    }
};

// ---- Born, idle, stuck ----

TEST_F(ReactionStateTest, ANewEnemyAppearsForItsClipThenChases) {
    TestEnemyKind* e = Foe();
    Tick({e});
    e->SwitchFSM(e->GetAIState("Born"));
    EXPECT_TRUE(e->AnimationPlaying("Appear"));
    // Seven frames are 0.875 s of the 1 s clip; the eighth one below completes it. Checking on
    // both sides of the mark pins the exact frame.
    Tick({e}, 7);
    EXPECT_EQ(StateOf(e), "Born");
    Tick({e});
    EXPECT_EQ(StateOf(e), "Chase") << "the 1 s clip is over";
}

TEST_F(ReactionStateTest, AnIdleHeroUnderTheUsersControlFollowsTheSticks) {
    struct Case {
        bool fire, move, automatic;
        const char* next;
    };
    // Moving wins over firing: with both inputs held the hero goes to Move, and Shoot is reached
    // only by firing on the spot. Under automatic control the move input has no effect on the Idle
    // state.
    for (const Case c : {Case{true, false, false, "Shoot"}, Case{true, true, false, "Move"},
                         Case{false, true, true, "Idle"}, Case{false, false, false, "Idle"}}) {
        TestHeroKind* hero = Hero();
        hero->m_bAutoControl = c.automatic;
        hero->m_fire = c.fire;
        hero->m_move = c.move;
        // Runs the state machine alone and once, so the result is the decision of a single update
        // with no clock step in between.
        hero->UpdateFSM(kFrame);
        EXPECT_EQ(StateOf(hero), c.next) << c.fire << c.move << c.automatic;
    }
}

TEST_F(ReactionStateTest, AHeldHeroStaysStuckUntilAnotherStateIsSwitchedIn) {
    TestHeroKind* hero = Hero();
    // The movement is switched on first, so that the false value of m_move below proves that
    // entering Stuck has stopped it.
    hero->SetMove(true, {1.0f, 0.0f, 0.0f});
    hero->SwitchFSM(hero->GetAIState("Stuck"));
    EXPECT_TRUE(hero->m_bStuck);
    EXPECT_FALSE(hero->m_move);
    // 20 frames are 2.5 s; Stuck has no timer that would end it within that time.
    Tick({hero}, 20);
    EXPECT_EQ(StateOf(hero), "Stuck");
    hero->SwitchFSM(hero->GetAIState("Idle"));
    EXPECT_FALSE(hero->m_bStuck);
}

// ---- Hurt ----

TEST_F(ReactionStateTest, HurtPlaysOncePerTwoSecondsOfRealTimeAlsoInSlowMotion) {
    TestEnemyKind* e = Foe();
    Wait(2.5f);  // the first hurt needs 2 s since start-up as well
    // From here on real and scaled time differ, which shows which of them the interval uses. The
    // third hit comes 8 + 9 = 17 frames after the first: 2.125 s of real time but only 1.0625 s of
    // scaled time. An interval counted in scaled time would still refuse it.
    engine::Clock::TimeScale(0.5f);
    Hit(*e);
    EXPECT_EQ(StateOf(e), "Hurt");
    Tick({e}, 8);  // 1 s of real time: the 0.5 s clip in slow motion
    EXPECT_EQ(StateOf(e), "Chase");
    Hit(*e);
    EXPECT_EQ(StateOf(e), "Chase") << "1 s of real time since the last hurt";
    Tick({e}, 9);
    Hit(*e);
    EXPECT_EQ(StateOf(e), "Hurt") << "more than 2 s of real time";
}

TEST_F(ReactionStateTest, HurtEndsInTheChaseOnceClipAndHurtTimeHavePassed) {
    struct Case {
        float hurtTime;
        int framesInHurt;  // the clip is 0.5 s
    };
    // The state lasts for the longer of clip length and hurt time. With 0.25 s the 0.5 s clip
    // decides, which is 4 frames; with 0.75 s the hurt time does, which is 6.
    for (const Case c : {Case{0.25f, 4}, Case{0.75f, 6}}) {
        TestEnemyKind* e = Foe();
        Wait(2.5f);
        auto hurt = Get<AIStateHurt>(e, "Hurt");
        hurt->m_hurtTime = c.hurtTime;
        e->SwitchFSM(hurt);
        // The clip's speed is fitted to the hurt time: 0.5 / 0.25 gives 2, and 0.5 / 0.75 gives
        // about 0.67. The doubled speed does not shorten the stay, which remains 4 frames.
        EXPECT_FLOAT_EQ(e->GetAnimationState("Hurt")->Speed(), 0.5f / c.hurtTime);
        Tick({e}, c.framesInHurt - 1);
        EXPECT_EQ(StateOf(e), "Hurt") << c.hurtTime;
        Tick({e});
        EXPECT_EQ(StateOf(e), "Chase") << c.hurtTime;
    }
}

TEST_F(ReactionStateTest, ABossHitAtTheLowestStrengthNeverEntersHurt) {
    TestEnemyKind* boss = Foe();
    boss->isBoss = true;
    // Lets the two-second interval pass, so that a refused Hurt can only be due to the boss rule
    // and not to the interval.
    Wait(2.5f);
    Hit(*boss, 1.0f);
    // The time is still zero, so the hit was turned away before it prepared the Hurt state, not
    // after.
    EXPECT_EQ(Get<AIStateHurt>(boss, "Hurt")->m_hurtTime, 0.0f);
    EXPECT_EQ(StateOf(boss), "Chase");
}

TEST_F(ReactionStateTest, AHurtHeroKeepsItsLegsMovingAndReturnsToItsDefaultState) {
    struct Case {
        bool controlled, automatic;
        const char* legs;
    };
    // The legs run in a child state of Hurt. Only a hero that is controlled and not on automatic
    // gets Move; the other two combinations follow the team with AllyFollow.
    for (const Case c :
         {Case{true, false, "Move"}, Case{true, true, "AllyFollow"}, Case{false, false, "AllyFollow"}}) {
        TestHeroKind* hero = Hero();
        hero->m_bCurrentController = c.controlled;
        hero->m_bAutoControl = c.automatic;
        hero->SetMove(true, {1.0f, 0.0f, 0.0f});
        auto hurt = Get<AIStateHurt>(hero, "Hurt");
        hurt->m_hurtTime = 0.25f;
        hero->SwitchFSM(hurt);
        ASSERT_NE(hurt->ChildState(), nullptr) << c.legs;
        EXPECT_EQ(hurt->ChildState()->name, c.legs);
        EXPECT_EQ(hero->animUpperBody, "Hurt");
        Tick({hero}, 3);
        EXPECT_EQ(StateOf(hero), "Hurt") << "the 0.5 s clip outlasts the hurt time";
        Tick({hero});
        EXPECT_EQ(StateOf(hero), "Idle") << c.legs;
    }
}

// ---- Repel and stun ----

TEST_F(ReactionStateTest, ARepelShorterThanTheHurtTimeSlidesFirstAndLeavesAfterTheHurtTime) {
    TestEnemyKind* e = Foe();
    auto repel = Get<AIStateRepel>(e, "Repel");
    repel->m_hurtTime = 0.75f;
    // The speed is distance over time, 2 / 0.25 = 8 units per second, or 1 unit per frame. One
    // moving frame therefore gives 1 unit, not the full 2. A direction that was not normalised
    // would give 3.
    repel->SetRepel(2.0f, 0.25f, {3.0f, 0.0f, 0.0f});  // the direction's length does not matter
    e->SwitchFSM(repel);
    EXPECT_FLOAT_EQ(e->GetAnimationState("Hurt")->Speed(), 0.5f / 0.75f);
    // It moves on the frames whose timer is still below the repel time: the first of the two.
    Tick({e}, 3);
    EXPECT_NEAR(X(e), 1.0f, 1e-3f) << "the slide is over after 0.25 s";
    // Five frames are 0.625 s, still short of the hurt time of 0.75 s. The sixth frame reaches it
    // and the state is left.
    Tick({e}, 2);
    EXPECT_EQ(StateOf(e), "Repel");
    EXPECT_NEAR(X(e), 1.0f, 1e-3f);
    Tick({e});
    EXPECT_EQ(StateOf(e), "Chase");
}

TEST_F(ReactionStateTest, ARepelWithAPendingStunEndsInTheStun) {
    TestHeroKind* hero = Hero();
    auto stun = Get<AIStateStun>(hero, "Stun");
    stun->m_stunTime = 1.0f;
    // The stun is queued before the repel is entered; the repel goes on to it at its end instead
    // of to the default state.
    hero->AutoNextState(stun);
    auto repel = Get<AIStateRepel>(hero, "Repel");
    repel->SetRepel(1.0f, 0.25f, {0.0f, 0.0f, 1.0f});
    hero->SwitchFSM(repel);
    // Movement is asked for during the knock-back, so the check for m_move below shows that the
    // request does not survive into the stun.
    hero->SetMove(true, {1.0f, 0.0f, 0.0f});
    Tick({hero}, 3);
    EXPECT_EQ(StateOf(hero), "Stun");
    EXPECT_TRUE(hero->m_bStuck);
    EXPECT_FALSE(hero->m_move);
    // The effect is a child object of the model that is shown for as long as the stun lasts; it
    // has to be hidden again on leaving.
    EXPECT_EQ(hero->GetSceneObject()->GetTransform().FindInChildren("Stun")->GetObject().ActiveSelf(), true);
    // Eight frames are the stun time of 1 s.
    Tick({hero}, 8);
    EXPECT_EQ(StateOf(hero), "Idle");
    EXPECT_FALSE(hero->m_bStuck);
    EXPECT_FALSE(hero->GetSceneObject()->GetTransform().FindInChildren("Stun")->GetObject().ActiveSelf());
}

// Distance over time would divide 2 by 0 here. An infinite or undefined position must not arise,
// and the unit stays where it is: the slide is left out, not made in one jump.
TEST_F(ReactionStateTest, SlidesWithATimeOfZeroAreInstant) {
    for (const char* stateName : {"Repel", "Death", "SeriousInjury"}) {
        TestHeroKind* hero = Hero();
        std::shared_ptr<AIState> state = hero->GetAIState(stateName);
        const engine::Vector3 dir{1.0f, 0.0f, 0.0f};
        // A cast that does not fit gives null and is passed over, so the slide is set through the
        // type that the looked-up state really has.
        if (auto r = std::dynamic_pointer_cast<AIStateRepel>(state)) r->SetRepel(2.0f, 0.0f, dir);
        if (auto d = std::dynamic_pointer_cast<AIStateDeath>(state)) d->SetRepel(2.0f, 0.0f, dir);
        if (auto s = std::dynamic_pointer_cast<AIStateSeriousInjury>(state)) s->SetRepel(2.0f, 0.0f, dir);
        hero->SwitchFSM(state);
        Tick({hero}, 3);
        EXPECT_TRUE(std::isfinite(X(hero))) << stateName;
        EXPECT_EQ(X(hero), 0.0f) << stateName;
        if (std::string(stateName) == "Repel") {
            EXPECT_EQ(StateOf(hero), "Idle") << "the knock-back is over";
        }
    }
}

TEST_F(ReactionStateTest, AKnockBackFromAboveOrBelowSlidesAlongTheFloor) {
    // Nothing brings a walker back down: a blow's height must not lift or sink the body.
    float z = 0.0f;  // each case in a lane of its own
    for (const char* stateName : {"Repel", "Death", "SeriousInjury"})
        for (const float up : {1.0f, -1.0f}) {
            TestHeroKind* hero = Hero({0.0f, 0.0f, z += 5.0f});
            std::shared_ptr<AIState> state = hero->GetAIState(stateName);
            // The height is dropped before the direction is normalised. One moving frame at 8
            // units per second then gives the full 1 unit along x; normalising with the height
            // included would leave only about 0.71.
            const engine::Vector3 dir{1.0f, up, 0.0f};
            if (auto r = std::dynamic_pointer_cast<AIStateRepel>(state)) r->SetRepel(2.0f, 0.25f, dir);
            if (auto d = std::dynamic_pointer_cast<AIStateDeath>(state)) d->SetRepel(2.0f, 0.25f, dir);
            if (auto i = std::dynamic_pointer_cast<AIStateSeriousInjury>(state))
                i->SetRepel(2.0f, 0.25f, dir);
            hero->SwitchFSM(state);
            Tick({hero}, 3);
            EXPECT_NEAR(X(hero), 1.0f, 1e-3f) << stateName << " " << up;
            EXPECT_EQ(hero->GetTransform()->Position().y, 0.0f) << stateName << " " << up;
        }
}

// ---- Enemy death ----

TEST_F(ReactionStateTest, AnEnemyIsRemovedThreeSecondsAfterDeathCountingAFallTwice) {
    struct Case {
        float fallTime;
        int frames;  // until removal
    };
    // A 1 s fall: 4 frames count double (1 s), the fifth ends the fall and restarts the count at its
    // own frame time, then 23 more make 3 s.
    for (const Case c : {Case{0.0f, 24}, Case{1.0f, 28}}) {
        TestEnemyKind* e = Foe();
        // The fall has to be set before OnDeath enters the state. Without it the enemy dies on the
        // spot and the plain count of 24 frames, 3 s, applies.
        if (c.fallTime > 0.0f) Get<AIStateDeath>(e, "Death")->SetRepel(1.0f, c.fallTime, {1.0f, 0.0f, 0.0f});
        e->OnDeath();
        ASSERT_EQ(StateOf(e), "Death");
        Tick({e}, c.frames - 1);
        EXPECT_TRUE(e->GetSceneObject()->ActiveSelf()) << c.fallTime;
        Tick({e});
        EXPECT_FALSE(e->GetSceneObject()->ActiveSelf()) << c.fallTime;
    }
}

// The state objects survive the pool, so entering Death has to reset what the previous life left
// in them. The second life needs the full 24 frames again; a leftover count would remove the enemy
// too early.
TEST_F(ReactionStateTest, APooledEnemyDiesAgainWithTheSameStatesAndAFreshRemovalCount) {
    TestEnemyKind* e = Foe();
    const std::shared_ptr<AIState> death = e->GetAIState("Death");
    const std::shared_ptr<AIState> chase = e->GetAIState("Chase");
    for (int life = 0; life < 2; ++life) {
        // Most of the count, then back to its pool and out again at the spawner's call.
        e->OnDeath();
        ASSERT_EQ(e->GetCurrentAIState(), death) << life;
        Tick({e}, 23);
        EXPECT_TRUE(e->GetSceneObject()->ActiveSelf()) << life;
        Tick({e});
        EXPECT_FALSE(e->GetSceneObject()->ActiveSelf()) << life;
        // Brings the removed enemy back. It must start in Chase and not in the Death state it was
        // removed in.
        Spawn(*e);
        EXPECT_EQ(e->GetCurrentAIState(), chase) << life;
        EXPECT_EQ(e->GetAIState("Death"), death) << "built once, reused for every entry";
    }
}

TEST_F(ReactionStateTest, AViolentDeathPlaysTheViolentClip) {
    for (const bool violent : {false, true}) {
        TestEnemyKind* e = Foe();
        // The clip is chosen on entry, so the flag is set before OnDeath.
        Get<AIStateDeath>(e, "Death")->bViolent = violent;
        e->OnDeath();
        EXPECT_EQ(e->GetCurrentAIState()->animName, violent ? "DeathViolent" : "Death");
    }
}

// ---- Hero death, hand-over, the battle's end, revival ----

class HeroFall : public ReactionStateTest {
protected:
    // A team of heroes on sites 0, 1...; the first is controlled.
    void Team(std::initializer_list<TestHeroKind*> heroes) {
        int site = 0;
        for (TestHeroKind* h : heroes) {
            battle->AddObjToPlayerList(h);
            battle->m_teammateOriginalList.push_back(h);
            h->m_squadSite = site++;
            // The number has already been advanced, so 1 means the first hero, the one on site 0.
            if (site == 1) {
                battle->m_player = h;
                h->m_bCurrentController = true;
            } else {
                battle->m_teammateList.push_back(h);
            }
        }
    }
};

TEST_F(HeroFall, TheControlledHeroHandsOverToTheFirstLivingTeammateAndTheLastOneLosesAtItsClipsEnd) {
    TestHeroKind* a = Hero();
    TestHeroKind* dead = Hero();
    TestHeroKind* b = Hero();
    Team({a, dead, b});
    // Only the hit points are taken, without OnDeath. The hero stays in the team lists, and the
    // hand-over has to pass over it to reach the third hero.
    dead->Hp(0);
    battle->GameState(State::Game);
    Tick({a, b});  // the models' own first clips have started
    a->OnDeath();
    EXPECT_EQ(battle->GetPlayer(), b);
    EXPECT_EQ(StateOf(a), "SeriousInjury");
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    // At the end of the 2 s clip the fallen hero gives up its site.
    Tick({a, b}, 15);
    EXPECT_EQ(a->m_squadSite, 0);
    Tick({a, b}, 2);
    EXPECT_EQ(a->m_squadSite, 2);
    EXPECT_EQ(b->m_squadSite, 1);
    EXPECT_EQ(battle->GameState(), State::Game);
    // The last hero: input locked, zoom in, the battle lost when its clip ends.
    b->OnDeath();
    EXPECT_EQ(StateOf(b), "Death");
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    EXPECT_FLOAT_EQ(battle->m_camera_zoomTargetOffes, -5.0f);
    EXPECT_FLOAT_EQ(battle->m_camera_zoomTimeScale, 0.5f);
    EXPECT_FLOAT_EQ(battle->m_camera_zoomTimeToOut, 0.0f);
    // Over 0.5 s: this frame's share of the way to the offset.
    EXPECT_NEAR(battle->m_camera_zoomSpeed, -5.0f / 0.5f * engine::Clock::DeltaTime(), 1e-4f);
    EXPECT_EQ(b->FaceDirection(), engine::Vector3::Forward());
    Tick({b}, 15);
    EXPECT_EQ(battle->GameState(), State::Game);
    Tick({b}, 2);
    EXPECT_EQ(battle->GameState(), State::Failed);
}

TEST_F(HeroFall, AHeroOutOfControlGivesUpItsSiteAtOnceAndLiesDown) {
    TestHeroKind* a = Hero();
    TestHeroKind* b = Hero();
    TestHeroKind* c = Hero();
    Team({a, b, c});
    battle->GameState(State::Game);
    // The hero is not the controlled one, so no hand-over is needed and the sites change at once:
    // it goes from 1 to 2 and the hero behind it from 2 to 1.
    b->OnDeath();
    EXPECT_EQ(StateOf(b), "SeriousInjury");
    EXPECT_EQ(b->m_squadSite, 2);
    EXPECT_EQ(c->m_squadSite, 1);
    EXPECT_EQ(a->m_squadSite, 0);
    EXPECT_EQ(battle->GetPlayer(), a);
    // Runs past the clip's end to show that the site is not changed a second time and that the
    // battle goes on while others stand.
    Tick({b}, 17);
    EXPECT_EQ(battle->GameState(), State::Game);
    EXPECT_EQ(b->m_squadSite, 2);
}

TEST_F(HeroFall, AHeroLyingDownLosesTheBattleAtItsClipsEndWhenNoHeroStands) {
    TestHeroKind* a = Hero();
    TestHeroKind* b = Hero();
    Team({a, b});
    battle->GameState(State::Game);
    Tick({a, b});  // the models' own first clips have started
    a->OnDeath();
    ASSERT_EQ(StateOf(a), "SeriousInjury");
    // This must come after the first hero's fall: with a living teammate that hero enters
    // SeriousInjury, the state under test, while the last one standing would enter Death.
    b->Hp(0);  // falls elsewhere; only the one lying down is watched here
    Tick({a}, 15);
    EXPECT_EQ(battle->GameState(), State::Game);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    Tick({a}, 2);
    EXPECT_EQ(battle->GameState(), State::Failed);
    // The check is done once; the flag is down after the battle has been decided.
    EXPECT_FALSE(Get<AIStateSeriousInjury>(a, "SeriousInjury")->m_bCheckWin);
    // No controlled hero's fall locked the sticks (a squad has none): the lost battle does, and only
    // a revival out of the state gives them back.
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    Tick({a}, 10);
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    a->SwitchFSM(a->GetAIState("Idle"));
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
}

TEST_F(HeroFall, AHeroDyingInsideItsOwnUpdateHandsOverAndLiesDown) {
    TestHeroKind* a = Hero();
    TestHeroKind* b = Hero();
    Team({a, b});
    auto dying = std::make_shared<AIState>(a, "Dying", AIState::Controller::Player);
    // OnDeath switches the state while the current state's own update is still running. The new
    // state has to hold after that update returns.
    dying->SetCustomFunc([a](AIState::AIPhase phase) {
        if (phase == AIState::AIPhase::Update) a->OnDeath();
    });
    a->SwitchFSM(dying);
    a->UpdateFSM(kFrame);
    EXPECT_EQ(battle->GetPlayer(), b);
    EXPECT_EQ(StateOf(a), "SeriousInjury");
}

TEST_F(HeroFall, AnArenaHeroOfTheComputerSideWinsTheBattleOnlyWhenItsSideIsDown) {
    DataCenter::State().isPVPMode(true);
    for (const bool mateAlive : {true, false}) {
        battle->GameState(State::Game);
        TestHeroKind* foe = Hero({}, Clique::Computer);
        TestHeroKind* mate = Hero({}, Clique::Computer);
        foe->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
        // The assignment replaces the pair of the previous pass, so only this pass's mate decides
        // whether the side is down.
        battle->m_cliqueComputerList = {foe, mate};
        if (!mateAlive) mate->Hp(0);
        Tick({foe});  // the model's own first clip has started
        foe->OnDeath();
        EXPECT_EQ(StateOf(foe), "Death");
        Tick({foe}, 15);
        EXPECT_EQ(battle->GameState(), State::Game) << "the 2 s clip still plays";
        Tick({foe}, 2);
        // The win comes from the whole side being down: a living mate keeps the battle in Game
        // although the clip is over.
        EXPECT_EQ(battle->GameState(), mateAlive ? State::Game : State::Win) << mateAlive;
    }
}

TEST_F(HeroFall, ASavedHeroRisesTwoSecondsAfterItsClipWithTheTalentsShareOfHp) {
    for (const char* stateName : {"Death", "SeriousInjury"}) {
        TestHeroKind* hero = Hero();
        Team({hero});
        Tick({hero});  // the model's own first clip has started
        hero->Hp(0);
        hero->willResurgence = true;
        // Entered directly and not through OnDeath, so that both states are tested with the same
        // lone hero.
        hero->SwitchFSM(hero->GetAIState(stateName));
        Tick({hero}, 28);  // 3.5 s: the 2 s clip, then not yet 2 s
        EXPECT_EQ(StateOf(hero), stateName);
        EXPECT_FALSE(hero->Alive());
        // 36 frames in all are 4.5 s, past the 4 s made of clip and waiting time.
        Tick({hero}, 8);
        EXPECT_EQ(StateOf(hero), "Idle") << stateName;
        EXPECT_EQ(hero->Hp(), 30) << stateName;
        // The battle was never put into Game here, so Ready means that the fall has not touched
        // its state.
        EXPECT_EQ(battle->GameState(), State::Ready) << "no end of the battle";
        // Both lists are emptied so that the next pass's hero is again the only one in the team.
        battle->m_teammateOriginalList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

TEST_F(HeroFall, ARisenHeroThatFallsAgainSlidesItsWholeFall) {
    float z = 0.0f;  // each case in a lane of its own
    for (const char* stateName : {"Death", "SeriousInjury"}) {
        z += 10.0f;
        TestHeroKind* hero = Hero({0.0f, 0.0f, z});
        Team({hero});
        Tick({hero});
        hero->Hp(0);
        hero->willResurgence = true;
        hero->SwitchFSM(hero->GetAIState(stateName));
        // The first fall runs through to the revival. Its timers and flags are then used, and the
        // second entry into the same state object must start them anew.
        Tick({hero}, 36);
        ASSERT_EQ(StateOf(hero), "Idle") << stateName;
        // The second fall: 2 units over 0.5 s, moving on the three frames before its end.
        hero->Hp(0);
        hero->willResurgence = false;
        std::shared_ptr<AIState> fall = hero->GetAIState(stateName);
        const engine::Vector3 dir{1.0f, 0.0f, 0.0f};
        if (auto d = std::dynamic_pointer_cast<AIStateDeath>(fall)) d->SetRepel(2.0f, 0.5f, dir);
        if (auto si = std::dynamic_pointer_cast<AIStateSeriousInjury>(fall)) si->SetRepel(2.0f, 0.5f, dir);
        hero->SwitchFSM(fall);
        Tick({hero}, 5);
        // 2 / 0.5 = 4 units per second, or 0.5 per frame, so three moving frames give 1.5. The
        // timer of the first fall, if kept, would end the slide before it moved.
        EXPECT_NEAR(X(hero), 1.5f, 1e-3f) << stateName;
        battle->m_teammateOriginalList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

TEST_F(HeroFall, TheRevivalCountsTwoSecondsFromTheEndOfTheClip) {
    for (const char* stateName : {"Death", "SeriousInjury"}) {
        TestHeroKind* hero = Hero();
        Team({hero});
        Tick({hero});
        hero->Hp(0);
        hero->willResurgence = true;
        std::shared_ptr<AIState> fall = hero->GetAIState(stateName);
        // Reads the flag that marks the start of the waiting time. The second cast needs no check
        // because the loop uses only these two state types.
        auto counting = [&] {
            if (auto d = std::dynamic_pointer_cast<AIStateDeath>(fall)) return d->m_bToResurgence;
            return std::dynamic_pointer_cast<AIStateSeriousInjury>(fall)->m_bToResurgence;
        };
        hero->SwitchFSM(fall);
        int frames = 0;
        // The bound of 40 frames ends the loop even if the flag never rises; the count then fails
        // the check below.
        for (; frames < 40 && !counting(); ++frames) Tick({hero});
        EXPECT_EQ(frames, 16) << "the 2 s clip";
        // The frame that saw the clip end counts too: 15 frames of 0.125 s make the 2 s.
        Tick({hero}, 14);
        EXPECT_EQ(StateOf(hero), stateName);
        Tick({hero});
        EXPECT_EQ(StateOf(hero), "Idle") << stateName;
        battle->m_teammateOriginalList.clear();
        battle->m_cliquePlayerList.clear();
    }
}

// ---- Freeze ----

TEST_F(ReactionStateTest, AFrozenControlledHeroKeepsFiringInPlaceWhileTheFireInputIsHeld) {
    TestHeroKind* hero = Hero();
    hero->m_bCurrentController = true;
    auto weapon = std::make_unique<CountingWeapon>();
    weapon->attribute.clip = 100;
    weapon->attribute.fireFrequency = 0.25f;
    weapon->emitTimeInAnimation = 0.125f;
    // The hero takes ownership in AddWeapon; this pointer is kept to read the shot count and is
    // valid only while the hero holds the weapon.
    CountingWeapon* gun = weapon.get();
    hero->AddWeapon(0, std::move(weapon));
    hero->UseWeapon(0);
    gun->bulletCount = 100;
    auto frozen = Get<AIStateFrozen>(hero, "Frozen");
    frozen->m_frozenTime = 2.0f;
    hero->SwitchFSM(frozen);
    EXPECT_TRUE(hero->m_bFrozen);
    hero->m_fire = true;
    Tick({hero}, 8);
    // One second at a fire interval of 0.25 s leaves room for more shots; the lower bound shows
    // repeated fire without fixing the exact frame of each shot.
    EXPECT_GE(gun->shots, 2);
    EXPECT_EQ(X(hero), 0.0f);
    hero->m_fire = false;
    const int shots = gun->shots;
    Tick({hero}, 4);
    EXPECT_EQ(gun->shots, shots) << "no fire input, no shot";
    // 8 + 4 + 4 = 16 frames complete the freeze of 2 s.
    Tick({hero}, 4);
    EXPECT_EQ(StateOf(hero), "Idle");
    EXPECT_FALSE(hero->m_bFrozen);
}

TEST_F(ReactionStateTest, TheFrostAppearsThenLastsUntilTheFreezeEnds) {
    TestHeroKind* hero = Hero();
    // The effect must exist in the model, as the found child is used without a check.
    auto shown = [hero](const char* effect) {
        return hero->GetSceneObject()->GetTransform().FindInChildren(effect)->GetObject().ActiveSelf();
    };
    auto frozen = Get<AIStateFrozen>(hero, "Frozen");
    frozen->m_frozenTime = 1.0f;
    hero->SwitchFSM(frozen);
    EXPECT_TRUE(shown("FrozenAppear"));
    EXPECT_FALSE(shown("FrozenContinue"));
    Tick({hero}, 4);  // the appearing frost ends by itself after 0.25 s
    EXPECT_EQ(frozen->m_frozenState, AIStateFrozen::FrozenState::Continue);
    EXPECT_TRUE(shown("FrozenContinue"));
    // Seven frames are 0.875 s of the 1 s freeze, the eighth ends it. Both frost effects have to
    // be hidden by then.
    Tick({hero}, 3);
    EXPECT_EQ(StateOf(hero), "Frozen");
    Tick({hero});
    EXPECT_EQ(StateOf(hero), "Idle");
    EXPECT_FALSE(shown("FrozenContinue"));
    EXPECT_FALSE(shown("FrozenAppear"));
    EXPECT_FALSE(hero->m_bFrozen);
}

TEST_F(ReactionStateTest, AFrozenHeroWithAnEmptyWeaponReloadsBeforeAnythingElse) {
    TestHeroKind* hero = Hero();
    hero->m_bCurrentController = true;
    hero->AddWeapon(0, std::make_unique<CountingWeapon>());
    hero->UseWeapon(0);
    hero->m_weapon->bulletCount = 0;
    // The fire input is held on purpose: the empty weapon must lead to the reload and not to a
    // shot.
    hero->m_fire = true;
    auto frozen = Get<AIStateFrozen>(hero, "Frozen");
    frozen->m_frozenTime = 2.0f;
    hero->SwitchFSM(frozen);
    Tick({hero}, 3);
    ASSERT_NE(frozen->ChildState(), nullptr);
    EXPECT_EQ(frozen->ChildState()->name, "UpperReload");
    EXPECT_EQ(static_cast<CountingWeapon*>(hero->m_weapon)->shots, 0);
}

TEST_F(ReactionStateTest, AFrozenAiHeroAimsOnlyAtATargetWithinTheRangeSquaredMinusTen) {
    struct Case {
        float distance;
        bool fires;
    };
    // Range 5: 25 - 10 = 15, so sqrt(15) = 3.87 is the edge.
    for (const Case c : {Case{3.8f, true}, Case{3.95f, false}}) {
        TestHeroKind* hero = Hero();
        hero->AddWeapon(0, std::make_unique<CountingWeapon>());
        hero->UseWeapon(0);
        hero->m_weapon->bulletCount = 10;
        hero->shootRange = 5.0f;
        TestEnemyKind* e = Foe({c.distance, 0.0f, 0.0f});
        // Replaces the list, so the nearer enemy of the first pass cannot be picked as a target in
        // the second.
        battle->m_cliqueComputerList = {e};
        auto frozen = Get<AIStateFrozen>(hero, "Frozen");
        frozen->m_frozenTime = 2.0f;
        hero->SwitchFSM(frozen);
        Tick({hero});
        const auto& child = frozen->ChildState();
        // Without a target there may be no child state at all, so null counts as not firing.
        EXPECT_EQ(child && child->name == "UpperFire", c.fires) << c.distance;
    }
}

}  // namespace
}  // namespace qeltest
