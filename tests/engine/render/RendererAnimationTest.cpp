// Animation curves reach the materials of an object's renderer, and only that renderer's copies.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

using namespace engine;

TEST(RendererAnimation, ColourCurvesFadeTheRenderersOwnMaterial) {
    engine::testing::World world;
    auto shared = std::make_shared<Material>();
    shared->m_color = Color(1, 1, 1, 1);

    auto* o = SceneObject::Create("Flash");
    auto* renderer = o->AddComponent<Renderer>();
    renderer->SharedMaterials({shared});
    auto clip = std::make_shared<AnimationClip>("Fade", 1.0f, WrapMode::ClampForever);
    AnimationCurve alpha;
    alpha.AddKey(0.0f, 1.0f);
    alpha.AddKey(1.0f, 0.0f);
    clip->SetCurve("", "_Color.a", alpha);
    auto* anim = o->AddComponent<Animation>();
    anim->AddClip(clip, "Fade");
    ASSERT_TRUE(anim->Play("Fade"));

    world.Step(0.25f, 5);  // past the end: the clip holds its last value
    EXPECT_NEAR(renderer->Materials().front()->m_color.a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shared->m_color.a, 1.0f);  // the shared original is untouched
}
