// Asset documents, resources and scene loads.
#include <gtest/gtest.h>

#include "engine/assets/AssetDocument.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"

using namespace engine;

namespace {

// Builds scenes and templates from small XML texts in a test world, then checks the resulting
// objects, the error messages and the order of life cycle calls. Lamp is the probe: its parameters
// cover plain values, references and an event, and its life cycle methods append "object.method"
// to this shared log. The fixture empties the log and registers Lamp and the documents before each
// test, so a test can compare the log with an exact sequence. Tests that clear it again midway do
// so to look at one phase alone.
std::vector<std::string> g_calls;

class Lamp : public Component {
    ENGINE_COMPONENT(Lamp)
public:
    enum class Mode { Off = 0, Blink = 1 };
    float m_period = 0.0f;
    Mode m_mode = Mode::Off;
    Color m_color;
    Vector3 m_offset;
    Ref<SceneObject> m_target;
    Ref<Lamp> m_partner;
    std::vector<Ref<SceneObject>> m_group;
    Ref<SceneObject> m_prefab;
    EventBinding m_onClick;
    bool m_persist = false;

    void Awake() override {
        g_calls.push_back(GetObject().Name() + ".Awake");
        // Relies on the attributes being applied before Awake runs; with persist still at its
        // default here, the object would go away at the next scene switch.
        if (m_persist) DontDestroyOnLoad(&GetObject());
    }
    void OnEnable() override { g_calls.push_back(GetObject().Name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(GetObject().Name() + ".Start"); }
    void OnDestroy() override { g_calls.push_back(GetObject().Name() + ".OnDestroy"); }
    void Clicked() { g_calls.push_back(GetObject().Name() + ".Clicked"); }

    // Ties attribute names in documents to fields. An attribute without an entry here fails the
    // whole build as an unknown attribute.
    static void Describe(TypeDescriber<Lamp>& d) {
        d.Param("period", &Lamp::m_period);
        // The text is matched against this list, so "Blink" gives Mode::Blink and an unlisted word
        // such as "Dim" is an error.
        d.Param("mode", &Lamp::m_mode, {{"Off", Mode::Off}, {"Blink", Mode::Blink}});
        d.Param("color", &Lamp::m_color);
        d.Param("offset", &Lamp::m_offset);
        d.Param("target", &Lamp::m_target);
        d.Param("partner", &Lamp::m_partner);
        d.Param("group", &Lamp::m_group);
        d.Param("prefab", &Lamp::m_prefab);
        d.Param("onClick", &Lamp::m_onClick);
        d.Param("persist", &Lamp::m_persist);
        // Makes the method reachable by name, which the text "@Other:Clicked" in an event
        // attribute needs.
        d.Message("Clicked", &Lamp::Clicked);
    }
};

// Room's lamp refers to Bulb and Other, which both come later in the text, so references can be
// resolved only once the objects exist. partner names an object but fills a Ref<Lamp>, so it takes
// the Lamp on that object. group holds two references parted by a space.
const char* kRoom = R"(<Scene>
  <Object name="Room" position="1 2 3">
    <Lamp period="0.5" mode="Blink" color="1 0 0 1" target="@Room/Shelf/Bulb" partner="@Other"
          group="@Room @Other" prefab="Templates/Spark" onClick="@Other:Clicked"/>
    <Object name="Shelf" active="false">
      <Object name="Bulb" layer="9" tag="Light"/>
    </Object>
  </Object>
  <Object name="Other"><Lamp/></Object>
  <Instance template="Templates/Spark" name="Spark1" position="0 0 5"/>
</Scene>)";

// The target path starts with the template's own name. Copies get other names, so their reference
// has to follow the copied child and not the path text.
const char* kSpark =
    R"(<Object name="Spark"><Lamp offset="0 1 0" target="@Spark/Tip"/><Object name="Tip"/></Object>)";

struct AssetDocumentTest : ::testing::Test {
    engine::testing::World world;
    void SetUp() override {
        g_calls.clear();
        ComponentRegistry::Of<Lamp>();
        // The order of the entries gives the scene indexes: Boot is 0 and Room is 1. Broken is
        // listed without a document, which the test that needs it supplies.
        world.RegisterResource(
            "Scenes/index.xml",
            R"(<Scenes><Scene name="Boot"/><Scene name="Room"/><Scene name="Broken"/></Scenes>)");
        world.RegisterResource("Scenes/Room.xml", kRoom);
        // Keeper persists and Temp does not, so a switch away from Boot shows both outcomes.
        world.RegisterResource("Scenes/Boot.xml",
                               R"(<Scene><Object name="Keeper"><Lamp persist="true"/></Object>
            <Object name="Temp"><Lamp/></Object></Scene>)");
        world.RegisterResource("Templates/Spark.xml", kSpark);
    }
};

}  // namespace

TEST_F(AssetDocumentTest, SceneDocumentSetsParametersAndResolvesReferences) {
    ASSERT_TRUE(world.LoadScene("Room"));
    SceneObject* room = world.Find("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetTransform().Position(), Vector3(1, 2, 3));
    auto* lamp = room->GetComponent<Lamp>();
    EXPECT_FLOAT_EQ(lamp->m_period, 0.5f);
    EXPECT_EQ(lamp->m_mode, Lamp::Mode::Blink);
    EXPECT_EQ(lamp->m_color, Color(1, 0, 0, 1));
    // Asserted and not just expected, because the next lines go through the reference.
    ASSERT_TRUE(lamp->m_target);
    EXPECT_EQ(lamp->m_target->Name(), "Bulb");
    EXPECT_EQ(lamp->m_target->Layer(), 9);
    // Bulb carries no active attribute itself; its parent Shelf is inactive, and that is enough.
    EXPECT_FALSE(lamp->m_target->ActiveInHierarchy());
    EXPECT_EQ(lamp->m_partner.Get(), world.Find("Other")->GetComponent<Lamp>());
    ASSERT_EQ(lamp->m_group.size(), 2u);
    ASSERT_TRUE(lamp->m_prefab);
    // A prefab attribute yields the template itself, not an instance of it.
    EXPECT_TRUE(lamp->m_prefab->IsTemplate());
    // The event sits on Room's lamp but runs the method of Other's lamp, so the last log entry
    // bears the name of the other object.
    lamp->m_onClick.Invoke();
    EXPECT_EQ(g_calls.back(), "Other.Clicked");

    // The nested instance is a copy whose inner reference points into the copy.
    SceneObject* spark = world.Find("Spark1");
    ASSERT_NE(spark, nullptr);
    auto* sparkLamp = spark->GetComponent<Lamp>();
    EXPECT_EQ(sparkLamp->m_offset, Vector3(0, 1, 0));
    EXPECT_EQ(sparkLamp->m_target.Get(), &spark->GetTransform().Find("Tip")->GetObject());

    // The global finds do not see inactive objects or templates.
    EXPECT_EQ(SceneObject::FindWithTag("Light"), nullptr);
    // The instance was renamed Spark1, so only the template still bears this name.
    EXPECT_EQ(SceneObject::Find("Spark"), nullptr);
    EXPECT_NE(room->GetComponentInChildren<Lamp>(true), nullptr);
}

// Two copies are made from one template to show that each target leads to the copy's own Tip,
// neither to the template's nor to the other copy's.
TEST_F(AssetDocumentTest, InstantiatingATemplateRemapsReferencesToTheCopy) {
    SceneObject* tmpl = AssetDocument::LoadTemplate("Templates/Spark");
    ASSERT_NE(tmpl, nullptr);
    SceneObject* a = Instantiate(*tmpl, Vector3(0, 0, 1), Quaternion::Identity());
    SceneObject* b = Instantiate(*tmpl, Vector3(0, 0, 2), Quaternion::Identity());
    EXPECT_EQ(a->Name(), "Spark(Clone)");
    EXPECT_EQ(a->GetComponent<Lamp>()->m_target.Get(), &a->GetTransform().Find("Tip")->GetObject());
    EXPECT_EQ(b->GetComponent<Lamp>()->m_target.Get(), &b->GetTransform().Find("Tip")->GetObject());
    EXPECT_EQ(b->GetTransform().Position(), Vector3(0, 0, 2));
    // Loading the template logs nothing. Each copy wakes and is enabled before the next one is
    // made, and no Start appears because no frame has been stepped.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Spark(Clone).Awake", "Spark(Clone).OnEnable",
                                                 "Spark(Clone).Awake", "Spark(Clone).OnEnable"}));
}

TEST_F(AssetDocumentTest, ErrorsNameTheDocumentAndLine) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    const Case cases[] = {
        {"<Scene>\n<Object name=\"A\">\n<Nope/>\n</Object></Scene>", "Doc line 3: unknown component Nope"},
        {"<Scene>\n<Object name=\"A\">\n\n<Lamp speed=\"2\"/></Object></Scene>",
         "Doc line 4: unknown attribute speed"},
        {"<Scene>\n<Object size=\"2\"/></Scene>", "Doc line 2: unknown attribute size on Object"},
        {"<Scene>\n<Object>\n<Lamp period=\"fast\"/></Object></Scene>",
         "Doc line 3: period: malformed value"},
        {"<Scene>\n<Object>\n<Lamp mode=\"Dim\"/></Object></Scene>", "Doc line 3: mode: unknown member"},
        {"<Scene>\n<Object>\n<Lamp target=\"@Missing\"/></Object></Scene>",
         "Doc line 3: target: no object at @Missing"},
        {"<Scene>\n<Object>\n<Lamp prefab=\"../etc/passwd\"/></Object></Scene>",
         "Doc line 3: prefab: no template"},
        {"<Scene><Object", "Doc line 1:"},
    };
    for (const Case& c : cases) {
        std::vector<SceneObject*> made;
        std::string error;
        EXPECT_FALSE(AssetDocument::Build("Doc", c.xml, Runtime::ActiveScene(), made, error)) << c.xml;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // A failed build hands back no objects, even where a valid Object element comes before the
        // faulty one.
        EXPECT_TRUE(made.empty());
    }
    EXPECT_EQ(Runtime::LiveObjectCount(), 0u);  // nothing is left behind
}

TEST_F(AssetDocumentTest, DocumentsNestAtMostTheDepthLimit) {
    struct Case {
        int depth;  // of the deepest object, the root element being level 1
        bool builds;
    };
    // The Scene element takes level 1, so depth 256 means 255 nested objects, the most that
    // builds. One level more fails, and 100000 levels must end in the same message as 257.
    const Case cases[] = {{256, true}, {257, false}, {100000, false}};
    for (const Case& c : cases) {
        const std::string xml = "<Scene>\n" + qeltest::Nested("Object", c.depth - 1) + "</Scene>";
        std::vector<SceneObject*> made;
        std::string error;
        EXPECT_EQ(AssetDocument::Build("Deep", xml, Runtime::ActiveScene(), made, error), c.builds)
            << c.depth;
        // The list holds nested objects too, not just the top one: 255 entries for a single chain.
        EXPECT_EQ(made.size(), c.builds ? 255u : 0u) << c.depth;
        if (!c.builds) {
            EXPECT_EQ(error, "Deep line 2: elements nested deeper than 256 levels");
        }
        // Clears the scene for the next case and for the final count. The other pointers in the
        // list dangle afterwards, so only the first one is used.
        if (!made.empty()) Runtime::DestroyNow(made.front());  // the top object, with its children
    }
    EXPECT_EQ(Runtime::LiveObjectCount(), 0u);
}

TEST_F(AssetDocumentTest, ResourcePathsAreConfinedToTheRoot) {
    // Besides paths that climb or start at the root, the check turns down backslashes, empty text,
    // empty parts and a leading dot part. LoadText refuses the same paths by itself, without a
    // prior call to IsSafePath.
    for (const char* bad : {"../secret", "/etc/passwd", "a/../../b", "a\\b", "", "a//b", "./a"}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
        EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
    }
    // Only the form of the path is judged; no resource of this name is registered here.
    EXPECT_TRUE(Resources::IsSafePath("Configs/GameLevel/Node1"));
    // Registered as Templates/Spark.xml and found without the ending.
    EXPECT_TRUE(Resources::LoadText("Templates/Spark").has_value());
}

TEST_F(AssetDocumentTest, SceneLoadWakesEverythingBeforeTheEventAndKeepsPersistentObjects) {
    std::vector<std::string> seen;
    // The event is written to the same log as the component calls, so its place among them can be
    // compared. The handler stays on for the second load as well.
    SceneLoader::SceneLoaded().Add([&](const std::string& name, int index) {
        g_calls.push_back("loaded:" + name + ":" + std::to_string(index));
    });
    ASSERT_TRUE(world.LoadScene("Boot"));
    // Unlike single copies, a scene wakes all its objects first, then enables them, and only then
    // raises the event. Start waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Keeper.Awake", "Temp.Awake", "Keeper.OnEnable",
                                                 "Temp.OnEnable", "loaded:Boot:0"}));
    g_calls.clear();
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Keeper.Start", "Temp.Start"}));
    g_calls.clear();

    SceneLoader::LoadScene("Room");
    EXPECT_NE(world.Find("Temp"), nullptr);  // the switch happens at the end of the frame
    world.Step();
    EXPECT_EQ(world.Find("Temp"), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    ASSERT_GE(g_calls.size(), 2u);
    // The old scene is torn down before the new objects wake, and the event closes the sequence.
    EXPECT_EQ(g_calls.front(), "Temp.OnDestroy");
    EXPECT_EQ(g_calls.back(), "loaded:Room:1");
    EXPECT_EQ(SceneLoader::ActiveSceneName(), "Room");
    g_calls.clear();
    world.Step();
    // New components start on the next frame; the persistent one started long ago.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Keeper.Start"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Room.Start"), 1);
}

TEST_F(AssetDocumentTest, UnknownOrBrokenScenesKeepTheCurrentOne) {
    // Broken is in the index but its document does not build, while Nowhere is not in the index at
    // all; both failures have to leave Boot in place.
    world.RegisterResource("Scenes/Broken.xml", "<Scene><Object><Nope/></Object></Scene>");
    ASSERT_TRUE(world.LoadScene("Boot"));
    SceneLoader::LoadScene("Nowhere");
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Nowhere"));
    EXPECT_FALSE(world.LoadScene("Broken"));
    // Temp is still there, so the old scene may be unloaded only after the new document has been
    // built.
    EXPECT_NE(world.Find("Temp"), nullptr);

    auto op = SceneLoader::LoadSceneAsync("Room");
    // One frame is too few for the asynchronous load; after kAsyncFrames more it is done and
    // Room's objects exist.
    world.Step(0.1f, 1);
    EXPECT_FALSE(op->isDone);
    world.Step(0.1f, SceneLoader::kAsyncFrames);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(world.Find("Room"), nullptr);
}

namespace twin_a {
class Twin : public engine::Component {
    // The namespace is no part of the registered name, so this type and the next one both claim
    // "Twin".
    ENGINE_COMPONENT(Twin)
};
}  // namespace twin_a
namespace twin_b {
// A second type claiming the same name.
class Twin : public engine::Component {
    ENGINE_COMPONENT(Twin)
};
}  // namespace twin_b

// The clash is logged at the second registration. From then on the name stands for neither type,
// so a document that uses it fails instead of getting whichever came first.
TEST_F(AssetDocumentTest, ANameClaimedByTwoTypesResolvesToNothing) {
    engine::ComponentRegistry::Of<twin_a::Twin>();
    engine::ComponentRegistry::Of<twin_b::Twin>();
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "registered twice: Twin"));
    std::vector<SceneObject*> made;
    std::string error;
    EXPECT_FALSE(AssetDocument::Build("Doc", "<Scene><Object><Twin/></Object></Scene>",
                                      Runtime::ActiveScene(), made, error));
    EXPECT_NE(error.find("unknown component Twin"), std::string::npos);
}
