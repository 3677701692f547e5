// The table list layout: cells sized to their entries in one row or in rows of two, downwards and
// upwards, with padding; the pending layout after the frame and the callback.
#include <gtest/gtest.h>

#include <vector>

#include "GameComponents.h"
#include "engine/testing/World.h"
#include "engine/ui/Widget.h"
#include "team/UICAIDTable.h"

using namespace VornQel;

namespace {

struct TableTest : ::testing::Test {
    TableTest() {
        RegisterGameComponents();
        table = engine::SceneObject::Create("Table")->AddComponent<UICAIDTable>();
        table->padding = engine::Vector2(5.0f, 3.0f);
        // Widths and heights of A, B, C, D.
        const int sizes[][2] = {{100, 20}, {60, 40}, {40, 30}, {80, 10}};
        for (const auto& s : sizes) {
            engine::SceneObject* entry = engine::SceneObject::Create("Entry");
            auto* widget = entry->AddComponent<engine::ui::Widget>();
            widget->Width(s[0]);
            widget->Height(s[1]);
            entries.push_back(entry);
            table->Add(&entry->GetTransform(), false);
        }
        table->onReposition = [this] { ++layouts; };
    }
    engine::Vector3 At(int i) const {
        return entries[static_cast<std::size_t>(i)]->GetTransform().LocalPosition();
    }

    engine::testing::World world;
    UICAIDTable* table = nullptr;
    std::vector<engine::SceneObject*> entries;
    int layouts = 0;
};

}  // namespace

TEST_F(TableTest, CellsFollowTheirColumnsAndRowsWithPadding) {
    struct Case {
        int columns;
        UICAIDTable::Direction direction;
        std::vector<std::pair<float, float>> at;  // A, B, C, D
    };
    using D = UICAIDTable::Direction;
    const Case cases[] = {
        // One row: each column as wide as its entry plus 2 x 5; every entry centred on the row of height 40.
        {0, D::Down, {{55, -23}, {145, -23}, {205, -23}, {275, -23}}},
        // Rows of two: columns 100 and 80 wide, the second row 40 + 2 x 3 below the first.
        {2, D::Down, {{55, -23}, {155, -23}, {55, -64}, {155, -64}}},
        {2, D::Up, {{55, -3}, {155, 17}, {55, 58}, {155, 38}}},
    };
    world.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns * 10 + static_cast<int>(c.direction));
        table->columns = c.columns;
        table->direction = c.direction;
        table->Reposition();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(At(i).x, c.at[static_cast<std::size_t>(i)].first) << i;
            EXPECT_FLOAT_EQ(At(i).y, c.at[static_cast<std::size_t>(i)].second) << i;
        }
    }
}

TEST_F(TableTest, APendingLayoutRunsOnceAfterTheFrameAndCallsBack) {
    table->Reposition();  // before the start: only marked
    EXPECT_EQ(layouts, 0);
    world.Step();
    EXPECT_EQ(layouts, 1);
    EXPECT_FLOAT_EQ(At(1).x, 145.0f);
    table->repositionNow = true;
    world.Step();
    EXPECT_EQ(layouts, 2);
    world.Step();
    EXPECT_EQ(layouts, 2);
    EXPECT_FALSE(table->repositionNow);
}
