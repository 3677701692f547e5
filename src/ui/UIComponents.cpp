/*
 * Names the interface's component types to the engine's ComponentRegistry in a single function,
 * one template call per type. The calls pass no arguments, so the type itself is all the registry
 * is told here. The developer tools form a block at the end that exists only when QEL_DEVELOPER is
 * set.
 */
#include "GameComponents.h"
#include "ui/AutoCreatByTemplate.h"
#include "ui/AutoOnLand.h"
#include "ui/ColorAnimationScript.h"
#include "ui/FadeInfoScript.h"
#include "ui/IconRenderCamera.h"
#include "ui/SceneLoading.h"
#include "ui/SceneManager.h"
#include "ui/TypewriterEffectEx.h"
#include "ui/UIAutoTypeOnChild.h"
#include "ui/UIDialogManager.h"
#include "ui/UIDriftMessageReminder.h"
#include "ui/UIEffectManager.h"
#include "ui/UIPersistentObjects.h"
#include "ui/UITeamModelManager.h"
#include "ui/UITweenImageAnimation.h"
#include "ui/UIWidgetRelays.h"
#include "ui/UtilUICourseInfo.h"
#include "ui/UtilUIDialogPopupControl.h"
#include "ui/UtilUIPropertyInfo.h"
#include "ui/UtilUIStandbyPlayerAppearance.h"
#include "ui/UtilUIStandbyPlayerFormationControl.h"
#include "ui/UtilUIStandbyPlayersInfo.h"
#if QEL_DEVELOPER
#include "ui/developer/ArdelDebug.h"
#include "ui/developer/DeveloperSceneScripts.h"
#endif

namespace VornQel {

// A new component needs its header included above and a line of its own here, under the group it
// belongs to. The list is written by hand, so removing or renaming a class has to be followed here
// too, or this function stops compiling.
void RegisterUIComponents() {
    // UI framework and scene flow.
    engine::ComponentRegistry::Of<SceneManager>();
    // The template argument is what selects the type, so a related class isn't covered by its
    // neighbour's line.
    engine::ComponentRegistry::Of<FadeInfoScript>();
    engine::ComponentRegistry::Of<SceneLoading>();
    engine::ComponentRegistry::Of<UINewPlayerCGExcessiveManager>();
    engine::ComponentRegistry::Of<UIDialogManager>();
    engine::ComponentRegistry::Of<UtilUIDialogPopupControl>();
    // The one-button popup and the two-button popup are separate types; UIDialogManager refers to
    // each through its own field.
    engine::ComponentRegistry::Of<UtilUIDialogPopupBControl>();
    // Partner of UIDialogManager for busy requests: the manager blocks the input while this one
    // shows the loading overlay under the same id.
    engine::ComponentRegistry::Of<UIEffectManager>();
    engine::ComponentRegistry::Of<UIDriftMessageReminder>();
    // The bar that UIDialogManager::UpdatePropertyInfoPart writes the title and the amounts to.
    engine::ComponentRegistry::Of<UtilUIPropertyInfo>();
    engine::ComponentRegistry::Of<UIPersistentObjects>();
    engine::ComponentRegistry::Of<AutoOnLand>();
    engine::ComponentRegistry::Of<ColorAnimationScript>();
    // Shared home widgets and the tutorial cursor.
    engine::ComponentRegistry::Of<IconRenderCamera>();
    engine::ComponentRegistry::Of<UITeamModelManager>();
    engine::ComponentRegistry::Of<UITeamModelAnimationManager>();
    engine::ComponentRegistry::Of<UtilUICourseInfo>();
    // The hero roster of the team screen and its items.
    engine::ComponentRegistry::Of<UtilUIStandbyPlayersInfo>();
    engine::ComponentRegistry::Of<UtilUIStandbyPlayerAppearance>();
    // The data type next to the appearance type is a component in its own right and needs this
    // line as well.
    engine::ComponentRegistry::Of<UtilUIStandbyPlayerAppearanceData>();
    engine::ComponentRegistry::Of<UtilUIStandbyPlayerFormationControl>();
    // Widget behaviours.
    engine::ComponentRegistry::Of<AutoCreatByTemplate>();
    engine::ComponentRegistry::Of<AutoCreatePage>();
    // Has a Describe function naming its parameters, as TypewriterEffectEx below does; the
    // registration itself looks the same with or without one.
    engine::ComponentRegistry::Of<UIAutoTypeOnChild>();
    engine::ComponentRegistry::Of<TypewriterEffectEx>();
    engine::ComponentRegistry::Of<UITweenImageAnimation>();
    engine::ComponentRegistry::Of<UIToggledPanelAlpha>();
    engine::ComponentRegistry::Of<UIToggleMisc>();
    engine::ComponentRegistry::Of<UIInputExSelectDelegate>();
    engine::ComponentRegistry::Of<UIMoveRotation>();
    engine::ComponentRegistry::Of<UtilUIDragRoation>();
    engine::ComponentRegistry::Of<UIMessageTransfer>();
    engine::ComponentRegistry::Of<TransMessage>();
    engine::ComponentRegistry::Of<UIPointerEventListener>();
    engine::ComponentRegistry::Of<AutoAlphaUI>();
    engine::ComponentRegistry::Of<AndroidUIRootFit>();
#if QEL_DEVELOPER
    // Developer tools: sources in developer/ folders, built only with QEL_DEVELOPER.
    engine::ComponentRegistry::Of<ArdelDebug>();
    // These types are known only if the developer headers above were included. Both blocks
    // therefore test the same macro and have to change together; a macro that isn't defined counts
    // as 0 and leaves both out.
    engine::ComponentRegistry::Of<UIEntry>();
    engine::ComponentRegistry::Of<QelUILoading>();
    engine::ComponentRegistry::Of<QelUIHome>();
    engine::ComponentRegistry::Of<ShowFPS>();
    // A separate type from ShowFPS despite the similar name, so both lines are needed.
    engine::ComponentRegistry::Of<ShowFPS1>();
    engine::ComponentRegistry::Of<ShowTexture>();
    engine::ComponentRegistry::Of<SceneSetting>();
    engine::ComponentRegistry::Of<Quorin_CameraAdjustForiPad>();
    engine::ComponentRegistry::Of<CameraViewPortSetByTexture>();
    engine::ComponentRegistry::Of<CameraHome>();
    engine::ComponentRegistry::Of<AutoDestroy>();
    engine::ComponentRegistry::Of<TemplateDestroyer>();
    engine::ComponentRegistry::Of<XXXTestAnimation>();
#endif
}

}  // namespace VornQel
