// The team messages against the loopback player: the bodies as the server receives them, what each
// answer leaves in the player model, the shortage keys and the reading rules of the replies.
#include <gtest/gtest.h>

#include <functional>

#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "data/TeamData.h"
#include "fixtures/PlayerTestSupport.h"

using namespace VornQel;
using nlohmann::json;
using ET = Defined::EQUIP_TYPE;

namespace {

// Drives the hero, equipment and team site messages and checks both ends: the body the loopback
// received and the state the answer left in Save(), State() and the UIConstant shortages. Each
// request takes its hero, kind, item, site and crystal choice from State(), so staging comes
// before sending. Exchange makes the full round trip, and Apply feeds a hand-written reply to the
// reader alone. Loaded selects hero 1 and fetches its upgrade data, which the checks through Up()
// depend on.
struct TeamTest : qeltest::PlayerDispatcherTest {
    void Loaded() override {
        // The hero must be chosen before the load below, because that request names the selected
        // hero.
        State().selectHeroIndex(1);
        State().protocoUseCrystal(0);
        ASSERT_EQ(Exchange(RT::Team_LoadEquipmentInfo), 0);
        // The 77 is a marker. A paid message has to clear it to 0 or replace it, so a check can
        // tell a cleared shortage from one that was not touched.
        UIConstant::TradeMoneyNotEnough(77);
        UIConstant::TradeHornorNotEnough(77);
    }
    // Hero numbers start at 1 here, while the loopback's own array starts at 0, so Hero(1)
    // corresponds to s.heroes[0] in the Edit calls. The pointer is not checked, so the index must
    // name an existing hero.
    PlayerData& Hero(int index) { return *Save().GetPlayerData(index); }
    // Loading the equipment info replaces the upgrade data, so fetch it through this helper after
    // each load instead of keeping a reference across one.
    UpgradeData& Up(int index) { return *Hero(index).upgradeData; }
    // Sets the four values an equipment message reads. Items count from 1, whereas the upgrade
    // lists count from 0: item 2 is found at position 1.
    void Stage(int hero, ET kind, int item, int useCrystal) {
        State().selectHeroIndex(hero);
        State().selectEquipType(kind);
        State().selectEquipIndex(item);
        State().protocoUseCrystal(useCrystal);
    }
};

}  // namespace

TEST_F(TeamTest, EachBodyCarriesItsStagedValuesAsDecimalText) {
    struct Case {
        RT type;
        const char* action;
        std::function<void(DataState&)> stage;
        json expected;  // beside "userId" and "loginCode"
    };
    // The expected bodies fix the numbers of the kinds: Head is "0", Body is "1" and Acc is "2".
    // The last row casts a 2 that is neither Weapon nor Skill, and its body leaves out
    // "equipmentType" altogether.
    const Case cases[] = {
        {RT::Team_LoadEquipmentInfo,
         "userHandler.loadEquipmentInfo",
         [](DataState& s) { s.selectHeroIndex(2); },
         {{"currHeroInBagList", "2"}}},
        {RT::Team_LevelUpWeapon,
         "userHandler.levelUpWeapon",
         [](DataState& s) { s.selectHeroIndex(1), s.protocoUseCrystal(1); },
         {{"currHeroInBagList", "1"}, {"useCrystal", "1"}}},
        {RT::Team_LevelUpSkill,
         "userHandler.levelUpSkill",
         [](DataState& s) { s.selectHeroIndex(2); },
         {{"currHeroInBagList", "2"}, {"useCrystal", "0"}}},
        {RT::Team_LevelUpEquipment,
         "userHandler.levelUpEquipment",
         [](DataState& s) { s.selectEquipType(ET::Acc), s.selectEquipIndex(1); },
         {{"currHeroInBagList", "1"}, {"type", "2"}, {"index", "1"}, {"useCrystal", "0"}}},
        {RT::Team_UseEquipment,
         "userHandler.useEquipment",
         [](DataState& s) { s.selectEquipType(ET::Body), s.selectEquipIndex(1); },
         {{"currHeroInBagList", "1"}, {"type", "1"}, {"index", "1"}}},
        {RT::Team_UnlockEquipment,
         "userHandler.unlockEquipment",
         [](DataState& s) { s.selectEquipType(ET::Head), s.selectEquipIndex(2); },
         {{"currHeroInBagList", "1"}, {"type", "0"}, {"index", "2"}, {"useCrystal", "0"}}},
        {RT::Team_BuyHero,
         "userHandler.buyHero",
         [](DataState& s) { s.selectHeroIndex(3); },
         {{"currHeroInBagList", "3"}, {"useCrystal", "0"}}},
        {RT::Team_EquipHero,
         "userHandler.equipHero",
         [](DataState& s) { s.selectHeroIndex(2), s.selectTeamSiteIndex(1); },
         {{"currHeroInBagList", "2"}, {"siteNum", "1"}}},
        {RT::Team_BuyTeamSite,
         "userHandler.buyTeamSite",
         [](DataState& s) { s.selectTeamSiteIndex(2); },
         {{"siteIndex", "2"}, {"useCrystal", "0"}}},
        {RT::Team_BreakEquipment,
         "userHandler.breakthroughEquipment",
         [](DataState& s) { s.selectEquipBreakType(Defined::TeamEquipmentBreakType::Skill); },
         {{"currHeroInBagList", "1"}, {"equipmentType", "skill"}, {"useCrystal", "0"}}},
        {RT::Team_BreakEquipment,
         "userHandler.breakthroughEquipment",
         [](DataState& s) { s.selectEquipBreakType(static_cast<Defined::TeamEquipmentBreakType>(2)); },
         {{"currHeroInBagList", "1"}, {"useCrystal", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Puts hero, kind, item and crystal choice back before each row. Without it the crystal
        // choice of 1 from the weapon row would still be set in the skill row, which expects "0".
        Stage(1, ET::Head, 1, 0);
        c.stage(State());
        // The rows run on one player, so a message may be refused; any answer proves that the body
        // arrived.
        ASSERT_TRUE(Exchange(c.type).has_value());
        json expected = c.expected;
        expected["userId"] = Save().uuid();
        expected["loginCode"] = "LC-loop";
        EXPECT_EQ(LastBody(c.action), expected);
    }
}

TEST_F(TeamTest, TheLoopbackAnswersLandInThePlayerModel) {
    // A row names its message, the code it must return, what to prepare and what to check. Some of
    // the refusals leave the check empty because the code says enough.
    struct Case {
        const char* name;
        std::function<void(TeamTest&)> stage;
        RT type;
        int code;
        std::function<void(TeamTest&)> check;
    };
    const Case cases[] = {
        {"weapon level-up pays in gold", [](TeamTest&) {}, RT::Team_LevelUpWeapon, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.Hero(1).weaponLevel, 2);
             EXPECT_EQ(t.Hero(1).combat, 110);
             EXPECT_EQ(t.Up(1).weaponCombat, 20);
             // The level-up costs 100 gold: 5000 - 100 = 4900.
             EXPECT_EQ(t.Save().Money(), 4900);
             // Both markers of 77 are cleared although nothing was short.
             EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 0);
             EXPECT_EQ(UIConstant::TradeHornorNotEnough(), 0);
         }},
        {"a shortage keeps the currencies and names the gold missing",
         [](TeamTest& t) { t.Player().Edit([](auto& s) { s.money = 40; }); }, RT::Team_LevelUpSkill, 1001,
         [](TeamTest& t) {
             // The price is 100 and the server holds 40, so 60 is missing.
             EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 60);
             EXPECT_EQ(UIConstant::TradeHornorNotEnough(), 0);
             // The 40 was set on the loopback only. A refusal does not bring the client's
             // currencies up to date, so the client still shows the 5000 from its load.
             EXPECT_EQ(t.Save().Money(), 5000);
             EXPECT_EQ(t.Hero(1).skillLevel, 1);
         }},
        {"the crystal fallback pays the shortage",
         [](TeamTest& t) {
             t.Player().Edit([](auto& s) { s.money = 40; });
             t.State().protocoUseCrystal(1);
         },
         RT::Team_LevelUpSkill, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.Hero(1).skillLevel, 2);
             // The 40 gold is used up and crystals cover the missing 60.
             EXPECT_EQ(t.Save().Money(), 0);
             EXPECT_EQ(t.Save().Crystal(), 99);
             EXPECT_EQ(t.State().protocoUseCrystal(), 1);  // only the equipment level-up resets it
         }},
        {"a level at its cap is refused",
         [](TeamTest& t) { t.Player().Edit([](auto& s) { s.heroes[0].weaponLevel = 10; }); },
         RT::Team_LevelUpWeapon, 1015, [](TeamTest&) {}},
        {"levelling the worn helmet raises the worn level and lists the changed items",
         [](TeamTest& t) { t.Stage(1, ET::Head, 1, 1); }, RT::Team_LevelUpEquipment, 0,
         [](TeamTest& t) {
             // Item 1 is the helmet being worn, so its new level shows in two places: the worn
             // slot here and the first entry of the helmet tree.
             EXPECT_EQ(t.Hero(1).equips.At(ET::Head).currEquipLevel, 1);
             EXPECT_EQ(t.Up(1).helmsUpgrade[0].level, 1);
             // These are item ids, not positions. The last digit follows the item number, so 111
             // is the levelled helmet and 112 the one after it.
             EXPECT_EQ(t.State().lsUpdatedEquipmentEquipIndexs, (std::vector<int>{111, 112}));
             // The row staged 1. A successful equipment level-up puts the choice back to 0, so the
             // next payment has to ask for crystals again.
             EXPECT_EQ(t.State().protocoUseCrystal(), 0);
             EXPECT_EQ(t.Hero(1).combat, 105);
         }},
        {"a locked item refuses its level-up", [](TeamTest& t) { t.Stage(1, ET::Body, 2, 0); },
         RT::Team_LevelUpEquipment, 1022, [](TeamTest&) {}},
        {"unlocking writes the item's state", [](TeamTest& t) { t.Stage(1, ET::Body, 2, 0); },
         RT::Team_UnlockEquipment, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.Up(1).ArmorsUpgrade[1].state, Defined::ItemState::Available);
             // Unlocking costs 200 gold: 5000 - 200 = 4800.
             EXPECT_EQ(t.Save().Money(), 4800);
         }},
        {"wearing takes the worn item from the reply",
         [](TeamTest& t) {
             // The loopback's trees are indexed by kind and then by item from 0, so [2][1] is item
             // 2 of Acc, the one Stage selects on the next line.
             t.Player().Edit([](auto& s) { s.heroes[0].trees[2][1].state = 2; });
             t.Stage(1, ET::Acc, 2, 0);
         },
         RT::Team_UseEquipment, 0,
         [](TeamTest& t) {
             // The staged index was 2, but the slot holds the id 312 that the reply gave.
             EXPECT_EQ(t.Hero(1).equips.At(ET::Acc).currEquipIndex, 312);
             EXPECT_EQ(t.Hero(1).equips.At(ET::Acc).currEquipLevel, 0);
         }},
        {"buying a hero makes it available", [](TeamTest& t) { t.State().selectHeroIndex(3); },
         RT::Team_BuyHero, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.Hero(3).state, Defined::ItemState::Available);
             // The hero costs 1000 gold: 5000 - 1000 = 4000.
             EXPECT_EQ(t.Save().Money(), 4000);
         }},
        {"placing a hero writes only the site",
         [](TeamTest& t) {
             t.State().selectHeroIndex(2);
             t.State().selectTeamSiteIndex(1);
         },
         RT::Team_EquipHero, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.State().selectTeamSiteIndex(), 1);
             // The hero's own site number stays at -1 after the placing; the answer goes to the
             // selected site in State(). Code that needs the hero's site cannot rely on this
             // message to update it.
             EXPECT_EQ(t.Hero(2).siteNum, -1);
         }},
        {"a site past the next one is refused", [](TeamTest& t) { t.State().selectTeamSiteIndex(3); },
         RT::Team_BuyTeamSite, 1050, [](TeamTest&) {}},
        {"buying the next site opens it", [](TeamTest& t) { t.State().selectTeamSiteIndex(2); },
         RT::Team_BuyTeamSite, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.Save().GetTeamSiteData(2).state, Defined::ItemState::Available);
             // Site 2 costs 2000 gold, which leaves 3000.
             EXPECT_EQ(t.Save().Money(), 3000);
         }},
        {"a weapon breakthrough raises the cap",
         [](TeamTest& t) { t.State().selectEquipBreakType(Defined::TeamEquipmentBreakType::Weapon); },
         RT::Team_BreakEquipment, 0,
         [](TeamTest& t) {
             EXPECT_EQ(t.Hero(1).weaponStar, 1);
             EXPECT_EQ(t.Hero(1).weaponMaxLevel, 20);
             EXPECT_EQ(t.Save().Honor(), 40);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the stage step so that each row starts with the same player, hero 1 selected
        // and the shortage markers at 77. The amounts in the checks count from that state.
        Restart();
        c.stage(*this);
        EXPECT_EQ(Exchange(c.type), c.code);
        c.check(*this);
    }
}

TEST_F(TeamTest, RepliesAreReadByKindAndWrittenWithoutRollback) {
    const json weapon = {{"code", "0"},
                         {"weaponLevel", "4"},  // a number may be quoted
                         {"weaponMaxLevel", 12},
                         {"weaponStar", 1},
                         {"weaponUpgradeCost", 300},
                         {"weaponUpgradeCostType", "honor"},
                         {"weaponBkMoney", 1},
                         {"weaponBkHonor", 2},
                         {"weaponBkCrystal", 3},
                         {"weaponBkTeamLevel", 4},
                         {"weaponPower", 50},
                         {"weaponCanUpgrade", "1"},
                         {"weaponCanBk", 0},
                         {"power", 222},
                         {"money", "500"},  // an integer may not
                         {"crystal", 1},
                         {"honor", 2}};
    State().selectHeroIndex(1);
    // The quoted "500" makes the reply unreadable, but the fields read before it stay written:
    // level 4 and combat 222 are in the model, while the gold is still 5000.
    EXPECT_EQ(Apply(RT::Team_LevelUpWeapon, weapon), -1);
    EXPECT_EQ(Hero(1).weaponLevel, 4);
    // The cost type comes as a word, and "honor" is turned into the enum value.
    EXPECT_EQ(Up(1).weaponUpgradeCostType, Defined::COST_TYPE::Honor);
    // The flag came as the quoted "1", which counts as true.
    EXPECT_TRUE(Up(1).weaponCanUpgrade);
    EXPECT_EQ(Hero(1).combat, 222);
    EXPECT_EQ(Save().Money(), 5000);

    // A refusal with one shortage key: the other is cleared, nothing else changes.
    EXPECT_EQ(Apply(RT::Team_LevelUpWeapon, json{{"code", "noMoney"}, {"shortMoney", 1200}}), 1001);
    EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 1200);
    EXPECT_EQ(UIConstant::TradeHornorNotEnough(), 0);
    EXPECT_EQ(Hero(1).weaponLevel, 4);
    // The unpaid messages leave the shortages alone.
    EXPECT_EQ(Apply(RT::Team_EquipHero, json{{"code", "noMoney"}, {"shortMoney", 5}}), 1001);
    // The reply carries a shortage of 5, but the 1200 from the weapon refusal is still there.
    EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 1200);
    // A placing outside the five sites is unreadable.
    EXPECT_EQ(Apply(RT::Team_EquipHero, json{{"code", "0"}, {"siteNum", 5}}), -1);
    // A breakthrough of neither kind reads only the currencies.
    State().selectEquipBreakType(static_cast<Defined::TeamEquipmentBreakType>(2));
    EXPECT_EQ(Apply(RT::Team_BreakEquipment, json{{"code", "0"}, {"money", 1}, {"crystal", 2}, {"honor", 3}}),
              0);
    EXPECT_EQ(Save().Honor(), 3);
    // The upgrade data is replaced whole but keeps the caps.
    Hero(1).weaponMaxLevel = 30;
    Hero(1).skillMaxLevel = 31;
    ASSERT_EQ(Exchange(RT::Team_LoadEquipmentInfo), 0);
    EXPECT_EQ(Hero(1).weaponMaxLevel, 30);
    EXPECT_EQ(Hero(1).skillMaxLevel, 31);
    EXPECT_EQ(Up(1).ornamentsUpgrade.size(), 3u);
    EXPECT_EQ(Up(1).ornamentsUpgrade[0].costType, Defined::COST_TYPE::Honor);
}

TEST_F(TeamTest, AReplyAppliesToTheHeroSelectedWhenTheBodyWasBuilt) {
    // The server takes the request but keeps its answer back until ReleaseHeld, which gives the
    // test time to change the selection in between.
    game->SetFault("userHandler.levelUpWeapon", qeltest::LoopbackServer::Fault::HoldReply);
    // An empty optional means no answer yet, which a plain int could not tell from code 0. The
    // callback writes to it by reference, so it has to live until the answer is in.
    std::optional<int> code;
    State().selectHeroIndex(2);
    handle->SendRequest(RT::Team_LevelUpWeapon, [&](int c) { code = c; });
    // Changes the selection while the request is under way. A reader that looked up the selected
    // hero when the reply arrives would level hero 1 instead of hero 2.
    State().selectHeroIndex(1);
    // Wait until the server has the request before releasing, so that there is an answer to
    // release.
    ASSERT_TRUE(StepUntil([&] { return game->RequestsFor("userHandler.levelUpWeapon").size() == 1; }));
    game->ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(Hero(2).weaponLevel, 2);
    EXPECT_EQ(Hero(1).weaponLevel, 1);
}

TEST_F(TeamTest, LevellingAnItemThatIsNotWornLeavesTheWornLevelButRewritesTheTree) {
    // Armour item 2 opened, then levelled: the worn armour is item 1.
    Stage(1, ET::Body, 2, 0);
    // The unlock is needed first, because a locked item refuses its level-up with 1022.
    ASSERT_EQ(Exchange(RT::Team_UnlockEquipment), 0);
    // The 9 is a leftover that the level-up has to replace with the ids of the items it changed.
    State().lsUpdatedEquipmentEquipIndexs = {9};
    ASSERT_EQ(Exchange(RT::Team_LevelUpEquipment), 0);
    // The worn slot follows the worn item alone. Item 2 gained the level, so the slot stays at 0
    // while the tree entry goes to 1.
    EXPECT_EQ(Hero(1).equips.At(ET::Body).currEquipLevel, 0);
    EXPECT_EQ(Up(1).ArmorsUpgrade[1].level, 1);
    // 212 is the levelled armour and 213 the next item of the same kind.
    EXPECT_EQ(State().lsUpdatedEquipmentEquipIndexs, (std::vector<int>{212, 213}));
    // Without "equipments" the list stays; an item outside the tree is unreadable.
    const json bare = {{"code", "0"}, {"power", 1}, {"money", 1}, {"crystal", 1}, {"honor", 1}};
    EXPECT_EQ(Apply(RT::Team_LevelUpEquipment, bare), 0);
    EXPECT_EQ(State().lsUpdatedEquipmentEquipIndexs, (std::vector<int>{212, 213}));
    State().selectEquipIndex(4);
    // The same reply was accepted for item 2 just above, so the -1 comes from the selected item: 4
    // is past the end of the tree.
    EXPECT_EQ(Apply(RT::Team_LevelUpEquipment, bare), -1);
}
