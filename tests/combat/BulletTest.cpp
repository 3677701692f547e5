// Bullets: flight by distance and homing, contact by the other collider's layer, single hits, area
// blasts with their wait and decay, the healer's share, delayed launches and the fixed bullet kinds.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/QelHalfStaticObject.h"
#include "combat/BattleBufferManager.h"
#include "combat/BuffTrigger.h"
#include "combat/Bullet.h"
#include "combat/BulletBuilder.h"
#include "combat/BulletDelayShoot.h"
#include "combat/BulletDoctor.h"
#include "combat/BulletGrenade.h"
#include "combat/BulletTriggerScript.h"
#include "combat/CombatTestSupport.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/LinearMove.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using DamageType = Bullet::BULLET_DAMAGE_TYPE;

namespace {

// Fires bullets at units and walls in a small physics world and checks who loses hp and whether
// the bullet flies on. Fire builds a bullet, gives it its record and damage, places it at the
// origin heading along +x and emits it; the world's steps then do the flying and report contacts.
// Most expected values follow from speed times frame time: at speed 10 a frame of 0.02 s moves a
// bullet 0.2 units. Whether two things can touch is decided by their layers, while whether a hit
// counts also depends on the sides. Creators stand far off the flight line so that they are not
// hit themselves.
class Bullets : public qeltest::CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        // Without the matrix the layers would not decide which colliders meet, and the layer cases
        // below would test nothing.
        GameLayer::ApplyCollisionMatrix();
        engine::SceneObject::Create("Battle")->AddComponent<BattleBufferManager>();
    }
    // A standing unit of the side with 100 hp and a solid sphere of radius 0.3.
    QelActiveObject& Unit(Clique clique, int layer, engine::Vector3 at, int hp = 100) {
        auto& unit = m_units.emplace_back(std::make_unique<QelActiveObject>());
        engine::SceneObject* obj = engine::SceneObject::Create("Unit");
        obj->Layer(layer);
        obj->GetTransform().Position(at);
        obj->AddComponent<engine::SphereCollider>()->m_radius = 0.3f;
        unit->Initialize(obj);
        unit->clique = clique;
        unit->hpMax = 100;
        unit->Hp(hp);
        return *unit;
    }
    // A wall box across the x axis at that x.
    static void Wall(int layer, float x) {
        engine::SceneObject* obj = engine::SceneObject::Create("Wall");
        obj->Layer(layer);
        obj->GetTransform().Position({x, 0, 0});
        obj->AddComponent<engine::BoxCollider>()->m_size = {0.2f, 4.0f, 4.0f};
    }
    // A bullet of the template fired by the creator along +x from the origin with 10 damage.
    template <class T = Bullet>
    T& Fire(QelActiveObject* creator, std::shared_ptr<Bullet::BulletAttribute> record, float life = 0.0f,
            int layer = GameLayer::BulletCollidePlayer, const char* templ = "TestBall") {
        auto bullet = std::make_unique<T>(creator);
        bullet->Initialize(*Bullet::LoadTemplate(templ), "Bullet", {}, engine::Quaternion::Identity(), 0);
        bullet->Layer(layer);
        bullet->hitInfo->damage = MakeSection(10.0f, 10.0f);
        bullet->SetBullet(creator, std::move(record), engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 0});
        bullet->Emit(life);
        // Taken before the move, since the local pointer is empty afterwards. The bullet stays on
        // the heap at the same address.
        T& out = *bullet;
        m_bullets.push_back(std::move(bullet));
        return out;
    }
    static std::shared_ptr<Bullet::BulletAttribute> Record(float speed, DamageType type, float range = 0.0f) {
        auto r = std::make_shared<Bullet::BulletAttribute>();
        r->speed = speed;
        r->damageType = type;
        r->damageRange = range;
        return r;
    }
    // A finished bullet is switched off, not destroyed, so a test can still read its state and hit
    // info afterwards.
    static bool Flying(const Bullet& b) { return b.GetSceneObject()->ActiveSelf(); }

    std::vector<std::unique_ptr<QelActiveObject>> m_units;
    // Declared after m_units and therefore destroyed before it, so no bullet outlives the creator
    // it refers to.
    std::vector<std::unique_ptr<Bullet>> m_bullets;
};

}  // namespace

TEST_F(Bullets, ABulletEndsOnTheFirstFramePastItsLifeDistanceAndLifeZeroNeverEnds) {
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    Bullet& limited = Fire(&hero, Record(20, DamageType::SINGLE), 10.0f);
    Bullet& endless = Fire(&hero, Record(20, DamageType::SINGLE), 0.0f);
    // Each frame covers 20 x 0.125 = 2.5 units. Having reached 10 exactly is not yet past the life
    // of 10; the fifth frame is. 0.125 has an exact binary form, so rounding cannot tip this
    // check.
    m_world.Step(0.125f, 4);  // exactly 10 units
    EXPECT_TRUE(Flying(limited));
    EXPECT_NEAR(limited.Position().x, 10.0f, 1e-4f);
    m_world.Step(0.125f, 1);
    EXPECT_FALSE(Flying(limited));
    m_world.Step(0.125f, 40);
    EXPECT_TRUE(Flying(endless));
    EXPECT_NEAR(endless.Position().x, 45 * 2.5f, 1e-3f);
}

TEST_F(Bullets, ASingleHitLandsOnAnotherSideOnlyAndEndsTheBullet) {
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    // The ally stands on the enemy layer and nearer than the zombie, so the bullet does meet it.
    // Only the equal side protects it, and that contact must not use up the bullet.
    QelActiveObject& ally = Unit(Clique::Player, GameLayer::Enemy, {2, 0, 0});  // the creator's side
    QelActiveObject& zombie = Unit(Clique::Computer, GameLayer::Enemy, {4, 0, 0});
    Bullet& b = Fire(&hero, Record(10, DamageType::SINGLE));
    // 30 frames at 0.2 units make 6, enough to reach the zombie at 4.
    m_world.Step(0.02f, 30);
    EXPECT_EQ(ally.Hp(), 100);
    EXPECT_EQ(zombie.Hp(), 90);
    EXPECT_FALSE(Flying(b));
    EXPECT_EQ(b.hitInfo->source, &hero);
    EXPECT_FLOAT_EQ(b.hitInfo->repelDirection.x, 1.0f);
}

// The bullet touches the first unit and blasts with range 2.5. The second stands 1.5 to the side
// and is caught, the one at 6 is not. The dead unit and the loose collider lie within range, so
// that neither may stop the search before the living are found.
TEST_F(Bullets, ABlastPassesOverTheDeadAndHitsEveryLivingEnemyInRange) {
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    QelActiveObject& dead = Unit(Clique::Computer, GameLayer::Enemy, {3.2f, 0, 1}, 0);
    // A collider on the enemy layer without a battle object is logged and passed over too.
    engine::SceneObject* loose = engine::SceneObject::Create("LooseProp");
    loose->Layer(GameLayer::Enemy);
    loose->GetTransform().Position({3, 0, 1.2f});
    loose->AddComponent<engine::SphereCollider>()->m_radius = 0.3f;
    QelActiveObject& first = Unit(Clique::Computer, GameLayer::Enemy, {3, 0, 0});
    QelActiveObject& second = Unit(Clique::Computer, GameLayer::Enemy, {3, 0, -1.5f});
    QelActiveObject& far = Unit(Clique::Computer, GameLayer::Enemy, {3, 0, 6});
    auto record = Record(10, DamageType::MULTI, 2.5f);
    record->isPenetrate = true;
    Fire(&hero, record);
    m_world.Step(0.02f, 15);
    EXPECT_EQ(dead.Hp(), 0);
    EXPECT_EQ(first.Hp(), 90);
    EXPECT_EQ(second.Hp(), 90);
    EXPECT_EQ(far.Hp(), 100);
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Error, "ERROR!!------activeObj is null! LooseProp"));
}

TEST_F(Bullets, APiercingBlastsHitEffectEndsAfterItsRecordsPlayTime) {
    using Effect = Defined::EFFECT_TYPE;
    // Rows 0 to 57 differ only in their index, so the type used below finds a record with a play
    // time of 1 s and a single buffered effect.
    std::string table = "<Effects>";
    for (int i = 0; i <= 57; ++i)
        table += "<Effect index=\"" + std::to_string(i) +
                 "\" fileName=\"Sparks\" animType=\"0\" playTime=\"1\" bufferNum=\"1\"/>";
    DataCenter::Conf().LoadEffectData(table + "</Effects>");
    BattleBufferManager* pools = BattleBufferManager::Instance();
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, -1, -1);
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    QelActiveObject& zombie = Unit(Clique::Computer, GameLayer::Enemy, {3, 0, 0});
    auto record = Record(10, DamageType::MULTI, 1.0f);
    // Keeps the bullet in flight after the hit. The effect's return to its pool can then be put
    // down to its own play time and not to the end of the bullet.
    record->isPenetrate = true;
    record->effectHit = static_cast<int>(Effect::EFFECT_BOMB_1);
    Bullet& bullet = Fire(&hero, record);
    m_world.Step(0.02f, 15);
    ASSERT_EQ(zombie.Hp(), 90);
    EXPECT_TRUE(Flying(bullet));
    EXPECT_EQ(pools->GetEffectFromBuffer(Effect::EFFECT_BOMB_1), nullptr);  // the one effect is out
    // 12 frames of 0.1 s make 1.2 s, just past the play time of 1 s.
    m_world.Step(0.1f, 12);
    EXPECT_NE(pools->GetEffectFromBuffer(Effect::EFFECT_BOMB_1), nullptr);  // and back after 1 s
}

// At half speed 8 frames of 0.125 s give 0.5 s of game time, and 20 x 0.5 = 10 units is just the
// life. A mover on real time would have covered 20 and ended.
TEST_F(Bullets, MoversAndTheBlastWaitRunOnGameTime) {
    engine::Clock::TimeScale(0.5f);
    Bullet& b = Fire(nullptr, Record(20, DamageType::SINGLE), 10.0f);
    m_world.Step(0.125f, 8);  // one real second, half a second of game time: 10 units
    EXPECT_TRUE(Flying(b));
    EXPECT_NEAR(b.Position().x, 10.0f, 1e-4f);
    m_world.Step(0.125f, 1);
    EXPECT_FALSE(Flying(b));
    // Contacts 0.1 s of game time apart (0.2 s of real time) fall inside the wait of 0.15 s.
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    QelActiveObject& first = Unit(Clique::Computer, GameLayer::Enemy, {1, 0, 20});
    QelActiveObject& second = Unit(Clique::Computer, GameLayer::Enemy, {2, 0, 20});
    auto record = Record(10, DamageType::MULTI, 0.2f);
    record->isPenetrate = true;
    Bullet& area = Fire(&hero, record);
    // Moves the bullet, already emitted, to a lane of its own before the first step. The null
    // record leaves the one from Fire in force, so speed 10 and range 0.2 still hold.
    area.SetBullet(&hero, nullptr, engine::Vector3{0, 0, 20}, engine::Vector3{1, 0, 0});
    m_world.Step(0.02f, 60);
    EXPECT_EQ(first.Hp(), 90);
    // The units are 1 apart, so the second contact comes 0.1 s of game time after the first,
    // within the wait of 0.15 s. Counted in real time it would be 0.2 s, and this unit would be
    // hit.
    EXPECT_EQ(second.Hp(), 100);
    // The time scale belongs to the global clock, so it has to go back to 1 or later tests would
    // run at half speed.
    engine::Clock::TimeScale(1.0f);
}

TEST_F(Bullets, AnAreaBulletWaitsOnePointFiveOverSpeedBeforeItBlastsAgain) {
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    // Contacts 0.1 s and 0.2 s after the first: the wait at speed 10 is 0.15 s.
    QelActiveObject& a = Unit(Clique::Computer, GameLayer::Enemy, {1, 0, 0});
    QelActiveObject& b = Unit(Clique::Computer, GameLayer::Enemy, {2, 0, 0});
    QelActiveObject& c = Unit(Clique::Computer, GameLayer::Enemy, {3, 0, 0});
    // The range of 0.2 is far less than the distance of 1 between the units, so each can be hurt
    // only by a blast of its own contact.
    auto record = Record(10, DamageType::MULTI, 0.2f);
    record->isPenetrate = true;
    Bullet& bullet = Fire(&hero, record);
    m_world.Step(0.02f, 30);
    EXPECT_EQ(a.Hp(), 90);
    EXPECT_EQ(b.Hp(), 100);
    // The contact with b falls into the wait and must not start it anew. c comes 0.2 s after a but
    // only 0.1 s after b, so a restarted wait would spare it as well.
    EXPECT_EQ(c.Hp(), 90);
    EXPECT_TRUE(Flying(bullet));  // a penetrating bullet flies on
}

// Up to 1.5 units the blast does its full 10, beyond that half. The near unit is about 1.04 from
// the contact and loses 10; the high one is about 2.02 away on the ground and loses 5. The wall
// sets off the blast, although it takes no damage itself.
TEST_F(Bullets, AGrenadeAtAWallBlastsWithDecayByHorizontalDistance) {
    QelActiveObject& hero = Unit(Clique::Player, GameLayer::Player, {0, 0, -50});
    Wall(GameLayer::Stage, 5.0f);
    // The contact point is about 4.8 on the x axis.
    QelActiveObject& near = Unit(Clique::Computer, GameLayer::Enemy, {4.5f, 0, 1});      // ~1 unit
    QelActiveObject& high = Unit(Clique::Computer, GameLayer::Enemy, {4.5f, 1.5f, -2});  // ~2 units, higher
    auto record = Record(10, DamageType::MULTI, 2.5f);
    record->damageDecayRange = 1.5f;
    record->damageDecayPercent = 0.5f;
    Bullet& bullet = Fire(&hero, record, 0.0f, GameLayer::BulletCollidePlayer);
    // The enemies stand off the flight line; the bullet reaches the wall first.
    m_world.Step(0.02f, 30);
    EXPECT_FALSE(Flying(bullet));
    EXPECT_EQ(near.Hp(), 90);
    EXPECT_EQ(high.Hp(), 95);
}

// A layer that stops the player's bullets lets the computer's pass, while doors and black holes
// end the computer's too. Each bullet needs 2 units to its wall and gets 20 frames x 0.2 = 4, so
// one that is still flying has gone through.
TEST_F(Bullets, WallsAndBlackHolesEndBulletsByLayerAndSide) {
    struct Case {
        Clique creator;
        int bulletLayer;
        int wallLayer;
        bool flying;
    };
    const Case cases[] = {
        {Clique::Computer, GameLayer::BulletCollideEnemy, GameLayer::StageEatPlayerBullet, true},
        {Clique::Player, GameLayer::BulletCollidePlayer, GameLayer::StageEatPlayerBullet, false},
        {Clique::Computer, GameLayer::BulletCollideEnemy, GameLayer::Door, false},
        {Clique::Player, GameLayer::BulletTrajectory, GameLayer::Stage, false},
        {Clique::Player, GameLayer::BulletCollidePlayer, GameLayer::Blackhole, false},
        {Clique::Computer, GameLayer::BulletCollideEnemy, GameLayer::Blackhole, false},
    };
    float z = 0.0f;
    for (const Case& c : cases) {
        // Every case has its own lane 10 units further on, because a bullet that passed its wall
        // keeps flying during the later cases.
        z += 10.0f;
        QelActiveObject& creator = Unit(c.creator, GameLayer::Ally, {0, 0, 500 + z});
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->Layer(c.wallLayer);
        wall->GetTransform().Position({2, 0, z});
        wall->AddComponent<engine::BoxCollider>()->m_size = {0.2f, 4.0f, 4.0f};
        Bullet& b = Fire(&creator, Record(10, DamageType::SINGLE), 0.0f, c.bulletLayer);
        // Fire always starts at the origin; this sets the bullet into its lane before any step has
        // moved it.
        b.SetBullet(&creator, nullptr, engine::Vector3{0, 0, z}, engine::Vector3{1, 0, 0});
        m_world.Step(0.02f, 20);
        EXPECT_EQ(Flying(b), c.flying) << "wall " << c.wallLayer << " bullet " << c.bulletLayer;
        engine::Destroy(wall);
        // Destroy takes effect with the frame, so one step clears the wall before the next case.
        m_world.Step(0.02f, 1);
    }
}

TEST_F(Bullets, AHomingBulletFliesStraightThenTurnsOverAThirdOfASecond) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    // At speed 1 the bullet has moved well under one unit when its heading is checked, so a target
    // 100 units off lies almost exactly along +z. The height of 3 would tilt the heading if it
    // counted.
    target->GetTransform().Position({0, 3, 100});  // straight to the side; the height is ignored
    Bullet& b =
        Fire(nullptr, Record(1, DamageType::SINGLE), 0.0f, GameLayer::BulletCollidePlayer, "TestHoming");
    auto* mover = b.GetSceneObject()->GetComponent<HomingMoveToDestroy>();
    b.EmitHoming(target, 0.5f, 2.0f, 0.0f);
    m_world.Step(0.05f, 5);  // 0.25 s
    EXPECT_NEAR(b.Forward().x, 1.0f, 1e-4f);
    m_world.Step(0.05f, 8);  // 0.65 s: the first turn is over
    EXPECT_NEAR(b.Forward().z, 1.0f, 1e-3f);
    // The mover's own direction is checked besides the bullet's forward axis, since a bullet could
    // face one way and travel another.
    EXPECT_NEAR(mover->m_direction.z, 1.0f, 1e-3f);
    // The target moves aside: the bullet keeps its heading until the next re-aim at 0.8 s, then turns.
    target->GetTransform().Position({b.Position().x - 100, 0, b.Position().z});
    m_world.Step(0.05f, 2);  // 0.75 s
    EXPECT_NEAR(b.Forward().z, 1.0f, 1e-3f);
    m_world.Step(0.05f, 9);  // 1.2 s
    EXPECT_NEAR(b.Forward().x, -1.0f, 1e-3f);
    // Once its homing time has run out it no longer follows.
    m_world.Step(0.05f, 40);
    // Records the heading instead of assuming one. The target then jumps to the +z side, and a
    // bullet that still followed would turn away from this value within the 20 frames.
    const engine::Vector3 heading = b.Forward();
    target->GetTransform().Position(b.Position() + engine::Vector3{0, 0, 100});
    m_world.Step(0.05f, 20);
    EXPECT_NEAR(b.Forward().x, heading.x, 1e-3f);
    EXPECT_NEAR(b.Forward().z, heading.z, 1e-3f);
}

TEST_F(Bullets, TheHealersHitOnAnEnemySharesItsDamageOverTheLivingPlayerSide) {
    auto* battle = engine::SceneObject::Create("Fight")->AddComponent<GameBattle>();
    QelActiveObject& healer = Unit(Clique::Player, GameLayer::Player, {0, 0, -50}, 50);
    QelActiveObject& m1 = Unit(Clique::Player, GameLayer::Player, {0, 0, -60}, 50);
    QelActiveObject& m2 = Unit(Clique::Player, GameLayer::Ally, {0, 0, -70}, 50);
    // The healer is in the list too and gets a share like the others, hence the division by three.
    for (QelActiveObject* o : {&healer, &m1, &m2}) battle->AddObjToPlayerList(o);
    struct Case {
        int layer;
        float damage;
        int healed;
    };
    // 100 x 0.3 / 3 = 10 each; a non-enemy layer or no damage heals nobody.
    for (const Case& c : {Case{GameLayer::Enemy, 100, 10}, Case{GameLayer::ActiveItem, 100, 0},
                          Case{GameLayer::Enemy, 0, 0}}) {
        // Hp is set back for each row, or the 10 healed in the first would still show in the rows
        // that expect no healing.
        for (QelActiveObject* o : {&healer, &m1, &m2}) o->Hp(50);
        QelActiveObject& target = Unit(Clique::Computer, c.layer, {100, 0, 0}, 100);
        auto& b = Fire<BulletDoctor>(&healer, Record(10, DamageType::SINGLE));
        b.changeHpPercent = 0.3f;
        b.hitInfo->damage = MakeSection(c.damage, c.damage);
        b.hitInfo->source = &healer;
        // Calls the hit directly, without a flight or physics step, so damage and source have to
        // be filled in by hand just above.
        b.TriggerEnter(&target);
        for (QelActiveObject* o : {&healer, &m1, &m2}) EXPECT_EQ(o->Hp(), 50 + c.healed) << c.layer;
        // The healing is done on the way through the hit and must leave the hit's source as it
        // was.
        EXPECT_EQ(b.hitInfo->source, &healer);
    }
    // The battle's list refers to units that are freed with the fixture, so the battle is taken
    // down at once, while they still exist.
    engine::DestroyImmediate(&battle->GetObject());  // the battle ends before its units
}

TEST_F(Bullets, ADelayedShotWaitsThenFlies) {
    Bullet& b = Fire(nullptr, Record(10, DamageType::SINGLE));
    // Ends the flight but keeps the scene object, so that the same bullet can be launched again.
    b.Destroy(false);
    // The delay sits on the bullet's own object, which is switched off, so the wait has to run on
    // although that object is inactive.
    auto* delay = b.GetSceneObject()->AddComponent<BulletDelayShoot>();
    delay->SetBullet(&b);
    delay->ShootBulletDelay(0.2f, 1.0f);
    // 0.15 s is short of the 0.2 s delay, and two more frames pass it. Once launched, the bullet
    // covers 0.5 units a frame, so three further frames exceed its life of 1.
    m_world.Step(0.05f, 3);
    EXPECT_FALSE(Flying(b));
    m_world.Step(0.05f, 2);
    EXPECT_TRUE(Flying(b));
    m_world.Step(0.05f, 3);
    EXPECT_FALSE(Flying(b));  // past its life of 1 unit
}

// A grenade comes back as a plain Bullet with its trigger script and straight mover, switched off
// until it is emitted. For a kind without a build the result is still a bullet, but one without a
// scene object, so callers must check that object and not only the pointer.
TEST_F(Bullets, TheBuilderMakesOnlyItsFixedKinds) {
    auto grenade = BulletBuilder::CreateBullet(Bullet::BULLET_TYPE::GRENADE, nullptr, {1, 0, 0},
                                               engine::Quaternion::Identity());
    ASSERT_NE(grenade->GetSceneObject(), nullptr);
    EXPECT_EQ(dynamic_cast<BulletGrenade*>(grenade.get()), nullptr);  // a plain bullet, no burning area
    EXPECT_FALSE(grenade->GetSceneObject()->ActiveSelf());
    EXPECT_NE(grenade->GetSceneObject()->GetComponent<BulletTriggerScript>(), nullptr);
    EXPECT_NE(grenade->GetSceneObject()->GetComponent<LinearMoveToDestroy>(), nullptr);
    EXPECT_EQ(grenade->objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_BULLET);
    EXPECT_EQ(grenade->GetCreator(), nullptr);
    auto laser = BulletBuilder::CreateBullet(Bullet::BULLET_TYPE::LASER_01, nullptr, {},
                                             engine::Quaternion::Identity());
    EXPECT_EQ(laser->GetSceneObject(), nullptr);
    // A name that leads upward with ".." gives null and no template.
    EXPECT_EQ(Bullet::LoadTemplate("../../Outside"), nullptr);
}

TEST_F(Bullets, AGrenadeLeavesABurningAreaOnItsSidesLayerInsteadOfTheHitEffect) {
    using Effect = Defined::EFFECT_TYPE;
    // Only the grenade's area type gets the BurningArea template; the other rows share Sparks.
    // Each type has one buffered effect, so a null from its pool means that the effect is in use.
    std::string table = "<Effects>";
    for (int i = 0; i <= 57; ++i)
        table += "<Effect index=\"" + std::to_string(i) + "\" fileName=\"" +
                 (i == static_cast<int>(Effect::EFFECT_WEAPON_GRENADE_04) ? "BurningArea" : "Sparks") +
                 "\" animType=\"0\" playTime=\"1\" bufferNum=\"1\"/>";
    DataCenter::Conf().LoadEffectData(table + "</Effects>");
    BattleBufferManager* pools = BattleBufferManager::Instance();
    pools->CreateEffectBufferByType(Effect::EFFECT_WEAPON_GRENADE_04, -1, -1);
    pools->CreateEffectBufferByType(Effect::EFFECT_BOMB_1, -1, -1);
    struct Case {
        Clique side;
        int layer;
    };
    for (const Case& c : {Case{Clique::Computer, GameLayer::AttackColliderEnemy},
                          Case{Clique::Player, GameLayer::AttackColliderPlayer}}) {
        QelActiveObject& thrower = Unit(c.side, GameLayer::Ally, {0, 0, -50});
        auto record = Record(10, DamageType::SINGLE);
        record->effectHit = static_cast<int>(Effect::EFFECT_BOMB_1);
        auto& g = Fire<BulletGrenade>(&thrower, record);
        // HitEffect is called without a contact, so the point it places the area at is set by
        // hand.
        g.hitInfo->hitPoint = {3, 0, 4};
        // Asking the pool does not reserve the effect. HitEffect then picks the same one, which is
        // why its object can be remembered here and examined afterwards.
        QelHalfStaticObject* free = pools->GetEffectFromBuffer(Effect::EFFECT_WEAPON_GRENADE_04);
        ASSERT_NE(free, nullptr);
        engine::SceneObject* area = free->GetSceneObject();
        g.HitEffect();
        EXPECT_FALSE(Flying(g));
        // The weapon's own hit effect stays in its pool; the area is out at the hit point.
        EXPECT_NE(pools->GetEffectFromBuffer(Effect::EFFECT_BOMB_1), nullptr);
        EXPECT_EQ(pools->GetEffectFromBuffer(Effect::EFFECT_WEAPON_GRENADE_04), nullptr);
        EXPECT_FLOAT_EQ(area->GetTransform().Position().z, 4.0f);
        // Both cases reuse the one pooled area, so its layer must be set at every throw: the
        // player's throw would otherwise keep the layer of the computer's before it. The search
        // includes inactive children.
        EXPECT_EQ(area->GetComponentInChildren<BuffTrigger>(true)->GetObject().Layer(), c.layer);
        // Switching the object off makes the area free again, which the second case needs in order
        // to find it in the pool.
        area->SetActive(false);
        pools->GetEffectFromBuffer(Effect::EFFECT_BOMB_1)->GetSceneObject()->SetActive(false);
    }
}
