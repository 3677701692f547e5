// Numbered copies of an item template and the pager that spreads them over pages of grids.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "engine/ui/Layout.h"
#include "ui/AutoCreatByTemplate.h"

using namespace VornQel;

namespace {

// The fixture drives two list builders from one inline scene: AutoCreatByTemplate puts numbered
// copies under its own object, while AutoCreatePage spreads them over page objects that it records
// in dictPages. SetUp runs before each test, so every test starts from the same totalCount of 25
// with nothing carried over. The two pointers refer to components inside world and are valid only
// while that scene lives.
struct ListFillers : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // A page holds eachLineCount times maxLineCount items, here 5 x 2 = 10. Row is inactive,
        // shifted and scaled so that a copy shows which of the three properties it takes over.
        ASSERT_TRUE(world.LoadSceneDocument("List", R"(<Scene>
            <Object name="Row" active="false" position="3 4 0" scale="2 2 2"/>
            <Object name="List"><AutoCreatByTemplate Template="@Row" MaxCount="3" GOEntryWord="Mail_"/></Object>
            <Object name="Cell"/>
            <Object name="Pages"><Grid/>
              <AutoCreatePage Template="@Cell" totalCount="25" eachLineCount="5" maxLineCount="2" cellWidth="100"
                              cellHeight="50" GOEntryWord="Item"/></Object></Scene>)"));
        list = world.Find("List")->GetComponent<AutoCreatByTemplate>();
        pages = world.Find("Pages")->GetComponent<AutoCreatePage>();
    }
    // The sizes come in the iteration order of dictPages, and the expected lists rely on that
    // being page order.
    std::vector<int> PageSizes() const {
        std::vector<int> sizes;
        for (const auto& [index, info] : pages->dictPages) sizes.push_back(info.maxCountConents);
        return sizes;
    }
    engine::testing::World world;
    AutoCreatByTemplate* list = nullptr;
    AutoCreatePage* pages = nullptr;
};

}  // namespace

TEST_F(ListFillers, CopiesAreNumberedInFiveDigitsOrAsManyAsALargeCountHas) {
    // The number is padded to the digit count of maxCount, but to at least five: 99999 still gives
    // 00007, while 100000 has six digits and gives 000007. An index longer than the padding is not
    // cut, so 123456 with a maxCount of 9 keeps all its digits.
    struct Case {
        int index, maxCount;
        const char* name;
    } cases[] = {{7, 10, "Mail_00007"},
                 {7, 99999, "Mail_00007"},
                 {7, 100000, "Mail_000007"},
                 {123456, 9, "Mail_123456"}};
    for (const Case& c : cases)
        EXPECT_EQ(AutoCreatByTemplate::CopyName("Mail_", c.index, c.maxCount), c.name);

    std::vector<engine::SceneObject*> made = list->DoAutoCreate();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2]->Name(), "Mail_00002");
    EXPECT_EQ(made[2]->Parent(), world.Find("List"));
    EXPECT_EQ(made[2]->GetTransform().LocalPosition(), engine::Vector3::Zero()) << "the position is reset";
    EXPECT_EQ(made[2]->GetTransform().LocalScale(), engine::Vector3(2, 2, 2)) << "the template's scale";
    EXPECT_FALSE(made[2]->ActiveSelf()) << "a copy of the inactive template";
}

TEST_F(ListFillers, PagesHoldTwoLinesOfFiveAndGrowAndShrinkAtTheEnd) {
    pages->DoAutoCreate();
    EXPECT_EQ(pages->totalPage, 3);
    EXPECT_EQ(PageSizes(), (std::vector<int>{10, 10, 5}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pages->dictPages.at(i).pageGo->Name(), "Page" + std::to_string(i));
    engine::SceneObject* last = pages->dictPages.at(2).pageGo.Get();
    // Item 4 is the fifth in the first line, so it sits at x = 4 x 100 and y = 0.
    EXPECT_EQ(last->GetTransform().Find("Item00004")->LocalPosition(), engine::Vector3(400, 0, 0))
        << "names restart on every page; the page's grid places them";
    EXPECT_EQ(pages->GetDictInfoFromPageGO(last).first, 2);
    // -999 is the key that stands for an object which is not a page.
    EXPECT_EQ(pages->GetDictInfoFromPageGO(world.Find("List")).first, -999);

    // The last page holds 5 of 10, so five additions fill it without opening a fourth.
    for (int i = 0; i < 5; ++i) pages->AddContent();
    EXPECT_EQ(PageSizes(), (std::vector<int>{10, 10, 10}));
    // AddOne and RemoveOne are requests that the pager picks up in a world step, unlike AddContent
    // and RemoveContent, which act at once. The total is now 25 + 5 + 1 = 31.
    pages->AddOne = true;
    world.Step();
    EXPECT_EQ(PageSizes(), (std::vector<int>{10, 10, 10, 1})) << "a full last page opens a new one";
    EXPECT_EQ(pages->totalCount, 31);
    pages->RemoveOne = true;
    world.Step();
    EXPECT_EQ(PageSizes(), (std::vector<int>{10, 10, 10})) << "a one-item page goes whole";
    pages->RemoveContent();
    EXPECT_EQ(PageSizes(), (std::vector<int>{10, 10, 9}));
    EXPECT_EQ(pages->totalPage, 3);
}

TEST_F(ListFillers, TwentyItemsMakeTwoPagesAndEdgesAreReported) {
    // An exact multiple of the page size must not leave an empty third page.
    pages->totalCount = 20;
    pages->DoAutoCreate();
    EXPECT_EQ(PageSizes(), (std::vector<int>{10, 10}));

    // With no pages recorded, removing only logs, but adding logs and still opens a page with one
    // item.
    pages->dictPages.clear();
    pages->RemoveContent();
    EXPECT_TRUE(engine::Log::Contains("No Created!!!"));
    pages->AddContent();
    EXPECT_TRUE(engine::Log::Contains("No Auto Create Before!!!"));
    EXPECT_EQ(PageSizes(), (std::vector<int>{1}));

    // A zero total is reported, and the page left from the previous step is dropped.
    pages->totalCount = 0;
    pages->DoAutoCreate();
    EXPECT_TRUE(engine::Log::Contains("Wrong count !!!"));
    EXPECT_TRUE(pages->dictPages.empty());
}
