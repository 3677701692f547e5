// The ninja heroes in a battle: their swings (one of three clips, one throw each, timed to the blade's
// fire period), the burst of projectiles from what they kill, FireDragon's ShadowKill and Zero's dragon.
#include <gtest/gtest.h>

#include <vector>

#include "characters/HeroKindFixture.h"
#include "characters/PlayerCharacters.h"
#include "combat/Bullet.h"
#include "combat/EffectControl.h"
#include "combat/SummonDragon.h"
#include "combat/WeaponBuilder.h"
#include "engine/render/Camera.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using qeltest::HeroKindFixture;
using CT = Player::CharacterType;

namespace {

// The two ninjas of the hero table, each with its blades.
constexpr const char* kHeroes = R"(<?xml version="1.0" encoding="utf-8"?>
<Heroes>
  <Hero index="5" characterType="5" weaponType="5" equipAdditionPercent="1" name="FireDragon" profession="Assault"
        modelFileName="FireDragon" iconFileName="icon_firedragon">
    <Property hp="500" moveSpeed="5" hitRate="100" proCritical="0" critDamage="0" dodge="0"/>
    <Description content="Fire."/>
  </Hero>
  <Hero index="6" characterType="6" weaponType="6" equipAdditionPercent="1" name="Zero" profession="Assault"
        modelFileName="Zero" iconFileName="icon_zero">
    <Property hp="500" moveSpeed="5" hitRate="100" proCritical="0" critDamage="0" dodge="0"/>
    <Description content="Ice."/>
  </Hero>
</Heroes>
)";

// A walker that keeps the order in which skill hits reached it and its fellows.
class Struck : public Enemy {
public:
    // The hit is noted before Enemy handles it, so the list keeps the order of arrival and also
    // holds a walker on which the hit has no effect. Hits without bSkill, such as thrown blades,
    // are left out, and so is a null hit.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override {
        if (hit && hit->bSkill && order) order->push_back(this);
        return Enemy::OnHit(std::move(hit));
    }
    // Not owned: Target points it at the fixture's m_order, so the walkers of a test write into
    // one shared list. While it is null nothing is recorded.
    std::vector<Enemy*>* order = nullptr;
};

// Adds blades, hero records and recording walkers to the hero fixture. A test makes a Ninja and
// its Targets, runs Frames, then reads the pools and m_order.
class HeroNinjaSkillsTest : public HeroKindFixture {
protected:
    // The base constructor has already loaded the shipped tables and started the battle. The
    // weapon and hero tables must be in place before the first Ninja call, which looks for both.
    HeroNinjaSkillsTest() {
        world.RegisterResource("Models/Weapons/TestBlade",
                               qeltest::ReadFixture("combat/Models/Weapons/TestBlade.xml"));
        DataConf& conf = DataCenter::Conf();
        conf.LoadWeaponData(qeltest::ReadFixture("combat/Configs/WeaponsHandAndThrown.xml"));
        conf.LoadHeroData(kHeroes);
        // Hero runs this before Initialize, so the record index is set by then. The 5 and 6 match
        // the index attributes in kHeroes.
        m_prepare = [](Player& hero) { hero.heroIndex = hero.characterType == CT::Zero ? 6 : 5; };
    }

    // A ninja with its blades (a blow of 15, a swing every 0.5 s, a reach of 8).
    Player* Ninja(CT kind, engine::Vector3 at = {}) {
        // Hero has already initialized the model and stepped the world by one frame when the
        // weapon goes in. Slot 0 must be filled before UseWeapon(0) can take it up.
        Player* hero = Hero(kind, at);
        hero->AddWeapon(
            0, WeaponBuilder::CreateWeaponPlayer(
                   kind == CT::Zero ? Weapon::WeaponType::Ninjia_Ice_02 : Weapon::WeaponType::Ninjia_Fire_03,
                   1));
        hero->UseWeapon(0);
        hero->shootRange = 8.0f;
        hero->FaceDirection({0, 0, 1});
        return hero;
    }
    // Unlike Foe, this does not put the walker into m_foes, so Frames does not tick it. A test
    // that needs the walker's own states to run has to add it there itself.
    Struck* Target(engine::Vector3 at, int hp = 100000) {
        Struck* t = MakeUnit<Struck>(Clique::Computer, hp, "Models/Characters/Enemies/Zombie", at);
        t->order = &m_order;
        battle->AddObjToComputerList(t);
        return t;
    }
    // The kill pool's bullets (the pool manager owns them in a battle).
    static std::vector<Bullet*> KillBullets(const QelObjectBuffer& pool) {
        // The cast drops null entries and objects that are not bullets, so a check on the size of
        // the result also checks that the pool holds real bullets.
        std::vector<Bullet*> out;
        for (QelObject* b : pool.GetBuffer())
            if (auto* bullet = dynamic_cast<Bullet*>(b)) out.push_back(bullet);
        return out;
    }
    // Counts the bullets whose scene object is active, which is how a pooled bullet in use differs
    // from one at rest.
    static int Flying(const std::vector<Bullet*>& bullets) {
        int n = 0;
        for (Bullet* b : bullets) n += b->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // This is the number in the air at the moment, not a running total: a projectile that goes
    // back to rest lowers it. The tests therefore compare it with a value taken shortly before.
    static int Thrown(Weapon* weapon) {
        int n = 0;
        for (QelObject* b : weapon->m_bulletBuffer.GetBuffer())
            n += b && b->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    }

    // Filled by the walkers' OnHit, earliest hit first. Nothing clears it during a test, so an
    // empty list means that no skill hit has landed so far.
    std::vector<Enemy*> m_order;
};

}  // namespace

// Each pass uses a fresh ninja and target, forces one of the three variants through the random
// script, and then counts frames from the one in which the swing's clip appears.
TEST_F(HeroNinjaSkillsTest, EachSwingIsOneOfThreeClipsThatLastsAFirePeriodAndThrowsOnceAtThreeTenths) {
    struct Case {
        int draw;       // the scripted variant 1..3
        int effectLit;  // the blade's swing effect started, -1 none
    };
    float x = 0.0f;
    for (const Case& c : {Case{1, 0}, Case{2, -1}, Case{3, 1}}) {
        SCOPED_TRACE(c.draw);
        Player* ninja = Ninja(CT::FireDragon, {x, 0, 0});
        // Four units ahead lies well within the reach of 8 that Ninja sets, so the Shoot state has
        // someone to swing at.
        Target({x, 0, 4});
        auto* blade = ninja->m_weapon;
        ASSERT_NE(blade, nullptr);
        ASSERT_EQ(blade->m_effectFire.size(), 2u);
        ninja->SwitchFSM(ninja->GetAIState("Shoot"));
        ASSERT_EQ(Current(ninja), "Shoot");
        const double d = c.draw;
        // The same value is queued eight times, so the swing gets the wanted variant even if other
        // draws come before its own.
        engine::Random::Script({d, d, d, d, d, d, d, d});
        // Waits at most 60 frames (2 s) and stops in the very frame that sets the upper body clip.
        // The frame counts below start from there, so running on would shift them.
        for (int i = 0; i < 60 && ninja->animUpperBody.empty(); ++i) Frames();
        engine::Random::ClearScript();
        const std::string swing = "FireDragon_Shoting0" + std::to_string(c.draw);
        ASSERT_EQ(ninja->animUpperBody, swing);
        EXPECT_TRUE(ninja->AnimationPlaying(swing));
        // Draw 1 must start effect 0 alone and draw 3 effect 1 alone. For draw 2 the -1 equals
        // neither index, so both effects must be off.
        for (int e = 0; e < 2; ++e) EXPECT_EQ(blade->m_effectFire[e]->isBegin, e == c.effectLit) << e;
        // The throw 0.3 s in (9 frames), not before; the 0.3 s clip at 0.6 lasts the blade's 0.5 s.
        const int before = Thrown(blade);
        Frames(8);
        EXPECT_EQ(Thrown(blade), before);
        Frames(1);
        EXPECT_EQ(Thrown(blade), before + 1);
        // These make 14 frames, or 0.47 s, just short of the 0.5 s period. The two after them make
        // 16, or 0.53 s, just past it.
        Frames(5);
        EXPECT_TRUE(ninja->AnimationPlaying(swing));
        Frames(2);
        EXPECT_FALSE(ninja->AnimationPlaying(swing));
        EXPECT_EQ(Thrown(blade), before + 1);
        // The fixture still owns this ninja and goes on ticking it, so taking it off the battle's
        // list and moving the next pair 40 units away keeps the passes apart.
        battle->RemoveObjFromPlayerList(ninja);
        x += 40.0f;
    }
}

// Fire is released as soon as the swing has begun. The swing must still run its length and throw,
// and the state may change only after that.
TEST_F(HeroNinjaSkillsTest, AControlledNinjaFinishesItsSwingBeforeFireReady) {
    Player* ninja = Ninja(CT::Zero);
    Control(ninja);
    ninja->SetFire(true, {0, 0, 1});
    ninja->SwitchFSM(ninja->GetAIState("Shoot"));
    for (int i = 0; i < 60 && ninja->animUpperBody.empty(); ++i) Frames();
    ASSERT_FALSE(ninja->animUpperBody.empty());
    const int before = Thrown(ninja->m_weapon);
    ninja->SetFire(false, {0, 0, 1});
    // 14 frames are 0.47 s: past the throw at 0.3 s but inside the 0.5 s swing. Three more reach
    // 0.57 s, when the swing is over.
    Frames(14);
    EXPECT_EQ(Current(ninja), "Shoot");
    EXPECT_EQ(Thrown(ninja->m_weapon), before + 1) << "the swing still throws";
    Frames(3);
    EXPECT_EQ(Current(ninja), "FireReady");
}

TEST_F(HeroNinjaSkillsTest, WhatANinjaKillsBurstsIntoTwoProjectilesAimedAtTheNextOpponents) {
    struct Case {
        int others;  // living opponents besides the victim
    };
    auto* ninja = dynamic_cast<PlayerCharacterFireDragon*>(Ninja(CT::FireDragon));
    // The pool is read once and its pointers serve both cases, because the bullets are reused
    // rather than made anew.
    const std::vector<Bullet*> pool = KillBullets(ninja->m_killBullets);
    ASSERT_EQ(pool.size(), 10u);
    EXPECT_TRUE(ninja->m_killBulletObjects.empty()) << "the battle's pools own them";
    ASSERT_NE(ninja->hitInfo->deadSpawnInfo, nullptr);
    EXPECT_EQ(ninja->hitInfo->hitEffect, Defined::EFFECT_TYPE::NINJIA_ATTACK_FIRE_SWING);
    for (const Case& c : {Case{2}, Case{0}}) {
        SCOPED_TRACE(c.others);
        // Without this the second case would still find the walkers of the first on the list, and
        // its burst would have opponents to aim at.
        battle->m_cliqueComputerList.clear();
        Struck* victim = Target({0, 0, 3}, 1);
        std::vector<Struck*> others;
        // The others stand 6 units to either side at the victim's own z, so the ways to them are
        // exactly +x and -x.
        for (int i = 0; i < c.others; ++i) others.push_back(Target({i == 0 ? 6.0f : -6.0f, 0, 3}));
        // The blow is the ninja's own hit info, which carries the deadSpawnInfo checked above. A
        // fixed 50 against 1 hp is meant to kill, and the assertion below makes sure that it did.
        std::shared_ptr<HitInfo> blow = ninja->GetHitInfo();
        blow->damage = MakeSection(50.0f, 50.0f);
        blow->hitRate = 1000;
        victim->OnHit(blow);
        ASSERT_FALSE(victim->Alive());
        EXPECT_EQ(Flying(pool), 2);
        std::vector<engine::Vector3> ways;
        for (Bullet* b : pool)
            if (b->GetSceneObject()->ActiveSelf()) {
                ways.push_back(b->Forward());
                EXPECT_EQ(b->GetSceneObject()->Layer(), GameLayer::BulletCollideAlly);
                EXPECT_EQ(b->GetCreator(), ninja);
                EXPECT_FLOAT_EQ(b->hitInfo->repelDistance->right, 0.0f);
            }
        ASSERT_EQ(ways.size(), 2u);
        if (c.others == 2) {
            // Towards the two others, whatever order the pool handed them out in.
            EXPECT_NEAR(std::abs(ways[0].x), 1.0f, 1e-3f);
            // One way of +1 and one of -1 add up to 0. Two projectiles sent at the same opponent
            // would give 2 or -2.
            EXPECT_NEAR(ways[0].x + ways[1].x, 0.0f, 1e-3f);
        } else {
            // Backward and forward from the victim.
            EXPECT_NEAR(std::abs(ways[0].z), 1.0f, 1e-3f);
            EXPECT_NEAR(ways[0].z + ways[1].z, 0.0f, 1e-3f);
        }
        // Puts the flying pair back to rest, so that the next case again counts exactly its own
        // two.
        for (Bullet* b : pool) b->Destroy(false);
    }
}

// Follows the skill through its stages. Ready gathers and halts the targets, Update dashes and
// strikes them, and End lets them go and gives control back.
TEST_F(HeroNinjaSkillsTest, ShadowKillStrikesEveryoneInItsPathFromTheLastAndLetsTheSurvivorsGo) {
    auto* ninja = dynamic_cast<PlayerCharacterFireDragon*>(Ninja(CT::FireDragon));
    Control(ninja);
    std::vector<Struck*> line;
    // The three stand 0.3 to the side of the dash line and within its 8 units, while the one at x
    // = 6 is too far aside to be gathered.
    for (float z : {2.0f, 4.0f, 6.0f}) line.push_back(Target({0.3f, 0, z}));
    Struck* aside = Target({6, 0, 3});
    for (Struck* t : line) {
        // Frames ticks the walkers in m_foes, and these need their ticks to come out of the
        // knock-back and return to Walk.
        m_foes.push_back(t);
        // What they were doing.
        auto walk = std::make_shared<AIState>(t, "Walk", AIState::Controller::System);
        t->AddAIState("Walk", walk);
        t->SetDefaultAIState(walk);
        t->SwitchFSM(walk);
    }
    line[1]->SetGodTime(100.0f);  // struck, but nothing happens to it
    ninja->UseSkill(0);
    ASSERT_EQ(Current(ninja), "Skill");
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    EXPECT_TRUE(ninja->AnimationPlaying("Ninja_Skill_A"));
    for (int i = 0; i < 30 && ninja->m_skillState == PlayerCharacterFireDragon::SkillState::Ready; ++i)
        Frames();
    ASSERT_EQ(ninja->m_skillState, PlayerCharacterFireDragon::SkillState::Update);
    ASSERT_EQ(ninja->m_skillTargets.size(), 3u);
    // The targets are held in Idle before the first blow falls, which the still empty m_order
    // confirms.
    for (Struck* t : line) EXPECT_EQ(t->GetCurrentAIState()->name, "Idle");
    EXPECT_TRUE(m_order.empty());
    for (int i = 0; i < 10 && ninja->m_skillState == PlayerCharacterFireDragon::SkillState::Update; ++i)
        Frames();
    ASSERT_EQ(ninja->m_skillState, PlayerCharacterFireDragon::SkillState::End);
    EXPECT_FLOAT_EQ(ninja->m_skillMoveCurrDis, 8.0f);
    // The walkers stood at z = 2, 4 and 6, so the order is 6, 4, 2. The one in god time is in it
    // too, since its hit is recorded on arrival.
    const std::vector<Enemy*> lastFirst{line[2], line[1], line[0]};
    EXPECT_EQ(m_order, lastFirst);
    // The knocked-back go back by themselves; one whose hit changed nothing is let go at once.
    EXPECT_EQ(line[1]->GetCurrentAIState()->name, "Walk");
    EXPECT_EQ(aside->GetCurrentAIState()->name, "Idle");
    Frames(30);
    for (Struck* t : line) EXPECT_EQ(t->GetCurrentAIState()->name, "Walk") << "back to what it was doing";
    for (int i = 0; i < 30 && Current(ninja) == "Skill"; ++i) Frames();
    EXPECT_EQ(Current(ninja), "Idle");
    // The lock is a static of the battle, not of the hero, so a skill that ended without releasing
    // it would keep input shut after the ninja is done.
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_FALSE(ninja->skillAttack);
    EXPECT_FLOAT_EQ(ninja->m_godTime, 0.0f);
}

TEST_F(HeroNinjaSkillsTest, ShadowKillWithNobodyInItsPathStillDashesAndPlaysAllThreeStages) {
    auto* ninja = dynamic_cast<PlayerCharacterFireDragon*>(Ninja(CT::FireDragon));
    Control(ninja);
    const engine::Vector3 start = ninja->GetTransform()->Position();
    ninja->UseSkill(0);
    ASSERT_EQ(Current(ninja), "Skill");
    std::vector<std::string> clips;
    for (int i = 0; i < 90 && Current(ninja) == "Skill"; ++i) {
        // The clip is noted before the frame runs and only when it differs from the last one
        // noted. The list therefore starts with the opening clip and leaves out whatever plays
        // once the skill is over.
        if (clips.empty() || clips.back() != ninja->animLowerBody) clips.push_back(ninja->animLowerBody);
        Frames();
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"Ninja_Skill_A", "Ninja_Skill_B", "Ninja_Skill_C"}));
    EXPECT_EQ(Current(ninja), "Idle");
    EXPECT_NEAR(ninja->GetTransform()->Position().z - start.z, 8.0f, 1e-3f);
    EXPECT_TRUE(m_order.empty());
}

// A face turned a little upward, toward a target standing higher, still dashes along the floor: nothing
// would bring the hero down again.
TEST_F(HeroNinjaSkillsTest, ShadowKillAimedUpwardStaysOnTheGround) {
    auto* ninja = dynamic_cast<PlayerCharacterFireDragon*>(Ninja(CT::FireDragon));
    Control(ninja);
    const engine::Vector3 start = ninja->GetTransform()->Position();
    // Normalized, this is about (0, 0.196, 0.981). A dash of 8 units straight along it would climb
    // 1.57 and cover only 7.84 of floor, so the height and the distance check would both fail.
    ninja->FaceDirection(engine::Vector3(0.0f, 0.2f, 1.0f).Normalized());
    ninja->UseSkill(0);
    for (int i = 0; i < 90 && Current(ninja) == "Skill"; ++i) Frames();
    EXPECT_NEAR(ninja->GetTransform()->Position().y, start.y, 1e-4f);
    EXPECT_NEAR(ninja->GetTransform()->Position().z - start.z, 8.0f, 1e-3f);
}

TEST_F(HeroNinjaSkillsTest, ZerosDragonLeavesASecondBeforeTheSummonTimeAndSparesWhatIsOffScreen) {
    // A record of 5 s.
    std::string skills = qeltest::ReadFixture("data/HeroSkill.xml");
    const std::string from = R"(summonTime="10")";
    ASSERT_NE(skills.find(from), std::string::npos);
    skills.replace(skills.find(from), from.size(), R"(summonTime="5")");
    // The table has to be loaded before Zero is made, because his dragon already holds its time
    // when he is built: 5 s less one gives the 4 expected below.
    DataCenter::Conf().LoadHeroSkillData(skills);
    engine::SceneObject* cam = engine::SceneObject::Create("Model");
    cam->GetTransform().Position({0, 20, -10});
    cam->GetTransform().LookAt(engine::Vector3{0, 0, 0});
    cam->AddComponent<engine::Camera>();
    // The camera looks down at the origin from behind, so the walker at x = 2 is in view and the
    // one at x = 300 is far outside it.
    battle->mainCameraModel = cam;
    auto* zero = dynamic_cast<PlayerCharacterZero*>(Ninja(CT::Zero));
    SummonDragon* dragon = zero->m_summonDragon.Get();
    ASSERT_NE(dragon, nullptr);
    EXPECT_FLOAT_EQ(dragon->m_summonTime, 4.0f);
    Struck* near = Target({2, 0, 0});
    Struck* off = Target({300, 0, 0});
    zero->UseSkill(0);
    for (int i = 0; i < 60 && !dragon->DragonEffect->ActiveSelf(); ++i) Frames();
    ASSERT_TRUE(dragon->DragonEffect->ActiveSelf());
    EXPECT_LT(near->Hp(), 100000);
    EXPECT_EQ(off->Hp(), 100000);
    // Counted from the frame in which the dragon showed, 118 frames are 3.93 s, still within its 4
    // s. Three more make 121, or 4.03 s.
    Frames(4 * 30 - 2);
    EXPECT_TRUE(dragon->DragonEffect->ActiveSelf());
    Frames(3);
    EXPECT_FALSE(dragon->DragonEffect->ActiveSelf());
    EXPECT_EQ(off->Hp(), 100000);
    // His death takes it at once.
    zero->SummonDragonSkill();
    ASSERT_TRUE(dragon->DragonEffect->ActiveSelf());
    // No frame runs between this call and the check, so the dragon must be gone within the call
    // itself.
    zero->OnDeath();
    EXPECT_FALSE(dragon->DragonEffect->ActiveSelf());
}
