// Buffs: what each kind changes and takes back, replacing, stacking, ticks, and the buff areas.
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/BuffManager.h"
#include "combat/BuffTrigger.h"
#include "combat/CombatTestSupport.h"
#include "combat/EffectNumManager.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "ui/ColorAnimationScript.h"

using namespace VornQel;
using Kind = Buff::AffectType;
using Calc = Buff::CalcType;

namespace {

// Checks buffs on real units: which of two buffs of a kind survives, what it does to a stat, and
// whether its end restores the old value. The fixture makes units with round base values, so each
// expected number can be worked out by hand. Tests hand buffs to a unit's manager and read the
// stat at once, or let frames pass through Run, which steps the world before it ticks one unit.
// The aura tests add no buffs by hand at first: they place a unit in an area and let physics steps
// report the contact. Units belong to the test, scene objects to the world.
class Buffs : public qeltest::CombatWorld {
protected:
    // Gives the unit a move speed of 4 and both damage ranges 100 to 150. The base attributes are
    // set beside the live values because a buff's share is taken from a base: -0.3 of 4 is -1.2,
    // so the speed reads 2.8.
    template <class T = Character>
    std::unique_ptr<T> MakeUnit(int hp, int layer = GameLayer::Enemy, engine::Vector3 at = {}) {
        auto unit = std::make_unique<T>();
        unit->Initialize(*engine::AssetDocument::LoadTemplate("Models/Unit"), "Unit", at,
                         engine::Quaternion::Identity(), layer);
        unit->hpMax = hp;
        unit->Hp(hp);
        unit->baseAttribute.moveSpeed = 4.0f;
        unit->MoveSpeed(4.0f);
        unit->baseAttribute.damage = NumberSection<float>(100.0f, 150.0f);
        unit->hitInfo->damage = MakeSection(100.0f, 150.0f);
        unit->skillHitInfo->damage = MakeSection(100.0f, 150.0f);
        return unit;
    }
    // Frames of the battle: the world steps, then the unit's own tick.
    void Run(Character& unit, float seconds, float dt = 0.1f) {
        // The added half rounds to the nearest frame count. 2.9 / 0.1 may come out just below 29
        // in floats, and plain truncation would then drop a frame.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            m_world.Step(dt, 1);
            // Only the unit passed in is ticked, so buff timers of other units stand still while
            // the world moves on. The knell and slow tests depend on this.
            unit.Update(dt);
        }
    }
    // The parameters come in another order than the constructor's: here time precedes the
    // interval, there the interval precedes time. With the default time of -1 a buff has no end of
    // its own and stays until it is removed.
    static std::shared_ptr<Buff> Make(Kind kind, float value, float time = -1.0f, Calc calc = Calc::General,
                                      float interal = 0.0f) {
        return std::make_shared<Buff>(kind, value, interal, time, calc, 0.0f);
    }
};

// Reads the live range of the hit, not baseAttribute, so it shows what the buffs have done to it.
float Low(const std::shared_ptr<HitInfo>& hit) { return hit->damage->left; }
float High(const std::shared_ptr<HitInfo>& hit) { return hit->damage->right; }

}  // namespace

// Each row runs a list of applications on one stat, then one removal. The value after each step is
// worked out from the unbuffed stat, so a replacement that built on the buffed value would show up
// as a wrong number.
TEST_F(Buffs, EachKindAppliesReplacesStacksAndUndoesExactly) {
    struct Step {
        float value;
        // A positive limit is the number of applications that may add up. In the ReduceDamage row
        // a 0.2 with limit 2 joins the held 0.3 to make 0.5, although 0.2 alone is the weaker one.
        int limit;     // -1: the stronger wins
        float expect;  // the stat afterwards
    };
    struct Case {
        const char* what;
        Kind kind;
        Calc calc;
        std::function<float(Character&)> stat;
        float before;
        std::vector<Step> steps;
    };
    // Shares are taken from the low end of a damage range and move both ends alike. ReduceATK 0.2
    // takes 0.2 x 100 = 20 off the high end, 150 to 130. The weaker 0.1 changes nothing, and 0.5
    // gives 150 - 50 = 100, not 130 - 50.
    const std::vector<Case> cases = {
        // The larger signed value wins: -0.7 only restarts the -0.5, -0.3 makes the slow milder.
        {"MoveSpeed",
         Kind::MoveSpeed,
         Calc::General,
         [](Character& c) { return c.MoveSpeed(); },
         4.0f,
         {{-0.5f, -1, 2.0f}, {-0.7f, -1, 2.0f}, {-0.3f, -1, 2.8f}}},
        // Three stacked applications of 0.1 of the low end; a fourth only restarts.
        {"AddATK stacked",
         Kind::AddATK,
         Calc::General,
         [](Character& c) { return Low(c.hitInfo); },
         100.0f,
         {{0.1f, 3, 110.0f}, {0.1f, 3, 120.0f}, {0.1f, 3, 130.0f}, {0.1f, 3, 130.0f}}},
        {"ReduceATK",
         Kind::ReduceATK,
         Calc::General,
         [](Character& c) { return High(c.hitInfo); },
         150.0f,
         {{0.2f, -1, 130.0f}, {0.1f, -1, 130.0f}, {0.5f, -1, 100.0f}}},
        {"ReduceDamage",
         Kind::ReduceDamage,
         Calc::General,
         [](Character& c) { return c.reduceDamage; },
         0.0f,
         {{0.3f, -1, 0.3f}, {0.2f, 2, 0.5f}}},
        {"AddDamage",
         Kind::AddDamage,
         Calc::General,
         [](Character& c) { return c.addDamage; },
         0.0f,
         {{0.5f, -1, 0.5f}, {0.7f, -1, 0.7f}}},
        // A share of the skill range's low end: 100 to 150 becomes 120 to 170.
        {"SkillDamagePercent",
         Kind::SkillDamagePercent,
         Calc::Percentage,
         [](Character& c) { return High(c.skillHitInfo); },
         150.0f,
         {{0.2f, -1, 170.0f}, {-0.1f, -1, 170.0f}}},
        {"HpMaxPercent",
         Kind::HpMaxPercent,
         Calc::Percentage,
         [](Character& c) { return static_cast<float>(c.hpMax); },
         300.0f,
         {{0.5f, -1, 450.0f}}},
        {"SkillCoolDownCancel",
         Kind::SkillCoolDownCancel,
         Calc::General,
         [](Character& c) { return c.m_skillTotalCDTime; },
         8.0f,
         {{1.0f, -1, 0.0f}, {1.0f, -1, 0.0f}}},
        {"HitRate",
         Kind::HitRate,
         Calc::General,
         [](Character& c) { return static_cast<float>(c.hitRate); },
         100.0f,
         {{-20.0f, -1, 80.0f}, {-10.0f, -1, 90.0f}}},
    };
    for (const Case& c : cases) {
        // A new unit for each row keeps one kind's changes out of the next row's numbers.
        auto unit = MakeUnit(300);
        // The cool-down row expects 8 both before its buff and after the removal, so the total is
        // set before any buff is added.
        unit->m_skillTotalCDTime = 8.0f;
        unit->m_skillCDTime = 3.0f;
        IBuffManager& buffs = *unit->GetBuffManager();
        // Confirms the starting value first. Otherwise a changed fixture would look like a failure
        // of the buff.
        EXPECT_FLOAT_EQ(c.stat(*unit), c.before) << c.what;
        for (const Step& s : c.steps) {
            buffs.AddBuff(Make(c.kind, s.value, -1.0f, c.calc), s.limit);
            EXPECT_FLOAT_EQ(c.stat(*unit), s.expect) << c.what << " after " << s.value;
        }
        // One call has to take back the whole stack: AddATK stands at 130 after its four steps and
        // must fall to 100, not to 120.
        buffs.RemoveBuff(c.kind);
        EXPECT_FALSE(buffs.HasBuff(c.kind)) << c.what;
        EXPECT_FLOAT_EQ(c.stat(*unit), c.before) << c.what << " undone";
        buffs.RemoveBuff(c.kind);  // a kind that is not held: nothing
        EXPECT_FLOAT_EQ(c.stat(*unit), c.before) << c.what;
    }
}

// The base defence is 10, so -0.2 makes 8 and 0.3 makes 13. Reaching 13 shows that the held -2 was
// taken back before the +3 went on; adding to the reduced value would give 11.
TEST_F(Buffs, DefenceComparesAbsoluteValuesAndBelongsToHeroesOnly) {
    auto hero = MakeUnit<Player>(300, GameLayer::Player);
    // The type is set by hand because the fixture's MakeUnit does not set it.
    hero->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
    hero->m_def = 10.0f;
    IBuffManager& buffs = *hero->GetBuffManager();
    buffs.AddBuff(Make(Kind::Defense, -0.2f, -1.0f, Calc::Percentage), -1);
    EXPECT_FLOAT_EQ(hero->m_def, 8.0f);
    buffs.AddBuff(Make(Kind::Defense, 0.1f, -1.0f, Calc::Percentage), -1);  // weaker: restarts only
    EXPECT_FLOAT_EQ(hero->m_def, 8.0f);
    buffs.AddBuff(Make(Kind::Defense, 0.3f, -1.0f, Calc::Percentage), -1);  // |0.3| > |-0.2|
    EXPECT_FLOAT_EQ(hero->m_def, 13.0f);
    buffs.RemoveBuff(Kind::Defense);
    EXPECT_FLOAT_EQ(hero->m_def, 10.0f);

    // A plain Character with neither a hero's type nor a weapon: both kinds are turned away and
    // leave no entry behind, so HasBuff stays false.
    auto zombie = MakeUnit(100);
    zombie->GetBuffManager()->AddBuff(Make(Kind::Defense, 0.3f), -1);
    zombie->GetBuffManager()->AddBuff(Make(Kind::ShootRange, 2.0f), -1);  // no weapon
    EXPECT_FALSE(zombie->GetBuffManager()->HasBuff(Kind::Defense));
    EXPECT_FALSE(zombie->GetBuffManager()->HasBuff(Kind::ShootRange));
}

TEST_F(Buffs, AStrongerPoisonOrBleedingShowsItsTintWhenItReplacesTheHeldOne) {
    // The tint animates a colour of the model's material, so the model renders.
    m_world.RegisterResource("Materials/Skin.xml", R"(<Material shader="Diffuse" color="1 1 1 1"/>)");
    // The tint script sits beside the Renderer on the Model child, which is where ModelObject()
    // must lead for the lookup below to find it.
    m_world.RegisterResource("Models/TintedUnit", R"(<Object name="Unit">
    <CharacterController radius="0.4" height="1.8"/>
    <Object name="Model"><Renderer materials="Materials/Skin"/><ColorAnimationScript/></Object>
</Object>)");
    struct Case {
        Kind kind;
        engine::Color tint;
    };
    for (const Case& c : {Case{Kind::Poison, Util::s_statics.color_posion},
                          Case{Kind::Bleeding, Util::s_statics.color_bleeding}}) {
        Character unit;
        unit.Initialize(*engine::AssetDocument::LoadTemplate("Models/TintedUnit"), "Unit", {},
                        engine::Quaternion::Identity(), GameLayer::Enemy);
        unit.hpMax = 1000;
        unit.Hp(1000);
        auto* tint = unit.ModelObject()->GetComponent<ColorAnimationScript>();
        ASSERT_NE(tint, nullptr);
        unit.GetBuffManager()->AddBuff(Make(c.kind, -1.0f, 5.0f, Calc::General, 1.0f), -1);
        ASSERT_TRUE(tint->m_bChange) << static_cast<int>(c.kind);
        // Signed comparison makes -0.5 the stronger of the two, although it costs less life. The
        // held -1 is therefore replaced, which is the path under test; a smaller value such as -2
        // would only restart the timer.
        unit.GetBuffManager()->AddBuff(Make(c.kind, -0.5f, 5.0f, Calc::General, 1.0f), -1);  // the stronger
        ASSERT_FLOAT_EQ(unit.GetBuffManager()->GetBuff(c.kind)->m_value, -0.5f);
        // The old buff and the new one share a single tint script, so taking back the first must
        // not leave the second without its colour.
        EXPECT_TRUE(tint->m_bChange) << static_cast<int>(c.kind);
        EXPECT_EQ(tint->m_changeColor, c.tint) << static_cast<int>(c.kind);
    }
}

// Each tick takes 0.05 of the maximum of 200, which is 10. A share of the current hp would shrink
// from tick to tick and miss 160 after four seconds.
TEST_F(Buffs, APoisonTicksTenASecondForFiveSecondsThenEnds) {
    // The number screen has to exist before the first tick, since the losses are read back from
    // its manager at the end.
    engine::SceneObject* screen = Spawn("UI/Numbers");
    auto unit = MakeUnit(200);
    unit->GetBuffManager()->AddBuff(Make(Kind::Poison, -0.05f, 5.0f, Calc::Percentage, 1.0f), -1);
    Run(*unit, 1.0f);
    EXPECT_EQ(unit->Hp(), 190);
    Run(*unit, 3.0f);
    EXPECT_EQ(unit->Hp(), 160);
    EXPECT_TRUE(unit->GetBuffManager()->HasBuff(Kind::Poison));
    // The fifth tick and the end of the buff fall into the same second. The last loss must still
    // be dealt, so hp is 150 and not 160 when the buff is gone.
    Run(*unit, 1.0f);
    EXPECT_EQ(unit->Hp(), 150);
    EXPECT_FALSE(unit->GetBuffManager()->HasBuff(Kind::Poison));
    ASSERT_NE(screen, nullptr);
    const auto& shown = EffectNumManager::instance()->ShownNumbers();
    ASSERT_EQ(shown.size(), 5u);
    for (const auto& n : shown) {
        EXPECT_EQ(n.type, EffectNumber::EffectNumType::Damge);
        EXPECT_EQ(n.number, -10);  // a loss shows as a negative number
    }
}

TEST_F(Buffs, AKnellKillsOnlyWhileItsCreatorLives) {
    // The creator is declared first and so destroyed last, after the units whose buffs refer to
    // it.
    auto elite = MakeUnit(100);
    auto doomed = MakeUnit(100);
    auto spared = MakeUnit(100);
    auto knell = Make(Kind::Knell, 0.0f, 3.0f);
    knell->creater = elite.get();
    doomed->GetBuffManager()->AddBuff(knell, -1);
    spared->GetBuffManager()->AddBuff(knell, -1);
    // Only this unit is ticked, so the knell on the other one has used up none of its 3 seconds
    // when its own run starts.
    Run(*spared, 1.0f);
    elite->Hp(0);  // the creator falls before the knell's time is up
    Run(*spared, 0.1f);
    EXPECT_FALSE(spared->GetBuffManager()->HasBuff(Kind::Knell));
    EXPECT_EQ(spared->Hp(), 100);

    // The creator must be alive again before the second unit's first tick, or that knell would
    // lapse too. 2.9 s leaves the unit alive, and another 0.2 s passes the 3 s.
    elite->Hp(100);
    Run(*doomed, 2.9f);
    EXPECT_TRUE(doomed->Alive());
    Run(*doomed, 0.2f);
    EXPECT_FALSE(doomed->Alive());
    EXPECT_FALSE(doomed->GetBuffManager()->HasBuff(Kind::Knell));
}

TEST_F(Buffs, ACharmIsUndoneCompletely) {
    auto* battle = engine::SceneObject::Create("Battle")->AddComponent<GameBattle>();
    auto elegy = MakeUnit<Enemy>(100);
    elegy->objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY;
    auto hero = MakeUnit<Player>(300, GameLayer::Player);
    hero->Hp(80);
    elegy->elegyTarget = hero.get();
    // The value is the hp the charmed hero gets: 80 becomes 250, below the maximum of 300. The
    // earlier 80 has to be remembered, because the removal brings back exactly that.
    auto charm = Make(Kind::Confuse, 250.0f);
    charm->creater = elegy.get();
    hero->clique = QelActiveObject::Clique::Player;
    // The side changes through the battle's own lists, so the hero must be entered in one before
    // the charm arrives.
    battle->AddObjToPlayerList(hero.get());
    hero->GetBuffManager()->AddBuff(charm, -1);
    EXPECT_EQ(hero->Hp(), 250);
    qeltest::ExpectNear(hero->GetTransform()->LocalScale(), {1.5f, 1.5f, 1.5f});
    // The side is read only after a battle update, here and after the removal. Hp and scale are
    // checked straight after the buff call, without an update.
    battle->UpdateBattleObjects(0.1f);
    EXPECT_EQ(hero->clique, QelActiveObject::Clique::Computer);

    hero->GetBuffManager()->RemoveBuff(Kind::Confuse);
    EXPECT_EQ(hero->Hp(), 80);
    qeltest::ExpectNear(hero->GetTransform()->LocalScale(), {1.0f, 1.0f, 1.0f});
    battle->UpdateBattleObjects(0.1f);
    EXPECT_EQ(hero->clique, QelActiveObject::Clique::Player);  // and back
    EXPECT_EQ(elegy->elegyTarget, nullptr);
    // The battle's list still refers to the hero, who is freed when this scope ends, so the battle
    // has to go at once and not at the end of a frame.
    engine::DestroyImmediate(&battle->GetObject());  // the battle ends before its units
}

// A percentage heal takes its share of the hp at that moment: 50 + 0.4 x 50 = 70, where a share of
// the maximum would give 170. For Invincible the value is 0 and the buff's time of 5 becomes the
// god time.
TEST_F(Buffs, HealsAndInvulnerabilityOnRewardBuffs) {
    auto hero = MakeUnit(300);
    hero->Hp(50);
    hero->GetBuffManager()->AddBuff(Make(Kind::AddHp, 0.4f, 1.0f, Calc::Percentage), -1);
    EXPECT_EQ(hero->Hp(), 70);  // 40 % of the current hp, not of the maximum
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "Show Add HP Effect"));
    hero->GetBuffManager()->AddBuff(Make(Kind::AddHp, 1000.0f, 1.0f), -1);
    EXPECT_EQ(hero->Hp(), 300);  // capped at the maximum

    hero->GetBuffManager()->AddBuff(Make(Kind::Invincible, 0.0f, 5.0f), -1);
    EXPECT_FLOAT_EQ(hero->m_godTime, 5.0f);
    hero->GetBuffManager()->RemoveBuff(Kind::Invincible);
    EXPECT_FLOAT_EQ(hero->m_godTime, 0.0f);
}

// The buff is taken when the draw is not above m_probability. With 0 a draw of 1 fails and a draw
// of 0 passes, so even 0 leaves one chance in a hundred.
TEST_F(Buffs, TheChanceIsADrawFromZeroToNinetyNine) {
    auto unit = MakeUnit(100);
    auto rare = Make(Kind::AddDamage, 0.5f);
    rare->m_probability = 0;
    // The script fixes the next draw, so it has to be set before each AddBuff that is to use it.
    engine::Random::Script({1});
    unit->GetBuffManager()->AddBuff(rare, -1);
    EXPECT_FALSE(unit->GetBuffManager()->HasBuff(Kind::AddDamage));
    engine::Random::Script({0});
    unit->GetBuffManager()->AddBuff(rare, -1);
    EXPECT_TRUE(unit->GetBuffManager()->HasBuff(Kind::AddDamage));

    auto dead = MakeUnit(100);
    dead->Hp(0);
    dead->GetBuffManager()->AddBuff(Make(Kind::AddDamage, 0.5f), -1);
    EXPECT_FALSE(dead->GetBuffManager()->HasBuff(Kind::AddDamage));
}

// The slow takes 0.3 x 4 = 1.2 from each unit. The death of one must not touch the timer or the
// stored change of the other, which gets back to exactly 4 after its own 2 seconds.
TEST_F(Buffs, OneSlowingHitOnTwoEnemiesOneDiesTheOtherRecoversExactly) {
    auto a = MakeUnit(100);
    auto b = MakeUnit(100);
    auto slow = Make(Kind::MoveSpeed, -0.3f, 2.0f);  // one object, as a hit hands it to every target
    a->GetBuffManager()->AddBuff(slow, -1);
    b->GetBuffManager()->AddBuff(slow, -1);
    EXPECT_FLOAT_EQ(a->MoveSpeed(), 2.8f);
    EXPECT_FLOAT_EQ(b->MoveSpeed(), 2.8f);
    EXPECT_NE(b->GetBuffManager()->GetBuff(Kind::MoveSpeed), slow);
    Run(*a, 1.0f);
    a->Hp(0);
    a->OnDeath();
    Run(*b, 2.0f);
    EXPECT_FALSE(b->GetBuffManager()->HasBuff(Kind::MoveSpeed));
    EXPECT_FLOAT_EQ(b->MoveSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(slow->preValue, 0.0f);  // the hit's own object was never written
}

namespace {

// An aura on the buff layer and enemies walking into it.
class Auras : public Buffs {
protected:
    // Builds the area from a sphere collider and the trigger script on the buff layer, then sets
    // the radius once both are there. The scene owns the result, so the returned pointer is good
    // only while the area's object exists.
    BuffTrigger* MakeAura(Kind kind, float value, float radius, engine::Vector3 at = {}) {
        engine::SceneObject* area = engine::SceneObject::Create("BuffTriggerRifrigerate");
        area->Layer(GameLayer::BuffTrigger);
        area->GetTransform().Position(at);
        area->AddComponent<engine::SphereCollider>();
        auto* aura = area->AddComponent<BuffTrigger>();
        aura->SetTrigger(kind, value, -1.0f, -1.0f, Calc::General);
        aura->TriggerDistance(radius);
        return aura;
    }
};

}  // namespace

TEST_F(Auras, InsideOneBuffLeavingTakesTheKindAway) {
    MakeAura(Kind::MoveSpeed, -1.0f, 7.0f);
    auto unit = MakeUnit(100, GameLayer::Enemy, {2.0f, 0.0f, 0.0f});
    // Contacts are found by the physics steps, so the buff is not there until the world has moved
    // on after the unit was placed.
    m_world.Step(0.05f, 2);
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 0.0f);  // -1 of base 4
    m_world.Step(0.05f, 2);
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 0.0f);  // one buff per stay
    // Another slow of the same kind from elsewhere replaces the aura's; leaving still removes the kind.
    unit->GetBuffManager()->RemoveBuff(Kind::MoveSpeed);
    unit->GetBuffManager()->AddBuff(Make(Kind::MoveSpeed, -0.5f), -1);
    // At x = 20 the unit is far outside the radius of 7. The leave is noticed in the steps that
    // follow, not by setting the position.
    unit->GetTransform()->Position({20.0f, 0.0f, 0.0f});
    m_world.Step(0.05f, 2);
    EXPECT_FALSE(unit->GetBuffManager()->HasBuff(Kind::MoveSpeed));
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 4.0f);
}

// The area must forget a unit that was switched off inside it. If it still counted the unit as
// present, the respawn would look like the same stay and bring no buff.
TEST_F(Auras, APooledEnemyThatDiedInsideIsBuffedAgainWhenItRespawnsThere) {
    BuffTrigger* aura = MakeAura(Kind::MoveSpeed, -0.5f, 7.0f);
    auto unit = MakeUnit(100, GameLayer::Enemy, {1.0f, 0.0f, 0.0f});
    m_world.Step(0.05f, 2);
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 2.0f);
    unit->Hp(0);
    unit->OnDeath();
    unit->Destroy(false);  // back in its pool, without a leave event
    m_world.Step(0.05f, 2);
    unit->Reset();
    // The speed is put back to 4 before the object becomes active, so the new buff starts from the
    // full value and 2.0 again means a single -0.5.
    unit->MoveSpeed(4.0f);
    unit->GetSceneObject()->SetActive(true);
    m_world.Step(0.05f, 2);
    EXPECT_TRUE(unit->GetBuffManager()->HasBuff(Kind::MoveSpeed));
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 2.0f);

    // Switching the area off takes the buff from everyone inside.
    aura->GetObject().SetActive(false);
    // No step lies between switching off and this check, so the buff has to be taken back within
    // the SetActive call itself.
    EXPECT_FLOAT_EQ(unit->MoveSpeed(), 4.0f);
}

TEST_F(Auras, ACharacterFreedBeforeItsObjectIsLeftAloneWhenTheAreaGoes) {
    // A teardown frees the battle's characters before their scene objects and the areas they stand in;
    // a character may have ended its scene side first (its object then goes at the end of the frame).
    for (const bool endedFirst : {false, true}) {
        SCOPED_TRACE(endedFirst ? "ended, then freed" : "freed");
        BuffTrigger* aura = MakeAura(Kind::MoveSpeed, -0.5f, 7.0f);
        auto unit = MakeUnit(100, GameLayer::Enemy, {1.0f, 0.0f, 0.0f});
        m_world.Step(0.05f, 2);
        ASSERT_TRUE(unit->GetBuffManager()->HasBuff(Kind::MoveSpeed));
        // The Ref follows the scene object without owning it and turns empty when the object is
        // destroyed. That lets the test look at the object after its character is gone.
        engine::Ref<engine::SceneObject> object(unit->GetSceneObject());
        ASSERT_EQ(QelObjectStub::GetObject<QelObject>(object.Get()), unit.get());
        if (endedFirst) unit->Destroy(true);
        unit.reset();
        // In both passes the object is still there at this point, since an ended one goes only at
        // the end of the frame. It can therefore still be inside the area while its character no
        // longer exists.
        ASSERT_TRUE(object);
        EXPECT_EQ(QelObjectStub::GetObject<QelObject>(object.Get()), nullptr)
            << "it leads to no freed character";
        aura->GetObject().SetActive(false);  // reached the freed character before
        m_world.Step(0.05f, 2);
        engine::Destroy(&aura->GetObject());
        // After the steps the object of the ended pass may already be gone, so the Ref is asked
        // first. The other pass has to remove its object here, or it would stand in the next
        // pass's area.
        if (engine::SceneObject* left = object.Get()) engine::Destroy(left);
        m_world.Step(0.05f, 1);
    }
}

// The percentage heal takes 0.1 of the maximum of 100, so 10 a tick, and the second kind adds a
// flat 5. Two seconds bring 50 to 80. The first ends with its 2 s; the second has time -1 and goes
// on.
TEST_F(Buffs, HealingAndLifeTicksAndTheMiasmaOverlay) {
    Spawn("UI/Numbers");
    auto unit = MakeUnit(100);
    unit->Hp(50);
    IBuffManager& buffs = *unit->GetBuffManager();
    buffs.AddBuff(Make(Kind::SkillAddHp, 0.1f, 2.0f, Calc::Percentage, 1.0f), -1);
    buffs.AddBuff(Make(Kind::SpecialAttributeHp, 5.0f, -1.0f, Calc::General, 1.0f), -1);
    Run(*unit, 2.0f);
    EXPECT_EQ(unit->Hp(), 50 + 2 * 10 + 2 * 5);
    EXPECT_FALSE(buffs.HasBuff(Kind::SkillAddHp));
    const auto& shown = EffectNumManager::instance()->ShownNumbers();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().type, EffectNumber::EffectNumType::Heal);

    // A life loss that kills ends the tick with the death, which removes every buff.
    buffs.AddBuff(Make(Kind::Hp, -100.0f, -1.0f, Calc::General, 1.0f), -1);
    Run(*unit, 1.0f);
    EXPECT_FALSE(unit->Alive());
    EXPECT_FALSE(buffs.HasBuff(Kind::SpecialAttributeHp));

    // A new unit is needed because the first is dead and a dead unit takes no buffs. The two
    // covers swap: one shows while the miasma is held, the other once it has been removed.
    auto hero = MakeUnit(100);
    hero->GetBuffManager()->AddBuff(Make(Kind::Miasma, 1.0f), -1);
    BattleBufferManager* pools = BattleBufferManager::Instance();
    ASSERT_TRUE(pools->m_miasmaUI);
    EXPECT_TRUE(pools->m_miasmaCoverOn->GetObject().ActiveSelf());
    EXPECT_FALSE(pools->m_miasmaCoverEnd->GetObject().ActiveSelf());
    hero->GetBuffManager()->RemoveBuff(Kind::Miasma);
    EXPECT_FALSE(pools->m_miasmaCoverOn->GetObject().ActiveSelf());
    EXPECT_TRUE(pools->m_miasmaCoverEnd->GetObject().ActiveSelf());
}
