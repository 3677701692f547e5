#pragma once
// Makes the fighting units: a hero from a roster record and the team record, an enemy from its type. It
// picks the kind class, loads the model template and initialises the unit. The caller owns the unit.
#include <memory>

#include "battle/Enemy.h"
#include "battle/Player.h"

namespace VornQel {

class PlayerData;
class TeamData;

class CharacterBuilder {
public:
    CharacterBuilder() = delete;

    // nullptr (after an error line) when the hero record or its model is missing.
    static std::unique_ptr<Player> CreatePlayerByCharacterType(const TeamData& teamData,
                                                               const PlayerData& playerData,
                                                               const engine::Vector3& position,
                                                               const engine::Quaternion& rotation, int layer);
    static std::unique_ptr<Player> CreatePlayerByCharacterType(const TeamData& teamData, int siteNum,
                                                               const engine::Vector3& position,
                                                               const engine::Quaternion& rotation, int layer);
    // An inactive enemy waiting for its spawn; nullptr for a type outside 0..31, one without a table row
    // or without a model.
    static std::unique_ptr<Enemy> CreateEnemy(Enemy::EnemyType type, const engine::Vector3& position,
                                              const engine::Quaternion& rotation, int layer);

    // The kind class of a hero type (a plain Player for the hero-like enemies and unknown types).
    static std::unique_ptr<Player> NewHero(Player::CharacterType type);
    // The kind class of an enemy type and whether its model is the "_Purple" one; nullptr outside 0..31.
    static std::unique_ptr<Enemy> NewEnemy(Enemy::EnemyType type, bool& purple);
};

}  // namespace VornQel
