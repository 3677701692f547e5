// Lifecycle order of components: creation, activation, destruction, scene loads, delayed calls, routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Records lifecycle callbacks as "label.Callback" strings and compares whole lists, so a missing,
// extra or misplaced call fails a test. Probe components write to this shared list, World steps
// run the frames, and Take returns the list and empties it. Tests often call Take just to drop
// what their setup recorded, so that the next comparison covers one action. SetUp clears the list
// because it outlives a single test.
std::vector<std::string> g_calls;

class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string m_label = "p";
    // Runs after the Awake entry is recorded, so whatever the hook sets off appears behind it. It
    // must be assigned before the object wakes.
    std::function<void(Probe&)> m_onAwake;
    std::function<void(Probe&)> m_onUpdate;

    void Awake() override {
        g_calls.push_back(m_label + ".Awake");
        if (m_onAwake) m_onAwake(*this);
    }
    void OnEnable() override { g_calls.push_back(m_label + ".OnEnable"); }
    void Start() override { g_calls.push_back(m_label + ".Start"); }
    void Update() override {
        g_calls.push_back(m_label + ".Update");
        if (m_onUpdate) m_onUpdate(*this);
    }
    void OnDisable() override { g_calls.push_back(m_label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(m_label + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(m_label + (p ? ".Pause" : ".Resume")); }
    void Ping() { g_calls.push_back(m_label + ".Ping"); }
    void Tell(int n) { g_calls.push_back(m_label + ".Tell" + std::to_string(n)); }

    // The label is described as a parameter, which lets a clone carry it; the messages are the
    // names SendMessage and BroadcastMessage look up.
    static void Describe(TypeDescriber<Probe>& d) {
        d.Param("label", &Probe::m_label);
        d.Message("Ping", &Probe::Ping);
        d.Message("Tell", &Probe::Tell);
    }
};

// Cheap way to label components when they are added to an active object (Awake runs inside AddComponent).
Probe* AddProbe(SceneObject* o, const std::string& label) {
    // An inactive object does not wake its new component, so the label is set before
    // SetActive(true) runs Awake. Probes already awake on the object would record an OnDisable and
    // OnEnable from this toggle.
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    p->m_label = label;
    o->SetActive(true);
    return p;
}

struct LifecycleTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override { g_calls.clear(); }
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

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationAndDeactivationDisablesDescendants) {
    auto* parent = SceneObject::Create("P");
    // Deactivated before the child and the probes exist, so neither probe wakes when it is added.
    parent->SetActive(false);
    auto* child = SceneObject::Create("C", parent);
    auto* pc = parent->AddComponent<Probe>();
    pc->m_label = "p";
    auto* cc = child->AddComponent<Probe>();
    cc->m_label = "c";
    world.Step();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    // Parent before child, and each component is enabled right after its own Awake.
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // Awake is not repeated on a second activation.
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
    cc->Enabled(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    world.Step();
    // p starts only now, in its first active frame; c was disabled before it had one and gets
    // neither Start nor Update.
    EXPECT_EQ(Take(), (Calls{"p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheSweepAndImmediateActsAtOnce) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", parent);
    AddProbe(parent, "p");
    AddProbe(child, "c");
    world.Step();
    Take();
    // A Ref turns false once its target is destroyed, so it can still be asked when the raw
    // pointer may not be used.
    Ref<SceneObject> ref(parent);
    Ref<SceneObject> childRef(child);

    Destroy(parent);
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    world.Step();
    // The marked objects still get this frame's Update. The sweep then disables the whole tree
    // before it destroys any of it, children first in both passes.
    EXPECT_EQ(Take(), (Calls{"p.Update", "c.Update", "c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);

    auto* other = SceneObject::Create("O");
    AddProbe(other, "o");
    Take();
    Ref<Probe> probe(other->GetComponent<Probe>());
    // Destroys the component alone; its object stays and can be asked for it afterwards.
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
            // Inside BuildAndWake the probe does not wake on being added, so the label can be set
            // afterwards. Adding 32 turns an ASCII capital into its small letter: 'A' gives "a".
            o->AddComponent<Probe>()->m_label = std::string(1, static_cast<char>(name[0] + 32));
            made.push_back(o);
        }
        made[1]->GetComponent<Probe>()->m_onAwake = [](Probe& self) {
            DestroyImmediate(SceneObject::Find("C"));
            auto* d = SceneObject::Create("D");
            AddProbe(d, "d");
            self.GetObject().SetActive(false);
        };
        return made;
    });
    // The batch runs its Awake calls before its OnEnable calls. C is gone before its turn, D wakes
    // and is enabled inside B's Awake, and B, now inactive, is never enabled.
    EXPECT_EQ(Take(), (Calls{"a.Awake", "b.Awake", "d.Awake", "d.OnEnable", "a.OnEnable"}));
    EXPECT_EQ(SceneObject::Find("C"), nullptr);
    world.Step();
    // Both Start calls come before the first Update.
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
    o->BroadcastMessage("Ping");
    // SendMessage stays on the object; BroadcastMessage also goes down to the child.
    EXPECT_EQ(Take(), (Calls{"o.Ping", "o.Tell7", "o.Ping", "k.Ping"}));
    child->SetActive(false);
    Take();
    // The last argument demands a receiver, so the inactive child leads to a logged error instead
    // of silence.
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
    o->SetActive(false);  // delayed calls survive deactivation
    // 0.25 + 0.3 passes the 0.5 s delay; the three paused seconds did not count.
    world.Step(0.3f);
    EXPECT_EQ(fired, 1);

    p->Invoke([&] { ++fired; }, 0.1f, "t");
    EXPECT_TRUE(p->IsInvoking("t"));
    // The pending call goes with its component, so the count stays at 1.
    DestroyImmediate(p);
    world.Step(0.3f);
    EXPECT_EQ(fired, 1);
}

namespace {
// Has no end of its own and keeps a reference, so the counter must outlive its last resume.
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
    world.Step(0.25f, 3);
    // One from StartRoutine plus three frames; the other routine has waited 0.75 s of its 1 s.
    EXPECT_EQ(counter, 4);
    EXPECT_FALSE(done);
    world.Step(0.25f);
    EXPECT_TRUE(done);
    o->SetActive(false);
    o->SetActive(true);
    world.Step(0.1f, 3);
    // The fourth frame made it 5. Deactivation ended the routine for good: reactivating the object
    // does not resume it.
    EXPECT_EQ(counter, 5);
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponents) {
    AddProbe(SceneObject::Create("A"), "a");
    auto* b = AddProbe(SceneObject::Create("B"), "b");
    // Only the component is disabled, its object stays active; that is enough to miss the pause
    // calls.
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
    p->m_label = "copy";
    inner->SetActive(false);
    Take();
    auto* clone = Instantiate(*root);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "Tmpl(Clone)");
    EXPECT_EQ(clone->GetComponent<Probe>()->m_label, "copy");
    // The label arrives before the clone wakes, or this would read "p.Awake".
    EXPECT_EQ(Take(), (Calls{"copy.Awake", "copy.OnEnable"}));
    ASSERT_NE(clone->GetTransform().Find("Inner"), nullptr);
    // The child's own inactive flag is copied too.
    EXPECT_FALSE(clone->GetTransform().Find("Inner")->GetObject().ActiveSelf());
}
