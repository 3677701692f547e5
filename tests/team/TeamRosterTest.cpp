// The hero roster in the team scene: which heroes get items and what their names carry, the labels of
// an item, the columns counted as in view, the rest distance of the visibility check, and the lazy
// models made one second late under busy id 0 in the cells of their hero indices.
#include <gtest/gtest.h>

#include "TeamScreenSupport.h"
#include "engine/ui/SpringPanel.h"

using namespace VornQel;
using IS = Defined::ItemState;

namespace {

struct RosterTest : qeltest::TeamScreenTest {
    // The player's roster replaced on the client: hero 1 leads, the others (without records unless
    // named in the hero table) follow in list order.
    void Heroes(const std::vector<std::pair<int, int>>& indexAndLevel) {
        std::vector<std::shared_ptr<PlayerData>> heroes;
        for (auto [index, level] : indexAndLevel) {
            auto hero = std::make_shared<PlayerData>();
            hero->heroIndex = index;
            hero->unlockNeedTeamLevel = level;
            hero->state = IS::Available;
            heroes.push_back(hero);
        }
        Save().m_heroes = heroes;
        Save().GetTeamSiteData(0).playerData = heroes.front();
        heroes.front()->siteNum = 0;
        for (int i = 1; i < 5; ++i) Save().GetTeamSiteData(i).playerData = nullptr;
    }
    engine::SceneObject& Strip() { return Roster().scrollView->GetObject(); }
    void MoveStrip(float x) {
        engine::ui::SpringPanel::Stop(Strip());
        engine::Vector3 p = Strip().GetTransform().LocalPosition();
        Strip().GetTransform().LocalPosition({x, p.y, p.z});
    }
};

}  // namespace

TEST_F(RosterTest, HiddenAndRepeatedHeroesGetNoItemAndItemsKeepTheirListPosition) {
    Heroes({{1, 1}, {9, UtilUIStandbyPlayersInfo::kHiddenHeroLevel}, {7, 1}, {7, 2}});
    Open();
    EXPECT_EQ(Roster().lsSortOrder, std::vector<int>({1, 7}));
    EXPECT_EQ(Roster().GetPlayerInfoById(9), nullptr);
    EXPECT_EQ(Roster().GetPlayerInfoById(7)->go->Name(), "Hero00002");
    EXPECT_EQ(Roster().GetPlayerInfoById(7)->data->UNLOCKLEVEL(), 1);  // the first of the repeated ones
    EXPECT_EQ(Roster().GetPlayerInfoById(1)->go->Name(), "Hero00000");
}

TEST_F(RosterTest, AnItemShowsItsStateCostAndLevel) {
    Open();
    struct Case {
        IS state;
        int level, cost, combat, site;
        const char* tag;  // the tag shown
        const char* label;
        const char* text;
    };
    const Case cases[] = {
        {IS::Locked, 7, 0, 0, -1, "Locked", "Locked/Label", "UNLOCK AT TEAM LEVEL 7"},
        {IS::Locked, UtilUIStandbyPlayersInfo::kComingSoonLevel, 0, 0, -1, "Locked", "Locked/Label",
         "coming soon"},
        {IS::Purchase, 1, 1234, 0, -1, "ForSale", "ForSale/Cost", "1,234"},
        {IS::Purchase, 1, 0, 0, -1, "ForSale", "ForSale/Cost", ""},
        {IS::Available, 1, 0, 1500, 2, "Combat", "Combat/Label", "1,500"},
    };
    std::shared_ptr<PlayerData> hero = Save().GetPlayerData(9);
    engine::SceneObject* item = Roster().GetPlayerInfoById(9)->go.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hero->state = c.state;
        hero->unlockNeedTeamLevel = c.level;
        hero->unlockCost = c.cost;
        hero->combat = c.combat;
        hero->siteNum = c.site;
        Roster().UpdateBaseUI(9, false);
        for (const char* tag : {"Locked", "ForSale", "Combat"})
            EXPECT_EQ(item->GetTransform().Find(tag)->GetObject().ActiveSelf(), std::string(tag) == c.tag)
                << tag;
        EXPECT_EQ(engine::ui::TestDriver::TextOf(&item->GetTransform().Find(c.label)->GetObject()), c.text);
        EXPECT_EQ(item->GetTransform().Find("InTeam")->GetObject().ActiveSelf(), c.site != -1);
        const auto* icon = item->GetTransform().Find("Icon")->GetObject().GetComponent<engine::ui::Texture>();
        EXPECT_EQ(icon->m_shader.Name(), c.state == IS::Locked
                                             ? UtilUIStandbyPlayerAppearance::kGrayShader
                                             : UtilUIStandbyPlayerAppearance::kColourShader);
    }
}

TEST_F(RosterTest, TheColumnsInViewFollowTheStripPosition) {
    Heroes({{1, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}});
    Open();
    ASSERT_FLOAT_EQ(Roster().grid->m_cellWidth, 200.0f);
    ASSERT_FLOAT_EQ(Roster().scrollView->ViewRect().width, 1000.0f);
    struct Case {
        float x;
        std::vector<int> heroes;
    };
    const Case cases[] = {
        {0.0f, {1, 10, 11, 12, 13, 14}},      // columns 0 to 5: end is 1000 / 200 + 1
        {100.0f, {1, 10, 11, 12, 13, 14}},    // right of the start counts from column 0
        {-450.0f, {11, 12, 13, 14, 15, 16}},  // columns 2 to 7
        {-2000.0f, {}},                       // past the last column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        MoveStrip(c.x);
        EXPECT_EQ(Roster().CheckIsVisablPlayersAppearance(), c.heroes);
    }
}

TEST_F(RosterTest, ModelsComeOnlyAfterMoreThanThreeUnitsAndShowASecondLater) {
    // Hero 9 has a record and comes into view far along the strip; 11 to 18 have none.
    Heroes({{1, 1}, {7, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {9, 1}, {18, 1}});
    Open();
    // The visible heroes' models sit in the cells of their hero indices.
    EXPECT_TRUE(Roster().m_modelManagerScript->dictModelInfos.count(1));
    EXPECT_EQ(Roster().GetPlayerInfoById(1)->data->MODELGO(), Roster().m_modelManagerScript->GetModel(1));
    EXPECT_EQ(Roster().nowSelectStoreItemIndex, 1);
    auto halo = [&](int hero) {
        return Roster().GetPlayerInfoById(hero)->data->MODELGO()->GetTransform().Find("SelectHalo(Clone)") !=
               nullptr;
    };
    EXPECT_TRUE(halo(1));
    Roster().SelectPlayer(7);
    EXPECT_FALSE(halo(1));
    EXPECT_TRUE(halo(7));

    MoveStrip(0.0f);
    Roster().HandleScrollViewDragFinishEvent();
    ASSERT_TRUE(Settle());
    MoveStrip(-3.0f);
    Roster().HandleScrollViewDragFinishEvent();
    EXPECT_FLOAT_EQ(Roster().lastScrollViewPosition.x, 0.0f);
    EXPECT_TRUE(Idle());

    MoveStrip(-1300.0f);
    Roster().HandleScrollViewDragFinishEvent();
    EXPECT_FLOAT_EQ(Roster().lastScrollViewPosition.x, -1300.0f);
    EXPECT_EQ(Dialog().blockIds, std::vector<int>({UtilUIStandbyPlayersInfo::kModelBusyId}));
    for (int i = 0; i < 9; ++i) world.Step(0.1f);
    EXPECT_FALSE(Idle());
    world.Step(0.1f);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Roster().m_modelManagerScript->dictModelInfos.count(9));

    // In view now: hero 9, whose model is made, and heroes without a record, who get none: no wait.
    MoveStrip(-1000.0f);
    Roster().HandleScrollViewDragFinishEvent();
    EXPECT_FLOAT_EQ(Roster().lastScrollViewPosition.x, -1000.0f);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Roster().m_modelManagerScript->dictModelInfos.count(14));
    EXPECT_FLOAT_EQ(Roster().GetPlayerInfoById(14)->ui->m_widget->Alpha(), 1.0f);  // shown at once
}
