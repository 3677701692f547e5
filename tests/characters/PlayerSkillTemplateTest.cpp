// What every hero kind's skill shares: the states and cool-down its set-up gives it, the automatic-use
// test of each kind, the standard skill state and the input lock it must always give back; and a kind
// whose type has no skill record is built with its skill off.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "characters/EnemyCharacters.h"
#include "characters/HeroKindFixture.h"
#include "characters/PlayerCharacters.h"
#include "characters/PlayerSkillTemplate.h"
#include "combat/AIStateSkillDash.h"
#include "combat/AIStateSkillFindTarget.h"
#include "data/HeroSkill.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

using namespace VornQel;
using qeltest::HeroKindFixture;
using C = AIState::Controller;
using CT = Player::CharacterType;

namespace {

// Empty on purpose: TEST_F takes the suite name from this class, and the set-up comes from
// HeroKindFixture.
class PlayerSkillTemplateTest : public HeroKindFixture {};

// Written out by hand, so a new kind is not picked up until it is added here. Only the test for a
// missing skill record walks this list; the other tests have tables of their own.
constexpr CT kAllKinds[] = {CT::Mike,  CT::Chris,  CT::Lili,   CT::Vasily, CT::Claire,    CT::FireDragon,
                            CT::Zero,  CT::Arnoud, CT::XJohnX, CT::Clint,  CT::Eva,       CT::Jason,
                            CT::Tanya, CT::Bourne, CT::Rock,   CT::Wesker, CT::Halbrecht, CT::Shepard};

}  // namespace

// Builds each hero once and compares what its set-up registered with one row of the table. The
// states are looked up by name, so renaming "Skill", "SkillReady" or "SkillFindTarget" breaks this
// test.
TEST_F(PlayerSkillTemplateTest, EveryKindRegistersItsSkillStatesAndTakesItsCoolDown) {
    struct Case {
        CT kind;
        C controller;
        float findTargetStop;  // 0: none
        // True when the "Skill" state is an AIStateSkillDash, which holds for Chris and Rock here.
        bool dash;
        // Whether a "SkillReady" state is registered; FireDragon and Zero go without one.
        bool ready;
    };
    const Case cases[] = {
        {CT::Mike, C::Player, 4, false, true},      {CT::Chris, C::Player, 4, true, true},
        {CT::Lili, C::System, 0, false, true},      {CT::Vasily, C::System, 0, false, true},
        {CT::Claire, C::System, 8, false, true},    {CT::FireDragon, C::System, 7, false, false},
        {CT::Zero, C::System, 0, false, false},     {CT::Arnoud, C::System, 0, false, true},
        {CT::XJohnX, C::Player, 8, false, true},    {CT::Clint, C::System, 0, false, true},
        {CT::Eva, C::System, 0, false, true},       {CT::Jason, C::System, 0, false, true},
        {CT::Tanya, C::Player, 0, false, true},     {CT::Bourne, C::System, 0, false, true},
        {CT::Rock, C::Player, 4, true, true},       {CT::Wesker, C::Player, 0, false, true},
        {CT::Halbrecht, C::System, 0, false, true}, {CT::Shepard, C::System, 8, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Player::Name(c.kind));
        // Cleared for each kind, so the log checks at the end of the pass speak for this hero
        // alone.
        engine::Log::ClearCaptured();
        Player* hero = Hero(c.kind);
        ASSERT_NE(hero, nullptr);
        EXPECT_FALSE(hero->SkillOff());
        std::shared_ptr<AIState> skill = hero->GetAIState("Skill");
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->controller, c.controller);
        // The cast gives null for any other state class, so this fails both when a dash is missing
        // and when a kind has one it should not have.
        EXPECT_EQ(std::dynamic_pointer_cast<AIStateSkillDash>(skill) != nullptr, c.dash);
        EXPECT_EQ(hero->GetAIState("SkillReady") != nullptr, c.ready);
        auto find = std::dynamic_pointer_cast<AIStateSkillFindTarget>(hero->GetAIState("SkillFindTarget"));
        // A stop distance of 0 stands for no such state. The same number therefore decides whether
        // the state exists, whether the hero's flag is set and, when the state is there, its
        // distance: Mike's 4 expects all three, Lili's 0 expects no state and a false flag.
        EXPECT_EQ(find != nullptr, c.findTargetStop > 0);
        EXPECT_EQ(hero->m_skillNeedFindTarget, c.findTargetStop > 0);
        if (find) {
            EXPECT_FLOAT_EQ(find->m_stoppingDistance, c.findTargetStop);
        }
        // The cool-down is the record's, not the common 20 s.
        const float cd = DataCenter::Conf().GetHeroSkillInfo(c.kind, 1, 0)->CDTime;
        EXPECT_FLOAT_EQ(hero->GetSkillTotalCDTime(), cd);
        // Without this line a record of exactly 20 s would let a hero that kept the common value
        // pass the comparison above.
        EXPECT_NE(cd, 20.0f);
        // Its model has what its set-up looks for.
        EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Warning, "animData is null"));
        EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, ""));
    }
}

// Each pass builds a different kind but hands over the same type number, 18, so the record lookup
// fails for every class in the list. The hero must still be built, with an error logged and its
// skill refused.
TEST_F(PlayerSkillTemplateTest, AKindWithoutASkillRecordIsBuiltWithItsSkillOff) {
    for (CT kind : kAllKinds) {
        SCOPED_TRACE(Player::Name(kind));
        engine::Log::ClearCaptured();
        Player* hero = Hero(kind, static_cast<CT>(18), {}, Clique::Player, 1000, "");
        ASSERT_NE(hero, nullptr);
        EXPECT_TRUE(hero->SkillOff());
        EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "its skill is off"));
        EXPECT_FALSE(hero->CheckSkillConditions());
        // Using the skill by hand must be as harmless as the automatic test: the hero stays in
        // "Idle".
        hero->UseSkill(0);
        EXPECT_EQ(Current(hero), "Idle");
        // Nothing is checked after these frames; they run the hero's updates without a skill,
        // which must not crash.
        Frames(3);
    }
}

// Checks the strict comparison from both sides. Tanya's threshold is 10, so ten foes are refused
// and the eleventh is accepted; a change from "more than" to "at least" fails on the first check.
TEST_F(PlayerSkillTemplateTest, TheAutomaticTestNeedsMoreCollidersThanTheKindsThreshold) {
    // Where the kind looks: round itself (overlap) or ahead of its effect point (cast), and how many
    // opponents' colliders it must see more than.
    enum class Look { Round, Ahead, Facing };
    struct Case {
        CT kind;
        Look look;
        float at;  // distance of the opponents
        int threshold;
    };
    const Case cases[] = {
        {CT::Tanya, Look::Round, 5, 10},
        {CT::Vasily, Look::Round, 5, 10},
        {CT::Wesker, Look::Round, 5, 10},
        {CT::Zero, Look::Round, 5, 8},
        {CT::Arnoud, Look::Round, 5, 8},
        {CT::Bourne, Look::Round, 2, 4},  // within the record's tick radius of 3
        {CT::XJohnX, Look::Ahead, 3, 4},
        {CT::Claire, Look::Ahead, 3, 4},
        {CT::Clint, Look::Ahead, 3, 4},
        {CT::Eva, Look::Ahead, 3, 4},
        {CT::Jason, Look::Ahead, 3, 4},
        {CT::Mike, Look::Ahead, 3, 4},
        {CT::Halbrecht, Look::Ahead, 3, 4},
        {CT::Shepard, Look::Ahead, 3, 4},
        {CT::Chris, Look::Ahead, 5, 4},  // along the record's dash of 6
        {CT::Rock, Look::Ahead, 4, 4},   // dash 5
        {CT::FireDragon, Look::Facing, 5, 5},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Heroes and foes of earlier rows are left standing. The corners lie 100 apart and foes
        // stand at most about 5 from their hero, so one row's foes do not count for the next; the
        // third row, for example, is built at x 200.
        SCOPED_TRACE(Player::Name(c.kind));
        // Each kind in its own corner of the field.
        const engine::Vector3 origin{100.0f * static_cast<float>(row++), 0.0f, 0.0f};
        Player* hero = Hero(c.kind, origin);
        // Turned to +x, with its foes placed along +x as well, so this row passes only if the test
        // follows the hero's facing.
        if (c.look == Look::Facing) hero->FaceDirection({1, 0, 0});
        auto place = [&](int i) {
            if (c.look == Look::Round) {
                // Half a radian for each foe. The largest threshold puts the last foe at index 10,
                // at 5 radians, which is short of a full turn of about 6.28, so no two foes share
                // a place on the ring.
                const float a = 0.5f * static_cast<float>(i);
                return origin + engine::Vector3{std::cos(a) * c.at, 0, std::sin(a) * c.at};
            }
            // Spreads the foes from -0.2 to 0.2 across the line of sight and starts again after
            // five. FireDragon's sixth foe, index 5, lands on the first one's place and must still
            // be counted.
            const float side = 0.1f * static_cast<float>(i % 5) - 0.2f;
            return c.look == Look::Ahead ? origin + engine::Vector3{side, 0, c.at}
                                         : origin + engine::Vector3{c.at, 0, side};
        };
        for (int i = 0; i < c.threshold; ++i) Foe(place(i));
        EXPECT_FALSE(hero->CheckSkillConditions()) << "exactly the threshold";
        Foe(place(c.threshold));
        EXPECT_TRUE(hero->CheckSkillConditions()) << "one more";
        // In cool-down, whatever stands round it.
        hero->m_skillCDTime = 1.0f;
        EXPECT_FALSE(hero->CheckSkillConditions());
    }
}

// The enemy uses the same threshold of four but counts the other side. Four heroes and one foe
// make five bodies ahead, yet only the heroes count, so the test refuses until the fifth hero
// arrives.
TEST_F(PlayerSkillTemplateTest, TheZombieShepardDeclaresTheHeroShepardsTestAgainstTheHeroes) {
    auto* shepard = MakeUnit<EnemyShepard>(Clique::Computer, 1000, "Models/Characters/Enemies/Zombie");
    for (int i = 0; i < 4; ++i) Hero(CT::Mike, {0.1f * static_cast<float>(i), 0, 3});
    Foe({0, 0, 2});  // its own side does not count
    EXPECT_FALSE(shepard->CheckSkillConditions());
    Hero(CT::Mike, {0, 0, 3.5f});
    EXPECT_TRUE(shepard->CheckSkillConditions());
}

// Counting each opponent once would break this: the same four foes are refused with four colliders
// and accepted with five.
TEST_F(PlayerSkillTemplateTest, TheTestCountsCollidersNotObjects) {
    Player* mike = Hero(CT::Mike);
    Enemy* big = nullptr;
    // The loop leaves the pointer on the last foe, the one that gets the extra sphere below.
    for (int i = 0; i < 4; ++i) big = Foe({0.2f * static_cast<float>(i), 0, 3});
    EXPECT_FALSE(mike->CheckSkillConditions());
    // A fourth opponent with a second body volume makes five colliders.
    auto* second = big->GetSceneObject()->AddComponent<engine::SphereCollider>();
    second->m_radius = 0.5f;
    EXPECT_TRUE(mike->CheckSkillConditions());
}

// One opponent is enough here, where Mike otherwise needs more than four, but a random draw then
// decides.
TEST_F(PlayerSkillTemplateTest, InTheArenaAnyOpponentPassesOnFortyPercentOdds) {
    DataCenter::State().isPVPMode(true);
    Player* mike = Hero(CT::Mike);
    // Nobody ahead: no draw at all.
    engine::Random::Script({0});
    EXPECT_FALSE(mike->CheckSkillConditions());
    EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
    engine::Random::ClearScript();
    Foe({0, 0, 3});
    struct Case {
        double draw;
        bool uses;
    };
    // A draw has to be below 40: 39 uses the skill and 40 does not. The test itself starts no
    // cool-down, so the same hero can be asked four times in a row.
    for (const Case& c : {Case{0, true}, Case{39, true}, Case{40, false}, Case{99, false}}) {
        engine::Random::Script({c.draw});
        EXPECT_EQ(mike->CheckSkillConditions(), c.uses) << c.draw;
    }
}

// The figure compared is the sum of the heroes' shares of their hp, not the average. Five heroes
// at 100 of 1000 give 0.5 and pass, because the limit is inclusive; raising the last to 110 gives
// 0.51 and fails. In the arena 290 gives 0.69 and passes, 310 gives 0.71 and fails.
TEST_F(PlayerSkillTemplateTest, LiliHealsWhenHerSquadIsDownToHalfItsHp) {
    struct Case {
        std::vector<int> hp;  // of 1000, Lili first
        bool arena;
        bool uses;
    };
    const Case cases[] = {
        {{100, 100, 100, 100, 100}, false, true},   // 0.5
        {{1000, 0, 0, 0, 0}, false, false},         // one at full hp, however hurt the others
        {{100, 100, 100, 100, 110}, false, false},  // 0.51
        {{100, 100, 100, 100, 290}, true, true},    // 0.69: the arena allows up to 0.7
        {{100, 100, 100, 100, 310}, true, false},
    };
    for (const Case& c : cases) {
        DataCenter::State().isPVPMode(c.arena);
        Player* lili = Hero(CT::Lili);
        // Lili goes first, so the index of a hero matches the index of its hp in the case.
        std::vector<Player*> squad{lili};
        for (std::size_t i = 1; i < c.hp.size(); ++i) squad.push_back(Hero(CT::Mike));
        for (std::size_t i = 0; i < c.hp.size(); ++i) squad[i]->Hp(c.hp[i]);
        EXPECT_EQ(lili->CheckSkillConditions(), c.uses) << c.hp.back() << (c.arena ? " arena" : "");
        // Any cool-down left blocks the heal, even in the cases that had just passed.
        lili->m_skillCDTime = 0.5f;
        EXPECT_FALSE(lili->CheckSkillConditions());
        // Takes this case's heroes out of the battle; left in the list, they would add their hp to
        // the next case's sum.
        for (Player* hero : squad) battle->RemoveObjFromPlayerList(hero);
    }
}

// No one calls UseSkill here: with manual use switched off and five foes ahead, one more than
// Eva's threshold, the hero's own update has to start the skill.
TEST_F(PlayerSkillTemplateTest, TheAutomaticTestRunsOncePerSecondAndUsesTheSkill) {
    DataCenter::Save().m_bManualUseSkill = false;
    Player* eva = Hero(CT::Eva);
    for (int i = 0; i < 5; ++i) Foe({0.1f * static_cast<float>(i), 0, 3});
    // 29 frames end just short of the first automatic test, and the three after them carry the
    // hero past it.
    Frames(29);
    EXPECT_EQ(Current(eva), "Idle");
    Frames(3);
    EXPECT_EQ(Current(eva), "Skill");
    // The cool-down starts full when the skill is used, so by now it can have lost less than the
    // three frames just run.
    EXPECT_GT(eva->GetSkillCDTime(), eva->GetSkillTotalCDTime() - 3 * kFrame);
}

// Follows one use from start to end: what the state takes on entering must be back at its old
// value once the clip is over.
TEST_F(PlayerSkillTemplateTest, TheStandardSkillPlaysItsClipOnceAndGivesEverythingBack) {
    Player* eva = Hero(CT::Eva);
    // The input lock is taken only for the hero under control, so without this the lock check
    // below would fail.
    Control(eva);
    eva->UseSkill(0);
    ASSERT_EQ(Current(eva), "Skill");
    EXPECT_TRUE(eva->AnimationPlaying("Eva_Skill"));
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    EXPECT_TRUE(eva->m_bRage);
    EXPECT_TRUE(eva->skillAttack);
    // Without an end of its own: the state has to set it back to 0 when it exits, as the last
    // check confirms.
    EXPECT_TRUE(std::isinf(eva->m_godTime));
    EXPECT_FLOAT_EQ(eva->GetSkillCDTime(), eva->GetSkillTotalCDTime());
    // A second use while it runs changes nothing.
    eva->UseSkill(0);
    Frames(30);
    EXPECT_EQ(Current(eva), "Skill");
    Frames(10);  // the 1.2 s clip is over
    EXPECT_EQ(Current(eva), "Idle");
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_FALSE(eva->m_bRage);
    EXPECT_FALSE(eva->skillAttack);
    EXPECT_FLOAT_EQ(eva->m_godTime, 0.0f);
}

// The release must depend on whether this skill took the lock, not on who is in control when it
// ends. Each kind is run through three changes made while its skill is active.
TEST_F(PlayerSkillTemplateTest, TheInputLockIsGivenBackExactlyWhenTheSkillTookIt) {
    // Every kind of this family that locks the sticks for its skill.
    const CT kinds[] = {CT::Lili,   CT::Eva,    CT::Halbrecht, CT::Bourne,  CT::Tanya,
                        CT::Vasily, CT::Arnoud, CT::Wesker,    CT::Jason,   CT::Clint,
                        CT::Zero,   CT::XJohnX, CT::Claire,    CT::Shepard, CT::FireDragon};
    enum class During { ControlLeaves, SquadModeOn, ControlComes };
    for (CT kind : kinds)
        for (During change : {During::ControlLeaves, During::SquadModeOn, During::ControlComes}) {
            SCOPED_TRACE(Player::Name(kind) + " " + std::to_string(static_cast<int>(change)));
            // Both values outlive a pass: the squad case leaves the mode on and the last case
            // leaves the input locked, so each pass starts by clearing them.
            DataCenter::Save().squadMode = false;
            GameBattle::s_statics.bInputLocked = false;
            Player* hero = Hero(kind);
            // In the ControlComes case the hero starts without control, so its skill must take no
            // lock.
            hero->m_bCurrentController = change != During::ControlComes;
            hero->UseSkill(0);
            // A teammate that walks to its target first gets there.
            if (Current(hero) == "SkillFindTarget") hero->SwitchFSM(hero->GetAIState("Skill"));
            ASSERT_EQ(Current(hero), "Skill");
            EXPECT_EQ(GameBattle::s_statics.bInputLocked, change != During::ControlComes);
            switch (change) {
                case During::ControlLeaves:
                    // The hero that took the lock is no longer the controlled one, and its exit
                    // still has to release it.
                    hero->m_bCurrentController = false;
                    break;
                case During::SquadModeOn:
                    DataCenter::Save().squadMode = true;
                    break;
                case During::ControlComes:
                    // Someone else holds the lock (a scripted camera move): not the skill's to lift.
                    hero->m_bCurrentController = true;
                    GameBattle::s_statics.bInputLocked = true;
                    break;
            }
            // Leaves through a switch rather than the end of the clip, so the release has to sit
            // in the state's exit.
            hero->SwitchFSM(hero->GetAIState("Idle"));  // the skill is cut short
            EXPECT_EQ(GameBattle::s_statics.bInputLocked, change == During::ControlComes);
            battle->RemoveObjFromPlayerList(hero);
        }
    // Saved data is shared beyond this test, and the last squad case would otherwise leave the
    // mode on.
    DataCenter::Save().squadMode = false;
}
