// The ray-cast guns and the weapon base in a battle: masks by side, the first target, repel fade,
// tracers and bullet layers, bursts, reloads, the model's parts, and each gun's own shot.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/AttackCollider.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/EffectControl.h"
#include "combat/LinearMove.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponLaser.h"
#include "combat/WeaponMachinegun.h"
#include "combat/WeaponShotgun.h"
#include "combat/WeaponSniper.h"
#include "combat/WeaponSniperWesker.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Kind = Weapon::WeaponType;
using Clique = QelActiveObject::Clique;

// A battle object that keeps every hit that reached it.
class Target : public QelActiveObject {
public:
    // The hit is stored by value before the base class handles it, so the tests read the record as
    // it arrived. Damage and death are then left to QelActiveObject::OnHit.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        hits.push_back(*hit);
        return QelActiveObject::OnHit(hit);
    }
    std::vector<HitInfo> hits;
};

// The arguments of one PlayHitEffect call. The tests compare life and sound because these tell a
// hit on a unit from a hit on a wall.
struct HitEffect {
    engine::Vector3 point;
    float life;
    bool sound;
};

// A gun that keeps the hit effects it shows.
template <class Gun>
class Recorded : public Gun {
public:
    // Construction only passes the kind on. The gun still needs Initialize and an owner before it
    // can shoot, which Arm takes care of.
    explicit Recorded(Kind kind) : Gun(kind) {}
    // Mutable because PlayHitEffect is const and still has to append to the list.
    mutable std::vector<HitEffect> effects;

protected:
    // The gun's own version is not called, so nothing is taken from the effect pool and the list
    // alone tells how many effects a shot asked for.
    void PlayHitEffect(const engine::Vector3& point, float life, bool sound) const override {
        effects.push_back({point, life, sound});
    }
};

// The test gun, hero and weapon table over the shipped bullet and effect tables; no battle yet.
class GunWorld : public BattleFixture {
protected:
    // Models, sounds and tables must be in place before any gun is built, as a gun looks them up
    // by name and number while it initializes. They are loaded for each test, since some tests
    // load smaller tables over them.
    GunWorld() {
        // The save data outlives the test, so the old squad mode is kept here and put back by the
        // destructor.
        m_squadMode = DataCenter::Save().squadMode;
        DataCenter::Save().squadMode = false;
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Weapons/TestGun", ReadFixture("combat/Models/Weapons/TestGun.xml"));
        world.RegisterResource("Sounds/A", ReadFixture("combat/Sounds/A.xml"));
        DataConf& conf = DataCenter::Conf();
        conf.LoadBulletData(*engine::Resources::LoadText("Configs/Bullet"));
        conf.LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
        conf.LoadWeaponData(ReadFixture("combat/Configs/Weapons.xml"));
        // The pool roots are made by hand because tests on this fixture alone never start a
        // battle, and the bullets and effects of a gun need a parent to hang under.
        engine::SceneObject* pools = engine::SceneObject::Create("Pools");
        BattleBufferManager::s_statics.bulletObjectRoot = engine::SceneObject::Create("Bullet", pools);
        BattleBufferManager::s_statics.effectObjectRoot = engine::SceneObject::Create("Effect", pools);
    }
    // Scripted random values that a test did not use up would otherwise be handed to the next
    // test.
    ~GunWorld() override {
        engine::Random::ClearScript();
        DataCenter::Save().squadMode = m_squadMode;
    }

private:
    bool m_squadMode = false;
};

// A weapon table of one record of that kind on the test gun.
std::string OneWeapon(int type, const std::string& model, int bullet, int fireFrequence) {
    // The attributes not passed in are fixed: range 10, push 1-1, damage 1, 5 rounds.
    // fireFrequence counts shots per minute, so 300 means 60 / 300 = 0.2 s between shots. The
    // bullet number is a key into the bullet table, and the model name goes into the XML without
    // escaping.
    return "<Weapons levelPerPhase=\"10\"><Weapon type=\"" + std::to_string(type) +
           "\" name=\"One\" modelFileName=\"" + model + "\" iconFileName=\"i\"><Bullet type=\"" +
           std::to_string(bullet) +
           "\" speed=\"100\" range=\"10\" hitType=\"0\" repelDis=\"1-1\" repelTime=\"0.2\" "
           "effectHitType=\"-1\" hitStrength=\"1\"/><Feature emitTimeInAnimation=\"0\" deviationStart=\"0\" "
           "deviationRecoverTime=\"0\" deviationDeltaAngle=\"0\" deviationMaxAngle=\"0\"/><UpgradePhase>"
           "<Phase damage=\"1-1\" damageIncr=\"0\" ammo=\"5\" reload=\"1\" fireFrequence=\"" +
           std::to_string(fireFrequence) +
           "\" rapid=\"1\" rapidInterval=\"0\"/></UpgradePhase></Weapon></Weapons>";
}

using HeroViewer = GunWorld;

// The limit of 0.2 s is inclusive: 300 a minute lies exactly on it and runs, while 285 gives 60 /
// 285 = 0.21 s and does not. 600 a minute gives 0.1 s, well inside.
TEST_F(HeroViewer, AGunFiringEveryFifthOfASecondOrFasterFiresContinuously) {
    struct Case {
        int shotsPerMinute;
        bool running;
    };
    // 300 a minute is 0.2 s between shots, 285 about 0.21 s.
    for (const Case& c : {Case{300, true}, Case{285, false}, Case{600, true}}) {
        // The table has to be loaded before the gun is made, because the gun takes its interval
        // from the record while it is being built.
        DataCenter::Conf().LoadWeaponData(OneWeapon(1, "TestGun", 1, c.shotsPerMinute));
        std::unique_ptr<Weapon> gun = WeaponBuilder::CreateWeaponPlayer(Kind::Machinegun2, 1);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->m_bRunningFire, c.running) << c.shotsPerMinute;
        EXPECT_TRUE(gun->firePermit());  // the first shot may go at once
    }
}

// This fixture never calls StartBattle, which is the whole point here: the muzzle effects belong
// to the gun's model and exist anyway, while the light and the hit effects need a battle.
TEST_F(HeroViewer, OutsideABattleTheGunHasNoLightAndNoHitEffectPool) {
    std::unique_ptr<Weapon> gun = WeaponBuilder::CreateWeaponPlayer(Kind::Sniper_03, 1);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->m_effectLight.Get(), nullptr);
    EXPECT_EQ(gun->m_effectFire.size(), 2u);
    // The expected size is -1 and not 0: no pool was made for this effect type, which differs from
    // a pool that has run empty.
    EXPECT_EQ(BattleBufferManager::Instance()->EffectBufferSize(Defined::EFFECT_TYPE(3)), -1);
}

// The loop counts through the enum's numbers from 0 to Grenade_Shepard, so a kind placed after
// that one is not checked until the bound is moved.
TEST_F(HeroViewer, EveryKindHasAShippedModelWithItsMuzzleEffects) {
    for (int k = 0; k <= static_cast<int>(Kind::Grenade_Shepard); ++k) {
        const std::string name = Weapon::Name(static_cast<Kind>(k));
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Models/Weapons/" + name);
        ASSERT_NE(templ, nullptr) << name;
        engine::Transform* muzzle = templ->GetTransform().Find("Model/Bone_Weapon/FirePoint");
        ASSERT_NE(muzzle, nullptr) << name;
        ASSERT_GE(muzzle->ChildCount(), 1) << name;
        for (engine::Transform* effect : muzzle->Children())
            EXPECT_NE(effect->GetObject().GetComponentInChildren<EffectControl>(true), nullptr) << name;
        // The light is optional, so a model without one passes, but a light that exists must carry
        // an EffectControl.
        if (engine::Transform* light = templ->GetTransform().Find("EffectLight")) {
            EXPECT_NE(light->GetObject().GetComponentInChildren<EffectControl>(true), nullptr) << name;
        }
        // rfind with start position 0 can match only at the beginning of the name, so this is a
        // prefix test. The comparison below works both ways: blades must have an attack collider
        // and the other weapons must not.
        const bool blade = name.rfind("Ninjia", 0) == 0;
        EXPECT_EQ(templ->GetComponentInChildren<AttackCollider>(true) != nullptr, blade) << name;
    }
}

class Guns : public GunWorld {
protected:
    // The base constructor has already loaded the tables and made the pool roots, so the battle
    // starts on top of them.
    Guns() { StartBattle(); }

    // A hero at the point facing +z, controlled by the user unless told otherwise.
    Player* Hero(engine::Vector3 at = {}, bool controlled = true) {
        // The control flag matters to the guns: it decides which layers their rays hit and which
        // layer their bullets fly on.
        auto* hero = MakeUnit<Player>(Clique::Player, 1000, "Models/NewCharacters/TestHero", at);
        hero->CurrentController(controlled);
        // Both ends of the range are equal, so there is no spread in the damage and the tests can
        // expect exact numbers.
        hero->hitInfo->damage = MakeSection(100.0f, 100.0f);
        return hero;
    }
    // The gun built at level 1 and taken up by the owner.
    template <class Gun>
    Recorded<Gun>* Arm(Character* owner, Kind kind) {
        // The gun is made directly and not through WeaponBuilder, because the factory would return
        // the plain type without the effect list.
        auto gun = std::make_unique<Recorded<Gun>>(kind);
        gun->Initialize(1);
        // The plain pointer is taken before the move, since the owner holds the gun afterwards. It
        // stays valid as long as the weapon remains in the owner's slot 0.
        Recorded<Gun>* raw = gun.get();
        owner->AddWeapon(0, std::move(gun));
        owner->UseWeapon(0);
        return raw;
    }
    // A 0.8-unit-wide box standing at the point with 1000 hp.
    Target& Foe(engine::Vector3 at, int layer = GameLayer::Enemy, int hp = 1000) {
        // The vector holds pointers and not the targets themselves, so references returned earlier
        // stay valid when it grows.
        auto& unit = m_targets.emplace_back(std::make_unique<Target>());
        engine::SceneObject* obj = engine::SceneObject::Create("Foe");
        obj->Layer(layer);
        obj->GetTransform().Position(at);
        // The box reaches 0.4 to each side of its centre. A foe placed at z = 3 therefore has its
        // near face at 2.6, and that is the distance a straight ray measures.
        obj->AddComponent<engine::BoxCollider>()->m_size = {0.8f, 4.0f, 0.8f};
        unit->Initialize(obj);
        // Any layer other than Enemy puts the target on the player side, stage items included.
        unit->clique = layer == GameLayer::Enemy ? Clique::Computer : Clique::Player;
        unit->hpMax = hp;
        // Passing hp 0 gives a target that is dead from the start but still has its collider in
        // the way of the shot.
        unit->Hp(hp);
        return *unit;
    }
    // A wall across the z axis whose near face lies at z.
    static void Wall(float z, int layer = GameLayer::Stage) {
        engine::SceneObject* obj = engine::SceneObject::Create("Wall");
        obj->Layer(layer);
        // The box is 0.2 deep, so its centre is set back by half of that to put the near face
        // exactly at z.
        obj->GetTransform().Position({0, 0, z + 0.1f});
        obj->AddComponent<engine::BoxCollider>()->m_size = {20.0f, 4.0f, 0.2f};
    }
    // The bullets of the gun now in flight.
    static std::vector<Bullet*> Flying(const Weapon& gun) {
        // A pooled bullet counts as flying while its scene object is active. One that has been
        // placed but still waits for its delay is inactive and is missing from this list.
        std::vector<Bullet*> out;
        for (const auto& b : gun.m_bullets)
            if (b->GetSceneObject()->ActiveSelf()) out.push_back(b.get());
        return out;
    }
    // The value is the distance the bullet may travel before it ends, in units and not in seconds.
    // The bullet must carry a LinearMoveToDestroy, as the pointer is not checked.
    static float LifeOf(const Bullet& b) {
        return b.GetSceneObject()->GetComponent<LinearMoveToDestroy>()->m_distance;
    }
    // Euler angles above 180 degrees are turned into negative ones, so a turn to the left that
    // reads 350 comes out as -10.
    static float Yaw(const engine::Quaternion& q) {
        float y = q.EulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    // As a member of the derived fixture this is destroyed before the base fixtures, so the
    // targets go first.
    std::vector<std::unique_ptr<Target>> m_targets;
};

TEST_F(Guns, TheFactoryMakesTheRayGunOfEachKind) {
    struct Case {
        Kind kind;
        const std::type_info& type;
    };
    const Case cases[] = {{Kind::ShotGun_01, typeid(WeaponShotgun)},
                          {Kind::Machinegun2, typeid(WeaponMachinegun)},
                          {Kind::Sniper_03, typeid(WeaponSniper)},
                          {Kind::Laser_02, typeid(WeaponLaser)},
                          {Kind::Sniper_Wesker, typeid(WeaponSniperWesker)}};
    // typeid compares the exact dynamic type, so a subclass of the expected gun would fail here
    // where a dynamic_cast would let it pass.
    for (const Case& c : cases) {
        std::unique_ptr<Weapon> gun = WeaponBuilder::CreateWeaponPlayer(c.kind, 3);
        ASSERT_NE(gun, nullptr) << Weapon::Name(c.kind);
        EXPECT_EQ(typeid(*gun), c.type) << Weapon::Name(c.kind);
        EXPECT_EQ(gun->level, 3);
        EXPECT_NE(gun->GetTransform(), nullptr);
    }
    // A kind without a record, and a number that is no kind.
    EXPECT_EQ(WeaponBuilder::CreateWeaponPlayer(Kind::ShotGun_02, 1), nullptr);
    EXPECT_EQ(WeaponBuilder::CreateWeaponPlayer(static_cast<Kind>(18), 1), nullptr);
    EXPECT_EQ(WeaponBuilder::CreateWeaponNPC("any"), nullptr);
}

TEST_F(Guns, ABuiltGunHasItsMuzzleEffectsLightReloadSoundAndPoolAndTheHitEffectPool) {
    std::unique_ptr<Weapon> gun = WeaponBuilder::CreateWeaponPlayer(Kind::Machinegun2, 1);
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->m_effectFire.size(), 2u);
    // The muzzle effects are built ahead of time and stay hidden until a shot shows them.
    for (const auto& e : gun->m_effectFire) EXPECT_FALSE(e.Get()->Root()->ActiveSelf());
    // The light lies under the effect root, hidden; the bullets under a holder below the bullet root.
    ASSERT_NE(gun->m_effectLight.Get(), nullptr);
    EXPECT_EQ(gun->m_effectLight.Get()->Root()->GetTransform().Parent(),
              &BattleBufferManager::s_statics.effectObjectRoot.Get()->GetTransform());
    EXPECT_FALSE(gun->m_effectLight.Get()->Root()->ActiveSelf());
    EXPECT_NE(gun->m_audioReload.Get(), nullptr);
    EXPECT_EQ(gun->m_bulletBuffer.Size(), 3);  // one shot a second
    engine::Transform* holder = gun->m_bullets.front()->GetSceneObject()->GetTransform().Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetObject().Name(), "Rifle_fireline");
    EXPECT_EQ(holder->Parent(), &BattleBufferManager::s_statics.bulletObjectRoot.Get()->GetTransform());
    // Building the gun inside a battle also fills the hit effect pool of its type. The same query
    // answers -1 when there is no battle.
    EXPECT_GT(BattleBufferManager::Instance()->EffectBufferSize(Defined::EFFECT_TYPE(3)), 0);
}

TEST_F(Guns, TheRayMaskAndTheDamageableLayersFollowTheOwnersSide) {
    struct Case {
        const char* owner;
        int targetLayer;
        bool hit;
    };
    // The hero under control hits enemies and stage items; another hero only enemies, and its ray
    // passes through the items; the computer side hits heroes and their allies.
    const Case cases[] = {
        {"controlled", GameLayer::Enemy, true},       {"controlled", GameLayer::ActiveItem, true},
        {"controlled", GameLayer::Player, false},     {"other hero", GameLayer::Enemy, true},
        {"other hero", GameLayer::ActiveItem, false}, {"computer", GameLayer::Player, true},
        {"computer", GameLayer::Ally, true},          {"computer", GameLayer::Enemy, false}};
    float x = 0;
    for (const Case& c : cases) {
        // Each case gets its own lane 10 units from the last. The boxes are 0.8 wide, so a shot
        // straight ahead cannot reach the shooters and targets of earlier cases.
        x += 10;
        const std::string owner = c.owner;
        Character* shooter = nullptr;
        if (owner == "computer") {
            shooter = MakeUnit<Enemy>(Clique::Computer, 100, "Models/NewCharacters/TestHero", {x, 0, 0});
            // Hero sets the damage of its units itself, while an enemy made directly needs it set
            // here.
            shooter->hitInfo->damage = MakeSection(10.0f, 10.0f);
        } else {
            shooter = Hero({x, 0, 0}, owner == "controlled");
        }
        auto* gun = Arm<Weapon>(shooter, Kind::Machinegun2);
        Target& target = Foe({x, 0, 4}, c.targetLayer);
        gun->ShootBullet();
        // The zero cases matter as much as the others: a target on a layer outside the mask must
        // get neither a hit nor an effect.
        EXPECT_EQ(target.hits.size(), c.hit ? 1u : 0u) << c.owner << " at layer " << c.targetLayer;
        ASSERT_EQ(gun->effects.size(), c.hit ? 1u : 0u) << c.owner << " at layer " << c.targetLayer;
        if (c.hit) {
            EXPECT_TRUE(gun->effects[0].sound);
        }
    }
}

// Nearest is judged by the position of the object and not by where the ray enters it. A change to
// ray distance would make the crate swallow this shot.
TEST_F(Guns, TheFirstTargetIsTheNearestObjectAndItsPushFadesOverTheRange) {
    Player* hero = Hero();
    auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
    // A deep crate whose face is nearer than the small target in it, but whose centre is farther.
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->Layer(GameLayer::Stage);
    crate->GetTransform().Position({0, 0, 5});
    // The crate is 6 deep around z = 5, so its face is at 2. The target at 2.9 has its face at
    // 2.5, behind the crate's face, but its centre is nearer than 5.
    crate->AddComponent<engine::BoxCollider>()->m_size = {2.0f, 4.0f, 6.0f};
    Target& inside = Foe({0, 0, 2.9f});
    gun->ShootBullet();
    ASSERT_EQ(inside.hits.size(), 1u);
    // Its face lies at a quarter of the 10-unit range: three quarters of the push of 2 to 4.
    EXPECT_NEAR(inside.hits[0].repelDistance->left, 1.5f, 1e-4f);
    // The factor is (10 - 2.5) / 10 = 0.75, which turns the push of 2 to 4 into 1.5 to 3. Both
    // ends of the range are scaled.
    EXPECT_NEAR(inside.hits[0].repelDistance->right, 3.0f, 1e-4f);
    EXPECT_NEAR(inside.hits[0].hitPoint.z, 2.5f, 1e-4f);
    EXPECT_EQ(inside.hits[0].source, hero);
    // The shared range itself is never written.
    EXPECT_FLOAT_EQ(hero->hitInfo->repelDistance->right, 4.0f);
    // The tracer flies to the hit and meets only walls and black holes.
    std::vector<Bullet*> tracers = Flying(*gun);
    ASSERT_EQ(tracers.size(), 1u);
    EXPECT_EQ(tracers[0]->Layer(), GameLayer::BulletTrajectory);
    EXPECT_NEAR(LifeOf(*tracers[0]), 2.5f, 1e-4f);
}

TEST_F(Guns, ADeadFirstTargetTakesOnlyTheTracerAndABlackHoleEndsTheShotLikeAWall) {
    Player* hero = Hero();
    auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
    // With its centre at 3.4 the dead target's face lies at 3.0, which is the tracer length
    // expected below.
    Target& dead = Foe({0, 0, 3.4f}, GameLayer::Enemy, 0);
    Target& behind = Foe({0, 0, 6});
    gun->ShootBullet();
    EXPECT_TRUE(dead.hits.empty());
    // The dead target still ends the shot: the living one behind it is not hit in its place.
    EXPECT_TRUE(behind.hits.empty());
    EXPECT_TRUE(gun->effects.empty());
    ASSERT_EQ(Flying(*gun).size(), 1u);
    // The tracer is cut at the dead target's face, though no damage and no effect were given
    // there.
    EXPECT_NEAR(LifeOf(*Flying(*gun)[0]), 3.0f, 1e-4f);

    // This hero stands 20 units aside, so the two targets of the first part are out of its line.
    Player* second = Hero({20, 0, 0});
    auto* other = Arm<Weapon>(second, Kind::Machinegun2);
    Wall(0.0f);  // behind both heroes: no effect on the shots
    engine::SceneObject* hole = engine::SceneObject::Create("Blackhole");
    hole->Layer(GameLayer::Blackhole);
    hole->GetTransform().Position({20, 0, 2});
    hole->AddComponent<engine::SphereCollider>()->m_radius = 0.5f;
    Target& past = Foe({20, 0, 5});
    other->ShootBullet();
    EXPECT_TRUE(past.hits.empty());
    ASSERT_EQ(other->effects.size(), 1u);
    // The sphere has radius 0.5 around z = 2, so the ray meets it at 1.5. The effect shows there
    // without sound, as on a wall.
    EXPECT_NEAR(other->effects[0].point.z, 1.5f, 1e-4f);
    EXPECT_FALSE(other->effects[0].sound);
}

TEST_F(Guns, BulletsTakeTheLayerOfTheirAttackKindAndOwner) {
    struct Case {
        const char* owner;
        Weapon::HIT_TYPE kind;
        int layer;
    };
    const Case cases[] = {{"controlled", Weapon::HIT_TYPE::TRAJECTORY, GameLayer::BulletTrajectory},
                          {"controlled", Weapon::HIT_TYPE::COLLIDE, GameLayer::BulletCollidePlayer},
                          {"other hero", Weapon::HIT_TYPE::COLLIDE, GameLayer::BulletCollideAlly},
                          {"computer", Weapon::HIT_TYPE::COLLIDE, GameLayer::BulletCollideEnemy}};
    float x = 0;
    for (const Case& c : cases) {
        x += 10;
        const std::string owner = c.owner;
        // The cast is needed because Enemy* and Player* have no common type that the conditional
        // operator could pick by itself.
        Character* shooter = owner == "computer"
                                 ? static_cast<Character*>(MakeUnit<Enemy>(
                                       Clique::Computer, 100, "Models/NewCharacters/TestHero", {x, 0, 0}))
                                 : Hero({x, 0, 0}, owner == "controlled");
        auto* gun = Arm<Weapon>(shooter, Kind::Machinegun2);
        // The attack kind is changed after the pool was built and before the shot, so the layer
        // has to be chosen when the bullet is launched and not when it is created.
        gun->attribute.hitType = c.kind;
        gun->ShootBullet();
        std::vector<Bullet*> flying = Flying(*gun);
        ASSERT_EQ(flying.size(), 1u) << c.owner;
        EXPECT_EQ(flying[0]->Layer(), c.layer) << c.owner;
        EXPECT_EQ(flying[0]->GetCreator(), shooter);
        // A launched bullet flies the weapon's range and carries the owner's record as it was.
        if (c.kind == Weapon::HIT_TYPE::COLLIDE) {
            EXPECT_FLOAT_EQ(LifeOf(*flying[0]), 10.0f);
        }
        // The pointers must differ: a bullet carries a record object of its own and does not share
        // the shooter's.
        EXPECT_NE(flying[0]->hitInfo, shooter->hitInfo);
    }
}

TEST_F(Guns, FightingMakesNoSceneObjectsAndAnEmptyPoolStillDealsTheRayDamage) {
    Player* hero = Hero();
    auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
    Target& target = Foe({0, 0, 4});
    const std::size_t pooled = gun->m_bullets.size();
    const int bulletRoot = BattleBufferManager::s_statics.bulletObjectRoot.Get()->GetTransform().ChildCount();
    // No time passes between the shots, so no bullet returns to the pool. The fourth and fifth
    // shots find it empty and send no tracer, but the ray still deals their damage.
    for (int i = 0; i < 5; ++i) gun->ShootBullet();  // more shots than the pool of 3
    EXPECT_EQ(target.hits.size(), 5u);
    EXPECT_EQ(gun->m_bullets.size(), pooled);
    // The number of holders under the bullet root is unchanged as well, so the gun did not make a
    // second pool to cover the shortage.
    EXPECT_EQ(BattleBufferManager::s_statics.bulletObjectRoot.Get()->GetTransform().ChildCount(), bulletRoot);
    EXPECT_EQ(Flying(*gun).size(), 3u);
}

// Letting go of the trigger does not cut a burst short: all 3 shots are fired. Death or being
// stuck after the first shot ends it at 1.
TEST_F(Guns, ABurstFiresItsShotsAtItsIntervalThroughAReleaseButNotThroughDeathOrBeingStuck) {
    struct Case {
        const char* interruption;
        int shots;
    };
    for (const Case& c : {Case{"release", 3}, Case{"death", 1}, Case{"stuck", 1}}) {
        Player* hero = Hero();
        auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
        // Three shots 0.1 s apart are set on the armed gun, in place of what its record gave it.
        gun->attribute.rapid = 3;
        gun->attribute.rapidInterval = 0.1f;
        const int before = gun->bulletCount;
        gun->UpdateFire(0.0f);
        gun->Update(true);  // the owner's update runs the weapon after its states: the first shot
        EXPECT_EQ(before - gun->bulletCount, 1) << c.interruption;
        const std::string what = c.interruption;
        if (what == "release") hero->SetFire(false, {});
        if (what == "death") hero->Hp(0);
        if (what == "stuck") hero->m_bStuck = true;
        // The flag stays up even after SetFire(false), because a running burst holds it. Death and
        // being stuck do not lower it at this point either, so the burst has to look at those
        // states itself.
        EXPECT_TRUE(hero->m_fire) << c.interruption;
        // Eight steps of 0.05 s make 0.4 s, enough for the two remaining shots at 0.1 s each and a
        // margin to show that no further shot follows.
        for (int i = 0; i < 8; ++i) {
            world.Step(0.05f, 1);
            // The flag is read anew in each step, so the gun sees it as soon as the burst lets it
            // go.
            gun->Update(hero->m_fire);
        }
        EXPECT_EQ(before - gun->bulletCount, c.shots) << c.interruption;
        EXPECT_FALSE(gun->rapidFiring) << c.interruption;
        // The next shot is permitted a full interval after the burst's last shot.
        EXPECT_LT(gun->m_fireTimer, gun->attribute.fireFrequency) << c.interruption;
    }
}

TEST_F(Guns, AnEmptyHeroGunReloadsWhileTheOwnerIsReloadingAndAnEnemyNeverReloads) {
    Player* hero = Hero();
    auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
    // One round is left so that a single shot empties the gun.
    gun->bulletCount = 1;
    gun->ShootBullet();
    ASSERT_TRUE(gun->NeedReload());
    gun->UpdateFire(0.0f);  // an empty gun does not fire
    EXPECT_EQ(gun->bulletCount, 0);
    // Time passes here while the owner is not in the reload state, and it must not count towards
    // the reload.
    world.Step(0.25f, 1);
    gun->Update(false);
    EXPECT_FLOAT_EQ(gun->GetReloadProgress(), 1.0f);  // nothing counted outside the reload state
    // The flag is set directly in place of running the hero's reload state. The gun looks only at
    // the flag to decide whether its reload time runs.
    hero->m_bInReload = true;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f, 1);
        gun->Update(false);
    }
    EXPECT_TRUE(gun->ReloadFinished());
    // The progress runs downwards, from 1 when nothing has been counted to 0 when the reload time
    // is over.
    EXPECT_FLOAT_EQ(gun->GetReloadProgress(), 0.0f);
    // Reaching the end of the reload time and filling the magazine are two steps: the refill and
    // the progress going back to 1 are expected after this call.
    gun->DoReload();
    EXPECT_EQ(gun->bulletCount, 30);
    EXPECT_FLOAT_EQ(gun->GetReloadProgress(), 1.0f);

    auto* zombie = MakeUnit<Enemy>(Clique::Computer, 100, "Models/NewCharacters/TestHero", {10, 0, 0});
    auto* enemyGun = Arm<Weapon>(zombie, Kind::Machinegun2);
    enemyGun->bulletCount = 2;
    // The checks run before the shots at counts 2, 1, 0 and -1, so an enemy is not asked to reload
    // at zero or below it. No time passes in the loop, which shows that UpdateFire does not wait
    // for the firing interval by itself.
    for (int i = 0; i < 4; ++i) {
        ASSERT_FALSE(enemyGun->NeedReload());
        enemyGun->UpdateFire(0.0f);
    }
    EXPECT_EQ(enemyGun->bulletCount, -2);
}

TEST_F(Guns, AResetClearsTheSpreadAndRefillsButKeepsTheFirePermit) {
    Player* hero = Hero();
    auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
    // Four shots are enough to get past the start of the spread, so both the combo count and the
    // angle have something to clear.
    for (int i = 0; i < 4; ++i) gun->ShootBullet();
    // One second passes, which is this gun's firing interval. The permit is therefore already
    // given when Reset is called and must survive it.
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f, 1);
        gun->Update(false);
    }
    ASSERT_TRUE(gun->firePermit());
    gun->Reset();
    EXPECT_EQ(gun->bulletCount, 30);
    EXPECT_EQ(gun->m_iBulletCombo, 0);
    EXPECT_FLOAT_EQ(gun->m_fBulletDevitionAngle, 0.0f);
    EXPECT_TRUE(gun->firePermit());
}

TEST_F(Guns, TheMuzzleLightFlashesAtTheMuzzleAndAGunWithoutItsPartsStillFires) {
    Player* hero = Hero({3, 0, 0});
    auto* gun = Arm<Weapon>(hero, Kind::Machinegun2);
    gun->ShootBullet();
    engine::SceneObject* light = gun->m_effectLight.Get()->Root();
    EXPECT_TRUE(light->ActiveSelf());
    EXPECT_NEAR(light->GetTransform().Position().x, 3.0f, 1e-4f);
    // Stopping hides the light at once, without waiting for its animation to run out.
    gun->StopEffectLight();
    EXPECT_FALSE(light->ActiveSelf());
    // A model path leaving the resources is refused: no model, and the shot goes on without it.
    DataCenter::Conf().LoadWeaponData(OneWeapon(1, "../../Outside", 99, 60));
    Player* other = Hero({10, 0, 0});
    auto* broken = Arm<WeaponMachinegun>(other, Kind::Machinegun2);
    // The gun is still created and armed, with a null transform, so code that uses the transform
    // has to allow for that.
    EXPECT_EQ(broken->GetTransform(), nullptr);
    EXPECT_EQ(broken->m_bulletBuffer.Size(), 0);  // no bullet record 99
    Target& target = Foe({10, 0, 4});
    // These three calls reach for the muzzle, the reload sound and the muzzle effects, none of
    // which exist here. Each must do nothing with the missing part, and the damage still arrives
    // because it comes from the ray.
    broken->ShootBullet();
    broken->PlayAudioReload();
    broken->EffectFireStop();
    EXPECT_EQ(target.hits.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("../../Outside"));
    // A bullet template path leaving the resources, or one that is not there: logged, and no slots.
    DataCenter::Conf().LoadBulletData(
        R"(<Bullets><Bullet index="0" fileName="../../Outside" isModel="1" hitType="0"/>)"
        R"(<Bullet index="1" fileName="NoSuchBullet" isModel="1" hitType="0"/></Bullets>)");
    // The two heroes stand at x = 20 and x = 30, so their shots stay clear of the earlier target
    // and of each other.
    for (int bullet : {0, 1}) {
        DataCenter::Conf().LoadWeaponData(OneWeapon(1, "TestGun", bullet, 60));
        auto* empty = Arm<WeaponMachinegun>(Hero({20.0f + 10.0f * static_cast<float>(bullet), 0, 0}),
                                            Kind::Machinegun2);
        // The model itself loads this time. A bad bullet template costs the gun its bullets and
        // nothing else.
        EXPECT_NE(empty->GetTransform(), nullptr) << bullet;
        EXPECT_EQ(empty->m_bulletBuffer.Size(), 0) << bullet;
        // A shot from a pool with no slots at all has to pass without a bullet to launch.
        empty->ShootBullet();
    }
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning,
                                      "refused template path Models/Bullets/../../Outside"));
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Warning, "no template Models/Bullets/NoSuchBullet"));
}

TEST_F(Guns, AShotgunHitsTheTubeAheadAndShieldsOnlyTargetsInTheFarHalf) {
    Player* hero = Hero();
    auto* gun = Arm<WeaponShotgun>(hero, Kind::ShotGun_01);  // radius 1, range 10
    Target& front = Foe({0, 0, 3});
    Target& nearBehind = Foe({0, 0, 4.5f});  // within half the range: never shielded
    // The box runs from x = 0.8 to 1.6, so it reaches into the tube of radius 1 but does not touch
    // the straight line at x = 0.
    Target& side = Foe({1.2f, 0, 2});        // inside the tube, off the straight line
    // The near side of this box is at x = 2.1, well outside the tube.
    Target& outside = Foe({2.5f, 0, 2});
    Target& farBehind = Foe({0, 0, 7});        // others lie on the straight line up to it
    // This box spans x from -1.0 to -0.2, so it does not stand on the straight line and cannot
    // shield the targets behind it.
    Target& touching = Foe({-0.6f, 0, 0.3f});  // already inside the sphere where the cast starts
    gun->ShootBullet();
    EXPECT_EQ(touching.hits.size(), 1u);
    EXPECT_EQ(front.hits.size(), 1u);
    EXPECT_EQ(nearBehind.hits.size(), 1u);
    EXPECT_EQ(side.hits.size(), 1u);
    EXPECT_TRUE(outside.hits.empty());
    // The target at z = 7 is beyond half of the range of 10, so the line to it is checked and the
    // front target blocks it.
    EXPECT_TRUE(farBehind.hits.empty());
    // Pushed away from the hero, fading with the distance to the target's centre.
    ASSERT_EQ(side.hits.size(), 1u);
    // The direction keeps its length: it is the plain offset of the target from the hero, (1.2,
    // 2.0), and is not normalized.
    EXPECT_NEAR(side.hits[0].repelDirection.x, 1.2f, 1e-4f);
    EXPECT_NEAR(side.hits[0].repelDirection.z, 2.0f, 1e-4f);
    // The distance to the centre is sqrt(1.44 + 4) = 2.33, so the factor is about 0.77 and the
    // upper push of 4 falls to about 3.07.
    const float f = (10.0f - std::sqrt(1.2f * 1.2f + 4.0f)) / 10.0f;
    EXPECT_NEAR(side.hits[0].repelDistance->right, 4.0f * f, 1e-4f);
    ASSERT_EQ(gun->effects.size(), 4u);
    for (const HitEffect& e : gun->effects) {
        EXPECT_FLOAT_EQ(e.life, 1.0f);
        EXPECT_TRUE(e.sound);
    }
    EXPECT_TRUE(Flying(*gun).empty());  // no tracer
    // Far off but alone: the line ahead meets nothing, or only the target itself.
    Player* other = Hero({20, 0, 0});
    auto* second = Arm<WeaponShotgun>(other, Kind::ShotGun_01);
    // It stands in the far half, 1.2 to the side of the line. The other target starts at z = 7.6,
    // behind this one's centre, so it does not count as cover.
    Target& aside = Foe({21.2f, 0, 7});
    Target& ahead = Foe({20, 0, 8});
    second->ShootBullet();
    EXPECT_EQ(aside.hits.size(), 1u);
    EXPECT_EQ(ahead.hits.size(), 1u);
}

TEST_F(Guns, AShotgunShotAtWallsOnlyShowsOneSilentPuffAndNothingAtAllIntoTheVoid) {
    Player* hero = Hero();
    auto* gun = Arm<WeaponShotgun>(hero, Kind::ShotGun_01);
    // The first shot is fired before any wall exists, so there is nothing to show a puff on.
    gun->ShootBullet();
    EXPECT_TRUE(gun->effects.empty());
    Wall(5.0f);
    Wall(8.0f, GameLayer::Door);
    gun->ShootBullet();
    ASSERT_EQ(gun->effects.size(), 1u);
    // Of the wall at 5 and the door at 8 only the nearer one gets the puff, at its face.
    EXPECT_NEAR(gun->effects[0].point.z, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(gun->effects[0].life, 1.02f);
    EXPECT_FALSE(gun->effects[0].sound);
    // A dead target counts as met: no puff.
    gun->effects.clear();
    // Both walls still stand behind this target, so the missing puff comes from the target and not
    // from an empty line.
    Foe({0, 0, 3}, GameLayer::Enemy, 0);
    gun->ShootBullet();
    EXPECT_TRUE(gun->effects.empty());
}

TEST_F(Guns, TheShotgunsMuzzleFlashStaysWhereItWasFired) {
    Player* hero = Hero({2, 0, 0});
    auto* gun = Arm<WeaponShotgun>(hero, Kind::ShotGun_01);
    // The flash hangs under the effect root and not under the gun, so it does not follow the hero
    // once it has been placed.
    engine::SceneObject* flash = gun->m_effectFire.front().Get()->Root();
    EXPECT_EQ(flash->GetTransform().Parent(),
              &BattleBufferManager::s_statics.effectObjectRoot.Get()->GetTransform());
    gun->ShootBullet();
    EXPECT_TRUE(flash->ActiveSelf());
    EXPECT_NEAR(flash->GetTransform().Position().x, 2.0f, 1e-4f);
    // The hero is moved while the flash is showing. As a child of the gun it would now be at x =
    // 6.
    hero->GetTransform()->Position({6, 0, 0});
    EXPECT_NEAR(flash->GetTransform().Position().x, 2.0f, 1e-4f);
}

TEST_F(Guns, MachineGunShotsAlternateAroundTheHerosFacingAndReachItsShootingRange) {
    Player* hero = Hero();
    hero->GetTransform()->Rotation(engine::Quaternion::Euler(0, 90, 0));  // facing +x
    auto* gun = Arm<WeaponMachinegun>(hero, Kind::Machinegun2);           // start 3, step 1, max 4
    const float turns[] = {0, 0, -1, 2, -3, 4, -4};
    // The first two shots go straight and the spread starts with the third. It grows by 1 degree a
    // shot, changes side each time and stops growing at 4: -1, 2, -3, 4, -4. The offsets are taken
    // from the hero's facing and not from the shot before.
    for (float t : turns) {
        gun->ShootBullet();
        EXPECT_NEAR(Yaw(gun->m_bulletRotation), 90.0f + t, 1e-3f);
    }
    // A single-shot gun ends its looping muzzle flash when the fire stops.
    EXPECT_TRUE(gun->m_effectFire.front().Get()->isBegin);
    // For a single-shot gun the flash loops until it is told to end, so a missing StopFire would
    // leave it burning.
    gun->StopFire();
    EXPECT_FALSE(gun->m_effectFire.front().Get()->isBegin);
    // Past the weapon's own range (a range bonus) the target is hit without any push.
    gun->StopFire();
    // The spread has to be cleared first: at 4 degrees the shot would be about 0.84 aside after 12
    // units and miss a box that reaches only 0.4 to each side.
    gun->Reset();
    // The owner's range sets how far the ray goes, while the push still fades over the weapon's
    // own range of 10.
    hero->shootRange = 15.0f;
    // The face lies at 12, so the plain formula would give (10 - 12) / 10 = -0.2. The push is held
    // at 0, otherwise the target would be pulled towards the shooter.
    Target& far = Foe({12.4f, 0, 0});
    gun->ShootBullet();
    ASSERT_EQ(far.hits.size(), 1u);
    EXPECT_FLOAT_EQ(far.hits[0].repelDistance->left, 0.0f);
    EXPECT_FLOAT_EQ(far.hits[0].repelDistance->right, 0.0f);
    ASSERT_EQ(gun->effects.size(), 1u);
    EXPECT_FLOAT_EQ(gun->effects[0].life, 0.2f);
}

TEST_F(Guns, ASniperShotPiercesLosingATenthPerTargetAndStopsAtTheFirstWall) {
    Player* hero = Hero();
    auto* gun = Arm<WeaponSniper>(hero, Kind::Sniper_03);  // range 20, damage 100
    std::vector<Target*> line;
    for (float z : {3.0f, 6.0f, 9.0f}) line.push_back(&Foe({0, 0, z}));
    Wall(12.0f);
    Target& hidden = Foe({0, 0, 14});
    gun->ShootBullet();
    // Each target takes a tenth of the full damage off the next, so the loss is linear. A tenth of
    // what is left would give 81 for the third.
    const float expected[] = {100, 90, 80};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(line[static_cast<size_t>(i)]->hits.size(), 1u) << i;
        const HitInfo& h = line[static_cast<size_t>(i)]->hits[0];
        EXPECT_NEAR(h.damage->left, expected[i], 1e-3f) << i;
        EXPECT_FLOAT_EQ(h.repelTime, 0.25f);
        EXPECT_EQ(h.source, hero);
    }
    // The push fades over the shooting range from the owner.
    EXPECT_NEAR(line[0]->hits[0].repelDistance->right, 4.0f * (20.0f - 2.6f) / 20.0f, 1e-4f);
    EXPECT_TRUE(hidden.hits.empty());
    // Three effects belong to the targets and the fourth to the wall, in the order in which the
    // shot meets them.
    ASSERT_EQ(gun->effects.size(), 4u);
    EXPECT_TRUE(gun->effects[2].sound);
    EXPECT_FALSE(gun->effects[3].sound);  // the wall
    std::vector<Bullet*> tracers = Flying(*gun);
    ASSERT_EQ(tracers.size(), 1u);
    // One tracer is sent for the whole shot, not one per target, and it ends at the wall's face.
    EXPECT_NEAR(LifeOf(*tracers[0]), 12.0f, 1e-4f);
    // The order is by the colliders' positions: a foe inside a deep crate, nearer than the crate's
    // centre, is pierced before the crate's face ends the shot.
    Player* other = Hero({20, 0, 0});
    auto* second = Arm<WeaponSniper>(other, Kind::Sniper_03);
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->Layer(GameLayer::Stage);
    crate->GetTransform().Position({20, 0, 8});
    // The crate's face is at z = 5 and its centre at 8. The foe has its centre at 6 and its face
    // at 5.6, so by position it comes first although the ray enters the crate before it.
    crate->AddComponent<engine::BoxCollider>()->m_size = {2.0f, 4.0f, 6.0f};
    Target& inside = Foe({20, 0, 6});
    second->ShootBullet();
    EXPECT_EQ(inside.hits.size(), 1u);
    ASSERT_EQ(Flying(*second).size(), 1u);
    // The tracer still ends at the crate's face at 5, short of the foe that was hit.
    EXPECT_NEAR(LifeOf(*Flying(*second)[0]), 5.0f, 1e-4f);
}

TEST_F(Guns, FromTheEleventhTargetOnAPiercingShotDealsNothingAndADeadOneGetsAFullTracer) {
    Player* hero = Hero();
    hero->hitInfo->damage = MakeSection(100.0f, 100.0f);
    auto* gun = Arm<WeaponSniper>(hero, Kind::Sniper_03);
    // The last foe stands at 1.5 + 2 * 11 = 23.5, beyond the gun's own range of 20, so the range
    // is raised to keep all twelve in reach.
    hero->shootRange = 30.0f;
    std::vector<Target*> line;
    for (int i = 0; i < 12; ++i) line.push_back(&Foe({0, 0, 1.5f + 2.0f * static_cast<float>(i)}));
    gun->ShootBullet();
    ASSERT_EQ(line[9]->hits.size(), 1u);
    // The tenth target has nine before it and gets 100 - 9 * 10 = 10. For the next one the damage
    // would be 0, and no hit is sent at all.
    EXPECT_NEAR(line[9]->hits[0].damage->left, 10.0f, 1e-3f);
    EXPECT_TRUE(line[10]->hits.empty());
    EXPECT_TRUE(line[11]->hits.empty());
    EXPECT_EQ(line[11]->Hp(), 1000);

    Player* other = Hero({10, 0, 0});
    auto* second = Arm<WeaponSniper>(other, Kind::Sniper_03);
    Target& dead = Foe({10, 0, 3}, GameLayer::Enemy, 0);
    Target& alive = Foe({10, 0, 6});
    second->ShootBullet();
    EXPECT_TRUE(dead.hits.empty());
    EXPECT_EQ(alive.hits.size(), 1u);
    EXPECT_NEAR(alive.hits[0].damage->left, 100.0f, 1e-3f);  // the dead one is not counted
    EXPECT_EQ(second->effects.size(), 1u);
    std::vector<Bullet*> tracers = Flying(*second);
    // The dead target adds a tracer of its own to the one of the shot, and neither is cut at a
    // target: both have the full range of 20.
    ASSERT_EQ(tracers.size(), 2u);
    for (Bullet* b : tracers) EXPECT_FLOAT_EQ(LifeOf(*b), 20.0f);
}

TEST_F(Guns, TheSnipersMuzzleLightRunsTenTimesAsFast) {
    Player* hero = Hero();
    auto* gun = Arm<WeaponSniper>(hero, Kind::Sniper_03);
    // The light is hidden until a shot, so the search has to include inactive objects.
    auto* anim = gun->m_effectLight.Get()->Root()->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->GetState("Anim_Light")->Speed(), 10.0f);
}

TEST_F(Guns, ALaserBeamStopsAUnitShortOfTheWallAndPushesWithTheFullRange) {
    Player* hero = Hero();
    auto* gun = Arm<WeaponLaser>(hero, Kind::Laser_02);
    ASSERT_EQ(gun->m_beams.size(), 3u);
    Target& target = Foe({0, 0, 6});
    Wall(10.0f);
    gun->ShootBullet();
    ASSERT_EQ(target.hits.size(), 1u);
    // The foe stands 6 units away in a range of 10, yet the push of 2 to 4 arrives unscaled: the
    // beam does not fade with distance.
    EXPECT_FLOAT_EQ(target.hits[0].repelDistance->left, 2.0f);
    EXPECT_FLOAT_EQ(target.hits[0].repelDistance->right, 4.0f);
    EXPECT_FLOAT_EQ(target.hits[0].repelTime, 0.25f);
    ASSERT_EQ(gun->effects.size(), 2u);
    EXPECT_FLOAT_EQ(gun->effects[0].life, 1.0f);
    // The wall's effect lasts only 0.1, against 1.0 on the target.
    EXPECT_FLOAT_EQ(gun->effects[1].life, 0.1f);
    std::vector<engine::SceneObject*> beams;
    for (const auto& b : gun->m_beams)
        if (b->GetSceneObject()->ActiveSelf()) beams.push_back(b->GetSceneObject());
    ASSERT_EQ(beams.size(), 1u);
    // The beam's length is its scale along z: the wall is at 10 and one unit is left free, which
    // gives 9.
    EXPECT_NEAR(beams[0]->GetTransform().LocalScale().z, 9.0f, 1e-4f);
    EXPECT_NEAR(beams[0]->GetTransform().Forward().z, 1.0f, 1e-4f);
    // The beam template ends itself.
    world.Step(0.1f, 3);
    EXPECT_FALSE(beams[0]->ActiveSelf());
    // A wall right at the muzzle gives no beam of negative length.
    Wall(0.5f);
    // With the wall at 0.5 the same sum gives 0.5 - 1 = -0.5, which would turn the beam backwards
    // if it were used as the scale.
    gun->ShootBullet();
    for (const auto& b : gun->m_beams)
        if (b->GetSceneObject()->ActiveSelf()) {
            EXPECT_GE(b->GetSceneObject()->GetTransform().LocalScale().z, 0.0f);
        }
}

TEST_F(Guns, AMultiBulletSniperHitsEachTargetSeveralTimesAndSendsADelayedFan) {
    Player* hero = Hero();
    auto* gun = Arm<WeaponSniperWesker>(hero, Kind::Sniper_Wesker);  // 3 bullets, 0.2 s, 10 degrees
    // The pool holds three times the 3 slots of a gun that fires one bullet at the same rate, as
    // each shot here takes three bullets.
    EXPECT_EQ(gun->m_bulletBuffer.Size(), 9);
    Target& target = Foe({0, 0, 5});
    // Three damage rolls (clamped to 10), then the three delays.
    engine::Random::Script({0, 0, 0, 0.05, 0.15, 0.0});
    // The scripted values are used up in the order of the calls, so the damage rolls must come
    // before the delays. A change of that order in the shot would hand the delays to the damage.
    gun->ShootBullet();
    EXPECT_EQ(target.hits.size(), 3u);
    // The effect is shown once per target, not once per bullet, although three hits were sent.
    EXPECT_EQ(gun->effects.size(), 1u);
    // Placed along the fan, each waiting for its own delay.
    std::vector<Bullet*> fan;
    // The bullets are found by their creator because they are still inactive while they wait, so
    // Flying would miss them.
    for (const auto& b : gun->m_bullets)
        if (b->m_creator == hero) fan.push_back(b.get());
    ASSERT_EQ(fan.size(), 3u);
    // Neighbouring bullets are 10 degrees apart and the fan is centred on the hero's facing.
    const float yaws[] = {-10, 0, 10};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Yaw(fan[static_cast<size_t>(i)]->GetTransform()->Rotation()), yaws[i], 1e-3f);
    EXPECT_TRUE(Flying(*gun).empty());
    // After this step 0.02 s have passed. The later checks come at 0.06 s and 0.16 s, just past
    // the delays of 0.05 and 0.15.
    world.Step(0.02f, 1);
    EXPECT_EQ(Flying(*gun).size(), 1u);  // the one without delay
    world.Step(0.02f, 2);
    EXPECT_EQ(Flying(*gun).size(), 2u);
    world.Step(0.02f, 5);
    EXPECT_EQ(Flying(*gun).size(), 3u);
    for (Bullet* b : Flying(*gun)) EXPECT_EQ(b->Layer(), GameLayer::BulletTrajectory);
}

}  // namespace
}  // namespace qeltest
