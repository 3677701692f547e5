// The enemy side of the shipped HUD: the groove sizes, the boss bar's groove count, layers and trail, a
// boss keeping the target panel, the border arrows and their 20-pixel band, and the arena team bar of
// an empty team.
#include <gtest/gtest.h>

#include "battle/Enemy.h"
#include "battle/Player.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/LevelBattle.h"

using namespace VornQel;
using Id = BattleUIEvent::UIControlID;

namespace {

constexpr float kStep = 0.25f;

class EnemySide : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.Start({}, 20261229u, 1));
        level.ToGame();
        battle = level.Battle();
        level.Frame();
    }
    static engine::SceneObject* Widget(Id id) {
        return UIControlManager::Instance()->GetControl(static_cast<int>(id));
    }
    static BattleUIEvent& Event(Id id) { return *Widget(id)->GetComponent<BattleUIEvent>(); }
    static engine::ui::Sprite* Layer(int i) {
        return Widget(Id::Label_target_hp_bar)
            ->GetTransform()
            .Find("Foreground_" + std::to_string(i))
            ->GetObject()
            .GetComponent<engine::ui::Sprite>();
    }
    static engine::ui::Sprite* Trail() {
        return Widget(Id::Label_target_hp_bar)
            ->GetTransform()
            .Find("CursorBG")
            ->GetObject()
            .GetComponent<engine::ui::Sprite>();
    }
    // A boss of that hp on the computer side, shown by the HUD as the damage pipeline shows it.
    Enemy* Boss(int hp, int maxHp) {
        // The battle keeps it until it is disposed.
        Enemy* boss = battle->Own(std::make_unique<Enemy>());
        boss->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY;
        boss->isBoss = true;
        boss->enemyName = "Butcher";
        boss->id = 7001;
        boss->hpMax = maxHp;
        boss->Hp(hp);
        Widget(Id::Panel_Target)->SetActive(true);
        Event(Id::Panel_Target).SetTarget(boss);
        battle->UIVisableTarget = boss;
        return boss;
    }
    void Steps(int n) { world.Step(kStep, n); }

    engine::testing::World world;
    qeltest::LevelBattle level{world};
    GameBattle* battle = nullptr;
};

}  // namespace

TEST_F(EnemySide, GrooveSizesFollowTheTargetsMaximumHp) {
    struct Case {
        int maxHp, groove;
    };
    for (Case c : {Case{999, 300}, Case{1000, 1000}, Case{30000, 1000}, Case{30001, 10000},
                   Case{300001, 100000}, Case{3000000, 100000}, Case{3000001, 1000000}})
        EXPECT_EQ(BattleUIEvent::GrooveSizeFor(c.maxHp), c.groove) << c.maxHp;
}

TEST_F(EnemySide, ABossOf2500HpShowsTwoGroovesTheTopHalfFullAndATrailThatRefillsOnAGrooveCrossing) {
    Enemy* boss = Boss(2500, 5000);
    EXPECT_EQ(BattleUIEvent::s_statics.hpPerGroove, 1000);
    Steps(1);
    EXPECT_TRUE(engine::ui::TestDriver::IsVisible(Widget(Id::Label_target_hp_groove_num)));
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Label_target_hp_groove_num)), "X2");
    EXPECT_EQ(
        engine::ui::TestDriver::TextOf(&Widget(Id::Panel_Target)->GetTransform().Find("name")->GetObject()),
        "Butcher");
    // Layer 2 on top half full, layer 1 whole below it, the others hidden.
    EXPECT_FLOAT_EQ(Layer(2)->FillAmount(), 0.5f);
    EXPECT_EQ(Layer(2)->Depth(), 2);
    EXPECT_FLOAT_EQ(Layer(1)->FillAmount(), 1.0f);
    EXPECT_EQ(Layer(1)->Depth(), 0);
    EXPECT_FALSE(Layer(0)->GetObject().ActiveSelf());
    EXPECT_FALSE(Layer(3)->GetObject().ActiveSelf());
    // A hit to 1800: a groove lost, the trail shows it whole and drains 0.5 a second to the new fill.
    boss->Hp(1800);
    Steps(1);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Label_target_hp_groove_num)), "X1");
    EXPECT_FLOAT_EQ(Layer(1)->FillAmount(), 0.8f);
    EXPECT_NEAR(Trail()->FillAmount(), 1.0f - 0.5f * kStep, 1e-5);
    Steps(1);
    EXPECT_FLOAT_EQ(Trail()->FillAmount(), 0.8f);  // stops at the fill
    // A normal enemy's hit keeps the boss in the panel.
    Enemy* normal = battle->Own(std::make_unique<Enemy>());
    normal->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY;
    normal->id = 7002;
    normal->hpMax = 100;
    normal->Hp(100);
    Event(Id::Panel_Target).SetTarget(normal);
    EXPECT_EQ(Event(Id::Panel_Target).m_target, boss);
    // The boss dies: the panel goes 2 s later.
    boss->Hp(0);
    Steps(7);
    EXPECT_TRUE(Widget(Id::Panel_Target)->ActiveSelf());
    Steps(1);
    EXPECT_FALSE(Widget(Id::Panel_Target)->ActiveSelf());
    battle->UIVisableTarget = nullptr;
}

TEST_F(EnemySide, ArrowsPointAtEnemiesOutsideTheTwentyPixelBandAndHideWithoutEnemies) {
    BattleUIEvent& arrows = Event(Id::Panel_TargetIndicates);
    ASSERT_EQ(arrows.m_sceneObjects.size(), 30u);
    engine::Camera* camera = battle->GetCamera();
    ASSERT_NE(camera, nullptr);
    // One enemy, placed where the camera sees it at a chosen pixel.
    Enemy* enemy = Boss(500, 500);
    battle->UIVisableTarget = nullptr;
    engine::SceneObject* body = engine::SceneObject::Create("Enemy");
    enemy->Initialize(body);
    battle->AddObjToComputerList(enemy);
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    struct Case {
        float x, y;
        bool arrow;
    };
    for (Case c : {Case{19.0f, h / 2, true}, Case{21.0f, h / 2, false}, Case{w / 2, h / 2, false},
                   Case{w / 2, h - 19.0f, true}, Case{w + 300.0f, h / 2, true}}) {
        const engine::Vector3 world = camera->ScreenToWorldPoint({c.x, c.y, 10.0f});
        body->GetTransform().Position(world);
        arrows.m_iValue = 0;
        level.Frame();
        EXPECT_EQ(arrows.m_sceneObjects[0]->ActiveSelf(), c.arrow) << c.x << ", " << c.y;
        if (c.arrow) {
            // Clamped to the band: never nearer the edge than 20 pixels.
            const engine::Vector3 at = arrows.m_sceneObjects[0]->GetTransform().LocalPosition();
            const engine::Vector3 edge = Util::ScreenPointToUI({w - 20.0f, h - 20.0f, 0.0f});
            EXPECT_LE(std::abs(at.x), std::abs(edge.x) + 1e-3f);
            EXPECT_LE(std::abs(at.y), std::abs(edge.y) + 1e-3f);
        }
    }
    // No enemies left: the arrows so far are hidden.
    battle->RemoveObjFromComputerList(enemy);
    arrows.m_iValue = 0;
    level.Frame();
    EXPECT_FALSE(arrows.m_sceneObjects[0]->ActiveSelf());
}

TEST_F(EnemySide, AnArenaTeamBarOfATeamWithNoHpAtAllShowsNothingLeft) {
    // The computer side is empty before the first point wakes: nothing now, nothing at full strength.
    ASSERT_TRUE(battle->GetEnemyList().empty());
    world.RegisterResource("UI/TestTeamBar.xml", R"(<Object name="PVP_TargetTeamHpBar">
      <BattleUIEvent controlID="329"/>
      <ProgressBar foreground="@PVP_TargetTeamHpBar/Fill" value="0"/>
      <Object name="Fill"><Sprite width="200" height="10"/></Object>
    </Object>)");
    engine::SceneObject* bar = engine::Instantiate(*engine::AssetDocument::LoadTemplate("UI/TestTeamBar"));
    bar->SetActive(true);
    Steps(3);
    EXPECT_EQ(bar->GetComponent<engine::ui::ProgressBar>()->Value(), 0.0f);
}
