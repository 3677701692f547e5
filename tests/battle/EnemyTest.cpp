// The enemy base: stats from its table row and the level, coin drops, its wrapper of the damage
// pipeline (repel cut, hurt times, hp bar, HUD target) and the once-per-life death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/Player.h"
#include "battle/QelObjectBuffer.h"
#include "battle/QelStaticObject.h"
#include "battle_ui/UIControlManager.h"
#include "combat/AIStateHurt.h"
#include "combat/AIStateRepel.h"
#include "combat/BattleBufferManager.h"
#include "combat/Gold.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/core/Random.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Type = Enemy::EnemyType;
using Rank = Enemy::EnemyEliteType;
using Clique = QelActiveObject::Clique;

namespace {

// Fills in nothing but the level number. The scaled stats are expected as soon as MakeEnemy
// returns, so the level has to be selected before the enemy is made.
void SelectLevel(int level) {
    auto record = std::make_shared<DataConf::GameLevelData>();
    record->level = level;
    DataCenter::Conf().m_selectedGameLevelData = record;
}

// Both ends of the damage range are equal, so the spread adds no chance of its own. Without the
// last two arguments the repel range is 0 to 0, and the push points along +z.
std::shared_ptr<HitInfo> MakeHit(QelActiveObject* source, float damage, float repelLeft = 0.0f,
                                 float repelRight = 0.0f) {
    auto hit = std::make_shared<HitInfo>();
    hit->source = source;
    hit->damage = MakeSection(damage, damage);
    hit->repelDistance = MakeSection(repelLeft, repelRight);
    hit->repelDirection = {0.0f, 0.0f, 1.0f};
    return hit;
}

// A coin as the pools hold it: a pick-up object with a gold component, inactive until dropped.
class Coins {
public:
    // The buffer gets plain pointers while m_coins owns the objects, so a Coins has to outlive
    // every death that may draw from its pool.
    Coins(BattleBufferManager::PreLoadObjectBufferType pool, int count) {
        QelObjectBuffer buffer(count);
        for (int i = 0; i < count; ++i) {
            auto coin = std::make_unique<QelStaticObject>();
            engine::SceneObject* o = engine::SceneObject::Create("Coin");
            o->AddComponent<Gold>();
            coin->Initialize(o);
            o->SetActive(false);
            buffer.AddObj(coin.get());
            m_coins.push_back(std::move(coin));
        }
        BattleBufferManager::Instance()->AddObjectToPreloadBuffer(pool, buffer);
    }
    // Every piece back in the pool.
    void Collect() {
        for (const auto& c : m_coins) c->GetSceneObject()->SetActive(false);
    }
    // A piece counts as dropped while its scene object is active. The result is in creation order,
    // which need not be the order of the drop.
    std::vector<Gold*> Dropped() const {
        std::vector<Gold*> out;
        for (const auto& c : m_coins)
            if (c->GetSceneObject()->ActiveSelf()) out.push_back(c->GetSceneObject()->GetComponent<Gold>());
        return out;
    }

private:
    std::vector<std::unique_ptr<QelStaticObject>> m_coins;
};

// The reference reaches into the shared row, so a change outlasts the enemy and the test until it
// is written back.
DataConf::EnemyDropData& DropsOf(Type type) {
    // The test tunes the stored row itself, as a table with other values would.
    return const_cast<DataConf::EnemyDropData&>(DataCenter::Conf().GetEnemyDataByType(type)->dropData);
}

// The two drop rows are copied by the member initialisers, before a test body can tune them, and
// TearDown writes them back. A test that tunes another type's row would need its own copy here.
class EnemyBase : public qeltest::BattleFixture {
protected:
    void SetUp() override { StartBattle(); }
    void TearDown() override {
        // Rolls a test left unread would otherwise be drawn by the next test.
        engine::Random::ClearScript();
        DropsOf(Type::FatCook) = m_cookDrops;
        DropsOf(Type::GoldenGoblin) = m_goblinDrops;
    }
    DataConf::EnemyDropData m_cookDrops = DropsOf(Type::FatCook);
    DataConf::EnemyDropData m_goblinDrops = DropsOf(Type::GoldenGoblin);
};

}  // namespace

TEST_F(EnemyBase, LevelAndLevelModeScaleTheRowAndResetKeepsTheScaledSpeed) {
    struct Case {
        int level;
        Defined::LevelMode mode;
        int hp;
        float left, right, speed;
    };
    // Ten levels above the first give 1.7 times the hp (1000 to 1700) and 1.5 times the damage
    // (10..20 to 15..30). The mode touches speed alone: Hard 4 * 1.15 = 4.6, Hell 4 * 1.25 = 5.
    const Case cases[] = {
        {1, Defined::LevelMode::Normal, 1000, 10, 20, 4},
        {11, Defined::LevelMode::Normal, 1700, 15, 30, 4},
        {1, Defined::LevelMode::Hard, 1000, 10, 20, 4.6f},
        {1, Defined::LevelMode::Hell, 1000, 10, 20, 5},
    };
    for (const Case& c : cases) {
        SelectLevel(c.level);
        DataCenter::State().selectLevelMode(c.mode);
        Enemy* e = MakeEnemy(Type::FatCook);
        SCOPED_TRACE(c.level);
        // Checked before Spawn, so these values come from building the enemy and not from its
        // reset.
        EXPECT_EQ(e->hpMax, c.hp);
        EXPECT_EQ(e->m_hpNormal, c.hp);
        EXPECT_FLOAT_EQ(e->GetHitInfo()->damage->left, c.left);
        EXPECT_FLOAT_EQ(e->GetHitInfo()->damage->right, c.right);
        EXPECT_NEAR(e->MoveSpeed(), c.speed, 1e-4);
        Spawn(*e);
        EXPECT_NEAR(e->MoveSpeed(), c.speed, 1e-4) << "Reset restores the scaled speed";
        EXPECT_EQ(e->Hp(), c.hp);
        EXPECT_EQ(e->GetCurrentAIState()->name, "Chase");
        // The two hurt variants play on the upper body, from the spine down.
        for (const char* clip : {"Hurt01", "Hurt02"}) EXPECT_EQ(e->GetAnimationState(clip)->Layer(), 2);
        EXPECT_EQ(e->GetAnimationState("Move")->Layer(), 0);
    }
}

// Runs OnDeath on scripted rolls and reads the result back from the pool's active pieces and the
// battle's money.
TEST_F(EnemyBase, DropsFollowTheRollsCountsAnglesValuesAndScales) {
    struct Case {
        const char* what;
        int probability, erupt, money;
        bool elite, tutorialDone;
        std::initializer_list<double> rolls;  // r, then the count (when drawn), then h per piece
        int pieces, stepDegrees;
        float scale;
    };
    // The first roll serves two checks. Against probability 50, a roll of 50 fails and 40 passes;
    // against eruptProbability 30, a roll of 10 passes and a count is drawn next. With an erupt
    // chance of 0 a plain enemy drops one piece and draws no count, while an elite still draws
    // one. The angle step is 360 / pieces in whole degrees, so seven pieces give 51. The scale is
    // 0.7 up to 29 money, 1.0 from 30 to 99 and 1.3 at 100.
    const Case cases[] = {
        {"a roll equal to the chance drops nothing", 50, 30, 5, false, true, {50}, 0, 0, 0},
        {"100 always drops", 100, 0, 5, false, true, {99, 20}, 1, 360, 0.7f},
        {"three pieces at 120", 50, 30, 5, false, true, {10, 3, 20, 20, 20}, 3, 120, 0.7f},
        {"four pieces at 90", 50, 30, 5, false, true, {10, 4, 20, 20, 20, 20}, 4, 90, 0.7f},
        {"five pieces at 72", 50, 30, 5, false, true, {10, 5, 20, 20, 20, 20, 20}, 5, 72, 0.7f},
        {"an elite's seven at 51", 50, 0, 30, true, true, {40, 7, 20, 20, 20, 20, 20, 20, 20}, 7, 51, 1.0f},
        {"a piece of 100", 100, 0, 100, false, true, {0, 20}, 1, 360, 1.3f},
        {"a piece of 99", 100, 0, 99, false, true, {0, 20}, 1, 360, 1.0f},
        {"a piece of 29", 100, 0, 29, false, true, {0, 20}, 1, 360, 0.7f},
        {"nothing before the tutorial is done",
         100,
         100,
         100,
         false,
         false,
         {0, 5, 20, 20, 20, 20, 20},
         0,
         0,
         0},
    };
    // Twelve pieces cover the largest drop of seven. The pool is shared by the cases, which is why
    // each one starts with Collect.
    Coins coins(BattleBufferManager::PreLoadObjectBufferType::Gold, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        coins.Collect();
        DataConf::EnemyDropData& drops = DropsOf(Type::FatCook);
        drops.probability = static_cast<std::uint16_t>(c.probability);
        drops.eruptProbability = static_cast<std::uint16_t>(c.erupt);
        drops.money = c.money;
        Enemy* e = MakeEnemy(Type::FatCook);
        Spawn(*e, false, c.elite ? Rank::Rank1 : Rank::None);
        DataCenter::Save().BattleTutorialFinished = c.tutorialDone;
        // The battle's money adds up over the cases, so the gain of one death is taken as a
        // difference.
        const int moneyBefore = battle->getMoneyInBattle;
        // Scripted after the spawn and right before the death, so that the death's own roll reads
        // the first value.
        engine::Random::Script(c.rolls);
        e->OnDeath();
        // Put back before the checks, because a failing ASSERT_EQ leaves the test at once and
        // would keep the save in its tutorial state.
        DataCenter::Save().BattleTutorialFinished = true;
        // The pool hands pieces out in its own turn: the push's height tells the piece's number.
        std::vector<Gold*> dropped = coins.Dropped();
        std::sort(dropped.begin(), dropped.end(),
                  [](Gold* a, Gold* b) { return a->m_force.y < b->m_force.y; });
        ASSERT_EQ(static_cast<int>(dropped.size()), c.pieces);
        EXPECT_EQ(battle->getMoneyInBattle - moneyBefore, c.pieces * c.money);
        for (std::size_t i = 0; i < dropped.size(); ++i) {
            const Gold* g = dropped[i];
            EXPECT_EQ(g->money, c.money);
            EXPECT_FLOAT_EQ(g->GetObject().GetTransform().LocalScale().x, c.scale);
            // Height and idle time grow together with the piece number: piece 6 is pushed up with
            // 360 and idles (1 + 60 / 300) * 5 = 6 s.
            EXPECT_FLOAT_EQ(g->m_idleTime, (1.0f + 10.0f * static_cast<float>(i) / 300.0f) * 5.0f);
            EXPECT_FLOAT_EQ(g->m_force.y, 300.0f + 10.0f * static_cast<float>(i));
            // atan2 answers in -180..180. Adding 360 and folding turns the -156 of piece 4 of
            // seven into the expected 4 * 51 = 204.
            const float degrees = std::atan2(g->m_force.z, g->m_force.x) * 180.0f / 3.14159265f;
            const float expected = std::fmod(static_cast<float>(c.stepDegrees * static_cast<int>(i)), 360.0f);
            EXPECT_NEAR(std::fmod(degrees + 360.0f, 360.0f), expected, 0.01f) << "piece " << i;
        }
    }
}

// With crystal 0 the goblin throws ten gold pieces that each show 10, yet the battle gains 10 once
// and not 100. With crystal 3 it throws three crystal pieces, the battle gains 3 crystals and no
// money.
TEST_F(EnemyBase, TheGoldenGoblinDropsGoldOrCrystalsAndCountsTheBattleOnce) {
    struct Case {
        int crystal;
        bool crystals;
        int pieces, value, money, crystalsGained;
    };
    Coins gold(BattleBufferManager::PreLoadObjectBufferType::Gold, 12);
    // Both pools are filled in both cases, so a piece taken from the wrong one shows up as an
    // active coin there.
    Coins crystal(BattleBufferManager::PreLoadObjectBufferType::Crystal, 12);
    for (const Case& c : {Case{0, false, 10, 10, 10, 0}, Case{3, true, 3, 3, 0, 3}}) {
        SCOPED_TRACE(c.crystal);
        gold.Collect();
        crystal.Collect();
        DropsOf(Type::GoldenGoblin).crystal = c.crystal;
        Enemy* goblin = MakeEnemy(Type::GoldenGoblin);
        Spawn(*goblin);
        const int money = battle->getMoneyInBattle;
        const int gems = battle->getCrystalInBattle;
        goblin->OnDeath();
        const std::vector<Gold*> dropped = c.crystals ? crystal.Dropped() : gold.Dropped();
        EXPECT_TRUE((c.crystals ? gold : crystal).Dropped().empty());
        ASSERT_EQ(static_cast<int>(dropped.size()), c.pieces);
        // No rolls are scripted here, so the height has just a lower bound. The idle time is the
        // same for every piece, (1 + 10 / 300) * 5, and without a z push the spray stays in the
        // x-y plane.
        for (const Gold* g : dropped) {
            EXPECT_EQ(g->money, c.value);
            EXPECT_FLOAT_EQ(g->m_idleTime, 5.1666665f);
            EXPECT_GE(g->m_force.y, 300.0f);
            EXPECT_FLOAT_EQ(g->m_force.z, 0.0f);
        }
        EXPECT_EQ(battle->getMoneyInBattle - money, c.money);
        EXPECT_EQ(battle->getCrystalInBattle - gems, c.crystalsGained);
    }
}

// The knock-back of a hit is drawn from its repel range after the rank's cut. The test forces the
// draw to either end of the range and reads the distance that OnHit left in the Repel state.
TEST_F(EnemyBase, BossesAndElitesCutTheRepelOfThisHitOnlyAndALeftEndOfZeroIsNeverCut) {
    struct Case {
        const char* what;
        bool boss;
        Rank rank;
        float left, right, cutLeft, cutRight;
    };
    // A boss keeps 0.3 of the range (2..4 becomes 0.6..1.2) and an elite half of it (1..2). With a
    // left end of 0 the boss takes the full 4 at the right end.
    const Case cases[] = {
        {"boss", true, Rank::None, 2, 4, 0.6f, 1.2f},
        {"elite", false, Rank::Rank2, 2, 4, 1, 2},
        {"plain", false, Rank::None, 2, 4, 2, 4},
        {"left end 0 on a boss", true, Rank::None, 0, 4, 0, 4},
    };
    Enemy* attacker = MakeUnit(Clique::Player, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double end : {0.0, 100.0}) {
            Enemy* e = MakeEnemy(Type::FatCook);
            Spawn(*e, c.boss, c.rank);
            auto hit = MakeHit(attacker, 1.0f, c.left, c.right);
            const auto passedRange = hit->repelDistance;
            // The first roll of 0 lets the hit land, and the last one picks the point in the
            // range: 0 is the left end, 100 the right end.
            engine::Random::Script({0, 99, 0, end});
            e->OnHit(hit);
            auto repel = std::dynamic_pointer_cast<AIStateRepel>(e->GetAIState("Repel"));
            if (end == 0.0 && c.left == 0.0f) continue;  // no knock-back of 0
            EXPECT_NEAR(repel->m_distance, end == 0.0 ? c.cutLeft : c.cutRight, 1e-4);
            // The hit must come out as it went in. The first check sees a range that was
            // exchanged, the second a left end that was edited in place.
            EXPECT_EQ(hit->repelDistance, passedRange);
            EXPECT_FLOAT_EQ(hit->repelDistance->left, c.left);
        }
    }
}

// OnHit sets the same time in the Hurt and the Repel state, so the stun is equally long whichever
// reaction follows.
TEST_F(EnemyBase, HurtTimesFollowTheHitStrengthByRank) {
    struct Case {
        int strength;
        float plain, elite, boss;
    };
    Enemy* attacker = MakeUnit(Clique::Player, 100);
    // The time rises evenly from strength 1 to 5, so strength 3 lies halfway: 0.5 between 0.3 and
    // 0.7 for a plain enemy, 0.15 between 0.1 and 0.2 for an elite, 0.1 between 0 and 0.2 for a
    // boss.
    for (const Case& c : {Case{1, 0.3f, 0.1f, 0.0f}, Case{5, 0.7f, 0.2f, 0.2f}, Case{3, 0.5f, 0.15f, 0.1f}}) {
        for (int kind = 0; kind < 3; ++kind) {
            Enemy* e = MakeEnemy(Type::FatCook);
            Spawn(*e, kind == 2, kind == 1 ? Rank::Rank1 : Rank::None);
            auto hit = MakeHit(attacker, 0.0f);
            hit->hitStrength = c.strength;
            engine::Random::Script({99});  // a miss: the times are set before the pipeline
            e->OnHit(hit);
            const float expected = kind == 0 ? c.plain : kind == 1 ? c.elite : c.boss;
            EXPECT_NEAR(std::dynamic_pointer_cast<AIStateHurt>(e->GetAIState("Hurt"))->m_hurtTime, expected,
                        1e-5)
                << "strength " << c.strength << " kind " << kind;
            EXPECT_NEAR(std::dynamic_pointer_cast<AIStateRepel>(e->GetAIState("Repel"))->m_hurtTime, expected,
                        1e-5);
        }
    }
}

TEST_F(EnemyBase, TheHpBarShowsForTwoSecondsAfterTheLastHit) {
    engine::SceneObject* bar = engine::SceneObject::Create("HpBar");
    bar->SetActive(false);
    // The bar has to be in the buffer before the enemy spawns, since the enemy is expected to hold
    // this very bar right after Spawn.
    UIControlManager::Instance()->AddEnemyHpBarToBuffer(bar);
    Enemy* attacker = MakeUnit(Clique::Player, 100);
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e);
    ASSERT_EQ(e->m_hpBar.Get(), bar);
    EXPECT_FALSE(bar->ActiveSelf()) << "set up hidden";
    // Rounding matters: a product such as 1.9f * 10 may fall just below 19, and a plain cast would
    // then lose a frame.
    auto tick = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10.0f)); ++i) e->Update(0.1f);
    };
    // A first roll of 0 makes the hit land; 1 damage leaves the enemy alive, so the bar is hidden
    // by its time and not by a death.
    engine::Random::Script({0, 99, 1});
    e->OnHit(MakeHit(attacker, 1.0f));
    EXPECT_TRUE(bar->ActiveSelf());
    tick(1.5f);
    engine::Random::Script({0, 99, 1});
    e->OnHit(MakeHit(attacker, 1.0f));
    tick(1.9f);
    EXPECT_TRUE(bar->ActiveSelf()) << "3.4 s after the first hit, 1.9 s after the second";
    // This makes 2.1 s since the second hit, just past the limit of two.
    tick(0.2f);
    EXPECT_FALSE(bar->ActiveSelf());
    e->Visible(true);
    EXPECT_TRUE(bar->ActiveSelf()) << "becoming visible shows the timed-out bar again";
    // Becoming visible starts no countdown, so the bar outlasts the two seconds that follow a hit.
    tick(5.0f);
    EXPECT_TRUE(bar->ActiveSelf());
}

// Spawning is what claims the HUD target. A boss leaves it alone as long as the elite that holds
// it has hp.
TEST_F(EnemyBase, ABossDoesNotTakeTheHudTargetOfALivingElite) {
    Enemy* elite = MakeEnemy(Type::FatCook);
    Spawn(*elite, false, Rank::Rank1);
    EXPECT_EQ(battle->UIVisableTarget, elite);
    Enemy* boss = MakeEnemy(Type::FatCook);
    Spawn(*boss, true);
    EXPECT_EQ(battle->UIVisableTarget, elite);
    // Just the hp is set and the elite gets no update, so its death has not run when the next boss
    // claims the target.
    elite->Hp(0);
    Enemy* second = MakeEnemy(Type::FatCook);
    Spawn(*second, true);
    EXPECT_EQ(battle->UIVisableTarget, second) << "a dead target is replaced";
}

TEST_F(EnemyBase, ADeathWithoutAKillingHitRunsOnDeathOnceWhateverCallsItAgain) {
    Coins coins(BattleBufferManager::PreLoadObjectBufferType::Gold, 12);
    // Chance 100 with no eruption gives exactly one piece whatever is rolled, so no script is
    // needed.
    DropsOf(Type::FatCook).probability = 100;
    DropsOf(Type::FatCook).eruptProbability = 0;
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e);
    // Set by hand after the spawn, so that this enemy alone makes up the count and its end brings
    // it to 0.
    GameBattle::s_statics.enemyCount = 1;
    battle->KillEnemiesCount(0);
    e->Hp(0);  // damage over time
    // No hit reports this death: the update itself finds the hp at 0, enters the Death state and
    // runs OnDeath.
    e->Update(0.1f);
    EXPECT_EQ(battle->KillEnemiesCount(), 1);
    EXPECT_EQ(e->GetCurrentAIState()->name, "Death");
    EXPECT_EQ(coins.Dropped().size(), 1u);
    const int money = battle->getMoneyInBattle;
    // A direct call and another update in the Death state both have to leave kills, money and
    // coins as they were.
    e->OnDeath();
    e->Update(0.1f);
    EXPECT_EQ(battle->KillEnemiesCount(), 1);
    EXPECT_EQ(battle->getMoneyInBattle, money);
    EXPECT_EQ(coins.Dropped().size(), 1u);
    // 3 s in the death state end the enemy: it is parked and leaves the count.
    for (int i = 0; i < 31; ++i) e->Update(0.1f);
    // The 31 frames make 3.1 s, one frame more than the death state needs. The enemy object itself
    // stays usable, which the respawn below relies on.
    EXPECT_FALSE(e->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);
    // The next life dies again.
    Spawn(*e);
    // Spawn has re-armed the death, so the same enemy counts as a second kill.
    e->Hp(0);
    e->Update(0.1f);
    EXPECT_EQ(battle->KillEnemiesCount(), 2);
}

TEST_F(EnemyBase, MeleeChasesAFarTargetAndStrikesANearOneOnceItsPeriodHasPassed) {
    Player* hero =
        MakeUnit<Player>(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {10.0f, 0.0f, 0.0f});
    // The hero is not added to a battle list; being the controlled player is enough to make it the
    // target.
    battle->m_player = hero;
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e);
    e->meleeRange = 2.0f;
    auto melee = std::make_shared<AIState>(e, "Melee", AIState::Controller::System);
    // The state has no behaviour of its own here; each of its phases is handed to OnMelee, which
    // decides between chasing, striking and the skill.
    melee->SetCustomFunc([e](AIState::AIPhase phase) { e->OnMelee(phase); });
    e->AddAIState("Melee", melee);
    e->AddAIState("Shoot", std::make_shared<AIState>(e, "Shoot", AIState::Controller::System));
    auto tick = [&] {
        // The world moves first, so the update sees the clock and the animations of its own frame.
        world.Step(0.1f);
        e->Update(0.1f);
    };
    engine::Random::Script({99});  // the first blow is not held back
    e->SwitchFSM(melee);
    tick();
    EXPECT_EQ(e->GetCurrentAIState()->name, "Chase") << "the target is out of reach";
    hero->GetTransform()->Position({1.0f, 0.0f, 0.0f});
    engine::Random::Script({99});
    e->SwitchFSM(melee);
    // These 1.2 s lie inside the attack period: the enemy stays in Melee with its clip chosen, and
    // the next blow is not due yet.
    for (int i = 0; i < 12; ++i) tick();
    EXPECT_EQ(e->GetCurrentAIState()->name, "Melee");
    EXPECT_EQ(e->m_attackAnimName, "Attack");
    for (int i = 0; i < 10; ++i) tick();  // the period of 2 s has passed: a blow
    EXPECT_TRUE(e->AnimationPlaying("Attack"));
    // With 2.2 s gone, a timer below 1 shows that the blow started it again.
    EXPECT_LT(e->m_attackTimer, 1.0f);
    e->shootAble = true;
    // 2.5 s hold at least one more due blow. Shoot is a bare state without a function, so nothing
    // in it leads the enemy away before the check.
    for (int i = 0; i < 25; ++i) tick();
    EXPECT_EQ(e->GetCurrentAIState()->name, "Shoot")
        << "a passed skill check turns the next due blow into the skill";
}
