// Reward buffs applied to a hero and undone again.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "combat/BuffBase.h"
#include "data/BuffData.h"
#include "data/NumberSection.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using namespace VornQel;

// Takes one Player through Begin and End of several buffs and checks that its skill damage and
// cooldown return to their earlier values. A BuffData ties a buff to the hero, and Begin must come
// before End, which takes back what Begin changed. The blocks share the hero, so a leftover from
// one would show in the next.
TEST(BuffData, SkillDamageAndCoolDownBuffsAreUndoneExactly) {
    engine::Log::StartCapture();
    Player hero;
    hero.baseAttribute.damage = {40.0f, 60.0f};
    hero.skillHitInfo->damage = MakeSection(100.0f, 120.0f);
    const auto shared = hero.skillHitInfo->damage;  // also held by another record
    hero.m_skillTotalCDTime = 20.0f;

    auto damage = std::make_shared<SkillDamagePercentBuff>();
    damage->Init(10.0f, 0.5f);
    BuffData damageBuff(damage, &hero);
    engine::Clock::Advance(3.0);
    damageBuff.Begin();
    EXPECT_FLOAT_EQ(damageBuff.buffStartTime, 3.0f);
    // The gain comes from the left end of the base damage and is added to both ends, so 120
    // becomes 140 and not 150, as 60 * 0.5 would make it.
    EXPECT_FLOAT_EQ(hero.skillHitInfo->damage->left, 120.0f);  // + 40 * 0.5
    EXPECT_FLOAT_EQ(hero.skillHitInfo->damage->right, 140.0f);
    EXPECT_FLOAT_EQ(shared->left, 100.0f);  // never written through
    damageBuff.End();
    EXPECT_FLOAT_EQ(hero.skillHitInfo->damage->left, 100.0f);
    // The remembered gain is cleared once it has been taken back.
    EXPECT_FLOAT_EQ(damage->skillDamageChangedValue, 0.0f);

    auto cool = std::make_shared<SkillCoolDownCancelBuff>();
    BuffData coolBuff(cool, &hero);
    coolBuff.Begin();
    EXPECT_FLOAT_EQ(hero.m_skillTotalCDTime, 0.0f);
    EXPECT_FLOAT_EQ(hero.m_skillCDTime, 0.0f);
    coolBuff.End();
    EXPECT_FLOAT_EQ(hero.m_skillTotalCDTime, 20.0f);
    // End also sets m_skillCDTime to the restored total, although it was 0 during the buff.
    EXPECT_FLOAT_EQ(hero.m_skillCDTime, 20.0f);

    struct Case {
        BuffBase::EBuffType type;
        bool logsError;
    };
    for (Case c : {Case{BuffBase::EBuffType::E_MoveSpeedPercent, false},
                   Case{BuffBase::EBuffType::E_Invincible, false}, Case{BuffBase::EBuffType::E_None, true}}) {
        // Earlier lines are dropped, so the search below sees this buff's messages alone.
        engine::Log::ClearCaptured();
        BuffData plain(std::make_shared<BuffBase>(c.type), &hero);
        plain.Begin();
        plain.End();
        EXPECT_EQ(engine::Log::Contains(engine::Log::Level::Error, "buffBase buffType is none"), c.logsError);
        EXPECT_FLOAT_EQ(hero.skillHitInfo->damage->left, 100.0f);
    }
    engine::Log::StopCapture();
}
