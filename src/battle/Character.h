#pragma once
// The base of every fighting unit. So far it carries the enemy skill kinds, which the enemy table reads.
#include <string>

namespace VornQel {

class Character {
public:
    enum class SkillType { Dash = 0, Jump = 1, Throw = 2, Grab = 3 };

    // The member name; a number that is no member gives its digits.
    static std::string Name(SkillType type);
};

}  // namespace VornQel
