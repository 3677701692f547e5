#pragma once
// What a unit releases when a hit kills or damages it.
namespace VornQel {

class DeadSpawnInfo {
public:
    enum class DeadSpawnType { Ninjia_Fire = 0, Ninjia_Ice = 1, Zombie_Nurse_Venom = 2 };

    DeadSpawnInfo(DeadSpawnType type, int count) : spawnType(type), spawnCount(count) {}

    DeadSpawnType spawnType;
    // The release itself decides how many come out; the kinds only set it.
    int spawnCount;
};

}  // namespace VornQel
