// The drop-box count-down: shown when a room's window opens, its text and blink, hidden at the end.
#include <gtest/gtest.h>

#include "battle/EnemySpawnManager.h"
#include "battle/EnemySpawnPoint.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/LevelDropData.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;

namespace {

// Puts a count-down widget, a spawn manager and one switched-off door point into a started battle.
// The tests call the manager's chain methods themselves, step the clock and read the outcome off
// the widget.
class DropboxCountDown : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        DataCenter::Save().selectLevelDropData(std::make_shared<LevelDropData>());  // a 60 s window
        manager = engine::SceneObject::Create("EnemySpawnManager")->AddComponent<EnemySpawnManager>();
        widget = engine::SceneObject::Create("DropBox")->AddComponent<UtilUIBattleDropboxManager>();
        engine::SceneObject* p = engine::SceneObject::Create("Main");
        point = p->AddComponent<EnemySpawnPointMain>();
        point->openDoor = engine::SceneObject::Create("Door");
        point->Enabled(false);  // driven by hand here
        manager->StartChain(*point);
    }
    bool Shown() const { return widget->GetObject().ActiveSelf(); }

    EnemySpawnManager* manager = nullptr;
    UtilUIBattleDropboxManager* widget = nullptr;
    EnemySpawnPointMain* point = nullptr;
};

}  // namespace

TEST_F(DropboxCountDown, ShownAfterTheTriggerDelayCountingWholeSecondsUpAndBlinkingAtTheEnd) {
    // Creating the widget and starting the chain must leave it hidden; only the trigger's delay
    // running out shows it.
    EXPECT_FALSE(Shown());
    manager->EnterChainTrigger(*point, 2.0f);
    // Seven steps reach 1.75 s of the 2 s delay and the eighth lands exactly on it, as quarters
    // add up in floats without rounding.
    world.Step(0.25f, 7);
    EXPECT_FALSE(Shown());  // the window opens after the delay
    world.Step(0.25f, 1);
    EXPECT_TRUE(Shown());
    struct Case {
        float step;  // seconds more
        const char* text;
        bool blink;
    };
    // The steps accumulate to 0.5, 50, 55.5 and 59.5 s of the window, leaving 59.5, 10, 4.5 and
    // 0.5 s. The text rounds up, so 4.5 s reads 00:05.
    for (Case c : {Case{0.5f, "01:00", false}, Case{49.5f, "00:10", false}, Case{5.5f, "00:05", true},
                   Case{4.0f, "00:01", true}}) {
        world.Step(0.25f, static_cast<int>(c.step * 4.0f));
        EXPECT_EQ(widget->m_text, c.text) << c.step;
        EXPECT_EQ(widget->m_blink, c.blink) << c.step;
    }
    world.Step(0.25f, 4);
    EXPECT_FALSE(Shown());  // hides itself at 0
}

TEST_F(DropboxCountDown, TheDoorPointsFinishHidesItAndASceneWithoutOneIgnoresTheCalls) {
    manager->EnterChainTrigger(*point, 0.0f);
    world.Step(0.1f, 1);
    EXPECT_TRUE(Shown());
    manager->EndChain(*point);
    // No step comes between: the widget is hidden within the EndChain call.
    EXPECT_FALSE(Shown());
    engine::DestroyImmediate(&widget->GetObject());
    EXPECT_EQ(UtilUIBattleDropboxManager::Instance(), nullptr);
    // With no widget left to check, the call passes by returning.
    UtilUIBattleDropboxManager::SetVisable(true);  // nothing to show
}
