#pragma once
// Small hero and enemy kinds for the state tests. They play the clips of the test hero and test enemy
// of tests/fixtures/combat (one variant each, names as in the templates) and register the kind states
// under their names: "Melee" and "TimerSkill" for every test enemy, "Shoot" for the shooter.
#include <memory>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/Player.h"
#include "combat/AIStateMelee.h"
#include "combat/Weapon.h"

namespace qeltest {

class TestHeroKind : public VornQel::Player {
public:
    TestHeroKind() {
        name = "TestHero";
        m_fixedWeapon = true;
    }
    // The clip lookups read the object's own name.
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override {
        QelObject::name = "TestHero";
        Player::Initialize(templ, objectName, position, rotation, layer);
        QelObject::name = "TestHero";
    }
    using Player::Initialize;
};

class TestEnemyKind : public VornQel::Enemy {
public:
    TestEnemyKind() { enemyAnimTag = "TestEnemy"; }

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override {
        using VornQel::AIState;
        using C = AIState::Controller;
        Enemy::Initialize(templ, objectName, position, rotation, layer);
        auto melee = std::make_shared<VornQel::AIStateMelee>(this, "Melee", C::System);
        melee->SetCustomFunc([this](AIState::AIPhase phase) { meleePhases.push_back(phase); });
        AddAIState("Melee", melee);
        AddAIState("TimerSkill", std::make_shared<VornQel::AIStateTimerSkill>(this, "TimerSkill", C::System));
        if (m_shooter)
            AddAIState("Shoot",
                       std::make_shared<VornQel::AIStateEnemySpecialAttack>(this, "Shoot", C::System));
    }
    using Enemy::Initialize;

    std::vector<VornQel::AIState::AIPhase> meleePhases;

protected:
    bool m_shooter = false;
};

class TestShooterKind : public TestEnemyKind {
public:
    TestShooterKind() { m_shooter = true; }
};

// A weapon that counts the shots its holder's states fire.
class CountingWeapon : public VornQel::Weapon {
public:
    void UpdateFire(float) override {
        ++shots;
        m_fireTimer = 0.0f;
    }
    int shots = 0;
};

}  // namespace qeltest
