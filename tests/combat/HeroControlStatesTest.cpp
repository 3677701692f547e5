// The hero control states: timing of the first shot, the stick walk between moving, shooting and the
// ready pose, the automatic hero's fire band, the upper body's aim by height, reloads and the weapon
// change.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/Enemy.h"
#include "battle/Player.h"
#include "combat/AIStateAutoControl.h"
#include "combat/AIStateShootWithWeapon.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Clique = QelActiveObject::Clique;

constexpr float kFrame = 0.125f;  // exact in binary: timers add up without rounding

// A gun without model or bullets that counts its shots.
class CountingGun : public Weapon {
public:
    CountingGun(float fireFrequency, float emitTime, int clip, float reloadTime) {
        attribute.fireFrequency = fireFrequency;
        attribute.clip = clip;
        attribute.reloadTime = reloadTime;
        attribute.attackRange = 10.0f;
        bulletCount = clip;
        m_bRunningFire = fireFrequency <= 0.2f;
        emitTimeInAnimation = emitTime;
        m_fireTimer = 9999.0f;
    }
    void ShootBullet() override {
        ++shots;
        if (bulletCount != kUnlimitedBullets) --bulletCount;
        m_fireTimer = 0.0f;
    }
    int shots = 0;
};

class HeroControlStatesTest : public BattleFixture {
protected:
    HeroControlStatesTest() {
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        DataCenter::Conf().LoadAnimationData(ReadFixture("combat/Configs/Animation.xml"));
        DataSave& save = DataCenter::Save();
        m_saved = {save.squadMode, save.m_bManualUseSkill};
        save.squadMode = false;
        save.m_bManualUseSkill = true;  // no automatic skill use by the AI heroes
        DataCenter::State().isPVPMode(false);
        GameBattle::s_statics.bInputLocked = false;  // a locked input would hold back the hero's own reload
        StartBattle();
    }
    ~HeroControlStatesTest() override {
        DataCenter::Save().squadMode = m_saved[0];
        DataCenter::Save().m_bManualUseSkill = m_saved[1];
        DataCenter::State().isPVPMode(false);
    }

    // The controlled hero (unless told otherwise) with a counting gun in hand, standing in "Idle",
    // which starts walking and shooting as the stand-in for the reaction states.
    Player* Hero(CountingGun*& gun, float fireFrequency = 0.5f, float emitTime = 0.25f, int clip = 30,
                 float reloadTime = 2.0f, bool controlled = true) {
        auto* hero = MakeUnit<Player>(Clique::Player, 1000, "Models/NewCharacters/TestHero");
        hero->name = "TestHero";
        hero->QelObject::name = "TestHero";  // the clip table is read by the object's name
        hero->m_fixedWeapon = true;
        hero->SetAnimationsMixing();  // the upper-body clips on their own layer
        auto made = std::make_unique<CountingGun>(fireFrequency, emitTime, clip, reloadTime);
        gun = made.get();
        hero->AddWeapon(0, std::move(made));
        hero->UseWeapon(0);
        hero->MoveSpeed(4.0f);
        hero->m_bCurrentController = controlled;
        if (controlled) battle->m_player = hero;
        std::shared_ptr<AIState> idle = hero->GetAIState("Idle");
        idle->SetCustomFunc([hero](AIState::AIPhase phase) {
            if (phase != AIState::AIPhase::Update) return;
            if (hero->m_fire) hero->ChangeAIState("Shoot", false);
            if (hero->m_move) hero->ChangeAIState("Move", false);
        });
        return hero;
    }
    Enemy* Foe(engine::Vector3 at) {
        Enemy* foe = MakeUnit<Enemy>(Clique::Computer, 100, "Models/Characters/Enemies/TestEnemy", at);
        battle->AddObjToComputerList(foe);
        return foe;
    }
    void Frames(Player* hero, int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame, 1);
            hero->Update(kFrame);
        }
    }
    static std::string Current(const Player* hero) {
        const std::shared_ptr<AIState>& s = hero->GetCurrentAIState();
        return s ? s->name : "";
    }
    static void Enter(Player* hero, const std::string& stateName) {
        hero->SwitchFSM(hero->GetAIState(stateName));
    }

private:
    std::array<bool, 2> m_saved{};
};

TEST_F(HeroControlStatesTest, ASingleShotLeavesAtTheEmitTimeOfTheReplayedClipAContinuousOneAtOnce) {
    struct Case {
        float fireFrequency;
        int framesBeforeShot;  // updates of "Shoot" without a shot
    };
    // Single shot: permitted in the first update (the clip replays from 0), out after 0.25 s of clip.
    // Running fire: the timer starts at the emit time, so the first update fires.
    for (const Case c : {Case{0.5f, 2}, Case{0.1f, 0}}) {
        CountingGun* gun = nullptr;
        Player* hero = Hero(gun, c.fireFrequency);
        hero->SetFire(true, {0, 0, 1});
        Enter(hero, "Shoot");
        Frames(hero, c.framesBeforeShot);
        EXPECT_EQ(gun->shots, 0) << c.fireFrequency;
        Frames(hero);
        EXPECT_EQ(gun->shots, 1) << c.fireFrequency;
        EXPECT_EQ(Current(hero), "Shoot");
        hero->SetFire(false, {0, 0, 1});
        Frames(hero);
        EXPECT_EQ(Current(hero), "FireReady");
        hero->GetSceneObject()->SetActive(false);
    }
}

TEST_F(HeroControlStatesTest, TheStickWalkGoesThroughMoveShootAndEndsInTheReadyPose) {
    CountingGun* gun = nullptr;
    Player* hero = Hero(gun);
    engine::Transform* t = hero->GetTransform();
    // Moving: "Move" walks at the move speed along the stick.
    hero->SetMove(true, {1, 0, 0});
    Frames(hero);
    ASSERT_EQ(Current(hero), "Move");
    const float x0 = t->Position().x;
    Frames(hero);
    EXPECT_NEAR(t->Position().x - x0, 4.0f * kFrame, 1e-4f);
    // Fire while walking, then let go of fire: the ready pose.
    hero->SetFire(true, {1, 0, 0});
    Frames(hero);
    EXPECT_EQ(Current(hero), "MoveShoot");
    Frames(hero, 4);
    EXPECT_GE(gun->shots, 1);
    hero->SetFire(false, {1, 0, 0});
    Frames(hero);
    EXPECT_EQ(Current(hero), "FireReady");
    // Still walking: once the ready clip has played, back to "Move".
    Frames(hero, 6);
    EXPECT_EQ(Current(hero), "Move");

    // Letting go of fire and the stick in one frame passes through "Shoot" for one update.
    hero->SetFire(true, {1, 0, 0});
    Frames(hero);
    ASSERT_EQ(Current(hero), "MoveShoot");
    hero->SetFire(false, {1, 0, 0});
    hero->SetMove(false, {1, 0, 0});
    Frames(hero);
    EXPECT_EQ(Current(hero), "Shoot");
    Frames(hero);
    EXPECT_EQ(Current(hero), "FireReady");
    // Fire again in the ready pose: back to "Shoot".
    hero->SetFire(true, {1, 0, 0});
    Frames(hero);
    EXPECT_EQ(Current(hero), "Shoot");
    hero->SetFire(false, {1, 0, 0});
    Frames(hero);
    ASSERT_EQ(Current(hero), "FireReady");
    // Standing still, the ready pose ends in the default state when its clip stops.
    Frames(hero, 6);
    EXPECT_EQ(Current(hero), "Idle");
}

TEST_F(HeroControlStatesTest, AnAutomaticHeroFiresInsideRangeSquaredMinusTenAndStopsBeyondRangeSquared) {
    CountingGun* gun = nullptr;
    Player* hero = Hero(gun, 0.1f);
    hero->m_bAutoControl = true;
    Enemy* foe = Foe({9, 0, 4});  // 97: between the two bounds
    Enter(hero, "AutoControl");
    auto autoControl = std::dynamic_pointer_cast<AIStateAutoControl>(hero->GetAIState("AutoControl"));
    ASSERT_NE(autoControl, nullptr);
    struct Step {
        engine::Vector3 at;
        bool firing;
    };
    // Squared distances 97, 90, 97, 100 and 101 against the range 10.
    const Step steps[] = {
        {{9, 0, 4}, false}, {{9, 0, 3}, true}, {{9, 0, 4}, true}, {{8, 0, 6}, true}, {{10, 0, 1}, false}};
    for (const Step& s : steps) {
        foe->GetTransform()->Position(s.at);
        Frames(hero);
        const bool firing = autoControl->m_state == AIStateAutoControl::State::Fire &&
                            autoControl->ChildState() && autoControl->ChildState()->name == "UpperFire";
        EXPECT_EQ(firing, s.firing) << s.at.x << "," << s.at.z;
    }
    EXPECT_EQ(Current(hero), "FireReady");
    EXPECT_GE(gun->shots, 1);
    EXPECT_FALSE(hero->m_fire);
}

TEST_F(HeroControlStatesTest, TheUpperBodyAimsAtTargetsBelowAndIgnoresOnesAboveIt) {
    struct Case {
        float height;
        bool turns;
    };
    for (const Case c : {Case{0.3f, false}, Case{0.1f, true}, Case{-3.0f, true}}) {
        CountingGun* gun = nullptr;
        // A teammate: the controlled hero's turning towards its stick would overwrite the aim here.
        Player* hero = Hero(gun, 0.5f, 0.25f, 30, 2.0f, false);
        Enemy* foe = Foe({5, c.height, 0});
        Enter(hero, "UpperFire");
        Frames(hero);
        const engine::Vector3 forward = hero->GetTransform()->Forward();
        EXPECT_NEAR(forward.x, c.turns ? 1.0f : 0.0f, 1e-4f) << c.height;
        EXPECT_NEAR(hero->FaceDirection().x, c.turns ? 1.0f : 0.0f, 1e-4f) << c.height;
        foe->Hp(0);
        hero->GetSceneObject()->SetActive(false);
    }
}

TEST_F(HeroControlStatesTest, TheReloadClipLastsTheReloadTimeAndTheMagazineFillsWhenItEnds) {
    struct Case {
        float animSpeed;  // the state's: 1, or the reload clip's length as the weapon's holder sets it
        float clipSpeed;
    };
    for (const Case c : {Case{1.0f, 0.5f}, Case{2.0f, 1.0f}}) {
        CountingGun* gun = nullptr;
        Player* hero = Hero(gun, 0.5f, 0.25f, 1, 2.0f);
        hero->GetAIState("Reload")->animSpeed = c.animSpeed;
        gun->bulletCount = 0;
        // The hero's own update starts the reload.
        Frames(hero);
        ASSERT_EQ(Current(hero), "Reload");
        EXPECT_TRUE(hero->m_bInReload);
        EXPECT_FLOAT_EQ(hero->GetAnimationState("Reload")->Speed(), c.clipSpeed);
        // The weapon counts 2 s from the next frame; the state sees it one update later.
        Frames(hero, 16);
        EXPECT_EQ(Current(hero), "Reload");
        EXPECT_EQ(gun->bulletCount, 0);
        Frames(hero);
        EXPECT_EQ(Current(hero), "FireReady");
        EXPECT_EQ(gun->bulletCount, 1);
        EXPECT_FALSE(hero->m_bInReload);
        hero->GetSceneObject()->SetActive(false);
    }
}

TEST_F(HeroControlStatesTest, AReloadWithoutReloadTimeKeepsTheClipSpeedAndCompletesAtOnce) {
    CountingGun* gun = nullptr;
    Player* hero = Hero(gun, 0.5f, 0.25f, 5, 0.0f);
    gun->bulletCount = 0;
    Enter(hero, "Reload");
    EXPECT_FLOAT_EQ(hero->GetAnimationState("Reload")->Speed(), 1.0f);
    Frames(hero);
    EXPECT_EQ(Current(hero), "FireReady");
    EXPECT_EQ(gun->bulletCount, 5);
}

TEST_F(HeroControlStatesTest, TheWeaponChangeTakesTheSelectedWeaponWhenItsClipEnds) {
    CountingGun* first = nullptr;
    Player* hero = Hero(first);
    hero->AddWeapon(1, std::make_unique<CountingGun>(0.1f, 0.0f, 10, 1.0f));
    hero->ChangeWeapon(true, -1);
    ASSERT_EQ(Current(hero), "Shift");
    ASSERT_TRUE(hero->GetAIState("Shift")->ChildState());
    EXPECT_EQ(hero->GetAIState("Shift")->ChildState()->name, "LowerMove");
    Frames(hero, 7);  // the 1 s clip still plays
    EXPECT_EQ(hero->m_weapon, first);
    Frames(hero, 2);
    EXPECT_NE(hero->m_weapon, first);
    EXPECT_EQ(hero->m_weapon->attribute.clip, 10);
    // Entered at once, there is no last state: the default one.
    EXPECT_EQ(Current(hero), "Idle");
}

TEST_F(HeroControlStatesTest, AnAIHeroShootsWithinItsRangeSquaredAndGivesUpBeyondIt) {
    struct Case {
        const char* state;
        engine::Vector3 at;
        const char* after;
    };
    // Squared distances 100 and 101 against the range 10, standing and on the move.
    for (const Case c : {Case{"Shoot", {8, 0, 6}, "Shoot"}, Case{"Shoot", {10, 0, 1}, "Idle"},
                         Case{"MoveShoot", {8, 0, 6}, "MoveShoot"}, Case{"MoveShoot", {10, 0, 1}, "Idle"}}) {
        CountingGun* gun = nullptr;
        Player* hero = Hero(gun, 0.1f, 0.25f, 30, 2.0f, false);
        Enemy* foe = Foe(c.at);
        hero->SetFire(true, {0, 0, 1});
        Enter(hero, c.state);
        Frames(hero);
        EXPECT_EQ(Current(hero), c.after) << c.state << " " << c.at.x;
        foe->Hp(0);
        hero->GetSceneObject()->SetActive(false);
    }
    // No living target at all: the default state.
    for (const char* state : {"Shoot", "MoveShoot"}) {
        CountingGun* gun = nullptr;
        Player* hero = Hero(gun, 0.1f, 0.25f, 30, 2.0f, false);
        Enter(hero, state);
        Frames(hero);
        EXPECT_EQ(Current(hero), "Idle") << state;
        hero->GetSceneObject()->SetActive(false);
    }
}

TEST_F(HeroControlStatesTest, AShootingEnemyChasesATargetBeyondItsRangeSquaredPlusFour) {
    CountingGun* gun = nullptr;
    Player* hero = Hero(gun);
    struct Case {
        engine::Vector3 at;
        const char* after;
    };
    // Squared distances 104 and 109 against the range 10.
    for (const Case c : {Case{{10, 0, 2}, "Shoot"}, Case{{10, 0, 3}, "Chase"}}) {
        Enemy* shooter = MakeUnit<Enemy>(Clique::Computer, 100, "Models/Characters/Enemies/TestEnemy", c.at);
        shooter->shootRange = 10.0f;
        shooter->lockedTarget = hero;
        auto shoot = std::make_shared<AIStateShootWithWeapon>(shooter, "Shoot", AIState::Controller::System);
        shooter->AddAIState("Shoot", shoot);
        shooter->AddAIState("Chase",
                            std::make_shared<AIState>(shooter, "Chase", AIState::Controller::System));
        shooter->SwitchFSM(shoot);
        shooter->UpdateFSM(kFrame);
        const std::shared_ptr<AIState>& now = shooter->GetCurrentAIState();
        EXPECT_EQ(now ? now->name : "", c.after) << c.at.z;
    }
}

TEST_F(HeroControlStatesTest, AReloadingTeammateFollowsTheControlledHeroBeyondTheFollowDistance) {
    struct Case {
        int enemiesAlive;
        float distance;
        bool follows;
    };
    // 3.5 units while no enemies live, 10 while they do.
    const Case cases[] = {{0, 3.0f, false}, {0, 4.0f, true}, {1, 4.0f, false}, {1, 11.0f, true}};
    for (const Case& c : cases) {
        GameBattle::s_statics.enemyCount = c.enemiesAlive;
        CountingGun* gun = nullptr;
        Player* controlled = Hero(gun);
        Player* mate = Hero(gun, 0.5f, 0.25f, 1, 2.0f, false);
        mate->GetTransform()->Position({c.distance, 0, 0});
        gun->bulletCount = 0;
        Enter(mate, "Reload");
        Frames(mate);
        const std::shared_ptr<AIState>& child = mate->GetAIState("Reload")->ChildState();
        EXPECT_EQ(child && child->name == "AllyFollow", c.follows) << c.enemiesAlive << " " << c.distance;
        mate->GetSceneObject()->SetActive(false);
        controlled->GetSceneObject()->SetActive(false);
    }
    GameBattle::s_statics.enemyCount = 0;
}

TEST_F(HeroControlStatesTest, AStandingHeroKeepsOneIdleVariantWithoutDrawingEveryFrame) {
    // An idle clip with two variants: each look-up draws one.
    std::string table = ReadFixture("combat/Configs/Animation.xml");
    const std::string single = R"(typeName="Idle" fileName="Idle" count="1")";
    ASSERT_NE(table.find(single), std::string::npos);
    table.replace(table.find(single), single.size(), R"(typeName="Idle" fileName="Idle" count="2")");
    DataCenter::Conf().LoadAnimationData(table);
    for (const char* state : {"LowerMove", "AutoControl"}) {
        CountingGun* gun = nullptr;
        Player* hero = Hero(gun);
        Enter(hero, state);
        Frames(hero);
        const std::string legs = hero->animLowerBody;
        EXPECT_EQ(legs.rfind("Idle0", 0), 0u) << state;
        const std::uint64_t draws = engine::Random::DrawCount();
        Frames(hero, 8);
        EXPECT_EQ(hero->animLowerBody, legs) << state;
        EXPECT_EQ(engine::Random::DrawCount(), draws) << state;
        hero->GetSceneObject()->SetActive(false);
    }
}

TEST_F(HeroControlStatesTest, AHeroWithoutAWeaponRunsEveryControlStateWithoutFiring) {
    for (const char* state : {"Move", "LowerMove", "Shoot", "MoveShoot", "UpperFire", "UpperReload", "Reload",
                              "FireReady", "Shift", "AutoControl"}) {
        CountingGun* gun = nullptr;
        Player* hero = Hero(gun);
        hero->RemoveWeapon(0);
        ASSERT_EQ(hero->m_weapon, nullptr);
        Foe({0, 0, 3});
        hero->SetMove(true, {1, 0, 0});
        Enter(hero, state);
        Frames(hero, 12);
        EXPECT_FALSE(hero->m_fire) << state;
        EXPECT_FALSE(Current(hero).empty()) << state;
        hero->GetSceneObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace qeltest
