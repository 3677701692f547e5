#include "battle/Enemy.h"

#include "data/EnumName.h"

namespace VornQel {

std::string Enemy::Name(EnemyType type) {
    return SequentialName(type, {"Zombie",
                                 "ZombieBomb",
                                 "ZombieNurse",
                                 "Haoke",
                                 "Wrestler",
                                 "FatCook",
                                 "PolicemanPistol",
                                 "PolicemanShotgun",
                                 "Pestilence",
                                 "Cowboy",
                                 "Hook",
                                 "DeadLight",
                                 "Spore",
                                 "GuterTrennung",
                                 "Butcher",
                                 "Blaze",
                                 "PestilenceJar",
                                 "ZombieNurse_Purple",
                                 "Haoke_Purple",
                                 "FatCook_Purple",
                                 "Pestilence_Purple",
                                 "Cowboy_Purple",
                                 "DeadLight_Purple",
                                 "Spore_Purple",
                                 "Butcher_Purple",
                                 "Blaze_Purple",
                                 "PestilenceJar_Purple",
                                 "Zombie_Purple",
                                 "ZombieBomb_Purple",
                                 "GoldenGoblin",
                                 "Eva",
                                 "Shepard"});
}

}  // namespace VornQel
