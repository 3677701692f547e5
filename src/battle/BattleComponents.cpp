/*
 * Registers the battle component types with the engine's ComponentRegistry, one Of<T>() call per
 * type. The calls take no arguments and their results are unused, so the type is all that a line
 * contributes. A battle component that the registry has to know about needs a line here and a
 * header that declares it.
 */
#include "GameComponents.h"
#include "battle/ChestInfo.h"
#include "battle/EnemySpawnManager.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/ExcuteAnimationEvent.h"
#include "battle/GameBattle.h"
#include "battle/GameBuildingCell.h"
#include "battle/GameScene.h"
#include "battle/JointPoint.h"
#include "battle/QelObjectDestroy.h"
#include "battle/QelObjectStub.h"
#include "battle/RandomRewardManager.h"
#include "battle/TimerDestroy.h"
#include "battle/TriggerEvent.h"
#include "battle/Tutorial.h"

namespace VornQel {

void RegisterBattleComponents() {
    engine::ComponentRegistry::Of<EnemySpawnPoint>();
    engine::ComponentRegistry::Of<EnemySpawnPointMain>();
    engine::ComponentRegistry::Of<EnemySpawnWavePoint>();
    engine::ComponentRegistry::Of<EnemySpawnPointEvent>();
    engine::ComponentRegistry::Of<GameBattle>();
    engine::ComponentRegistry::Of<EnemySpawnPointByTime>();
    engine::ComponentRegistry::Of<EnemySpawnPointGeneral>();
    // Types such as NodeGroupScript, SliderDoor and AnimCallBack have no include named after them;
    // their declarations arrive through one of the other headers, so an include that looks
    // unrelated may still be needed.
    engine::ComponentRegistry::Of<NodeGroupScript>();
    engine::ComponentRegistry::Of<EnemySpawnManager>();
    engine::ComponentRegistry::Of<RandomRewardManager>();
    engine::ComponentRegistry::Of<TriggerEvent>();
    engine::ComponentRegistry::Of<SliderDoor>();
    engine::ComponentRegistry::Of<ChestInfo>();
    engine::ComponentRegistry::Of<Tutorial>();
    engine::ComponentRegistry::Of<GameScene>();
    engine::ComponentRegistry::Of<GameBuildingCell>();
    engine::ComponentRegistry::Of<QelObjectStub>();
    engine::ComponentRegistry::Of<QelObjectDestroy>();
    engine::ComponentRegistry::Of<TimerDestroy>();
    engine::ComponentRegistry::Of<JointPoint>();
    engine::ComponentRegistry::Of<ExcuteAnimationEvent>();
    engine::ComponentRegistry::Of<AnimCallBack>();
}

}  // namespace VornQel
