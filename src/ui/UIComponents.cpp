#include "GameComponents.h"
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

void RegisterUIComponents() {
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
    engine::ComponentRegistry::Of<AutoOnLand>();
    engine::ComponentRegistry::Of<ColorAnimationScript>();
}

}  // namespace VornQel
