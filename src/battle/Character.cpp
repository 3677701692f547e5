#include "battle/Character.h"

#include "data/EnumName.h"

namespace VornQel {

std::string Character::Name(SkillType type) {
    return SequentialName(type, {"Dash", "Jump", "Throw", "Grab"});
}

}  // namespace VornQel
