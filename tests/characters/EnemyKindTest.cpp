// The frame every enemy kind repeats: the type → class table of the character builder with each class's
// reach, readiness and size; the guard while it appears; the hurt clips on the upper body; the
// count-down to the special attack.
#include <gtest/gtest.h>

#include <typeindex>

#include "battle/CharacterBuilder.h"
#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/HitResultInfo.h"
#include "combat/WeaponPistolCollide.h"
#include "combat/WeaponShotgunNPC.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

// Holds what the builder must give for one enemy type; the first test walks a table of these and
// compares each with a freshly built enemy. The other tests share the fixture but pick a few kinds
// each and check one common behaviour: the guard in the Born state, the layer of the hurt clips,
// the count-down to the special attack, and the end of a boss row that has no move. A new enemy
// type needs a row here as well as in the builder.
struct Frame {
    Type type;
    std::type_index cls;
    bool purple;
    // A negative value leaves melee unchecked, as for the golden goblin; 0 demands that meleeAble
    // is false.
    float melee;  // 0: no melee
    // Negative values are skipped in the same way as 0.
    float shoot;  // 0: not read
    bool shootAble;
    bool big;
};

// Names the exact class. It is compared with the typeid of the built object, which is its dynamic
// type, so a subclass in its place would not match.
template <class T>
std::type_index Of() {
    return std::type_index(typeid(T));
}

}  // namespace

TEST_F(EnemyKindTest, EveryTypeBuildsItsClassWithTheClassesFrame) {
    const Frame frames[] = {
        {Type::Zombie, Of<EnemyZombie>(), false, 1.3f, 0, false, false},
        {Type::Zombie_Purple, Of<EnemyZombie>(), true, 1.3f, 0, false, false},
        {Type::ZombieBomb, Of<EnemyZombieBomb>(), false, 1.5f, 0, false, false},
        {Type::ZombieBomb_Purple, Of<EnemyZombieBomb>(), true, 1.5f, 0, false, false},
        {Type::ZombieNurse, Of<EnemyZombieNurse>(), false, 1.3f, 6, true, false},
        {Type::ZombieNurse_Purple, Of<EnemyZombieNurse>(), true, 1.3f, 6, true, false},
        {Type::FatCook, Of<EnemyFatCook>(), false, 3, 8, false, true},
        {Type::FatCook_Purple, Of<EnemyFatCook>(), true, 3, 8, false, true},
        {Type::PolicemanPistol, Of<EnemyZombiePoliceman>(), false, 0, 10, true, true},
        {Type::PolicemanShotgun, Of<EnemyZombiePoliceman>(), false, 0, 5, true, true},
        {Type::Pestilence, Of<EnemyPestilence>(), false, 7, 7, false, true},
        {Type::Pestilence_Purple, Of<EnemyPestilence>(), true, 7, 7, false, true},
        {Type::Cowboy, Of<EnemyCowboy>(), false, 6, 8, false, true},
        {Type::Cowboy_Purple, Of<EnemyCowboy>(), true, 6, 8, false, true},
        {Type::DeadLight, Of<EnemyDeadLight>(), false, 8, 12, false, true},
        {Type::DeadLight_Purple, Of<EnemyDeadLight>(), true, 8, 12, false, true},
        {Type::GoldenGoblin, Of<EnemyGoldenGoblin>(), false, -1, 0, false, false},
        {Type::Eva, Of<EnemyEva>(), false, 0, -1, true, false},
        {Type::Shepard, Of<EnemyShepard>(), false, 0, -1, true, false},
        {Type::Haoke, Of<EnemyHaoke>(), false, 2.2f, 8, false, true},
        {Type::Haoke_Purple, Of<EnemyHaoke>(), true, 2.2f, 8, false, true},
        {Type::Wrestler, Of<EnemyWrestler>(), false, 2, 8, false, true},
        {Type::Hook, Of<EnemyHook>(), false, 3, 8, false, true},
        {Type::Spore, Of<EnemySpore>(), false, 5, 15, false, true},
        {Type::Spore_Purple, Of<EnemySpore>(), true, 5, 15, false, true},
        {Type::GuterTrennung, Of<EnemyGuterTrennung>(), false, 3, 8, false, true},
        {Type::Butcher, Of<EnemyButcher>(), false, 3, 8, false, true},
        {Type::Butcher_Purple, Of<EnemyButcher>(), true, 3, 8, false, true},
        {Type::Blaze, Of<EnemyBlaze>(), false, 6, 8, false, true},
        {Type::Blaze_Purple, Of<EnemyBlaze>(), true, 6, 8, false, true},
        {Type::PestilenceJar, Of<EnemyPestilenceJar>(), false, 10, 10, false, true},
        {Type::PestilenceJar_Purple, Of<EnemyPestilenceJar>(), true, 10, 10, false, true},
    };
    // Ties the table to the 32 values 0..31 that the builder accepts, so a row left out is
    // noticed.
    ASSERT_EQ(std::size(frames), 32u);
    for (const Frame& f : frames) {
        SCOPED_TRACE(Enemy::Name(f.type));
        bool purple = false;
        // NewEnemy only picks the class and reports the purple variant through its second
        // argument. Reach, readiness and size are read from the enemy that MakeEnemy completes
        // below. The flag starts as false for each row, so a purple result cannot carry over to
        // the next.
        std::unique_ptr<Enemy> bare = CharacterBuilder::NewEnemy(f.type, purple);
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(std::type_index(typeid(*bare)), f.cls);
        EXPECT_EQ(purple, f.purple);
        // Built whole from its table row and model: every kind has both.
        Enemy* e = MakeEnemy(f.type);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->enemyType, f.type);
        // Three cases: above 0 the range and the Melee state must be there, at 0 melee must be
        // off, and below 0 nothing is asked. The policemen with 0 take the second branch, the
        // goblin with -1 neither.
        if (f.melee > 0) {
            EXPECT_TRUE(e->meleeAble);
            EXPECT_FLOAT_EQ(e->meleeRange, f.melee);
            EXPECT_NE(e->GetAIState("Melee"), nullptr);
        } else if (f.melee == 0) {
            EXPECT_FALSE(e->meleeAble);
        }
        if (f.shoot > 0) {
            EXPECT_FLOAT_EQ(e->shootRange, f.shoot);
        }
        EXPECT_EQ(e->shootAble, f.shootAble);
        EXPECT_EQ(e->isBig, f.big);
    }
    // The two policemen differ by their guns only.
    auto* pistol = dynamic_cast<EnemyZombiePoliceman*>(MakeEnemy(Type::PolicemanPistol));
    auto* shotgun = dynamic_cast<EnemyZombiePoliceman*>(MakeEnemy(Type::PolicemanShotgun));
    // Both types build the same class, so the weapon's own class is what tells them apart.
    EXPECT_NE(dynamic_cast<WeaponPistolCollide*>(pistol->m_weapon), nullptr);
    EXPECT_NE(dynamic_cast<WeaponShotgunNPC*>(shotgun->m_weapon), nullptr);
    // Outside 0..31 nothing is built, and it is said.
    for (int outside : {-1, 32, 40}) {
        // Cleared in each round, so a message from an earlier number cannot satisfy the check. -1
        // and 32 are the values just outside the range, and 40 lies well beyond it.
        engine::Log::ClearCaptured();
        bool purple = false;
        EXPECT_EQ(CharacterBuilder::NewEnemy(static_cast<Type>(outside), purple), nullptr);
        EXPECT_TRUE(
            engine::Log::Contains(engine::Log::Level::Error, "no enemy type " + std::to_string(outside)));
    }
}

TEST_F(EnemyKindTest, HitsDoNothingWhileAKindAppearsButTheZombieHeroesTakeThem) {
    struct Case {
        Type type;
        bool guarded;
    };
    // The last three kinds are the exceptions: they lose health even while they appear.
    const Case cases[] = {
        {Type::Zombie, true},          {Type::ZombieNurse, true}, {Type::FatCook, true},
        {Type::Pestilence, true},      {Type::Cowboy, true},      {Type::DeadLight, true},
        {Type::PolicemanPistol, true}, {Type::Butcher, true},     {Type::GoldenGoblin, true},
        {Type::ZombieBomb, false},     {Type::Eva, false},        {Type::Shepard, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Enemy::Name(c.type));
        Enemy* e = MakeEnemy(c.type);
        ASSERT_NE(e, nullptr);
        // Activating the enemy is what brings it into Born, and no tick follows, so the blow lands
        // while it is still appearing.
        e->GetSceneObject()->SetActive(true);
        ASSERT_EQ(StateOf(e), "Born");
        const int full = e->Hp();
        EXPECT_EQ(e->OnHit(Blow(5)).isHit, !c.guarded);
        // An unguarded kind must lose exactly the 5 points of the blow; a guarded one keeps its
        // full health, not merely reports a miss.
        EXPECT_EQ(e->Hp(), c.guarded ? full : full - 5);
    }
}

TEST_F(EnemyKindTest, HurtClipsGoToTheUpperBodyOnlyWithTwoVariantsOrMore) {
    struct Case {
        const char* tag;
        int layer;
    };
    // The zombie's record lists two hurt variants, the test enemy's a single one.
    for (const Case& c : {Case{"Zombie", 2}, Case{"TestEnemy", 0}}) {
        // The mixing runs when the kind is initialised.
        auto e = std::make_unique<EnemyZombie>();
        // The tag has to be set before Initialize, which reads it for the mixing; this is why the
        // enemy is put together by hand and not by MakeEnemy. Class and model are the same in both
        // rounds, so a different layer can only come from the tag's record.
        e->enemyAnimTag = c.tag;
        e->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY;
        e->Initialize(*engine::AssetDocument::LoadTemplate("Models/Characters/Enemies/Zombie"), "Unit", {},
                      engine::Quaternion::Identity(), GameLayer::Enemy);
        for (const char* clip : {"Hurt01", "Hurt02"}) {
            engine::AnimationState* state = e->GetAnimationState(clip);
            ASSERT_NE(state, nullptr) << clip;
            EXPECT_EQ(state->Layer(), c.layer) << c.tag << " " << clip;
        }
    }
}

TEST_F(EnemyKindTest, TheSpecialAttackIsReadyOnceTheCountDownReachesTheCoolDown) {
    auto* cook = Kind<EnemyFatCook>(Type::FatCook);
    ASSERT_NE(cook, nullptr);
    ASSERT_FALSE(cook->shootAble);
    // Taken from the cook itself, so the test follows whatever cool-down it was given. With 6 s,
    // for example, this is 180 frames: after 178 the attack must not be ready, after 182 it must.
    // The two frames of margin on each side absorb the rounding of the summed frame times.
    const int frames = static_cast<int>(cook->m_useSkillCD / kFrame);
    Tick({cook}, frames - 2);
    EXPECT_FALSE(cook->shootAble);
    Tick({cook}, 4);
    EXPECT_TRUE(cook->shootAble) << "the first check always succeeds";
    EXPECT_FLOAT_EQ(cook->m_shootAbleTimer, 0.0f) << "each check restarts the timer";
}

TEST_F(EnemyKindTest, ABossRowWithoutAMoveEndsAtOnceInsteadOfHoldingItInShoot) {
    using S = Character::SkillType;
    // Pairs a boss with a skill type that it cannot carry out in this scene.
    struct Case {
        Type type;
        S row;
    };
    // The spore's teleport without anybody to land on is one of them.
    for (const Case& c :
         {Case{Type::Butcher, S::Throw}, Case{Type::Butcher, S::Grab}, Case{Type::Blaze, S::Throw},
          Case{Type::Blaze, S::Grab}, Case{Type::PestilenceJar, S::Jump}, Case{Type::PestilenceJar, S::Grab},
          Case{Type::Spore, S::Grab}, Case{Type::Spore, S::Jump}}) {
        SCOPED_TRACE(Enemy::Name(c.type) + " " + Character::Name(c.row));
        engine::Log::ClearCaptured();
        Enemy* boss = MakeEnemy(c.type);
        ASSERT_NE(boss, nullptr);
        Spawn(*boss);
        // These two kinds carry a state of their own besides the skill rows. It is set to a fixed
        // value before Shoot is entered, so that the outcome depends on the row alone.
        if (auto* blaze = dynamic_cast<EnemyBlaze*>(boss)) blaze->m_fireShieldDeltaTime = 0.0f;
        if (auto* jar = dynamic_cast<EnemyPestilenceJar*>(boss))
            jar->m_miasmaState = EnemyPestilenceJar::MiasmaState::CD;
        // The boss gets a new list with this one row, so no other skill can be chosen. Only its
        // pointer is replaced; the list it held before is not altered.
        auto rows = std::make_shared<Enemy::Skills>();
        DataConf::SkillInfo row;
        row.type = c.row;
        row.animReady = "Idle";
        row.animProcess = "Idle";
        row.animEnd = "Idle";
        rows->list.emplace_back(row);
        boss->skillInfos = rows;
        // Everything up to the warning is checked without a tick: the skill has to start and
        // finish within the entry into Shoot. The state itself is left on the tick that follows.
        boss->SwitchFSM(boss->GetAIState("Shoot"));
        EXPECT_EQ(boss->CurrentSkill(), nullptr);
        // Over is what lets the boss out of Shoot; with the skill gone but another release state
        // left behind, it could stay there.
        EXPECT_EQ(boss->m_releaseSkillState, Enemy::ReleaseSkillState::Over);
        EXPECT_FALSE(boss->skillAttack);
        EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "it ends at once"));
        Tick({boss});
        EXPECT_NE(StateOf(boss), "Shoot");
        EXPECT_FALSE(boss->m_bRage);
        // Keeps this boss out of the rounds that follow.
        boss->GetSceneObject()->SetActive(false);
    }
}

}  // namespace qeltest
