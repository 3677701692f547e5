// The icon camera: its grid of cells over the render texture, the texture rectangle of each cell, the
// holders of the cells and the single picture of Render(true).
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "battle/Player.h"
#include "engine/assets/AssetDocument.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "ui/IconRenderCamera.h"

using namespace VornQel;

namespace {

// The fixture sets up a camera with an IconRenderCamera that draws into a 512 x 512 texture with
// icons of 100 x 200. The tests go from the division into cells, through placing models in them by
// index, to when the camera draws. The texture is registered before the scene that refers to it,
// because the cell count depends on its size.
struct IconCamera : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        world.RegisterResource("Tex/Icons.xml", R"(<RenderTexture width="512" height="512"/>)");
        ASSERT_TRUE(world.LoadSceneDocument("Icons", R"(<Scene>
            <Object name="IconCamera" layer="24">
              <Camera/><IconRenderCamera texture="Tex/Icons" iconSize="100 200"/>
            </Object></Scene>)"));
        icons = world.Find("IconCamera")->GetComponent<IconRenderCamera>();
        ASSERT_NE(icons, nullptr);
    }
    engine::testing::World world;
    IconRenderCamera* icons = nullptr;
};

}  // namespace

TEST_F(IconCamera, DividesTheTextureIntoCellsFromTheTopLeftWithAHalfHeightOrthographicView) {
    // Each cell is two pixels larger than the icon both ways, so 512 / 102 gives 5 columns and 512
    // / 202 gives 2 rows, with the remainder unused.
    ASSERT_EQ(icons->AnchorNum(), 10) << "5 columns of 102 and 2 rows of 202 pixels";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(icons->anchors[static_cast<std::size_t>(i)]->Name(), "Anchor" + std::to_string(i));
    const engine::Camera& camera = *icons->camr;
    EXPECT_TRUE(camera.m_orthographic);
    // The orthographic size is half the texture height, 512 / 2, which makes one world unit equal
    // one pixel.
    EXPECT_FLOAT_EQ(camera.m_orthographicSize, 256.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    EXPECT_EQ(camera.m_targetTexture, icons->Texture());
    EXPECT_EQ(icons->IndexIsVaild(9), true);
    EXPECT_EQ(icons->IndexIsVaild(10), false);
    EXPECT_EQ(icons->IndexIsVaild(-1), false);

    // Cell centres in texture pixels (origin bottom left): cell 0 top left, cell 5 starts the second row.
    struct Case {
        int index;
        // Cell 0 is centred half a cell from the top left: x = 102 / 2 = 51 and y = 512 - 101 =
        // 411. Cell 4 lies four columns on, at 51 + 408 = 459, and cell 5 one row down, at 411 -
        // 202 = 209.
        float centreX, centreY;
    } cases[] = {{0, 51, 411}, {4, 459, 411}, {5, 51, 209}, {9, 459, 209}};
    for (const Case& c : cases) {
        engine::Rect uv;
        ASSERT_TRUE(icons->GetUV(c.index, uv)) << c.index;
        // The rectangle covers the icon without the cell's margin, so cell 0 starts at (51 - 50) /
        // 512.
        EXPECT_NEAR(uv.x, (c.centreX - 50) / 512, 1e-4) << c.index;
        EXPECT_NEAR(uv.y, (c.centreY - 100) / 512, 1e-4) << c.index;
        EXPECT_NEAR(uv.width, 100.0f / 512, 1e-6) << c.index;
        EXPECT_NEAR(uv.height, 200.0f / 512, 1e-6) << c.index;
    }
    engine::Rect untouched(1, 2, 3, 4);
    EXPECT_FALSE(icons->GetUV(10, untouched));
}

TEST_F(IconCamera, CellsHoldOneModelEachOnTheCamerasLayer) {
    EXPECT_EQ(icons->GetEmptyIndex(), 0);
    engine::SceneObject* model = engine::SceneObject::Create("Hero");
    // The model starts off centre so that the test can see Set move it to the middle of its
    // holder.
    model->GetTransform().LocalPosition({5, 6, 7});
    engine::SceneObject* body = engine::SceneObject::Create("Body", model);
    body->AddComponent<engine::Renderer>();
    engine::SceneObject* bone = engine::SceneObject::Create("Bone", model);
    icons->Set(0, model);
    EXPECT_EQ(icons->GetEmptyIndex(), 1);
    engine::SceneObject* holder = icons->Get(0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "anchor");
    EXPECT_EQ(model->Parent(), holder);
    EXPECT_EQ(model->GetTransform().LocalPosition(), engine::Vector3::Zero());
    // The model's root takes the camera's layer although it has no renderer; below it, only the
    // part with a renderer does.
    EXPECT_EQ(model->Layer(), 24);
    EXPECT_EQ(body->Layer(), 24);
    EXPECT_EQ(bone->Layer(), 0) << "only what renders takes the layer";

    icons->Set(3, engine::SceneObject::Create("Other"));
    // Index 42 is past the last cell, so nothing is stored and Get(42) returns null.
    icons->Set(42, engine::SceneObject::Create("Lost"));
    icons->Clear(3);
    EXPECT_TRUE(icons->IsEmpty(0));
    EXPECT_FALSE(icons->IsEmpty(3));
    EXPECT_NE(icons->Get(0), nullptr) << "a cleared cell keeps a fresh holder";
    // Clear swaps the content for a new holder and the cell still counts as taken; Remove takes
    // the holder away too and frees the cell.
    icons->Remove(3);
    EXPECT_TRUE(icons->IsEmpty(3));
    EXPECT_EQ(icons->Get(42), nullptr);
}

TEST_F(IconCamera, RenderWithAutoCloseTakesExactlyOneMorePicture) {
    engine::Camera& camera = *icons->camr;
    // With the camera off, the count taken after this step is a steady baseline.
    camera.Enabled(false);
    world.Step();
    const int before = icons->Texture()->m_renderCount;
    icons->Render(true);
    // Four steps give time for four pictures, but the camera switches itself off after the first.
    world.Step(1.0f / 30, 4);
    EXPECT_EQ(icons->Texture()->m_renderCount, before + 1);
    EXPECT_FALSE(camera.Enabled());

    icons->Render(false);
    world.Step(1.0f / 30, 3);
    // One picture from before and one for each of the three steps make four, and the camera stays
    // on.
    EXPECT_EQ(icons->Texture()->m_renderCount, before + 4);
    EXPECT_TRUE(camera.Enabled());
}

TEST(ShippedHeroIcons, HaveACellForEveryHeroIndex) {
    engine::testing::World world;
    RegisterGameComponents();
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("UI/HeroIcons/HeroIconCamera");
    ASSERT_NE(templ, nullptr);
    engine::SceneObject* copy = engine::Instantiate(*templ);
    IconRenderCamera* icons = copy->GetComponent<IconRenderCamera>();
    ASSERT_NE(icons, nullptr);
    // A hero's type number serves directly as the cell index. Larger icons or a smaller texture in
    // the shipped template mean fewer cells and can push this index out of range.
    EXPECT_TRUE(icons->IndexIsVaild(static_cast<int>(Player::CharacterType::Shepard)));
}
