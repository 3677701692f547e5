// Small helpers: the server clock, the formulas, the enum name tables.
#include <gtest/gtest.h>

#include "combat/Weapon.h"
#include "data/Defined.h"
#include "data/Formula.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "net/HttpRequestHandle.h"

using namespace VornQel;

// Checks helpers that need no scene: server time, the Formula arithmetic and the enum names.
// Clock, dispatcher and random source are global, so a test that sets one puts it back before it
// ends.
TEST(UtilTest, ServerClockAddsWholeSecondsOfRealTimeToTheOffset) {
    engine::Clock::Reset();
    HttpRequestHandle dispatcher;
    HttpRequestHandle::s_statics.instance = &dispatcher;
    dispatcher.serverTimeSeconds = 3 * 86400 + 3600;  // 01:00:00 of day 3
    engine::Clock::Advance(30.7);
    // 30.7 s count as 30: 3600 + 30 = 3630 seconds into the day.
    EXPECT_EQ(Util::GetServerTime().time_since_epoch().count(), 3 * 86400 + 3630);
    EXPECT_EQ(Util::GetLeftSecondsToday(), 86400 - 3630);
    // The dispatcher is a local, so the global pointer must let go of it before the test returns.
    HttpRequestHandle::s_statics.instance = nullptr;
    engine::Clock::Reset();
}

TEST(UtilTest, FormulasUseTheirCoefficients) {
    Formula f(2.0f, 3.0f, 4.0f);
    f.e = 2.0f;
    f.section = {10, 20};
    // With a = 2, b = 3, c = 4: 2 * 5 + 3 = 13.
    EXPECT_FLOAT_EQ(f.A_x_X_plus_B(5), 13.0f);
    EXPECT_FLOAT_EQ(f.A_plus_B_power_E_x_C(), 2.0f + 9.0f * 4.0f);
    EXPECT_FLOAT_EQ(f.A_x_squaX_plus_B(3), 21.0f);
    EXPECT_FLOAT_EQ(f.A_x_Xminus1_plus_B(3), 7.0f);
    // The scripted 15 stands in for the draw from section: 2 * 1 + 15 = 17.
    engine::Random::Script({15});
    EXPECT_FLOAT_EQ(f.A_x_X_plus_S(1), 17.0f);
    engine::Random::Reset();
}

TEST(UtilTest, NameTablesGiveMemberNamesAndNumbersOtherwise) {
    EXPECT_EQ(Defined::Name(Defined::ItemState::FailByReasonOne), "FailByReasonOne");
    // No member has the value 3, so the number itself comes back as text.
    EXPECT_EQ(Defined::Name(static_cast<Defined::ItemState>(3)), "3");
    EXPECT_EQ(Defined::Name(Defined::EFFECT_TYPE::crystal), "crystal");
    EXPECT_EQ(Defined::Name(Defined::EFFECT_TYPE::NONE), "NONE");
    // COUNT must stay one past crystal, the last effect.
    EXPECT_EQ(static_cast<int>(Defined::EFFECT_TYPE::crystal) + 1,
              static_cast<int>(Defined::EFFECT_TYPE::COUNT));
    EXPECT_EQ(Defined::Name(Defined::COST_TYPE::Honor), "Honor");
    EXPECT_EQ(Weapon::Name(Weapon::WeaponType::Grenade_Shepard), "Grenade_Shepard");
}
