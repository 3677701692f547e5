#include "GameComponents.h"

#include "battle/EnemySpawnPoint.h"
#include "battle/ExcuteAnimationEvent.h"
#include "battle/GameBattle.h"
#include "battle/JointPoint.h"
#include "battle/QelObjectDestroy.h"
#include "battle/QelObjectStub.h"
#include "battle/TimerDestroy.h"
#include "combat/AttackCollider.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectNumManager.h"
#include "data/CurrencyMoneyInfo.h"
#include "data/TimeManager.h"
#include "engine/assets/EngineComponents.h"
#include "sound/BAudioController.h"
#include "sound/BAudioManager.h"
#include "ui/AutoOnLand.h"
#include "ui/ColorAnimationScript.h"

namespace VornQel {

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Of<TimeManager>();
    engine::ComponentRegistry::Of<TimeCalculagraph>();
    engine::ComponentRegistry::Of<CurrencyMoneyInfo>();
    engine::ComponentRegistry::Of<EnemySpawnPoint>();
    engine::ComponentRegistry::Of<EnemySpawnPointMain>();
    engine::ComponentRegistry::Of<EnemySpawnWavePoint>();
    engine::ComponentRegistry::Of<GameBattle>();
    engine::ComponentRegistry::Of<BAudioManager>();
    engine::ComponentRegistry::Of<BAudioController>();
    engine::ComponentRegistry::Of<AudioControllerEx>();
    engine::ComponentRegistry::Of<QelObjectStub>();
    engine::ComponentRegistry::Of<QelObjectDestroy>();
    engine::ComponentRegistry::Of<TimerDestroy>();
    engine::ComponentRegistry::Of<JointPoint>();
    engine::ComponentRegistry::Of<ExcuteAnimationEvent>();
    engine::ComponentRegistry::Of<AnimCallBack>();
    engine::ComponentRegistry::Of<EffectNumManager>();
    engine::ComponentRegistry::Of<BattleBufferManager>();
    engine::ComponentRegistry::Of<AutoOnLand>();
    engine::ComponentRegistry::Of<AttackCollider>();
    engine::ComponentRegistry::Of<ColorAnimationScript>();
}

}  // namespace VornQel
