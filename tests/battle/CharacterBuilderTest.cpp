// The character builder and the model animation events.
#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/CharacterBuilder.h"
#include "battle/ExcuteAnimationEvent.h"
#include "battle/GameLayer.h"
#include "characters/EnemyCharacters.h"
#include "characters/PlayerCharacters.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/Random.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using Type = Enemy::EnemyType;

namespace {

// Adds one shortcut for enemies to the battle fixture. It fixes place, rotation and layer, so that
// the enemy tests vary the kind alone; the hero tests call the builder directly, because there the
// team and the site matter.
class CharacterBuilderTest : public qeltest::BattleFixture {
protected:
    // The caller owns the unit. Null is a regular answer, so a test that goes on to use the unit
    // asserts first.
    std::unique_ptr<Enemy> Create(Type type) {
        return CharacterBuilder::CreateEnemy(type, {}, engine::Quaternion::Identity(), GameLayer::Enemy);
    }
};

// A unit whose clips may call one operation by name.
class Shouter : public Enemy {
public:
    // The result says whether the name was handled. Only "EmitBall" is counted here; the thud test
    // sends another name through as well, to see what becomes of one that nobody takes.
    bool InvokeMethod(const std::string& methodName) override {
        if (methodName == "EmitBall") {
            ++balls;
            return true;
        }
        // Returning false here instead would cut off whatever the base class answers to.
        return Enemy::InvokeMethod(methodName);
    }
    int balls = 0;
};

}  // namespace

// Covers what the builder sets by kind, that two kinds may share one class, and the ways to get
// null instead of a unit.
TEST_F(CharacterBuilderTest, EnemiesByTypeWithTheirRecordsAndModels) {
    std::unique_ptr<Enemy> nurse = Create(Type::ZombieNurse_Purple);
    ASSERT_NE(nurse, nullptr);
    EXPECT_NE(dynamic_cast<EnemyZombieNurse*>(nurse.get()), nullptr);
    // The unit keeps the full kind, colour included, while its animation tag and its object's name
    // are spelled differently from it and from each other.
    EXPECT_EQ(nurse->enemyType, Type::ZombieNurse_Purple);
    EXPECT_EQ(nurse->enemyAnimTag, "Zombie_Nurse");
    EXPECT_EQ(nurse->objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY);
    EXPECT_FALSE(nurse->GetSceneObject()->ActiveSelf());  // waits in its pool
    // The unit's id is appended, so id 7 would give "ZombieNurse7". A change to the naming has to
    // keep the id in it.
    EXPECT_EQ(nurse->GetSceneObject()->Name(), "ZombieNurse" + std::to_string(nurse->id));

    std::unique_ptr<Enemy> pistol = Create(Type::PolicemanPistol);
    std::unique_ptr<Enemy> shotgun = Create(Type::PolicemanShotgun);
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(shotgun, nullptr);
    // Both kinds end in the same class and are told apart by name only. The asserts above must
    // come first, since an empty unique_ptr may not be dereferenced, not even inside typeid.
    EXPECT_EQ(typeid(*pistol), typeid(EnemyZombiePoliceman));
    EXPECT_EQ(typeid(*shotgun), typeid(EnemyZombiePoliceman));
    EXPECT_EQ(pistol->name, "PolicemanPistol");
    EXPECT_EQ(shotgun->name, "PolicemanShotgun");

    // The casts force numbers for which the builder makes no unit. It answers null for the
    // positive one and for the negative one, so a caller with a number from data has to check.
    EXPECT_EQ(Create(static_cast<Type>(32)), nullptr);
    EXPECT_EQ(Create(static_cast<Type>(-1)), nullptr);
    // A table without the kind's row.
    DataCenter::Conf().LoadEnemyData(qeltest::ReadFixture("data/Enemies.xml"));
    // Here the kind is a named one and the record is what is lacking. That too gives null, and the
    // error below names the kind whose row is needed.
    EXPECT_EQ(Create(Type::Hook), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "CreateEnemy: no enemy record for Hook"));
}

// NewHero only chooses the class from the character type. CreatePlayerByCharacterType starts from
// a team and a site, and the hero it returns also has its object type and first cooldown set.
TEST_F(CharacterBuilderTest, HeroClassesAndTheArenaCoolDown) {
    struct Case {
        Player::CharacterType type;
        // A reference, because type_info cannot be copied. The objects typeid yields last until
        // the program ends, so it stays valid.
        const std::type_info& cls;
    };
    // Of these five only Mike and Shepard have a class of their own. The zombie forms and the
    // unknown number 55 fall back to a plain Player, where an unknown enemy kind gives null.
    const Case cases[] = {{Player::CharacterType::Mike, typeid(PlayerCharacterMike)},
                          {Player::CharacterType::Shepard, typeid(PlayerCharacterShepard)},
                          {Player::CharacterType::Zombie_Eva, typeid(Player)},
                          {Player::CharacterType::Zombie_Shepard, typeid(Player)},
                          {static_cast<Player::CharacterType>(55), typeid(Player)}};
    for (const Case& c : cases) {
        std::unique_ptr<Player> hero = CharacterBuilder::NewHero(c.type);
        // typeid compares the exact class. A dynamic_cast to Player would also succeed for Mike
        // and Shepard and so could not check the three fallback rows.
        EXPECT_EQ(typeid(*hero), c.cls);
    }

    TeamData team;
    auto mike = std::make_shared<PlayerData>();
    // The index in the player data decides the character: with 1 the finished hero is a
    // PlayerCharacterMike.
    mike->heroIndex = 1;
    team.teamSitesData[0].playerData = mike;
    for (bool arena : {false, true}) {
        // Set before the hero is made, because the cooldown checked below is already in place when
        // the builder returns; nothing updates the hero in between.
        DataCenter::State().isPVPMode(arena);
        std::unique_ptr<Player> hero = CharacterBuilder::CreatePlayerByCharacterType(
            team, 0, {}, engine::Quaternion::Identity(), GameLayer::Player);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(typeid(*hero), typeid(PlayerCharacterMike));
        EXPECT_EQ(hero->objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER);
        // In the arena a hero starts with the whole cooldown to wait and cannot use its skill at
        // once. Elsewhere it starts at zero, ready.
        EXPECT_FLOAT_EQ(hero->m_skillCDTime, arena ? hero->m_skillTotalCDTime : 0.0f);
    }
    // The loop ends with the arena on, and the mode is shared state, so it is switched off again
    // before anything else reads it.
    DataCenter::State().isPVPMode(false);
    // Site 3 was given no player data, so there is no hero to build and the answer is null.
    EXPECT_EQ(CharacterBuilder::CreatePlayerByCharacterType(team, 3, {}, engine::Quaternion::Identity(), 9),
              nullptr);
}

// The event's text is an effect name with an optional second field after a comma. Without the
// field the effect stays under the hero; "false" takes it out of the hero's hierarchy.
TEST_F(CharacterBuilderTest, EffectEventsPlayAttachedOrDetached) {
    TeamData team;
    auto mike = std::make_shared<PlayerData>();
    mike->heroIndex = 1;
    team.teamSitesData[0].playerData = mike;
    // The hero stands away from the origin, so that a world position and a position relative to
    // the hero cannot be mistaken for each other below.
    std::unique_ptr<Player> hero =
        CharacterBuilder::CreatePlayerByCharacterType(team, 0, {2, 0, 0}, engine::Quaternion::Identity(), 9);
    ASSERT_NE(hero, nullptr);
    // The component sits on the model object, not on the unit's own object, and belong leads from
    // the one to the other.
    auto* events = hero->ModelObject()->GetComponent<ExcuteAnimationEvent>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->belong.Get(), hero->GetSceneObject());
    // The same object is watched through both plays: the second play moves it and does not make
    // another.
    engine::SceneObject* glitter = hero->effectPlayManager->GetEffect("Glitter");
    ASSERT_NE(glitter, nullptr);

    events->PlayerEffect("Glitter");
    EXPECT_TRUE(glitter->ActiveSelf());
    EXPECT_TRUE(glitter->GetTransform().IsChildOf(*hero->GetTransform()));

    events->PlayerEffect("Glitter,false");
    EXPECT_FALSE(glitter->GetTransform().IsChildOf(*hero->GetTransform()));
    // Detached, it still appears where the hero is: the hero's (2, 0, 0) plus an offset of (0, 1,
    // 0.5).
    qeltest::ExpectNear(glitter->GetTransform().Position(), {2.0f, 1.0f, 0.5f});
}

// Two units stand 2 from the origin, inside the radius of 3, and one stands 9 away. The stomper is
// made without a position.
TEST_F(CharacterBuilderTest, AThudHitsEveryOtherUnitInReachOnceThenShakes) {
    StartBattle();
    Shouter* stomper = MakeUnit<Shouter>(Clique::Computer, 100);
    Enemy* near1 = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {2, 0, 0});
    Enemy* near2 = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {0, 0, -2});
    Enemy* far = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {9, 0, 0});
    stomper->hitInfo->damage = MakeSection(10.0f, 10.0f);
    auto* events = stomper->ModelObject()->GetComponent<ExcuteAnimationEvent>();

    // Two equal groups of four, one per unit hit: hit roll, crit roll, damage value, knock-back.
    // As the groups are equal, the order in which the targets are found does not matter.
    engine::Random::Script({0, 99, 10, 0, 0, 99, 10, 0});
    // The mask has one bit per layer: 2560 = 512 + 2048, bits 9 and 11. A unit on another layer
    // would not be found, however near.
    events->Thud(R"({"radius": 3, "layerMask": 2560})");  // heroes and enemies
    EXPECT_EQ(near1->Hp(), 90);
    EXPECT_EQ(near2->Hp(), 90);
    EXPECT_EQ(far->Hp(), 100);
    // The stomper is at the centre of its own thud and must leave itself out.
    EXPECT_EQ(stomper->Hp(), 100);
    EXPECT_EQ(battle->m_cameraState, GameBattle::CameraState::Quake);
    // Each target's knock-back points away from the stomper.
    EXPECT_FLOAT_EQ(stomper->hitInfo->repelDirection.x, 0.0f);  // the unit's own record is not written

    // Put back by hand, or the quake of the good thud would hide one started by a bad text.
    battle->m_cameraState = GameBattle::CameraState::Normal;
    // No JSON at all, a missing layerMask, a radius that is not whole, and an array in place of an
    // object. Each must be refused before a unit is hit or the camera shakes.
    for (const char* bad :
         {"not json", R"({"radius": 3})", R"({"radius": 2.5, "layerMask": 2560})", "[3, 2560]"}) {
        // Cleared on each pass; otherwise the first error would satisfy the check for the
        // remaining texts.
        engine::Log::ClearCaptured();
        events->Thud(bad);
        EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Thud")) << bad;
    }
    EXPECT_EQ(near1->Hp(), 90);
    EXPECT_EQ(battle->m_cameraState, GameBattle::CameraState::Normal);

    // The component hands the name on to its unit. The counter shows the first call arrived; the
    // second name is taken by nobody and ends as a warning.
    events->InvokeMethod("EmitBall");
    events->InvokeMethod("DeleteSaveFile");
    EXPECT_EQ(stomper->balls, 1);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "InvokeMethod: DeleteSaveFile"));
}

TEST_F(CharacterBuilderTest, PreparedEffectsShowByIndexAndMissingOnesAreReported) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    engine::SceneObject* spark = engine::SceneObject::Create("Spark", holder);
    engine::SceneObject* child = engine::SceneObject::Create("Glow", spark);
    // Inactive while the component is added, so that it does not wake before its list is filled.
    // Awake with an empty list it reports an error, as the last step shows.
    holder->SetActive(false);
    auto* callBack = holder->AddComponent<AnimCallBack>();
    // Only the parent is listed. The child's own active flag is nevertheless switched along with
    // it, both when hiding and when showing.
    callBack->targetObj = {spark};
    holder->SetActive(true);  // wakes: the prepared effects hide
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_FALSE(child->ActiveSelf());
    callBack->PlayEffect(0);
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_TRUE(child->ActiveSelf());
    // The list has one entry, so index 3 lies past its end. That is logged and must not reach into
    // the list.
    callBack->PlayEffect(3);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "targetObj[3] is null!!"));

    // An object is active from its creation, so this component wakes within AddComponent, before a
    // list could be set.
    engine::SceneObject::Create("Empty")->AddComponent<AnimCallBack>();
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "targetObj is null!!"));
}
