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
#include "battle_ui/BUIButtonJoystick.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/Minimap.h"
#include "battle_ui/MinimapPane.h"
#include "battle_ui/QelUIBattle.h"
#include "battle_ui/UIControlManager.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"
#include "combat/AttackCollider.h"
#include "combat/AttackColliderSimple.h"
#include "combat/BattleBufferManager.h"
#include "combat/BlazeFireShield.h"
#include "combat/BuffManagerComponent.h"
#include "combat/BuffTrigger.h"
#include "combat/BulletBlackholeLogic.h"
#include "combat/BulletDelayShoot.h"
#include "combat/BulletTriggerScript.h"
#include "combat/ChargeBolt.h"
#include "combat/EffectAudioBehaviour.h"
#include "combat/EffectCompanions.h"
#include "combat/EffectControl.h"
#include "combat/EffectEmit.h"
#include "combat/EffectNumManager.h"
#include "combat/EffectParent.h"
#include "combat/EffectPlayCombie.h"
#include "combat/FireLine.h"
#include "combat/Gold.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/Item.h"
#include "combat/LinearMove.h"
#include "combat/Mine.h"
#include "combat/SporeExplode.h"
#include "combat/SummonDragon.h"
#include "data/CurrencyMoneyInfo.h"
#include "data/TimeManager.h"
#include "engine/assets/EngineComponents.h"
#include "home/UtilUIShopControl.h"
#include "net/BrenikAdButton.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"
#include "net/BrenikWebViewWrapper.h"
#include "net/CheckUpdateScript.h"
#include "net/DownloadText.h"
#include "net/DravikLocalNotification.h"
#include "net/HttpRequestHandle.h"
#include "net/InitGlobalInfo.h"
#include "net/MoravelEasy.h"
#include "net/UtilUIAccountManager.h"
#include "net/UtilUIAccountPanels.h"
#include "net/UtilUIReviewDialog.h"
#include "sound/AudioManager.h"
#include "sound/AudioTalkManager.h"
#include "sound/BAudioAuxFade.h"
#include "sound/BAudioController.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/BAudioEffectSequence.h"
#include "sound/BAudioEffectTogether.h"
#include "sound/BAudioLimitTimeAndCount.h"
#include "sound/BAudioManager.h"
#include "sound/BAudioRuleMaxTime.h"
#include "sound/BackgroundMusicManager.h"
#include "sound/TestAudio.h"
#include "sound/UISoundManager.h"
#include "sound/player.h"
#include "ui/AutoOnLand.h"
#include "ui/ColorAnimationScript.h"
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
    engine::ComponentRegistry::Of<EnemySpawnPointEvent>();
    engine::ComponentRegistry::Of<GameBattle>();
    engine::ComponentRegistry::Of<EnemySpawnPointByTime>();
    engine::ComponentRegistry::Of<EnemySpawnPointGeneral>();
    engine::ComponentRegistry::Of<NodeGroupScript>();
    engine::ComponentRegistry::Of<EnemySpawnManager>();
    engine::ComponentRegistry::Of<RandomRewardManager>();
    engine::ComponentRegistry::Of<MinimapPane>();
    engine::ComponentRegistry::Of<Minimap>();
    engine::ComponentRegistry::Of<TriggerEvent>();
    engine::ComponentRegistry::Of<SliderDoor>();
    engine::ComponentRegistry::Of<ChestInfo>();
    engine::ComponentRegistry::Of<Tutorial>();
    engine::ComponentRegistry::Of<GameScene>();
    engine::ComponentRegistry::Of<GameBuildingCell>();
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
    engine::ComponentRegistry::Of<CheckUpdateScript>();
    engine::ComponentRegistry::Of<DownloadText>();
    // The account service and its panels.
    engine::ComponentRegistry::Of<UtilAccountData>();
    engine::ComponentRegistry::Of<UtilUIAccountDataState>();
    engine::ComponentRegistry::Of<UtilUIAccountManager>();
    engine::ComponentRegistry::Of<UtilUIAccountDialogInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUILoginInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUIRegisterInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUIRetriveInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUIAccountInfomationInfo>();
    engine::ComponentRegistry::Of<UtilUIAccountUILogoutInfo>();
    // Adverts, house adverts and reminders.
    engine::ComponentRegistry::Of<InitGlobalInfo>();
    engine::ComponentRegistry::Of<MoravelEasy>();
    engine::ComponentRegistry::Of<DravikLocalNotification>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikAds>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikWebViewWrapper>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikAdButton>();
    engine::ComponentRegistry::Of<Brenik::Plugin::BrenikTextTip>();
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
    // Visual effects.
    engine::ComponentRegistry::Of<EffectNumber>();
    engine::ComponentRegistry::Of<EffectControl>();
    engine::ComponentRegistry::Of<EffectParticleContinuous>();
    engine::ComponentRegistry::Of<EffectParent>();
    engine::ComponentRegistry::Of<EffectParent_Other>();
    engine::ComponentRegistry::Of<EffectPlayedByAnimation>();
    engine::ComponentRegistry::Of<EffectPlayedByAnimator>();
    engine::ComponentRegistry::Of<EffectPlayCombie>();
    engine::ComponentRegistry::Of<EffectAudioBehaviour>();
    engine::ComponentRegistry::Of<EffectAnimationEmit>();
    engine::ComponentRegistry::Of<EffectAnimationEmitPool>();
    engine::ComponentRegistry::Of<EffectParticleEmit>();
    engine::ComponentRegistry::Of<EffectParticleEmitPool>();
    engine::ComponentRegistry::Of<Crazy_UVAnimation>();
    engine::ComponentRegistry::Of<AutoLookAtCamera>();
    // Buffs.
    engine::ComponentRegistry::Of<BuffTrigger>();
    engine::ComponentRegistry::Of<::BuffManager>();
    // Pools.
    engine::ComponentRegistry::Of<Gold>();
    engine::ComponentRegistry::Of<ItemSceneObject>();
    engine::ComponentRegistry::Of<BattleBufferManager>();
    engine::ComponentRegistry::Of<MineTrigger>();
    engine::ComponentRegistry::Of<SporeExplodeCollider>();
    engine::ComponentRegistry::Of<SummonDragon>();
    engine::ComponentRegistry::Of<BlazeFireShield>();
    engine::ComponentRegistry::Of<AutoOnLand>();
    engine::ComponentRegistry::Of<BattleUIEvent>();
    engine::ComponentRegistry::Of<UtilUIBattleResurgenceControl>();
    engine::ComponentRegistry::Of<UtilUIBattleBuffsManager>();
    engine::ComponentRegistry::Of<UtilUIBattleDropboxManager>();
    engine::ComponentRegistry::Of<BUIButtonJoystick>();
    engine::ComponentRegistry::Of<BUIButtonJoystickEx>();
    engine::ComponentRegistry::Of<BUIHandleManager>();
    engine::ComponentRegistry::Of<QelUIBattle>();
    engine::ComponentRegistry::Of<AttackCollider>();
    // Bullets.
    engine::ComponentRegistry::Of<LinearMove>();
    engine::ComponentRegistry::Of<LinearMoveToDestroy>();
    engine::ComponentRegistry::Of<HomingMoveToDestroy>();
    engine::ComponentRegistry::Of<BulletTriggerScript>();
    engine::ComponentRegistry::Of<BulletDelayShoot>();
    engine::ComponentRegistry::Of<AttackColliderSimple>();
    engine::ComponentRegistry::Of<BulletTriigerChargeBolt>();
    engine::ComponentRegistry::Of<BulletBlackholeLogic>();
    engine::ComponentRegistry::Of<FireLine>();
    engine::ComponentRegistry::Of<ColorAnimationScript>();
    engine::ComponentRegistry::Of<BAudioEffectRandom>();
    engine::ComponentRegistry::Of<BAudioEffectSequence>();
    engine::ComponentRegistry::Of<BAudioEffectTogether>();
    engine::ComponentRegistry::Of<BAudioLimitTimeAndCount>();
    engine::ComponentRegistry::Of<BAudioAuxFade>();
    engine::ComponentRegistry::Of<BAudioRuleMaxTime>();
    engine::ComponentRegistry::Of<BackgroundMusicManager>();
    engine::ComponentRegistry::Of<AudioTalkManager>();
    engine::ComponentRegistry::Of<AudioManagerEvents>();
    engine::ComponentRegistry::Of<UISoundManager>();
    engine::ComponentRegistry::Of<TestAudio>();
    engine::ComponentRegistry::Of<player>();
}

}  // namespace VornQel
