// Elite ranks and special attributes, and the auras other enemies pick up from the battle's registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/QelHalfStaticObject.h"
#include "battle/QelObjectBuffer.h"
#include "characters/EnemyHealthBomb.h"
#include "combat/AIStateFrozen.h"
#include "combat/BattleBufferManager.h"
#include "combat/BuffTrigger.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayCombie.h"
#include "combat/Spore.h"
#include "combat/Tornado.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Type = Enemy::EnemyType;
using Rank = Enemy::EnemyEliteType;
using AT = SpecialAttribute::AttributeType;
using FX = SpecialAttribute::SpecialAttributeEffectType;
using Clique = QelActiveObject::Clique;

namespace {

// Pooled objects of one class, inactive until taken, registered in an attribute pool or an object pool.
template <class T>
class Pooled {
public:
    // Each object gets its own inactive scene object. A QelHalfStaticObject has its
    // EffectPlayCombie added before Initialize, so the component is already there when the scene
    // object is handed over.
    explicit Pooled(int count) {
        for (int i = 0; i < count; ++i) {
            auto obj = std::make_unique<T>();
            engine::SceneObject* o = engine::SceneObject::Create("Pooled");
            if constexpr (std::is_same_v<T, QelHalfStaticObject>) o->AddComponent<EffectPlayCombie>();
            obj->Initialize(o);
            o->SetActive(false);
            m_objects.push_back(std::move(obj));
        }
    }
    // The buffer receives raw pointers while this Pooled keeps ownership through its unique_ptrs.
    // A Pooled declared in a test body is destroyed before TearDown runs, so a test whose battle
    // still holds pooled objects calls Dispose at its end.
    QelObjectBuffer Buffer() const {
        QelObjectBuffer buffer(static_cast<int>(m_objects.size()));
        for (const auto& o : m_objects) buffer.AddObj(o.get());
        return buffer;
    }
    // Registers the objects under an effect kind, the pool that auras and attribute effects take
    // from. The other overload fills a preload pool, which is where bullets come from.
    Pooled& In(FX kind) {
        BattleBufferManager::Instance()->AddObjectToSpecialEffectBuffer(kind, Buffer());
        return *this;
    }
    Pooled& In(BattleBufferManager::PreLoadObjectBufferType pool) {
        BattleBufferManager::Instance()->AddObjectToPreloadBuffer(pool, Buffer());
        return *this;
    }
    // An object counts as taken while its own scene object is active. The constructor leaves every
    // one inactive, so the count starts at 0 and shows how many the battle has put to use.
    int Active() const {
        return static_cast<int>(std::count_if(m_objects.begin(), m_objects.end(), [](const auto& o) {
            return o->GetSceneObject()->ActiveSelf();
        }));
    }
    T* At(std::size_t i) const { return m_objects[i].get(); }

private:
    std::vector<std::unique_ptr<T>> m_objects;
};

// The record is shared by whatever reads the configuration, so a change made here outlasts the
// call. A caller has to save the old value and put it back, as the Electric test does.
template <class R>
R& Tune(const std::shared_ptr<const R>& record) {
    // The test tunes the stored record itself, as a table with other values would.
    return const_cast<R&>(*record);
}

bool Shows(const Enemy& e, FX kind) { return e.m_specialEffects.count(kind) > 0; }

class EnemyElite : public qeltest::BattleFixture {
protected:
    void SetUp() override { StartBattle(); }
    // The script and the saved tutorial flag are static state that outlives a test. A failed
    // ASSERT in the tutorial case of the rank test would otherwise leave the flag false, and later
    // elites would spawn with tripled hit points.
    void TearDown() override {
        engine::Random::ClearScript();
        DataCenter::Save().BattleTutorialFinished = true;
    }
    // One frame of the battle for these enemies, in order.
    void Tick(std::initializer_list<Enemy*> enemies, float dt = 0.2f) {
        // The world moves first, then the listed enemies update in the given order. An enemy left
        // out of the list does not update, which is how the tests drop dead carriers. At the
        // default 0.2 s, five calls make one second.
        world.Step(dt);
        for (Enemy* e : enemies) e->Update(dt);
    }
};

}  // namespace

// A plain FatCook has 1000 hit points and hits for 10 to 20, a ranked one has 4000 and hits for 25
// to 50. An unfinished tutorial triples an elite, 4000 * 3 = 12000, while a boss has 12000
// whichever way the flag stands.
TEST_F(EnemyElite, RanksSetLooksSizeHitPointsAndHitsAndEveryRankEndsAsRank1) {
    struct Case {
        const char* what;
        bool boss;
        Rank rank;
        bool tutorialDone;
        int hp;
        float scale;
        float atmoGreen;  // of "_AtmoColor"; -1: the plain look
    };
    const Case cases[] = {
        {"a boss of rank None", true, Rank::None, true, 12000, 1.5f, 0.92156863f},
        {"a boss is not tripled in the tutorial", true, Rank::None, false, 12000, 1.5f, 0.92156863f},
        {"a Rank3 elite", false, Rank::Rank3, true, 4000, 1.0f, 207.0f / 255.0f},
        {"an elite in the tutorial", false, Rank::Rank2, false, 12000, 1.0f, 207.0f / 255.0f},
        {"a plain enemy", false, Rank::None, true, 1000, 1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag has to be set before Spawn, because the hit points are compared right after it
        // with no update in between.
        DataCenter::Save().BattleTutorialFinished = c.tutorialDone;
        Enemy* e = MakeEnemy(Type::FatCook);
        Spawn(*e, c.boss, c.rank);
        // The rank passed in decides whether the enemy is ranked at all. Rank2, Rank3 and a boss
        // of rank None all end as Rank1, so later code cannot tell them apart by eliteType.
        EXPECT_EQ(e->eliteType, c.boss || c.rank != Rank::None ? Rank::Rank1 : Rank::None);
        EXPECT_EQ(e->hpMax, c.hp);
        EXPECT_EQ(e->Hp(), c.hp);
        EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().x, c.scale);
        const bool ranked = c.boss || c.rank != Rank::None;
        EXPECT_FLOAT_EQ(e->GetHitInfo()->damage->right, ranked ? 50.0f : 20.0f);
        EXPECT_EQ(e->NegativeAffectEnable(), !ranked);
        // Fatal on purpose, since the next line indexes the first material.
        ASSERT_EQ(e->m_materials.size(), 1u);
        const engine::Material& m = *e->m_materials[0];
        EXPECT_EQ(m.m_shader, c.atmoGreen < 0 ? "Brenik/Character/COL" : "Brenik/Model/ModelEdge");
        if (c.atmoGreen >= 0) {
            EXPECT_FLOAT_EQ(m.GetColor("_AtmoColor").g, c.atmoGreen);
        }
    }
}

// Growth multiplies by 1.3, so a reach of 2.0 becomes 2.6. The undo multiplies the grown values by
// 0.7, giving 1.3 * 0.7 = 0.91 and 2.6 * 0.7 = 1.82. The hit gains half of the plain enemy's 10,
// 25 + 5 = 30, and loses exactly that again.
TEST_F(EnemyElite, VariationGrowsSizeAndReachAndItsUndoShrinksThem) {
    Enemy* e = MakeEnemy(Type::FatCook);
    // Set before Spawn because the working meleeRange is derived from this base during set-up.
    e->m_baseMeleeRange = 2.0f;
    Spawn(*e, false, Rank::Rank1, {AT::Variation});
    EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(e->meleeRange, 2.6f);
    EXPECT_FLOAT_EQ(e->GetHitInfo()->damage->left, 25.0f + 10.0f * 0.5f);
    e->RemoveSpecialAttribte(AT::Variation, false, true);
    EXPECT_NEAR(e->GetTransform()->LocalScale().x, 0.91f, 1e-5);
    EXPECT_NEAR(e->meleeRange, 1.82f, 1e-5);
    EXPECT_FLOAT_EQ(e->GetHitInfo()->damage->left, 25.0f);
}

// Attributes take effect through a rank or boss status, so a list on a plain enemy stays inert.
// The empty registry and timer map matter more here than the five seconds ticked, which are
// shorter than Hellfire's 6 s and PusBlood's 8 s waits.
TEST_F(EnemyElite, AttributesListedWithoutRankOrBossDoNothingAndInvalidSkillSetsItsFlag) {
    const std::vector<AT> all = {AT::Reinforcement, AT::Hellfire, AT::PusBlood,
                                 AT::InvalidSkill,  AT::Harden,   AT::Grind};
    Enemy* plain = MakeEnemy(Type::FatCook);
    Spawn(*plain, false, Rank::None, all);
    for (int i = 0; i < 5; ++i) Tick({plain}, 1.0f);
    EXPECT_TRUE(SpecialAttribute::s_statics.enemySpecailAttributesCentre->empty());
    EXPECT_TRUE(plain->m_specialAttrTimer.empty());
    EXPECT_FALSE(plain->isIgnoreSkillDamage);
    EXPECT_FLOAT_EQ(plain->reduceDamage, 0.0f);
    EXPECT_FALSE(plain->GetHitInfo()->buffs && !plain->GetHitInfo()->buffs->empty());

    Enemy* elite = MakeEnemy(Type::FatCook);
    Spawn(*elite, false, Rank::Rank1, {AT::InvalidSkill});
    EXPECT_TRUE(elite->isIgnoreSkillDamage);
    elite->OnDeath();
    EXPECT_FALSE(elite->isIgnoreSkillDamage) << "the undo clears it";
}

// With 0.2 s ticks the 8 s wait ends near tick 40. The four pooled spores then appear on four
// consecutive ticks, so the active count reads 1, 2, 3, 4 before the next attempt meets an empty
// pool.
TEST_F(EnemyElite, SporesComeOneEveryFifthOfASecondUntilThePoolIsEmptyThenTheWaitStartsAgain) {
    Pooled<Spore> spores(4);
    spores.In(FX::SporePusBlood);
    Enemy* e = MakeEnemy(Type::FatCook, {3.0f, 0.0f, 4.0f});
    Spawn(*e, false, Rank::Rank1, {AT::PusBlood});
    std::vector<int> counts;
    for (int i = 0; i < 90; ++i) {
        Tick({e});
        counts.push_back(spores.Active());
    }
    // The record waits 8 s; then one spore per 0.2 s step.
    const auto first = std::find(counts.begin(), counts.end(), 1) - counts.begin();
    EXPECT_NEAR(static_cast<double>(first), 40.0, 1.0);
    // std::find returns the end when no spore came, which makes first 90. This stops the test
    // before the indexing below runs past the vector.
    ASSERT_LT(first + 3, 90);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(counts[static_cast<std::size_t>(first + k)], k + 1);
    // The fifth attempt finds the pool empty: nothing until the next 8 s have passed.
    spores.At(0)->GetSceneObject()->SetActive(false);
    // The wait restarted near tick 44, ended on a still empty pool near tick 84 and restarted
    // again. These thirty ticks stop at 120, short of the next attempt near 125, so the freed
    // spore stays unused and three remain active.
    for (int i = 0; i < 30; ++i) Tick({e});
    EXPECT_EQ(spores.Active(), 3);
    // No current room: at the carrier, with a warning; the damage is the elite's range raised by 0.2.
    const engine::Vector3 p = spores.At(1)->GetSceneObject()->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.z, 4.0f);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "No current room"));
    // The elite range of 25 to 50 times 1.2 gives 30 to 60. The value is drawn at random within
    // it, hence bounds and not one number.
    EXPECT_GE(spores.At(1)->m_damage, 25.0f * 1.2f);
    EXPECT_LE(spores.At(1)->m_damage, 50.0f * 1.2f);
    EXPECT_EQ(spores.At(1)->clique, Clique::Computer);
    battle->Dispose();  // the battle ends the spores it holds while they still exist
}

// A hit of 501 on 1000 leaves 499, just under half, and that triggers the split. Carrier and copy
// both end at 300, are linked to each other as Cloned, and the copy joins the computer list and
// the enemy count.
TEST_F(EnemyElite, SplitOnceBelowHalfIntoACopyAndNeverAgain) {
    Enemy* attacker = MakeUnit(Clique::Player, 100);
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e, false, Rank::Rank1, {AT::Split});
    // Set after Spawn, which would otherwise overwrite the values with the elite's 4000.
    e->hpMax = 1000;
    e->Hp(1000);
    GameBattle::s_statics.enemyCount = 1;
    auto hit = std::make_shared<HitInfo>();
    hit->source = attacker;
    hit->damage = MakeSection(501.0f, 501.0f);
    // The draws are consumed in order: 0 lands the hit, 99 keeps it from being critical, and the
    // last picks the damage, which is fixed here because both ends of the range are equal.
    engine::Random::Script({0, 99, 0});
    e->OnHit(hit);
    EXPECT_EQ(e->Hp(), 300);
    ASSERT_EQ(e->links[Defined::ObjectLinkType::Cloned].size(), 1u);
    auto* copy = dynamic_cast<Enemy*>(e->links[Defined::ObjectLinkType::Cloned][0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Hp(), 300);
    EXPECT_EQ(copy->enemyType, Type::FatCook);
    EXPECT_EQ(copy->links[Defined::ObjectLinkType::Cloned][0], e);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 2);
    EXPECT_EQ(battle->GetComputerList().size(), 1u);
    // Copying the HitInfo and giving the copy a new damage section leaves the first hit untouched.
    // Taking 100 from 300 keeps both enemies under half, so a second split would show up as a
    // count above 2.
    auto small = std::make_shared<HitInfo>(*hit);
    small->damage = MakeSection(100.0f, 100.0f);
    for (Enemy* target : {e, copy}) {
        engine::Random::Script({0, 99, 0});
        target->OnHit(small);
    }
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 2);
    EXPECT_EQ(battle->GetComputerList().size(), 1u);
}

// The chance is lowered to 0 so that the boundary is visible: a draw of 1 misses and a draw of 0
// still fires. That makes the comparison "at most", unlike the health bomb, whose draw must stay
// below its limit.
TEST_F(EnemyElite, ElectricFiresWhenTheDrawIsAtMostItsChance) {
    auto& electric = Tune(DataCenter::Conf().m_specialAttributeElectric);
    const std::uint16_t probability = electric.probability;
    // This changes the shared record for every later reader, so the saved value is written back at
    // the end of the test.
    electric.probability = 0;
    Enemy* hero = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {5.0f, 0.0f, 0.0f});
    battle->AddObjToPlayerAliveList(hero);
    Pooled<Bullet> bolts(1);
    // Electric takes its bolts from the pool named EnemySpecAttrLeakage. With the bolts registered
    // under another kind it would find nothing to fire.
    bolts.In(BattleBufferManager::PreLoadObjectBufferType::EnemySpecAttrLeakage);
    // The draw that misses comes first. The single pooled bolt stays active once fired, so in the
    // reverse order the second case would count 1 instead of 0.
    for (double draw : {1.0, 0.0}) {
        Enemy* e = MakeEnemy(Type::FatCook);
        Spawn(*e, false, Rank::Rank1, {AT::Electric});
        e->isEndure = true;  // no hurt clip: the pipeline draws the hit roll, crit roll and damage only
        auto hit = std::make_shared<HitInfo>();
        hit->source = hero;
        hit->damage = MakeSection(1.0f, 1.0f);
        // The first three draws belong to the hit itself, and the fourth is the one compared with
        // the chance. Adding or removing a draw in the hit pipeline shifts this list.
        engine::Random::Script({0, 99, 0, draw, 0});
        e->OnHit(hit);
        EXPECT_EQ(bolts.Active(), draw == 0.0 ? 1 : 0) << "draw " << draw;
    }
    // The bolt carries 30 percent of the elite's hit: 50 * 0.3 = 15 at the upper end.
    EXPECT_FLOAT_EQ(bolts.At(0)->hitInfo->damage->right, 50.0f * 0.3f);
    EXPECT_EQ(bolts.At(0)->Layer(), GameLayer::BulletCollideEnemy);
    electric.probability = probability;
}

// The timer stands still as long as the betray list has an entry, and a null one is enough. Once
// the list is empty, a single tick starts it counting.
TEST_F(EnemyElite, ElegyWaitsWhileAnyHeroIsTurned) {
    Enemy* hero = MakeUnit(Clique::Player, 100);
    battle->m_playerBetrayList.push_back(nullptr);
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e, false, Rank::Rank1, {AT::Elegy});
    for (int i = 0; i < 10; ++i) Tick({e});
    // operator[] also yields 0 for a missing key, so this holds whether the timer is stopped or
    // has not been entered yet.
    EXPECT_FLOAT_EQ(e->m_specialAttrTimer[AT::Elegy], 0.0f);
    battle->m_playerBetrayList.clear();
    Tick({e});
    EXPECT_GT(e->m_specialAttrTimer[AT::Elegy], 0.0f);
    (void)hero;
}

// Attributes add their buffs to the HitInfo that GetHitInfo returns, not to the enemy's own
// record. If they wrote into the shared list, Grind's two buffs would grow to four and six over
// the three calls.
TEST_F(EnemyElite, OwnHitsCarryBuffsInACopysOwnListAndAFiredBuffIsNotCarriedLater) {
    Enemy* grind = MakeEnemy(Type::FatCook);
    Spawn(*grind, false, Rank::Rank1, {AT::Grind});
    for (int i = 0; i < 3; ++i) {
        auto hit = grind->GetHitInfo();
        ASSERT_TRUE(hit->buffs);
        ASSERT_EQ(hit->buffs->size(), 2u);
        EXPECT_EQ((*hit->buffs)[0]->affectType, Buff::AffectType::ReduceATK);
        EXPECT_EQ((*hit->buffs)[1]->affectType, Buff::AffectType::MoveSpeed);
    }
    Enemy* claw = MakeEnemy(Type::FatCook);
    Spawn(*claw, false, Rank::Rank1, {AT::PoisonClaw});
    // Keeping the pointer itself lets the end of the test tell two things apart: the record's list
    // was neither replaced by another one nor filled in place.
    const auto recordList = claw->hitInfo->buffs;
    engine::Random::Script({0, 0});  // fires
    auto first = claw->GetHitInfo();
    ASSERT_TRUE(first->buffs);
    ASSERT_EQ(first->buffs->size(), 1u);
    EXPECT_EQ((*first->buffs)[0]->affectType, Buff::AffectType::Poison);
    EXPECT_LT((*first->buffs)[0]->m_value, 0.0f);
    engine::Random::Script({99});  // does not fire
    auto second = claw->GetHitInfo();
    EXPECT_FALSE(second->buffs && !second->buffs->empty()) << "the poison stays with the first hit";
    EXPECT_EQ(claw->hitInfo->buffs, recordList);
    EXPECT_FALSE(recordList && !recordList->empty());
}

// ---- Auras ----

TEST_F(EnemyElite, AReinforcementEliteRaisesEveryEnemyAndOnlyTheOthersShowTheReceivedEffect) {
    Pooled<QelHalfStaticObject> ground(2), halo(2);
    ground.In(FX::Strong);
    halo.In(FX::Small_halo_B);
    Enemy* elite = MakeEnemy(Type::FatCook);
    Spawn(*elite, false, Rank::Rank1, {AT::Reinforcement});
    Enemy* plain = MakeEnemy(Type::FatCook);
    Spawn(*plain);
    Tick({elite, plain});
    EXPECT_FLOAT_EQ(plain->GetHitInfo()->damage->left, 13.0f);
    EXPECT_FLOAT_EQ(plain->GetHitInfo()->damage->right, 26.0f);
    EXPECT_FLOAT_EQ(elite->GetHitInfo()->damage->right, 56.0f) << "the carrier holds its own entry";
    EXPECT_TRUE(Shows(*plain, FX::Small_halo_B));
    EXPECT_FALSE(Shows(*elite, FX::Small_halo_B));
    EXPECT_TRUE(Shows(*elite, FX::Strong));
    // Two halos are available, so one active halo means that the carrier really took none, not
    // that the pool ran out.
    EXPECT_EQ(halo.Active(), 1);
    elite->OnDeath();
    // A carrier's death removes its entry from the registry, but each receiver corrects its own
    // values in its next Update. Until then the old raise still counts.
    EXPECT_FLOAT_EQ(plain->GetHitInfo()->damage->right, 26.0f) << "given back on the next update";
    Tick({plain});
    EXPECT_FLOAT_EQ(plain->GetHitInfo()->damage->left, 10.0f);
    EXPECT_FLOAT_EQ(plain->GetHitInfo()->damage->right, 20.0f);
    EXPECT_FALSE(Shows(*plain, FX::Small_halo_B));
}

// Each Dodge carrier adds 25 to everyone, itself included, so two make 50. The halo belongs to the
// kind and not to a single entry: it stays while one carrier lives and goes with the last.
TEST_F(EnemyElite, DodgeAurasStackAndUnstackAndARespawnedEnemyStartsAtZero) {
    Pooled<QelHalfStaticObject> ground(2), halo(2);
    ground.In(FX::Avoid);
    halo.In(FX::Small_halo_Y);
    Enemy* a = MakeEnemy(Type::FatCook);
    Enemy* b = MakeEnemy(Type::FatCook);
    Enemy* plain = MakeEnemy(Type::FatCook);
    Spawn(*a, false, Rank::Rank1, {AT::Dodge});
    Spawn(*b, false, Rank::Rank1, {AT::Dodge});
    Spawn(*plain);
    Tick({a, b, plain});
    EXPECT_EQ(plain->dodgeRate, 50);
    EXPECT_EQ(a->dodgeRate, 50);
    a->OnDeath();
    Tick({b, plain});
    EXPECT_EQ(plain->dodgeRate, 25);
    EXPECT_TRUE(Shows(*plain, FX::Small_halo_Y)) << "one entry is left";
    // Killed while holding the aura, then spawned again from the pool.
    plain->OnDeath();
    Spawn(*plain);
    // Read before any tick, so the zero comes from spawning itself. If the 25 held at death
    // survived, the aura picked up on the next tick would be added on top of it.
    EXPECT_EQ(plain->dodgeRate, 0);
    Tick({b, plain});
    EXPECT_EQ(plain->dodgeRate, 25);
    b->OnDeath();
    Tick({plain});
    EXPECT_EQ(plain->dodgeRate, 0);
    EXPECT_FALSE(Shows(*plain, FX::Small_halo_Y));
}

// The heal drops the fraction: 7.8 becomes 7, so the vampire goes from 100 to 107 and then to 114.
// HitResult is called directly on the enemy that dealt the hit, so no target and no scripted draws
// are needed.
TEST_F(EnemyElite, AVampireEliteIsHealedByEachHitResultOfTheEnemies) {
    Enemy* vampire = MakeEnemy(Type::FatCook);
    Spawn(*vampire, false, Rank::Rank1, {AT::Vampire});
    Enemy* plain = MakeEnemy(Type::FatCook);
    Spawn(*plain);
    Tick({vampire, plain});
    // Lowered well below the elite's 4000 so that the heal has room to show.
    vampire->Hp(100);
    HitResultInfo result;
    result.damage = 7.8f;
    plain->HitResult(result);
    EXPECT_EQ(vampire->Hp(), 107);
    vampire->HitResult(result);
    EXPECT_EQ(vampire->Hp(), 114) << "its own hits heal it too";
    const auto numbers = Numbers();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back().type, EffectNumber::EffectNumType::Heal);
    EXPECT_EQ(numbers.back().number, 7);
}

// The burst comes from the registry when another enemy dies near a hero, and the carrier's own
// death sets off none. The hero stands one unit away, inside its reach.
TEST_F(EnemyElite, ARifrigerateBurstFreezesHeroesNearOtherEnemiesDeathsOnly) {
    Enemy* hero = MakeUnit(Clique::Player, 100, "Models/NewCharacters/Mike", {1.0f, 0.0f, 0.0f});
    // A collider on the Player layer without a unit behind it. The burst has to log it and pass
    // over it; the hero must still be frozen with this object in range.
    engine::SceneObject* stray = engine::SceneObject::Create("Stray");
    stray->Layer(GameLayer::Player);
    stray->AddComponent<engine::SphereCollider>()->m_radius = 0.5f;
    stray->GetTransform().Position({0.0f, 0.0f, 1.0f});
    Enemy* elite = MakeEnemy(Type::FatCook);
    Spawn(*elite, false, Rank::Rank1, {AT::Rifrigerate});
    Enemy* plain = MakeEnemy(Type::FatCook);
    Spawn(*plain);
    engine::Transform* area = elite->GetTransform()->Find("BuffTriggerRifrigerate");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetObject().Layer(), GameLayer::BuffTrigger);
    ASSERT_NE(area->GetObject().GetComponent<BuffTrigger>(), nullptr);
    EXPECT_EQ(area->GetObject().GetComponent<BuffTrigger>()->affectType, Buff::AffectType::MoveSpeed);
    Tick({elite, plain});
    elite->OnDeath();
    EXPECT_NE(hero->GetCurrentAIState()->name, "Frozen") << "the carrier's own death";
    // The same carrier is spawned again to put its entry back into the registry, since its death
    // took it out.
    Spawn(*elite, false, Rank::Rank1, {AT::Rifrigerate});
    Tick({elite, plain});
    plain->OnDeath();
    EXPECT_EQ(hero->GetCurrentAIState()->name, "Frozen");
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<AIStateFrozen>(hero->GetAIState("Frozen"))->m_frozenTime, 2.0f);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "ERROR!!------activeObj is null! Stray"));
}

// The limit is strict: 10 leaves nothing and 9 drops the bomb. The elite stays alive through both
// rounds, and a fresh plain enemy dies in each.
TEST_F(EnemyElite, ADeadSpawnBombEliteLeavesAHealthBombAtOneDeathInTen) {
    Pooled<EnemyHealthBomb> bombs(2);
    bombs.In(FX::Health_Bomb);
    Enemy* elite = MakeEnemy(Type::FatCook);
    Spawn(*elite, false, Rank::Rank1, {AT::DeadSpawnBomb});
    for (double draw : {10.0, 9.0}) {
        Enemy* plain = MakeEnemy(Type::FatCook);
        Spawn(*plain);
        Tick({elite, plain});
        engine::Random::Script({draw});
        plain->OnDeath();
        EXPECT_EQ(bombs.Active(), draw == 9.0 ? 1 : 0) << "draw " << draw;
    }
    // The pool may hand out either object, so the active one is looked up rather than assumed.
    EnemyHealthBomb* bomb = bombs.At(0)->GetSceneObject()->ActiveSelf() ? bombs.At(0) : bombs.At(1);
    // The dying plain enemy hits for up to 20, and 20 * 2 = 40. The carrier's own 50 plays no
    // part.
    EXPECT_FLOAT_EQ(bomb->hitInfo->damage->right, 40.0f) << "twice the dying enemy's hit";
    EXPECT_EQ(battle->m_interactObjectList.back(), bomb);
    // The battle's interact list still points at the bomb, so it is disposed before the local pool
    // destroys it.
    battle->Dispose();
}

// Both attributes act during Spawn, without a tick. The partners come from the enemy buffers
// created here, one per type, and the count rises from the carrier's 1 to 3.
TEST_F(EnemyElite, TornadoesAndLifeLinkPartnersWithoutACurrentRoomStandAtTheCarrier) {
    Pooled<Tornado> tornadoes(3);
    tornadoes.In(FX::Tornado);
    BattleBufferManager::Instance()->CreateEnemyBufferByType(Type::Wrestler, 1);
    BattleBufferManager::Instance()->CreateEnemyBufferByType(Type::Haoke, 1);
    GameBattle::s_statics.enemyCount = 1;
    Enemy* e = MakeEnemy(Type::FatCook, {2.0f, 0.0f, -3.0f});
    Spawn(*e, false, Rank::Rank1, {AT::Tornado, AT::LifeLink});
    // Three tornadoes circling the carrier, hurting, on the item layer.
    EXPECT_EQ(tornadoes.Active(), 3);
    EXPECT_EQ(e->links[Defined::ObjectLinkType::Summon].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Tornado* t = tornadoes.At(i);
        EXPECT_EQ(t->m_aroundObj, e);
        // Damage is stored as a negative change of hit points, so the range runs from -30 to -20.
        EXPECT_LE(t->m_damage, -20.0f);
        EXPECT_GE(t->m_damage, -30.0f);
        EXPECT_EQ(t->Layer(), GameLayer::ActiveItem);
        EXPECT_FLOAT_EQ(t->GetSceneObject()->GetTransform().Position().z, -3.0f);
    }
    // The two partners share the carrier's life.
    const auto& shared = e->links[Defined::ObjectLinkType::ShareLife];
    ASSERT_EQ(shared.size(), 2u);
    auto* wrestler = dynamic_cast<Enemy*>(shared[0]);
    auto* haoke = dynamic_cast<Enemy*>(shared[1]);
    ASSERT_TRUE(wrestler && haoke);
    EXPECT_EQ(wrestler->enemyType, Type::Wrestler);
    EXPECT_EQ(haoke->enemyType, Type::Haoke);
    EXPECT_EQ(GameBattle::s_statics.enemyCount, 3);
    EXPECT_EQ(battle->GetComputerList().size(), 2u);
    for (Enemy* partner : {wrestler, haoke}) {
        EXPECT_EQ(partner->hpMax, e->hpMax);
        EXPECT_EQ(partner->eliteType, Rank::Rank1);
        EXPECT_FLOAT_EQ(partner->GetTransform()->Position().x, 2.0f);
    }
    // Every member of the group is linked to both others, not just to the carrier, so each list
    // holds two entries.
    EXPECT_EQ(haoke->links[Defined::ObjectLinkType::ShareLife].size(), 2u) << "the carrier and the wrestler";
    Enemy* attacker = MakeUnit(Clique::Player, 100);
    auto hit = std::make_shared<HitInfo>();
    hit->source = attacker;
    hit->damage = MakeSection(100.0f, 100.0f);
    e->isEndure = true;
    engine::Random::Script({0, 99, 0});
    e->OnHit(hit);
    EXPECT_LT(e->Hp(), e->hpMax);
    // The hit was dealt to the carrier alone. Equal values on the partners show that the loss was
    // passed along the ShareLife links.
    EXPECT_EQ(wrestler->Hp(), e->Hp());
    EXPECT_EQ(haoke->Hp(), e->Hp());
    // The carrier's death puts its tornadoes away.
    e->OnDeath();
    EXPECT_EQ(tornadoes.Active(), 0);
    battle->Dispose();
}

// From four units away Territory cuts a hit of 100 to 10, and RangeWeaken doubles it to 200.
TEST_F(EnemyElite, TerritoryAndRangeWeakenScaleThisHitOnThisEnemyOnly) {
    struct Case {
        AT attribute;
        float distance, damage;
    };
    Enemy* attacker = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {0.0f, 0.0f, 4.0f});
    for (const Case& c : {Case{AT::Territory, 4.0f, 10.0f}, Case{AT::RangeWeaken, 4.0f, 200.0f}}) {
        Enemy* e = MakeEnemy(Type::FatCook);
        Spawn(*e, false, Rank::Rank1, {c.attribute});
        e->isEndure = true;
        auto hit = std::make_shared<HitInfo>();
        hit->source = attacker;
        hit->damage = MakeSection(100.0f, 100.0f);
        // The damage section is kept by pointer so that the test can see whether the hit was given
        // another one. The hit may be applied to further targets, so the scaling has to work on a
        // copy and leave both the pointer and its 100 alone.
        const auto passed = hit->damage;
        const int before = e->Hp();
        engine::Random::Script({0, 99, 0});
        e->OnHit(hit);
        EXPECT_EQ(before - e->Hp(), static_cast<int>(c.damage)) << SpecialAttribute::Name(c.attribute);
        EXPECT_EQ(hit->damage, passed);
        EXPECT_FLOAT_EQ(hit->damage->left, 100.0f);
    }
}

TEST_F(EnemyElite, TimedKindsActOnTheirRecordsFrequencies) {
    struct Case {
        AT attribute;
        int seconds;  // the record's frequency
    };
    Pooled<Bullet> balls(8);
    balls.In(BattleBufferManager::PreLoadObjectBufferType::EnemySpecAttrFireBall);
    // Hellfire: eight fire balls 45 degrees apart every 6 s.
    Enemy* hellfire = MakeEnemy(Type::FatCook);
    Spawn(*hellfire, false, Rank::Rank1, {AT::Hellfire});
    // Twenty-nine ticks make 5.8 s, just short of the 6 s wait. Two more follow instead of one,
    // because adding up 0.2 in floating point may reach 6 a tick late.
    for (int i = 0; i < 29; ++i) Tick({hellfire});
    EXPECT_EQ(balls.Active(), 0);
    Tick({hellfire});
    Tick({hellfire});
    EXPECT_EQ(balls.Active(), 8);
    EXPECT_FLOAT_EQ(balls.At(0)->hitInfo->damage->right, 50.0f * 0.3f);
    // God: invulnerable for 3 s every 12 s.
    Enemy* god = MakeEnemy(Type::FatCook);
    Spawn(*god, false, Rank::Rank1, {AT::God});
    // 12 s are 60 ticks, with one more for rounding. The loop stops on the tick that grants the
    // time, so nearly all of the 3 s is still left.
    for (int i = 0; i < 61 && god->m_godTime <= 0.0f; ++i) Tick({god});
    EXPECT_GT(god->m_godTime, 2.5f);
    // Summon: five zombies and three zombie bombs wait to appear every 15 s, whatever the record counts.
    Enemy* summoner = MakeEnemy(Type::FatCook);
    Spawn(*summoner, false, Rank::Rank1, {AT::Summon});
    // 15 s are 75 ticks, again with one to spare. Stopping as soon as the list fills keeps a
    // second wave from being counted.
    for (int i = 0; i < 76 && GameBattle::s_statics.enemyWaitToVisibleList.empty(); ++i) Tick({summoner});
    const auto& waiting = GameBattle::s_statics.enemyWaitToVisibleList;
    ASSERT_EQ(waiting.size(), 8u);
    EXPECT_EQ(
        std::count_if(waiting.begin(), waiting.end(), [](const auto& w) { return w.type == Type::Zombie; }),
        5);
    EXPECT_EQ(waiting.back().type, Type::ZombieBomb);
    EXPECT_EQ(waiting.back().eliteType, Rank::None);
    EXPECT_TRUE(waiting.back().specialAttribute.empty());
}

// Strengthen adds the full elite amount, 4000 + 4000 = 8000, and raises the current hit points
// along with the maximum. Death undoes both attributes at once, without an update, unlike an aura
// held by another enemy.
TEST_F(EnemyElite, SetUpKindsChangeTheirValuesAndDeathUndoesThem) {
    Enemy* e = MakeEnemy(Type::FatCook);
    Spawn(*e, false, Rank::Rank1, {AT::Harden, AT::Strengthen});
    EXPECT_FLOAT_EQ(e->reduceDamage, 0.3f);
    EXPECT_EQ(e->hpMax, 8000) << "Strengthen adds its share of the elite hit points";
    EXPECT_EQ(e->Hp(), 8000);
    e->OnDeath();
    EXPECT_FLOAT_EQ(e->reduceDamage, 0.0f);
    EXPECT_EQ(e->hpMax, 4000);
    // Endure: a landed hit whose draw is at most the chance gives endurance for its duration.
    Enemy* attacker = MakeUnit(Clique::Player, 100);
    Enemy* endure = MakeEnemy(Type::FatCook);
    Spawn(*endure, false, Rank::Rank1, {AT::Endure});
    auto hit = std::make_shared<HitInfo>();
    hit->source = attacker;
    hit->damage = MakeSection(1.0f, 1.0f);
    // Rage is used here because isEndure is the very flag this part observes.
    endure->m_bRage = true;  // no hurt clip: the pipeline draws the hit roll, crit roll and damage only
    engine::Random::Script({0, 99, 0, 15});
    endure->OnHit(hit);
    EXPECT_TRUE(endure->isEndure);
    // Sixteen ticks make 3.2 s, just past the 3 s duration.
    for (int i = 0; i < 16; ++i) Tick({endure});
    EXPECT_FALSE(endure->isEndure) << "over after 3 s";
}

// AtkFrequency is a period, so a lower value means faster attacks: 2 becomes 2 / 1.5 = 1.33 s.
// Speed rises by a fifth, from 4 to 4.8, critical rate by 20 and critical damage by 0.25.
TEST_F(EnemyElite, ManiaAndRapidAurasChangeCriticalsAttackPeriodAndSpeedWhileHeld) {
    Enemy* mania = MakeEnemy(Type::FatCook);
    Enemy* rapid = MakeEnemy(Type::FatCook);
    Spawn(*mania, false, Rank::Rank1, {AT::Mania});
    Spawn(*rapid, false, Rank::Rank1, {AT::Rapid});
    Enemy* plain = MakeEnemy(Type::FatCook);
    Spawn(*plain);
    // Read after Spawn but before the first tick, while no aura has been applied, so these are the
    // values to return to.
    const float critRate = plain->hitInfo->critRate;
    const float critDamage = plain->hitInfo->critDamage;
    Tick({mania, rapid, plain});
    EXPECT_FLOAT_EQ(plain->hitInfo->critRate, critRate + 20.0f);
    EXPECT_FLOAT_EQ(plain->hitInfo->critDamage, critDamage + 0.5f * 0.5f);
    EXPECT_NEAR(plain->AtkFrequency(), 2.0f - 2.0f * (1.0f - 1.0f / 1.5f), 1e-5);
    EXPECT_NEAR(plain->MoveSpeed(), 4.0f + 4.0f * 0.2f, 1e-5);
    mania->OnDeath();
    rapid->OnDeath();
    Tick({plain});
    EXPECT_FLOAT_EQ(plain->hitInfo->critRate, critRate);
    EXPECT_FLOAT_EQ(plain->hitInfo->critDamage, critDamage);
    EXPECT_NEAR(plain->AtkFrequency(), 2.0f, 1e-5);
    EXPECT_NEAR(plain->MoveSpeed(), 4.0f, 1e-5);
}
