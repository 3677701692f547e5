// Reward chests: opening once, the weighted draw and the rewards it grants.
#include <gtest/gtest.h>

#include "battle/ChestInfo.h"
#include "battle/Player.h"
#include "combat/Buff.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/LevelDropData.h"
#include "data/RewardBox.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using Kind = DataConf::RewardBoxType;

namespace {

// A running battle with one listed hero, an unopened chest and a reward table each test fills for
// itself. A test either opens the chest, draws a reward or asks for a kind directly.
class Chests : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        hero = MakeUnit<Player>(Clique::Player, 100);
        hero->GetSceneObject()->Layer(9);
        // Rewards go to the heroes on the battle's player list, so a hero that is only created
        // would get nothing.
        battle->AddObjToPlayerList(hero);
        chest = engine::SceneObject::Create("Chest")->AddComponent<ChestInfo>();
        auto drop = std::make_shared<LevelDropData>();
        // The level's money is what a gold reward pays out: the gold test expects exactly these
        // 100.
        drop->money = 100;
        DataCenter::Save().selectLevelDropData(drop);
    }
    // The table belongs to the shared configuration and outlives the test, so its rows are removed
    // here.
    void TearDown() override { DataCenter::Conf().dictRewardbox.Clear(); }
    // The reward table, in order, as (kind, weight).
    static void Table(std::vector<std::pair<Kind, float>> rows) {
        auto& table = DataCenter::Conf().dictRewardbox;
        table.Clear();
        // Each row holds a move speed record, whatever its kind. The draw needs only the kind and
        // the weight; the 10 and the 0.2 come back as duration and value in the buff test.
        for (auto [kind, weight] : rows)
            table.Set(kind, std::make_shared<RewardBoxMoveSpeed>(kind, "box", weight, 10.0f, "icon", 0.2f));
    }
    // Reads the grant from the captured log, which keeps earlier grants too, so a test that draws
    // repeatedly has to start a new capture each time.
    static bool Granted(const char* kind) {
        return engine::Log::Contains(engine::Log::Level::Warning, std::string("#### Reward Type is ") + kind);
    }
    Player* hero = nullptr;
    ChestInfo* chest = nullptr;
};

}  // namespace

TEST_F(Chests, TheDrawFollowsTheWholeWeightsInTableOrder) {
    struct Case {
        std::vector<std::pair<Kind, float>> table;
        double draw;
        const char* kind;
    };
    // With weights 50, 30 and 20, draws 0 to 49 take the first row, 50 to 79 the second and 80 to
    // 99 the third. Weights are cut to whole numbers before adding up: 0.9 and 0.5 both count 0,
    // and then the first row is granted.
    const std::vector<Case> cases = {
        {{{Kind::E_MoveSpeed, 50}, {Kind::E_AddDamage, 30}, {Kind::E_Invincible, 20}}, 79, "E_AddDamage"},
        {{{Kind::E_MoveSpeed, 50}, {Kind::E_AddDamage, 30}, {Kind::E_Invincible, 20}}, 80, "E_Invincible"},
        {{{Kind::E_MoveSpeed, 12.9f}, {Kind::E_AddDamage, 10}}, 12, "E_AddDamage"},  // 12.9 counts 12
        {{{Kind::E_HpMaxPercent, 0.9f}, {Kind::E_AddDamage, 0.5f}}, 0, "E_HpMaxPercent"},
        {{{Kind::E_Invincible, 50}, {Kind::E_MoveSpeed, 30}}, 10, "E_Invincible"},  // table order, not kind
    };
    for (const Case& c : cases) {
        // E_AddDamage and E_Invincible are each expected twice, so a line left from an earlier
        // case could pass for the later one.
        engine::Log::StopCapture();
        engine::Log::StartCapture();
        Table(c.table);
        engine::Random::Script({c.draw});
        chest->GetRewardRandom();
        EXPECT_TRUE(Granted(c.kind)) << c.kind << " " << c.draw;
    }
}

TEST_F(Chests, AChestOpensOnceAndItsGoldRaisesTheBattleMoneyOnce) {
    auto& table = DataCenter::Conf().dictRewardbox;
    table.Clear();
    // The only row in the table, so no draw needs to be scripted: whatever comes up lands here.
    table.Set(Kind::E_DropGold,
              std::make_shared<RewardBoxDropGold>(Kind::E_DropGold, "gold", 100.0f, 0.0f, ""));
    engine::Collider& body = *hero->GetSceneObject()->GetComponent<engine::CharacterController>();
    world.Step(0.1f, 1);
    chest->OnTriggerEnter(body);
    // Were the second touch to open it again, the money below would be 200.
    chest->OnTriggerEnter(body);  // already open
    // The reward does not come at the touch but within the next 0.6 s. The chest itself goes later
    // still, after another second at most.
    world.Step(0.1f, 6);
    EXPECT_EQ(battle->getMoneyInBattle, 100);  // once, not once per piece
    world.Step(0.1f, 10);
    EXPECT_FALSE(engine::SceneObject::Find("Chest"));
}

TEST_F(Chests, AChestOpenedJustBeforeItsLifetimeEndsStillGrants) {
    Table({{Kind::E_MoveSpeed, 1}});
    // A Ref, because this chest is destroyed during the test: the Ref then tests false, where a
    // plain pointer would dangle.
    engine::Ref<ChestInfo> unopened = engine::SceneObject::Create("Other")->AddComponent<ChestInfo>();
    world.Step(0.25f, 239);  // 59.75 s, in frames below the engine's cap on a frame's time
    chest->Open();
    // Brings the time to 60.35 s, past the end of the lifetime. The reward is still due when the
    // chest is opened, so opening has to keep the chest alive until it has paid.
    world.Step(0.1f, 6);
    EXPECT_TRUE(Granted("E_MoveSpeed"));
    EXPECT_FALSE(unopened);  // the one nobody touched went at 60 s
}

TEST_F(Chests, ATimedRewardBuffsEveryHeroOfThePlayerSide) {
    Player* second = MakeUnit<Player>(Clique::Player, 100);
    battle->AddObjToPlayerList(second);
    Table({{Kind::E_MoveSpeed, 1}, {Kind::E_HpMaxPercent, 1}, {Kind::E_Invincible, 1}});
    struct Case {
        Kind kind;
        Buff::AffectType buff;
        Buff::CalcType calc;
        float value;
    };
    // The first two pass on the record's 0.2 as a percentage. Invincible is either on or off, so
    // its buff carries 0 although its record holds 0.2 as well.
    for (Case c :
         {Case{Kind::E_MoveSpeed, Buff::AffectType::MoveSpeed, Buff::CalcType::Percentage, 0.2f},
          Case{Kind::E_HpMaxPercent, Buff::AffectType::HpMaxPercent, Buff::CalcType::Percentage, 0.2f},
          Case{Kind::E_Invincible, Buff::AffectType::Invincible, Buff::CalcType::General, 0.0f}}) {
        // Asks for the kind directly, so the equal weights in the table play no part.
        chest->GetReward(static_cast<int>(c.kind));
        for (Player* h : {hero, second}) {
            std::shared_ptr<Buff> buff = h->GetBuffManager()->GetBuff(c.buff);
            ASSERT_NE(buff, nullptr) << static_cast<int>(c.kind);
            EXPECT_EQ(buff->m_calcType, c.calc);
            EXPECT_FLOAT_EQ(buff->m_value, c.value);
            EXPECT_FLOAT_EQ(buff->m_time, 10.0f);  // the record's duration
        }
    }
}

// The first list gives an amount by world node, the second a factor by level mode. Both are
// indexed by the current selection, which may lie beyond the list.
TEST_F(Chests, CrystalsBeyondTheListsGrantNothing) {
    auto& table = DataCenter::Conf().dictRewardbox;
    table.Clear();
    table.Set(Kind::E_DropCrystal,
              std::make_shared<RewardBoxDropCrystal>(Kind::E_DropCrystal, "c", 1.0f, 0.0f, "",
                                                     std::vector<int>{5}, std::vector<int>{1, 2}));
    // The amounts have a single entry, so node 3 finds none: an error is logged and the battle's
    // crystals stay at 0.
    DataCenter::State().selectWorldNode(3);
    chest->GetReward(static_cast<int>(Kind::E_DropCrystal));
    EXPECT_EQ(battle->getCrystalInBattle, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "no crystal amount"));
    DataCenter::State().selectWorldNode(0);
    // Node 0 gives 5 and Hard takes the second factor, 2, so 5 x 2 = 10 crystals.
    DataCenter::State().selectLevelMode(Defined::LevelMode::Hard);
    chest->GetReward(static_cast<int>(Kind::E_DropCrystal));
    EXPECT_EQ(battle->getCrystalInBattle, 10);
    // The selected mode is shared state and would otherwise stay on Hard for what runs next.
    DataCenter::State().selectLevelMode(Defined::LevelMode::Normal);
}
