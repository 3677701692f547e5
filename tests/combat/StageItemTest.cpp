// Stage items and coin pickups: the fuel can's blast on enemies only, the silent box, the flash of a hit
// that leaves an item standing, and a pickup lying, flying to the controlled hero and being taken.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/Gold.h"
#include "combat/Item.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"
#include "ui/ColorAnimationScript.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;

namespace {

// An enemy that keeps what reached it.
class Target : public Enemy {
public:
    // Stores a copy and reports a hit without calling the base handling, so no hp is taken here
    // and each later hit is recorded as well.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        hits.push_back(*hit);
        HitResultInfo result;
        result.isHit = true;
        return result;
    }
    std::vector<HitInfo> hits;
};

class StageItems : public qeltest::BattleFixture {
protected:
    // Registers the item templates under the same Models/Items/ path that Place loads from.
    StageItems() {
        for (const char* item : {"FuelCan", "Box"})
            world.RegisterResource(std::string("Models/Items/") + item,
                                   qeltest::ReadFixture(std::string("combat/Models/Items/") + item + ".xml"));
        world.RegisterResource("Materials/ItemPaint.xml",
                               qeltest::ReadFixture("combat/Materials/ItemPaint.xml"));
        StartBattle();
    }
    // Uses EXPECT and a null return because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    static engine::SceneObject* Place(const char* templ, engine::Vector3 at) {
        engine::SceneObject* t = engine::AssetDocument::LoadTemplate(std::string("Models/Items/") + templ);
        EXPECT_NE(t, nullptr) << templ;
        return t ? engine::Instantiate(*t, at, engine::Quaternion::Identity()) : nullptr;
    }
    // Works straight after Place, before any step. It checks nothing, so the object must come from
    // an item template.
    static Item& ItemOf(engine::SceneObject* o) {
        return *o->GetComponent<ItemSceneObject>()->m_itemCallBack;
    }
    // Both ends of the damage range are the same, so the damage is exact and the hp sums in the
    // tests hold.
    static std::shared_ptr<HitInfo> Shot(float damage) {
        auto hit = std::make_shared<HitInfo>();
        hit->damage = MakeSection(damage, damage);
        return hit;
    }
    static bool Flashing(engine::SceneObject* o) {
        return o->GetTransform().Find("Model")->GetObject().GetComponent<ColorAnimationScript>()->m_bSplash;
    }
};

}  // namespace

// The can stands at the origin with foes 2 and 4 away. The hero is only 1 away, nearer than the
// foe that is hit, so distance can't be what spares him.
TEST_F(StageItems, AFuelCanBlastsEnemiesWithinItsRangeAndSparesHeroes) {
    DataCenter::Conf().LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
    engine::SceneObject* can = Place("FuelCan", {0, 0, 0});
    Item& item = ItemOf(can);
    EXPECT_EQ(can->Layer(), GameLayer::ActiveItem);
    EXPECT_EQ(item.clique, Clique::Neutral);
    EXPECT_EQ(item.objectType, Defined::OBJECT_TYPE::OBJECT_TYPE_ITEM);
    EXPECT_EQ(item.Hp(), 30);
    EXPECT_EQ(QelObjectStub::GetObject<QelObject>(can), &item);  // weapons find it through its object
    Target* nearFoe = MakeUnit<Target>(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {2, 0, 0});
    Target* farFoe = MakeUnit<Target>(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {0, 0, 4});
    Player* hero = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {-1, 0, 0});
    // A collider on the enemy layer with no battle object is named and passed over.
    engine::SceneObject* stray = engine::SceneObject::Create("Stray");
    // At 1 from the can this object is well within the blast, so the error line checked below
    // shows it was reached and skipped.
    stray->Layer(GameLayer::Enemy);
    stray->AddComponent<engine::SphereCollider>()->m_radius = 0.3f;
    stray->GetTransform().Position({0, 0, 1});
    world.Step(0.02f, 1);
    // Its start added one bomb effect to the pool for itself.
    engine::SceneObject* bombs = engine::SceneObject::Find("Bomb1");
    ASSERT_NE(bombs, nullptr);
    ASSERT_EQ(bombs->GetTransform().ChildCount(), 1);
    engine::SceneObject& bomb = bombs->GetTransform().GetChild(0)->GetObject();
    EXPECT_FALSE(bomb.ActiveSelf());
    item.OnHit(Shot(100.0f));  // the player's shot breaks it
    world.Step(0.02f, 1);
    EXPECT_TRUE(bomb.ActiveSelf());
    EXPECT_NEAR(bomb.GetTransform().Position().y, 1.0f, 1e-4f);
    ASSERT_EQ(nearFoe->hits.size(), 1u);
    const HitInfo& blast = nearFoe->hits[0];
    // Both ranges spread a quarter to each side of their middle: 10 ± 2.5 for damage and 4 ± 1 for
    // repel distance.
    EXPECT_FLOAT_EQ(blast.damage->left, 7.5f);
    EXPECT_FLOAT_EQ(blast.damage->right, 12.5f);
    EXPECT_FLOAT_EQ(blast.repelDistance->left, 3.0f);
    EXPECT_FLOAT_EQ(blast.repelDistance->right, 5.0f);
    EXPECT_FLOAT_EQ(blast.repelTime, 0.2f);
    // The direction is the plain offset from can to foe, (2, 0, 0); a normalised one would give 1
    // here.
    EXPECT_NEAR(blast.repelDirection.x, 2.0f, 1e-4f);  // away from the can
    EXPECT_EQ(blast.source, &item);
    EXPECT_TRUE(farFoe->hits.empty());
    EXPECT_EQ(hero->Hp(), 100);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "ERROR!!------activeObj is null! Stray"));
    world.Step(0.02f, 1);
    EXPECT_EQ(engine::SceneObject::Find("FuelCan(Clone)"), nullptr);  // gone for good
    // Still one after a further step, so the blast doesn't repeat while the can is being removed.
    EXPECT_EQ(nearFoe->hits.size(), 1u);
}

TEST_F(StageItems, AHitThatLeavesItStandingFlashesItAndABoxBreaksSilently) {
    engine::SceneObject* box = Place("Box", {0, 0, 0});
    Target* foe = MakeUnit<Target>(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", {1, 0, 0});
    Item& item = ItemOf(box);
    struct Case {
        float damage;
        bool isHit;
        bool flash;
    };
    // 20 hp: 5 leaves 15 and 14 leaves 1 (both flash); the killing 1 does not; the broken box takes no hit.
    const Case cases[] = {{5, true, true}, {14, true, true}, {1, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        // Clears the flash of the previous case; otherwise the killing hit would still read the
        // flash left by the 14. No step runs inside the loop, so the broken box still exists for
        // the fourth case.
        item.SetSplash(false);
        EXPECT_EQ(item.OnHit(Shot(c.damage)).isHit, c.isHit) << c.damage;
        EXPECT_EQ(Flashing(box), c.flash) << c.damage;
    }
    // 20 - 5 - 14 - 1 = 0, and the refused 3 doesn't push it below zero.
    EXPECT_EQ(item.Hp(), 0);
    world.Step(0.02f, 2);
    EXPECT_EQ(engine::SceneObject::Find("Box(Clone)"), nullptr);
    EXPECT_TRUE(foe->hits.empty());  // no blast of its own
}

namespace {

// Sets up a floor, a controlled hero at the origin and a head point for coins to fly to. Tests
// drop a coin and count steps of 0.02 s, so 50 steps make one second.
class Pickups : public qeltest::BattleFixture {
protected:
    Pickups() {
        StartBattle();
        GameLayer::ApplyCollisionMatrix();
        engine::SceneObject* floor = engine::SceneObject::Create("Floor");
        floor->Layer(GameLayer::Ground);
        // The box is 1 high, so its centre at -0.5 puts its top at y = 0, level with the hero.
        floor->GetTransform().Position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->m_size = {60, 1, 60};
        hero = MakeUnit<Player>(Clique::Player, 100, "Models/NewCharacters/Mike", {0, 0, 0});
        // A separate object rather than a child of the hero, so the flight target stays at (0, 2,
        // 0).
        head = engine::SceneObject::Create("Head");
        head->GetTransform().Position({0, 2, 0});
        hero->m_effectPointUpHead = head;
        // Coins find the hero through the battle, which is why the last test clears this field or
        // destroys the battle.
        battle->m_player = hero;
    }
    // A coin as a dropper leaves it: shown where it fell, its idle time set, pushed with the force.
    Gold* Drop(engine::Vector3 at, float idle, engine::Vector3 force = {}) {
        engine::SceneObject* t = engine::AssetDocument::LoadTemplate("Models/Items/Gold");
        engine::SceneObject* o = engine::Instantiate(*t, at, engine::Quaternion::Identity());
        Gold* gold = o->GetComponent<Gold>();
        gold->IdleTime(idle);
        gold->Emit(force);
        return gold;
    }
    // Physics steps of 0.02 s, one per frame.
    void Steps(int n) { world.Step(0.02f, n); }

    Player* hero = nullptr;
    engine::SceneObject* head = nullptr;
};

}  // namespace

// The idle time is 5 s, so being taken after about one second comes from lying close to the hero,
// not from the idle time running out.
TEST_F(Pickups, OneUnderTheHeroIsTakenJustAfterASecond) {
    DataCenter::Conf().LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::gold, 1, -1);
    engine::SceneObject* chest = engine::SceneObject::Create("EffectPoint");
    chest->GetTransform().SetParent(&hero->GetSceneObject()->GetTransform(), false);
    // The taking effect is attached under this point, which lets the test find it as the only
    // child.
    hero->m_effectPoint = chest;
    Gold* gold = Drop({0.5f, 0.3f, 0}, 5.0f);
    Steps(1);
    EXPECT_NEAR(gold->GetTransform().EulerAngles().y, 720.0f * 0.02f, 1e-2f);  // it spins while it lies
    // 49 steps make 0.98 s and the 3 after them 1.04 s, so the two checks lie on either side of
    // one second.
    Steps(48);
    EXPECT_TRUE(gold->GetObject().ActiveSelf());
    EXPECT_EQ(gold->m_state, 0);
    Steps(3);
    EXPECT_FALSE(gold->GetObject().ActiveSelf());
    EXPECT_EQ(gold->GetObject().GetComponent<engine::Rigidbody>(), nullptr);  // gone at once
    // The taking shows on the hero, for the effect's own play time of 2 s.
    ASSERT_EQ(chest->GetTransform().ChildCount(), 1);
    engine::SceneObject& shine = chest->GetTransform().GetChild(0)->GetObject();
    EXPECT_TRUE(shine.ActiveSelf());
    // The coin went during the last 3 steps, so the effect is now 1.9 to 1.96 s old, and 2.1 to
    // 2.16 s after 10 more: either side of its 2 s.
    Steps(95);
    EXPECT_TRUE(shine.ActiveSelf());
    Steps(10);
    EXPECT_FALSE(shine.ActiveSelf());
}

TEST_F(Pickups, OneFurtherAwayLiesItsIdleTimeThenFliesFasterEveryStepIntoTheHead) {
    Gold* gold = Drop({3, 0.3f, 0}, 2.0f);
    // 99 steps are 1.98 s, just short of the idle time, and 2 more make 2.02 s. At 3 away the coin
    // is also not taken after one second as a near one is.
    Steps(99);
    EXPECT_EQ(gold->m_state, 0);
    EXPECT_NEAR(gold->GetTransform().Position().x, 3.0f, 1e-3f);
    Steps(2);
    ASSERT_EQ(gold->m_state, 1);
    // Each flying step moves it speed × step towards the head and grows the speed by 4 %.
    const float before = gold->speed;
    const engine::Vector3 from = gold->GetTransform().Position();
    Steps(1);
    EXPECT_NEAR(gold->speed, before * 1.04f, 1e-4f);
    const float moved = (gold->GetTransform().Position() - from).Magnitude();
    EXPECT_NEAR(moved, before * 0.02f, 0.02f);  // gravity adds a little while its body stays
    int n = 1;
    // The cap of 100 makes a coin that never arrives fail the checks below instead of looping
    // forever.
    while (gold->GetObject().ActiveSelf() && n < 100) {
        Steps(1);
        ++n;
    }
    EXPECT_FALSE(gold->GetObject().ActiveSelf());
    // The head is about 3.45 away. Steps starting at 0.2 and growing by 4 % cover 5 × (1.04^k -
    // 1), which passes that at k = 14, so 30 leaves ample room.
    EXPECT_LT(n, 30);
    // 10 × 1.04^n: the speed of the steps flown, including the first counted before.
    EXPECT_NEAR(gold->speed, 10.0f * std::pow(1.04f, static_cast<float>(n + 1)), 0.05f);
}

TEST_F(Pickups, ASecondEmitAfterACollectionBringsBackItsBodyAndStartsOver) {
    Gold* gold = Drop({0, 0.3f, 0}, 5.0f);
    // 1.2 s, enough for a coin under the hero to be taken, which also removes its body.
    Steps(60);
    ASSERT_FALSE(gold->GetObject().ActiveSelf());
    gold->GetObject().SetActive(true);
    gold->Emit({0, 300, 0});
    auto* body = gold->GetObject().GetComponent<engine::Rigidbody>();
    // The second Emit has to add a new body, freeze its rotation and point m_rigidBody at it, as
    // the old reference belongs to the removed one.
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->m_freezeRotation);
    EXPECT_EQ(gold->m_rigidBody.Get(), body);
    EXPECT_EQ(gold->m_state, 0);
    // With the old timer kept, the coin would start its new life with more than a second already
    // counted.
    EXPECT_FLOAT_EQ(gold->m_timer, 0.0f);
    EXPECT_FLOAT_EQ(gold->speed, 10.0f);
    Steps(1);
    EXPECT_GT(gold->GetTransform().Position().y, 0.3f);  // pushed up
    // This ends 4.02 s after the second Emit, short of the 5 s idle time given to Drop, so
    // closeness takes the coin again.
    Steps(200);
    EXPECT_FALSE(gold->GetObject().ActiveSelf());
}

TEST_F(Pickups, TheRandomPushGoesUpAndAlongOneDiagonal) {
    Gold* gold = Drop({10, 0.3f, 0}, 5.0f);
    // The scripted rolls come back as 70 for the sideways push, 320 for the height and 1 for the
    // negative side. One sideways roll serves both x and z, which keeps the push on the diagonal.
    engine::Random::Script({70, 320, 1});
    gold->Emit();
    EXPECT_FLOAT_EQ(gold->m_force.x, -70.0f);
    EXPECT_FLOAT_EQ(gold->m_force.y, 320.0f);
    EXPECT_FLOAT_EQ(gold->m_force.z, -70.0f);
}

TEST_F(Pickups, WithoutAControlledHeroItLiesStillAndSaysSoOnce) {
    struct Case {
        bool battleExists;
    };
    // The order matters: the first case writes through battle, which the second destroys.
    for (const Case& c : {Case{true}, Case{false}}) {
        // Drops the lines of the previous case, so each count covers its own coin.
        engine::Log::ClearCaptured();
        if (c.battleExists) {
            battle->m_player = nullptr;
        } else {
            engine::DestroyImmediate(&battle->GetObject());
        }
        Gold* gold = Drop({0, 0.3f, 0}, 0.5f);
        // 2 s is past both the 0.5 s idle time and the one second of a near coin, yet the timer
        // must not have started.
        Steps(100);
        EXPECT_TRUE(gold->GetObject().ActiveSelf()) << c.battleExists;
        EXPECT_EQ(gold->m_state, 0);
        EXPECT_FLOAT_EQ(gold->m_timer, 0.0f);
        int lines = 0;
        for (const auto& line : engine::Log::Captured())
            if (line.text.find("no controlled hero") != std::string::npos) ++lines;
        // One line over 100 steps: the coin reports the missing hero once, not on every step.
        EXPECT_EQ(lines, 1) << c.battleExists;
        // Takes this coin out of play so it has no part in the next case.
        gold->GetObject().SetActive(false);
    }
}
