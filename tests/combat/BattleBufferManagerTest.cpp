// The battle's pools: sizing from the spawn points, elite-attribute objects, effect times, exhausted
// pools, the arena, and the buff effects that go back to their pools.
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelHalfStaticObject.h"
#include "combat/BattleBufferManager.h"
#include "combat/BuffManager.h"
#include "combat/Bullet.h"
#include "combat/BulletTriggerScript.h"
#include "combat/CombatTestSupport.h"
#include "combat/EffectPlayCombie.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "ui/SceneLoadingManager.h"

using namespace VornQel;
using Effect = Defined::EFFECT_TYPE;
using EnemyType = Enemy::EnemyType;

namespace {

// The effect table by position, every row "Sparks" for 1 s in pools of 2 unless a row says otherwise.
std::string EffectTable(const std::map<Effect, std::string>& rows) {
    std::string text = "<Effects>";
    for (int i = 0; i <= 57; ++i) {
        // Rows are matched by enum value, and a replacement stands in for the whole row, so it has
        // to carry its own index and each attribute it needs.
        auto it = rows.find(static_cast<Effect>(i));
        text += it != rows.end()
                    ? it->second
                    : "<Effect index=\"" + std::to_string(i) +
                          "\" fileName=\"Sparks\" animType=\"0\" playTime=\"1\" bufferNum=\"2\"/>";
    }
    return text + "</Effects>";
}

// 29 rows sharing one template. The play time of -1 means no end of their own, and no row states a
// pool size.
std::string SpecialEffectTable() {
    std::string text = "<SpecialAttributeEffects>";
    for (int i = 0; i <= 28; ++i)
        text += "<Effect index=\"" + std::to_string(i) +
                "\" fileName=\"SpecialAttribute/Aura\" animType=\"0\" playTime=\"-1\"/>";
    return text + "</SpecialAttributeEffects>";
}

// One spawn point of spawn-information text: waves of (kind, count, attributes).
struct Entry {
    int type;
    int count;
    std::vector<int> attributes;
};
std::string Point(const std::vector<std::vector<Entry>>& waves) {
    // Only waves and their entries vary between tests. The point's own values are fixed.
    std::string text =
        R"(<SpawnPoint PosX="0" PosY="0" PosZ="0" triggerDistance="5" frequency="1" spawnOneTime="1" storyPoint="0" openDoor="-1">)";
    for (const auto& wave : waves) {
        text += R"(<SpawnWave waitSpawnTime="0">)";
        for (const Entry& e : wave) {
            text += "<SpawnInfo enemyType=\"" + std::to_string(e.type) + "\" count=\"" +
                    std::to_string(e.count) + R"(" eliteType="0" isBoss="0"><SpecialAttribute>)";
            // One element per attribute id. An empty list leaves an empty SpecialAttribute
            // element, which is an ordinary enemy.
            for (int a : e.attributes) text += "<AttType type=\"" + std::to_string(a) + "\"/>";
            text += "</SpecialAttribute></SpawnInfo>";
        }
        text += "</SpawnWave>";
    }
    return text + "</SpawnPoint>";
}

// Loads the tables but creates no manager. Pools are sized while the manager wakes, so each test
// first arranges its spawn points and flags and then calls Wake or WakeWith.
class Pools : public qeltest::CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        DataConf& conf = DataCenter::Conf();
        conf.LoadEnemyData(qeltest::ReadFixture("combat/Configs/Enemies.xml"));
        conf.LoadSpecialAttributeData(qeltest::ReadFixture("combat/Configs/SpecialAttributes.xml"));
        conf.LoadSpecialEffectData(SpecialEffectTable());
        // The odd rows each serve a case below: a bomb pool of one for timing and growth, a cover
        // and a knell without a play time, a path that climbs out of its folder, and a coin row of
        // 4 to tell apart from the default 2.
        conf.LoadEffectData(EffectTable({
            {Effect::EFFECT_BOMB_1,
             R"(<Effect index="5" fileName="Sparks" animType="0" playTime="1" bufferNum="1"/>)"},
            {Effect::EFFECT_ENERGYSHIELD_COVER,
             R"(<Effect index="8" fileName="Halo" animType="3" playTime="-1" bufferNum="1"/>)"},
            {Effect::EFFECT_VOLLEY_FIRE,
             R"(<Effect index="11" fileName="../Outside" animType="0" playTime="1" bufferNum="2"/>)"},
            {Effect::gold,
             R"(<Effect index="46" fileName="Sparks" animType="0" playTime="2" bufferNum="4"/>)"},
            {Effect::KNELL,
             R"(<Effect index="35" fileName="Flash" animType="0" playTime="-1" bufferNum="1"/>)"},
        }));
    }
    // A battle scene's spawn points from spawn-information text, then its manager waking.
    BattleBufferManager* WakeWith(const std::string& points) {
        // The root has to exist before the text is loaded, because the loaded SpawnPointChain is
        // found beneath it. The manager wakes last, when there is something to count.
        engine::SceneObject::Create("EnemySpawnPoint");
        DataCenter::Conf().LoadEnemySpawnInfo("<SpawnInfos>" + points + "</SpawnInfos>");
        return Wake();
    }
    static BattleBufferManager* Wake() {
        // Adding the component does the work: sizes can be read straight after this call, without
        // a step.
        return engine::SceneObject::Create("Battle")->AddComponent<BattleBufferManager>();
    }
};

}  // namespace

TEST_F(Pools, EnemyPoolsHoldTheMostThatOnePointProduces) {
    struct Case {
        const char* what;
        std::string points;
        int eventZombies;                // an event point's count, 0 for none
        std::map<EnemyType, int> sizes;  // -1: no pool
    };
    // A point's waves are added up and the largest point wins: 5 + 3 and 8 give 8, not 16. An
    // event's count goes on top, 8 + 5 = 13. One point with 25 + 15 = 40 is cut to 30. The last
    // three cases reserve room for enemies that others bring in, so the pool is larger than the
    // listed count, as with 4 listed zombies and a pool of 20.
    const std::vector<Case> cases = {
        {"two points of 8",
         Point({{{0, 5, {}}}, {{0, 3, {}}}}) + Point({{{0, 8, {}}}}),
         0,
         {{EnemyType::Zombie, 8}}},
        {"and an event of 5",
         Point({{{0, 5, {}}}, {{0, 3, {}}}}) + Point({{{0, 8, {}}}}),
         5,
         {{EnemyType::Zombie, 13}}},
        {"40 in one point", Point({{{0, 25, {}}}, {{0, 15, {}}}}), 0, {{EnemyType::Zombie, 30}}},
        {"a FatCook reserves its summons",
         Point({{{5, 1, {}}, {0, 4, {}}}}),
         0,
         {{EnemyType::Zombie, 20}, {EnemyType::ZombieBomb, 10}, {EnemyType::FatCook, 1}}},
        {"its purple skin does not",
         Point({{{19, 1, {}}}}),
         0,
         {{EnemyType::Zombie, -1}, {EnemyType::ZombieBomb, -1}, {EnemyType::FatCook_Purple, 1}}},
        {"the summoner's and life link's kinds",
         Point({{{0, 2, {31, 32}}}}),
         0,
         {{EnemyType::Zombie, 8},
          {EnemyType::ZombieBomb, 2},
          {EnemyType::Wrestler, 1},
          {EnemyType::Haoke, 1}}},  // appended
    };
    for (const Case& c : cases) {
        // A manager that is still alive would leave the next one idle, so each case starts from an
        // empty engine and loads its tables again.
        engine::testing::World::ResetEngine();
        SetUp();
        // The steps of WakeWith written out, because the event point has to be added after the
        // text is loaded and before the manager wakes.
        engine::SceneObject::Create("EnemySpawnPoint");
        DataCenter::Conf().LoadEnemySpawnInfo("<SpawnInfos>" + c.points + "</SpawnInfos>");
        if (c.eventZombies > 0) {
            // This chain was made by loading the text. The event hangs beside the loaded points,
            // so it is counted with them.
            engine::Transform* chain =
                engine::SceneObject::Find("EnemySpawnPoint")->GetTransform().Find("SpawnPointChain");
            auto* event = engine::SceneObject::Create("Ambush", &chain->GetObject())
                              ->AddComponent<EnemySpawnPointEvent>();
            event->type = EnemyType::Zombie;
            event->count = c.eventZombies;
        }
        BattleBufferManager* pools = Wake();
        for (const auto& [type, size] : c.sizes)
            EXPECT_EQ(pools->EnemyBufferSize(type), size) << c.what << ": " << Enemy::Name(type);
    }
    // Every pooled enemy waits inactive under its holder.
    Enemy* enemy = BattleBufferManager::Instance()->GetEnemyFromBuffer(EnemyType::Haoke);
    // This uses the manager left by the last case, the one that lists a Haoke pool. Reordering the
    // cases would break the lookup.
    ASSERT_NE(enemy, nullptr);
    // Taking an enemy from the pool does not switch it on. That is left to whoever places it.
    EXPECT_FALSE(enemy->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(enemy->GetTransform()->Parent()->GetObject().Name(), "Haoke");
    EXPECT_EQ(enemy->Layer(), GameLayer::Enemy);
    // A kind without a pool: none, and a warning.
    EXPECT_EQ(BattleBufferManager::Instance()->GetEnemyFromBuffer(EnemyType::Blaze), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "no enemy pool for Blaze"));
}

TEST_F(Pools, AnAttributeOnThreeEntriesBuildsThreeTimesWithinTheCap) {
    // Attribute 1 stands on three entries spread over two points. These add up, unlike enemy
    // counts, where the largest point alone decides: 12 + 12 + 12 would be 36, so the third build
    // gets only 6.
    BattleBufferManager* pools =
        WakeWith(Point({{{0, 1, {1}}, {3, 1, {1, 19}}}}) + Point({{{0, 1, {1, 26}}}}));
    using AE = SpecialAttribute::SpecialAttributeEffectType;
    EXPECT_EQ(pools->SpecialEffectBufferSize(AE::Strong), 30);  // 12 + 12 + 6 of the three 12s
    EXPECT_EQ(pools->EffectBufferSize(Effect::POISON), 2);      // its own pool at the record size
    // A size of -1 says that there is no pool at all, which is different from an empty one.
    EXPECT_EQ(pools->SpecialEffectBufferSize(AE::Small_halo_B), -1);
    // Tornadoes come from their attribute's record, which this table lacks: none, with the lookup's warning.
    EXPECT_EQ(pools->SpecialEffectBufferSize(AE::Tornado), -1);
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning, "GetSepecialAttributeData!!! type : Tornado"));
    // Each elite effect waits stopped under its group, under "SpecialEffects".
    QelHalfStaticObject* aura = pools->GetSpecialEffectByType(AE::Strong);
    ASSERT_NE(aura, nullptr);
    EXPECT_NE(aura->GetSceneObject()->GetComponent<EffectPlayCombie>(), nullptr);
    EXPECT_EQ(aura->GetTransform()->Parent()->GetObject().Name(), "SpecialEffects");
    // The object is named after the last part of its template path, SpecialAttribute/Aura.
    EXPECT_EQ(aura->GetSceneObject()->Name(), "Aura");
    // Asking for an effect without a pool gives null, so callers have to check.
    EXPECT_EQ(pools->GetSpecialEffectByType(AE::Monsters_04), nullptr);
}

TEST_F(Pools, SpawnInformationIsReadFirstAndASecondManagerStaysIdle) {
    // This name selects the spawn information to read. It is static and outlives the test, so it
    // is cleared at the end.
    SceneLoadingManager::s_statics.currSceneName = "PoolLevel";
    engine::SceneObject* root = engine::SceneObject::Create("EnemySpawnPoint");
    engine::SceneObject* chain = engine::SceneObject::Create("SpawnPointChain", root);
    auto* own = engine::SceneObject::Create("Point", chain)->AddComponent<EnemySpawnPointMain>();
    SpawnEnemyWave::SpawnInfo three;
    // The scene's own point asks for 3, a number that cannot be confused with the 8 expected from
    // the file.
    three.count = 3;
    own->spawnWaves.push_back(SpawnEnemyWave({three}));
    BattleBufferManager* first = Wake();
    EXPECT_EQ(BattleBufferManager::Instance(), first);
    EXPECT_EQ(first->EnemyBufferSize(EnemyType::Zombie), 8);  // the file's chain, not the scene's
    // The effect row says 2, so the 10 comes from the manager's own request and not from the
    // table.
    EXPECT_EQ(first->EffectBufferSize(Effect::EFFECT_ADD_HP), 10);
    for (const char* rootName : {"Enemy", "ActiveObjects", "Effect", "Bullet", "objects"})
        EXPECT_NE(engine::SceneObject::Find(rootName), nullptr) << rootName;
    // The special effect root lies inside the effect root, not beside it at the top level.
    EXPECT_EQ(BattleBufferManager::s_statics.specialEffectObjectRoot->GetTransform().Parent(),
              &BattleBufferManager::s_statics.effectObjectRoot->GetTransform());

    BattleBufferManager* second = Wake();
    EXPECT_EQ(BattleBufferManager::Instance(), first);
    // The pool that the first manager built on waking is absent here: a second manager neither
    // takes over Instance nor builds its pools.
    EXPECT_EQ(second->EffectBufferSize(Effect::EFFECT_ADD_HP), -1);

    // The next battle's manager takes over once this one is gone.
    engine::DestroyImmediate(&first->GetObject());
    // The idle one goes as well, so the manager made next is the only one alive and can become
    // Instance.
    engine::DestroyImmediate(&second->GetObject());
    BattleBufferManager* next = Wake();
    EXPECT_EQ(BattleBufferManager::Instance(), next);
    SceneLoadingManager::s_statics.currSceneName.clear();
}

TEST_F(Pools, AnArenaBattleHasOnlyCoinCrystalAndHealPools) {
    // The flag matters only while the manager wakes. It is reset before the first check, so a
    // failing assertion cannot leave arena mode on for later tests.
    DataCenter::State().isPVPMode(true);
    // Five zombies with an attribute would normally give both enemy and special effect pools, so
    // their absence below is due to the arena.
    BattleBufferManager* pools = WakeWith(Point({{{0, 5, {1}}}}));
    DataCenter::State().isPVPMode(false);
    EXPECT_FALSE(pools->HasEnemyBuffer());
    EXPECT_FALSE(pools->HasSpecialEffectBuffer());
    EXPECT_EQ(pools->ObjectBufferSize(BattleBufferManager::PreLoadObjectBufferType::Gold), 30);
    EXPECT_EQ(pools->ObjectBufferSize(BattleBufferManager::PreLoadObjectBufferType::Crystal), 30);
    EXPECT_EQ(pools->EffectBufferSize(Effect::EFFECT_ADD_HP), 10);
    // The coin effect keeps the size of its row, 4, while the heal pool has the fixed 10.
    EXPECT_EQ(pools->EffectBufferSize(Effect::gold), 4);
    QelObject* coin = pools->GetObjectFromBuffer(BattleBufferManager::PreLoadObjectBufferType::Gold);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetSceneObject()->Name(), "gold");
    EXPECT_EQ(coin->Layer(), GameLayer::DropItem);
    EXPECT_EQ(coin->objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_ITEM);
    // An object kind that was not built gives null, not an empty object.
    EXPECT_EQ(pools->GetObjectFromBuffer(BattleBufferManager::PreLoadObjectBufferType::EnemySpecAttrIceBall),
              nullptr);
}

TEST_F(Pools, EffectTimesRunUntilStoppedForTheirTimeOrForTheLastArmedTime) {
    BattleBufferManager* pools = Wake();  // no spawn points: the pool of one bomb effect is made here
    // A count of -1 takes the size from the effect's row, here 1. With a single slot each case
    // below gets the same object, and so also the time it was last armed with.
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, -1, -1);
    ASSERT_EQ(pools->EffectBufferSize(Effect::EFFECT_BOMB_1), 1);
    auto take = [&](float time) {
        return pools->GenerateEffectFromBuffer(Effect::EFFECT_BOMB_1, {1, 0, 2}, time, nullptr, false);
    };
    // The order of the cases matters, because the one with time 0 inherits its 2 s from the case
    // before it.
    struct Case {
        float time;
        float aliveAt;  // still shown
        float goneBy;   // back in its pool (0: never)
    };
    // 0 first means the record's 1 s, and after a request of 2 the 2 s it was last armed with.
    for (const Case& c : {Case{-1.0f, 5.0f, 0.0f}, Case{2.0f, 1.9f, 2.1f}, Case{0.0f, 1.9f, 2.1f}}) {
        engine::SceneObject* fx = take(c.time);
        ASSERT_NE(fx, nullptr) << c.time;
        qeltest::ExpectNear(fx->GetTransform().Position(), {1, 0, 2});
        // Adding 0.5 before the cast rounds to the nearest step, so 1.9 s is 19 steps of 0.1 even
        // if the float product falls just short.
        m_world.Step(0.1f, static_cast<int>(c.aliveAt * 10 + 0.5f));
        EXPECT_TRUE(fx->ActiveSelf()) << c.time;
        if (c.goneBy == 0.0f) {
            // A time of -1 never ends by itself, so the test switches the effect off. Otherwise
            // the only slot would stay taken and the next case would get null.
            fx->SetActive(false);
            continue;
        }
        m_world.Step(0.1f, static_cast<int>((c.goneBy - c.aliveAt) * 10 + 0.5f));
        EXPECT_FALSE(fx->ActiveSelf()) << c.time;
    }
    // A fresh pool: 0 is the record's own play time.
    pools->CreateEffectBufferByType(Effect::EFFECT_HIT_1, 1, -1);
    engine::SceneObject* hit =
        pools->GenerateEffectFromBuffer(Effect::EFFECT_HIT_1, {}, 0.0f, nullptr, false);
    // 9 steps are 0.9 s, just short of the row's 1 s, and the 2 after them reach 1.1 s.
    m_world.Step(0.1f, 9);
    EXPECT_TRUE(hit->ActiveSelf());
    m_world.Step(0.1f, 2);
    EXPECT_FALSE(hit->ActiveSelf());

    // An effect built without a timer still ends when asked for a time.
    pools->CreateEffectBufferByType(Effect::EFFECT_ENERGYSHIELD_COVER, -1, -1);
    // The row's play time is -1, so the end can only come from the requested 1 s. 11 steps are 1.1
    // s.
    engine::SceneObject* cover =
        pools->GenerateEffectFromBuffer(Effect::EFFECT_ENERGYSHIELD_COVER, {}, 1.0f, nullptr, false);
    ASSERT_NE(cover, nullptr);
    m_world.Step(0.1f, 11);
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(Pools, AnExhaustedPoolAnswersNoneUntilOneIsFreed) {
    BattleBufferManager* pools = Wake();
    pools->CreateEffectBufferByType(Effect::EFFECT_HIT_2, 2, -1);
    engine::Transform& hand = engine::SceneObject::Create("Hand")->GetTransform();
    engine::SceneObject* a = pools->GenerateEffectFromBuffer(Effect::EFFECT_HIT_2, {}, -1.0f, &hand, false);
    engine::SceneObject* b = pools->GenerateEffectFromBuffer(Effect::EFFECT_HIT_2, {}, -1.0f, nullptr, false);
    ASSERT_TRUE(a && b && a != b);
    // The given parent is applied to the effect itself, so until it is parented elsewhere it moves
    // with the hand.
    EXPECT_EQ(a->GetTransform().Parent(), &hand);
    // A used-up pool does not grow on demand. It answers null, and the caller goes without an
    // effect.
    EXPECT_EQ(pools->GenerateEffectFromBuffer(Effect::EFFECT_HIT_2, {}, -1.0f, nullptr, false), nullptr);
    // Being inactive is what marks an effect as free: switching it off is enough, with no separate
    // call to return it, and the next request gets the same object.
    a->SetActive(false);
    EXPECT_EQ(pools->GenerateEffectFromBuffer(Effect::EFFECT_HIT_2, {}, -1.0f, nullptr, false), a);
    EXPECT_EQ(pools->GenerateEffectFromBuffer(Effect::NONE, {}, -1.0f, nullptr, false), nullptr);
    // No pool was made for this type in the test, so a type that has a table row still gives null
    // until its pool is created.
    EXPECT_EQ(pools->GenerateEffectFromBuffer(Effect::EFFECT_HIT_3, {}, -1.0f, nullptr, false), nullptr);

    // accumulate 1: a pool of one grows by one, a pool of two does not.
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, 1, -1);
    // The last argument lets a second call add to an existing pool. The size goes from 1 to 2
    // here, and the same call once more leaves it at 2.
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, 1, 1);
    EXPECT_EQ(pools->EffectBufferSize(Effect::EFFECT_BOMB_1), 2);
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, 1, 1);
    EXPECT_EQ(pools->EffectBufferSize(Effect::EFFECT_BOMB_1), 2);

    // A table path that leaves the resource root is refused and its slots left out.
    pools->CreateEffectBufferByType(Effect::EFFECT_VOLLEY_FIRE, -1, -1);
    // The type was asked for, but no object could be built from the refused path, so there is
    // nothing to hand out.
    EXPECT_EQ(pools->GetEffectFromBuffer(Effect::EFFECT_VOLLEY_FIRE), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning, "refused template path Effects/../Outside"));
}

TEST_F(Pools, PoolsThatGoFirstEndTheBattleThatHoldsTheirEnemies) {
    BattleBufferManager* pools = Wake();
    pools->CreateEnemyBufferByType(EnemyType::Zombie, 2);
    engine::SceneObject* root = engine::SceneObject::Create("Controller");
    auto* battle = root->AddComponent<GameBattle>();
    // The battle is needed only as the holder of the enemy list, so its own frame updates are kept
    // off.
    battle->Enabled(false);
    Enemy* zombie = EnemySpawnPoint::PlacePooledEnemy(EnemyType::Zombie, {});
    ASSERT_NE(zombie, nullptr);
    // From here two sides know the zombie: the pool owns it, and the battle merely points to it.
    // That is why the order of destruction matters.
    battle->AddObjToComputerList(zombie);
    // Objects going one by one, the pools first: the battle lets go of the enemies before they are freed.
    engine::DestroyImmediate(&pools->GetObject());
    // Destroying the pools ends the battle as part of the same call, before any step could run.
    EXPECT_EQ(GameBattle::Instance(), nullptr);
    EXPECT_TRUE(battle->GetComputerList().empty());
    // The controller object is destroyed last, because the two checks above still read the battle
    // component on it.
    engine::DestroyImmediate(root);
}

TEST_F(Pools, BuffEffectsGoBackToTheirPools) {
    BattleBufferManager* pools = Wake();
    pools->CreateEffectBufferByType(Effect::POISON, 1, -1);
    pools->CreateEffectBufferByType(Effect::KNELL, 1, -1);
    // Fetching leaves the object inactive and so still free. The buff will therefore show this
    // very object, and the test can watch it through the pointer.
    QelObject* poison = pools->GetEffectFromBuffer(Effect::POISON);  // the only one of each
    QelObject* knell = pools->GetEffectFromBuffer(Effect::KNELL);
    ASSERT_TRUE(poison && knell);
    Character unit;
    unit.Initialize(*engine::AssetDocument::LoadTemplate("Models/Unit"), "Unit", {},
                    engine::Quaternion::Identity(), GameLayer::Enemy);
    unit.hpMax = 200;
    unit.Hp(200);
    // Each poison tick shows a particle-only effect that nothing stops: its pool timer ends it.
    unit.GetBuffManager()->AddBuff(std::make_shared<Buff>(Buff::AffectType::Poison, -1.0f, 1.0f, 3.0f), -1);
    // The world drives the effects' timers and Update drives the unit's buffs, so both advance by
    // the same 0.1 s. Ten rounds bring the 1 s at which poison first ticks.
    for (int i = 0; i < 10; ++i) {
        m_world.Step(0.1f, 1);
        unit.Update(0.1f);
    }
    EXPECT_TRUE(poison->GetSceneObject()->ActiveSelf());  // the first tick's
    // The unit is not updated any more, so no new tick can show the effect again. 1.1 s of world
    // time is enough for the row's 1 s to run out.
    for (int i = 0; i < 11; ++i) m_world.Step(0.1f, 1);
    EXPECT_FALSE(poison->GetSceneObject()->ActiveSelf());

    // A recorded effect runs until the buff ends and is parked under "Effect" then.
    auto marked = std::make_shared<Buff>(Buff::AffectType::AddDamage, 0.2f, 0.0f, -1.0f);
    // The knell row has no play time, so nothing but the end of the buff can stop this effect.
    marked->effect = Effect::KNELL;
    unit.GetBuffManager()->AddBuff(marked, -1);
    // Shown as soon as the buff is added, without a step or an update between.
    EXPECT_TRUE(knell->GetSceneObject()->ActiveSelf());
    unit.GetBuffManager()->RemoveBuff(Buff::AffectType::AddDamage);
    EXPECT_FALSE(knell->GetSceneObject()->ActiveSelf());
    // The effect was shown on behalf of the unit. On removal it has to be under the pool's root
    // again, so that it does not depend on the unit's object.
    EXPECT_EQ(knell->GetTransform()->Parent(),
              &BattleBufferManager::s_statics.effectObjectRoot->GetTransform());
}

TEST_F(Pools, TheShowcaseListsUpdateAndForgetQueuedObjects) {
    BattleBufferManager* pools = Wake();
    // Counts its updates, which shows whether an object was still in the list during a pass.
    struct Counter : QelObject {
        int updates = 0;
        void Update(float) override { ++updates; }
    };
    Counter mine, turret;
    mine.Initialize(engine::SceneObject::Create("Mine"));
    turret.Initialize(engine::SceneObject::Create("Turret"));
    pools->AddObjToInteractObjectListForUIExhibition(&mine);
    pools->AddObjToInteractObjectListForUIExhibition(&turret);
    // Queuing does not remove at once. The object is still updated in the next pass and dropped
    // within that pass, so code may queue an object while the list is being worked through.
    pools->AddToInteractObjectNeedDeleteListForUIExhibition(&mine);
    pools->UpdateInteractObjListForUIExhibition(0.1f);
    EXPECT_EQ(mine.updates, 1);
    EXPECT_EQ(pools->ExhibitionObjects(), std::vector<QelObject*>{&turret});
    // The second pass no longer reaches the mine, so its count stays at 1.
    pools->UpdateInteractObjListForUIExhibition(0.1f);
    EXPECT_EQ(mine.updates, 1);
    // Clearing the list also switches off the objects that were still in it, as the turret shows.
    pools->RemoveAllObjFromActiveObjectListForUIExhibition();
    EXPECT_TRUE(pools->ExhibitionObjects().empty());
    EXPECT_FALSE(turret.GetSceneObject()->ActiveSelf());
}

TEST_F(Pools, ABombHitsTheOtherSideWithinItsRadiusAndReportsNothing) {
    BattleBufferManager* pools = Wake();
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, -1, -1);
    // Counts the results reported back to the unit whose bomb it is. The blast lands a hit, yet
    // this has to stay 0.
    struct Reporter : QelActiveObject {
        int reports = 0;
        void HitResult(const HitResultInfo&) override { ++reports; }
    };
    auto make = [](QelActiveObject& o, const char* name, int layer, engine::Vector3 at) {
        engine::SceneObject* obj = engine::SceneObject::Create(name);
        obj->Layer(layer);
        obj->GetTransform().Position(at);
        obj->AddComponent<engine::SphereCollider>();
        o.Initialize(obj);
        o.hpMax = 100;
        o.Hp(100);
    };
    Reporter hero;
    // Radius 4 separates near at 2 from far at 9. The ally at 1 is closer than either, so what
    // spares it is its side and not the distance.
    QelActiveObject near, far, ally;
    make(hero, "Hero", GameLayer::Player, {0, 0, 0});
    make(near, "Near", GameLayer::Enemy, {2, 0, 0});
    make(far, "Far", GameLayer::Enemy, {9, 0, 0});
    make(ally, "Ally", GameLayer::Ally, {1, 0, 0});
    hero.hitInfo->damage = MakeSection(10.0f, 10.0f);
    m_world.Step(0.02f, 1);
    // The damage is dealt inside this call: 100 - 10 = 90 is read straight afterwards, with no
    // step between.
    pools->GenerateBomb({0, 0, 0}, 4.0f, &hero);
    EXPECT_EQ(near.Hp(), 90);
    EXPECT_EQ(far.Hp(), 100);
    EXPECT_EQ(ally.Hp(), 100);
    EXPECT_EQ(hero.reports, 0);
    // The bomb pool has one slot, so null here means that the blast took it and is still showing.
    EXPECT_EQ(pools->GetEffectFromBuffer(Effect::EFFECT_BOMB_1), nullptr);  // the blast shows
}

TEST_F(Pools, FireAndIceAttributesBuildTheirProjectilesFromTheBulletTable) {
    std::string table = "<Bullets>";
    for (int i = 0; i < 40; ++i)
        table += "<Bullet index=\"" + std::to_string(i) +
                 "\" fileName=\"TestBall\" isModel=\"1\" hitType=\"" + (i == 26 ? "3" : "0") + "\"/>";
    DataCenter::Conf().LoadBulletData(table + "</Bullets>");
    auto strick = std::make_shared<SpecialAttribute::SpecialAttributeStrickBack>();
    strick->frozenTime = 1.5f;
    // Set before the ice pool is built, because the freeze time in the ice ball's record is
    // expected to come from here.
    DataCenter::Conf().m_specialAttributeStrickBack = strick;
    BattleBufferManager* pools = Wake();
    using Kind = BattleBufferManager::PreLoadObjectBufferType;
    pools->CreateSpecialAttributeEffectBufferByType(SpecialAttribute::AttributeType::Hellfire);
    pools->CreateSpecialAttributeEffectBufferByType(SpecialAttribute::AttributeType::StrickBack);
    EXPECT_EQ(pools->ObjectBufferSize(Kind::EnemySpecAttrFireBall), 16);
    EXPECT_EQ(pools->ObjectBufferSize(Kind::EnemySpecAttrIceBall), 16);
    // The pool hands out plain QelObject pointers. The cast gives null both for an empty pool and
    // for an object that is not a Bullet, and the assertion below catches either.
    auto* fire = dynamic_cast<Bullet*>(pools->GetObjectFromBuffer(Kind::EnemySpecAttrFireBall));
    auto* ice = dynamic_cast<Bullet*>(pools->GetObjectFromBuffer(Kind::EnemySpecAttrIceBall));
    ASSERT_TRUE(fire && ice);
    EXPECT_FLOAT_EQ(fire->attribute->speed, 10.0f);
    EXPECT_EQ(fire->attribute->effectHit, -1);
    EXPECT_TRUE(fire->hitInfo->bSkill);
    EXPECT_NE(fire->GetSceneObject()->GetComponent<BulletTriggerScript>(), nullptr);
    EXPECT_FLOAT_EQ(ice->attribute->speed, 2.0f);
    EXPECT_EQ(ice->attribute->effectHit, 3);
    auto frozen = ice->hitInfo->specialHit.find(Defined::SPECIAL_HIT_TYPE::FROZEN);
    // The entry must be present before it is read, as dereferencing the end iterator is undefined.
    ASSERT_NE(frozen, ice->hitInfo->specialHit.end());
    // The 1.5 s set above arrives in the projectile's own hit record.
    EXPECT_FLOAT_EQ(frozen->second->time, 1.5f);
    EXPECT_FALSE(frozen->second->disposable);
    // The configuration is shared and outlives the test, so the record is taken out again and
    // later tests do not find it.
    DataCenter::Conf().m_specialAttributeStrickBack = nullptr;
}
