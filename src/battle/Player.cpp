#include "battle/Player.h"

#include "data/EnumName.h"

namespace VornQel {

std::string Player::Name(CharacterType type) {
    if (type == CharacterType::Zombie_Eva) return "Zombie_Eva";
    if (type == CharacterType::Zombie_Shepard) return "Zombie_Shepard";
    return SequentialName(
        type, {"Mike", "Chris", "Lili", "Vasily", "Claire", "FireDragon", "Zero", "Arnoud", "XJohnX", "Clint",
               "Eva", "Jason", "Tanya", "Bourne", "Rock", "Wesker", "Halbrecht", "Shepard"});
}

}  // namespace VornQel
