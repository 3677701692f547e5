// The hero: set-up from its roster record and team, the per-frame update, weapons and skills, the hits
// it takes and deals with the team's talents and evolutions, the sticks and the hand-over of control.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/CharacterBuilder.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "battle/Tutorial.h"
#include "combat/Buff.h"
#include "combat/BuffManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"
#include "sound/AudioTalkManager.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;
using Talent = Player::TalentType;
using Evolve = Player::EvolveType;

namespace {

// A hero that counts its skill checks and deaths.
class CountingHero : public Player {
public:
    // Counts the call and refuses without asking the base class, so the skill is not cast and the
    // count shows how often the caller got as far as checking.
    bool CheckSkillConditions() override {
        ++checks;
        return false;
    }
    // Counts on entry and then runs the real handling, so a hero whose death is handled twice
    // shows 2 here although its hp looks the same.
    void OnDeath() override {
        ++deaths;
        Player::OnDeath();
    }
    int checks = 0;
    int deaths = 0;
};

// The save and state records are shared by the whole test program, so the fixture puts them into
// one known state before the battle starts and restores what it found afterwards. The defaults are
// a finished tutorial, no squad mode, skills used by hand and no arena; a test that needs
// something else changes it in its own body.
class PlayerTest : public qeltest::BattleFixture {
protected:
    PlayerTest() {
        DataSave& save = DataCenter::Save();
        // The order tutorial, squad mode, manual skill is the order in which the destructor reads
        // the array back; the two must change together.
        m_saved = {save.BattleTutorialFinished, save.squadMode, save.m_bManualUseSkill};
        save.BattleTutorialFinished = true;
        save.squadMode = false;
        save.m_bManualUseSkill = true;
        DataCenter::State().isPVPMode(false);
        // Comes before StartBattle, so that whatever the start of the battle draws does not depend
        // on the test that ran before.
        engine::Random::Reset();
        StartBattle();
    }
    ~PlayerTest() override {
        DataSave& save = DataCenter::Save();
        save.BattleTutorialFinished = m_saved[0];
        save.squadMode = m_saved[1];
        save.m_bManualUseSkill = m_saved[2];
        DataCenter::State().isPVPMode(false);
        // The iPhone test switches the platform, and the setting outlives the test. Without this
        // line the stick tests that follow would run under the wrong platform rules.
        engine::Input::SetPlatform("Android");
        // The list is static and holds plain pointers to units of this battle; left filled, it
        // would carry them into the next one.
        GameBattle::s_statics.objectWaitToTeleport.clear();
        engine::Random::Reset();
    }

    template <class T = Player>
    T* Hero(int hp = 1000, Clique side = Clique::Player, engine::Vector3 at = {}) {
        // Builds a hero with round numbers: damage 100, critical damage 200, the given hp. Both
        // ends of each damage range are equal, so the damage draw cannot change a result. The base
        // attributes and the hit record get the same damage because some talents and evolutions
        // compute from the first and write to the second.
        T* hero = MakeUnit<T>(side, hp, "Models/NewCharacters/Mike", at);
        hero->name = "Mike";
        hero->hitInfo->damage = MakeSection(100.0f, 100.0f);
        hero->baseAttribute.damage = NumberSection<float>(100.0f, 100.0f);
        hero->baseAttribute.critDamage = 200.0f;
        hero->critDamage = 200.0f;
        return hero;
    }

    static TeamData Team(std::initializer_list<std::pair<Talent, int>> talents,
                         std::initializer_list<std::pair<Evolve, int>> evolves = {}) {
        // Turns the listed pairs into the kind-to-level maps SetTeamAttributeData reads. A kind
        // given twice keeps its last level.
        TeamData team;
        for (const auto& [kind, level] : talents) team.talents[kind] = level;
        for (const auto& [kind, level] : evolves) team.evolves[kind] = level;
        return team;
    }

    // An attack of a fixed damage from a computer-side unit.
    std::shared_ptr<HitInfo> Attack(float damage, std::uint16_t stab = 0, float crit = 0.0f) {
        // The source unit is made at the first call and reused, so several hits of one test come
        // from the same enemy. A test that needs one without earlier buffs sets attacker to null
        // first.
        if (!attacker) attacker = MakeUnit(Clique::Computer, 1000);
        auto hit = std::make_shared<HitInfo>();
        hit->damage = MakeSection(damage, damage);
        hit->source = attacker;
        hit->stabRate = stab;
        hit->critRate = crit;
        // A critical hit deals twice the plain damage, so an attack of 100 that crits shows up as
        // 200. With the default rates of 0 a hit neither stabs nor crits.
        hit->critDamage = 2.0f * damage;
        return hit;
    }

    static PlayerData Mike(int skillLevel = 1) {
        PlayerData data;
        data.heroIndex = 1;
        data.skillLevel = skillLevel;
        data.skillStar = 1;
        data.siteNum = 0;
        return data;
    }

    // Null until the first Attack of a test.
    Enemy* attacker = nullptr;

private:
    std::array<bool, 3> m_saved{};
};

}  // namespace

// ---- Set-up ----

TEST_F(PlayerTest, StatesAndMaxHpByBattleKind) {
    struct Case {
        bool arena;
        bool tutorialDone;
        float factor;
    };
    // The hp the roster record gives before the kind of battle scales it; the cases below are
    // multiples of this value.
    const int base = Mike().Hp();
    ASSERT_GT(base, 0);
    for (const Case& c : {Case{false, true, 1.0f}, Case{true, true, 3.75f}, Case{false, false, 300.0f}}) {
        // Both flags must be set before the hero is built, since its maximum hp and its list of
        // states are checked straight after the builder returns.
        DataCenter::State().isPVPMode(c.arena);
        DataCenter::Save().BattleTutorialFinished = c.tutorialDone;
        std::unique_ptr<Player> hero = CharacterBuilder::CreatePlayerByCharacterType(
            TeamData{}, Mike(), {}, engine::Quaternion::Identity(), GameLayer::Player);
        ASSERT_NE(hero, nullptr);
        // The product is cut, not rounded: a base of 101 in the arena gives 378.75 and so 378. The
        // test has to cut in the same way to match.
        EXPECT_EQ(hero->hpMax, static_cast<int>(static_cast<float>(base) * c.factor)) << c.factor;
        EXPECT_EQ(hero->Hp(), hero->hpMax);
        for (const char* state :
             {"SquadGuard", "Move", "Idle", "Shoot", "Guard", "GuardPVP", "SeriousInjury"})
            EXPECT_NE(hero->GetAIState(state), nullptr) << state;
        // Avoid is the one state here that depends on the kind of battle: present in the arena,
        // absent in the other two cases.
        EXPECT_EQ(hero->GetAIState("Avoid") != nullptr, c.arena);
        EXPECT_NE(hero->audioTalkManager.Get(), nullptr);
        // The builder gives the hero to the test, which removes it before the next pass builds
        // another.
        hero->Destroy(true);
    }
}

TEST_F(PlayerTest, ManiaAndShadowWalkKeepSixteenBits) {
    Player hero;
    hero.SetGameData(Mike());
    // Set after SetGameData and before the team data, so the talents multiply these values and not
    // those of the record.
    hero.critRate = 30000;
    hero.dodgeRate = 30000;
    hero.SetTeamAttributeData(Team({{Talent::Mania, 1}, {Talent::ShadowWalk, 1}}));
    // Level 1: proCrit 2 and proDodge 2, so 3 x 30000 = 90000, kept to 16 bits.
    EXPECT_EQ(hero.critRate, static_cast<std::uint16_t>(90000));
    // 90000 - 65536 = 24464 is what remains in 16 bits. A rate held at 65535, or kept in a wider
    // type, would fail here.
    EXPECT_EQ(hero.dodgeRate, static_cast<std::uint16_t>(90000));
}

TEST_F(PlayerTest, EachHeroReadsTheSkillPhaseOfItsOwnLevel) {
    std::unique_ptr<Player> low = CharacterBuilder::CreatePlayerByCharacterType(
        TeamData{}, Mike(1), {}, engine::Quaternion::Identity(), GameLayer::Player);
    std::unique_ptr<Player> high = CharacterBuilder::CreatePlayerByCharacterType(
        TeamData{}, Mike(10), {}, engine::Quaternion::Identity(), GameLayer::Player);
    ASSERT_TRUE(low && high && low->skillInfo && high->skillInfo);
    // The records must be two objects. With one shared record, the hero built last would set the
    // level for both, and the two attack values below could not differ.
    EXPECT_NE(low->skillInfo, high->skillInfo);
    EXPECT_FLOAT_EQ(low->skillInfo->GetATK()->left, 100.0f);   // first level of the phase
    EXPECT_FLOAT_EQ(high->skillInfo->GetATK()->left, 145.0f);  // nine levels above it
    low->Destroy(true);
    high->Destroy(true);
}

TEST_F(PlayerTest, AKindWithoutSkillRecordHasItsSkillOff) {
    auto* hero = MakeUnit<Player>(Clique::Player, 1000, "Models/NewCharacters/Mike");
    hero->characterType = static_cast<Player::CharacterType>(50);  // no record in the skill table
    // The record is looked up by the hero's kind, so the lookup has to run again after the kind
    // was changed.
    hero->TakeSkillInfo();
    EXPECT_TRUE(hero->SkillOff());
    EXPECT_FALSE(hero->CheckSkillConditions());
    // A hero without a skill may still be told to use it; the call must leave the cool-down at 0
    // and start no attack.
    hero->UseSkill(0);
    EXPECT_FLOAT_EQ(hero->m_skillCDTime, 0.0f);
    EXPECT_FALSE(hero->skillAttack);
}

// ---- Update, weapons and skills ----

TEST_F(PlayerTest, ARefusedSkillPlaysNoLineAndRestartsNothingAnAllowedOneRestartsBoth) {
    Player* hero = Hero();
    // A bare state under the right name is enough: the test reads the name of the current state
    // and needs nothing of the real skill.
    hero->AddAIState("Skill", std::make_shared<AIState>(hero, "Skill", AIState::Controller::Player));
    // Each pass leaves one reason to refuse: first a running cool-down of 5 s on a hero that can
    // move, then a stuck hero whose cool-down is over. The cool-down must come out as it went in.
    for (bool stuck : {false, true}) {
        hero->m_bStuck = stuck;
        hero->m_skillCDTime = stuck ? 0.0f : 5.0f;
        hero->UseSkill(0);
        EXPECT_FLOAT_EQ(hero->m_skillCDTime, stuck ? 0.0f : 5.0f);
        EXPECT_FALSE(hero->audioTalkManager->SkillPending());
        EXPECT_EQ(hero->GetCurrentAIState()->name, "Idle");
    }
    hero->m_bStuck = false;
    hero->m_skillCDTime = 0.0f;
    // The total is the length of the cool-down shared by the team, and the running value must take
    // it when a skill is cast. A total of 3 tells it apart from the hero's own 20 s.
    battle->m_skillCommonalityTotalCDTime = 3.0f;
    hero->UseSkill(0);  // allowed: both cool-downs restart, the hero is safe while it casts
    EXPECT_FLOAT_EQ(hero->m_skillCDTime, 20.0f);
    EXPECT_FLOAT_EQ(battle->m_skillCommonalityCDTime, 3.0f);
    EXPECT_EQ(hero->GetCurrentAIState()->name, "Skill");
    EXPECT_TRUE(hero->skillAttack);
    // The protection has no real end of its own; SkillEnd is what sets it back to 0. A cast that
    // never reached SkillEnd would leave the hero protected.
    EXPECT_FLOAT_EQ(hero->m_godTime, 999999.0f);
    hero->SkillEnd();
    EXPECT_FLOAT_EQ(hero->m_godTime, 0.0f);
}

TEST_F(PlayerTest, AFindTargetSkillCastsAtOnceWhenControlledOrInSquadMode) {
    struct Case {
        bool controlled;
        bool squad;
        const char* state;
    };
    for (const Case& c :
         {Case{true, false, "Skill"}, Case{false, true, "Skill"}, Case{false, false, "SkillFindTarget"}}) {
        Player* hero = Hero();
        // Both states are added in every pass, so the name read at the end shows which one
        // UseSkill chose and not which one was available.
        for (const char* s : {"Skill", "SkillFindTarget"})
            hero->AddAIState(s, std::make_shared<AIState>(hero, s, AIState::Controller::Player));
        // Asks for a target search before the cast. Being controlled or being in squad mode each
        // skips the search; without either, the hero goes to SkillFindTarget first.
        hero->m_skillNeedFindTarget = true;
        hero->m_bCurrentController = c.controlled;
        DataCenter::Save().squadMode = c.squad;
        hero->UseSkill(0);
        EXPECT_EQ(hero->GetCurrentAIState()->name, c.state) << c.controlled << c.squad;
    }
}

TEST_F(PlayerTest, TeammatesCheckTheirSkillOncePerIntervalAndTheControlledHeroNever) {
    // The fixture turns manual skills on, which would keep the teammate from checking at all.
    DataCenter::Save().m_bManualUseSkill = false;
    auto* mate = Hero<CountingHero>();
    auto* controlled = Hero<CountingHero>();
    controlled->m_bCurrentController = true;
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.25 s make two rounds of five frames: four bring the timer to 1 s and the
        // fifth checks.
        world.Step(0.25f);
        mate->UpdateSkillOnAIControl();
        controlled->UpdateSkillOnAIControl();
    }
    EXPECT_EQ(mate->checks, 2);  // 1 s of growth, then the check, twice in ten frames
    EXPECT_EQ(controlled->checks, 0);
}

TEST_F(PlayerTest, AFarTeammateIsQueuedOnceAtExactly40Units) {
    Player* controlled = Hero();
    controlled->m_bCurrentController = true;
    // Distances are measured from the battle's current hero, here at the origin.
    battle->m_player = controlled;
    Player* near = Hero(1000, Clique::Player, {39.9f, 0, 0});
    Player* far = Hero(1000, Clique::Player, {40, 0, 0});
    // The second pass shows that a teammate still too far away is not queued again. At 40 units it
    // is in the list, at 39.9 it is not.
    for (int i = 0; i < 2; ++i) {
        // A time step of 0 keeps the units where they were placed, so the distances stay exact.
        near->Update(0.0f);
        far->Update(0.0f);
    }
    EXPECT_EQ(GameBattle::s_statics.objectWaitToTeleport, std::vector<QelActiveObject*>{far});
}

TEST_F(PlayerTest, TheTutorialRefillsAtHalfHp) {
    DataCenter::Save().BattleTutorialFinished = false;
    // Half of 1000 is 500 and counts as reached, so 500 is filled to 1000 while 501 stays as it
    // is.
    for (const auto& [hp, after] : {std::pair{500, 1000}, std::pair{501, 501}}) {
        Player* hero = Hero();
        hero->Hp(hp);
        hero->Update(0.0f);
        EXPECT_EQ(hero->Hp(), after) << hp;
    }
}

TEST_F(PlayerTest, UseWeaponTwiceEqualsOnce) {
    Player* hero = Hero();
    hero->SetTeamAttributeData(Team({{Talent::Armsmaster, 1}}));  // clip +10 %, reload time +5 %
    // Together with the range share below: 2.0 x 1.5 = 3.0 shots and 8.0 x 1.5 = 12.0 units. The
    // talent makes the clip 11 and the reload 1.05 s.
    hero->m_atkFrequencyPercent = 0.5f;
    hero->m_atkRange = 0.5f;
    auto weapon = std::make_unique<Weapon>();
    weapon->attribute.fireFrequency = 2.0f;
    weapon->attribute.clip = 10;
    weapon->attribute.reloadTime = 1.0f;
    weapon->attribute.attackRange = 8.0f;
    hero->AddWeapon(0, std::move(weapon));
    // Each call must start from the weapon's unmodified values. Working on the results of the
    // first call, the second would give 4.5 for the fire frequency and 1.1025 s for the reload.
    for (int call = 0; call < 2; ++call) {
        hero->UseWeapon(0);
        ASSERT_NE(hero->m_weapon, nullptr);
        EXPECT_FLOAT_EQ(hero->m_weapon->attribute.fireFrequency, 3.0f) << call;
        EXPECT_EQ(hero->m_weapon->attribute.clip, 11) << call;
        EXPECT_FLOAT_EQ(hero->m_weapon->attribute.reloadTime, 1.05f) << call;
        // Taking the weapon in hand fills the enlarged clip, so 11 bullets and not the original
        // 10.
        EXPECT_EQ(hero->m_weapon->bulletCount, 11);
        EXPECT_FLOAT_EQ(hero->shootRange, 12.0f);
    }
    hero->UseWeapon(3);  // no such weapon: none in hand
    EXPECT_EQ(hero->m_weapon, nullptr);
}

TEST_F(PlayerTest, BetrayalRoundTripRestoresTheHpBeforeTheLastChange) {
    Player* hero = Hero();
    battle->AddToTeammateList(hero);
    hero->Hp(800);
    hero->Hp(700);  // the last change before the betrayal: 800 -> 700
    hero->Betray(Clique::Computer);
    EXPECT_TRUE(hero->isBetray);
    EXPECT_EQ(hero->GetSceneObject()->Layer(), GameLayer::Enemy);
    // A betrayer deals a fifth of its damage: 100 becomes 20. Coming back restores 100.
    EXPECT_FLOAT_EQ(hero->hitInfo->damage->left, 20.0f);
    EXPECT_TRUE(battle->GetTeammateList().empty());
    // A change made on the other side; it must not replace the hp remembered at the betrayal.
    hero->Hp(100);
    hero->Betray(Clique::Player);
    EXPECT_FALSE(hero->isBetray);
    // Not 700, the hp at the betrayal, and not 100, the hp on the other side: the value restored
    // is the one before the last change made as a teammate.
    EXPECT_EQ(hero->Hp(), 800);
    EXPECT_FLOAT_EQ(hero->hitInfo->damage->left, 100.0f);
    EXPECT_EQ(hero->GetCurrentAIState()->name, "Guard");
    EXPECT_EQ(battle->GetTeammateList().size(), 1u);
}

// ---- Hits taken ----

TEST_F(PlayerTest, DefenceAndResilienceUnlessTheHitStabs) {
    struct Case {
        float damage;
        float def;
        double stabRoll;
        float expected;
    };
    // Draws: stab, hit, crit, damage. Stab rate 50; a crit chance of 40 against a draw of 20 crits (twice
    // the damage) unless the resilience of 30 lowers it.
    const Case cases[] = {{100, 0.3f, 60, 70}, {100, 1.5f, 99, 0}, {100, 0.3f, 10, 200}};
    // First row: 60 is no stab, defence takes 30 % and resilience cuts the crit chance to 10,
    // below the draw of 20, leaving 70. Second: a defence above 1 stops at 0 damage and does not
    // heal. Third: a draw of 10 stabs, which skips defence and resilience, so the full chance of
    // 40 crits for 200.
    for (const Case& c : cases) {
        Player* hero = Hero();
        hero->m_def = c.def;
        hero->m_proResilience = 30;
        std::shared_ptr<HitInfo> hit = Attack(c.damage, 50, 40.0f);  // made first: a new unit may draw
        engine::Random::Script({c.stabRoll, 0, 20, 0});
        const HitResultInfo result = hero->OnHit(hit);
        EXPECT_FLOAT_EQ(result.damage, c.expected) << c.stabRoll;
        EXPECT_EQ(hero->Hp(), 1000 - static_cast<int>(c.expected));
    }
}

TEST_F(PlayerTest, TheShieldTakesWhatItCan) {
    Player* hero = Hero();
    hero->m_shieldHp = 50;
    HitResultInfo first = hero->OnHit(Attack(30));
    // The reported damage is what reaches the hp. The first hit fits into the shield, 50 - 30 =
    // 20; the second uses up those 20 and passes on 10.
    EXPECT_FLOAT_EQ(first.damage, 0.0f);
    EXPECT_EQ(hero->m_shieldHp, 20);
    HitResultInfo second = hero->OnHit(Attack(30));
    EXPECT_FLOAT_EQ(second.damage, 10.0f);
    EXPECT_EQ(hero->m_shieldHp, 0);
    // The shield numbers on screen show what the shield took, not what the hit carried: 30, then
    // 20.
    std::vector<int> shields;
    for (const auto& n : Numbers())
        if (n.type == EffectNumber::EffectNumType::Shield) shields.push_back(static_cast<int>(n.number));
    EXPECT_EQ(shields, (std::vector<int>{30, 20}));
    EXPECT_EQ(hero->Hp(), 990);
}

TEST_F(PlayerTest, ANewMagneticShieldSparesItsOwnHit) {
    Player* hero = Hero();
    hero->SetTeamAttributeData(Team({}, {{Evolve::MagneticField, 1}}));  // 1 %, half the max hp
    // Made before the script is set, because creating the attacker may use up draws meant for the
    // hit.
    std::shared_ptr<HitInfo> hit = Attack(100);
    engine::Random::Script({0, 0, 99, 0, 0});  // stab, hit, crit, damage, shield roll
    const HitResultInfo result = hero->OnHit(hit);
    EXPECT_FLOAT_EQ(result.damage, 100.0f);
    // The shield is still whole, half of 1000, although the hit that raised it dealt its full 100:
    // the roll comes after the damage.
    EXPECT_EQ(hero->m_shieldHp, 500);
}

TEST_F(PlayerTest, LinkedLivesSharesOverTheWholeCliqueAndAShareThatEmptiesKillsOnce) {
    Player* hero = Hero();
    auto* full = Hero<CountingHero>();
    auto* weak = Hero<CountingHero>(30);
    // The hit is divided among everyone in this list, the struck hero included: 90 / 3 = 30 each.
    for (QelActiveObject* o : std::initializer_list<QelActiveObject*>{hero, full, weak})
        battle->AddObjToPlayerList(o);
    hero->SetTeamAttributeData(Team({{Talent::LinkedLives, 1}}));  // 5 %
    std::shared_ptr<HitInfo> hit = Attack(90);
    // The last 0 is the talent's roll and passes its 5 % chance; the 99 in third place keeps the
    // hit from being critical.
    engine::Random::Script({99, 0, 99, 0, 0});
    const HitResultInfo result = hero->OnHit(hit);
    EXPECT_FLOAT_EQ(result.damage, 30.0f);
    EXPECT_EQ(hero->Hp(), 970);
    EXPECT_EQ(full->Hp(), 970);
    EXPECT_FALSE(weak->Alive());
    // Its 30 hp are exactly its share, so the share itself kills. Death handling must run once,
    // although the damage came through another hero's hit.
    EXPECT_EQ(weak->deaths, 1);
    EXPECT_EQ(full->deaths, 0);
}

TEST_F(PlayerTest, EndBattleFiresOnceAtItsShareOfMaxHp) {
    Player* hero = Hero();
    // The critical damage is rebuilt from the raised damage with this factor: 120 x 2 = 240.
    hero->m_critDamagePercent = 2.0f;
    hero->SetTeamAttributeData(Team({}, {{Evolve::EndBattle, 2}}));  // at 50 % hp, +20 % damage
    hero->Hp(550);
    hero->OnHit(Attack(40));  // 510 of 1000: above the threshold
    EXPECT_FALSE(hero->m_finalBattleEnable);
    hero->OnHit(Attack(10));  // exactly 50 %
    EXPECT_TRUE(hero->m_finalBattleEnable);
    EXPECT_FLOAT_EQ(hero->baseAttribute.damage.left, 120.0f);
    EXPECT_FLOAT_EQ(hero->hitInfo->damage->right, 120.0f);
    EXPECT_FLOAT_EQ(hero->critDamage, 240.0f);
    // At 490 hp the hero is still under the threshold. A second bonus would raise 120 to 144.
    hero->OnHit(Attack(10));
    EXPECT_FLOAT_EQ(hero->baseAttribute.damage.left, 120.0f);
}

TEST_F(PlayerTest, ResolveWorksFromTheBaseValuesOnEveryHit) {
    Player* hero = Hero();
    hero->SetTeamAttributeData(Team({{Talent::Resolve, 1}}));  // a = 0.01, hp step 0.1
    hero->OnHit(Attack(200));
    hero->OnHit(Attack(300));
    // h = 0.5, k = 0.5 / 10, factor 1 + 0.01 x 0.05 of the second hit only.
    const float f = 1.0f + 0.01f * (0.5f / 10.0f);
    // The factor is 1.0005, so 100.05. Had the first hit's factor of 1.0002 stayed in the record,
    // the result would be about 100.07, far enough off to fail.
    EXPECT_FLOAT_EQ(hero->hitInfo->damage->left, 100.0f * f);
    EXPECT_FLOAT_EQ(hero->hitInfo->critDamage, 200.0f * f);
}

// ---- Hits dealt ----

TEST_F(PlayerTest, WeakShortsightednessAndDumdumUseTheirFirstProbability) {
    struct Case {
        Evolve kind;
        double roll;  // per mille; the first probabilities are 2.5, 5 and 3 %
        bool fires;
    };
    // Each effect fires on a draw below ten times its percentage: 2.5 % is 25, so 24 fires and 25
    // does not; 3 % is 30, so 29 fires and 30 does not.
    const Case cases[] = {{Evolve::Weak, 24, true},
                          {Evolve::Weak, 25, false},
                          {Evolve::Shortsightedness, 49, true},
                          {Evolve::Dumdum, 29, true},
                          {Evolve::Dumdum, 30, false}};
    for (const Case& c : cases) {
        Player* hero = Hero();
        // Level 3 is given on purpose: the chance that decides is still the first one of the kind.
        hero->SetTeamAttributeData(Team({}, {{c.kind, 3}}));
        Enemy* target = MakeUnit(Clique::Computer, 1000);
        target->AddWeapon(0, std::make_unique<Weapon>());  // a shoot range to shorten
        target->UseWeapon(0);
        HitResultInfo dealt;
        dealt.isHit = true;
        dealt.damage = 40.0f;
        dealt.target = target;
        // The first value is the roll under test; the rest are there for draws the effect itself
        // makes once it fires.
        engine::Random::Script({c.roll, 0, 99, 0, 0, 99, 0});
        hero->HitResult(dealt);
        if (c.kind == Evolve::Dumdum) {
            // A fired Dumdum takes another 80 hp, twice the 40 of the hit it follows. The 40
            // themselves are not taken here, since HitResult gets a finished report.
            EXPECT_EQ(target->Hp(), c.fires ? 920 : 1000) << c.roll;
        } else {
            const auto type =
                c.kind == Evolve::Weak ? Buff::AffectType::ReduceATK : Buff::AffectType::ShootRange;
            auto* buffs = static_cast<BuffManager*>(target->GetBuffManager());
            EXPECT_EQ(buffs->HasBuff(type), c.fires) << c.roll;
        }
        // Drops values the pass did not use, so the units of the next pass do not draw them.
        engine::Random::ClearScript();
    }
}

TEST_F(PlayerTest, ExecutionerRollsPerMilleAndStealthInWholePercent) {
    // Executioner at level 1: 5 against a draw of 0..999, no factor of ten.
    for (const auto& [draw, charges] : {std::pair{4.0, 3}, std::pair{5.0, 0}}) {
        Player* hero = Hero();
        hero->SetTeamAttributeData(Team({{Talent::Executioner, 1}}));
        HitResultInfo dealt;
        dealt.isHit = true;
        engine::Random::Script({draw});
        hero->HitResult(dealt);
        EXPECT_EQ(hero->m_nextAttackCritTimes, charges) << draw;
        // GetHitInfo spends a charge, so it is called just where there is one to spend: 3 charges
        // become 2, and that hit crits for certain.
        if (charges > 0) {
            EXPECT_FLOAT_EQ(hero->GetHitInfo()->critRate, 100.0f);
        }
        EXPECT_EQ(hero->m_nextAttackCritTimes, charges > 0 ? charges - 1 : 0);
    }
    // Stealth at level 1: 10 against a draw of 0..99; the buffs land on the attacker.
    for (const auto& [draw, slowed] : {std::pair{9.0, true}, std::pair{10.0, false}}) {
        Player* hero = Hero();
        hero->SetTeamAttributeData(Team({}, {{Evolve::Stealth, 1}}));
        // The slowing buff stays on the attacker of the first pass. Reusing that unit would make
        // the second pass, which expects no buff, fail.
        attacker = nullptr;
        std::shared_ptr<HitInfo> hit = Attack(10);
        engine::Random::Script({99, 0, 99, 0, draw});  // stab, hit, crit, damage, stealth
        hero->OnHit(hit);
        auto* buffs = static_cast<BuffManager*>(attacker->GetBuffManager());
        EXPECT_EQ(buffs->HasBuff(Buff::AffectType::AtkPrequency), slowed) << draw;
        engine::Random::ClearScript();
    }
}

// On the computer's side the same team data gives the hero its evolutions but not its talents.
TEST_F(PlayerTest, AnArenaOpponentHasNoTalentsButKeepsItsEvolutions) {
    Player* opponent = Hero(1000, Clique::Computer);
    opponent->SetTeamAttributeData(Team({{Talent::Resolve, 1}}, {{Evolve::Thorns, 1}}));
    EXPECT_FALSE(opponent->HasTalent(Talent::Resolve));
    EXPECT_TRUE(opponent->HasEvolve(Evolve::Thorns));
}

TEST_F(PlayerTest, OrdinaryHitsCarryTheCritRateAndRageCapsAtTwenty) {
    Player* hero = Hero();
    hero->critRate = 10;
    EXPECT_FLOAT_EQ(hero->GetHitInfo()->critRate, 10.0f);
    hero->SetTeamAttributeData(Team({{Talent::RelentlessRage, 1}}));  // 1 % per combo step each
    auto weapon = std::make_unique<Weapon>();
    hero->AddWeapon(0, std::move(weapon));
    hero->UseWeapon(0);
    std::shared_ptr<HitInfo> at20, at25;
    // 20 steps at 1 % make 100 into 120 and the crit rate 10 into 12. Without the cap, 25 steps
    // would give 125 and 12.5.
    hero->m_weapon->m_iBulletCombo = 20;
    at20 = hero->GetHitInfo();
    hero->m_weapon->m_iBulletCombo = 25;
    at25 = hero->GetHitInfo();
    EXPECT_FLOAT_EQ(at20->damage->left, 120.0f);
    EXPECT_FLOAT_EQ(at25->damage->left, at20->damage->left);
    EXPECT_FLOAT_EQ(at25->critRate, at20->critRate);
    EXPECT_FLOAT_EQ(at25->critRate, 10.0f + 0.01f * 10.0f * 20.0f);
    // GetHitInfo puts the bonus into a record of its own. Written into the hero's record, it would
    // grow with every shot.
    EXPECT_FLOAT_EQ(hero->hitInfo->damage->left, 100.0f);  // the own record stays
}

// ---- Sticks and control ----

TEST_F(PlayerTest, LeftStickRampsAndAReleaseStopsButKeepsTheKeyOutsideArenas) {
    Player* hero = Hero();
    hero->UpdateInput(1.0f, 0.0f, 0.0f, 0.0f);  // the first call sets the key and does not move
    EXPECT_TRUE(hero->MoveKeyDown());
    EXPECT_FALSE(hero->m_move);
    // The ramp raises the stick value a little on each call; by the tenth it has reached the full
    // 1.
    for (int i = 2; i <= 10; ++i) hero->UpdateInput(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(hero->m_left_lparam, 1.0f);
    EXPECT_TRUE(hero->m_move);
    EXPECT_NEAR(hero->MoveDirection().x, 1.0f, 1e-5f);  // angle 0 with a magnitude: along +x
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(hero->m_move);
    EXPECT_TRUE(hero->MoveKeyDown());

    // The same release, now in the arena, clears the key as well.
    DataCenter::State().isPVPMode(true);
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(hero->MoveKeyDown());
}

TEST_F(PlayerTest, KeyboardAxesMoveRawWithoutTheRamp) {
    Player* hero = Hero();
    world.Key(engine::KeyCode::D, true);
    // The step lets the input system take in the key before the hero reads its axes; the release
    // below needs one too.
    world.Step();
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(hero->m_move);
    qeltest::ExpectNear(hero->MoveDirection(), {1, 0, 0});
    // Still 0 while the hero moves: the keys bypass the value the stick ramps up.
    EXPECT_FLOAT_EQ(hero->m_left_lparam, 0.0f);
    world.Key(engine::KeyCode::D, false);
    world.Step();
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(hero->m_move);
}

TEST_F(PlayerTest, OnTheIPhoneALeftAngleOfZeroIsARelease) {
    engine::Input::SetPlatform("IPhonePlayer");
    Player* hero = Hero();
    // The same full push to the right that moves the hero in the ramp test. Here the angle of
    // exactly 0 counts as no touch, so neither key nor ramp changes.
    hero->UpdateInput(1.0f, 0.0f, 0.0f, 0.0f);
    hero->UpdateInput(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(hero->MoveKeyDown());
    EXPECT_FALSE(hero->m_move);
    EXPECT_FLOAT_EQ(hero->m_left_lparam, 0.0f);
}

TEST_F(PlayerTest, FiresWithinTenDegreesAndKeepsFiringThroughAShortRelease) {
    Player* hero = Hero();
    hero->AddWeapon(0, std::make_unique<Weapon>());
    hero->UseWeapon(0);
    const float angle = engine::Math::kPi / 2.0f;  // yaw 0
    // Starts the hero a quarter turn away from the aim, so it has to turn before it may fire.
    hero->m_playerRotateAngle = hero->m_playerRotateAngleMark = 90.0f;
    int calls = 0;
    // The limit ends the loop for a hero that never lines up; the check after it then fails and
    // the test does not hang.
    while (!hero->m_fire && calls < 30) {
        const float before = hero->m_playerRotateAngleMark;
        hero->UpdateInput(0.0f, 0.0f, 1.0f, angle);
        ++calls;
        // While the hero holds its fire, it must still be at least 10 degrees off; below that it
        // has to fire.
        if (!hero->m_fire) {
            EXPECT_GE(std::fabs(hero->m_playerRotateAngleMark), 10.0f) << before;
        }
    }
    EXPECT_TRUE(hero->m_fire);
    EXPECT_LT(std::fabs(hero->m_playerRotateAngleMark), 10.0f);
    EXPECT_TRUE(hero->FireKeyDown());
    world.Step(0.2f);
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);  // let go for 0.2 s: still firing
    EXPECT_TRUE(hero->m_fire);
    // Pressing again ends the first pause, so the next one is judged alone: 0.35 s is too long,
    // while 0.2 s was not.
    hero->UpdateInput(0.0f, 0.0f, 1.0f, angle);
    world.Step(0.35f);
    hero->UpdateInput(0.0f, 0.0f, 0.0f, 0.0f);  // let go for longer: stops
    EXPECT_FALSE(hero->m_fire);
    EXPECT_FALSE(hero->FireKeyDown());
}

TEST_F(PlayerTest, ControlHandOverByRole) {
    Player* hero = Hero();
    // Taking control means Idle, the Player layer and the leader's halo; giving it up means Guard
    // and the Ally layer, where the hero acts by itself.
    hero->CurrentController(true);
    EXPECT_TRUE(hero->m_bCurrentController);
    EXPECT_EQ(hero->GetCurrentAIState()->name, "Idle");
    EXPECT_EQ(hero->GetSceneObject()->Layer(), GameLayer::Player);
    EXPECT_TRUE(hero->haloSceneObjectLeader->ActiveSelf());
    hero->CurrentController(false);
    EXPECT_EQ(hero->GetCurrentAIState()->name, "Guard");
    EXPECT_EQ(hero->GetSceneObject()->Layer(), GameLayer::Ally);

    DataCenter::Save().squadMode = true;
    hero->CurrentController(true);  // squad mode: nobody is controlled
    EXPECT_FALSE(hero->m_bCurrentController);
    EXPECT_EQ(hero->GetCurrentAIState()->name, "SquadGuard");
    EXPECT_EQ(hero->GetSceneObject()->Layer(), GameLayer::Player);  // squad site 0
}

TEST_F(PlayerTest, LeavingSquadModeOnADeadHeroOnlyRestoresItsSpeed) {
    Player* hero = Hero();
    hero->originalMoveSpeed = 5.0f;
    // Differs from the original 5.0, so the restored speed can be seen.
    hero->MoveSpeed(3.0f);
    hero->CurrentController(false);
    // Holds the state object itself, taken before the hp drops to 0, so the last check shows that
    // neither the death nor the mode change put another in its place.
    const std::shared_ptr<AIState> before = hero->GetCurrentAIState();
    hero->Hp(0);
    hero->SetSquadMode(false);
    EXPECT_FLOAT_EQ(hero->MoveSpeed(), 5.0f);
    EXPECT_FALSE(hero->m_bCurrentController);
    EXPECT_EQ(hero->GetCurrentAIState(), before);
}

TEST_F(PlayerTest, NanotechLowersTheOddsOfDebuffsOnlyOnHeroes) {
    struct Case {
        Buff::AffectType kind;
        float value;
        int draw;  // the roll against the odds
        bool held;
    };
    // Nanotech level 2 takes 20 % off the 50 % odds of a debuff: 40 remain.
    const Case cases[] = {
        {Buff::AffectType::MoveSpeed, -0.5f, 40, true},
        {Buff::AffectType::MoveSpeed, -0.5f, 41, false},
        {Buff::AffectType::ReduceATK, 0.2f, 41, false},  // a debuff by kind
        {Buff::AffectType::AddATK, 0.2f, 50, true},      // a buff keeps its odds
    };
    // Odds of 50 less 20 % are 40, and a draw equal to the odds still passes: 40 holds, 41 does
    // not. A negative move speed marks a debuff by its value, ReduceATK is one even with a
    // positive value, and AddATK keeps its 50.
    for (const Case& c : cases) {
        Player* hero = Hero();
        hero->SetTeamAttributeData(Team({{Talent::Nanotech, 2}}));
        auto buff = std::make_shared<Buff>(c.kind, c.value, 0.0f, 5.0f);
        buff->m_probability = 50;
        engine::Random::Script({static_cast<double>(c.draw)});
        hero->GetBuffManager()->AddBuff(buff, 1);
        EXPECT_EQ(hero->GetBuffManager()->GetBuff(c.kind) != nullptr, c.held)
            << static_cast<int>(c.kind) << " draw " << c.draw;
        engine::Random::Reset();
    }
}

TEST_F(PlayerTest, InSquadModeAnEnemyAheadStartsTheSkillLessonOnce) {
    DataCenter::Save().BattleTutorialFinished = false;
    DataCenter::Save().squadMode = true;
    auto* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<Tutorial>();
    ASSERT_EQ(Tutorial::Instance(), tutorial);
    tutorial->m_tutorialPahseMove = Tutorial::TutorialPhaseState::Done;
    Player* hero = Hero();
    hero->FaceDirection({0.0f, 0.0f, 1.0f});
    struct Case {
        engine::Vector3 enemyAt;
        Tutorial::TutorialPhaseState skill;
        bool squad = true;
        float sinceFireLesson = 5.0f;  // seconds since the fire lesson ended
    };
    // The first three rows each miss one condition and the last meets them all. It has to stay
    // last, because a lesson once started would make a row that expects None fail.
    const Case cases[] = {
        {{0.0f, 0.0f, 30.0f}, Tutorial::TutorialPhaseState::None},             // out of reach
        {{0.0f, 0.0f, 3.0f}, Tutorial::TutorialPhaseState::None, false},       // manual control
        {{0.0f, 0.0f, 3.0f}, Tutorial::TutorialPhaseState::None, true, 4.9f},  // too soon
        {{0.0f, 0.0f, 3.0f}, Tutorial::TutorialPhaseState::InProgress},
    };
    for (const Case& c : cases) {
        DataCenter::Save().squadMode = c.squad;
        // The timer holds the seconds still to wait: 0 when the five have passed, 0.1 for the row
        // with 4.9. The two steps below take about 0.067 s, so that row is still waiting when the
        // hero is updated.
        tutorial->m_timer = 5.0f - c.sinceFireLesson;
        Enemy* enemy = MakeUnit<Enemy>(Clique::Computer, 100, "Models/Characters/Enemies/Zombie", c.enemyAt);
        world.Step(1.0f / 30.0f, 2);
        hero->Update(1.0f / 30.0f);
        EXPECT_EQ(tutorial->m_tutorialPahseSkill, c.skill) << c.enemyAt.z;
        // Takes the enemy out of the scene, so the next row is judged by its own enemy alone.
        enemy->GetSceneObject()->SetActive(false);
    }
}
