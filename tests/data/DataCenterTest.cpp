// The data holder and the transient state's reset.
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataDevice.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/DataStore.h"
#include "data/DataTestSupport.h"
#include "data/UIConstant.h"
#include "data/UserData.h"
#include "engine/testing/World.h"
#include "fixtures/AccountService.h"
#include "net/UtilUIAccountManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {
// The arena record reads the device id from the settings store: keep it in a private folder.
class DataCenterTest : public qeltest::DataFolderTest {};
}  // namespace

// Checks that DataCenter hands out one set of data objects, and what DataState::ResetData clears
// or keeps. The reset reaches beyond DataState into the save, the account record, the stored
// credentials and static UI values. The reset tests therefore fill those places first, call
// ResetData and then look at each. Because the accessors answer shared objects, a change made
// through one reference is seen through the others.
TEST_F(DataCenterTest, FirstUseCreatesEveryMemberOnce) {
    // State is asked for before Instance, so the static accessor has to create the holder by
    // itself.
    DataState& state = DataCenter::State();
    DataCenter& holder = DataCenter::Instance();
    // Addresses are compared, so an accessor that built a second object would fail even with equal
    // contents.
    EXPECT_EQ(&state, &holder.GetDataState());
    EXPECT_EQ(&DataCenter::Conf(), &holder.GetDataConf());
    EXPECT_EQ(&DataCenter::Save(), &holder.GetDataSave());
    EXPECT_EQ(&DataCenter::User(), &holder.GetUserData());
    EXPECT_EQ(&DataCenter::Store(), &holder.GetDataStore());
    EXPECT_EQ(&DataCenter::Device(), &holder.GetDataDevice());
    EXPECT_EQ(&DataCenter::Instance(), &holder);

    // -1 means that no item table has named a radar item yet.
    EXPECT_EQ(DataCenter::Conf().radarIndex, -1);
    EXPECT_FALSE(DataCenter::Device().GetAccountId());
    EXPECT_EQ(DataCenter::User().PVP_myData()->iPower, 5);
    EXPECT_EQ(DataCenter::User().PVP_myData()->sUUID.size(), 32u);  // the device's unique id
    EXPECT_TRUE(DataCenter::User().PVP_TargetList.empty());
    EXPECT_EQ(state.allReviveTimes, 3);
    EXPECT_EQ(state.lastSceneType(), Defined::SceneType::Menu);
}

namespace {

// Adds a world and an account service to the private data folder. m_record is a plain pointer to
// the account data, and the fixture does not delete it.
class ResetDataTest : public qeltest::DataFolderTest {
protected:
    void SetUp() override {
        // The base goes first, so the private folder is ready before the account service is made.
        qeltest::DataFolderTest::SetUp();
        m_record = qeltest::MakeAccountService()->accountData.Get();
    }

    engine::testing::World m_world;
    UtilAccountData* m_record = nullptr;
};

}  // namespace

TEST_F(ResetDataTest, ForgetsThePasswordAndOnRequestTheAccountId) {
    // Both rounds fill everything again, because the first reset has emptied much of it. With
    // false the account id and the login code stay; with true they go as well. The password goes
    // in both.
    for (bool clean : {false, true}) {
        m_record->uuid("account-7");
        m_record->password("hunter2");
        DataSave& save = DataCenter::Save();
        DataState& state = DataCenter::State();
        save.m_logincode = "session";
        save.Money(900);
        save.Crystal(40);
        save.Honor(12);
        save.BattleTutorialFinished = true;
        save.tutorialChangeMode = true;
        save.GetTeamSiteData(2).playerData = std::make_shared<PlayerData>();
        // Grows the list to three entries, so that the reset has something to shrink.
        save.m_gameProgress.resize(3, std::make_shared<GameProgressData>());
        state.selectWorldNode(4);
        state.selectAreaNode(2);
        state.selectLevelMode(Defined::LevelMode::Hard);
        state.lastSceneType(Defined::SceneType::Battle);
        state.battleReviveTimes(2);
        // Both flags start opposite to the values that the reset must leave.
        UIUtil::s_statics.bStageMapChangedUI = false;
        UIUtil::s_statics.bMoravlShow = true;

        state.ResetData(clean);

        EXPECT_EQ(m_record->uuid(), clean ? "" : "account-7");
        // The save has to report the same account id as the record, in both rounds.
        EXPECT_EQ(save.uuid(), clean ? "" : "account-7");
        // A cleared login code is the text "0" and not an empty string.
        EXPECT_EQ(save.m_logincode, clean ? "0" : "session");
        EXPECT_EQ(m_record->password(), "");
        // Emptying the record alone would leave a copy of the password in the credential store.
        EXPECT_FALSE(engine::Credentials::Load(UtilAccountData::kPasswordKey));
        EXPECT_EQ(engine::Settings::GetString(UtilAccountData::kAccountIdKey), clean ? "" : "account-7");

        for (int site = 0; site < Defined::TEAM_SITE_MAX_COUNT; ++site)
            EXPECT_FALSE(save.GetTeamSiteData(site).playerData);
        // The list is not emptied but goes back to one entry whose first level progress is 1. The
        // size is asserted first, because the next line reads that entry.
        ASSERT_EQ(save.m_gameProgress.size(), 1u);
        EXPECT_EQ(save.m_gameProgress[0]->levelProgress[0], 1);
        EXPECT_EQ(save.Money(), 0);
        EXPECT_EQ(save.Crystal(), 0);
        // Honor survives the reset, while money and crystal drop to 0.
        EXPECT_EQ(save.Honor(), 12);
        EXPECT_FALSE(save.BattleTutorialFinished);
        EXPECT_FALSE(save.tutorialChangeMode);

        // The chosen nodes and the revive count are kept; the level mode and the last scene go
        // back to their defaults.
        EXPECT_EQ(state.selectWorldNode(), 4);
        EXPECT_EQ(state.selectAreaNode(), 2);
        EXPECT_EQ(state.battleReviveTimes(), 2);
        EXPECT_EQ(state.selectLevelMode(), Defined::LevelMode::Normal);
        EXPECT_EQ(state.lastSceneType(), Defined::SceneType::Menu);
        EXPECT_TRUE(UIUtil::s_statics.bStageMapChangedUI);
        EXPECT_FALSE(UIUtil::s_statics.bMoravlShow);
        EXPECT_TRUE(qeltest::NoLineContains("hunter2"));
    }
}

TEST_F(ResetDataTest, ArenaCachesStayAbsentUntilAReplyAndSurviveTheReset) {
    ASSERT_FALSE(UIConstant::s_statics.gLSTargetAreanData);
    ASSERT_FALSE(UIConstant::s_statics.gLSTargetDetailData);
    struct Case {
        const char* what;
        std::size_t targets;
    };
    // A search that found nobody is a present, empty list, unlike no search at all.
    const Case cases[] = {{"searched, nobody found", 0}, {"searched, two found", 2}};
    for (const Case& c : cases) {
        // Each emplace replaces the list of the case before. With a count of 0 the list exists but
        // has no entries, and that difference must outlast the reset.
        UIConstant::s_statics.gLSTargetAreanData.emplace(c.targets, std::make_shared<PVP_Target>());
        UIConstant::s_statics.gLSTargetDetailData.emplace(c.targets);
        DataCenter::State().ResetData(false);
        // Presence is asserted before the size is read, since an absent list has none.
        ASSERT_TRUE(UIConstant::s_statics.gLSTargetAreanData) << c.what;
        ASSERT_TRUE(UIConstant::s_statics.gLSTargetDetailData) << c.what;
        EXPECT_EQ(UIConstant::s_statics.gLSTargetAreanData->size(), c.targets) << c.what;
        EXPECT_EQ(UIConstant::s_statics.gLSTargetDetailData->size(), c.targets) << c.what;
    }
}
