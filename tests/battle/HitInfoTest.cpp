// The hit record: defaults, the sharing rule of copies and special hits.
#include <gtest/gtest.h>

#include "battle/HitInfo.h"
#include "combat/Buff.h"

using namespace VornQel;
using Special = Defined::SPECIAL_HIT_TYPE;

TEST(HitInfo, Defaults) {
    HitInfo hit;
    EXPECT_FLOAT_EQ(hit.repelTime, 0.2f);
    EXPECT_EQ(hit.hitRate, 100);
    EXPECT_EQ(hit.hitEffect, Defined::EFFECT_TYPE::NONE);
    EXPECT_EQ(hit.hitStrength, 1);
    // The damage range exists from the start and can be read at once, whereas deadRepelDistance
    // starts as null and needs a check before use.
    EXPECT_FLOAT_EQ(hit.damage->right, 0.0f);
    EXPECT_EQ(hit.deadRepelDistance, nullptr);
    EXPECT_TRUE(hit.buffs->empty());
    EXPECT_EQ(SpecialHitInfo().specialHitProbability, 100);
}

TEST(HitInfo, ACopySharesRangesBuffsAndSpawnInfosButHasItsOwnSpecialHitMap) {
    HitInfo own;
    own.damage = MakeSection(10.0f, 20.0f);
    own.deadSpawnInfo = std::make_shared<DeadSpawnInfo>(DeadSpawnInfo::DeadSpawnType::Ninjia_Ice, 2);
    auto stun = std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), 1.5f, false);
    own.AddSpecialHit(Special::STUN, stun);

    HitInfo copy(own);
    // The pointers are compared, not the values, which proves that both records refer to the same
    // range.
    EXPECT_EQ(copy.damage, own.damage);
    EXPECT_EQ(copy.deadSpawnInfo, own.deadSpawnInfo);
    EXPECT_EQ(copy.specialHit.at(Special::STUN), stun);

    // A change for one attack replaces the range; a buff added to the list is in both.
    copy.damage = MakeSection(30.0f, 30.0f);
    // The list itself is shared, so this reaches the original too. Replacing `damage` above only
    // pointed the copy at another range.
    copy.buffs->push_back(std::make_shared<Buff>(Buff::AffectType::Poison, -5.0f, 1.0f, 3.0f));
    // Each record has its own map, so erasing here leaves the original's entry in place, although
    // the entries themselves are shared.
    copy.specialHit.erase(Special::STUN);
    EXPECT_FLOAT_EQ(own.damage->left, 10.0f);
    EXPECT_EQ(own.buffs->size(), 1u);
    EXPECT_EQ(own.specialHit.count(Special::STUN), 1u);

    HitInfo assigned;
    // Copy follows the same sharing rule as the copy constructor, even for a record that already
    // had its own list.
    assigned.Copy(own);
    EXPECT_EQ(assigned.buffs, own.buffs);
}

TEST(HitInfo, AnEntryOfAKindAlreadyPresentIsReplacedOnlyWhenDisposable) {
    struct Case {
        bool oldDisposable;
        bool replaced;
    };
    // The later entry is not disposable in either case, so only the old entry's flag makes the
    // difference.
    for (Case c : {Case{false, false}, Case{true, true}}) {
        HitInfo hit;
        auto old = std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), 2.0f, c.oldDisposable);
        auto later = std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), 4.0f, false);
        hit.AddSpecialHit(Special::FROZEN, old);
        hit.AddSpecialHit(Special::FROZEN, later);
        // With a lasting old entry the 2 second freeze stays and the 4 second one is dropped; with
        // a disposable one the later entry takes its place.
        EXPECT_EQ(hit.specialHit.at(Special::FROZEN), c.replaced ? later : old);
    }
}
