// The state machine: when requests take effect, switches, children and the forwarding melee state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Character.h"
#include "battle/QelActiveObject.h"
#include "combat/AIState.h"
#include "combat/AIStateMelee.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

// A state that writes its phases into a shared journal and runs optional hooks.
class JournalState : public AIState {
public:
    // Keeps a reference to the journal, not a copy, so the journal must outlive the state. Several
    // states write into one journal, which is how the tests see the order between them.
    JournalState(QelActiveObject* owner, std::string stateName, std::vector<std::string>& journal)
        : AIState(owner, std::move(stateName), Controller::System), m_journal(journal) {}

    // Writes its line before running the hook, as the other two phases do. If the hook causes a
    // switch, the lines of that switch then follow the phase that caused it.
    void OnEnter() override {
        m_journal.push_back(name + ".Enter");
        if (onEnter) onEnter();
    }
    void OnExit() override {
        m_journal.push_back(name + ".Exit");
        if (onExit) onExit();
    }
    void OnUpdate(float) override {
        m_journal.push_back(name + ".Update");
        if (onUpdate) onUpdate();
    }

    // Each may stay empty and is tested before the call; assigning nullptr takes a hook off again.
    std::function<void()> onEnter, onExit, onUpdate;

private:
    std::vector<std::string>& m_journal;
};

// One owner with no states at first; each test registers the states it needs and reads the outcome
// from the journal, the owner and the captured log.
class AIStateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::StartCapture(); }
    void TearDown() override { engine::Log::StopCapture(); }

    // Registers the state under its own name and returns it as a JournalState, so that a test can
    // set the hooks.
    std::shared_ptr<JournalState> Add(const std::string& stateName) {
        auto s = std::make_shared<JournalState>(&owner, stateName, journal);
        owner.AddAIState(stateName, s);
        return s;
    }

    engine::testing::World world;
    std::vector<std::string> journal;
    // Declared last and so destroyed first, while the journal its states refer to and the world
    // still exist.
    QelActiveObject owner;
};

}  // namespace

TEST_F(AIStateTest, ARequestFromTheUpdateSwitchesAtTheEndOfThatStepExitBeforeEnter) {
    auto idle = Add("Idle");
    auto stun = Add("Stun");
    owner.SwitchFSM(idle);
    // Filled in by the exit hook, because after the step it is too late to see which state was
    // current during the exit.
    std::shared_ptr<AIState> seenNext;
    idle->onUpdate = [&] { EXPECT_TRUE(owner.ChangeAIState("Stun", false)); };
    idle->onExit = [&] { seenNext = owner.GetCurrentAIState(); };
    // Drops the "Idle.Enter" line of the first switch, so that the comparison covers the step
    // alone.
    journal.clear();

    owner.UpdateFSM(0.1f);

    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.Update", "Idle.Exit", "Stun.Enter"}));
    EXPECT_EQ(seenNext, idle);  // still current while it exits
    EXPECT_EQ(owner.GetCurrentAIState(), stun);
    // A change by request remembers the state it left; SwitchFSM does not, as the next test shows.
    EXPECT_EQ(owner.GetLastAIState(), idle);
}

// The return value of ChangeAIState says that the request was accepted, not that it will be
// carried out: the call between frames answers true and the state still stays the same.
TEST_F(AIStateTest, RequestsMadeOutsideTheStepAreDiscardedAndSwitchActsAtOnce) {
    auto idle = Add("Idle");
    auto stun = Add("Stun");
    auto chase = Add("Chase");
    owner.SetDefaultAIState(chase);
    owner.SwitchFSM(idle);

    // From another object between two frames.
    EXPECT_TRUE(owner.ChangeAIState("Stun", false));
    owner.UpdateFSM(0.1f);
    EXPECT_EQ(owner.GetCurrentAIState(), idle);

    // From the entered state's OnEnter.
    stun->onEnter = [&] { owner.ChangeAIState("Chase", false); };
    owner.SwitchFSM(stun);
    EXPECT_EQ(owner.GetCurrentAIState(), stun);
    EXPECT_EQ(owner.GetLastAIState(), nullptr);  // a switch leaves no last state
    // One more step shows that the request for "Chase" was dropped and not merely delayed.
    owner.UpdateFSM(0.1f);
    EXPECT_EQ(owner.GetCurrentAIState(), stun);

    // With no last state, a change to the last state asks for the default.
    stun->onEnter = nullptr;
    stun->onUpdate = [&] { owner.ChangeToLastAIState(); };
    // The switch left no last state, so the hook's request falls back to the default, "Chase". As
    // this change comes from inside the step, "Stun" is now remembered as the last state.
    owner.UpdateFSM(0.1f);
    EXPECT_EQ(owner.GetCurrentAIState(), chase);
    EXPECT_EQ(owner.GetLastAIState(), stun);
}

// The change asked for by the exit replaces the one under way. "Idle" is always left for "Stun",
// yet "Stun.Enter" is in no expected journal: "Death" is entered directly, or nothing at all when
// the exit asks for none.
TEST_F(AIStateTest, AChangeAskedForDuringAnExitIsAppliedOnceThatExitIsOver) {
    struct Case {
        const char* name;
        bool leaveBySwitch;    // else by a request from the update
        bool exitSwitches;     // else the exit requests
        bool exitAsksForNone;  // the exit's change is to no state at all
    };
    const Case cases[] = {
        {"switch, exit switches", true, true, false},        {"switch, exit requests", true, false, false},
        {"request, exit switches", false, true, false},      {"request, exit requests", false, false, false},
        {"switch, exit switches to none", true, true, true},
    };
    for (const Case& c : cases) {
        // A fresh unit for each case, so no state or pending change carries over.
        QelActiveObject unit;
        std::vector<std::string> log;
        auto make = [&](const char* stateName) {
            auto s = std::make_shared<JournalState>(&unit, stateName, log);
            unit.AddAIState(stateName, s);
            return s;
        };
        auto idle = make("Idle");
        auto stun = make("Stun");
        auto death = make("Death");
        unit.SwitchFSM(idle);
        idle->onUpdate = [&] { unit.ChangeAIState("Stun", false); };
        idle->onExit = [&] {
            std::shared_ptr<AIState> to = c.exitAsksForNone ? nullptr : death;
            if (c.exitSwitches)
                unit.SwitchFSM(to);
            else
                unit.ChangeAIState("Death", false);
        };
        log.clear();

        if (c.leaveBySwitch)
            unit.SwitchFSM(stun);
        else
            unit.UpdateFSM(0.1f);

        std::vector<std::string> expected;
        // Only leaving by request goes through a step, so only then does "Idle" update before it
        // exits.
        if (!c.leaveBySwitch) expected.push_back("Idle.Update");
        expected.push_back("Idle.Exit");
        if (!c.exitAsksForNone) expected.push_back("Death.Enter");
        EXPECT_EQ(log, expected) << c.name;
        EXPECT_EQ(unit.GetCurrentAIState(), c.exitAsksForNone ? nullptr : std::shared_ptr<AIState>(death))
            << c.name;
        // Shows that the deferral ends with the exit; if it stayed on, this switch would not take
        // effect here.
        unit.SwitchFSM(nullptr);  // the follow-up acts at once again
        EXPECT_EQ(unit.GetCurrentAIState(), nullptr) << c.name;
    }
}

// AutoNextState with a state queues it, and without one it returns what is queued.
// ChangeToDefaultAIState uses the queued state up before it turns to the default, whether or not
// the request is then carried out.
TEST_F(AIStateTest, AnAutomaticNextStateIsTakenOnceEvenByADiscardedRequest) {
    auto repel = Add("Repel");
    auto stun = Add("Stun");
    auto chase = Add("Chase");
    owner.SetDefaultAIState(chase);
    owner.SwitchFSM(repel);

    // Consumed outside the step: the request is lost, and so is the queued state.
    owner.AutoNextState(stun);
    owner.ChangeToDefaultAIState();
    // The request was made outside a step and came to nothing, but the queue is empty all the
    // same.
    EXPECT_EQ(owner.AutoNextState(), nullptr);
    owner.UpdateFSM(0.1f);
    EXPECT_EQ(owner.GetCurrentAIState(), repel);

    // Inside the step: the queued state comes first, the default the time after.
    owner.AutoNextState(stun);
    repel->onUpdate = [&] { owner.ChangeToDefaultAIState(); };
    owner.UpdateFSM(0.1f);
    EXPECT_EQ(owner.GetCurrentAIState(), stun);
    // The same request as before, but the queue has been used up, so this time it leads to
    // "Chase".
    stun->onUpdate = [&] { owner.ChangeToDefaultAIState(); };
    owner.UpdateFSM(0.1f);
    EXPECT_EQ(owner.GetCurrentAIState(), chase);
}

// No default state is set in this test, so each fallback ends in a log line and the owner stays in
// "Idle".
TEST_F(AIStateTest, RefusedRequestsByNameAndByState) {
    auto idle = Add("Idle");
    auto frozen = Add("Frozen");
    frozen->active = false;
    owner.SwitchFSM(idle);

    struct Case {
        std::string stateName;
        bool useDefault;
        bool result;
        bool logsNoDefault;
    };
    // The result and the effect can differ: an unknown name with the fallback flag returns true
    // although there is no default to go to, while an inactive state returns false even with the
    // flag.
    const Case cases[] = {
        {"Frozen", true, false, false},  // inactive: no fallback even with the flag
        {"Nothing", false, false, false},
        {"Nothing", true, false, true},  // no default to fall back to
    };
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        // Asked from inside the step, where an accepted request would be applied, so staying in
        // "Idle" comes from the refusal and not from the timing.
        idle->onUpdate = [&] {
            EXPECT_EQ(owner.ChangeAIState(c.stateName, c.useDefault), c.result) << c.stateName;
        };
        owner.UpdateFSM(0.1f);
        EXPECT_EQ(owner.GetCurrentAIState(), idle) << c.stateName;
        EXPECT_EQ(engine::Log::Contains(" default state is null!!"), c.logsNoDefault) << c.stateName;
    }
    // The form that takes a state refuses an inactive one too.
    EXPECT_FALSE(owner.ChangeAIState(frozen, false));
    EXPECT_EQ(owner.GetAIState("Nothing"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Get ai state error!! + Nothing"));

    // Nothing was left by request so far, so there is neither a last state nor a default, and both
    // calls only log.
    owner.ChangeToLastAIState();
    EXPECT_TRUE(engine::Log::Contains("Change to last AIState error!!"));
    owner.ChangeToDefaultAIState();
    EXPECT_TRUE(engine::Log::Contains("Change to default AI is faild because the dufault AIState is null!!"));
}

// "Reload" is never entered: a switch made by a pushed child ends the child and starts nothing in
// its place. The child updates before its parent, and the parent still gets its own update in the
// same step.
TEST_F(AIStateTest, APushedChildThatSwitchesIsEndedWithoutReplacement) {
    auto guard = Add("Guard");
    auto fire = Add("FireReady");
    auto reload = Add("Reload");
    owner.SwitchFSM(guard);
    guard->Push(fire);
    EXPECT_EQ(fire->Root(), guard.get());
    fire->onUpdate = [&] { fire->Switch(reload); };
    journal.clear();

    owner.UpdateFSM(0.1f);

    EXPECT_EQ(journal, (std::vector<std::string>{"FireReady.Update", "FireReady.Exit", "Guard.Update"}));
    EXPECT_EQ(guard->ChildState(), nullptr);
    EXPECT_EQ(owner.GetCurrentAIState(), guard);
    EXPECT_TRUE(engine::Log::Contains("66666666666666  : Guard    this.name : FireReady"));
}

// The child exits while its parent is still active. Both links are cleared afterwards, so neither
// state keeps pointing at the other.
TEST_F(AIStateTest, ExitingAParentEndsItsChildFirstAndUnlinksBoth) {
    auto guard = Add("Guard");
    auto fire = Add("FireReady");
    auto idle = Add("Idle");
    owner.SwitchFSM(guard);
    guard->Push(fire);
    journal.clear();

    owner.SwitchFSM(idle);

    EXPECT_EQ(journal, (std::vector<std::string>{"FireReady.Exit", "Guard.Exit", "Idle.Enter"}));
    EXPECT_EQ(guard->ChildState(), nullptr);
    EXPECT_EQ(fire->Root(), nullptr);
}

// Here the child's hook replaces the owner's whole state, not just the child. "Guard.Update" is
// missing from the journal because the step must stop once its state has been left, and each exit
// appears once.
TEST_F(AIStateTest, ASwitchFromInsideTheStepExitsOnceAndNothingRunsOnTheOldState) {
    auto guard = Add("Guard");
    auto fire = Add("FireReady");
    auto death = Add("Death");
    owner.SwitchFSM(guard);
    guard->Push(fire);
    // A hit handled inside the child's step kills the owner.
    fire->onUpdate = [&] { owner.SwitchFSM(death); };
    journal.clear();

    owner.UpdateFSM(0.1f);

    EXPECT_EQ(journal,
              (std::vector<std::string>{"FireReady.Update", "FireReady.Exit", "Guard.Exit", "Death.Enter"}));
    EXPECT_EQ(owner.GetCurrentAIState(), death);
    EXPECT_EQ(owner.GetLastAIState(), nullptr);
}

// A plain AIState needs no subclass: one function receives all three phases and tells them apart
// by its argument. Switching to null runs the exit and leaves the owner without a state.
TEST_F(AIStateTest, TheCallbackFormRunsTheOwnersFunctionWithEachPhase) {
    std::vector<AIState::AIPhase> phases;
    auto skill = std::make_shared<AIState>(&owner, "Skill", AIState::Controller::Player);
    skill->SetCustomFunc([&](AIState::AIPhase p) { phases.push_back(p); });
    owner.AddAIState("Skill", skill);
    owner.SwitchFSM(skill);
    owner.UpdateFSM(0.1f);
    owner.SwitchFSM(nullptr);
    EXPECT_EQ(phases, (std::vector<AIState::AIPhase>{AIState::AIPhase::Enter, AIState::AIPhase::Update,
                                                     AIState::AIPhase::Exit}));
    EXPECT_EQ(owner.GetCurrentAIState(), nullptr);
}

TEST_F(AIStateTest, TheMeleeStateRagesAndEndsWithoutALivingTarget) {
    Character enemy;
    // Does nothing by itself; it serves as the default that the melee state falls back to.
    auto chase = std::make_shared<AIState>(&enemy, "Chase", AIState::Controller::System);
    auto melee = std::make_shared<AIStateMelee>(&enemy, "Melee", AIState::Controller::System);
    enemy.AddAIState("Chase", chase);
    enemy.AddAIState("Melee", melee);
    enemy.SetDefaultAIState(chase);

    engine::SceneObject* blade = engine::SceneObject::Create("Blade");
    auto* volume = blade->AddComponent<AttackCollider>();
    enemy.AddAttackCollider(volume);
    enemy.clique = QelActiveObject::Clique::Computer;
    // Switched on by the test before the melee starts, so that the last check can show the state's
    // exit turning it off.
    enemy.SetAttackCollider(true, AttackCollider::AttackColliderType::Normal, -1);
    EXPECT_EQ(blade->Layer(), 15);

    Character target;
    target.hpMax = 100;
    target.Hp(100);
    enemy.lockedTarget = &target;

    enemy.SwitchFSM(melee);
    EXPECT_TRUE(enemy.m_bRage);
    enemy.UpdateFSM(0.1f);
    EXPECT_EQ(enemy.GetCurrentAIState(), melee);  // the target lives

    // The state looks at its target in its update, so the death is noticed in the next step, which
    // goes to the default state.
    target.Hp(0);
    enemy.UpdateFSM(0.1f);
    EXPECT_EQ(enemy.GetCurrentAIState(), chase);
    // Leaving the melee ends the rage and deactivates the weapon's object, so the enemy cannot go
    // on hitting while it chases.
    EXPECT_FALSE(enemy.m_bRage);
    EXPECT_FALSE(blade->ActiveSelf());
}
