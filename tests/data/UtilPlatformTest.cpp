// Ray-hit ordering, screen-to-UI conversion and the small platform calls of Util.
#include <gtest/gtest.h>

#include "battle/GameBattle.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "engine/input/Input.h"
#include "engine/services/Movie.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

// Exercises Util's static helpers inside a World that each test creates before any scene object.
// HitOn places an object and sets the hit distance independently, so the two can contradict each
// other. The other tests feed in a screen size, an intro movie request or a registered resource,
// and read back what Util made of it.
engine::RaycastHit HitOn(const char* name, engine::Vector3 position, float distance) {
    auto* o = engine::SceneObject::Create(name);
    o->GetTransform().Position(position);
    engine::RaycastHit hit;
    hit.collider = o->AddComponent<engine::Collider>();
    hit.distance = distance;
    return hit;
}

}  // namespace

TEST(UtilHits, OrderByTheColliderObjectNotTheHitPoint) {
    engine::testing::World world;
    // The hit distances disagree with the object positions on purpose: objects decide.
    std::vector<engine::RaycastHit> hits = {HitOn("far", {0, 0, 9}, 1), HitOn("tieA", {0, 0, 3}, 5),
                                            HitOn("tieB", {3, 0, 0}, 2), HitOn("near", {0, 0, 1}, 8)};
    engine::RaycastHit first;
    // "near" has the largest reported distance, 8, but its object is only 1 away from the origin.
    EXPECT_TRUE(Util::RaycastHitFirstTarget(hits, {0, 0, 0}, first));
    EXPECT_EQ(first.Object()->Name(), "near");
    // Just the ties: both objects are 3 away, and falling back on the hit distances 5 and 2 would
    // pick tieB.
    EXPECT_TRUE(Util::RaycastHitFirstTarget(std::span(hits).subspan(1, 2), {0, 0, 0}, first));
    EXPECT_EQ(first.Object()->Name(), "tieA");  // equal distances keep the earlier hit
    // No hits: the result is false and the previous tieA is cleared from the output.
    EXPECT_FALSE(Util::RaycastHitFirstTarget({}, {0, 0, 0}, first));
    EXPECT_EQ(first.collider, nullptr);

    // The comparison takes only two hits, so the point they are measured from must be set here
    // before sorting.
    Util::s_statics.compareRaycastHitPosition = {0, 0, 0};
    Util::SortHitListFromNearToFar(hits);
    std::vector<std::string> order;
    for (auto& h : hits) order.push_back(h.Object()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"near", "tieA", "tieB", "far"}));
    // After the sort these are tieA and tieB, which compare as equal.
    EXPECT_EQ(Util::CompareRaycastHit(hits[1], hits[2]), 0);
}

TEST(UtilScreen, ScreenPointToUICentresAndScales) {
    engine::testing::World world;
    struct Case {
        int width, height;
        bool inBattle;
        engine::Vector3 point, expected;
    };
    // Row one: 1137 / 2 gives 568, so x becomes 0 and not -0.5, and z passes through. Row three:
    // 64 * 768 / 640 = 76.8. Row four: 100 * 768 / 1536 = 50.
    const Case cases[] = {
        {1137, 640, false, {568, 320, 2}, {0, 0, 2}},  // odd width: the half is rounded down
        {1137, 640, false, {569, 330, 0}, {1, 10, 0}},
        {1136, 640, true, {568 + 64, 320, 0}, {76.8f, 0, 0}},   // in battle: scaled to 768 rows
        {2048, 1536, false, {1024 + 100, 768, 0}, {50, 0, 0}},  // taller than 768: scaled
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::SceneObject* battle = nullptr;
        if (c.inBattle) battle = engine::SceneObject::Create("Battle"), battle->AddComponent<GameBattle>();
        engine::Vector3 ui = Util::ScreenPointToUI(c.point);
        EXPECT_NEAR(ui.x, c.expected.x, 1e-4);
        EXPECT_NEAR(ui.y, c.expected.y, 1e-4);
        EXPECT_FLOAT_EQ(ui.z, c.expected.z);
        // Removed at once, as no frame runs here to sweep it; the next case must start out of
        // battle.
        if (battle) engine::DestroyImmediate(battle);
        EXPECT_EQ(GameBattle::Instance(), nullptr);
    }
}

TEST(UtilPlatform, IntroMovieAndEquipmentIcons) {
    engine::testing::World world;
    // Set beforehand so that the clearing done by PlayCG shows.
    UIConstant::s_statics.bNeedLoseConnect = true;
    Util::PlayCG(true);
    EXPECT_FALSE(UIConstant::s_statics.bNeedLoseConnect);
    EXPECT_EQ(engine::Movie::LastPlayed(), "squad1.mp4");
    EXPECT_EQ(engine::Movie::LastMode(), engine::Movie::ControlMode::Hidden);
    Util::PlayCG(false);
    EXPECT_EQ(engine::Movie::LastMode(), engine::Movie::ControlMode::CancelOnInput);

    world.RegisterResource(
        "EquipMaterial/helmet_01.xml",
        R"(<Material shader="Unlit/Transparent" color="1 0.5 0 1"><Float name="_Cutoff" value="0.25"/>
                              <Texture name="_MainTex" path="UI/Equip/helmet_01"/></Material>)");
    // The bare icon name is resolved to the document registered under EquipMaterial, with its
    // extension.
    auto m = Util::LoadEquipIconMaterial("helmet_01");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_shader, "Unlit/Transparent");
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(m->m_textures.at("_MainTex"), "UI/Equip/helmet_01");
    EXPECT_EQ(Util::LoadEquipIconMaterial("missing"), nullptr);
    // Changing a copy must not reach the material that later loads return.
    auto copy = m->Copy();
    copy->m_color = engine::Color(0, 0, 0, 1);
    EXPECT_EQ(Util::LoadEquipIconMaterial("helmet_01")->m_color, engine::Color(1, 0.5f, 0, 1));
}
