#pragma once
// The hero kinds, one class per playable hero; each adds its active skill to the common hero. So far
// they are the classes the character builder constructs; their skills come with the hero kinds.
#include "battle/Player.h"

namespace VornQel {

class PlayerCharacterMike : public Player {
public:
    PlayerCharacterMike() = default;
};

class PlayerCharacterChris : public Player {
public:
    PlayerCharacterChris() = default;
};

class PlayerCharacterLili : public Player {
public:
    PlayerCharacterLili() = default;
};

class PlayerCharacterVasily : public Player {
public:
    PlayerCharacterVasily() = default;
};

class PlayerCharacterClaire : public Player {
public:
    PlayerCharacterClaire() = default;
};

class PlayerCharacterFireDragon : public Player {
public:
    PlayerCharacterFireDragon() = default;
};

class PlayerCharacterZero : public Player {
public:
    PlayerCharacterZero() = default;
};

class PlayerCharacterArnoud : public Player {
public:
    PlayerCharacterArnoud() = default;
};

class PlayerCharacterXJohnX : public Player {
public:
    PlayerCharacterXJohnX() = default;
};

class PlayerCharacterClint : public Player {
public:
    PlayerCharacterClint() = default;
};

class PlayerCharacterEva : public Player {
public:
    PlayerCharacterEva() = default;
};

class PlayerCharacterJason : public Player {
public:
    PlayerCharacterJason() = default;
};

class PlayerCharacterTanya : public Player {
public:
    PlayerCharacterTanya() = default;
};

class PlayerCharacterBourne : public Player {
public:
    PlayerCharacterBourne() = default;
};

class PlayerCharacterRock : public Player {
public:
    PlayerCharacterRock() = default;
};

class PlayerCharacterWesker : public Player {
public:
    PlayerCharacterWesker() = default;
};

class PlayerCharacterHalbrecht : public Player {
public:
    PlayerCharacterHalbrecht() = default;
};

class PlayerCharacterShepard : public Player {
public:
    PlayerCharacterShepard() = default;
};

}  // namespace VornQel
