// The HUD registry: the first registration of an id wins, an unknown id answers none with the error
// line, and the pool of 30 enemy HP bars hands out only inactive bars.
#include <gtest/gtest.h>

#include "battle_ui/UIControlManager.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

using namespace VornQel;

namespace {

struct Registry : ::testing::Test {
    engine::testing::World world;
    UIControlManager& registry = *UIControlManager::Instance();
    void SetUp() override { registry.Clear(); }
    void TearDown() override { registry.Clear(); }
};

}  // namespace

TEST_F(Registry, TheFirstRegistrationWinsAndAnUnknownIdAnswersNone) {
    engine::SceneObject* first = engine::SceneObject::Create("PanelA");
    engine::SceneObject* second = engine::SceneObject::Create("PanelB");
    registry.AddControl(21, first);
    registry.AddControl(21, second);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning,
                                      "---------AddControl already exist. id : 21 PanelB"));
    EXPECT_EQ(registry.GetControl(21), first);

    EXPECT_EQ(registry.GetControl(BattleUIEvent::UIControlID::Panel_GameWin), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "ERROR!!! ------------- GetControl: 115"));

    registry.Clear();
    EXPECT_EQ(registry.GetControl(21), nullptr);
    registry.AddControl(21, second);  // a new battle registers afresh
    EXPECT_EQ(registry.GetControl(21), second);
}

TEST_F(Registry, TheHpBarPoolHoldsThirtyAndTheThirtyFirstRequestGetsNone) {
    EXPECT_EQ(registry.GetEnemyHpBarFromBuffer(), nullptr);  // no pool yet
    std::vector<engine::SceneObject*> bars;
    for (int i = 0; i < 31; ++i) {
        engine::SceneObject* bar = engine::SceneObject::Create("EnemyHpBar" + std::to_string(i));
        bar->SetActive(false);
        bars.push_back(bar);
        registry.AddEnemyHpBarToBuffer(bar);
    }
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject* bar = registry.GetEnemyHpBarFromBuffer();
        ASSERT_NE(bar, nullptr) << i;
        EXPECT_NE(bar, bars[30]);  // the 31st bar never joined
        bar->SetActive(true);      // shown over its enemy
    }
    EXPECT_EQ(registry.GetEnemyHpBarFromBuffer(), nullptr);
    bars[7]->SetActive(false);
    EXPECT_EQ(registry.GetEnemyHpBarFromBuffer(), bars[7]);

    const engine::Ref<engine::SceneObject> pooled(bars[0]), outside(bars[30]);
    registry.Clear();  // the pool's bars go with it
    world.Step();
    EXPECT_EQ(registry.GetEnemyHpBarFromBuffer(), nullptr);
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(outside);
}
