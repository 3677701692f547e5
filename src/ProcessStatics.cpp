#include "ProcessStatics.h"

#include "battle/Character.h"
#include "battle/EnemySpawnManager.h"
#include "battle/GameBattle.h"
#include "battle/GameScene.h"
#include "battle/Player.h"
#include "battle/QelObject.h"
#include "battle/RandomRewardManager.h"
#include "battle/Tutorial.h"
#include "battle_ui/BUIButtonJoystick.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/BUIInputManager.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/MinimapPane.h"
#include "battle_ui/UIControlManager.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "battle_ui/UtilUIBattleDropboxManager.h"
#include "combat/AIStateSquadGuard.h"
#include "combat/BattleBufferManager.h"
#include "combat/EffectNumManager.h"
#include "combat/Tornado.h"
#include "combat/WeaponConfig.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/Defined.h"
#include "data/SpecialAttribute.h"
#include "data/TableReader.h"
#include "data/TimeManager.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "home/SolidMapCameraControl.h"
#include "home/UINewArenaManager.h"
#include "home/UINewBaseManager.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIBase3DMapStateControlManager.h"
#include "net/AdNetworkPlugin.h"
#include "net/AndroidAdvertBridge.h"
#include "net/BrenikAds.h"
#include "net/BrenikTextTip.h"
#include "net/BrenikWebViewWrapper.h"
#include "net/CheckUpdateScript.h"
#include "net/HttpRequestHandle.h"
#include "net/Moravel3to1Sample.h"
#include "net/MoravelEasy.h"
#include "net/MoravlPlugin.h"
#include "net/UtilUIAccountManager.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/BAudioLimitTimeAndCount.h"
#include "sound/BAudioManager.h"
#include "sound/BackgroundMusicManager.h"
#include "sound/UISoundManager.h"
#include "ui/FadeInfoScript.h"
#include "ui/SceneLoadingManager.h"
#include "ui/SceneManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"
#if QEL_DEVELOPER
#include "ui/developer/DeveloperSceneScripts.h"
#endif

namespace VornQel {

void ResetProcessStatics() {
    Character::ResetStatics();
    EnemySpawnManager::ResetStatics();
    GameBattle::ResetStatics();
    GameScene::ResetStatics();
    Player::ResetStatics();
    QelObject::ResetStatics();
    RandomRewardManager::ResetStatics();
    Tutorial::ResetStatics();
    BUIButtonJoystick::ResetStatics();
    BUIButtonJoystickEx::ResetStatics();
    BattleUIEvent::ResetStatics();
    MinimapPane::ResetStatics();
    BUIHandleManager::ResetStatics();
    BUIInputManager::ResetStatics();
    BUIInputManageriOS::ResetStatics();
    BUIInputManagerWindows::ResetStatics();
    UIControlManager::ResetStatics();
    UtilUIBattleBuffsManager::ResetStatics();
    UtilUIBattleDropboxManager::ResetStatics();
    AIStateSquadGuard::ResetStatics();
    BattleBufferManager::ResetStatics();
    EffectNumManager::ResetStatics();
    SpecialAttribute::ResetStatics();
    Tornado::ResetStatics();
    WeaponConfig::ResetStatics();
    TableReader::Document::ResetStatics();
    DataConf::ResetStatics();
    DataSave::ResetStatics();
    Defined::ResetStatics();
    TimeManager::ResetStatics();
    UIConstant::ResetStatics();
    Util::ResetStatics();
    SolidMapCameraControl::ResetStatics();
    UINewBaseManager::ResetStatics();
    UtilUIBase3DMapStateControlManager::ResetStatics();
    AdNetworkPlugin::ResetStatics();
    AndroidAdvertBridge::ResetStatics();
    Brenik::Plugin::BrenikAds::ResetStatics();
    Brenik::Plugin::BrenikTextTip::ResetStatics();
    Brenik::Plugin::BrenikWebViewWrapper::ResetStatics();
    CheckUpdateScript::ResetStatics();
    HttpRequestHandle::ResetStatics();
    Moravel3to1SampleUI::ResetStatics();
    MoravelEasy::ResetStatics();
    MoravlPlugin::ResetStatics();
    UtilUIAccountManager::ResetStatics();
    BAudioEffectRandom::ResetStatics();
    BAudioLimitTimeAndCount::ResetStatics();
    BAudioManager::ResetStatics();
    BackgroundMusicManager::ResetStatics();
    UISoundManager::ResetStatics();
    FadeInfoScript::ResetStatics();
    SceneLoadingManager::ResetStatics();
    SceneManager::ResetStatics();
    UIDialogManager::ResetStatics();
    UIEffectManager::ResetStatics();
    UIUtil::ResetStatics();
#if QEL_DEVELOPER
    CameraHome::ResetStatics();
#endif
    UtilUIArenaMainScreenInfo::ResetStatics();
    UINewArenaManager::ResetStatics();
}

}  // namespace VornQel
