#pragma once
// The kinds of fighting unit that tables, save files and battles name by number: hero kinds, enemy kinds
// and unit skills. Apart from their classes, so that the data folder can name a kind without the battle.
// Player::CharacterType, Enemy::EnemyType and Character::SkillType are these.

namespace VornQel {

// 100 and up are the hero-like enemies.
enum class CharacterType {
    Mike = 0,
    Chris = 1,
    Lili = 2,
    Vasily = 3,
    Claire = 4,
    FireDragon = 5,
    Zero = 6,
    Arnoud = 7,
    XJohnX = 8,
    Clint = 9,
    Eva = 10,
    Jason = 11,
    Tanya = 12,
    Bourne = 13,
    Rock = 14,
    Wesker = 15,
    Halbrecht = 16,
    Shepard = 17,
    Zombie_Eva = 100,
    Zombie_Shepard = 101,
};

// 17 to 28 are purple skins of earlier kinds and share their table rows.
enum class EnemyType {
    Zombie = 0,
    ZombieBomb,
    ZombieNurse,
    Haoke,
    Wrestler,
    FatCook,
    PolicemanPistol,
    PolicemanShotgun,
    Pestilence,
    Cowboy,
    Hook,
    DeadLight,
    Spore,
    GuterTrennung,
    Butcher,
    Blaze,
    PestilenceJar,
    ZombieNurse_Purple,
    Haoke_Purple,
    FatCook_Purple,
    Pestilence_Purple,
    Cowboy_Purple,
    DeadLight_Purple,
    Spore_Purple,
    Butcher_Purple,
    Blaze_Purple,
    PestilenceJar_Purple,
    Zombie_Purple,
    ZombieBomb_Purple,
    GoldenGoblin,
    Eva,
    Shepard,  // 31
};

// The skill a unit uses (enemy skill records and the hero skill tables name it).
enum class SkillType { Dash = 0, Jump = 1, Throw = 2, Grab = 3 };

}  // namespace VornQel
