// Text fields and text lists: typing with a limit and a validation, submitting, the default text, a field
// left by code taking the next tap, and a chat-like list that drops its oldest lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/TestDriver.h"
#include "engine/ui/TextList.h"

using namespace engine;
using ui::TestDriver;

namespace {

// Only the Name object carries an Input, so a click on Send is the tap elsewhere that takes the
// selection away. The limit of 8, the Username validation and the list's 3 entries are the numbers
// behind the literal results expected below.
constexpr const char* kChat = R"(<Scene>
  <Object name="UIRoot">
    <Root scalingStyle="FixedSize" manualHeight="640"/>
    <Object name="Camera">
      <Camera orthographic="true" orthographicSize="1" nearClipPlane="-10" farClipPlane="10"/><EventCamera/>
    </Object>
    <Object name="Name" position="0 100 0">
      <Sprite width="300" height="60"/><HitArea/>
      <Input characterLimit="8" validation="Username" defaultText="Enter a name"/>
      <Object name="Text"><Label width="280" height="40"/></Object>
    </Object>
    <Object name="Send" position="0 -100 0"><Sprite width="120" height="60"/><HitArea/></Object>
    <Object name="Log" position="0 -250 0"><Label width="600" height="100" fontSize="20"/><TextList maxEntries="3"/></Object>
  </Object>
</Scene>)";

// gtest builds a new fixture for each test, so fields and handlers changed by one test don't reach
// the next.
struct UiInputTest : ::testing::Test {
    engine::testing::World world;
    TestDriver driver;

    // A failed load ends here and gtest then skips the test body. The scene has run one frame
    // before the test starts.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneDocument("Chat", kChat));
        world.Step();
    }
    // The path is relative to UIRoot, which must exist. A missing child gives null.
    SceneObject* Get(const char* path) const {
        Transform* t = world.Find("UIRoot")->GetTransform().Find(path);
        return t ? &t->GetObject() : nullptr;
    }
};

}  // namespace

TEST_F(UiInputTest, TypingKeepsToTheLimitAndTheValidationAndSubmits) {
    SceneObject* name = Get("Name");
    auto& field = *name->GetComponent<ui::Input>();
    std::vector<std::string> submitted;
    int changes = 0;
    // The handler gets no arguments, so it reads the submitting field through Current() while the
    // callback runs.
    field.onSubmit.Add([&] { submitted.push_back(ui::Input::Current()->Value()); });
    field.onChange.Add([&] { ++changes; });
    EXPECT_EQ(TestDriver::TextOf(name), "Enter a name");

    // The refused "!" doesn't count towards the limit: "bob_99" makes six characters, x and y make
    // eight, and z no longer fits. The newline submits and is not stored in the value.
    ASSERT_TRUE(driver.TypeInto(name, "Bob_99!xyz\n")) << driver.Error();
    EXPECT_EQ(field.Value(), "bob_99xy");  // lower-cased, "!" dropped, cut at 8
    EXPECT_EQ(submitted, std::vector<std::string>{"bob_99xy"});
    // One change is reported for the whole typed string, not one per accepted character.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TestDriver::TextOf(name), "bob_99xy");

    // Emptied and left: the default text comes back.
    ASSERT_TRUE(driver.TypeInto(name, std::string(8, '\b'))) << driver.Error();
    // The eight backspaces match the eight characters of "bob_99xy", so the field is empty when
    // the click leaves it.
    ASSERT_TRUE(driver.Click(Get("Send"))) << driver.Error();
    EXPECT_FALSE(field.IsSelected());
    EXPECT_EQ(TestDriver::TextOf(name), "Enter a name");
    // Without a selected field nothing is typed.
    field.Insert("abc");
    EXPECT_EQ(field.Value(), "");
}

TEST_F(UiInputTest, AHiddenFieldShowsAStarPerCharacterAndKeepsItsValue) {
    SceneObject* name = Get("Name");
    auto& field = *name->GetComponent<ui::Input>();
    field.m_hideInput = true;
    // With Username still on, the validation could alter the text too; None leaves the hiding as
    // the only thing under test.
    field.m_validation = ui::Input::Validation::None;
    // The two escaped bytes are one character in UTF-8, so this is five bytes but four characters.
    // The escape ends at "s" because that is not a hex digit; a letter from a to f there would be
    // read as part of it.
    ASSERT_TRUE(driver.TypeInto(name, "p\xc3\xa4ss")) << driver.Error();
    EXPECT_EQ(field.Value(), "p\xc3\xa4ss");
    EXPECT_EQ(TestDriver::TextOf(name), "****");  // characters, not bytes
    field.Value("");
    ASSERT_TRUE(driver.Click(Get("Send"))) << driver.Error();
    // The default text is shown as it is, not as stars.
    EXPECT_EQ(TestDriver::TextOf(name), "Enter a name");
}

TEST_F(UiInputTest, EachValidationLetsInItsOwnCharacters) {
    struct Case {
        ui::Input::Validation validation;
        const char* typed;
        const char* value;
    };
    // Integer keeps a minus only at the front, so the second one in "-12-3a4" goes. Alphanumeric
    // keeps the case and drops the space and the underscore. "Hi, all!" just fits the limit of 8,
    // while "Ann.Lee@x" has nine characters and loses its x to the limit, not to the validation.
    const Case cases[] = {
        {ui::Input::Validation::None, "Hi, all!", "Hi, all!"},
        {ui::Input::Validation::Integer, "-12-3a4", "-1234"},
        {ui::Input::Validation::Alphanumeric, "A b_9!", "Ab9"},
        {ui::Input::Validation::Username, "Ann.Lee@x", "ann.lee@"},
    };
    auto& field = *Get("Name")->GetComponent<ui::Input>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field.m_validation = c.validation;
        // All cases share one field and typing adds to what it holds, so it must be emptied first.
        field.Value("");
        ASSERT_TRUE(driver.TypeInto(Get("Name"), c.typed)) << driver.Error();
        EXPECT_EQ(field.Value(), c.value);
    }
}

TEST_F(UiInputTest, TheKeyboardTypeIsDataThatCopiesWithTheFieldAndLetsEveryCharacterIn) {
    auto& field = *Get("Name")->GetComponent<ui::Input>();
    EXPECT_EQ(field.m_keyboardType, ui::Input::KeyboardType::Default);
    // The first scene's field is not used after this load: from here on UIRoot has to be the root
    // of the new document, where Mail is looked up.
    ASSERT_TRUE(world.LoadSceneDocument("Mail", R"(<Scene><Object name="UIRoot">
        <Root scalingStyle="FixedSize" manualHeight="640"/>
        <Object name="Camera">
          <Camera orthographic="true" orthographicSize="1" nearClipPlane="-10" farClipPlane="10"/><EventCamera/>
        </Object>
        <Object name="Mail"><Sprite width="300" height="60"/><HitArea/><Input keyboardType="Email"/>
          <Object name="Text"><Label width="280" height="40"/></Object></Object>
        </Object></Scene>)"));
    world.Step();
    SceneObject* mail = &world.Find("UIRoot")->GetTransform().Find("Mail")->GetObject();
    EXPECT_EQ(mail->GetComponent<ui::Input>()->m_keyboardType, ui::Input::KeyboardType::Email);
    SceneObject* copy = Instantiate(*mail, world.Find("UIRoot"));
    EXPECT_EQ(copy->GetComponent<ui::Input>()->m_keyboardType, ui::Input::KeyboardType::Email);
    // Both fields are 60 high. Moved down by 200, the copy no longer covers the original, which
    // has to receive the tap below.
    copy->GetTransform().LocalPosition(Vector3(0, -200, 0));
    // The keyboard restricts nothing: the validation alone decides.
    ASSERT_TRUE(driver.TypeInto(mail, "Ann Lee <a@b.io>")) << driver.Error();
    // This Input sets no limit and no validation, so all 16 characters stay, spaces and angle
    // brackets included.
    EXPECT_EQ(mail->GetComponent<ui::Input>()->Value(), "Ann Lee <a@b.io>");
}

TEST_F(UiInputTest, ATextListDropsItsOldestLinesAndScrollsBack) {
    SceneObject* log = Get("Log");
    auto& list = *log->GetComponent<ui::TextList>();
    // The fourth line pushes out "one". The colour tags of the last line don't appear in the text
    // read back.
    for (const char* line : {"one", "two", "three", "[ff0000]four[-]"}) list.Add(line);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(TestDriver::TextOf(log), "two\nthree\nfour");

    list.m_visibleLines = 2;
    // The offset counts lines back from the newest. With 3 entries and 2 visible the furthest is 3
    // - 2 = 1, which leaves "four" out of view.
    list.Scroll(5);  // clamped to the oldest page
    EXPECT_EQ(list.ScrollOffset(), 1);
    EXPECT_EQ(TestDriver::TextOf(log), "two\nthree");
    list.Clear();
    EXPECT_EQ(TestDriver::TextOf(log), "");
}

TEST_F(UiInputTest, AFieldLeftByCodeIsSelectedAgainByTheNextTap) {
    // Each way a field stops being selected without a tap elsewhere; the event system must not go on
    // taking the field for selected, or the next tap on it selects nothing.
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so the fixture is passed
        // in as an argument.
        void (*leave)(UiInputTest& test, ui::Input& field);
    };
    const Case cases[] = {
        {"deselected by code", [](UiInputTest&, ui::Input& field) { field.Selected(false); }},
        {"hidden and shown again",
         [](UiInputTest& test, ui::Input& field) {
             field.GetObject().SetActive(false);
             // The frame in between makes the field really spend a step hidden instead of being
             // switched off and on within one.
             test.world.Step();
             field.GetObject().SetActive(true);
         }},
        {"another field selected by code",
         [](UiInputTest& test, ui::Input&) {
             SceneObject* other = Instantiate(*test.Get("Name"), test.world.Find("UIRoot"));
             // At y 250 the copy is clear of the original at y 100, so the next tap still hits the
             // original. The copy stays in the scene, which matters to any case added after this
             // one.
             other->GetTransform().LocalPosition(Vector3(0, 250, 0));
             test.world.Step();
             other->GetComponent<ui::Input>()->Selected(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* name = Get("Name");
        auto& field = *name->GetComponent<ui::Input>();
        field.Value("");
        ASSERT_TRUE(driver.TypeInto(name, "ann")) << driver.Error();
        c.leave(*this, field);
        world.Step();
        EXPECT_FALSE(field.IsSelected());
        ASSERT_TRUE(driver.TypeInto(name, "bo")) << driver.Error();
        EXPECT_TRUE(field.IsSelected());
        // "bo" lands behind the "ann" typed before, so the tap selected the field again and its
        // value survived being left.
        EXPECT_EQ(field.Value(), "annbo");
    }
}

TEST_F(UiInputTest, ASubmitThatDeselectsLeavesTheFieldOpenToTheNextTap) {
    SceneObject* name = Get("Name");
    auto& field = *name->GetComponent<ui::Input>();
    std::vector<std::string> submitted;
    // This runs while the typed newline is still being handled, so the field is deselected in the
    // middle of its own submit. The value must be read before it is cleared, or an empty string
    // would be recorded.
    field.onSubmit.Add([&] {
        submitted.push_back(field.Value());
        field.Value("");
        field.Selected(false);
    });
    ASSERT_TRUE(driver.TypeInto(name, "ann\n")) << driver.Error();
    EXPECT_FALSE(field.IsSelected());
    // The field's own flag and the event system's selected object must agree; a stale object here
    // would make the next tap select nothing.
    EXPECT_EQ(ui::EventSystem::SelectedObject(), nullptr);
    ASSERT_TRUE(driver.TypeInto(name, "bo\n")) << driver.Error();
    EXPECT_EQ(submitted, (std::vector<std::string>{"ann", "bo"}));
}
