// Buffs held by characters, and the reaction states' settings that hits write.
#include <gtest/gtest.h>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/AIStateRepel.h"
#include "combat/BuffManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/testing/World.h"

using namespace VornQel;

TEST(BuffManager, EachHolderKeepsItsOwnCopyAndTheStrongerOfAKind) {
    engine::testing::World world;
    Character a, b;
    a.hpMax = b.hpMax = 100;
    a.Hp(100);
    b.Hp(100);
    // One buff object reaches both through a shared hit list.
    auto slow = std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.3f, 0.0f, 1.0f);
    a.GetBuffManager()->AddBuff(slow, -1);
    b.GetBuffManager()->AddBuff(slow, -1);
    EXPECT_NE(a.GetBuffManager()->GetBuff(Buff::AffectType::MoveSpeed), slow);

    world.Step(0.3f, 4);
    for (int i = 0; i < 5; ++i) a.GetBuffManager()->UpdateBuffs();  // 0.3 s each: ends at the first past 1 s
    EXPECT_FALSE(a.GetBuffManager()->HasBuff(Buff::AffectType::MoveSpeed));
    EXPECT_TRUE(b.GetBuffManager()->HasBuff(Buff::AffectType::MoveSpeed));  // b's timer never ran
    EXPECT_FLOAT_EQ(slow->m_timer, 0.0f);

    // With -1 the larger signed value wins: -0.1 replaces the -0.3, a -0.5 only restarts the -0.1.
    b.GetBuffManager()->AddBuff(std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.1f, 0.0f, 1.0f), -1);
    EXPECT_FLOAT_EQ(b.GetBuffManager()->GetBuff(Buff::AffectType::MoveSpeed)->m_value, -0.1f);
    b.GetBuffManager()->AddBuff(std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.5f, 0.0f, 1.0f), -1);
    EXPECT_FLOAT_EQ(b.GetBuffManager()->GetBuff(Buff::AffectType::MoveSpeed)->m_value, -0.1f);

    // A dead unit takes none.
    b.Hp(0);
    b.GetBuffManager()->AddBuff(std::make_shared<Buff>(Buff::AffectType::Poison, -5.0f, 1.0f, 3.0f), -1);
    EXPECT_FALSE(b.GetBuffManager()->HasBuff(Buff::AffectType::Poison));
}

TEST(ReactionStates, AKnockBackOfNoTimeDoesNotSlide) {
    Character unit;
    AIStateRepel repel(&unit, "Repel", AIState::Controller::System);
    repel.SetRepel(2.0f, 0.0f, {0, 0, 1});
    EXPECT_FLOAT_EQ(repel.m_speed, 0.0f);
    repel.SetRepel(2.0f, 0.5f, {0, 0, 1});
    EXPECT_FLOAT_EQ(repel.m_speed, 4.0f);
}

TEST(SkillReady, TheInputLockIsLiftedExactlyWhenItsEnterSetIt) {
    engine::testing::World world;
    engine::SceneObject::Create("Battle")->AddComponent<GameBattle>();
    DataCenter::Save().squadMode = false;
    struct Case {
        bool controlledAtEnter;
        bool lockedBefore;
        bool lockedAfterExit;
    };
    // A hero that lost control while gathering still lifts its own lock; one that never set it leaves
    // somebody else's lock alone.
    for (Case c : {Case{true, false, false}, Case{false, true, true}}) {
        Player hero;
        GameBattle::s_statics.bInputLocked = c.lockedBefore;
        hero.m_bCurrentController = c.controlledAtEnter;
        hero.OnSkillReady(AIState::AIPhase::Enter);
        EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
        EXPECT_TRUE(hero.m_bRage);
        hero.m_bCurrentController = !c.controlledAtEnter;
        hero.OnSkillReady(AIState::AIPhase::Exit);
        EXPECT_EQ(GameBattle::s_statics.bInputLocked, c.lockedAfterExit);
        EXPECT_FALSE(hero.m_bRage);
        EXPECT_FLOAT_EQ(hero.m_godTime, 0.0f);
    }
    // The lock is process-wide: leave it as a new battle would find it.
    GameBattle::s_statics.bInputLocked = false;
}
