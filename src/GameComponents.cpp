#include "GameComponents.h"

#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "data/CurrencyMoneyInfo.h"
#include "data/TimeManager.h"
#include "engine/assets/EngineComponents.h"
#include "home/UtilUIShopControl.h"
#include "net/HttpRequestHandle.h"
#include "net/UtilUIReviewDialog.h"
#include "sound/BAudioController.h"
#include "sound/BAudioManager.h"
#include "ui/FadeInfoScript.h"
#include "ui/SceneLoading.h"
#include "ui/SceneManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIDriftMessageReminder.h"
#include "ui/UIEffectManager.h"
#include "ui/UIPersistentObjects.h"
#include "ui/UtilUIDialogPopupControl.h"
#include "ui/UtilUIPropertyInfo.h"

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
    // UI framework and scene flow.
    engine::ComponentRegistry::Of<SceneManager>();
    engine::ComponentRegistry::Of<FadeInfoScript>();
    engine::ComponentRegistry::Of<SceneLoading>();
    engine::ComponentRegistry::Of<UINewPlayerCGExcessiveManager>();
    engine::ComponentRegistry::Of<UIDialogManager>();
    engine::ComponentRegistry::Of<UtilUIDialogPopupControl>();
    engine::ComponentRegistry::Of<UtilUIDialogPopupBControl>();
    engine::ComponentRegistry::Of<UIEffectManager>();
    engine::ComponentRegistry::Of<UIDriftMessageReminder>();
    engine::ComponentRegistry::Of<UtilUIPropertyInfo>();
    engine::ComponentRegistry::Of<UIPersistentObjects>();
    engine::ComponentRegistry::Of<UtilUIShopControl>();
    engine::ComponentRegistry::Of<UtilUIReviewDialog>();
    // Server communication.
    engine::ComponentRegistry::Of<HttpRequestHandle>();
    engine::ComponentRegistry::Of<BAudioManager>();
    engine::ComponentRegistry::Of<BAudioController>();
    engine::ComponentRegistry::Of<AudioControllerEx>();
}

}  // namespace VornQel
