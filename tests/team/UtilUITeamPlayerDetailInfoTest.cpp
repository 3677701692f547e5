// The hero detail page against the loopback player: the weapon and skill blocks with their price parts,
// the upgrade and breakthrough requests with the crystal offer, the equipment trees (item look, pane
// parts, property rows, lock tags, tab kinds) and their unlock, wear and upgrade requests.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/DataConf.h"
#include "data/TeamData.h"
#include "engine/core/Log.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/PlayerTestSupport.h"
#include "fixtures/TestSupport.h"
#include "team/UtilUITeamPlayerDetailInfo.h"

using namespace VornQel;
using engine::ui::TestDriver;
using ECT = UtilUITeamPlayerDetailInfo::EquipmentChangedType;
using ET = Defined::EQUIP_TYPE;
using IS = Defined::ItemState;
using Row = UtilUITeamPlayerDetailExDataInfo::PropertyIndex;

namespace {

// The tests call the page's handlers directly and read the widgets back. Player() is the server's
// state and Save() the client's copy of it. Tests about drawing write to the client's copy and
// redraw, while tests about requests go through the loopback player and wait until a callback has
// recorded the change.
struct DetailPageTest : qeltest::PlayerDispatcherTest {
    void Loaded() override {
        DataConf& conf = DataCenter::Conf();
        conf.LoadHeroData(qeltest::ReadFixture("data/Heroes.xml"));
        conf.LoadWeaponData(qeltest::ReadFixture("team/TeamWeapons.xml"));
        conf.LoadHeroSkillData(qeltest::ReadFixture("data/HeroSkill.xml"));
        conf.LoadEquipData(qeltest::ReadFixture("team/TeamEquips.xml"));
        // Helmets in eight tree positions, the lock tags' positions among them.
        Player().Edit([](qeltest::LoopbackPlayer::State& s) {
            // This edit comes before the equipment request further down, so that the answer to
            // that request already carries the added items and the changed unlock level.
            auto& tree = s.heroes[0].trees[0];
            for (int i = 4; i <= 8; ++i) {
                qeltest::LoopbackPlayer::Item item;
                item.index = i;
                item.equipIndex = 110 + i;
                // Positions 4 and 8 get unlock levels of their own, 6 and 9, and the ones between
                // them get 99. A lock tag that read a neighbour's record would then show 99, which
                // lets the tag test tell the positions apart.
                item.unlockNeedTeamLevel = i == 4 ? 6 : i == 8 ? 9 : 99;
                tree.push_back(item);
            }
            tree[1].unlockNeedTeamLevel = 5;  // position 2, at the team level 5
        });
        // The hero is chosen before the equipment request is built, because the team requests take
        // their hero from the shared state. It is the same index that SetData and Hero() use.
        State().selectHeroIndex(1);
        ASSERT_EQ(Exchange(RT::Team_LoadEquipmentInfo), 0);
        // Capturing starts after the data exchange and just before the scene loads, so the
        // captured lines belong to building and opening the page. The lock tag test goes through
        // them.
        engine::Log::StartCapture();
        engine::Log::ClearCaptured();
        ASSERT_TRUE(world.LoadSceneDocument("UITeam",
                                            R"(<Scene><Instance template="UI/TeamPlayerDetail"/></Scene>)"));
        world.Step();
        page = world.Find("PlayerDetail")->GetComponent<UtilUITeamPlayerDetailInfo>();
        ASSERT_NE(page, nullptr);
        // The callbacks are handed over before SetData, so that anything the page reports while it
        // fills itself is recorded too. The first list is also the signal the request tests wait
        // on: an entry in it means that a request was answered and applied.
        page->Init([this](ECT kind) { changes.push_back(kind); }, [this] { ++pageStateClicks; },
                   [this](ET kind) { tabKinds.push_back(kind); });
        page->SetData(1);
    }
    // What the team screen does to open the equipment face.
    void Open() {
        // The face is filled before a tab is selected. Tab 0 is the weapon tab, so a test that
        // needs the helmet tab switches to it afterwards with HandleExTitleStateChangeEVent(1,
        // true).
        page->UpdatExDetailUIInfo();
        page->SetExSelectTitle(0);
    }
    UtilUITeamPlayerDetailExDataInfo& Face() { return *page->TPDETAILEXDATAINFOSCRIPT(); }
    // This is the client's own record, so a write through it shows at the next redraw and leaves
    // the server's player as it was. It is looked up at each call, and the hero must exist in the
    // save.
    PlayerData& Hero() { return *Save().GetPlayerData(1); }
    UpgradeData& Up() { return *Hero().upgradeData; }
    // The count is the total since the page was set up, not the number still to come, because the
    // list is not cleared between steps. A test with two requests therefore waits for 1 and then
    // for 2. The result is false when the change did not arrive, so callers assert on it.
    bool WaitForChange(std::size_t count) {
        return StepUntil([&] { return changes.size() >= count; });
    }
    static std::string Text(const engine::Ref<engine::ui::Label>& l) { return l ? l->Text() : "<none>"; }
    // This asks for the whole chain of parents, so a visible button inside a hidden group counts
    // as hidden. Tests that care only about a part's own switch use ActiveSelf instead.
    static bool Shown(const engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& w) {
        return w && w->GetObject().ActiveInHierarchy();
    }
    static std::string Sprite(const engine::Ref<engine::SceneObject>& group) {
        engine::Transform* s = group ? group->GetTransform().Find("Sprite") : nullptr;
        return s ? TestDriver::SpriteOf(&s->GetObject()) : "<none>";
    }
    bool PopupB(const std::string& text, const std::string& right) {
        // The texts are read only once the popup is visible, so a text left over from an earlier
        // popup cannot pass as a match while the popup is closed.
        return TestDriver::IsVisible(InDialog("PopupB")) &&
               TestDriver::TextOf(InDialog("PopupB/Message")) == text &&
               TestDriver::TextOf(InDialog("PopupB/Right/Label")) == right;
    }
    std::string ToastText() { return TestDriver::TextOf(InDialog("Toast/Label")); }

    // Points into the scene that the world holds, so it can be used only after Loaded has run.
    UtilUITeamPlayerDetailInfo* page = nullptr;
    std::vector<ECT> changes;
    std::vector<ET> tabKinds;
    int pageStateClicks = 0;
};

}  // namespace

// Each case is written into the client's save and drawn by Open, with no request sent. Levels are
// stored from 1 and shown from 0, for the current level and the maximum alike: a stored 1 of 10
// reads "0/9" and 20 of 30 reads "19/29".
TEST_F(DetailPageTest, TheWeaponBlockShowsLevelsAmmunitionRateAndThePriceSteps) {
    struct Case {
        const char* what;
        int level, max, teamLevel, upgradeCost, bkTeamLevel, bkMoney, bkHonor, bkCrystal;
        const char* levelText;
        // True when the damage increment starts with a plus sign, which is expected exactly in the
        // cases whose level is below the maximum.
        bool damageIncrement;
        const char* ammo;
        // The infinity sign is drawn at size 32 and a plain number at 16, so the size has to
        // change back when a case with a number follows one without a limit.
        int fontSize;
        const char* rpm;
        bool upgrade, breakBtn, breakFail;
        const char* gold;  // nullptr: the gold group is hidden
        const char* item;  // nullptr: the second group is hidden
        const char* itemIcon;
    };
    // The gold label follows the button. With the break button shown it is the break price, so the
    // last case shows 500 although an upgrade costs 100. Otherwise it is the upgrade cost, shown
    // even at the cap, and a price of 0 hides the group. In the second group crystals win over
    // honor: 10 honor and 3 crystals show "3". A break team level of 7 against a team level of 5
    // replaces the break button with the failing one.
    const Case cases[] = {
        {"below the cap", 1,  10,    5,    100,   1,     0,     0,       0, "0/9", true,
         "\u221e",        32, "120", true, false, false, "100", nullptr, ""},
        {"at the cap", 10,  10, 5,     100,   1,     0,     0,     0,       "9/9",
         false,        "8", 16, "300", false, false, false, "100", nullptr, ""},
        {"team level too low",
         10,
         10,
         5,
         100,
         7,
         500,
         10,
         0,
         "9/9",
         false,
         "8",
         16,
         "300",
         false,
         false,
         true,
         "100",
         nullptr,
         ""},
        {"honor and crystal",
         10,
         10,
         5,
         0,
         1,
         0,
         10,
         3,
         "9/9",
         false,
         "8",
         16,
         "300",
         false,
         true,
         false,
         nullptr,
         "3",
         "icon_crystal"},
        {"honor only", 10,  10, 5,     0,     1,    0,     10,      0,    "9/9",
         false,        "8", 16, "300", false, true, false, nullptr, "10", "icon_honor"},
        {"no shots a minute",
         20,
         30,
         5,
         0,
         1,
         0,
         0,
         0,
         "19/29",
         true,
         "10",
         16,
         "0",
         false,
         false,
         false,
         nullptr,
         nullptr,
         ""},
        {"gold upgrade and gold break",
         5,
         10,
         5,
         100,
         1,
         500,
         0,
         0,
         "4/9",
         true,
         "\u221e",
         32,
         "120",
         true,
         true,
         false,
         "500",
         nullptr,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same hero serves all cases, so every input is written anew each time, zeros
        // included. A price left over from the case before would bring back a button or a group
        // that this case expects to be hidden.
        Hero().weaponLevel = c.level;
        Hero().weaponMaxLevel = c.max;
        Hero().weaponStar = 0;
        Save().m_teamData->teamLevel = c.teamLevel;
        Up().weaponUpgradeCost = c.upgradeCost;
        Up().weaponBkTeamLevel = c.bkTeamLevel;
        Up().weaponBreakCostMoney = c.bkMoney;
        Up().weaponUBreakCostHonor = c.bkHonor;
        Up().weaponUBreakCostCrystal = c.bkCrystal;
        // The page is redrawn only after all the inputs are in place, since writing to the save
        // does not by itself update a label.
        Open();
        UtilUITeamPlayerDetailExDataInfo& f = Face();
        EXPECT_EQ(Text(f.m_wsWeaponNameLabel), "Shotgun");
        EXPECT_EQ(Text(f.m_wsWeaponLevelLabel), c.levelText);
        // Only the sign is checked, not the amount. The text is printed on failure, because a bare
        // true or false would not tell what the label said.
        const std::string increment = Text(f.m_wsWeaponIncrementDamageLabel);
        EXPECT_EQ(!increment.empty() && increment[0] == '+', c.damageIncrement) << increment;
        EXPECT_EQ(Text(f.m_wsWeaponAmmoLabel), c.ammo);
        EXPECT_EQ(f.m_wsWeaponAmmoLabel->m_fontSize, c.fontSize);
        EXPECT_EQ(Text(f.m_wsWeaponRPMLabel), c.rpm);
        EXPECT_EQ(Shown(f.m_wsWeaponUpgradeBtn), c.upgrade);
        EXPECT_EQ(Shown(f.m_wsWeaponBreakBtn), c.breakBtn);
        EXPECT_EQ(Shown(f.m_wsWeaponBreakFailBtn), c.breakFail);
        EXPECT_EQ(Shown(f.m_wsWeaponGoldGO.Get()), c.gold != nullptr);
        // The label is read only when its group should be shown, so what a hidden group still
        // contains does not matter.
        if (c.gold) {
            EXPECT_EQ(Text(f.m_wsWeaponGoldLabel), c.gold);
        }
        EXPECT_EQ(Shown(f.m_wsWeaponItemGO.Get()), c.item != nullptr);
        if (c.item) {
            EXPECT_EQ(Text(f.m_wsWeaponItemLabel), c.item);
            EXPECT_EQ(Sprite(f.m_wsWeaponItemGO), c.itemIcon);
        }
    }
}

TEST_F(DetailPageTest, TheSkillIntroFillsItsValuesAndBreaksLinesAtBackslashN) {
    // The C++ literal "\\n" is a backslash followed by the letter n, as it stands in the
    // configuration text, and not a line break. The text is replaced before Open, because the page
    // fills in the value and converts the breaks while it draws.
    page->skillConf->description = "Hits for [BSkill#atk*].\\nTwice\\nand more.";
    Open();
    const std::string intro = Text(Face().m_wsSkillIntroLabel);
    EXPECT_EQ(intro.find("[BSkill#atk*]"), std::string::npos) << intro;
    EXPECT_EQ(intro.find('\\'), std::string::npos) << intro;
    // The search starts at the full stop behind the placeholder, so the number filled in there is
    // left open while both line breaks are still checked.
    EXPECT_NE(intro.find(".\nTwice\nand more."), std::string::npos) << intro;
    EXPECT_EQ(Text(Face().m_wsSkillLevelLabel), "0/9");
}

// The handler sends the request and puts up a block, the reply redraws the label and reports the
// change, and the block is gone by then. Breaking too early takes another path, which ends in a
// toast without a request.
TEST_F(DetailPageTest, AnUpgradeRedrawsAndReportsAndABreakFailNeverAsksTheServer) {
    Open();
    Face().HandleEvent_WSWeaponUpgradeBtnClicked();
    // Read right after the click, before the world steps, so this is the block that covers the
    // time until the answer comes.
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{17});
    ASSERT_TRUE(WaitForChange(1));
    EXPECT_EQ(changes, std::vector<ECT>{ECT::E_WeaponUpgrade});
    EXPECT_EQ(Text(Face().m_wsWeaponLevelLabel), "1/9");
    EXPECT_TRUE(Dialog().blockIds.empty());

    Face().HandleEvent_WSSkillBreakBtnClicked();
    ASSERT_TRUE(WaitForChange(2));
    EXPECT_EQ(changes.back(), ECT::E_SkillBreak);
    EXPECT_EQ(LastBody("userHandler.breakthroughEquipment")["equipmentType"], "skill");

    // Raising the needed team level to 7 in the client's copy is enough, because the refusal is
    // decided without the server. The requests are counted beforehand, since a skill break has
    // already been sent with the same action.
    Up().weaponBkTeamLevel = 7;
    const std::size_t sent = game->RequestsFor("userHandler.breakthroughEquipment").size();
    Face().HandleEvent_WSWeaponBreakFailedBtnClicked();
    // The steps give the toast time to appear, and would also give a request sent by mistake the
    // time to arrive before the count is compared.
    world.Step(0.6f, 2);
    EXPECT_EQ(ToastText(), "Break Weapon at Team Level 7");
    EXPECT_EQ(game->RequestsFor("userHandler.breakthroughEquipment").size(), sent);
}

TEST_F(DetailPageTest, AShortageOffersItsCrystalsAndTheRetryPaysWithThem) {
    Open();
    // 150 gold and 50 honor at a rate of 100: ceil(2.0) crystals.
    Player().Refuse("userHandler.levelUpWeapon", "noMoney", 150, 50);
    // The rate has to be set before the click, because the refusal is priced with it: 150 and 50
    // make 200, and 200 / 100 is 2. The label starts with a space, so " 2" is compared with it.
    UIConstant::MoneyExchangRate(100);
    Face().HandleEvent_WSWeaponUpgradeBtnClicked();
    ASSERT_TRUE(StepUntil([&] { return TestDriver::IsVisible(InDialog("PopupB")); }));
    EXPECT_TRUE(PopupB("Buy missing resources to update Shotgun?", " 2"));
    // While the offer is open nothing has been applied: no change is reported and the level still
    // reads as before.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Text(Face().m_wsWeaponLevelLabel), "0/9");

    // The refusal is lifted before the right button sends the request again, otherwise the retry
    // would be refused as well. The retry differs from the first attempt in its useCrystal member.
    Player().Allow("userHandler.levelUpWeapon");
    Dialog().popupBControlScript->HandleRightBtnClick();
    ASSERT_TRUE(WaitForChange(1));
    EXPECT_EQ(LastBody("userHandler.levelUpWeapon")["useCrystal"], "1");
}

TEST_F(DetailPageTest, TheOfferPricesEveryShortfallTheServerNamesWithoutOverflow) {
    struct Case {
        int money, honor, rate;
        const char* offer;
    };
    // Money and honor are added, divided by the rate and rounded up. 1501 / 100 is 15.01 and gives
    // 16. Twice 2147483647 is 4294967294, and divided by 1000 that gives 4294968, so the sum needs
    // more than 32 bits. At a rate of 1 the offer is 2147483647, the largest int.
    const Case cases[] = {
        {1501, 0, 100, " 16"},
        {2147483647, 2147483647, 1000, " 4294968"},  // the sum is past an int
        {2147483647, 0, 1, " 2147483647"},           // the offer is past an int: the largest
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        Player().Refuse("userHandler.levelUpWeapon", "noMoney", c.money, c.honor);
        UIConstant::MoneyExchangRate(c.rate);
        Face().HandleEvent_WSWeaponUpgradeBtnClicked();
        ASSERT_TRUE(StepUntil([&] { return TestDriver::IsVisible(InDialog("PopupB")); }));
        EXPECT_TRUE(PopupB("Buy missing resources to update Shotgun?", c.offer))
            << TestDriver::TextOf(InDialog("PopupB/Right/Label"));
        // The left button declines the offer. The test waits until the popup has closed, because
        // the next case waits for it to become visible and would otherwise read the old offer.
        Dialog().popupBControlScript->HandleLeftBtnClick();
        ASSERT_TRUE(StepUntil([&] { return !TestDriver::IsVisible(InDialog("PopupB")); }));
    }
}

TEST_F(DetailPageTest, WithoutAnExchangeRateARefusalShowsThePlainMessage) {
    Open();
    Player().Refuse("userHandler.levelUpSkill", "noMoney", 150, 50);
    // With a rate of 0 the shortfall cannot be priced. The same popup then carries the fixed text
    // without the item's name, and "OK" stands where the number of crystals would be.
    UIConstant::MoneyExchangRate(0);
    Face().HandleEvent_WSSkillUpgradeBtnClicked();
    ASSERT_TRUE(StepUntil([&] { return TestDriver::IsVisible(InDialog("PopupB")); }));
    EXPECT_TRUE(PopupB("Buy missing resources to ", "OK"));
}

TEST_F(DetailPageTest, TheBaseFaceSaysALockedHeroIsLockedAndMovesItsTips) {
    UtilUITeamPlayerDetailDataInfo& base = *page->TPDETAILDATAINFOSCRIPT();
    // A disabled button takes no clicks, so the page switches on a child that catches them and
    // answers with the toast.
    base.UpdatePageStateBtn(false);
    engine::Transform* catcher = base.PageStateBtn()->GetObject().GetTransform().Find("Disable Click");
    ASSERT_NE(catcher, nullptr);
    EXPECT_TRUE(catcher->GetObject().ActiveSelf());
    EXPECT_FALSE(base.PageStateBtn()->IsEnabled());
    base.HandleEvent_PageStateDisableBtnClicked();
    world.Step(0.6f, 2);
    EXPECT_EQ(ToastText(), "Hero is locked");
    base.HandleEvent_PageStateBtnClicked();
    // The count is 1 after both handlers have run, so the click on the locked button was not
    // reported to the team screen and the ordinary one was.
    EXPECT_EQ(pageStateClicks, 1);

    // Both directions run one after the other on the same page, so the second one also shows that
    // the tips move back from the upper position.
    for (const auto& [upper, y] : {std::pair{true, 107.0f}, std::pair{false, -150.0f}}) {
        base.UpdateTipsState(upper);
        EXPECT_FLOAT_EQ(base.m_tipsGO->GetTransform().LocalPosition().y, y);
    }
}

TEST_F(DetailPageTest, TheWornItemIsSelectedAndOnlyPositionsTwoFourAndEightTouchTheLockTags) {
    Open();
    // The shipped page loads and opens without a warning.
    for (const engine::Log::Line& line : engine::Log::Captured())
        EXPECT_TRUE(line.level == engine::Log::Level::Info || line.text.rfind("Scene loaded", 0) == 0)
            << line.text;
    EXPECT_EQ(page->nowSelectHelmsItemIndex, 111);
    EXPECT_TRUE(page->lsHelmsGOS[0]->GetComponent<UtilUITeamPlayerDetailItem>()->m_toggle->Value());
    EXPECT_EQ(Text(Face().m_helmsDetailNameLabel), "Cap");
    // The three tags belong to positions 2, 4 and 8 in this order. A tag is hidden once the team
    // level reaches the needed level, and equality is enough: 5 against 5 hides the first. Its
    // text is filled in all the same.
    const auto& tags = Face().m_helmsArrTreeLinesLockedStateGO;
    // Team level 5: position 2 needs 5 (hidden), position 4 needs 6, position 8 needs 9.
    const bool shown[] = {false, true, true};
    const char* texts[] = {"UNLOCK AT TEAM LEVEL 5", "UNLOCK AT TEAM LEVEL 6", "UNLOCK AT TEAM LEVEL 9"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tags[i]->ActiveSelf(), shown[i]) << i;
        EXPECT_EQ(TestDriver::TextOf(&tags[i]->GetTransform().Find("Label")->GetObject()), texts[i]);
    }
    // The armour tree has no fourth or eighth item: its tags stay as the scene made them.
    EXPECT_FALSE(Face().m_armorArrTreeLinesLockedStateGO[1]->ActiveSelf());
}

TEST_F(DetailPageTest, TheSevenItemCasesGiveTheirPaneParts) {
    Open();
    struct Case {
        const char* what;
        IS state;
        bool worn;
        int level, maxLevel, unlockCrystal, unlockHonor;
        bool upgrade, unlock, wear;
        const char* itemPrice;
        const char* itemIcon;
    };
    // A crystal price of 0 is still a price and wins over 30 honor, while -1 means that there is
    // none and lets the honor price through. The upgrade part needs a worn item below its maximum
    // level, so 1 of 5 shows it and 5 of 5 shows no part at all. An owned item that is not worn
    // offers only the wear part.
    const Case cases[] = {
        {"for sale, crystal price 0", IS::Purchase, false, 0, 5, 0, 30, false, true, false, "0",
         "icon_crystal"},
        {"for sale, honor price", IS::Purchase, false, 0, 5, -1, 30, false, true, false, "30", "icon_honor"},
        {"owned, not worn", IS::Available, false, 1, 5, 0, 0, false, false, true, nullptr, nullptr},
        {"worn below the cap", IS::Available, true, 1, 5, 0, 0, true, false, false, nullptr, nullptr},
        {"worn at the cap", IS::Available, true, 5, 5, 0, 0, false, false, false, nullptr, nullptr},
        {"locked", IS::Locked, false, 0, 5, 0, 0, false, false, false, nullptr, nullptr},
        {"failed by reason one", IS::FailByReasonOne, false, 0, 5, 0, 0, false, false, false, nullptr,
         nullptr},
    };
    UtilUITeamPlayerDetailInfo::ITEMINFO& entry = *page->dictEquipItemsInfo.Find(112);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EquipUpgradeData& data = entry.data();
        data.state = c.state;
        data.level = c.level;
        data.maxLevel = c.maxLevel;
        data.unlockMoney = 200;
        data.unlockCrystal = c.unlockCrystal;
        data.unlockHonor = c.unlockHonor;
        data.cost = 70;
        // An item counts as worn when the hero's head slot names it. Pointing the slot at 111
        // takes item 112 off without touching its own record.
        Hero().equips[ET::Head].currEquipIndex = c.worn ? 112 : 111;
        page->UpdateExDetailUI(entry);
        UtilUITeamPlayerDetailExDataInfo& f = Face();
        // Open leaves the weapon tab selected, so the parts are asked for their own switch and not
        // whether they can be seen.
        EXPECT_EQ(f.m_helmsDetailUpgradePartGO->ActiveSelf(), c.upgrade);
        EXPECT_EQ(f.m_helmsDetailUnlockPartGO->ActiveSelf(), c.unlock);
        EXPECT_EQ(f.m_helmsDetailEquipPartGO->ActiveSelf(), c.wear);
        if (c.upgrade) {
            EXPECT_EQ(Text(f.m_helmsDetailUpgradePartGoldLabel), "70");
        }
        if (c.unlock) {
            EXPECT_EQ(Text(f.m_helmsDetailUnlockPartGoldLabel), "200");
            EXPECT_EQ(Text(f.m_helmsDetailUnlockPartItemLabel), c.itemPrice);
            EXPECT_EQ(f.m_helmsDetailUnlockPartItemImg->SpriteName(), c.itemIcon);
        }
    }
}

TEST_F(DetailPageTest, TheSevenItemCasesGiveTheirTreeItemLook) {
    Open();
    struct Case {
        const char* what;
        IS state;
        bool worn;
        int level, maxLevel;
        bool enabled;
        const char* background;
        bool gray, tag;
    };
    // A level equal to the maximum gives pic_decal012 whether the item is worn or not. Below it,
    // an item for sale or failed by reason one gets pic_decal10 and the others pic_decal011.
    // Locked and failed items are both gray, but only the locked one is disabled.
    const Case cases[] = {
        {"for sale", IS::Purchase, false, 0, 5, true, "pic_decal10", false, false},
        {"for sale at the cap", IS::Purchase, false, 5, 5, true, "pic_decal012", false, false},
        {"owned, not worn", IS::Available, false, 1, 5, true, "pic_decal011", false, false},
        {"worn below the cap", IS::Available, true, 1, 5, true, "pic_decal011", false, true},
        {"worn at the cap", IS::Available, true, 5, 5, true, "pic_decal012", false, true},
        {"locked", IS::Locked, false, 0, 5, false, "pic_decal011", true, false},
        {"failed by reason one", IS::FailByReasonOne, false, 0, 5, true, "pic_decal10", true, false},
    };
    UtilUITeamPlayerDetailInfo::ITEMINFO& entry = *page->dictEquipItemsInfo.Find(112);
    UtilUITeamPlayerDetailItem& item = *entry.ui;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EquipUpgradeData& data = entry.data();
        data.state = c.state;
        data.level = c.level;
        data.maxLevel = c.maxLevel;
        Hero().equips[ET::Head].currEquipIndex = c.worn ? 112 : 111;
        page->UpdateEquipItemUI(entry);
        EXPECT_EQ(item.m_imageBtn->IsEnabled(), c.enabled);
        EXPECT_EQ(item.m_backgroundSprite->SpriteName(), c.background);
        // The button keeps a normal sprite of its own, so the background has to be set in both
        // places for the two to agree.
        EXPECT_EQ(item.m_imageBtn->m_normalSprite, c.background);
        EXPECT_EQ(item.m_iconTexture->m_shader.Name(), c.gray ? UtilUITeamPlayerDetailItem::kGrayShader
                                                              : UtilUITeamPlayerDetailItem::kPlainShader);
        EXPECT_EQ(item.m_equipTagSprite->GetObject().ActiveSelf(), c.tag);
    }
}

TEST_F(DetailPageTest, ThePropertyRowsShowWhatTheRecordHas) {
    Open();
    struct Case {
        int equipIndex, level;
        std::vector<std::pair<Row, std::pair<const char*, const char*>>> shown;  // row: value, increment
    };
    // The hero profits 1.5 times from equipment health: 20 -> 30, 35 -> 53 (rounded up).
    const Case cases[] = {
        {111,
         1,
         {{Row::E_hp, {"30", "+ 23"}},
          {Row::E_def, {"250%", ""}},
          {Row::E_proCrit, {"3%", ""}},
          {Row::E_critDamagePercent, {"5%", ""}},
          {Row::E_atkRange, {"12.5%", ""}}}},
        {111,
         2,
         {{Row::E_hp, {"53", ""}},
          {Row::E_def, {"250%", ""}},
          {Row::E_proCrit, {"3%", ""}},
          {Row::E_critDamagePercent, {"5%", ""}},
          {Row::E_atkRange, {"12.5%", ""}}}},
        {112, 1, {}},  // health starting with 0 and a stab rate: no row but the level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipIndex * 10 + c.level);
        UtilUITeamPlayerDetailInfo::ITEMINFO& entry = *page->dictEquipItemsInfo.Find(c.equipIndex);
        entry.data().level = c.level;
        page->UpdateExDetailUI(entry);
        const auto& rows = Face().lsHelmsPropertys;
        ASSERT_EQ(rows.size(), 15u);
        EXPECT_TRUE(rows[0]->ActiveSelf());
        // Row 0 is the level row and is shown for every record, so the search starts at 1. Each
        // other row must be on if the case lists it and off if it does not, which also catches a
        // row left on by the case before.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const auto want = std::find_if(c.shown.begin(), c.shown.end(), [r](const auto& s) {
                return static_cast<std::size_t>(s.first) == r;
            });
            ASSERT_EQ(rows[r]->ActiveSelf(), want != c.shown.end()) << r;
            if (want == c.shown.end()) continue;
            EXPECT_EQ(TestDriver::TextOf(&rows[r]->GetTransform().Find("Value")->GetObject()),
                      want->second.first);
            EXPECT_EQ(TestDriver::TextOf(&rows[r]->GetTransform().Find("Increment")->GetObject()),
                      want->second.second);
        }
    }
}

TEST_F(DetailPageTest, ATabSwitchSetsTheKindAndTheWeaponTabKeepsIt) {
    Open();
    // Drops whatever opening the page has reported, so that the count at the end covers the steps
    // alone.
    tabKinds.clear();
    struct Step {
        int tab;
        ET kind;
    };
    // Tabs 1, 2 and 3 stand for head, body and accessory. Tab 0 appears twice, after body and
    // after head, and has to report the kind that was selected before it, so a fixed default would
    // fail one of the two.
    const Step steps[] = {{2, ET::Body}, {0, ET::Body}, {3, ET::Acc}, {1, ET::Head}, {0, ET::Head}};
    for (const Step& s : steps) {
        page->HandleExTitleStateChangeEVent(s.tab, true);
        EXPECT_EQ(State().selectEquipType(), s.kind) << s.tab;
        EXPECT_EQ(tabKinds.back(), s.kind) << s.tab;
    }
    // A switch brings a message for the tab being left as well. That one, with false, must not
    // report a kind, so the count stays at 5.
    page->HandleExTitleStateChangeEVent(2, false);
    EXPECT_EQ(tabKinds.size(), std::size(steps));
}

TEST_F(DetailPageTest, UnlockWearAndUpgradeAnItemAndARefusedWearIsAPlainMessage) {
    Open();
    page->HandleExTitleStateChangeEVent(1, true);
    // Position 2 is locked on the server; select it and unlock it.
    UtilUITeamPlayerDetailItem& second = *page->lsHelmsGOS[1]->GetComponent<UtilUITeamPlayerDetailItem>();
    // Selecting the item sets the index that the helmet buttons act on. Without this step the
    // unlock would go to the worn item 111.
    second.Selected(true);
    EXPECT_EQ(page->nowSelectHelmsItemIndex, 112);
    Face().HandleEvent_HelmsUnlockBtnClicked();
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{21});
    ASSERT_TRUE(WaitForChange(1));
    EXPECT_EQ(changes.back(), ECT::E_EquipHeadUnlock);
    EXPECT_EQ(LastBody("userHandler.unlockEquipment")["index"], "2");
    EXPECT_TRUE(Face().m_helmsDetailEquipPartGO->ActiveSelf());

    Face().HandleEvent_HelmsEquipBtnClicked();
    ASSERT_TRUE(WaitForChange(2));
    EXPECT_EQ(changes.back(), ECT::E_EquipHeadUsed);
    // Reads the worn mark of the tree item at a list index, which is one less than its position.
    // Wearing the second item must take the mark from the first, so both are checked.
    const auto tag = [&](int i) {
        return page->lsHelmsGOS[i]
            ->GetComponent<UtilUITeamPlayerDetailItem>()
            ->m_equipTagSprite->GetObject()
            .ActiveSelf();
    };
    EXPECT_FALSE(tag(0));
    EXPECT_TRUE(tag(1));
    EXPECT_EQ(page->lastEqiupedHelmsItemIndex, 112);
    EXPECT_TRUE(Face().m_helmsDetailUpgradePartGO->ActiveSelf());

    Face().HandleEvent_HelmsUpgradeBtnClicked();
    ASSERT_TRUE(WaitForChange(3));
    EXPECT_EQ(changes.back(), ECT::E_EquipHeadUpgrade);
    EXPECT_EQ(page->dictEquipItemsInfo.Find(112)->data().level, 1);

    Player().Refuse("userHandler.useEquipment", "helmetLocked");
    Face().HandleEvent_HelmsEquipBtnClicked();
    // A refused request reports no change, so the test waits for the block to go away instead. The
    // count of 3 then shows that the refusal was not taken for a success.
    ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_FALSE(TestDriver::IsVisible(InDialog("PopupB")));
}
