// The area skills in a battle: Lili's heal and shield, Eva's pollution and her shots' damage mark,
// Halbrecht's frost hits and nova, Bourne's volley ticks, Mike's bat swing.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/HeroKindFixture.h"
#include "characters/PlayerCharacters.h"
#include "combat/AIStateFrozen.h"
#include "combat/Buff.h"
#include "combat/Weapon.h"
#include "data/HeroSkill.h"

using namespace VornQel;
using qeltest::HeroKindFixture;
using CT = Player::CharacterType;
using Kind = Buff::AffectType;

namespace {

// A gun without model or bullets whose two extra values the hero kinds read.
class PlainGun : public Weapon {
public:
    // Eva takes extra0 as the seconds and extra1 as the strength of her damage mark; Halbrecht
    // takes them as the freeze chance in percent and the freeze time. The clip starts full.
    PlainGun(float extra0, float extra1) {
        attribute.extra[0] = extra0;
        attribute.extra[1] = extra1;
        attribute.clip = 30;
        bulletCount = 30;
    }
};

// Adds two helpers to the hero fixture: one looks a buff up by its kind, the other steps frames
// until a skill is over. Frames run at 30 a second, so the frame counts in these tests are seconds
// times 30.
class HeroAreaSkillsTest : public HeroKindFixture {
protected:
    // Gives null both for a unit without a buff manager and for one that lacks the buff, so a test
    // can check absence without touching the manager.
    static std::shared_ptr<Buff> BuffOf(QelActiveObject* unit, Kind kind) {
        IBuffManager* buffs = unit->GetBuffManager();
        return buffs && buffs->HasBuff(kind) ? buffs->GetBuff(kind) : nullptr;
    }
    // Frames until the hero leaves its skill state (at most the count); the frames taken.
    int UntilSkillEnds(Player* hero, int most = 300) {
        for (int i = 1; i <= most; ++i) {
            Frames();
            if (Current(hero) != "Skill") return i;
        }
        // A skill still running at the limit returns the same number as one ending on the last
        // frame, so a test that cares checks the state afterwards.
        return most;
    }
};

}  // namespace

// Who is alive is decided twice, once when the heal is handed out and again when the shield is.
// The four heroes cover this: the caster, one alive throughout, one who falls in between and one
// dead from the start.
TEST_F(HeroAreaSkillsTest, LiliHealsTheLivingAndShieldsThoseStillAliveAtTheEnd) {
    Player* lili = Hero(CT::Lili);
    Player* hurt = Hero(CT::Mike);
    Player* fallsDuring = Hero(CT::Mike);
    Player* dead = Hero(CT::Mike);
    for (Player* p : {lili, hurt, fallsDuring}) p->Hp(200);
    dead->Hp(0);
    lili->UseSkill(0);
    ASSERT_EQ(Current(lili), "Skill");
    // A heal of 10 % of the hp plus the record's flat 50 every second for 5 s, for the living only.
    for (Player* p : {lili, hurt, fallsDuring}) {
        std::shared_ptr<Buff> heal = BuffOf(p, Kind::SkillAddHp);
        ASSERT_NE(heal, nullptr);
        EXPECT_FLOAT_EQ(heal->m_value, 0.1f);
        EXPECT_FLOAT_EQ(heal->m_extraValue, 50.0f);
        EXPECT_FLOAT_EQ(heal->m_interal, 1.0f);
        EXPECT_FLOAT_EQ(heal->m_time, 5.0f);
        EXPECT_EQ(heal->m_calcType, Buff::CalcType::Percentage);
    }
    EXPECT_EQ(BuffOf(dead, Kind::SkillAddHp), nullptr);
    // 31 frames are just over the 1 s interval, so one tick has come and the second is far off.
    Frames(31);  // the first tick
    // The 100 is a tenth of the full 1000 hp, not of the 200 left, which would give 20.
    EXPECT_EQ(hurt->Hp(), 200 + 100 + 50);
    EXPECT_EQ(dead->Hp(), 0);
    // He falls after receiving the heal and before the skill ends, so he must miss the shield
    // although he was healed.
    fallsDuring->Hp(0);
    UntilSkillEnds(lili);
    // At the end a damage reduction of the record's 0.2 for the heal's time, for those still alive.
    for (Player* p : {lili, hurt}) {
        std::shared_ptr<Buff> shield = BuffOf(p, Kind::ReduceDamage);
        ASSERT_NE(shield, nullptr);
        EXPECT_FLOAT_EQ(shield->m_value, 0.2f);
        EXPECT_FLOAT_EQ(shield->m_time, 5.0f);
        EXPECT_EQ(shield->m_calcType, Buff::CalcType::General);
    }
    EXPECT_EQ(BuffOf(fallsDuring, Kind::ReduceDamage), nullptr);
    EXPECT_EQ(BuffOf(dead, Kind::ReduceDamage), nullptr);
}

// Runs the skill once from each side, because the opponents are chosen by Eva's own side: as a
// computer unit she must debuff the hero and spare the walker.
TEST_F(HeroAreaSkillsTest, EvaPollutesEveryOpponentForItsTimeAndTheDebuffsWearOff) {
    struct Case {
        Clique evaSide;
    };
    for (const Case& c : {Case{Clique::Player}, Case{Clique::Computer}}) {
        SCOPED_TRACE(c.evaSide == Clique::Player ? "player side" : "computer side");
        Player* eva = Hero(CT::Eva, {}, c.evaSide);
        Player* hero = Hero(CT::Mike, {20, 0, 0});
        Enemy* foe = Foe({-20, 0, 0});
        QelActiveObject* target = c.evaSide == Clique::Player ? static_cast<QelActiveObject*>(foe) : hero;
        QelActiveObject* friendly = c.evaSide == Clique::Player ? static_cast<QelActiveObject*>(hero) : foe;
        auto* unit = dynamic_cast<Character*>(target);
        // The base speed and the current speed are both set to 5, so the 20 % slow reads exactly 4
        // and its end brings back exactly 5.
        unit->baseAttribute.moveSpeed = 5.0f;
        unit->MoveSpeed(5.0f);
        eva->UseSkill(0);
        // The record's first phase: 20 % slower, 10 % less sure, 15 % weaker, for 4 s.
        struct Want {
            Kind kind;
            float value;
        };
        for (const Want& w :
             {Want{Kind::MoveSpeed, -0.2f}, Want{Kind::HitRate, -0.1f}, Want{Kind::AddATK, -0.15f}}) {
            std::shared_ptr<Buff> b = BuffOf(target, w.kind);
            ASSERT_NE(b, nullptr) << static_cast<int>(w.kind);
            EXPECT_FLOAT_EQ(b->m_value, w.value);
            EXPECT_FLOAT_EQ(b->m_time, 4.0f);
            EXPECT_FLOAT_EQ(b->m_interal, 4.0f);
            EXPECT_EQ(b->m_calcType, Buff::CalcType::Percentage);
            EXPECT_EQ(BuffOf(friendly, w.kind), nullptr);
        }
        std::shared_ptr<Buff> slow = BuffOf(target, Kind::MoveSpeed);
        EXPECT_EQ(slow->effect, Defined::EFFECT_TYPE::Eva_Pollution);
        EXPECT_EQ(slow->effect_bindTransform.Get(), target->m_effectPointUpHead.Get());
        EXPECT_FLOAT_EQ(unit->MoveSpeed(), 4.0f);
        // 123 frames are 4.1 s, just past the debuffs' 4 s.
        Frames(4 * 30 + 3);
        EXPECT_EQ(BuffOf(target, Kind::MoveSpeed), nullptr);
        EXPECT_FLOAT_EQ(unit->MoveSpeed(), 5.0f);
        for (Player* p : {eva, hero}) battle->RemoveObjFromPlayerList(p);
        battle->RemoveObjFromComputerList(foe);
        // Eva stands in a different list in each round, so she is taken out of both; units left
        // behind would be opponents in the next round.
        battle->RemoveObjFromComputerList(eva);
    }
}

TEST_F(HeroAreaSkillsTest, EvasShotsMarkTheirTargetsWithOneDamageBuff) {
    Player* eva = Hero(CT::Eva);
    eva->AddWeapon(0, std::make_unique<PlainGun>(3.0f, 0.25f));
    eva->UseWeapon(0);
    // Activating the gun must not stack a second mark on the hit record, or each shot would carry
    // the damage buff twice; the count below has to stay at 1.
    eva->UseWeapon(0);  // a revival activates it again
    int marks = 0;
    for (const auto& b : *eva->hitInfo->buffs)
        if (b && b->affectType == Kind::AddDamage) {
            ++marks;
            EXPECT_FLOAT_EQ(b->m_value, 0.25f);
            EXPECT_FLOAT_EQ(b->m_time, 3.0f);
            EXPECT_EQ(b->m_calcType, Buff::CalcType::Percentage);
        }
    EXPECT_EQ(marks, 1);
    // What her shot hands a target.
    Enemy* foe = Foe({0, 0, 5});
    // Goes through GetHitInfo, as a real shot does, to show that the mark travels from her record
    // to the unit hit.
    foe->OnHit(eva->GetHitInfo());
    ASSERT_NE(BuffOf(foe, Kind::AddDamage), nullptr);
}

// Checks two separate sources of ice: the chance that the gun's extra values put on his hit
// record, and the skill's nova. The foes at 9 and 11 units bracket the nova's radius, and the
// friend at 2 units is well inside it but on his side.
TEST_F(HeroAreaSkillsTest, HalbrechtsHitsMayFreezeAndHisNovaFreezesTheOtherSideAround) {
    auto* halbrecht = dynamic_cast<PlayerCharacterHalbrecht*>(Hero(CT::Halbrecht));
    halbrecht->AddWeapon(0, std::make_unique<PlainGun>(30.7f, 1.5f));
    halbrecht->UseWeapon(0);
    std::shared_ptr<SpecialHitInfo> frost =
        halbrecht->hitInfo->specialHit[Defined::SPECIAL_HIT_TYPE::FROZEN_NOVA];
    ASSERT_NE(frost, nullptr);
    // The chance is a whole number, so the gun's 30.7 is cut to 30.
    EXPECT_EQ(frost->specialHitProbability, 30);
    EXPECT_FLOAT_EQ(frost->time, 1.5f);
    EXPECT_FLOAT_EQ(frost->specialHitParam, 0.15f);
    EXPECT_FALSE(frost->disposable);

    Enemy* near = Foe({0, 0, 9});
    Enemy* far = Foe({0, 0, 11});
    Player* friendHero = Hero(CT::Mike, {2, 0, 0});
    halbrecht->UseSkill(0);
    EXPECT_TRUE(halbrecht->m_frozenFistEffect->ActiveSelf());
    // 15 frames are 0.5 s, before the nova; the 5 after them make 0.67 s, just past it.
    Frames(15);  // the nova leaves at 0.6 s
    EXPECT_FALSE(near->m_bFrozen);
    Frames(5);
    EXPECT_TRUE(near->m_bFrozen);
    EXPECT_LT(near->Hp(), 100000);
    EXPECT_FALSE(far->m_bFrozen);
    EXPECT_FALSE(friendHero->m_bFrozen);
    EXPECT_FALSE(halbrecht->m_frozenFistEffect->ActiveSelf());
    // The record's 2.5 s of ice.
    auto frozen = std::dynamic_pointer_cast<AIStateFrozen>(near->GetCurrentAIState());
    // The cast finds nothing unless the foe's current state really is the frozen one, so this also
    // guards the read of its time.
    ASSERT_NE(frozen, nullptr);
    EXPECT_FLOAT_EQ(frozen->m_frozenTime, 2.5f);
}

// Both units stand 4 units from Halbrecht, so distance cannot explain the difference: the side
// alone decides who freezes.
TEST_F(HeroAreaSkillsTest, AComputerSideNovaFreezesTheHeroesNotItsOwnSide) {
    Player* halbrecht = Hero(CT::Halbrecht, {}, Clique::Computer);
    Player* hero = Hero(CT::Mike, {0, 0, 4});
    Enemy* sameSide = Foe({0, 0, -4});
    halbrecht->UseSkill(0);
    Frames(20);
    EXPECT_TRUE(hero->m_bFrozen);
    EXPECT_FALSE(sameSide->m_bFrozen);
}

// The ticks are found by watching the foe's hp frame by frame, as a drop means one tick. They come
// ten frames apart, so two never fall into the same frame and get counted as one.
TEST_F(HeroAreaSkillsTest, BourneTicksEightTimesAndOnlyTheLastRepelsAndSlows) {
    Player* bourne = Hero(CT::Bourne);
    Enemy* foe = Foe({0, 0, 2});
    Enemy* outside = Foe({0, 0, 4});
    bourne->UseSkill(0);
    int ticks = 0;
    int lastHp = foe->Hp();
    float at = 0.0f;
    std::vector<float> times;
    for (int frame = 1; frame <= 100 && Current(bourne) == "Skill"; ++frame) {
        Frames();
        at += kFrame;
        // Frames without damage are skipped, so the checks below run right after a tick, while its
        // buff and state are fresh.
        if (foe->Hp() == lastHp) continue;
        lastHp = foe->Hp();
        ++ticks;
        times.push_back(at);
        std::shared_ptr<Buff> slow = BuffOf(foe, Kind::MoveSpeed);
        ASSERT_NE(slow, nullptr);
        if (ticks < 8) {
            // The first seven ticks do leave a slow buff, but with the value 0; the eighth turns
            // it into the real one.
            EXPECT_FLOAT_EQ(slow->m_value, 0.0f) << "tick " << ticks;
            EXPECT_NE(Current(reinterpret_cast<Player*>(foe)), "Repel") << "tick " << ticks;
        } else {
            EXPECT_FLOAT_EQ(slow->m_value, 0.4f);
            EXPECT_FLOAT_EQ(slow->m_time, 5.0f);
            EXPECT_EQ(foe->GetCurrentAIState()->name, "Repel");
        }
    }
    EXPECT_EQ(ticks, 8);
    ASSERT_EQ(times.size(), 8u);
    // Tick n is due at n/3 s: the first at 0.33 s, the eighth at 2.67 s. One frame of tolerance
    // covers the rounding to whole frames.
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], static_cast<float>(i + 1) / 3.0f, kFrame) << "tick " << i + 1;
    EXPECT_EQ(outside->Hp(), 100000);
    EXPECT_EQ(Current(bourne), "Idle");
    // The time stops adding up once the skill state is left, so this is the length of the whole
    // skill, a third of a second beyond the last tick.
    EXPECT_NEAR(at, 3.0f, 2 * kFrame);
}

TEST_F(HeroAreaSkillsTest, MikesBatHitsOnlyWhileItsClipHoldsTheBatOnAndHeKeepsWalking) {
    Player* mike = Hero(CT::Mike);
    Control(mike);
    auto* kind = dynamic_cast<PlayerCharacterMike*>(mike);
    Enemy* foe = Foe({0, 0, 1});
    mike->UseSkill(0);
    ASSERT_EQ(Current(mike), "Skill");
    // Unlike the charges and the beam, which are checked for handing input back, the swing must
    // not lock it at all: the child state below lets him walk while he swings.
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    ASSERT_NE(mike->GetCurrentAIState()->ChildState(), nullptr);
    EXPECT_EQ(mike->GetCurrentAIState()->ChildState()->name, "LowerMove");
    EXPECT_TRUE(kind->m_bat->ActiveSelf());
    // Seven frames are 0.23 s, before the volumes come on; six more make 0.43 s, when the blow
    // must have landed.
    Frames(7);  // the bat's volumes come on at 0.3 s
    EXPECT_EQ(foe->Hp(), 100000);
    Frames(6);
    EXPECT_LT(foe->Hp(), 100000);
    // The record's blow: knocked back, and slowed by 0.3 for 2 s.
    EXPECT_EQ(foe->GetCurrentAIState()->name, "Repel");
    std::shared_ptr<Buff> slow = BuffOf(foe, Kind::MoveSpeed);
    ASSERT_NE(slow, nullptr);
    EXPECT_FLOAT_EQ(slow->m_value, 0.3f);
    EXPECT_FLOAT_EQ(slow->m_time, 2.0f);
    // The hp is kept here and compared after the skill, so a second contact during the rest of the
    // same swing would show.
    const int afterSwing = foe->Hp();
    UntilSkillEnds(mike);
    EXPECT_EQ(Current(mike), "Idle");
    EXPECT_FALSE(kind->m_bat->ActiveSelf());
    EXPECT_EQ(foe->Hp(), afterSwing) << "one blow per swing";
    // The volumes themselves must be off too, not just the visible bat, or walking into a foe
    // after the swing would still strike it.
    for (const auto& bat : mike->m_attackCollider[AttackCollider::AttackColliderType::Bat])
        EXPECT_FALSE(bat->GetObject().ActiveSelf());
}
