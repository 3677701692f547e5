#pragma once
// The enemy kinds, one class per attack pattern (the 32 enemy types share these 19 classes). So far they
// are the classes the character builder constructs; their attack patterns come with the enemy kinds.
#include "battle/Enemy.h"

namespace VornQel {

class EnemyZombie : public Enemy {
public:
    EnemyZombie() = default;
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
};

}  // namespace VornQel
