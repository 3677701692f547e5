#pragma once
// The enemy kinds, one class per attack pattern (the 32 enemy types share these 19 classes). The plain
// walker is whole; the others are still the classes the character builder constructs, their attack
// patterns to come.
#include "battle/Enemy.h"

namespace VornQel {

// The plain walker: it chases and swings with the common melee, its claw switched on by the attack
// clip's events.
class EnemyZombie : public Enemy {
public:
    static constexpr float kMeleeRange = 1.3f;

    EnemyZombie() = default;

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Enemy::Initialize;
    // Nothing lands while it is still appearing.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    // Places the inner model, not the root; hides the base's placing.
    virtual void SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation);
    void AddAnimationEvents() {}
};

class EnemyZombieBomb : public Enemy {
public:
    EnemyZombieBomb() = default;
};

class EnemyZombieNurse : public Enemy {
public:
    EnemyZombieNurse() = default;
};

class EnemyHaoke : public Enemy {
public:
    EnemyHaoke() = default;
};

class EnemyWrestler : public Enemy {
public:
    EnemyWrestler() = default;
};

class EnemyFatCook : public Enemy {
public:
    EnemyFatCook() = default;
};

class EnemyZombiePoliceman : public Enemy {
public:
    EnemyZombiePoliceman() = default;
};

class EnemyPestilence : public Enemy {
public:
    EnemyPestilence() = default;
};

class EnemyCowboy : public Enemy {
public:
    EnemyCowboy() = default;
};

class EnemyHook : public Enemy {
public:
    EnemyHook() = default;
};

class EnemyDeadLight : public Enemy {
public:
    EnemyDeadLight() = default;
};

class EnemySpore : public Enemy {
public:
    EnemySpore() = default;
};

class EnemyGuterTrennung : public Enemy {
public:
    EnemyGuterTrennung() = default;
};

class EnemyButcher : public Enemy {
public:
    EnemyButcher() = default;
};

class EnemyBlaze : public Enemy {
public:
    EnemyBlaze() = default;
};

class EnemyPestilenceJar : public Enemy {
public:
    EnemyPestilenceJar() = default;
};

class EnemyGoldenGoblin : public Enemy {
public:
    EnemyGoldenGoblin() = default;
};

class EnemyEva : public Enemy {
public:
    EnemyEva() = default;
};

class EnemyShepard : public Enemy {
public:
    EnemyShepard() = default;
    // The hero Shepard's automatic-use test; nothing asks an enemy for it (it times its skill by its own
    // cycle).
    bool CheckSkillConditions() override;
};

}  // namespace VornQel
