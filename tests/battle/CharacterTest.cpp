// The character base: timers, weapons, fire, hit volumes, clip names and the run direction.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Weapon.h"
#include "engine/core/Random.h"
#include "fixtures/BattleFixture.h"

using namespace VornQel;
using Clique = QelActiveObject::Clique;

namespace {

// A weapon that counts the stops it is asked for.
class CountingWeapon : public Weapon {
public:
    using Weapon::Weapon;
    // Replaces the weapon's own stop without calling it, so the count shows only whether the unit
    // passed the request on.
    void StopFire() override { ++stops; }
    int stops = 0;
};

class CharacterTest : public qeltest::BattleFixture {};

}  // namespace

// Taking 0.5 from 0.3 would leave -0.2. The timer is held at zero instead, and at exactly zero the
// skill counts as ready.
TEST_F(CharacterTest, TheCoolDownStopsAtZero) {
    Enemy* unit = MakeUnit(Clique::Computer);
    unit->m_skillCDTime = 0.3f;
    unit->Update(0.5f);
    EXPECT_FLOAT_EQ(unit->m_skillCDTime, 0.0f);
    EXPECT_FALSE(unit->SkillInCDTime());
}

TEST_F(CharacterTest, WeaponsChangeInTurnFireStopsAfterABurstAndTheRangeIsShared) {
    Enemy* unit = MakeUnit(Clique::Computer);
    // Changing a weapon puts the unit into its state named "Shift", so that state has to be
    // registered before the first change.
    unit->AddAIState("Shift", std::make_shared<AIState>(unit, "Shift", AIState::Controller::System));
    std::vector<CountingWeapon*> weapons;
    for (int i = 0; i < 3; ++i) {
        auto w = std::make_unique<CountingWeapon>(Weapon::WeaponType::ShotGun_01);
        // Taken before the move, which leaves w empty. The unit owns the weapons; these pointers
        // only look at them and are good while it keeps them.
        weapons.push_back(w.get());
        unit->AddWeapon(i, std::move(w));
    }
    // Starts on the last of three slots, so that both steps cross the end: forward from 2 to 0,
    // then back from 0 to 2.
    unit->m_weaponIndex = 2;
    unit->ChangeWeapon(true, -1);
    EXPECT_EQ(unit->m_weaponIndex, 0);
    EXPECT_EQ(unit->GetCurrentAIState()->name, "Shift");
    unit->ChangeWeapon(false, -1);
    EXPECT_EQ(unit->m_weaponIndex, 2);

    weapons[1]->attribute.damage = MakeSection(7.0f, 9.0f);
    unit->UseWeapon(1);
    // The ranges are held by pointer, so equality means one shared object, and a change made
    // inside the weapon's range also changes what the unit's hits deal.
    EXPECT_EQ(unit->hitInfo->damage, weapons[1]->attribute.damage);  // the very range object

    // In the middle of a burst the request to stop is put off: the unit keeps firing and the
    // weapon is not told.
    weapons[1]->rapidFiring = true;
    unit->SetFire(true, {0, 0, 1});
    unit->SetFire(false, {0, 0, 1});
    EXPECT_TRUE(unit->m_fire);
    EXPECT_EQ(weapons[1]->stops, 0);
    weapons[1]->rapidFiring = false;
    // The request is made again once the burst is over, and only this one reaches the weapon.
    unit->SetFire(false, {0, 0, 1});
    EXPECT_FALSE(unit->m_fire);
    EXPECT_EQ(weapons[1]->stops, 1);
}

// One unit of a side whose volumes change layer and one whose volumes do not, run through the same
// steps.
TEST_F(CharacterTest, HitVolumesTakeTheLayerOfTheirSide) {
    Enemy* enemy = MakeUnit(Clique::Computer);
    Enemy* neutral = MakeUnit(Clique::Neutral);
    for (Enemy* unit : {enemy, neutral}) {
        // Asserted first, because the lookup below would add an empty list for a missing kind and
        // then read its first element.
        ASSERT_EQ(unit->m_attackCollider.count(AttackCollider::AttackColliderType::Dash), 1u);
        engine::SceneObject& tail =
            unit->m_attackCollider[AttackCollider::AttackColliderType::Dash][0]->GetObject();
        EXPECT_FALSE(tail.ActiveSelf());  // off until an attack
        const int before = tail.Layer();
        unit->SetAttackCollider(true, AttackCollider::AttackColliderType::Dash, -1);
        EXPECT_TRUE(tail.ActiveSelf());
        // The Computer side's volume moves to layer 15 when switched on. The neutral unit's keeps
        // the layer it had, which is why that is read beforehand.
        EXPECT_EQ(tail.Layer(), unit == enemy ? 15 : before);
    }
    enemy->SetAttackCollider(true, AttackCollider::AttackColliderType::Grab, -1);  // none of that kind
}

// Three ways to a clip's name: by the weapon in hand, by the unit's own name when its weapon is
// fixed, and bare for a Computer unit.
TEST_F(CharacterTest, ClipNamesByWeaponByVariantAndByKind) {
    Enemy* hero = MakeUnit(Clique::Player);
    hero->AddWeapon(0, std::make_unique<Weapon>(Weapon::WeaponType::ShotGun_01));
    hero->UseWeapon(0);
    EXPECT_EQ(hero->GetAnimationName("Idle", 1), "ShotGun_Idle");
    // The same weapon gives the prefix "Rifle" here and "ShotGun" for Idle, so the prefix depends
    // on the clip too and cannot be built from the weapon alone.
    EXPECT_EQ(hero->GetAnimationName("Aim", 1), "Rifle_Aim");
    for (int variant : {1, 2, 3}) {
        // The drawn number becomes the two-digit ending, while the remembered index counts from
        // zero: a draw of 2 gives "ShotGun_Shoting02" and index 1.
        engine::Random::Script({static_cast<double>(variant)});
        EXPECT_EQ(hero->GetAnimationName("Shoting", 1), "ShotGun_Shoting0" + std::to_string(variant));
        EXPECT_EQ(hero->CurrentRandAnimIndex(), variant - 1);
    }
    EXPECT_EQ(hero->GetAnimationName("Fly", 1), "");

    // With a fixed weapon the prefix is the unit's name, though the shotgun is still in its hands.
    // A clip that is lacking again gives an empty name.
    hero->m_fixedWeapon = true;
    hero->name = "Mike";
    EXPECT_EQ(hero->GetAnimationName("Idle", 1), "Mike_Idle");
    EXPECT_EQ(hero->GetAnimationName("Fly", 1), "");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning,
                                      "WARNING!! ----GetAnimationName animData is null : Fly"));

    Enemy* zombie = MakeUnit(Clique::Computer);
    engine::Random::Script({2});
    // Hurt has two variants for this unit, and the draw of 2 picks the last one.
    EXPECT_EQ(zombie->GetAnimationName("Hurt", 1), "Hurt02");
    EXPECT_EQ(zombie->GetAnimationCountByName("Hurt"), 2);
}

TEST_F(CharacterTest, TheRunDirectionOfTheLowerBody) {
    Enemy* hero = MakeUnit(Clique::Player);
    hero->AddWeapon(0, std::make_unique<Weapon>(Weapon::WeaponType::ShotGun_01));
    hero->UseWeapon(0);
    // Faces the hero along +z and moves it at the given angle from there, so 0 is ahead and 90 is
    // along +x. Both directions are set before the update that compares them.
    auto run = [&](float degrees) {
        const float r = degrees / 57.29578f;
        hero->FaceDirection(engine::Vector3{0.0f, 0.0f, 1.0f});
        hero->MoveDirection(engine::Vector3{std::sin(r), 0.0f, std::cos(r)});
        hero->UpdateLowerBodyMoveDir4();
        return hero->animLowerBody;
    };
    // The two angles mirror each other: 44 degrees off straight ahead, and 180 - 136 = 44 off
    // straight back.
    EXPECT_EQ(run(44), "ShotGun_Run_F");
    EXPECT_EQ(run(136), "ShotGun_Run_B");
    EXPECT_EQ(run(90), "ShotGun_Run_B");  // no move animations: the clip stays

    // Two side clips scoring 10.5 (the recorded best) and 10: the best keeps its 0.9 bonus only when it
    // is scored before the other replaces it.
    struct Case {
        bool bestFirst;
        std::string expected;
    };
    // With left first, its 10.5 x 0.9 = 9.45 beats the 10 that follows. With right first, 10
    // becomes the best, left is no longer the recorded one, and its plain 10.5 loses.
    for (const Case& c : {Case{true, "ShotGun_Run_L"}, Case{false, "ShotGun_Run_R"}}) {
        Character::MoveAnimation left, right;
        left.animName = "Lower_Body_Run_L";
        right.animName = "Lower_Body_Run_R";
        // Equal to the speed measured below, 0.5 / 0.1 = 5, so that the angles alone decide the
        // score.
        left.speed = right.speed = 5.0f;
        // Headings such that the measured movement (straight right, 90 degrees) scores 10.5 and 10.
        left.angle = 100.5f;
        right.angle = 80.0f;
        hero->moveAnimations = c.bestFirst ? std::vector{left, right} : std::vector{right, left};
        // An index into the list, so it has to follow the left clip to wherever the order puts it.
        hero->bestAnimation = c.bestFirst ? 0 : 1;
        world.Step(0.1f, 1);  // the frame time the measurement divides by
        // Places the hero's last position 0.5 to the left of where it stands, which makes the
        // measured movement point along +x.
        hero->lastPosition = hero->GetTransform()->Position() - engine::Vector3{0.5f, 0, 0};
        EXPECT_EQ(run(90), c.expected) << c.bestFirst;
    }
    // A frame without time measures nothing: the clip stays.
    hero->animLowerBody = "kept";
    // Dividing the distance by this frame's zero time would give no usable speed. "kept" is no
    // real clip name, so any choice made would show.
    world.Step(0.0f, 1);
    EXPECT_EQ(run(90), "kept");
}
