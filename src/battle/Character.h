#pragma once
// The base of every fighting unit. So far it carries the enemy skill kinds, which the enemy table reads,
// and the attack and cool-down fields that reward buffs change.
#include <string>

#include "battle/HitInfo.h"
#include "battle/NumberSection.h"

namespace VornQel {

// A unit's base combat values.
class CharacterAttribute {
public:
    NumberSection<float> damage;
};

class Character {
public:
    enum class SkillType { Dash = 0, Jump = 1, Throw = 2, Grab = 3 };

    virtual ~Character() = default;

    // The member name; a number that is no member gives its digits.
    static std::string Name(SkillType type);

    // Time left = the full cool-down.
    void FillCDTime() { m_skillCDTime = m_skillTotalCDTime; }

    CharacterAttribute baseAttribute;
    HitInfo skillHitInfo;
    float m_skillTotalCDTime = 0.0f;  // skill cool-down length, seconds
    float m_skillCDTime = 0.0f;       // time left
};

}  // namespace VornQel
