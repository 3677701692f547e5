// The grid list layout: lines of maxPerLine cells in both arrangements, inactive entries with and
// without hideInactive, and a layout asked for before the start.
#include <gtest/gtest.h>

#include <vector>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "team/UICAIDGrid.h"

using namespace VornQel;

namespace {

// The fixture builds a grid of 100 by 50 cells, three to a line, and lists seven entries in it.
// The constructor lays nothing out: a test either steps the world first and then calls Reposition,
// or relies on the layout that waits for the start.
struct GridTest : ::testing::Test {
    GridTest() {
        RegisterGameComponents();
        grid = engine::SceneObject::Create("Grid")->AddComponent<UICAIDGrid>();
        grid->cellWidth = 100.0f;
        grid->cellHeight = 50.0f;
        grid->maxPerLine = 3;
        for (int i = 0; i < 7; ++i) {
            engine::SceneObject* entry = engine::SceneObject::Create("Entry" + std::to_string(i));
            entries.push_back(entry);
            grid->Add(&entry->GetTransform(), false);
        }
    }
    engine::Vector3 At(int i) const {
        return entries[static_cast<std::size_t>(i)]->GetTransform().LocalPosition();
    }

    // As a member, the world is constructed before the constructor body runs, so it exists by the
    // time the body creates the scene objects.
    engine::testing::World world;
    UICAIDGrid* grid = nullptr;
    std::vector<engine::SceneObject*> entries;
};

}  // namespace

TEST_F(GridTest, SevenEntriesFillLinesOfThreeInBothArrangements) {
    struct Case {
        UICAIDGrid::Arrangement arrangement;
        int inactive;  // -1 none
        bool hideInactive;
        std::vector<std::pair<float, float>> cells;  // of the active entries, in list order
    };
    using A = UICAIDGrid::Arrangement;
    const Case cases[] = {
        {A::Horizontal, -1, true, {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}, {200, -50}, {0, -100}}},
        {A::Vertical, -1, true, {{0, 0}, {0, -50}, {0, -100}, {100, 0}, {100, -50}, {100, -100}, {200, 0}}},
        // Entry 1 inactive: no gap with hideInactive, its own cell without.
        {A::Horizontal, 1, true, {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}, {200, -50}}},
        {A::Horizontal, 1, false, {{0, 0}, {200, 0}, {0, -50}, {100, -50}, {200, -50}, {0, -100}}},
    };
    // Without this step Reposition would only mark the layout as pending, and the positions read
    // right after it would still be the old ones.
    world.Step();  // the grid starts
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrangement) * 10 + c.inactive);
        for (int i = 0; i < 7; ++i) {
            entries[static_cast<std::size_t>(i)]->SetActive(i != c.inactive);
            // The odd x and y keep a position left by the previous case from passing as a new one;
            // the z of 7 must survive the layout.
            entries[static_cast<std::size_t>(i)]->GetTransform().LocalPosition({999, 999, 7});
        }
        grid->arrangement = c.arrangement;
        grid->hideInactive = c.hideInactive;
        grid->Reposition();
        // Here k counts active entries while i walks the whole list. With entry 1 inactive, entry
        // 2 is k = 1 and is expected at x 100 with hideInactive, at 200 without.
        std::size_t k = 0;
        for (int i = 0; i < 7; ++i) {
            if (i == c.inactive) continue;
            ASSERT_LT(k, c.cells.size());
            EXPECT_FLOAT_EQ(At(i).x, c.cells[k].first) << i;
            EXPECT_FLOAT_EQ(At(i).y, c.cells[k].second) << i;
            EXPECT_FLOAT_EQ(At(i).z, 7.0f);
            ++k;
        }
    }
}

TEST_F(GridTest, ALayoutBeforeTheStartWaitsForItAndAPendingOneRunsOnce) {
    grid->Reposition();
    EXPECT_TRUE(grid->repositionNow);
    EXPECT_FLOAT_EQ(At(4).x, 0.0f);
    world.Step();
    EXPECT_FLOAT_EQ(At(4).x, 100.0f);
    EXPECT_FLOAT_EQ(At(4).y, -50.0f);
    EXPECT_FALSE(grid->repositionNow);
    // Children added to the object by other means take no cell.
    engine::SceneObject* stray = engine::SceneObject::Create("Stray", &grid->GetObject());
    stray->GetTransform().LocalPosition({5, 5, 0});
    // A layout is requested so that the unchanged place of the stray shows it was passed over, not
    // that no layout ran.
    grid->repositionNow = true;
    world.Step();
    EXPECT_FLOAT_EQ(stray->GetTransform().LocalPosition().x, 5.0f);
    EXPECT_FALSE(grid->repositionNow);
}
