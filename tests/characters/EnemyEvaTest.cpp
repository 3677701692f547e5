// The zombie Eva's pollution reaches every living hero wherever it stands: slower, less accurate and
// weaker at once, for the record's debuff time; fallen heroes are spared. She fights with the right pistol
// only.
#include <gtest/gtest.h>

#include "characters/EnemyKindTestSupport.h"
#include "combat/Buff.h"
#include "combat/WeaponPistol.h"
#include "data/HeroSkill.h"
#include "fixtures/TestSupport.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;

// Enters Eva's Skill state directly and looks at both sides of it: the debuffs on the heroes and
// the pistols in her hands. Effects of entering are checked before any tick, then she is ticked
// until she leaves the state, and what she gets back is checked.
class EnemyEvaTest : public EnemyKindTest {
protected:
    // The hero Eva's pair of pistols, for the tests that look at her hands.
    void ArmWithThePistols() {
        // Model and weapon data must be in place before Eva is built, because the test reads her
        // weapon straight after Kind returns.
        world.RegisterResource("Models/Weapons/TestPistol",
                               ReadFixture("combat/Models/Weapons/TestPistol.xml"));
        DataCenter::Conf().LoadWeaponData(ReadFixture("combat/Configs/WeaponsHandAndThrown.xml"));
    }
};

}  // namespace

TEST_F(EnemyEvaTest, ThePollutionReachesEveryLivingHeroAtOnce) {
    auto* eva = Kind<EnemyEva>(Type::Eva, {0, 0, 0});
    ASSERT_NE(eva, nullptr);
    ASSERT_NE(eva->skillInfo, nullptr);
    Player* near = Hero({0, 0, 3});
    // About 57 units from Eva, against 3 for the near hero, so a limit on range would show up
    // here.
    Player* far = Hero({40, 0, 40});
    Player* fallen = Hero({2, 0, 2});
    fallen->Hp(0);
    // No tick follows before the debuffs are read, so entering the state must apply them by
    // itself.
    eva->SwitchFSM(eva->GetAIState("Skill"));
    EXPECT_FALSE(eva->shootAble) << "no shooting while it pollutes";
    for (Player* hero : {near, far}) {
        for (Buff::AffectType type :
             {Buff::AffectType::MoveSpeed, Buff::AffectType::HitRate, Buff::AffectType::AddATK}) {
            std::shared_ptr<Buff> debuff = hero->GetBuffManager()->GetBuff(type);
            ASSERT_NE(debuff, nullptr) << static_cast<int>(type);
            EXPECT_LT(debuff->m_value, 0.0f);
            // The cast is to a reference: a skill record of another type throws and fails the
            // test, where a pointer cast would give null.
            EXPECT_FLOAT_EQ(debuff->m_time, dynamic_cast<SkillEva&>(*eva->skillInfo).debuffTime);
        }
    }
    EXPECT_FALSE(fallen->GetBuffManager()->HasBuff(Buff::AffectType::MoveSpeed));
    for (int i = 0; i < 30 * 3 && StateOf(eva) == "Skill"; ++i) Tick({eva});
    EXPECT_NE(StateOf(eva), "Skill");
    EXPECT_TRUE(eva->shootAble) << "ready to shoot again";
}

TEST_F(EnemyEvaTest, HerLeftPistolStaysHiddenBeforeAndAfterThePollution) {
    ArmWithThePistols();
    auto* eva = Kind<EnemyEva>(Type::Eva, {0, 0, 0});
    ASSERT_NE(eva, nullptr);
    auto* pistol = dynamic_cast<WeaponPistol*>(eva->m_weapon);
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(pistol->GetLeftGun(), nullptr);
    ASSERT_NE(pistol->GetRightGun(), nullptr);
    // Run before and after the skill with the same expectations; the trace names which of the two
    // failed.
    auto hands = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(pistol->handType, WeaponPistol::HandType::Single);
        EXPECT_FALSE(pistol->GetLeftGun()->Active());
        EXPECT_TRUE(pistol->GetRightGun()->Active());
    };
    hands("taken up");
    Hero({0, 0, 3});
    eva->SwitchFSM(eva->GetAIState("Skill"));
    // Without this check the second call of hands would also pass if the pistol had never been put
    // away.
    EXPECT_FALSE(pistol->GetRightGun()->Active()) << "put away while she pollutes";
    for (int i = 0; i < 30 * 3 && StateOf(eva) == "Skill"; ++i) Tick({eva});
    ASSERT_NE(StateOf(eva), "Skill");
    hands("taken up again");
}

}  // namespace qeltest
