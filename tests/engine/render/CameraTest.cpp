// The pictures cameras render: one per frame while enabled and active, counted into a target texture.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/World.h"

using namespace engine;

TEST(CameraPictures, OnePerFrameWhileEnabledAndActiveAlsoIntoTheTargetTexture) {
    engine::testing::World world;
    SceneObject* object = SceneObject::Create("IconCamera");
    Camera* camera = object->AddComponent<Camera>();
    auto texture = std::make_shared<RenderTexture>(64, 64);
    camera->m_targetTexture = texture;
    world.Step(1.0f / 30, 3);
    EXPECT_EQ(camera->RenderedFrames(), 3);
    EXPECT_EQ(texture->m_renderCount, 3);
    camera->Enabled(false);
    world.Step(1.0f / 30, 2);
    camera->Enabled(true);
    object->SetActive(false);
    world.Step(1.0f / 30, 2);
    EXPECT_EQ(camera->RenderedFrames(), 3);
    EXPECT_EQ(texture->m_renderCount, 3);
}
