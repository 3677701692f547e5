// The create-name panel of a new player: the name check on the device, and the requests that follow.
#include "BaseScreenTestSupport.h"
#include "home/UtilUIBaseCreateNameInfo.h"

using namespace VornQel;
using qeltest::BaseScreenTest;

// Follows a new player's name from the check on the device to the server's answer and the screen
// that comes after. The first test covers the check alone; the others type into the real panel,
// where a newline submits the field. A name that fails the check sends nothing, one the server
// refuses is recorded as a lesson step and leaves the panel open, and an accepted one loads the
// progress and rebuilds the home screen.
TEST(UtilUIBaseCreateNameInfo, TheNameIsCheckedWithoutItsMarkup) {
    struct Case {
        const char* typed;
        const char* sent;  // "" when refused
    };
    // Four to fifteen ASCII letters or digits pass once the markup is stripped: 3 and 16
    // characters fail, 4 and 15 pass. The accented word is refused for its non-ASCII letter, as
    // its length would fit.
    const Case cases[] = {
        {"abc", ""},
        {"abcd", "abcd"},
        {"abcdefghijklmno", "abcdefghijklmno"},
        {"abcdefghijklmnop", ""},
        {"Squad42", "Squad42"},
        {"bad_name", ""},
        {"bad name", ""},
        {"caf\xC3\xA9s", ""},
        {"[ff0000]Red1[-]", "Red1"},
        {"[ff0000]Red[-]", ""},  // three characters once the colour is gone
        {"[b]Bold5[/b]", "Bold5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(UtilUIBaseCreateNameInfo::AcceptedName(c.typed), c.sent);
    }
}

class CreateNameTest : public BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        // The save has to describe a new player before the home screen opens, or the panel
        // asserted below would not be there.
        Save().bNewUser = true;
        Save().tutorialStep = Defined::TutorialStep::TutorialBattle;
        OpenHome();
        ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
        ASSERT_TRUE(Shown("UIBase/CreateName"));
    }
    std::string Typed() { return engine::ui::TestDriver::TextOf(At("UIBase/CreateName/Input/Text")); }
};

TEST_F(CreateNameTest, ARefusedNameNeverReachesTheServer) {
    ASSERT_TRUE(driver.TypeInto(At("UIBase/CreateName/Input"), "ab_c\n")) << driver.Error();
    EXPECT_EQ(Toast(), "Invalid user name.");
    EXPECT_TRUE(game->RequestsFor("userHandler.createUserName").empty());
    // A name refused on the device stays in the field to be corrected, whereas a refusal by the
    // server empties it.
    EXPECT_EQ(At("UIBase/CreateName/Input")->GetComponent<engine::ui::Input>()->Value(), "ab_c");
}

TEST_F(CreateNameTest, ANameRefusedByTheServerIsRecordedAndThePanelStays) {
    game->On("userHandler.createUserName", [](const json&) { return json{{"code", "userNameExist"}}; });
    ASSERT_TRUE(driver.TypeInto(At("UIBase/CreateName/Input"), "Taken1\n")) << driver.Error();
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{UtilUIBaseCreateNameInfo::kBusyCreate});
    // The failed step is sent only after the server's answer has arrived, so frames must run
    // before it can be checked.
    ASSERT_TRUE(StepUntil([&] { return !game->RequestsFor("userHandler.lesson").empty(); }));
    EXPECT_EQ(game->RequestsFor("userHandler.lesson").back().json["step"],
              static_cast<int>(Defined::TutorialStep::CreateNameFialed));
    EXPECT_TRUE(Shown("UIBase/CreateName"));
    EXPECT_EQ(At("UIBase/CreateName/Input")->GetComponent<engine::ui::Input>()->Value(), "");
    EXPECT_TRUE(Save().bNewUser);
    // The emptied field takes the next tap: the player tries another name.
    ASSERT_TRUE(driver.TypeInto(At("UIBase/CreateName/Input"), "Taken2\n")) << driver.Error();
    // The count includes the refused first attempt, so two means that the second name really went
    // out.
    ASSERT_TRUE(StepUntil([&] { return game->RequestsFor("userHandler.createUserName").size() == 2; }));
    EXPECT_EQ(game->RequestsFor("userHandler.createUserName").back().json["userName"], "Taken2");
}

TEST_F(CreateNameTest, AnAcceptedNameLoadsTheProgressAndStartsTheHomeScreenOver) {
    // The reference turns false once its object is destroyed. Waiting for that and for a new
    // Home() tells the rebuilt screen from the old one.
    const engine::Ref<engine::SceneObject> first(At("UIManager"));
    ASSERT_TRUE(driver.TypeInto(At("UIBase/CreateName/Input"), "Vornsquad\n")) << driver.Error();
    ASSERT_TRUE(StepUntil([&] { return !first && Home(); }));
    EXPECT_EQ(Save().userName(), "Vornsquad");
    EXPECT_EQ(game->RequestsFor("userHandler.createUserName").back().json["userName"], "Vornsquad");
    EXPECT_EQ(game->RequestsFor("userHandler.lesson").back().json["step"],
              static_cast<int>(Defined::TutorialStep::CreateNameFinish));
    EXPECT_EQ(game->RequestsFor("userHandler.loadWorldNodes").size(), 1u);
    EXPECT_FALSE(Save().bNewUser);
    // A direct load: no fade, the scene stack as it was.
    EXPECT_EQ(Scene(), "UIBase");
    EXPECT_TRUE(Switcher().stackScenes.empty());
    world.Step(0.02f);
    EXPECT_FALSE(Shown("UIBase/CreateName"));
    // The next course: the team button.
    EXPECT_EQ(Home()->coureseType, 0);
}
