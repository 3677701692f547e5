// The hero widgets of the HUD: HP bars and their low fill, slots beyond the squad, the skill button's
// press protocol, the mode buttons' debounce and the clip read-outs.
#include <gtest/gtest.h>

#include <memory>

#include "battle/Player.h"
#include "battle/Tutorial.h"
#include "battle_ui/UIControlManager.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/StickHud.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using engine::TouchPhase;

namespace {

// The names here are the paths the tests pass to W, relative to HUD. In sceneObjects the bars list
// the normal fill before the low one, and the two mode buttons name each other, since a press on
// one brings up the other. Control ids rise by one per hero slot: HpBar0 is 6 and HpBar2 is 8, so
// HpBar2 is the third slot, which a squad of two leaves empty.
constexpr const char* kWidgets = R"(
    <Object name="Skill" position="250 -150 0">
      <BattleUIEvent controlID="0"/><Sprite width="100" height="100" depth="5"/><HitArea/>
      <Object name="skillIcon"><Sprite/></Object>
      <Object name="Foreground"><Sprite/></Object>
      <Object name="Background"><Sprite/></Object>
      <Object name="Background2"><Sprite/></Object>
    </Object>
    <Object name="HpBar0">
      <BattleUIEvent controlID="6" sceneObjects="@HUD/HpBar0/Fill @HUD/HpBar0/LowFill"/>
      <ProgressBar foreground="@HUD/HpBar0/Fill"/>
      <Object name="Fill"><Sprite spriteName="hp_green"/></Object>
      <Object name="LowFill"><Sprite spriteName="hp_red"/></Object>
    </Object>
    <Object name="HpBar2">
      <BattleUIEvent controlID="8" sceneObjects="@HUD/HpBar2/Fill @HUD/HpBar2/LowFill"/>
      <ProgressBar foreground="@HUD/HpBar2/Fill"/>
      <Object name="Fill"><Sprite/></Object>
      <Object name="LowFill"><Sprite/></Object>
    </Object>
    <Object name="Icon1"><BattleUIEvent controlID="2"/><Sprite spriteName="scene_icon"/></Object>
    <Object name="Icon4"><BattleUIEvent controlID="5"/><Sprite spriteName="scene_icon"/></Object>
    <Object name="Clip0">
      <BattleUIEvent controlID="11"/>
      <Object name="ClipNum"><Label/></Object>
      <Object name="ClipIconLight"><Sprite/></Object>
      <Object name="ProgressClip"><Object name="Foreground"><Sprite/></Object></Object>
    </Object>
    <Object name="LabelClip"><BattleUIEvent controlID="459" labelText="@HUD/LabelClip"/><Label/></Object>
    <Object name="Hurt0"><BattleUIEvent controlID="400"/><Sprite/></Object>
    <Object name="UpHead0">
      <BattleUIEvent controlID="406" sceneObjects="@HUD/UpHead0/Fill @HUD/UpHead0/LowFill"/>
      <ProgressBar foreground="@HUD/UpHead0/Fill"/>
      <Object name="Fill"><Sprite/></Object>
      <Object name="LowFill"><Sprite/></Object>
    </Object>
    <Object name="ToRPG" position="-250 150 0">
      <BattleUIEvent controlID="453" sceneObjects="@HUD/ToSquad"/><Sprite width="80" height="80" depth="5"/><HitArea/>
    </Object>
    <Object name="ToSquad" position="-250 250 0">
      <BattleUIEvent controlID="454" sceneObjects="@HUD/ToRPG"/><Sprite width="80" height="80" depth="5"/><HitArea/>
    </Object>
)";

// The control manager and both squad-mode flags are static state that outlives a test. The manager
// is therefore emptied before the HUD loads and again afterwards, and the flags that
// LoadWithHeroes turns off are turned back on.
class HeroWidgets : public qeltest::StickHudTest {
protected:
    HeroWidgets() { UIControlManager::Instance()->Clear(); }
    ~HeroWidgets() override {
        UIControlManager::Instance()->Clear();
        Util::s_statics.squadMode = true;
        DataCenter::Save().squadMode = true;
    }

    // Two heroes of 100 hp, the first controlled, single-hero mode.
    void LoadWithHeroes() {
        // The mode is held twice, in Util's statics and in the save. Both are set before the HUD
        // loads so that its widgets find single-hero mode from the start.
        Util::s_statics.squadMode = false;
        DataCenter::Save().squadMode = false;
        // The squad is filled in from the callback handed to LoadHud, because slot widgets depend
        // on it: HpBar2 is already expected to be hidden before a test steps a frame.
        LoadHud(1136, 640, kWidgets, [this] {
            for (int i = 0; i < 2; ++i) {
                Player* hero = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike");
                hero->hpMax = 100;
                hero->Hp(100);
                // heroIndex counts from 1 while widget slots count from 0, so slot 1 shows
                // hero_icon_2.
                hero->heroIndex = i + 1;
                hero->iconName = "hero_icon_" + std::to_string(i + 1);
                // A hero whose skill was just used reports these 5 seconds from GetSkillCDTime,
                // and 0 otherwise. The tests tell a used skill from a refused one by that.
                hero->m_skillTotalCDTime = 5.0f;
                battle->m_cliquePlayerList.push_back(hero);
                battle->m_cliquePlayerAliveList.push_back(hero);
                heroes.push_back(hero);
            }
            battle->m_player = heroes[0];
            // The teammate list holds only the hero who is not controlled. The lists are filled
            // directly here, so the count below has to be set by hand to match them.
            battle->m_teammateList = {heroes[1]};
            battle->m_iCliquePlayerObjCount = 2;
        });
    }
    engine::SceneObject* W(const char* path) const { return Part(path); }

    // In slot order and not owned here. heroes[0] is the controlled one, whose state the skill,
    // clip, hurt and over-head widgets show.
    std::vector<Player*> heroes;
    engine::ui::TestDriver driver;
};

}  // namespace

TEST_F(HeroWidgets, HpBarsTurnLowBelowThirtyPercentAndSlotsBeyondTheSquadHide) {
    LoadWithHeroes();
    EXPECT_FALSE(W("HpBar2")->ActiveSelf());  // slot 2 of a squad of two
    world.Step();
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(W("Icon1")), "hero_icon_2");
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(W("Icon4")), "scene_icon");  // no hero: its scene picture

    auto* bar = W("HpBar0")->GetComponent<engine::ui::ProgressBar>();
    struct Case {
        int hp;
        bool low;
        float value;
    };
    // The limit is strict: 30 of 100 is 0.3 and still normal, 29 is low. The second 30 proves that
    // the bar also turns back after it was low.
    const Case cases[] = {
        {100, false, 1.0f}, {30, false, 0.3f}, {29, true, 0.29f}, {30, false, 0.3f}, {0, true, 0.0f}};
    for (const Case& c : cases) {
        heroes[0]->Hp(c.hp);
        world.Step();
        engine::SceneObject* shown = W(c.low ? "HpBar0/LowFill" : "HpBar0/Fill");
        engine::SceneObject* hidden = W(c.low ? "HpBar0/Fill" : "HpBar0/LowFill");
        // The bar must drive the sprite that is on show. If only the visibility were swapped, the
        // value would go on filling the hidden sprite.
        EXPECT_EQ(bar->Foreground(), shown->GetComponent<engine::ui::Sprite>()) << c.hp;
        EXPECT_TRUE(shown->ActiveSelf()) << c.hp;
        EXPECT_FALSE(hidden->ActiveSelf()) << c.hp;
        EXPECT_FLOAT_EQ(bar->Value(), c.value) << c.hp;
    }
}

TEST_F(HeroWidgets, ASkillPressInTheSharedCoolDownKeepsTheSticksBlockedUntilRelease) {
    LoadWithHeroes();
    // Any shared cool-down above zero refuses the skill, yet the finger is on the button, so both
    // flags must still go up.
    battle->m_skillCommonalityCDTime = 0.5f;
    ASSERT_TRUE(driver.Press(W("Skill"))) << driver.Error();
    EXPECT_EQ(heroes[0]->GetSkillCDTime(), 0.0f);  // not used
    EXPECT_TRUE(BattleUIEvent::s_statics.anyButtonDown);
    EXPECT_TRUE(BUIHandleManager::s_statics.anyUIButtonDown);
    // A second finger lands while the first still holds the button.
    Frame({{2, TouchPhase::Began, {986, 150}, {}}});
    EXPECT_FALSE(fire->IsPressed());  // the held button blocks the sticks
    ASSERT_TRUE(driver.Release());
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown || BUIHandleManager::s_statics.anyUIButtonDown);

    battle->m_skillCommonalityCDTime = 0.0f;
    ASSERT_TRUE(driver.Press(W("Skill")));
    EXPECT_FLOAT_EQ(heroes[0]->GetSkillCDTime(), 5.0f);   // used
    // Using the skill does not clear the flag, unlike a mode button, which clears it within the
    // press.
    EXPECT_TRUE(BattleUIEvent::s_statics.anyButtonDown);  // still held
    ASSERT_TRUE(driver.Release());
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);
}

TEST_F(HeroWidgets, TheModeButtonsIgnoreASecondPressWithinThreeTenthsOfASecond) {
    LoadWithHeroes();
    // A time before zero lies in the past, so the first press is not mistaken for a repeat
    // although the test has barely begun.
    battle->changeModeLimitTime = -1.0f;
    world.Step();
    EXPECT_FALSE(W("ToRPG")->ActiveSelf());  // single-hero mode: only the way into squad mode shows
    ASSERT_TRUE(W("ToSquad")->ActiveSelf());

    ASSERT_TRUE(driver.Press(W("ToSquad")));
    EXPECT_TRUE(DataCenter::Save().squadMode);
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);  // its action done, the flags are cleared
    EXPECT_FALSE(W("ToSquad")->ActiveSelf());
    ASSERT_TRUE(W("ToRPG")->ActiveSelf());
    driver.Release();

    ASSERT_TRUE(driver.Press(W("ToRPG")));  // two frames after the switch
    EXPECT_TRUE(DataCenter::Save().squadMode);
    driver.Release();
    engine::Clock::TimeScale(0.0f);  // a pause does not stop real time
    // With the time scale at 0, scaled time would stand still and the button would stay refused.
    // The press below passes only because the wait is measured in real time.
    world.Step(0.3f);
    ASSERT_TRUE(driver.Press(W("ToRPG")));
    EXPECT_FALSE(DataCenter::Save().squadMode);
    EXPECT_FALSE(Util::s_statics.squadMode);
    EXPECT_TRUE(W("ToSquad")->ActiveSelf());
    driver.Release();
    // The time scale is global, so it has to be restored for the tests that follow.
    engine::Clock::TimeScale(1.0f);
}

TEST_F(HeroWidgets, ClipReadOutsShowUnlimitedBulletsAsInfinity) {
    LoadWithHeroes();
    Weapon weapon;
    weapon.attribute.clip = 10;
    heroes[0]->m_weapon = &weapon;
    struct Case {
        int clip, bullets;
        const char* indicator;
        bool light;
        float scale;
        const char* readOut;
    };
    // A bullet count of -999 reads as infinity in both widgets. A clip of -1 affects only the
    // indicator, which drops the x and doubles in size, while the label still prints the raw
    // numbers, 7/-1. The light goes out at 0 bullets.
    const Case cases[] = {
        {10, -999, "x∞", true, 1.0f, "∞"},
        {10, 5, "x5", true, 1.0f, "Clip:5/10"},
        {10, 0, "x0", false, 1.0f, "Clip:0/10"},  // reloading
        {-1, 7, "∞", true, 2.0f, "Clip:7/-1"},
    };
    for (const Case& c : cases) {
        weapon.attribute.clip = c.clip;
        weapon.bulletCount = c.bullets;
        world.Step();
        EXPECT_EQ(engine::ui::TestDriver::TextOf(W("Clip0/ClipNum")), c.indicator);
        EXPECT_EQ(W("Clip0/ClipIconLight")->ActiveSelf(), c.light) << c.indicator;
        EXPECT_FLOAT_EQ(W("Clip0/ClipNum")->GetTransform().LocalScale().x, c.scale);
        EXPECT_EQ(engine::ui::TestDriver::TextOf(W("LabelClip")), c.readOut);
    }
    // The weapon lives on this function's stack, so the hero must let go of it before it is
    // destroyed.
    heroes[0]->m_weapon = nullptr;
}

TEST_F(HeroWidgets, AHurtFlashPulsesByATenthAFrameUntilItsTimerRunsOut) {
    LoadWithHeroes();
    auto* flash = W("Hurt0")->GetComponent<engine::ui::Sprite>();
    EXPECT_EQ(flash->Alpha(), 0.0f);
    heroes[0]->UIHurtFlashTimer = 0.5f;
    // The step is per frame, not per second: 5 frames give 0.5, 10 give 1.0, and 12 give 0.8 on
    // the way down.
    world.Step(1.0f / 30.0f, 5);
    EXPECT_NEAR(flash->Alpha(), 0.5f, 1e-4);
    world.Step(1.0f / 30.0f, 5);
    EXPECT_NEAR(flash->Alpha(), 1.0f, 1e-4);
    world.Step(1.0f / 30.0f, 2);
    EXPECT_NEAR(flash->Alpha(), 0.8f, 1e-4);  // and down again
    // This makes 18 frames, or 0.6 s, which outlasts the 0.5 s timer. The pulse alone would stand
    // at 0.2 by now, so an alpha of 0 shows that the end of the timer cleared it.
    world.Step(1.0f / 30.0f, 6);
    EXPECT_EQ(heroes[0]->UIHurtFlashTimer, 0.0f);
    EXPECT_EQ(flash->Alpha(), 0.0f);
}

TEST_F(HeroWidgets, AnOverHeadBarRisesOutOfSightWhileItsHeroIsInvisible) {
    LoadWithHeroes();
    world.Step();
    const float seen = W("UpHead0")->GetTransform().LocalPosition().y;
    heroes[0]->Visible(false);
    world.Step();
    // The bar is moved away, not faded: a rise of over 900 is more than the 640 height the HUD was
    // loaded with. Its old height must come back exactly once the hero is visible.
    EXPECT_GT(W("UpHead0")->GetTransform().LocalPosition().y - seen, 900.0f);
    heroes[0]->Visible(true);
    world.Step();
    EXPECT_FLOAT_EQ(W("UpHead0")->GetTransform().LocalPosition().y, seen);
}

TEST_F(HeroWidgets, DuringALessonOnlyTheTaughtButtonActsAndOtherPressesClearTheFlags) {
    LoadWithHeroes();
    // This rules out the repeat-press delay, so the refusal below can only come from the lesson.
    battle->changeModeLimitTime = -1.0f;
    DataCenter::Save().BattleTutorialFinished = false;
    Tutorial* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    tutorial->TutorialPahseSkill(Tutorial::TutorialPhaseState::InProgress);
    world.Step();
    // Another button does nothing and lets the sticks go at once.
    ASSERT_TRUE(driver.Press(W("ToSquad"))) << driver.Error();
    EXPECT_FALSE(DataCenter::Save().squadMode);
    // Checked before the release: a refused press must not hold the sticks until the finger lifts.
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);
    driver.Release();
    // The skill button ends the lesson and uses the skill.
    ASSERT_TRUE(driver.Press(W("Skill"))) << driver.Error();
    EXPECT_EQ(tutorial->TutorialPahseSkill(), Tutorial::TutorialPhaseState::Done);
    EXPECT_FLOAT_EQ(heroes[0]->GetSkillCDTime(), 5.0f);
    // Outside a lesson the same press keeps the flag up until release; here it is already down
    // while the button is held.
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);
    driver.Release();
    // The save is shared between tests, so the tutorial is marked finished again.
    DataCenter::Save().BattleTutorialFinished = true;
}
