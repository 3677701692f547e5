// The common damage pipeline: rolls, reactions, special hits, deaths and the damage formula. Every roll
// is scripted, in the order the pipeline draws: hit roll, crit roll, damage value, then (as present)
// the nova, freeze, knock-back and stun draws.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle_ui/BattleUIEvent.h"
#include "combat/AIStateDeath.h"
#include "combat/AIStateFrozen.h"
#include "combat/AIStateRepel.h"
#include "combat/AIStateStun.h"
#include "engine/core/Random.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using Special = Defined::SPECIAL_HIT_TYPE;

namespace {

// An attacker that counts the results reported to it.
class Reporter : public Enemy {
public:
    // Counts and keeps a copy of the result without passing it on to Enemy, so nothing but the
    // report itself is seen here.
    void HitResult(const HitResultInfo& result) override {
        ++reports;
        last = result;
    }
    int reports = 0;
    HitResultInfo last;
};

// Lower and upper bound are the same, so each range allows one value. The damage value is drawn
// all the same and needs its place in a script. OnHit may also use up entries of the record, which
// matters when a test hits twice with it.
std::shared_ptr<HitInfo> MakeHit(QelActiveObject* source, float damage, float repel = 0.0f) {
    auto hit = std::make_shared<HitInfo>();
    hit->source = source;
    hit->damage = MakeSection(damage, damage);
    hit->repelDistance = MakeSection(repel, repel);
    hit->repelDirection = {0.0f, 0.0f, 1.0f};
    return hit;
}

// The probability is compared with a roll from 0 to 99, so 100 always succeeds. The param is used
// by the nova, as the extra share of damage on a frozen unit.
std::shared_ptr<SpecialHitInfo> Special_(float time, int probability, bool disposable = false,
                                         float param = 0.0f) {
    auto s = std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), time, disposable);
    s->specialHitProbability = probability;
    s->specialHitParam = param;
    return s;
}

class DamagePipeline : public qeltest::BattleFixture {
protected:
    // The attacker is on the Player side and targets are mostly made for the Computer, because a
    // hit within one side deals no damage. Tests that need another pairing change the attacker's
    // clique.
    void SetUp() override {
        StartBattle();
        attacker = MakeUnit<Reporter>(Clique::Player, 100);
    }
    Reporter* attacker = nullptr;
};

}  // namespace

// The chance is the hit rate less the dodge rate, and a roll below it lands. A skill hit skips the
// comparison.
TEST_F(DamagePipeline, TheHitRollAgainstDodgeAndSkillHitsThatNeverMiss) {
    struct Case {
        const char* what;
        int hitRate, dodge;
        bool skill;
        double roll;
        bool lands;
    };
    // 100 - 30 = 70, so 69 lands and 70 does not. 20 - 30 = -10 is below every roll; both rates
    // are unsigned, so a difference kept unsigned would turn this into a huge chance.
    const Case cases[] = {
        {"69 of 100-30 hits", 100, 30, false, 69, true},
        {"70 of 100-30 misses", 100, 30, false, 70, false},
        {"20-30 never hits", 20, 30, false, 0, false},
        {"a skill hit always lands", 20, 30, true, 99, true},
    };
    for (const Case& c : cases) {
        Enemy* target = MakeUnit(Clique::Computer, 100);
        target->dodgeRate = static_cast<std::uint16_t>(c.dodge);
        auto hit = MakeHit(attacker, 10.0f);
        hit->hitRate = static_cast<std::uint16_t>(c.hitRate);
        hit->bSkill = c.skill;
        // The attacker is shared by all cases, so its reports are compared with the count before
        // the hit.
        const int reportsBefore = attacker->reports;
        engine::Random::Script({c.roll, 99, 10, 0});
        HitResultInfo result = target->OnHit(hit);
        // A miss uses only the first roll; the rest must not be left for the next case.
        engine::Random::ClearScript();
        EXPECT_EQ(result.isHit, c.lands) << c.what;
        EXPECT_EQ(target->Hp(), c.lands ? 90 : 100) << c.what;
        // Misses go unreported and show "Miss".
        EXPECT_EQ(attacker->reports - reportsBefore, c.lands ? 1 : 0) << c.what;
        EXPECT_EQ(Numbers().back().type,
                  c.lands ? EffectNumber::EffectNumType::Damge : EffectNumber::EffectNumType::Miss)
            << c.what;
    }
}

// Rage takes away the knock-back of a normal hit, but not its damage or its report. A skill hit
// still pushes the unit.
TEST_F(DamagePipeline, RageStopsTheStaggerOfNormalHitsOnly) {
    Enemy* target = MakeUnit(Clique::Computer, 100);
    target->m_bRage = true;
    // No knock-back value is scripted, although the hit carries a distance of 2: a raging unit
    // does not get as far as that draw.
    engine::Random::Script({0, 99, 10});
    target->OnHit(MakeHit(attacker, 10.0f, 2.0f));
    EXPECT_EQ(target->GetCurrentAIState()->name, "Idle");
    EXPECT_EQ(target->Hp(), 90);
    EXPECT_EQ(attacker->reports, 1);

    auto skill = MakeHit(attacker, 10.0f, 2.0f);
    skill->bSkill = true;
    // The fourth value is the knock-back distance, drawn this time because the hit is a skill.
    engine::Random::Script({0, 99, 10, 2});
    target->OnHit(skill);
    EXPECT_EQ(target->GetCurrentAIState()->name, "Repel");
}

TEST_F(DamagePipeline, ALandedHitWithoutDamageStillCarriesItsEffects) {
    struct Case {
        const char* what;
        Clique attackerSide;
        float damage;
        float expectedDamage;
    };
    // The results differ on purpose: 0 is a real damage of nothing, while -1 says that damage does
    // not apply between units of one side. In both cases the hit has landed, so buffs, knock-back
    // and stun go on.
    const Case cases[] = {{"a 0-0 range", Clique::Player, 0.0f, 0.0f},
                          {"the same side", Clique::Computer, 50.0f, -1.0f}};
    for (const Case& c : cases) {
        attacker->clique = c.attackerSide;
        Enemy* target = MakeUnit(Clique::Computer, 100);
        auto hit = MakeHit(attacker, c.damage, 2.0f);
        hit->buffs->push_back(std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.3f, 0.0f, 5.0f));
        hit->AddSpecialHit(Special::STUN, Special_(1.5f, 100));
        // Compared after the hit, as neither case may show a number, not even a 0.
        const std::size_t numbersBefore = Numbers().size();
        // Hit roll, crit roll and damage value (none for the same side), knock-back, stun.
        if (c.attackerSide == Clique::Player)
            engine::Random::Script({0, 99, c.damage, 2, 0});
        else
            engine::Random::Script({0, 2, 0});
        HitResultInfo result = target->OnHit(hit);
        EXPECT_FLOAT_EQ(result.damage, c.expectedDamage) << c.what;
        EXPECT_EQ(target->Hp(), 100) << c.what;
        EXPECT_EQ(Numbers().size(), numbersBefore) << c.what;
        EXPECT_TRUE(target->GetBuffManager()->HasBuff(Buff::AffectType::MoveSpeed)) << c.what;
        EXPECT_EQ(target->GetCurrentAIState()->name, "Repel") << c.what;
        // The knock-back is the current state and the stun waits as the one to follow, so both
        // effects of one hit are kept.
        ASSERT_NE(target->AutoNextState(), nullptr) << c.what;
        EXPECT_EQ(target->AutoNextState()->name, "Stun") << c.what;
    }
}

TEST_F(DamagePipeline, ADisposableFreezeIsUsedUpOnTheRecordItCameWith) {
    Enemy* first = MakeUnit(Clique::Computer, 100);
    Enemy* second = MakeUnit(Clique::Computer, 100);
    // One record serves both hits, as with a shot that strikes two units. The first success takes
    // the freeze out of it.
    auto hit = MakeHit(attacker, 10.0f);
    hit->AddSpecialHit(Special::FROZEN, Special_(3.0f, 100, true));

    engine::Random::Script({0, 99, 10, 0});
    first->OnHit(hit);
    EXPECT_EQ(first->GetCurrentAIState()->name, "Frozen");
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<AIStateFrozen>(first->GetAIState("Frozen"))->m_frozenTime,
                    3.0f);
    EXPECT_EQ(hit->specialHit.count(Special::FROZEN), 0u);

    // The same rolls as before, but the entry is gone, so the last value no longer decides a
    // freeze and the second unit is only hurt.
    engine::Random::Script({0, 99, 10, 0});
    second->OnHit(hit);
    EXPECT_EQ(second->GetCurrentAIState()->name, "Idle");
}

TEST_F(DamagePipeline, AStunFollowsAKnockBackByItsChanceAndIsAlwaysQueuedWithout) {
    struct Case {
        float repel;
        double stunRoll;
        bool queued;
    };
    // With a knock-back the roll has to be below 30: 29 queues the stun and 30 does not. Without
    // one, even 99 queues it.
    for (Case c : {Case{2.0f, 29, true}, Case{2.0f, 30, false}, Case{0.0f, 99, true}}) {
        Enemy* target = MakeUnit(Clique::Computer, 100);
        auto hit = MakeHit(attacker, 10.0f, c.repel);
        hit->AddSpecialHit(Special::STUN, Special_(2.0f, 30));
        engine::Random::Script({0, 99, 10, c.repel, c.stunRoll});
        target->OnHit(hit);
        engine::Random::ClearScript();
        EXPECT_EQ(target->AutoNextState() != nullptr, c.queued) << c.repel << " " << c.stunRoll;
        // A queued stun is not yet the current state: the unit without a knock-back is still in
        // Idle right after the hit.
        EXPECT_EQ(target->GetCurrentAIState()->name, c.repel > 0.0f ? "Repel" : "Idle");
    }
}

TEST_F(DamagePipeline, BetrayedAndViolentKills) {
    // A charmed hero is handed back instead of dying.
    Enemy* charmed = MakeUnit(Clique::Computer, 10);
    // The flag and the Confuse buff together make a unit that was won over from the other side.
    // The hit would take 50 from its 10 health; instead of dying it loses the buff.
    charmed->isBetray = true;
    charmed->GetBuffManager()->AddBuff(std::make_shared<Buff>(Buff::AffectType::Confuse, 1.0f, 0.0f, -1.0f),
                                       -1);
    engine::Random::Script({0, 99, 50, 0});
    charmed->OnHit(MakeHit(attacker, 50.0f));
    EXPECT_FALSE(charmed->GetBuffManager()->HasBuff(Buff::AffectType::Confuse));
    EXPECT_EQ(charmed->GetCurrentAIState()->name, "Idle");
    // Being handed back is no kill and no hit result, so the attacker hears nothing. The count of
    // 1 after the next kill relies on this.
    EXPECT_EQ(attacker->reports, 0);

    // A violent kill falls three times as long.
    Enemy* victim = MakeUnit(Clique::Computer, 10);
    auto hit = MakeHit(attacker, 50.0f, 2.0f);
    hit->bViolent = true;
    // The violent fall lasts 0.2 x 3 = 0.6 s. Its speed is the distance over the longer time, 2 /
    // 0.6, about 3.33, so the body still travels 2.
    hit->repelTime = 0.2f;
    engine::Random::Script({0, 99, 50, 2});
    victim->OnHit(hit);
    auto death = std::dynamic_pointer_cast<AIStateDeath>(victim->GetCurrentAIState());
    // The cast gives null if the unit is in any state but death, so this check guards the reads
    // that follow.
    ASSERT_NE(death, nullptr);
    EXPECT_TRUE(death->bViolent);
    EXPECT_FLOAT_EQ(death->m_time, 0.6f);
    EXPECT_FLOAT_EQ(death->m_speed, 2.0f / 0.6f);
    EXPECT_EQ(attacker->reports, 1);
}

TEST_F(DamagePipeline, AFrozenNovaOnAFrozenUnitAndExacerbateThatDoesNotCompound) {
    Enemy* frozen = MakeUnit(Clique::Computer, 1000);
    // The nova adds damage only to a unit that is already frozen, so the state is entered by hand
    // before the hit.
    frozen->SwitchFSM(frozen->GetAIState("Frozen"));
    auto nova = MakeHit(attacker, 100.0f);
    nova->AddSpecialHit(Special::FROZEN_NOVA, Special_(1.0f, 100, false, 0.5f));
    // Hit, crit, damage, nova roll, then the freeze roll of the nova entry (fails: 100 is not below 100).
    engine::Random::Script({0, 99, 100, 0, 100, 0});
    // The param of 0.5 adds half of the damage: 100 x 1.5 = 150.
    EXPECT_FLOAT_EQ(frozen->OnHit(nova).damage, 150.0f);

    Enemy* weak = MakeUnit(Clique::Computer, 1000);
    weak->GetBuffManager()->AddBuff(std::make_shared<Buff>(Buff::AffectType::Exacerbate, 2.0f, 0.0f, -1.0f),
                                    -1);
    auto hit = MakeHit(attacker, 10.0f);
    // The same record hits twice. Had the factor of 2 been written into its range, the second hit
    // would start from 20 instead of 10.
    for (int i = 0; i < 2; ++i) {
        // The damage value is 20 because the draw is made from the doubled range, not from the
        // record's 10.
        engine::Random::Script({0, 99, 20, 0});
        EXPECT_FLOAT_EQ(weak->OnHit(hit).damage, 20.0f);
    }
    EXPECT_FLOAT_EQ(hit->damage->left, 10.0f);  // the attacker's record is untouched
}

// Calls the formula directly, without the rest of the pipeline, so the scripts hold no hit roll.
TEST_F(DamagePipeline, TheDamageFormulaWithTheHandicapAndCrits) {
    battle->combatAffectPercentDamage = 0.2f;
    struct Case {
        Clique side;
        int expected;
    };
    // 100 raised by the target's addDamage of 0.1 is 110. The handicap of 0.2 takes a fifth off
    // for a Computer target, 110 x 0.8 = 88, adds a fifth for a Player one, 110 x 1.2 = 132, and
    // leaves a neutral one at 110.
    for (Case c : {Case{Clique::Computer, 88}, Case{Clique::Player, 132}, Case{Clique::Neutral, 110}}) {
        Enemy* target = MakeUnit(Clique::Computer, 1000);
        target->clique = c.side;
        target->addDamage = 0.1f;
        // Keeps the two on different sides in every case; on the same side the answer would be -1,
        // not a damage.
        attacker->clique = c.side == Clique::Neutral ? Clique::Player : Clique::Neutral;
        engine::Random::Script({99, 100});
        EXPECT_FLOAT_EQ(target->GetHitDamage(*MakeHit(attacker, 100.0f)).damage,
                        static_cast<float>(c.expected));
    }
    Enemy* target = MakeUnit(Clique::Computer, 1000);
    attacker->clique = Clique::Player;
    // Switched off, so that the crit below is seen without the handicap.
    battle->combatAffectPercentDamage = 0.0f;
    auto crit = MakeHit(attacker, 100.0f);
    crit->critRate = 50.0f;
    crit->critDamage = 333.0f;
    // 49 is below the crit rate of 50, so the hit is critical and comes to 333 instead of the 100
    // in its range.
    engine::Random::Script({49});
    HitResultInfo result = target->GetHitDamage(*crit);
    EXPECT_TRUE(result.isCirt);
    EXPECT_FLOAT_EQ(result.damage, 333.0f);
}

// One unit ignores hits for a time and the other ignores skill hits only. No rolls are scripted,
// since the outcome must not depend on them. Unlike a miss, an ignored hit is reported.
TEST_F(DamagePipeline, IgnoredHitsAreReportedAndChangeNothing) {
    Enemy* god = MakeUnit(Clique::Computer, 100);
    god->SetGodTime(1.0f);
    Enemy* immune = MakeUnit(Clique::Computer, 100);
    immune->isIgnoreSkillDamage = true;
    auto skill = MakeHit(attacker, 10.0f);
    skill->bSkill = true;
    god->OnHit(MakeHit(attacker, 10.0f));
    immune->OnHit(skill);
    EXPECT_EQ(god->Hp(), 100);
    EXPECT_EQ(immune->Hp(), 100);
    EXPECT_EQ(attacker->reports, 2);
    // Looks at the latest number only, which belongs to the second unit.
    EXPECT_EQ(Numbers().back().type, EffectNumber::EffectNumType::Ignore);
}

TEST_F(DamagePipeline, TheControlledHerosHitOnAnEliteShowsItInTheTargetPanel) {
    Player* hero = MakeUnit<Player>(Clique::Player, 100);
    // Marks the hero the player steers. The fixture's attacker is not used here, because the panel
    // follows the hits of this one.
    hero->m_bCurrentController = true;
    engine::SceneObject* panel = engine::SceneObject::Create("Panel_Target");
    auto* event = panel->AddComponent<BattleUIEvent>();
    // Hidden at the start, so that its being active later is the work of the hit.
    panel->SetActive(false);
    battle->m_UITargetPanel = panel;
    struct Case {
        Enemy::EnemyEliteType rank;
        bool shown;
    };
    // The plain enemy has to come first: nothing hides the panel between the cases, so after the
    // elite it would still be showing.
    for (Case c : {Case{Enemy::EnemyEliteType::None, false}, Case{Enemy::EnemyEliteType::Rank2, true}}) {
        Enemy* target = MakeUnit(Clique::Computer, 100);
        target->eliteType = c.rank;
        engine::Random::Script({0, 99, 10, 0});
        target->OnHit(MakeHit(hero, 10.0f));
        // The hero locks on to whatever it hit, elite or not; only the panel depends on the rank.
        EXPECT_EQ(hero->lockedTarget, target);
        EXPECT_EQ(battle->UIVisableTarget == target, c.shown);
        EXPECT_EQ(event->m_target == target, c.shown);
        EXPECT_EQ(panel->ActiveSelf(), c.shown);
    }
}
