// The talent and evolution messages against the loopback player: the bodies as received, the page's
// state after each answer, and the reading rules (order by index, the default reset price, the kinds).
#include <gtest/gtest.h>

#include <functional>

#include "data/ServerRecords.h"
#include "fixtures/PlayerTestSupport.h"

using namespace VornQel;
using nlohmann::json;
using IS = Defined::ItemState;

namespace {

// Runs the talent and evolution messages and compares the page in Save() with what each answer
// should leave there. Loaded fetches the lists first, because the other messages change that page
// in place. A test stages an index in State(), calls Exchange for a full round trip or Apply for a
// hand-written reply, then reads the page through Page, Talent and Evolution. The table of
// loopback answers restarts the player for each row, so its numbers count from the same starting
// state.
struct TalentTest : qeltest::PlayerDispatcherTest {
    void Loaded() override {
        // The crystal choice is part of the shared state, so it is set to a known 0; a test that
        // wants the crystal payment stages 1 itself.
        State().protocoUseCrystal(0);
        ASSERT_EQ(Exchange(RT::Team_GetListGeniusInfos), 0);
    }
    DataSave::TeamAttributeSaveData& Page() { return *Save().teamAttributeSaveData; }
    // The list is looked up anew on each call, and at() throws for an index the page does not
    // hold. Page() dereferences the save data unchecked, so these helpers need a loaded page.
    TeamAttributeData& Talent(int i) { return Page().teamAttributeTalent.at(i); }
    TeamAttributeData& Evolution(int i) { return Page().teamAttributeEvolve.at(i); }
};

// The reply is a copy, so the caller's object stays as it was. The money is passed as json rather
// than int so that a test can choose between a number, such as 1, and quoted text, such as "9".
json Currencies(json reply, json money) {
    reply.update(json{{"money", money}, {"crystal", 1}, {"honor", 2}});
    return reply;
}

}  // namespace

TEST_F(TalentTest, EachBodyCarriesItsStagedIndexAsDecimalText) {
    struct Case {
        RT type;
        const char* action;
        json expected;
    };
    State().selectTalentIndex(1);
    State().selectEvolveIndex(1);
    // Staged for all rows, yet it may appear in the two evolution bodies alone; the exact
    // comparison below fails if a talent message carries it too.
    State().protocoUseCrystal(1);
    const Case cases[] = {
        {RT::Team_GetListGeniusInfos, "userHandler.listGeniusInfos", json::object()},
        {RT::Team_LevelUpGenius, "userHandler.levelUpGenius", {{"index", "1"}}},
        {RT::Team_BuyGeniusPoint, "userHandler.buyGeniusPoint", json::object()},
        {RT::Team_UnlockGenius, "userHandler.unlockGenius", {{"index", "1"}}},
        {RT::Team_UnlockEvolution, "userHandler.unlockEvolution", {{"index", "1"}, {"useCrystal", "1"}}},
        {RT::Team_LevelUpEvolution, "userHandler.levelUpEvolution", {{"index", "1"}, {"useCrystal", "1"}}},
        {RT::Team_ResetGenius, "userHandler.resetGeniuses", json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // An answer of some kind is enough here. The rows share one player without a restart, so a
        // message may be refused, but its body has been received either way.
        ASSERT_TRUE(Exchange(c.type).has_value());
        // The row is const, so the two keys common to all bodies are added to a copy.
        json expected = c.expected;
        expected["userId"] = Save().uuid();
        expected["loginCode"] = "LC-loop";
        EXPECT_EQ(LastBody(c.action), expected);
    }
}

TEST_F(TalentTest, TheListLoadFillsThePageInIndexOrder) {
    // The loopback sends the lists newest first.
    ASSERT_EQ(Page().teamAttributeTalent.size(), 3u);
    // The index must equal the position, because the staged index is used to find the item.
    // Appending in the order of arrival would give 2, 1, 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Talent(i).index, i);
    EXPECT_EQ(Talent(2).unlockLevel, 3);
    EXPECT_EQ(Talent(0).state, IS::Available);
    EXPECT_EQ(Evolution(1).cost, 300);
    EXPECT_EQ(Page().teamAttributeRemainingPoints, 3);
    EXPECT_EQ(Page().teamAttributeExtraPointMax, 2);
    EXPECT_TRUE(Page().teamGeniusUnLocked);  // "geniusLock" came as "0"
    EXPECT_TRUE(Page().teamEvolutionUnLocked);
    EXPECT_EQ(Page().teamEvolutionUnlockCondition, "team level 10");
    EXPECT_EQ(Page().teamGeniusfreeResetTimes, 1);
    EXPECT_EQ(Page().teamGeniusResetCostCrystalPerTimes, 20);

    // Without a reset price the page takes 20; a closed page; currencies may be quoted here.
    Player().Edit([](auto& s) {
        s.resetCostCrystal = std::nullopt;
        s.geniusLock = true;
    });
    ASSERT_EQ(Exchange(RT::Team_GetListGeniusInfos), 0);
    EXPECT_EQ(Page().teamGeniusResetCostCrystalPerTimes, 20);
    EXPECT_FALSE(Page().teamGeniusUnLocked);  // "1"

    // Starting from the loopback's full answer keeps the other keys valid, so the result depends
    // on just the keys changed below.
    json reply = Player().Answer("userHandler.listGeniusInfos", json::object());
    reply["money"] = "77";
    reply["resetGeniusCostCrystal"] = "35";
    // The quoted "77" and "35" are read as 77 and 35. The talent level-up is stricter and fails on
    // a quoted gold amount.
    EXPECT_EQ(Apply(RT::Team_GetListGeniusInfos, reply), 0);
    EXPECT_EQ(Save().Money(), 77);
    EXPECT_EQ(Page().teamGeniusResetCostCrystalPerTimes, 35);
    // An index equal to the list's length has no place.
    reply["geniusList"][0]["index"] = 3;
    // The list has three entries, so the valid indexes are 0 to 2 and a 3 makes the whole reply
    // unreadable.
    EXPECT_EQ(Apply(RT::Team_GetListGeniusInfos, reply), -1);
}

TEST_F(TalentTest, TheLoopbackAnswersLandOnThePage) {
    // One row is one round trip: stage prepares the client or the loopback, type is sent, code is
    // the expected result and check reads what was left behind.
    struct Case {
        const char* name;
        std::function<void(TalentTest&)> stage;
        RT type;
        int code;
        std::function<void(TalentTest&)> check;
    };
    const Case cases[] = {
        {"a talent level-up spends a point and opens the next talent",
         [](TalentTest& t) {
             t.State().selectTalentIndex(0);
             // A leftover value, put there to show that the answer replaces the list: the check
             // expects {1}, not {7, 1}.
             t.State().lsUpdatedTalentIndexs = {7};
         },
         RT::Team_LevelUpGenius, 0,
         [](TalentTest& t) {
             EXPECT_EQ(t.Talent(0).level, 1);
             // One of the three points moves over: 3 - 1 = 2 remain and 1 is assigned.
             EXPECT_EQ(t.Page().teamAttributeRemainingPoints, 2);
             EXPECT_EQ(t.Page().teamAttributeAssignedPoint, 1);
             EXPECT_EQ(t.State().lsUpdatedTalentIndexs, std::vector<int>{1});
             EXPECT_EQ(t.Talent(1).state, IS::Purchase);
             EXPECT_EQ(t.Talent(1).unlockLevel, 2);  // kept: the level-up does not send it
         }},
        {"a locked talent refuses its level-up", [](TalentTest& t) { t.State().selectTalentIndex(2); },
         RT::Team_LevelUpGenius, 1006, [](TalentTest&) {}},
        {"a talent unlock opens it", [](TalentTest& t) { t.State().selectTalentIndex(2); },
         RT::Team_UnlockGenius, 0, [](TalentTest& t) { EXPECT_EQ(t.Talent(2).state, IS::Available); }},
        {"an extra point costs crystals", [](TalentTest&) {}, RT::Team_BuyGeniusPoint, 0,
         [](TalentTest& t) {
             // The bought point is added to the three from the load. The cost of 20 is the price
             // the page shows after the purchase.
             EXPECT_EQ(t.Page().teamAttributeRemainingPoints, 4);
             EXPECT_EQ(t.Page().teamAttributeExtraPoint, 1);
             EXPECT_EQ(t.Page().teamAttributeExtraPointCost, 20);
             EXPECT_EQ(t.Save().Crystal(), 90);
         }},
        {"the bought points run out",
         [](TalentTest& t) { t.Player().Edit([](auto& s) { s.extraPoint = s.extraPointMax; }); },
         RT::Team_BuyGeniusPoint, 1008, [](TalentTest&) {}},
        {"a reset returns the points and clears the team-level requirement",
         [](TalentTest& t) {
             t.State().selectTalentIndex(0);
             // Spends a point first, so that the reset has something to undo: 3 goes to 2 here and
             // back to 3 after the reset.
             ASSERT_EQ(t.Exchange(RT::Team_LevelUpGenius), 0);
         },
         RT::Team_ResetGenius, 0,
         [](TalentTest& t) {
             EXPECT_EQ(t.Page().teamAttributeRemainingPoints, 3);
             EXPECT_EQ(t.Page().teamGeniusfreeResetTimes, 0);
             EXPECT_EQ(t.Talent(0).level, 0);
             // Talent 2 had an unlock level of 3 after the load, so the reset really overwrites
             // it.
             for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Talent(i).unlockLevel, 0);
             EXPECT_EQ(t.Evolution(1).cost, 300);  // evolutions untouched
         }},
        {"an evolution unlock is paid in gold", [](TalentTest& t) { t.State().selectEvolveIndex(1); },
         RT::Team_UnlockEvolution, 0,
         [](TalentTest& t) {
             EXPECT_EQ(t.Evolution(1).state, IS::Available);
             // Evolution 1 costs 300, so 5000 gold becomes 4700.
             EXPECT_EQ(t.Save().Money(), 4700);
         }},
        {"an evolution level-up raises its price", [](TalentTest& t) { t.State().selectEvolveIndex(0); },
         RT::Team_LevelUpEvolution, 0,
         [](TalentTest& t) {
             EXPECT_EQ(t.Evolution(0).level, 1);
             EXPECT_EQ(t.Evolution(0).cost, 400);
             EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 0);
         }},
        {"an evolution short of gold names the shortage",
         [](TalentTest& t) {
             // Evolution 0 costs 300. With 100 gold on the server the shortage is 300 - 100 = 200,
             // which the check expects.
             t.Player().Edit([](auto& s) { s.money = 100; });
             t.State().selectEvolveIndex(0);
         },
         RT::Team_LevelUpEvolution, 1001,
         [](TalentTest& t) {
             EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 200);
             EXPECT_EQ(t.Evolution(0).level, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart must come before the stage step, otherwise it would undo what the row
        // prepared, and gold or levels from the row before would carry over.
        Restart();
        c.stage(*this);
        EXPECT_EQ(Exchange(c.type), c.code);
        c.check(*this);
    }
}

TEST_F(TalentTest, RepliesAreReadByTheirOwnRules) {
    // An unlock opens the item whatever else the reply holds.
    State().selectTalentIndex(1);
    // The reply says state 0, but the talent still ends up Available: success alone decides the
    // state.
    EXPECT_EQ(Apply(RT::Team_UnlockGenius, Currencies({{"code", "0"}, {"state", 0}}, 1)), 0);
    EXPECT_EQ(Talent(1).state, IS::Available);
    State().selectEvolveIndex(1);
    EXPECT_EQ(Apply(RT::Team_UnlockEvolution, Currencies({{"code", "0"}}, 1)), 0);
    EXPECT_EQ(Evolution(1).state, IS::Available);
    // A quoted gold amount ends a talent level-up after its level was written.
    State().selectTalentIndex(0);
    const json levelUp = Currencies(
        {{"code", "0"}, {"level", "4"}, {"maxLevel", 5}, {"remainingPoints", 1}, {"AssignedPoint", 2}}, "9");
    // Fields are written as they are read and are not taken back, so the level of 4 stays although
    // the result is -1.
    EXPECT_EQ(Apply(RT::Team_LevelUpGenius, levelUp), -1);
    EXPECT_EQ(Talent(0).level, 4);
    // The paid evolution messages read the shortages before the code; the talent ones do not.
    UIConstant::TradeHornorNotEnough(3);
    EXPECT_EQ(Apply(RT::Team_LevelUpGenius, {{"code", "noHonor"}, {"shortHornor", 9}}), 1002);
    EXPECT_EQ(UIConstant::TradeHornorNotEnough(), 3);
    EXPECT_EQ(Apply(RT::Team_LevelUpEvolution, {{"code", "noHonor"}, {"shortHornor", 9}}), 1002);
    EXPECT_EQ(UIConstant::TradeHornorNotEnough(), 9);
    // A reset reads the currencies as numbers and needs its list.
    const json reset = Currencies({{"code", "0"},
                                   {"remainingPoints", 1},
                                   {"AssignedPoint", 0},
                                   {"extraPoint", 0},
                                   {"extraPointMax", 1},
                                   {"extraPointCost", 1},
                                   {"freeResetTimes", 0}},
                                  "12");
    // The currencies are read before the missing list is noticed, so the quoted "12" has already
    // become 12 gold when -1 is returned.
    EXPECT_EQ(Apply(RT::Team_ResetGenius, reset), -1);
    EXPECT_EQ(Save().Money(), 12);
    // Before any list load the in-place messages have nothing to write to.
    Save().teamAttributeSaveData = nullptr;
    EXPECT_EQ(Apply(RT::Team_BuyGeniusPoint, Player().Answer("userHandler.buyGeniusPoint", json::object())),
              -1);
}
