// The level's cell grid and the tiled floor mesh, both read from a scene document.
#include <gtest/gtest.h>

#include "battle/GameBuildingCell.h"
#include "battle/GameScene.h"
#include "engine/render/Renderer.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;

namespace {

class SceneGrid : public qeltest::BattleFixture {
protected:
    // The grid is placed at (4, 2, 4) on purpose, away from where it belongs, so the test can see
    // that it moves itself.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneDocument("Grid", R"(<Scene>
  <Object name="Grid" position="4 2 4"><GameScene basePosition="2 0 3"/></Object>
  <Object name="Floor">
    <Renderer/>
    <GameBuildingCell textureSize="256 128" textureFrame="0 0 128 64" cellCountX="2" cellCountY="1"/>
  </Object>
</Scene>)"));
        world.Step(0.1f, 1);
    }
};

}  // namespace

// Cells are one unit wide and are counted from basePosition (2, 0, 3), with world z giving the
// cell's y.
TEST_F(SceneGrid, CellsCountFromTheBaseAndTheGridSitsJustUnderTheGround) {
    GameScene* grid = GameScene::Instance();
    ASSERT_NE(grid, nullptr);
    const engine::Vector3 at = grid->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, -0.0001f);
    struct Case {
        engine::Vector3 p;
        int x, y;
    };
    // The index is rounded down, not toward zero: x 1.5 lies 0.5 before the base and gives -1,
    // while 41.9 gives 39. The height of 5 in the third case has no effect.
    for (Case c : {Case{{1.5f, 0, 3}, -1, 0}, Case{{2, 0, 3}, 0, 0}, Case{{41.9f, 5, 2.9f}, 39, -1},
                   Case{{2.999f, 0, 4.5f}, 0, 1}}) {
        EXPECT_EQ(grid->GetPositionCellX(c.p), c.x) << c.p.x;
        EXPECT_EQ(grid->GetPositionCellY(c.p), c.y) << c.p.z;
    }
    // The result is the cell's low corner, not its centre: 2 + 3 = 5 and 3 + 4 = 7.
    const engine::Vector3 cell = grid->GetCellPosition(3, 4);
    EXPECT_FLOAT_EQ(cell.x, 5.0f);
    EXPECT_FLOAT_EQ(cell.y, -0.29f);
    EXPECT_FLOAT_EQ(cell.z, 7.0f);
}

TEST_F(SceneGrid, ATwoByOneFloorMirrorsItsFrameFromCellToCell) {
    auto* floor = world.Find("Floor")->GetComponent<GameBuildingCell>();
    ASSERT_NE(floor->m_mesh, nullptr);
    const engine::Mesh& mesh = *floor->m_mesh;
    EXPECT_TRUE(mesh.IsValid());
    // Neighbouring cells share their corners: (2 + 1) * (1 + 1) = 6 vertices, numbered 0 to 2
    // along the near row and 3 to 5 along the far one.
    ASSERT_EQ(mesh.VertexCount(), 6);
    // Two triangles per cell, all wound the same way; swapping two indices would turn a triangle's
    // face over.
    EXPECT_EQ(mesh.m_triangles, (std::vector<int>{3, 4, 1, 3, 1, 0, 4, 5, 2, 4, 2, 1}));
    // Frame (0, 0, 128, 64) of a 256 x 128 texture: u 0 to 0.5, v 0.5 to 1.
    const std::vector<engine::Vector2> uv = {{0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {0, 1}};
    // Along a row u runs 0, 0.5, 0, so the second cell shows the frame mirrored and the shared
    // edge has no seam. The frame is measured from the texture's top, which puts its lower edge at
    // v = 1 - 64 / 128 = 0.5.
    for (int v = 0; v < 6; ++v) {
        EXPECT_FLOAT_EQ(mesh.m_uv[v].x, uv[v].x) << v;
        EXPECT_FLOAT_EQ(mesh.m_uv[v].y, uv[v].y) << v;
    }
    EXPECT_FLOAT_EQ(mesh.m_vertices[5].x, 2.0f);
    EXPECT_FLOAT_EQ(mesh.m_vertices[5].z, 1.0f);
    EXPECT_FLOAT_EQ(mesh.m_colors[4].a, 1.0f);
}
