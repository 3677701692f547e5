// The dash, beam and projectile skills in a battle: XJohnX's beam stopped by walls and re-hitting what
// stands in it, the charges of Chris and Rock, Claire's fan of missiles, Clint's two-gun phase and
// Shepard's recoil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/HeroKindFixture.h"
#include "characters/PlayerCharacters.h"
#include "combat/AIStateSkillDash.h"
#include "combat/Bullet.h"
#include "combat/EffectControl.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponPistol.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using qeltest::HeroKindFixture;
using CT = Player::CharacterType;

namespace {

// A walker that counts the skill hits that reached it and takes no damage.
class Tally : public Enemy {
public:
    // Reports each hit as landed on this unit, so the attacker carries on as after a real blow,
    // while the hp stays untouched and the target outlasts any number of hits. Hits without the
    // skill flag are not counted.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        if (hit && hit->bSkill) ++skillHits;
        HitResultInfo result;
        result.isHit = true;
        result.target = this;
        return result;
    }
    int skillHits = 0;
};

// Adds to the hero fixture a way to arm a hero, a target that counts skill hits and a wall for the
// beam to meet. Heroes that share one test are set apart along x, so that what an earlier case
// left standing is out of the way.
class HeroDashSkillsTest : public HeroKindFixture {
protected:
    // The gun models and the weapon table have to be loaded before Arm asks the builder for a gun.
    HeroDashSkillsTest() {
        for (const char* model : {"TestPistol", "TestLauncher"})
            world.RegisterResource(
                std::string("Models/Weapons/") + model,
                qeltest::ReadFixture(std::string("combat/Models/Weapons/") + model + ".xml"));
        DataCenter::Conf().LoadWeaponData(qeltest::ReadFixture("combat/Configs/WeaponsHandAndThrown.xml"));
    }
    // A charge slows the global clock, and a test that stops at a failed assertion in the middle
    // of one would hand the slow clock on to the next test.
    ~HeroDashSkillsTest() override { engine::Clock::TimeScale(1.0f); }

    // A failed assertion here leaves this helper and not the calling test. The hero owns the gun
    // afterwards, and it becomes the active one at once.
    static void Arm(Player* hero, Weapon::WeaponType type) {
        std::unique_ptr<Weapon> weapon = WeaponBuilder::CreateWeaponPlayer(type, 1);
        ASSERT_NE(weapon, nullptr);
        hero->AddWeapon(0, std::move(weapon));
        hero->UseWeapon(0);
    }
    // The target has to be in the computer side's list as well as in the scene to take part in the
    // battle as an opponent of the heroes.
    Tally* Standing(engine::Vector3 at) {
        Tally* t = MakeUnit<Tally>(Clique::Computer, 100000, "Models/Characters/Enemies/Zombie", at);
        battle->AddObjToComputerList(t);
        return t;
    }
    // The position is the centre of the box, so a wall 0.4 thick has its near face 0.2 closer than
    // that.
    static engine::SceneObject* Wall(engine::Vector3 at, engine::Vector3 size) {
        engine::SceneObject* obj = engine::SceneObject::Create("Wall");
        obj->Layer(GameLayer::Stage);
        obj->GetTransform().Position(at);
        obj->AddComponent<engine::BoxCollider>()->m_size = size;
        return obj;
    }
    static engine::Vector3 At(const Player* hero) { return hero->GetTransform()->Position(); }
    int UntilSkillEnds(Player* hero, int most = 300) {
        for (int i = 1; i <= most; ++i) {
            Frames();
            if (Current(hero) != "Skill") return i;
        }
        return most;
    }
};

}  // namespace

// The beam is stretched by scaling its parent along z: with a full length of 20 units, a wall face
// at 5 gives 5 / 20 = 0.25. The impact effect has to sit at the same distance, on the wall or at
// the beam's free end.
TEST_F(HeroDashSkillsTest, TheChestBeamStopsAtAWallAndReachesItsFullLengthWithout) {
    struct Case {
        bool wall;
        float scale;     // of the beam along its length
        float impactAt;  // distance ahead of the chest point
    };
    float x = 0.0f;
    for (const Case& c : {Case{true, 0.25f, 5.0f}, Case{false, 1.0f, 20.0f}}) {
        SCOPED_TRACE(c.wall ? "a wall 5 units away" : "nothing in the way");
        auto* hero = dynamic_cast<PlayerCharacterXJohnX*>(Hero(CT::XJohnX, {x, 0, 0}));
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(hero->m_chestLaserEffect.Get(), nullptr);
        // The walls are placed from the chest point and not from the hero's feet, so that they
        // stand at the beam's height.
        const engine::Vector3 chest = hero->m_chestLaserPoint->GetTransform().Position();
        // Just outside the beam's reach the wall is no obstacle; within it, one at 5 units is.
        if (c.wall) Wall({x, chest.y, chest.z + 5.0f + 0.2f}, {4, 4, 0.4f});
        // Its near face is at 24.8 units, beyond the full 20, so in the second case it must not
        // shorten the beam.
        Wall({x, chest.y, chest.z + 25.0f}, {4, 4, 0.4f});
        hero->ChestLaserAttack();
        EXPECT_NEAR(hero->m_chestLaserEffect->GetTransform().Parent()->LocalScale().z, c.scale, 1e-4f);
        const engine::Vector3 impact = hero->m_chestLaserAttackEffect->GetTransform().Position();
        EXPECT_NEAR(impact.z - chest.z, c.impactAt, 1e-3f);
        EXPECT_TRUE(hero->m_chestLaserEffect->Root()->ActiveSelf());
        hero->ChestLaserOver();
        EXPECT_FALSE(hero->m_chestLaserEffect->Root()->ActiveSelf());
        // The walls stay in the scene, so the next hero gets a lane of his own, 60 units to the
        // side.
        x += 60.0f;
    }
}

TEST_F(HeroDashSkillsTest, TheBeamHitsWhatStandsInItFiveTimesASecondAndEndsWithItsClip) {
    auto* hero = dynamic_cast<PlayerCharacterXJohnX*>(Hero(CT::XJohnX));
    Control(hero);
    Tally* target = Standing({0, 0, 4});
    hero->UseSkill(0);
    ASSERT_EQ(Current(hero), "Skill");
    UntilSkillEnds(hero);
    // The clip's beam burns for 1 s: the first contact, then a re-hit every 0.2 s.
    EXPECT_GE(target->skillHits, 5);
    // One contact and a re-hit every 0.2 s over 1 s make 5 or 6, depending on whether the last one
    // still falls inside the burn.
    EXPECT_LE(target->skillHits, 6);
    EXPECT_FALSE(hero->m_chestLaserEffect->Root()->ActiveSelf());
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    const int hits = target->skillHits;
    Frames(15);
    EXPECT_EQ(target->skillHits, hits) << "the beam is off";
}

// Half a second in, the state is left from outside, so the clip never reaches the point where it
// would end the beam. Leaving the state has to do that work: the beam off, its hits stopped and
// the right pistol shown again.
TEST_F(HeroDashSkillsTest, ABeamCutShortGoesOutAndGivesTheGunBack) {
    auto* hero = dynamic_cast<PlayerCharacterXJohnX*>(Hero(CT::XJohnX));
    Arm(hero, Weapon::WeaponType::Magnum);
    Tally* target = Standing({0, 0, 4});
    hero->UseSkill(0);
    Frames(15);  // the beam is on
    ASSERT_TRUE(hero->m_chestLaserEffect->Root()->ActiveSelf());
    hero->SwitchFSM(hero->GetAIState("Idle"));
    EXPECT_FALSE(hero->m_chestLaserEffect->Root()->ActiveSelf());
    EXPECT_TRUE(dynamic_cast<WeaponPistol*>(hero->m_weapon)->GetRightGun()->Active());
    const int hits = target->skillHits;
    Frames(15);
    EXPECT_EQ(target->skillHits, hits);
}

// Both charges run at the same speed, 12 / 0.5 = 8.4 / 0.35 = 24 units a second; they differ in
// how long they last and in Rock's closing clip.
TEST_F(HeroDashSkillsTest, TheChargesRunTheirOwnDistanceWhateverTheRecordAndRockEndsWithHisClip) {
    struct Case {
        CT kind;
        float distance;
        float time;
        bool exitClip;
    };
    float x = 0.0f;
    for (const Case& c : {Case{CT::Chris, 12.0f, 0.5f, false}, Case{CT::Rock, 8.4f, 0.35f, true}}) {
        SCOPED_TRACE(Player::Name(c.kind));
        Player* hero = Hero(c.kind, {x, 0, 0});
        Control(hero);
        auto dash = std::dynamic_pointer_cast<AIStateSkillDash>(hero->GetAIState("Skill"));
        ASSERT_NE(dash, nullptr);
        EXPECT_FLOAT_EQ(dash->m_dashTime, c.time);
        const engine::Vector3 start = At(hero);
        hero->UseSkill(0);
        ASSERT_EQ(Current(hero), "Skill");
        // Stops at the frame the dash phase ends, so the distance is measured before the rest of
        // the skill plays. The limit of 60 frames keeps a charge that never ends from hanging the
        // test.
        for (int i = 0; i < 60 && dash->m_phase == AIStateSkillDash::DashPhase::Dash; ++i) Frames();
        EXPECT_NEAR(At(hero).z - start.z, c.distance, 1e-3f);
        // Still set here, as the skill goes on after the dash; it has to be cleared once he is
        // back in Idle.
        EXPECT_TRUE(hero->skillAttack);
        for (int i = 0; i < 120 && Current(hero) == "Skill"; ++i) Frames();
        EXPECT_EQ(Current(hero), "Idle");
        EXPECT_EQ(hero->AnimationPlaying("Skill03"), c.exitClip);
        EXPECT_FALSE(hero->skillAttack);
        EXPECT_FALSE(hero->m_bRage);
        // Compared exactly, because the clock has to be set back to 1 and not merely come close to
        // it.
        EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
        EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
        // The next case puts its own hero under control, so this one gives it up first.
        hero->m_bCurrentController = false;
        x += 40.0f;
    }
}

// A hero turned a little upward, toward a target standing higher, charges along the floor.
TEST_F(HeroDashSkillsTest, AChargeAimedUpwardStaysOnTheGround) {
    Player* chris = Hero(CT::Chris);
    Control(chris);
    auto dash = std::dynamic_pointer_cast<AIStateSkillDash>(chris->GetAIState("Skill"));
    ASSERT_NE(dash, nullptr);
    const engine::Vector3 start = At(chris);
    // Followed as it is, this direction would lift him 12 * 0.2 / 1.02 = 2.35 units and carry him
    // just 11.77 along z. The full 12 on the floor shows that the height is dropped and the rest
    // brought back to unit length.
    chris->GetTransform()->Forward(engine::Vector3(0.0f, 0.2f, 1.0f).Normalized());
    chris->UseSkill(0);
    for (int i = 0; i < 60 && dash->m_phase == AIStateSkillDash::DashPhase::Dash; ++i) Frames();
    EXPECT_NEAR(At(chris).y, start.y, 1e-4f);
    EXPECT_NEAR(At(chris).z - start.z, 12.0f, 1e-3f);
}

TEST_F(HeroDashSkillsTest, AChargeLeftDuringItsSlowMotionGivesTheTimeBack) {
    Player* chris = Hero(CT::Chris);
    Control(chris);
    chris->UseSkill(0);
    // Runs until the clock first leaves normal speed, which finds the slow motion without fixing
    // its frame.
    for (int i = 0; i < 60 && engine::Clock::TimeScale() == 1.0f; ++i) Frames();
    ASSERT_EQ(engine::Clock::TimeScale(), 0.1f);
    // Control is taken away before the state is left, so giving back the time and the input must
    // not depend on his still being the controlled hero.
    chris->m_bCurrentController = false;
    chris->SwitchFSM(chris->GetAIState("Idle"));
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
}

// Missile i of n flies at (i - (n - 1) / 2) times the angle off the fire direction: five at 20
// degrees give -40 to 40, and a single one goes straight ahead.
TEST_F(HeroDashSkillsTest, ClairesMissilesFanOutEvenlyRoundTheFireDirection) {
    struct Case {
        int count;
        float angle;
        std::vector<float> yaws;
    };
    const Case cases[] = {{1, 20.0f, {0.0f}}, {5, 20.0f, {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto* claire = dynamic_cast<PlayerCharacterClaire*>(Hero(CT::Claire));
        // Count and angle are set before the gun is given, as the pool checked right after it must
        // already hold that many missiles.
        claire->m_missileCount = c.count;
        claire->m_missileAngle = c.angle;
        Arm(claire, Weapon::WeaponType::Grenade_Claire);
        ASSERT_EQ(claire->m_missiles.size(), static_cast<std::size_t>(c.count));
        claire->BigBangAttack();
        const float fireYaw = claire->m_weapon->m_firePoint->GetTransform().EulerAngles().y;
        std::vector<float> yaws;
        for (const auto& missile : claire->m_missiles) {
            ASSERT_TRUE(missile->GetSceneObject()->ActiveSelf());
            EXPECT_EQ(missile->GetCreator(), claire);
            EXPECT_EQ(missile->hitInfo->source, claire);
            EXPECT_EQ(missile->attribute->damageType, Bullet::BULLET_DAMAGE_TYPE::MULTI);
            const engine::Vector3 f = missile->Forward();
            // The yaw is measured from +z towards +x and the fire point's own yaw is taken off. A
            // missile heading (0.34, 0, 0.94) comes out at 20 degrees when the gun points along
            // +z.
            yaws.push_back(std::atan2(f.x, f.z) * 180.0f / 3.14159265f - fireYaw);
        }
        // Sorted because the test asks for an even fan, not for a particular missile at a
        // particular angle.
        std::sort(yaws.begin(), yaws.end());
        ASSERT_EQ(yaws.size(), c.yaws.size());
        for (std::size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], c.yaws[i], 1e-2f) << i;
        // All in flight: a second volley finds none free and turns none of them.
        std::vector<engine::Vector3> before;
        for (const auto& missile : claire->m_missiles) before.push_back(missile->Forward());
        // Redirecting a missile in flight would bend its path, so a volley that finds the whole
        // pool in use has to leave it as it is.
        claire->BigBangAttack();
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR((claire->m_missiles[i]->Forward() - before[i]).Magnitude(), 0.0f, 1e-5f);
        battle->RemoveObjFromPlayerList(claire);
    }
}

// The phase outlives the skill state: the draw ends in FireReady, and the second pistol, the other
// name and the endless ammunition stay for 6 s more. The 7 rounds set at the start must come back
// at its end.
TEST_F(HeroDashSkillsTest, ClintsTwoGunPhaseLastsItsTimeWithEndlessAmmunitionAndSkillHits) {
    auto* clint = dynamic_cast<PlayerCharacterClint*>(Hero(CT::Clint));
    Arm(clint, Weapon::WeaponType::Magnum);
    auto* pistol = dynamic_cast<WeaponPistol*>(clint->m_weapon);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->handType, WeaponPistol::HandType::Single);
    clint->m_weapon->bulletCount = 7;
    clint->UseSkill(0);
    ASSERT_EQ(Current(clint), "Skill");
    // The rounds are swapped for endless ones as soon as the draw begins, so the old count has to
    // be put aside before that.
    EXPECT_EQ(clint->m_weapon->bulletCount, Weapon::kUnlimitedBullets);
    UntilSkillEnds(clint);
    // The draw is over: the second name's clips, both pistols, skill hits, no lock, no god time.
    EXPECT_EQ(Current(clint), "FireReady");
    EXPECT_TRUE(clint->m_twoGunState);
    EXPECT_EQ(clint->name, "Clint2");
    // Clip names are built from the hero's name, so changing the name is enough to switch him to
    // the two-gun clips, and changing it back undoes that.
    EXPECT_EQ(clint->GetAnimationName("Idle", 1), "Clint2_Idle");
    EXPECT_EQ(pistol->handType, WeaponPistol::HandType::Dual);
    EXPECT_TRUE(pistol->GetLeftGun()->Active());
    EXPECT_TRUE(clint->skillAttack);
    EXPECT_TRUE(clint->GetHitInfo()->bSkill);
    EXPECT_FLOAT_EQ(clint->m_godTime, 0.0f);
    EXPECT_EQ(clint->m_weapon->bulletCount, Weapon::kUnlimitedBullets);
    // 178 frames fall just short of the phase's 6 s, and the 3 after them make 181, just past it.
    Frames(6 * 30 - 2);
    EXPECT_TRUE(clint->m_twoGunState);
    Frames(3);
    EXPECT_FALSE(clint->m_twoGunState);
    EXPECT_EQ(clint->name, "Clint");
    EXPECT_EQ(clint->GetAnimationName("Idle", 1), "Clint_Idle");
    EXPECT_EQ(clint->m_weapon->bulletCount, 7);
    EXPECT_EQ(pistol->handType, WeaponPistol::HandType::Single);
    EXPECT_FALSE(pistol->GetLeftGun()->Active());
    EXPECT_FALSE(clint->skillAttack);
    EXPECT_EQ(Current(clint), "Idle");
}

// Each ending meets a different state: a death with the phase running, a death with no count ever
// put aside, and a draw left before the phase began but after the rounds became endless. All three
// must end with the 5 rounds, the first name and a single pistol.
TEST_F(HeroDashSkillsTest, ClintsDeathOrACutDrawEndsThePhaseAndKeepsHisAmmunition) {
    enum class End { DeathInPhase, DeathWithoutUse, DrawCutShort };
    float x = 0.0f;
    for (End end : {End::DeathInPhase, End::DeathWithoutUse, End::DrawCutShort}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto* clint = dynamic_cast<PlayerCharacterClint*>(Hero(CT::Clint, {x, 0, 0}));
        Arm(clint, Weapon::WeaponType::Magnum);
        clint->m_weapon->bulletCount = 5;
        if (end == End::DeathInPhase) {
            clint->UseSkill(0);
            UntilSkillEnds(clint);
            ASSERT_TRUE(clint->m_twoGunState);
        }
        if (end == End::DrawCutShort) {
            clint->UseSkill(0);
            // Five frames in, the draw is still playing, so the two-gun phase has not started, yet
            // there is already something to undo.
            Frames(5);
            clint->SwitchFSM(clint->GetAIState("Idle"));
            EXPECT_FALSE(clint->skillAttack);
        } else {
            clint->OnDeath();
        }
        EXPECT_FALSE(clint->m_twoGunState);
        EXPECT_EQ(clint->name, "Clint");
        EXPECT_EQ(clint->m_weapon->bulletCount, 5);
        auto* pistol = dynamic_cast<WeaponPistol*>(clint->m_weapon);
        EXPECT_EQ(pistol->handType, WeaponPistol::HandType::Single);
        EXPECT_FALSE(pistol->GetLeftGun()->Active());
        x += 40.0f;
    }
}

// Facing +z he is pushed towards -z, so the distance is taken as before minus after. The second
// shot starts where the first one left him and must give the same 2.7, which shows that nothing is
// carried over between shots.
TEST_F(HeroDashSkillsTest, ShepardRecoilsTwoPointSevenUnitsAtEachShotAndTheHoleSharesHisSkillRecord) {
    auto* shepard = dynamic_cast<PlayerCharacterShepard*>(Hero(CT::Shepard));
    ASSERT_NE(shepard->m_blackholeBullet, nullptr);
    // Compares the pointers: both are one record, so a change to his skill's hit data reaches the
    // bullet without a copy.
    EXPECT_EQ(shepard->m_blackholeBullet->hitInfo, shepard->skillHitInfo);
    for (int shot = 1; shot <= 2; ++shot) {
        SCOPED_TRACE(shot);
        const engine::Vector3 before = At(shepard);
        shepard->ShootBlackhole();
        EXPECT_TRUE(shepard->m_blackholeBullet->GetSceneObject()->ActiveSelf());
        // Waits for the recoil flag to clear, for at most a second; the five frames after it would
        // show any drift that goes on.
        for (int i = 0; i < 30 && shepard->m_blackholeRepel; ++i) Frames();
        EXPECT_NEAR(before.z - At(shepard).z, 2.7f, 1e-3f);
        Frames(5);
        EXPECT_NEAR(before.z - At(shepard).z, 2.7f, 1e-3f) << "the recoil is over";
    }
    // The hole is still active from the second shot, and his death has to take it off the field
    // with him.
    shepard->OnDeath();
    EXPECT_FALSE(shepard->m_blackholeBullet->GetSceneObject()->ActiveSelf());
}
