// Lifecycle order of components: creation, activation, destruction, scene loads, delayed calls, routines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Drives components through their lifecycle one frame at a time and checks the exact order of the
// callbacks. Probe components append their label and the callback's name to the shared log
// g_calls, and Seeker adds what it can find during teardown. A test builds objects, advances a
// World with Step, then compares the log with a literal list; taking the log also empties it, so
// each list covers the calls since the last take. Hooks on a Probe let a callback create, toggle
// or destroy objects in the middle of a pass. The log outlives a single test, so it has to be
// cleared before a new sequence is recorded.
std::vector<std::string> g_calls;

class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string m_label = "p";
    // Each hook runs after its callback has been logged, so whatever it sets off appears behind
    // that entry: a Start hook of a that activates b gives "a.Start", "b.OnEnable".
    std::function<void(Probe&)> m_onAwake;
    std::function<void(Probe&)> m_onStart;
    std::function<void(Probe&)> m_onUpdate;
    std::function<void(Probe&)> m_onDisable;
    std::function<void(Probe&)> m_onDestroy;

    void Awake() override {
        g_calls.push_back(m_label + ".Awake");
        if (m_onAwake) m_onAwake(*this);
    }
    void OnEnable() override { g_calls.push_back(m_label + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(m_label + ".Start");
        if (m_onStart) m_onStart(*this);
    }
    void Update() override {
        g_calls.push_back(m_label + ".Update");
        if (m_onUpdate) m_onUpdate(*this);
    }
    void OnDisable() override {
        g_calls.push_back(m_label + ".OnDisable");
        if (m_onDisable) m_onDisable(*this);
    }
    void OnDestroy() override {
        g_calls.push_back(m_label + ".OnDestroy");
        if (m_onDestroy) m_onDestroy(*this);
    }
    void OnApplicationPause(bool p) override { g_calls.push_back(m_label + (p ? ".Pause" : ".Resume")); }
    void Ping() { g_calls.push_back(m_label + ".Ping"); }
    void Tell(int n) { g_calls.push_back(m_label + ".Tell" + std::to_string(n)); }

    // The strings here are the names other code uses: SendMessage("Ping") and SendMessage("Tell",
    // 7) find their methods through them. The hooks are not registered.
    static void Describe(TypeDescriber<Probe>& d) {
        d.Param("label", &Probe::m_label);
        d.Message("Ping", &Probe::Ping);
        d.Message("Tell", &Probe::Tell);
    }
};

// Cheap way to label components when they are added to an active object (Awake runs inside AddComponent).
Probe* AddProbe(SceneObject* o, const std::string& label) {
    // Going inactive first holds Awake back until the label is set; otherwise the entry would read
    // "p.Awake" from the default label. The object is left active in itself whatever it was
    // before, and a probe already awake on it would log an extra OnDisable and OnEnable.
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    p->m_label = label;
    o->SetActive(true);
    return p;
}

struct LifecycleTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override { g_calls.clear(); }
    // Hands over the log and leaves it empty, so a bare Take() serves to drop the calls made
    // during setup.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, ActiveObjectWakesAtCreationAndStartsBeforeFirstUpdate) {
    auto* o = SceneObject::Create("A");
    AddProbe(o, "a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update"}));
    world.Step();
    EXPECT_EQ(Take(), (Calls{"a.Update"}));
}

// Parent and child stay asleep until the parent is first activated; Awake then runs once per
// component, while OnEnable and OnDisable repeat with each switch.
TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationAndDeactivationDisablesDescendants) {
    auto* parent = SceneObject::Create("P");
    parent->SetActive(false);
    auto* child = SceneObject::Create("C", parent);
    auto* pc = parent->AddComponent<Probe>();
    pc->m_label = "p";
    auto* cc = child->AddComponent<Probe>();
    cc->m_label = "c";
    // A frame spent inactive logs nothing at all, not even Awake, although both components already
    // exist.
    world.Step();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
    cc->Enabled(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    world.Step();
    // p starts only now because the earlier frames passed while it was inactive. c is awake but
    // disabled, so it gets neither Start nor Update.
    EXPECT_EQ(Take(), (Calls{"p.Start", "p.Update"}));
}

TEST(LifecycleOrder, ACallThatWakesOrEnablesAnotherComponentKeepsTheFramesCreationOrder) {
    // Probes a, b, c made in that order; the case's callbacks of a and c act on b in the given frame.
    struct Probes {
        SceneObject* objectB;
        Probe *a, *b, *c;
    };
    struct Case {
        const char* name;
        // The frame number comes by reference and the hooks keep that reference, so they read the
        // number of the frame being stepped, not the one at setup.
        std::function<void(Probes&, const int& frame)> setUp;
        std::vector<Calls> frames;
    };
    const std::vector<Case> cases = {
        {"b's object activated by a's Start: b starts in the same pass",
         [](Probes& p, const int&) {
             // This runs after the log was cleared, so its "b.OnDisable" heads the first expected
             // frame. a's Start comes before b's turn, so b still gets Start and Update in the
             // same frame.
             p.objectB->SetActive(false);
             p.a->m_onStart = [&p](Probe&) { p.objectB->SetActive(true); };
         },
         {{"b.OnDisable", "a.Start", "b.OnEnable", "b.Start", "c.Start", "a.Update", "b.Update",
           "c.Update"}}},
        {"b's object activated by c's Start: the pass is beyond b, which starts next frame",
         [](Probes& p, const int&) {
             p.objectB->SetActive(false);
             // c starts last, when b's turn has gone by. b is enabled at once but has not started,
             // so it also misses the Update pass of frame 1 and gets both in frame 2.
             p.c->m_onStart = [&p](Probe&) { p.objectB->SetActive(true); };
         },
         {{"b.OnDisable", "a.Start", "c.Start", "b.OnEnable", "a.Update", "c.Update"},
          {"b.Start", "a.Update", "b.Update", "c.Update"}}},
        {"b enabled by a's Update: it starts next frame",
         [](Probes& p, const int& frame) {
             p.b->Enabled(false);
             p.a->m_onUpdate = [&p, &frame](Probe&) {
                 // The start pass of frame 1 is over by now. b's turn in the Update pass is still
                 // ahead, yet it is skipped because Update must not come before Start.
                 if (frame == 1) p.b->Enabled(true);
             };
         },
         {{"b.OnDisable", "a.Start", "c.Start", "a.Update", "b.OnEnable", "c.Update"},
          {"b.Start", "a.Update", "b.Update", "c.Update"}}},
        {"b disabled by c's Update, enabled again by a's: its Update comes back in that frame",
         [](Probes& p, const int& frame) {
             p.c->m_onUpdate = [&p, &frame](Probe&) {
                 // c updates after b, so b has already had its Update in frame 1 and first misses
                 // one in frame 2.
                 if (frame == 1) p.b->Enabled(false);
             };
             p.a->m_onUpdate = [&p, &frame](Probe&) {
                 // b started in frame 1 and needs no second Start. a runs ahead of b, so b takes
                 // its usual place between a and c in frame 3 itself.
                 if (frame == 3) p.b->Enabled(true);
             };
         },
         {{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "b.OnDisable"},
          {"a.Update", "c.Update"},
          {"a.Update", "b.OnEnable", "b.Update", "c.Update"}}},
        {"b's object deactivated by a's Update, activated again by c's: back from the next frame",
         [](Probes& p, const int& frame) {
             p.a->m_onUpdate = [&p, &frame](Probe&) {
                 // Takes effect within the pass: b is next in line after a, and its Update of
                 // frame 1 is already dropped.
                 if (frame == 1) p.objectB->SetActive(false);
             };
             p.c->m_onUpdate = [&p, &frame](Probe&) {
                 // The reverse of the case above: c runs after b's place in frame 2, so b logs
                 // OnEnable there and its Update returns in frame 3.
                 if (frame == 2) p.objectB->SetActive(true);
             };
         },
         {{"a.Start", "b.Start", "c.Start", "a.Update", "b.OnDisable", "c.Update"},
          {"a.Update", "c.Update", "b.OnEnable"},
          {"a.Update", "b.Update", "c.Update"}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        engine::testing::World fresh;
        Probes p{};
        p.a = AddProbe(SceneObject::Create("A"), "a");
        p.objectB = SceneObject::Create("B");
        p.b = AddProbe(p.objectB, "b");
        p.c = AddProbe(SceneObject::Create("C"), "c");
        // Drops the Awake and OnEnable entries of the three probes. It must come before setUp,
        // whose own calls belong to the first expected frame.
        g_calls.clear();
        int frame = 0;
        tc.setUp(p, frame);
        for (const Calls& expected : tc.frames) {
            SCOPED_TRACE(frame);
            // Raised before the step so that the hooks see 1 in the first frame. The trace above
            // has already taken the old value, so a failure message counts frames from 0.
            ++frame;
            fresh.Step();
            EXPECT_EQ(std::exchange(g_calls, {}), expected);
        }
    }
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheSweepAndImmediateActsAtOnce) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", parent);
    AddProbe(parent, "p");
    AddProbe(child, "c");
    world.Step();
    Take();
    Ref<SceneObject> ref(parent);
    Ref<SceneObject> childRef(child);

    // Marks the parent only. The step that follows still updates p and c, then tears both down:
    // every OnDisable comes before the first OnDestroy, and the child goes ahead of its parent in
    // each round.
    Destroy(parent);
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    world.Step();
    EXPECT_EQ(Take(),
              (Calls{"p.Update", "c.Update", "c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);

    auto* other = SceneObject::Create("O");
    AddProbe(other, "o");
    Take();
    Ref<Probe> probe(other->GetComponent<Probe>());
    // Destroys the component, not its object: other stays usable, and the lookup below finds no
    // Probe on it. The Ref is needed because the raw pointer is dead after this call.
    DestroyImmediate(probe.Get());
    EXPECT_EQ(Take(), (Calls{"o.OnDisable", "o.OnDestroy"}));
    EXPECT_FALSE(probe);
    EXPECT_EQ(other->GetComponent<Probe>(), nullptr);
    world.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, AwakeCallbacksOfOneBatchSeeEachOther) {
    // Three objects woken together, as a scene load wakes them: B's Awake destroys C at once and
    // deactivates its own object; D is created during the pass and wakes at its creation.
    Runtime::BuildAndWake([&] {
        std::vector<SceneObject*> made;
        for (const char* name : {"A", "B", "C"}) {
            auto* o = SceneObject::Create(name);
            // Adding 32 turns an ASCII capital into its small letter: 'A' is 65, 97 is 'a'. The
            // label can be set after AddComponent because components wait for the end of the build
            // before they wake.
            o->AddComponent<Probe>()->m_label = std::string(1, static_cast<char>(name[0] + 32));
            made.push_back(o);
        }
        made[1]->GetComponent<Probe>()->m_onAwake = [](Probe& self) {
            // C has not woken yet when it is destroyed, so c logs nothing, neither Awake nor any
            // teardown call.
            DestroyImmediate(SceneObject::Find("C"));
            auto* d = SceneObject::Create("D");
            AddProbe(d, "d");
            // b is inactive before the enable round reaches it, so "b.Awake" has no OnEnable after
            // it.
            self.GetObject().SetActive(false);
        };
        return made;
    });
    // The batch runs all its Awakes before its OnEnables, which is why a.OnEnable comes last. d is
    // not part of the batch and finishes both calls inside b's Awake.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "b.Awake", "d.Awake", "d.OnEnable", "a.OnEnable"}));
    EXPECT_EQ(SceneObject::Find("C"), nullptr);
    world.Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "d.Start", "a.Update", "d.Update"}));
}

TEST_F(LifecycleTest, MessagesReachOnlyActiveReceivers) {
    auto* o = SceneObject::Create("O");
    AddProbe(o, "o");
    auto* child = SceneObject::Create("K", o);
    AddProbe(child, "k");
    Take();
    o->SendMessage("Ping");
    o->SendMessage("Tell", 7);
    // The two sends above reach the object's own components; the broadcast also goes down to the
    // child, hence the second "o.Ping" followed by "k.Ping".
    o->BroadcastMessage("Ping");
    EXPECT_EQ(Take(), (Calls{"o.Ping", "o.Tell7", "o.Ping", "k.Ping"}));
    child->SetActive(false);
    Take();
    // With the last argument true, a message that finds no active receiver is reported in the log
    // as an error. The call itself does not throw.
    child->SendMessage("Ping", {}, true);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Ping has no receiver"));
}

TEST_F(LifecycleTest, DelayedCallsFollowScaledTimeAndDieWithTheirComponent) {
    auto* o = SceneObject::Create("O");
    auto* p = AddProbe(o, "o");
    int fired = 0;
    p->Invoke([&] { ++fired; }, 0.5f);
    world.Step(0.25f);
    EXPECT_EQ(fired, 0);
    Clock::TimeScale(0.0f);
    world.Step(1.0f, 3);  // paused: no scaled time passes
    EXPECT_EQ(fired, 0);
    Clock::TimeScale(1.0f);
    // 0.25 s of scaled time have passed, as the three paused steps added none. The next 0.3 s
    // bring it to 0.55 s, past the 0.5 s delay, and the call fires on the inactive object.
    o->SetActive(false);  // delayed calls survive deactivation
    world.Step(0.3f);
    EXPECT_EQ(fired, 1);

    p->Invoke([&] { ++fired; }, 0.1f, "t");
    EXPECT_TRUE(p->IsInvoking("t"));
    // The pending call goes with its component: 0.3 s pass against a delay of 0.1 s and fired
    // stays at 1.
    DestroyImmediate(p);
    world.Step(0.3f);
    EXPECT_EQ(fired, 1);
}

namespace {
// Never returns, so it ends only when it is stopped from outside. The counter goes up once at the
// start and once per resumed frame; being a reference, it must outlive the routine.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}
Routine WaitThenMark(bool& done) {
    co_await WaitSeconds{1.0f};
    done = true;
}
}  // namespace

TEST_F(LifecycleTest, RoutinesResumeEachFrameAndStopOnDeactivation) {
    auto* o = SceneObject::Create("O");
    auto* p = AddProbe(o, "o");
    int counter = 0;
    bool done = false;
    p->StartRoutine(CountFrames(counter));
    p->StartRoutine(WaitThenMark(done));
    EXPECT_EQ(counter, 1);  // the first stretch runs at once
    // Three frames add 3 to the first count of 1. They make 0.75 s, short of the 1 s wait; the
    // fourth frame reaches it exactly and raises the counter to 5.
    world.Step(0.25f, 3);
    EXPECT_EQ(counter, 4);
    EXPECT_FALSE(done);
    world.Step(0.25f);
    EXPECT_TRUE(done);
    // Deactivation ends the routine for good. Activating again does not bring it back, so the
    // counter is still 5 after three more frames.
    o->SetActive(false);
    o->SetActive(true);
    world.Step(0.1f, 3);
    EXPECT_EQ(counter, 5);
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponents) {
    AddProbe(SceneObject::Create("A"), "a");
    auto* b = AddProbe(SceneObject::Create("B"), "b");
    b->Enabled(false);
    Take();
    world.Pause(true);
    world.Pause(false);
    EXPECT_EQ(Take(), (Calls{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, InstantiateCopiesParametersAndRemapsInnerReferences) {
    struct Holder;
    auto* root = SceneObject::Create("Tmpl");
    auto* inner = SceneObject::Create("Inner", root);
    auto* p = root->AddComponent<Probe>();
    // The probe woke under its default label, and that entry is dropped by the Take below. The
    // clone must log "copy.Awake", which shows that parameters are copied before the clone wakes.
    p->m_label = "copy";
    inner->SetActive(false);
    Take();
    auto* clone = Instantiate(*root);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "Tmpl(Clone)");
    EXPECT_EQ(clone->GetComponent<Probe>()->m_label, "copy");
    EXPECT_EQ(Take(), (Calls{"copy.Awake", "copy.OnEnable"}));
    ASSERT_NE(clone->GetTransform().Find("Inner"), nullptr);
    // The inactive state of an inner object is carried over to the clone, while the clone's root
    // is active.
    EXPECT_FALSE(clone->GetTransform().Find("Inner")->GetObject().ActiveSelf());
}

namespace {

// P with the children C (two probes, c and d) and S, awake and started.
struct Family {
    SceneObject *p, *c, *s;
    Probe *pp, *pc, *pd, *ps;
};

Family MakeFamily(engine::testing::World& world) {
    Family f;
    f.p = SceneObject::Create("P");
    f.c = SceneObject::Create("C", f.p);
    f.s = SceneObject::Create("S", f.p);
    f.pp = AddProbe(f.p, "p");
    // C is kept inactive until both its probes are labelled. Calling AddProbe twice would switch c
    // off and on again while adding d.
    f.c->SetActive(false);
    f.pc = f.c->AddComponent<Probe>();
    f.pc->m_label = "c";
    f.pd = f.c->AddComponent<Probe>();
    f.pd->m_label = "d";
    f.c->SetActive(true);
    f.ps = AddProbe(f.s, "s");
    world.Step();
    return f;
}

// Only the teardown callbacks of a frame.
Calls Teardown(const Calls& calls) {
    Calls out;
    for (const auto& c : calls)
        if (c.ends_with(".OnDisable") || c.ends_with(".OnDestroy")) out.push_back(c);
    return out;
}

}  // namespace

TEST_F(LifecycleTest, DestroysRequestedInsideATeardownJoinItAndEveryCallbackRunsOnce) {
    struct Case {
        const char* what;
        std::function<void(Family&)> act;
        Calls expected;
        bool parentSurvives;
    };
    const Case cases[] = {
        {"a child's OnDestroy destroys its parent at once",
         [](Family& f) {
             // C's teardown is already in its OnDestroy round, so it finishes with d.OnDestroy
             // before S and P begin. C's callbacks are not repeated when P goes.
             f.pc->m_onDestroy = [p = f.p](Probe&) { DestroyImmediate(p); };
             DestroyImmediate(f.c);
         },
         {"c.OnDisable", "d.OnDisable", "c.OnDestroy", "d.OnDestroy", "s.OnDisable", "p.OnDisable",
          "s.OnDestroy", "p.OnDestroy"},
         false},
        {"a child's OnDisable destroys its parent at once",
         [](Family& f) {
             // Asked for one round earlier than above, the parent joins in time: s and p are
             // disabled right after d, and then all four OnDestroy calls run together.
             f.pc->m_onDisable = [p = f.p](Probe&) { DestroyImmediate(p); };
             DestroyImmediate(f.c);
         },
         {"c.OnDisable", "d.OnDisable", "s.OnDisable", "p.OnDisable", "c.OnDestroy", "d.OnDestroy",
          "s.OnDestroy", "p.OnDestroy"},
         false},
        {"a component's OnDisable destroys its own object during its own immediate destroy",
         [](Family& f) {
             // The destroy of one component grows to its whole object, so d is torn down too. P
             // and S are untouched.
             f.pc->m_onDisable = [](Probe& self) { DestroyImmediate(&self.GetObject()); };
             DestroyImmediate(f.pc);
         },
         {"c.OnDisable", "d.OnDisable", "c.OnDestroy", "d.OnDestroy"},
         true},
        {"a deferred component destroy whose OnDestroy destroys its object at once",
         [&](Family& f) {
             // c has finished both its rounds before the object follows, so d's two calls come
             // after c's instead of interleaving with them.
             f.pc->m_onDestroy = [](Probe& self) { DestroyImmediate(&self.GetObject()); };
             Destroy(f.pc);
             world.Step();
         },
         {"c.OnDisable", "c.OnDestroy", "d.OnDisable", "d.OnDestroy"},
         true},
        {"a deferred object destroy whose OnDestroy destroys it again at once",
         [&](Family& f) {
             // The object is already being torn down, so the second request adds nothing: the
             // order equals that of a plain destroy.
             f.pp->m_onDestroy = [](Probe& self) { DestroyImmediate(&self.GetObject()); };
             Destroy(f.p);
             world.Step();
         },
         {"c.OnDisable", "d.OnDisable", "s.OnDisable", "p.OnDisable", "c.OnDestroy", "d.OnDestroy",
          "s.OnDestroy", "p.OnDestroy"},
         false},
        {"an object made below the doomed parent in its OnDestroy goes with it",
         [](Family& f) {
             f.pp->m_onDestroy = [](Probe& self) {
                 // No "late" entry is expected, although the filter would keep its OnDisable and
                 // OnDestroy. That the object is really gone is shown by the live object count of
                 // 0 at the end of the loop.
                 AddProbe(SceneObject::Create("Late", &self.GetObject()), "late");
             };
             DestroyImmediate(f.p);
         },
         {"c.OnDisable", "d.OnDisable", "s.OnDisable", "p.OnDisable", "c.OnDestroy", "d.OnDestroy",
          "s.OnDestroy", "p.OnDestroy"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family f = MakeFamily(world);
        // Taken before the case acts, since the raw pointers in f may dangle afterwards.
        Ref<SceneObject> p(f.p), child(f.c), s(f.s);
        Take();
        c.act(f);
        EXPECT_EQ(Teardown(Take()), c.expected);
        EXPECT_FALSE(child);
        EXPECT_EQ(bool(p), c.parentSurvives);
        EXPECT_EQ(bool(s), c.parentSurvives);
        // All cases share one world, so a surviving family is removed here and the next case
        // starts with no live objects.
        if (p) DestroyImmediate(p.Get());
        Take();
        EXPECT_EQ(Runtime::LiveObjectCount(), 0u);
    }
}

namespace {

// Looks for itself and for a Probe beside it in every teardown callback.
class Seeker : public Component {
    ENGINE_COMPONENT(Seeker)
public:
    void OnDisable() override { Look("OnDisable"); }
    void OnDestroy() override { Look("OnDestroy"); }
    void Look(const std::string& when) {
        // Yields for example "OnDisable self probe"; a " -" stands in place of whichever component
        // the lookup failed to find.
        g_calls.push_back(when + (GetComponent<Seeker>() == this ? " self" : " -") +
                          (GetComponent<Probe>() ? " probe" : " -"));
    }
};

}  // namespace

TEST_F(LifecycleTest, ComponentsStayFindableThroughTheirObjectsTeardownWhateverTheirOrder) {
    for (bool probeFirst : {true, false}) {
        for (bool immediate : {true, false}) {
            SCOPED_TRACE(std::string(probeFirst ? "probe first" : "seeker first") +
                         (immediate ? ", DestroyImmediate" : ", Destroy"));
            auto* o = SceneObject::Create("O");
            if (probeFirst) o->AddComponent<Probe>()->m_label = "o";
            o->AddComponent<Seeker>();
            if (!probeFirst) o->AddComponent<Probe>()->m_label = "o";
            world.Step();
            Take();
            immediate ? DestroyImmediate(o) : Destroy(o);
            // DestroyImmediate has logged its callbacks before this step, Destroy logs them during
            // it. Stepping in both cases lets one expectation serve both.
            world.Step();
            Calls seen;
            for (const auto& c : Take())
                if (c.starts_with("On")) seen.push_back(c);
            EXPECT_EQ(seen, (Calls{"OnDisable self probe", "OnDestroy self probe"}));
        }
    }
}

// Each delay is a whole number of steps, such as 0.26 / 0.02 = 13. Sums of rounded floats can land
// just beside the delay, which could shift a call by a frame; delayed calls, both kinds of wait
// and delayed destroys must all hit the exact frame.
TEST(DueTimes, ADelayOfWholeFramesFallsDueInThatFrame) {
    struct Case {
        float dt;
        float delay;
        int frame;
    };
    const Case cases[] = {{0.1f, 0.3f, 3}, {0.1f, 0.7f, 7}, {1.0f / 30.0f, 1.0f, 30}, {0.02f, 0.26f, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + ", delay " + std::to_string(c.delay));
        engine::testing::World world;
        auto* o = SceneObject::Create("O");
        auto* p = AddProbe(o, "o");
        auto* doomed = SceneObject::Create("Doomed");
        Ref<SceneObject> doomedRef(doomed);
        // Zero means "has not happened", which works because the first step is frame 1.
        std::int64_t invoked = 0, waited = 0, waitedReal = 0, destroyed = 0;
        p->Invoke([&] { invoked = Clock::FrameCount(); }, c.delay);
        // Captures nothing: seconds is copied into the coroutine's frame, and at refers to a local
        // that must live as long as the world is stepped.
        auto wait = [](float seconds, std::int64_t& at) -> Routine {
            co_await WaitSeconds{seconds};
            at = Clock::FrameCount();
        };
        auto waitReal = [](float seconds, std::int64_t& at) -> Routine {
            co_await WaitRealSeconds{seconds};
            at = Clock::FrameCount();
        };
        p->StartRoutine(wait(c.delay, waited));
        p->StartRoutine(waitReal(c.delay, waitedReal));
        Destroy(doomed, c.delay);
        // Runs one frame beyond the expected one, so that a late event shows up as a wrong frame
        // number and not as 0. It stops after the full step in which the object vanished.
        for (int frame = 1; frame <= c.frame + 1 && !destroyed; ++frame) {
            world.Step(c.dt);
            if (!doomedRef) destroyed = Clock::FrameCount();
        }
        EXPECT_EQ(invoked, c.frame);
        EXPECT_EQ(waited, c.frame);
        EXPECT_EQ(waitedReal, c.frame);
        EXPECT_EQ(destroyed, c.frame);
    }
}

TEST_F(LifecycleTest, ObjectsMadeInTheOldScenesOnDestroyGoWithIt) {
    auto* kept = SceneObject::Create("Kept");
    AddProbe(kept, "kept");
    DontDestroyOnLoad(kept);
    auto* old = AddProbe(SceneObject::Create("Old"), "old");
    // Orphan is created while the old scene is being torn down. It wakes like any other object and
    // is then destroyed within the same scene change, so it does not leak into the new scene.
    old->m_onDestroy = [](Probe&) { AddProbe(SceneObject::Create("Orphan"), "orphan"); };
    world.Step();
    Take();

    Runtime::ActivateScene([] { return std::vector<SceneObject*>{SceneObject::Create("Fresh")}; }, {});
    EXPECT_EQ(Take(), (Calls{"old.OnDisable", "old.OnDestroy", "orphan.Awake", "orphan.OnEnable",
                             "orphan.OnDisable", "orphan.OnDestroy"}));
    EXPECT_EQ(SceneObject::Find("Orphan"), nullptr);
    EXPECT_NE(SceneObject::Find("Fresh"), nullptr);
    EXPECT_NE(SceneObject::Find("Kept"), nullptr);
    // The two are Fresh and Kept; Kept was exempted from the scene change and logs no teardown.
    EXPECT_EQ(Runtime::LiveObjectCount(), 2u);
}
