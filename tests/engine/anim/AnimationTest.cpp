// Animation clips and states, clip events, property curves, the Animator and particle systems.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialTarget.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Plays clips, state machines and particle systems in fixed frames, mostly of 0.25 s, and checks
// playheads, weights, event order and material values. EventLog handlers append to this shared
// list, which tests clear before they use it. The first tests build clips in code with MakeClip on
// the fixture's object; the later ones read them from XML templates through AssetDocument.
// Animator and ParticleSystem are driven by the same World steps.
std::vector<std::string> g_marks;

// Receives clip events and writes down what it was told.
class EventLog : public Component {
    ENGINE_COMPONENT(EventLog)
public:
    void Mark(std::string text) { g_marks.push_back(text); }
    void Step(int foot) { g_marks.push_back("step " + std::to_string(foot)); }
    // Stops the Animation from inside its own event dispatch, so the loop that called this must
    // cope with a state that has just ended.
    void StopClips() {
        g_marks.push_back("stop");
        GetComponent<Animation>()->Stop();
    }
    // The object stays alive until the sweep at the end of the frame, so events still due in this
    // frame reach it.
    void DestroyLater() {
        g_marks.push_back("destroy");
        Destroy(&GetObject());
    }
    // Destroys the component whose method is running: the mark is written first, and no member may
    // be touched after the call.
    void DestroyNow() {
        g_marks.push_back("destroy");
        DestroyImmediate(&GetObject());
    }
    void Deactivate() {
        g_marks.push_back("deactivate");
        GetObject().SetActive(false);
    }

    // Clip events name their handler by these strings, in code as in the XML attribute "function".
    static void Describe(TypeDescriber<EventLog>& d) {
        d.Message("Mark", &EventLog::Mark);
        d.Message("Step", &EventLog::Step);
        d.Message("StopClips", &EventLog::StopClips);
        d.Message("DestroyLater", &EventLog::DestroyLater);
        d.Message("DestroyNow", &EventLog::DestroyNow);
        d.Message("Deactivate", &EventLog::Deactivate);
    }
};

// Gives property curves something to write to: one default material, handed out by reference so
// that a test sees the changes.
class FakeRenderer : public Component, public MaterialTarget {
    ENGINE_COMPONENT(FakeRenderer)
public:
    std::vector<std::shared_ptr<Material>> m_materials{std::make_shared<Material>()};
    std::vector<std::shared_ptr<Material>>& Materials() override { return m_materials; }
};

using Marks = std::vector<std::string>;

// Turns each time and text into a Mark event, in the order given; times need not ascend.
std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, WrapMode mode,
                                        std::vector<std::pair<float, std::string>> marks = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, mode);
    for (auto& [time, text] : marks) clip->AddEvent({time, "Mark", text});
    return clip;
}

struct AnimationTest : ::testing::Test {
    // Members are initialised in this order: the world must exist before the object, and the
    // object before its Animation.
    engine::testing::World world;
    SceneObject* object = SceneObject::Create("Hero");
    Animation* anim = object->AddComponent<Animation>();

    void SetUp() override {
        g_marks.clear();
        object->AddComponent<EventLog>();
    }
    // The name must belong to an added clip, as the lookup gives null for others and this
    // dereferences it.
    AnimationState& State(std::string_view name) { return *(*anim)[name]; }
};

TEST_F(AnimationTest, WrapModesDecideTheEndAndLengthIgnoresSpeed) {
    struct Case {
        WrapMode mode;
        float speed;
        int frames;  // of 0.25 s
        bool playing;
        float time;
    };
    // At speed 1 five looping frames reach 1.25 s, which wraps to 0.25; at speed 2 they reach 2.5
    // s, which wraps to 0.5. ClampForever holds the pose but lets the time run on past the length,
    // to 1.5.
    const Case cases[] = {
        {WrapMode::Once, 1.0f, 3, true, 0.75f},
        {WrapMode::Once, 1.0f, 4, false, 0.0f},  // rewound at its end
        {WrapMode::Once, 2.0f, 2, false, 0.0f},
        {WrapMode::Loop, 1.0f, 5, true, 0.25f},
        {WrapMode::Loop, 2.0f, 5, true, 0.5f},
        {WrapMode::ClampForever, 1.0f, 6, true, 1.5f},
        {WrapMode::Default, 1.0f, 4, false, 0.0f},  // neither the clip nor the component says: once
        {WrapMode::Once, NAN, 8, true, 0.0f},       // a speed that is not a number holds the playhead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " speed " << c.speed);
        // Every case reuses the name "Run" on the same component, so the new clip has to take the
        // place of the previous one.
        anim->AddClip(MakeClip("Run", 1.0f, c.mode));
        ASSERT_TRUE(anim->Play("Run"));
        State("Run").Speed(c.speed);
        world.Step(0.25f, c.frames);
        EXPECT_EQ(anim->IsPlaying("Run"), c.playing);
        EXPECT_EQ(anim->IsPlaying(), c.playing);
        EXPECT_FLOAT_EQ(State("Run").Time(), c.time);
        // Still 1 at speed 2: speed moves the playhead faster and leaves the length alone.
        EXPECT_FLOAT_EQ(State("Run").Length(), 1.0f);
    }
}

TEST_F(AnimationTest, ALoopSwitchedToOnceEndsWithItsCurrentCycle) {
    anim->AddClip(MakeClip("Idle", 1.0f, WrapMode::Loop));
    anim->Play("Idle");
    world.Step(0.25f, 5);
    // The playhead has covered 1.25 s, already more than one length. Switching to Once must not
    // end the clip here but at 2.0, the end of the second cycle.
    State("Idle").WrapMode(WrapMode::Once);
    world.Step(0.25f, 2);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(State("Idle").NormalizedTime(), 0.75f);
    world.Step(0.25f);
    EXPECT_FALSE(anim->IsPlaying("Idle"));
}

TEST_F(AnimationTest, PlayAndCrossFadeActOnTheirOwnLayer) {
    for (const char* name : {"Walk", "Run", "Wave"}) anim->AddClip(MakeClip(name, 1.0f, WrapMode::Loop));
    // Walk and Run stay together on the default layer, so only they replace each other.
    State("Wave").Layer(1);
    anim->Play("Walk");
    anim->Play("Wave");
    world.Step(0.25f, 2);

    anim->Play("Run");
    EXPECT_FALSE(anim->IsPlaying("Walk"));
    EXPECT_TRUE(anim->IsPlaying("Wave"));

    world.Step(0.25f, 2);
    // Moves the stopped Walk off zero, to show that CrossFade starts it from the beginning.
    State("Walk").Time(0.6f);
    anim->CrossFade("Walk", 0.5f);
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.0f);
    world.Step(0.25f);
    // 0.25 s of a 0.5 s fade: Walk has risen to half and Run has dropped to half, while Wave on
    // its own layer keeps full weight.
    EXPECT_FLOAT_EQ(State("Walk").Weight(), 0.5f);
    EXPECT_FLOAT_EQ(State("Run").Weight(), 0.5f);
    EXPECT_FLOAT_EQ(State("Wave").Weight(), 1.0f);
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.25f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(State("Walk").Weight(), 1.0f);
    // Once faded out completely, the old clip no longer counts as playing.
    EXPECT_FALSE(anim->IsPlaying("Run"));
    EXPECT_TRUE(anim->IsPlaying("Wave"));
}

TEST_F(AnimationTest, AmongManyClipsOnlyThoseStartedAnyWayMoveAndStoppedOnesStayPut) {
    for (int i = 0; i < 70; ++i) anim->AddClip(MakeClip("C" + std::to_string(i), 10.0f, WrapMode::Loop));
    // Separate layers keep the three started clips from stopping one another.
    State("C3").Layer(1);
    State("C40").Layer(2);
    anim->Play("C65");
    // Enabling a state starts it just as Play and CrossFade do.
    State("C3").Enabled(true);
    anim->CrossFade("C40", 1.0f);
    world.Step(0.25f, 2);
    // Disabling keeps the playhead at 0.5, whereas Stop sends C65 back to 0.
    State("C3").Enabled(false);  // a pause
    anim->Stop("C65");
    world.Step(0.25f);
    for (int i = 0; i < 70; ++i) {
        const std::string name = "C" + std::to_string(i);
        SCOPED_TRACE(name);
        // C40 alone runs for all three frames: 3 * 0.25 = 0.75.
        const float expected = name == "C3" ? 0.5f : name == "C40" ? 0.75f : 0.0f;
        EXPECT_FLOAT_EQ(State(name).Time(), expected);
        EXPECT_EQ(anim->IsPlaying(name), name == "C40");
    }
}

TEST_F(AnimationTest, EventsFireOncePerPassInTheirOrder) {
    struct Case {
        WrapMode mode;
        float speed;
        int frames;
        Marks marks;
    };
    // Two seconds of a 1 s loop. The end of a pass and the start of the next fall on the same
    // moment, and "end" must come first; the last "start" opens the third pass at exactly 2.0.
    const Marks twoLoops = {"start", "mid", "end", "start", "mid", "end", "start"};
    const Case cases[] = {
        {WrapMode::Loop, 1.0f, 8, twoLoops},
        {WrapMode::Loop, 4.0f, 2, twoLoops},  // a whole pass in each frame
        {WrapMode::Once, 1.0f, 8, {"start", "mid", "end"}},
        {WrapMode::ClampForever, 1.0f, 8, {"start", "mid", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " speed " << c.speed);
        g_marks.clear();
        // The events are added out of order on purpose; they must fire by time.
        anim->AddClip(MakeClip("Walk", 1.0f, c.mode, {{1.0f, "end"}, {0.0f, "start"}, {0.5f, "mid"}}));
        anim->Play("Walk");
        State("Walk").Speed(c.speed);
        world.Step(0.25f, c.frames);
        EXPECT_EQ(g_marks, c.marks);
    }
}

TEST_F(AnimationTest, EventsFireInTimeOrderAcrossClipsAndOnlyWithWeight) {
    anim->AddClip(MakeClip("Aim", 1.0f, WrapMode::Loop, {{0.2f, "aim"}}));
    anim->AddClip(MakeClip("Breathe", 1.0f, WrapMode::Loop, {{0.15f, "breathe"}}));
    anim->AddClip(MakeClip("Blink", 1.0f, WrapMode::Loop, {{0.1f, "blink"}}));
    State("Breathe").Layer(1);
    State("Blink").Layer(2);
    for (const char* name : {"Aim", "Breathe", "Blink"}) anim->Play(name);
    // At zero weight the clip still plays but its event at 0.15 s is silent; otherwise "breathe"
    // would stand between the other two.
    State("Breathe").Weight(0.0f);
    world.Step(0.25f);
    // All the times fall into one frame. "blink" at 0.1 s precedes "aim" at 0.2 s although Aim was
    // added and played first.
    EXPECT_EQ(g_marks, (Marks{"blink", "aim"}));
}

TEST_F(AnimationTest, AHandlerMayStopTheClipDestroyOrDeactivateTheObject) {
    struct Case {
        const char* handler;
        Marks marks;
        bool alive;
        bool playing;
    };
    // The handler fires at 0.1 s and "after" is due at 0.2 s, both within the first 0.25 s frame.
    // Whether "after" appears tells if the handler's action cut off the rest of that frame.
    const Case cases[] = {
        {"StopClips", {"stop"}, true, false},
        {"DestroyLater", {"destroy", "after"}, false, false},  // the object lives until the frame's sweep
        {"DestroyNow", {"destroy"}, false, false},
        // The rest of the frame's events are dropped without a word, the clip held where it was.
        {"Deactivate", {"deactivate"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        g_marks.clear();
        // Limits the check for a missing receiver to what this case logs.
        Log::ClearCaptured();
        SceneObject* victim = SceneObject::Create("Victim");
        victim->AddComponent<EventLog>();
        auto* a = victim->AddComponent<Animation>();
        auto clip = MakeClip("Hit", 1.0f, WrapMode::Once, {{0.2f, "after"}});
        clip->AddEvent({0.1f, c.handler, {}});
        a->AddClip(clip);
        a->Play("Hit");
        // Taken before the frames run, since the raw pointers may be dead afterwards; the
        // Animation is read only if this still holds.
        Ref<SceneObject> ref(victim);
        world.Step(0.25f, 2);
        EXPECT_EQ(g_marks, c.marks);
        EXPECT_EQ(static_cast<bool>(ref), c.alive);
        EXPECT_FALSE(Log::Contains(Log::Level::Error, "has no receiver"));
        if (ref) {
            EXPECT_EQ(a->IsPlaying(), c.playing);
        }
    }
}

TEST_F(AnimationTest, UnknownNamesAndZeroLengthClipsAreHarmless) {
    EXPECT_FALSE(anim->Play("Nope"));
    anim->CrossFade("Nope", 0.2f);
    anim->Stop("Nope");
    anim->Rewind("Nope");
    EXPECT_FALSE(anim->IsPlaying("Nope"));
    EXPECT_EQ((*anim)["Nope"], nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "no clip \"Nope\" on Hero"));

    struct Case {
        WrapMode mode;
        bool playing;
    };
    // With no length there is no cycle to repeat, so even Loop fires the event at 0 once in three
    // frames. Only Once ends.
    for (Case c :
         {Case{WrapMode::Once, false}, Case{WrapMode::Loop, true}, Case{WrapMode::ClampForever, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        g_marks.clear();
        anim->AddClip(MakeClip("Blink", 0.0f, c.mode, {{0.0f, "blink"}}));
        anim->Play("Blink");
        world.Step(0.25f, 3);
        EXPECT_EQ(g_marks, Marks{"blink"});
        EXPECT_EQ(anim->IsPlaying("Blink"), c.playing);
        // Must be 0 and not the result of dividing by the zero length.
        EXPECT_FLOAT_EQ(State("Blink").NormalizedTime(), 0.0f);
    }
}

TEST_F(AnimationTest, CurvesWriteToTheMaterialsOfTheObjectTheyName) {
    auto* own = object->AddComponent<FakeRenderer>();
    auto* body = SceneObject::Create("Body", object)->AddComponent<FakeRenderer>();
    AnimationCurve fade;
    fade.AddKey(0.0f, 1.0f);
    fade.AddKey(1.0f, 0.0f);
    AnimationCurve glow;
    // Keys are added last first; the curve has to order them by time.
    glow.AddKey(1.0f, 2.0f);
    glow.AddKey(0.0f, 0.0f);
    // Created with length 0; the last key at 1.0 s stretches it, as checked below.
    auto clip = std::make_shared<AnimationClip>("Flash", 0.0f, WrapMode::Once);
    // An empty path means the object that holds the Animation, "Body" its child of that name. The
    // suffix picks one channel of a colour.
    clip->SetCurve("", "_Color.a", fade);
    clip->SetCurve("", "_AtmoColor.g", fade);
    clip->SetCurve("Body", "_Glow", glow);
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    anim->AddClip(clip);
    anim->Play("Flash");

    // Frames add up from row to row, so the samples lie at 0.5, 0.75, 1.0 and 1.5 s. The last one
    // is past the end and shows that the final values stay on the material.
    struct Sample {
        int frames;
        float alpha;
        float glow;
    };
    // Flat tangents: 0.75 of the way between two keys is 0.84375 of the change.
    for (Sample s : {Sample{2, 0.5f, 1.0f}, Sample{1, 0.15625f, 1.6875f}, Sample{1, 0.0f, 2.0f},
                     Sample{2, 0.0f, 2.0f}}) {
        world.Step(0.25f, s.frames);
        EXPECT_FLOAT_EQ(own->m_materials[0]->m_color.a, s.alpha);
        EXPECT_FLOAT_EQ(own->m_materials[0]->GetColor("_AtmoColor").g, s.alpha);
        EXPECT_FLOAT_EQ(body->m_materials[0]->GetFloat("_Glow"), s.glow);
    }
    EXPECT_FALSE(anim->IsPlaying("Flash"));
    // Only the alpha channel was animated, so red keeps its default.
    EXPECT_FLOAT_EQ(own->m_materials[0]->m_color.r, 1.0f);
    // The glow curve named Body and must not leave a value on the parent's material.
    EXPECT_FALSE(own->m_materials[0]->m_floats.contains("_Glow"));
}

// Idle has no wrap mode of its own and takes the component's Loop. Fade states a length of 0.5,
// but its curve runs to 2 s, which becomes its length.
const char* kHeroTemplate = R"(<Object name="Hero">
  <Animation clip="Idle" wrapMode="Loop">
    <Clip name="Idle" length="1">
      <Event time="0.5" function="Step" int="1"/>
    </Clip>
    <Clip name="Fade" length="0.5" wrapMode="Once">
      <Event time="0.5" function="Mark" string="faded"/>
      <Curve property="_Color.a"><Key time="0" value="1"/><Key time="2" value="0"/></Curve>
    </Clip>
  </Animation>
  <EventLog/>
</Object>)";

TEST(AnimationDocument, ClipsAndEventsComeFromTemplatesAndCopiesStartAfresh) {
    engine::testing::World world;
    g_marks.clear();
    // Called for its effect, the result is unused: the EventLog type has to be known by name
    // before a template that contains it is built.
    ComponentRegistry::Of<EventLog>();
    world.RegisterResource("Templates/Hero", kHeroTemplate);
    SceneObject* hero = Instantiate(*AssetDocument::LoadTemplate("Templates/Hero"));
    auto* anim = hero->GetComponent<Animation>();
    ASSERT_EQ(anim->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(anim->GetClip("Fade")->Length(), 2.0f);
    EXPECT_EQ(anim->GetClip("Fade")->Curves().size(), 1u);
    EXPECT_EQ(anim->Clip()->Name(), "Idle");

    world.Step(0.25f, 6);  // played automatically; loops by the component's wrap mode
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ((*anim)["Idle"]->Time(), 0.5f);
    // 1.5 s of a 1 s loop pass the event at 0.5 twice, at 0.5 and at 1.5.
    EXPECT_EQ(g_marks, (Marks{"step 1", "step 1"}));

    auto* copy = Instantiate(*hero)->GetComponent<Animation>();
    EXPECT_EQ(copy->GetClipCount(), 2);
    // The copy does not inherit the running playhead of 0.5. It is started automatically in its
    // first frame and stands at 0.25 after it.
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_FLOAT_EQ((*copy)["Idle"]->Time(), 0.0f);
    world.Step(0.25f);
    EXPECT_TRUE(copy->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ((*copy)["Idle"]->Time(), 0.25f);
}

TEST(AnimationDocument, MistakesNameTheDocumentAndLine) {
    engine::testing::World world;
    struct Case {
        const char* clip;
        const char* error;
    };
    // The expected texts are parts of the message. Errors nest from the outer element inwards,
    // each with its own line, so a Key's mistake is reported inside its Curve.
    const Case cases[] = {
        {R"(<Clip name="A" speed="2"/>)", "Doc line 3: unknown attribute speed on Clip"},
        {R"(<Clip length="1"/>)", "Doc line 3: Clip without a name"},
        {"<Clip name=\"A\">\n<Event time=\"0\" function=\"F\" int=\"1\" float=\"2\"/></Clip>",
         "Doc line 3: Event at line 4: an event takes one argument"},
        {"<Clip name=\"A\">\n<Curve property=\"_Glow\">\n<Key time=\"x\" value=\"1\"/></Curve></Clip>",
         "Curve at line 4: Key at line 5: malformed time"},
        {R"(<Clip name="A"><Key time="0" value="1"/></Clip>)", "unknown element Key in Clip"},
        {R"(<Clip name="A" wrapMode="PingPong"/>)", "unknown wrapMode"},
    };
    for (const Case& c : cases) {
        std::string xml =
            std::string("<Object name=\"X\">\n<Animation>\n") + c.clip + "\n</Animation></Object>";
        std::vector<SceneObject*> made;
        std::string error;
        EXPECT_FALSE(AssetDocument::Build("Doc", xml, Runtime::ActiveScene(), made, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Idle, listed first, is where the machine starts. The "Any" transitions need both the trigger and
// a matching integer; the last one needs only the end of Shake2.
const char* kCameraRig = R"(<Object name="Model">
  <Animator>
    <State name="Idle" length="1" loop="true"/>
    <State name="Shake1" length="0.5"/>
    <State name="Shake2" length="1"/>
    <Transition from="Any" to="Shake1" trigger="quake" int="quakeId" equals="1"/>
    <Transition from="Any" to="Shake2" trigger="quake" int="quakeId" equals="2"/>
    <Transition from="Shake2" to="Idle" atEnd="true"/>
  </Animator>
</Object>)";

TEST(Animator, TriggersAndIntegersSwitchStates) {
    engine::testing::World world;
    world.RegisterResource("Templates/Camera", kCameraRig);
    auto* animator = Instantiate(*AssetDocument::LoadTemplate("Templates/Camera"))->GetComponent<Animator>();
    auto expect = [&](const char* state, float normalizedTime) {
        AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(state)) << info.name << " instead of " << state;
        EXPECT_FLOAT_EQ(info.normalizedTime, normalizedTime) << state;
    };
    expect("Idle", 0.0f);
    world.Step(0.25f, 6);
    // The normalized time goes on counting over loops: 1.5 s of a 1 s state.
    expect("Idle", 1.5f);

    animator->SetInteger("quakeId", 2);
    animator->SetTrigger("quake");
    world.Step(0.25f);
    // The switch happens in the next frame, and that frame's time already counts for the new
    // state.
    expect("Shake2", 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    world.Step(0.25f, 3);
    // Reaching exactly 1.0 does not leave the state yet; the following frame takes the transition
    // and puts its 0.25 s into Idle.
    expect("Shake2", 1.0f);
    world.Step(0.25f);
    expect("Idle", 0.25f);

    // A trigger without a matching transition waits.
    animator->SetInteger("quakeId", 3);
    animator->SetTrigger("quake");
    world.Step(0.25f);
    expect("Idle", 0.5f);
    // The trigger set earlier is still pending, so changing the integer alone is enough to switch.
    animator->SetInteger("quakeId", 1);
    world.Step(0.25f);
    // 0.25 s of a 0.5 s state.
    expect("Shake1", 0.5f);
    world.Step(0.25f, 3);
    expect("Shake1", 2.0f);  // no way out: it has ended and stays

    // The integer is still 1 and "Any" includes Shake1 itself, so the state restarts: 0.5 and not
    // 2.5.
    animator->SetTrigger("quake");
    world.Step(0.25f);
    expect("Shake1", 0.5f);
    animator->SetTrigger("quake");
    // Withdraws the trigger before a frame has used it, and Shake1 simply runs on to 1.0.
    animator->ResetTrigger("quake");
    world.Step(0.25f);
    expect("Shake1", 1.0f);
    // An index with no such layer gives an empty state name.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "");
}

TEST(ParticleSystem, StopsByItselfAndParticlesOutliveTheEmission) {
    engine::testing::World world;
    world.RegisterResource(
        "Templates/Once",
        R"(<Object name="Sparks"><ParticleSystem loop="false" duration="1" startLifetime="0.5"/></Object>)");
    // With no loop attribute the system loops, which the 40-frame case relies on.
    world.RegisterResource(
        "Templates/Loop",
        R"(<Object name="Smoke"><ParticleSystem duration="1" startLifetime="0.5"/></Object>)");
    struct Case {
        const char* templ;
        int stopAfter;  // frames of 0.25 s before Stop; -1: never
        bool clear;
        int frames;
        bool playing;
        bool alive;
    };
    // Once emits for 1 s and its particles live 0.5 s, so it is over at 1.5 s: still playing after
    // five frames, done after six. Stopped at 0.5 s, it has particles left 0.25 s later and none
    // after 0.5 s.
    const Case cases[] = {
        {"Templates/Once", -1, false, 5, true, true},
        {"Templates/Once", -1, false, 6, false, false},  // after duration + start lifetime
        {"Templates/Loop", -1, false, 40, true, true},
        {"Templates/Once", 2, false, 1, false, true},  // born particles live on
        {"Templates/Once", 2, false, 2, false, false},
        {"Templates/Once", 2, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.templ << " stop " << c.stopAfter << " frames " << c.frames);
        auto* ps = Instantiate(*AssetDocument::LoadTemplate(c.templ))->GetComponent<ParticleSystem>();
        ASSERT_TRUE(ps->IsPlaying());  // play on awake
        if (c.stopAfter >= 0) {
            world.Step(0.25f, c.stopAfter);
            ps->Stop();
            // Clear also removes the particles already born. That case runs no further frame, so
            // the system must be dead at once.
            if (c.clear) ps->Clear();
        }
        // These frames come on top of the ones before Stop.
        world.Step(0.25f, c.frames);
        EXPECT_EQ(ps->IsPlaying(), c.playing);
        EXPECT_EQ(ps->IsAlive(), c.alive);
    }
}

}  // namespace
