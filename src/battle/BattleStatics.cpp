/*
 * Resets the static state of the battle classes through each class's own ResetStatics, so a battle
 * class that keeps statics needs a line here to take part.
 */
#include "ProcessStatics.h"
#include "battle/Character.h"
#include "battle/EnemySpawnManager.h"
#include "battle/GameBattle.h"
#include "battle/GameScene.h"
#include "battle/Player.h"
#include "battle/QelObject.h"
#include "battle/RandomRewardManager.h"
#include "battle/Tutorial.h"

namespace VornQel {

void ResetBattleStatics() {
    Character::ResetStatics();
    EnemySpawnManager::ResetStatics();
    GameBattle::ResetStatics();
    GameScene::ResetStatics();
    Player::ResetStatics();
    QelObject::ResetStatics();
    RandomRewardManager::ResetStatics();
    Tutorial::ResetStatics();
}

}  // namespace VornQel
