/*
 * Puts the static state of the UI classes back to its starting values in one call; CameraHome
 * takes part in developer builds alone, under the same condition as its include.
 */
#include "ProcessStatics.h"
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

void ResetUIStatics() {
    FadeInfoScript::ResetStatics();
    SceneLoadingManager::ResetStatics();
    SceneManager::ResetStatics();
    UIDialogManager::ResetStatics();
    UIEffectManager::ResetStatics();
    UIUtil::ResetStatics();
#if QEL_DEVELOPER
    CameraHome::ResetStatics();
#endif
}

}  // namespace VornQel
