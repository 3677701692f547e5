// Rendering stand-ins: camera projections, main camera, renderer materials and bounds, shaders, textures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// The scene object holds the camera, so destroying that object also ends the life of the returned
// pointer.
Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler) {
    auto* o = SceneObject::Create(name);
    o->GetTransform().Position(position);
    o->GetTransform().EulerAngles(euler);
    return o->AddComponent<Camera>();
}

// Compares axis by axis, with a strict limit on each. A NaN in either vector makes its comparison
// false, so a broken projection fails the test instead of slipping through.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.z - b.z) < tolerance;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Each point goes out to screen or viewport space and back and must match within Near's tolerance.
// The cases cross both projections with full and partial viewports, so an offset or scale applied
// in one direction only shows up as a mismatch.
TEST(Camera, ProjectionsRoundTripThroughScreenAndViewport) {
    engine::testing::World world;
    struct Case {
        const char* what;
        bool orthographic;
        Rect rect;
        Vector3 position, euler;
    };
    const Case cases[] = {
        {"perspective, full screen", false, Rect(0, 0, 1, 1), {0, 2, -10}, {10, 30, 0}},
        {"perspective, right half", false, Rect(0.5f, 0, 0.5f, 1), {3, 0, 0}, {0, -90, 0}},
        {"orthographic, full screen", true, Rect(0, 0, 1, 1), {0, 20, 0}, {90, 0, 0}},
        {"orthographic, small inset", true, Rect(0.1f, 0.6f, 0.3f, 0.3f), {-4, 1, 5}, {0, 180, 15}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 0.5f, 7}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.what, c.position, c.euler);
        cam->m_orthographic = c.orthographic;
        cam->m_orthographicSize = 4;
        cam->m_rect = c.rect;
        for (const Vector3& p : points) {
            const Vector3 screen = cam->WorldToScreenPoint(p);
            EXPECT_TRUE(Near(cam->ScreenToWorldPoint(screen), p)) << c.what;
            EXPECT_TRUE(Near(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p)) << c.what;
            // z is the distance along the camera's forward.
            EXPECT_NEAR(screen.z, Vector3::Dot(p - c.position, cam->GetTransform().Forward()), 1e-3f)
                << c.what;
            // The ray through the screen point passes through the point.
            const Ray ray = cam->ScreenPointToRay(screen);
            // The dot product gives the distance along the ray to the spot nearest p, which is p
            // itself when the ray passes through it. This needs a direction of unit length: with
            // length 2 and p 3 units away, the product would be 6 and the spot 12 units out.
            const Vector3 along = ray.GetPoint(Vector3::Dot(p - ray.origin, ray.direction));
            EXPECT_TRUE(Near(along, p)) << c.what;
        }
        DestroyImmediate(&cam->GetObject());
    }
}

TEST(Camera, FrustumEdgesLandOnTheViewportEdges) {
    engine::testing::World world;
    Screen::SetSize(1000, 500);
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    cam->m_fieldOfView = 90;               // half-height = distance
    cam->m_rect = Rect(0.5f, 0, 0.5f, 1);  // 500 x 500 pixels: aspect 1
    EXPECT_EQ(cam->PixelRect(), Rect(500, 0, 500, 500));
    // A point straight ahead lands in the middle of the camera's own pixels, not of the screen:
    // 500 + 500 / 2 = 750 across and 500 / 2 = 250 up.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {750, 250, 10}));
    // At depth 10 the half-height is 10, and aspect 1 makes the half-width 10 as well, so this
    // point sits exactly in the top right corner.
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({10, 10, 10}), {1, 1, 10}));
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({-10, -10, 10}), {500, 0, 10}));

    cam->m_orthographic = true;
    cam->m_orthographicSize = 2;
    // Orthographic size is the half-height, so 2 units right and 2 down reach the edges at x = 1
    // and y = 0. Depth 5 is passed on in z but does not scale x or y.
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({2, -2, 5}), {1, 0, 5}));
    // A render target replaces the screen as the pixel space.
    cam->m_rect = Rect(0, 0, 1, 1);
    // The full rect set just before matters: the right-half rect would leave 128 x 128 of this
    // texture and an aspect of 1.
    cam->m_targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_EQ(cam->PixelRect(), Rect(0, 0, 256, 128));
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
}

TEST(Camera, DegenerateViewsStayFinite) {
    engine::testing::World world;
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    // A point behind the eye keeps a negative z; one in the eye's plane stays finite.
    EXPECT_LT(cam->WorldToScreenPoint({1, 1, -5}).z, 0.0f);
    // Perspective divides by depth, which is 0 here, so the projection has to avoid a plain
    // division.
    EXPECT_TRUE(Finite(cam->WorldToScreenPoint({1, 1, 0})));
    // No area, no field of view, no size: numbers, never NaN or infinity.
    cam->m_rect = Rect(0.3f, 0.3f, 0, 0);
    cam->m_fieldOfView = 0;
    for (bool ortho : {false, true}) {
        cam->m_orthographic = ortho;
        cam->m_orthographicSize = 0;
        // Width over height would be 0 / 0 for an empty rect, so the aspect falls back to 1.
        EXPECT_FLOAT_EQ(cam->Aspect(), 1.0f);
        EXPECT_TRUE(Finite(cam->WorldToScreenPoint({1, 2, 3})));
        EXPECT_TRUE(Finite(cam->ScreenToWorldPoint({10, 10, 3})));
        EXPECT_TRUE(Finite(cam->ScreenPointToRay({10, 10, 0}).direction));
    }
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    engine::testing::World world;
    Camera* ui = MakeCamera("UICamera", {}, {});
    Camera* first = MakeCamera("First", {}, {});
    Camera* second = MakeCamera("Second", {}, {});
    EXPECT_EQ(Camera::Main(), nullptr);
    first->GetObject().Tag("MainCamera");
    second->GetObject().Tag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    first->Enabled(false);
    EXPECT_EQ(Camera::Main(), second);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{ui, second}));
    DestroyImmediate(&second->GetObject());
    // The destroyed camera is gone without a frame in between. Of the two left, first is tagged
    // but disabled and ui is enabled but untagged, so Main finds none and the count is 1.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 1);
}

// Sharing rests on which getter is called: GetSharedMaterial hands out the loaded object itself,
// while GetMaterial first gives the renderer a copy of its own. A write through GetMaterial must
// therefore leave shared and rb as they were.
TEST(Renderer, MaterialIsCopiedOnFirstWriteSoOthersKeepTheShared) {
    engine::testing::World world;
    world.RegisterResource("Materials/Skin.xml", R"(<Material shader="Game/Skin" color="1 1 1 1">
        <Color name="_OutlineColor" value="1 0.8 0.1 1"/><Float name="_Outline" value="0.5"/></Material>)");
    world.RegisterResource("Templates/Zombie.xml", R"(<Object name="Zombie">
        <Renderer materials="Materials/Skin" boundsCenter="0 1 0" boundsSize="1 2 1"/></Object>)");
    SceneObject* a = Instantiate(*AssetDocument::LoadTemplate("Templates/Zombie"));
    SceneObject* b = Instantiate(*AssetDocument::LoadTemplate("Templates/Zombie"));
    Renderer* ra = a->GetComponent<Renderer>();
    Renderer* rb = b->GetComponent<Renderer>();
    const auto shared = Material::Load("Materials/Skin");
    EXPECT_EQ(ra->GetSharedMaterial(), shared);

    ra->GetMaterial()->m_color = Color::Red();
    EXPECT_EQ(ra->GetMaterial()->m_color, Color::Red());
    EXPECT_EQ(ra->GetMaterial(), ra->Materials().front()) << "one copy, made once";
    EXPECT_EQ(shared->m_color, Color::White());
    EXPECT_EQ(rb->GetSharedMaterial(), shared);
    EXPECT_EQ(ra->GetSharedMaterial()->GetColor("_OutlineColor"), Color(1, 0.8f, 0.1f, 1));

    // A second material appended to one renderer only (an outline pass).
    auto outline = ra->GetMaterial()->Copy();
    outline->SetFloat("_Outline", 2.0f);
    // Materials returns the renderer's own list by reference, so the push changes the renderer,
    // and SharedMaterials then reports the same two entries.
    ra->Materials().push_back(outline);
    EXPECT_EQ(ra->SharedMaterials().size(), 2u);
    EXPECT_EQ(rb->SharedMaterials().size(), 1u);

    b->GetTransform().Position({10, 0, 0});
    b->GetTransform().LocalScale({2, 2, 2});
    const Bounds box = rb->WorldBounds();
    // Scale applies before translation: centre (0, 1, 0) * 2 + (10, 0, 0) = (10, 2, 0). The size
    // is only scaled: (1, 2, 1) * 2 = (2, 4, 2).
    EXPECT_EQ(box.center, Vector3(10, 2, 0));
    EXPECT_EQ(box.Size(), Vector3(2, 4, 2));
}

TEST(Shader, FindGivesAKeyForKnownNamesOnly) {
    engine::testing::World world;
    EXPECT_TRUE(Shader::Find("Unlit/Transparent Colored"));
    EXPECT_FALSE(Shader::Find("Game/Outline"));
    EXPECT_EQ(Shader::Find("Game/Outline").Name(), "");
    world.RegisterResource("Materials/Outline.xml", R"(<Material shader="Game/Outline"/>)");
    // Loading the material is what teaches Shader the name. Doing it in this statement matters,
    // because the two sides of the comparison below may be evaluated in either order.
    ASSERT_NE(Material::Load("Materials/Outline"), nullptr);
    EXPECT_EQ(Shader::Find("Game/Outline"), Material::Load("Materials/Outline")->GetShader());
    Shader::Reset();
    EXPECT_FALSE(Shader::Find("Game/Outline"));
}

TEST(Texture, LoadsSizeDocumentsByPathAndSharesThem) {
    engine::testing::World world;
    world.RegisterResource("UI/Loading/tex/pic_loading03.xml", R"(<Texture2D width="512" height="256"/>)");
    world.RegisterResource("UI/Icons.xml", R"(<RenderTexture width="512" height="512"/>)");
    world.RegisterResource("UI/NotATexture.xml", R"(<Material shader="Diffuse"/>)");

    auto pic = Texture2D::Load("UI/Loading/tex/pic_loading03");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->m_name, "pic_loading03");
    EXPECT_EQ(pic->m_width, 512);
    EXPECT_EQ(pic->m_height, 256);
    EXPECT_EQ(Texture2D::Load("UI/Loading/tex/pic_loading03"), pic);
    EXPECT_EQ(Texture2D::Load("UI/Loading/tex/missing"), nullptr);
    EXPECT_EQ(Texture2D::Load("UI/NotATexture"), nullptr);
    EXPECT_EQ(Texture2D::Load("UI/Icons"), nullptr) << "a render texture is no 2D texture";

    auto icons = RenderTexture::Load("UI/Icons");
    ASSERT_NE(icons, nullptr);
    EXPECT_TRUE(icons->Create());
    // Only the two successful loads count; the repeated path, the missing one and the two of the
    // wrong kind add nothing.
    EXPECT_EQ(Texture::Loaded().size(), 2u);
}

TEST(Mesh, KeepsItsDataAndChecksIt) {
    Mesh quad;
    quad.m_vertices = {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}};
    quad.m_uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad.m_triangles = {0, 1, 2, 2, 3, 0};
    EXPECT_TRUE(quad.IsValid());
    EXPECT_EQ(quad.GetBounds().Size(), Vector3(2, 1, 0));
    // Index 9 points past the four vertices, and seven indices no longer divide into triangles.
    quad.m_triangles.push_back(9);
    EXPECT_FALSE(quad.IsValid());
}
