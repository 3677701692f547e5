// Melee hit volumes, given-record volumes, the charge bolt, the black hole and the fire line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/Enemy.h"
#include "battle/GameLayer.h"
#include "battle/QelObjectDestroy.h"
#include "battle/QelObjectStub.h"
#include "combat/AttackCollider.h"
#include "combat/AttackColliderSimple.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/BulletBlackholeLogic.h"
#include "combat/ChargeBolt.h"
#include "combat/FireLine.h"
#include "combat/LinearMove.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/assets/AssetDocument.h"
#include "engine/physics/Collider.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Kind = AttackCollider::AttackColliderType;

// An enemy that keeps what reached it.
class Target : public Enemy {
public:
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        // Stored by value, so members written to the shared record after the hit do not change
        // what a test reads back later.
        hits.push_back(*hit);
        HitResultInfo result;
        // Reports the hit as landed without calling Enemy's own OnHit, so a target can be hit
        // repeatedly and only the list grows.
        result.isHit = true;
        return result;
    }
    std::vector<HitInfo> hits;
};

class AttackColliderTest : public BattleFixture {
protected:
    // The models go in under the paths that Hero and Foe build from, so both must be registered
    // before a test makes its first unit.
    AttackColliderTest() {
        world.RegisterResource("Models/NewCharacters/TestHero",
                               ReadFixture("combat/Models/NewCharacters/TestHero.xml"));
        world.RegisterResource("Models/Characters/Enemies/TestEnemy",
                               ReadFixture("combat/Models/Characters/Enemies/TestEnemy.xml"));
        StartBattle();
    }
    // Both ends of the damage section are 10, so tests can compare a received hit with an exact
    // number.
    Enemy* Hero(engine::Vector3 at = {}) {
        auto* hero =
            MakeUnit<Enemy>(QelActiveObject::Clique::Player, 100, "Models/NewCharacters/TestHero", at);
        hero->hitInfo->damage = MakeSection(10.0f, 10.0f);
        return hero;
    }
    // The side and the scene layer are separate settings. A player-side target also needs the
    // Player layer set by hand, as the enemy dash test uses it.
    Target* Foe(engine::Vector3 at, QelActiveObject::Clique side = QelActiveObject::Clique::Computer) {
        Target* t = MakeUnit<Target>(side, 100, "Models/Characters/Enemies/TestEnemy", at);
        if (side == QelActiveObject::Clique::Player) t->GetSceneObject()->Layer(GameLayer::Player);
        return t;
    }
    // One frame is 1/30 s, so the frame counts in the tests read as time: 15 frames are 0.5 s and
    // 30 are 1 s.
    void Step(int frames = 1) { world.Step(1.0f / 30.0f, frames); }
};

TEST_F(AttackColliderTest, OneHitPerEntryAndAFreshEntryWhenSwitchedAgainInOneFrame) {
    Enemy* hero = Hero();
    Target* foe = Foe({0.3f, 0, 0});
    // The target already stands 0.3 away when the volume comes on, so the overlap at switch-on has
    // to count as an entry.
    hero->SetAttackCollider(true, Kind::Normal, -1);
    Step(5);
    ASSERT_EQ(foe->hits.size(), 1u);  // staying inside is not hit again
    EXPECT_EQ(foe->hits[0].source, hero);
    EXPECT_EQ(foe->hits[0].damage->left, 10.0f);
    // Off and on again before the next step: a new entry.
    hero->SetAttackCollider(false, Kind::Normal, -1);
    // No step runs between off and on, so the pair must register as a new entry by itself. The
    // three steps after it add exactly one hit, 1 to 2.
    hero->SetAttackCollider(true, Kind::Normal, -1);
    Step(3);
    EXPECT_EQ(foe->hits.size(), 2u);
    // Grabbing catches and never damages.
    hero->SetAttackCollider(false, Kind::Normal, -1);
    hero->SetAttackCollider(true, Kind::Grab, -1);
    Step();
    EXPECT_EQ(foe->hits.size(), 2u);
}

TEST_F(AttackColliderTest, AHeroDashPushesATargetAheadAsideAndKeepsOneOffTheLine) {
    struct Case {
        float angleDeg;
        float distance;
        float shift;  // added to the direction's x and z
    };
    // Near ahead: +0.75 leaves the 15 degree cone; far ahead it is still inside, so -1 follows.
    for (const Case c : {Case{0.0f, 0.6f, 0.75f}, Case{0.0f, 6.0f, -0.25f}, Case{30.0f, 0.6f, 0.0f}}) {
        // For 30 degrees at 0.6 the target stands at about (0.3, 0, 0.52), already outside the
        // cone, so its direction is expected unshifted.
        const float rad = c.angleDeg * 3.14159265f / 180.0f;
        Enemy* hero = Hero({0, 0, 0});
        const engine::Vector3 at{c.distance * std::sin(rad), 0, c.distance * std::cos(rad)};
        Target* foe = Foe(at);
        // Only the shoulder moves out to the target, which makes contact possible even 6 units
        // away. The hero's root stays at the origin, so the unshifted direction equals the
        // target's position.
        hero->GetSceneObject()->GetTransform().Find("Model")->Find("Shoulder")->LocalPosition(at);
        hero->SetAttackCollider(true, Kind::Dash, -1);
        Step();
        ASSERT_EQ(foe->hits.size(), 1u) << c.distance;
        const engine::Vector3 d = foe->hits[0].repelDirection;
        // Near ahead, (0, 0.6) becomes (0.75, 1.35), about 29 degrees off the line, and stays. Far
        // ahead, (0, 6) becomes (0.75, 6.75), about 6 degrees, so 1 is taken off again, giving
        // (-0.25, 5.75).
        EXPECT_NEAR(d.x, at.x + c.shift, 1e-4f) << c.distance;
        EXPECT_NEAR(d.z, at.z + c.shift, 1e-4f) << c.distance;
        EXPECT_EQ(battle->GetCameraState(), GameBattle::CameraState::Quake);
        // Back to Normal, so the next case has to raise the quake itself instead of finding this
        // one still running.
        battle->ChangeCameraState(GameBattle::CameraState::Normal, true);
        hero->SetAttackCollider(false, Kind::Dash, -1);
        // Both units of this case are switched off, or they would stand in the way of the pair
        // that the next case creates at the same origin.
        hero->GetSceneObject()->SetActive(false);
        foe->GetSceneObject()->SetActive(false);
    }
}

TEST_F(AttackColliderTest, AHitEffectRunsForItsRecordsPlayTimeAndEnds) {
    // Every effect row "Sparks" for 0.5 s, one of each in the pool.
    std::string table = "<Effects>";
    for (int i = 0; i <= 57; ++i)
        table += "<Effect index=\"" + std::to_string(i) +
                 "\" fileName=\"Sparks\" animType=\"0\" playTime=\"0.5\" bufferNum=\"1\"/>";
    DataCenter::Conf().LoadEffectData(table + "</Effects>");
    world.RegisterResource("Effects/Sparks", ReadFixture("combat/Effects/Sparks.xml"));
    auto* pools = engine::SceneObject::Create("Pools")->AddComponent<BattleBufferManager>();
    // The pool gets a single effect, so the one timer found below can only belong to this hit.
    pools->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_HIT_1, 1, -1);
    Enemy* hero = Hero();
    hero->hitInfo->hitEffect = Defined::EFFECT_TYPE::EFFECT_HIT_1;
    Foe({0.3f, 0, 0});
    hero->SetAttackCollider(true, Kind::Normal, -1);
    Step();
    const auto timers = engine::SceneObject::FindObjectsOfType<QelObjectDestroy>();
    ASSERT_EQ(timers.size(), 1u);  // the effect is out, with its timer running
    // The object is remembered while it is out, because the check after the play time needs the
    // same one once it is inactive.
    engine::SceneObject* shown = &timers[0]->GetObject();
    // 20 frames are about 0.67 s, past the 0.5 s of the effect row.
    Step(20);
    EXPECT_FALSE(shown->ActiveSelf());  // back in its pool
}

TEST_F(AttackColliderTest, AnEnemyDashShakesNothingAndItsPushGoesAlong) {
    Target* hero = Foe({0, 0, 0.6f}, QelActiveObject::Clique::Player);
    auto* enemy =
        MakeUnit<Enemy>(QelActiveObject::Clique::Computer, 100, "Models/Characters/Enemies/TestEnemy");
    // The horn is put halfway to the target at 0.6, so the dash makes contact while the enemy's
    // root stays where it was made.
    enemy->GetSceneObject()->GetTransform().Find("Model")->Find("Horn")->LocalPosition({0, 0, 0.3f});
    enemy->SetAttackCollider(true, Kind::Dash, -1);
    Step();
    ASSERT_EQ(hero->hits.size(), 1u);
    // The same position as the near case of a hero dash, which was pushed to (0.75, 1.35). Here
    // the direction stays (0, 0.6), with no sideways shift.
    EXPECT_NEAR(hero->hits[0].repelDirection.z, 0.6f, 1e-4f);
    EXPECT_NEAR(hero->hits[0].repelDirection.x, 0.0f, 1e-4f);
    EXPECT_EQ(battle->GetCameraState(), GameBattle::CameraState::Normal);
}

TEST_F(AttackColliderTest, AGivenRecordHitsFromItsBelongAndAVolumeWithoutOwnerNothing) {
    Target* foe = Foe({0.3f, 0, 0});
    Enemy* hero = Hero({-5, 0, 0});
    engine::SceneObject* spike = engine::SceneObject::Create("Spike");
    // Inactive while it is put together, so the volume does not go live before its belong and its
    // record are set.
    spike->SetActive(false);
    spike->Layer(GameLayer::AttackColliderPlayer);
    auto* sphere = spike->AddComponent<engine::SphereCollider>();
    sphere->m_isTrigger = true;
    sphere->m_radius = 0.3f;
    auto* simple = spike->AddComponent<AttackColliderSimple>();
    simple->belong = hero->GetSceneObject();
    // The record is left without a source. The hit still has to name the hero, so the source must
    // come from belong.
    simple->hitInfo = std::make_shared<HitInfo>();
    spike->SetActive(true);
    // And a plain volume nobody owns, at the same place.
    engine::SceneObject* loose = engine::SceneObject::Create("Loose");
    loose->Layer(GameLayer::AttackColliderPlayer);
    auto* looseSphere = loose->AddComponent<engine::SphereCollider>();
    looseSphere->m_isTrigger = true;
    loose->AddComponent<AttackCollider>();
    Step();
    // One hit in all: the ownerless sphere overlaps the same target and would make it two.
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_EQ(foe->hits[0].source, hero);
    // Measured from the hero at -5 to the target at 0.3, which gives 5.3. From the spike at the
    // origin it would be 0.3.
    EXPECT_NEAR(foe->hits[0].repelDirection.x, 5.3f, 1e-4f);
}

TEST_F(AttackColliderTest, WithoutABattleTheVolumesSwitchThemselvesOff) {
    engine::DestroyImmediate(&battle->GetObject());
    ASSERT_EQ(GameBattle::Instance(), nullptr);
    engine::SceneObject* volume = engine::SceneObject::Create("Volume");
    volume->AddComponent<AttackCollider>();
    engine::SceneObject* spike = engine::SceneObject::Create("Spike");
    spike->AddComponent<AttackColliderSimple>();
    // Checked without a step, so both volumes must switch off while their component is being
    // added.
    EXPECT_FALSE(volume->ActiveSelf());
    EXPECT_FALSE(spike->ActiveSelf());
}

class ChargeBoltTest : public AttackColliderTest {
protected:
    ChargeBoltTest() {
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Models/ActiveObjects/ChargeBolt");
        EXPECT_NE(templ, nullptr);
        // A fatal gtest assertion cannot be used in a constructor, so the failure is recorded
        // above and this return keeps the null template from being dereferenced.
        if (!templ) return;
        m_bolt.Initialize(*templ, "ChargeBolt", {}, engine::Quaternion::Identity(), 0);
        m_bolt.GetSceneObject()->SetActive(false);
        // What the weapon prepares: a weaker copy with no repel and the bolt as source.
        m_bolt.hitInfo = std::make_shared<HitInfo>();
        m_bolt.hitInfo->damage = MakeSection(4.0f, 4.0f);
        m_bolt.hitInfo->source = &m_bolt;
    }
    // The battle ends its interact objects when it goes: before the bolt is freed.
    ~ChargeBoltTest() override {
        // A destructor body runs before the members are destroyed, so m_bolt is still whole while
        // the battle lets go of it. The check covers a battle that has already gone.
        if (GameBattle::Instance()) engine::DestroyImmediate(&battle->GetObject());
    }
    // A grenade of the player side touching something at the point.
    void Land(engine::Vector3 at) {
        engine::SceneObject* grenade = engine::SceneObject::Create("Grenade");
        grenade->Layer(GameLayer::BulletCollidePlayer);
        grenade->GetTransform().Position(at);
        auto* sphere = grenade->AddComponent<engine::SphereCollider>();
        sphere->m_isTrigger = true;
        // The grenade is active from the start, but contacts come with a step, so the bolt can
        // still be assigned here.
        grenade->AddComponent<BulletTriigerChargeBolt>()->chargeBolt = &m_bolt;
        Step();  // the contact
        EXPECT_FALSE(grenade->ActiveSelf());
    }
    // The battle's pass over its interact list, as the controller runs it each frame.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The list pass comes before the world step. Land steps the world without this pass,
            // so landing adds no time to the bolt's burst timers as counted through Tick.
            battle->UpdateBattleObjects(1.0f / 30.0f);
            Step();
        }
    }
    ChargeBolt m_bolt;
};

TEST_F(ChargeBoltTest, HitsSixTimesOverItsLifeAlsoWhenASecondGrenadeMovedIt) {
    m_bolt.owner = Hero({20, 0, 0});
    m_bolt.burstInterval = 0.5f;
    m_bolt.burstLife = 3.0f;
    Target* foe = Foe({0, 0, 0});
    // Ten units from the first target, so a burst at one place does not reach the other and the
    // two counts stay separate.
    Target* far = Foe({10, 0, 0});
    Land({0, 0, 0});
    ASSERT_TRUE(m_bolt.GetSceneObject()->ActiveSelf());
    EXPECT_EQ(m_bolt.clique, QelActiveObject::Clique::Player);
    // A second grenade 1 s later lands by the far one: timers start again, still one update a frame.
    Tick(30);
    const std::size_t nearHits = foe->hits.size();
    // Bursts at 0.5 s and 1.0 s. Landing itself does not hit, or there would be three.
    EXPECT_EQ(nearHits, 2u);
    Land({10, 0, 0});
    // 89 frames are just under 3 s: bursts at 0.5, 1.0, 1.5, 2.0 and 2.5 s make five. Were the
    // bolt listed twice after the second landing, its timers would run double and it would already
    // be over.
    Tick(89);
    EXPECT_EQ(far->hits.size(), 5u);
    EXPECT_TRUE(m_bolt.GetSceneObject()->ActiveSelf());
    Tick(1);
    EXPECT_EQ(far->hits.size(), 6u);  // the last in the frame it ends
    EXPECT_FALSE(m_bolt.GetSceneObject()->ActiveSelf());
    Tick(30);
    EXPECT_EQ(far->hits.size(), 6u);
    EXPECT_EQ(foe->hits.size(), nearHits);
    // The prepared record, not the owner's.
    EXPECT_EQ(far->hits[0].source, &m_bolt);
    EXPECT_EQ(far->hits[0].damage->left, 4.0f);
}

TEST_F(AttackColliderTest, ABlackHoleTicksAtOnceStopsAtAWallAndEndsAfterItsLife) {
    Target* foe = Foe({0, 0, 0});
    engine::SceneObject* hole = engine::SceneObject::Create("Blackhole");
    hole->SetActive(false);
    hole->Layer(GameLayer::Blackhole);
    hole->GetTransform().Position({0, 0, 2.0f});
    auto* sphere = hole->AddComponent<engine::SphereCollider>();
    sphere->m_isTrigger = true;
    sphere->m_radius = 0.2f;
    auto* logic = hole->AddComponent<BulletBlackholeLogic>();
    auto* mover = hole->AddComponent<LinearMoveToDestroy>();
    Bullet bullet;
    bullet.Initialize(hole);
    // Initialize has to come first, because the record is written here without being created by
    // the test.
    bullet.hitInfo->damage = MakeSection(7.0f, 7.0f);
    logic->clique = static_cast<int>(QelActiveObject::Clique::Player);
    logic->life = 2.0f;
    logic->damageInterval = 0.5f;
    hole->SetActive(true);
    // A wall ahead: it flies into it and stays where it met it.
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->Layer(GameLayer::Stage);
    wall->GetTransform().Position({0, 0, 3.0f});
    wall->AddComponent<engine::BoxCollider>();
    // Speed 3 is 0.1 units a frame. Unhindered, the 16 frames up to the position check would carry
    // the hole from z 2 to 3.6, through the wall.
    mover->Move(3.0f, {0, 0, 1}, 0.0f, false);
    Step();
    EXPECT_EQ(foe->hits.size(), 1u);  // the first tick at once
    Step(15);
    const float stopped = hole->GetTransform().Position().z;
    EXPECT_LT(stopped, 2.6f);
    EXPECT_EQ(mover->m_speed, 0.0f);
    EXPECT_EQ(foe->hits.size(), 2u);  // ticking on at 0.5 s
    Step(30);
    // Exact equality holds because the speed was set to zero at the wall, not merely reduced.
    EXPECT_EQ(hole->GetTransform().Position().z, stopped);
    // Ticks at about 0, 0.5, 1.0 and 1.5 s make four. The 14 frames that follow complete 60, the 2
    // s of life, and no fifth tick comes with the end.
    EXPECT_EQ(foe->hits.size(), 4u);
    EXPECT_TRUE(hole->ActiveSelf());
    Step(14);
    EXPECT_FALSE(hole->ActiveSelf());  // its life is over: the bullet went back
    EXPECT_EQ(foe->hits.size(), 4u);
}

TEST_F(AttackColliderTest, AFireLineCrossesThreeUnitsInUnderASecondThenRestartsWithAFreshParticle) {
    engine::SceneObject* root = engine::SceneObject::Create("FireLine");
    engine::SceneObject* start = engine::SceneObject::Create("Start", root);
    engine::SceneObject* end = engine::SceneObject::Create("End", root);
    end->GetTransform().LocalPosition({3, 0, 0});
    engine::SceneObject* particle = engine::SceneObject::Create("Flame", root);
    auto* line = root->AddComponent<FireLine>();
    line->startTrs = start;
    line->endTrs = end;
    line->ptlTrs = particle;
    // The running speed is started by hand at the configured one, and the acceleration builds on
    // it.
    line->_speed = line->speed;
    Step(27);  // 0.9 s
    EXPECT_GT(line->_lerp, 1.0f);
    EXPECT_GT(particle->GetTransform().LocalPosition().x, 2.7f);
    // The flame has arrived but is still the same object: the replacement comes with the restart,
    // not on arrival.
    EXPECT_EQ(line->ptlTrs.Get(), particle);
    Step(33);  // the hold, and a restart
    ASSERT_NE(line->ptlTrs.Get(), nullptr);
    // The old flame is replaced rather than moved back, so code holding a pointer to it must fetch
    // it again through ptlTrs.
    EXPECT_NE(line->ptlTrs.Get(), particle);
    EXPECT_EQ(line->ptlTrs->Name(), "Flame");
    EXPECT_LT(line->_lerp, 0.2f);
    EXPECT_LT(line->_speed, line->speed + 0.1f);  // accelerating afresh
}

}  // namespace
}  // namespace qeltest
