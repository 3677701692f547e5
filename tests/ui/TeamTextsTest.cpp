// The crystal offer of a shortfall and the grouped amount pattern.
#include <gtest/gtest.h>

#include "ui/TeamTexts.h"

using namespace VornQel;

// 1501 at a rate of 100 is 15.01 and rounds up to 16, and 150 + 50 gives 2. No shortfall is an
// offer of 0, while a rate of 0 or below gives no offer. The last case adds up to 4294967294,
// beyond an int, and is held at 2147483647.
TEST(TeamTexts, TheCrystalOfferRoundsTheShortfallUpAndNeedsARate) {
    struct Case {
        int money, honor, rate;
        std::optional<int> offer;
    };
    const Case cases[] = {{1500, 0, 100, 15},
                          {1501, 0, 100, 16},
                          {150, 50, 100, 2},
                          {0, 0, 100, 0},
                          {1500, 0, 0, std::nullopt},
                          {1500, 0, -100, std::nullopt},
                          {2147483647, 2147483647, 1, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << "+" << c.honor << " at " << c.rate);
        EXPECT_EQ(TeamText::CrystalOffer(c.money, c.honor, c.rate), c.offer);
    }
}

TEST(TeamTexts, AmountsAndStatsTakeTheirPatterns) {
    // Zero gives an empty text and not "0".
    EXPECT_EQ(TeamText::Grouped(0), "");
    EXPECT_EQ(TeamText::Grouped(999), "999");
    EXPECT_EQ(TeamText::Grouped(1234), "1,234");
    EXPECT_EQ(TeamText::Grouped(1234567), "1,234,567");
    EXPECT_EQ(TeamText::Grouped(-1500), "-1,500");
    // In float this product comes out just above 15, and the pattern must not show the stray
    // digits.
    EXPECT_EQ(TeamText::General(0.15f * 100.0f), "15");
    EXPECT_EQ(TeamText::General(12.5f), "12.5");
    EXPECT_EQ(TeamText::OneDecimal(4.5f), "4.5");
    EXPECT_EQ(TeamText::OneDecimal(5.0f), "5.0");
}
