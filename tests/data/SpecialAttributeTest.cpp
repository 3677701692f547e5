// The battle's registry of live elite attributes.
#include <gtest/gtest.h>

#include "data/SpecialAttribute.h"

using namespace VornQel;
using Data = SpecialAttribute::SpecialAttributeGameData;
using Type = SpecialAttribute::AttributeType;

TEST(SpecialAttributeRegistry, IdsRunFromZeroPerBattleAndRemovalsOfUnknownIdsDoNothing) {
    // A registration before any battle set-up makes the registry itself.
    EXPECT_FALSE(SpecialAttribute::s_statics.enemySpecailAttributesCentre.has_value());
    auto early = std::make_shared<Data>(Type::Mania, nullptr);
    EXPECT_EQ(SpecialAttribute::AddEnemySpecailAttribute(early), 0);
    // Registration also writes the id into the record, so its holder can use it for the removal
    // later.
    EXPECT_EQ(early->uudi, 0);

    SpecialAttribute::Init();
    // Init both empties the registry and restarts the ids: the next registration gets 0 again
    // although `early` already had it. An id is therefore meaningful only within one battle.
    EXPECT_TRUE(SpecialAttribute::s_statics.enemySpecailAttributesCentre->empty());
    EXPECT_EQ(SpecialAttribute::AddEnemySpecailAttribute(std::make_shared<Data>(Type::Rapid, nullptr)), 0);
    EXPECT_EQ(SpecialAttribute::AddEnemySpecailAttribute(std::make_shared<Data>(Type::Dodge, nullptr)), 1);

    SpecialAttribute::RemoveEnemySpecialAttribute(7);
    EXPECT_EQ(SpecialAttribute::s_statics.enemySpecailAttributesCentre->size(), 2u);
    // Removal neither renumbers the remaining record, which keeps id 1, nor lowers the counter.
    // After ids 0 and 1 the counter stands at 2, which is why ApplyUUID below answers 3.
    SpecialAttribute::RemoveEnemySpecialAttribute(0);
    ASSERT_EQ(SpecialAttribute::s_statics.enemySpecailAttributesCentre->size(), 1u);
    EXPECT_EQ(SpecialAttribute::s_statics.enemySpecailAttributesCentre->begin()->second->type, Type::Dodge);

    // ApplyUUID answers the value after its increment, unlike a registration.
    EXPECT_EQ(SpecialAttribute::ApplyUUID(), 3);

    // Starts over although a record is still registered and the counter has reached 3.
    SpecialAttribute::Init();
    EXPECT_EQ(SpecialAttribute::AddEnemySpecailAttribute(std::make_shared<Data>(Type::Vampire, nullptr)), 0);
}
