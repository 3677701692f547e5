#pragma once
// The dialog layer's two popups: popup A with one OK button (and an optional close button), popup B with
// two buttons and up to two cost lines. Each shows one message at a time; a second show replaces the
// first one's text and callbacks. A button hides its popup, then runs its callback.
#include <functional>
#include <string>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIDialogPopupControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIDialogPopupControl)
public:
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Label> msgLabel;
    engine::Ref<engine::SceneObject> blockGO;
    engine::Ref<engine::ui::Sprite> btnIcon;
    engine::Ref<engine::ui::Label> btnLabel;
    std::function<void()> _event;

    // Fills and shows the popup with its backdrop; the icon shows only when iconName is not empty.
    void Show(const std::string& text, engine::ui::Pivot pivot, const std::string& iconName,
              const std::string& buttonLabel, bool showCloseButton, std::function<void()> onOK);
    void Hide();
    // The OK button: hides the popup, then runs the callback.
    void HandleOKBtnClick();
    // The close button: hides the popup.
    void HandleCloseBtnClick() { Hide(); }

    static void Describe(engine::TypeDescriber<UtilUIDialogPopupControl>& d);

protected:
    void Awake() override;
};

class UtilUIDialogPopupBControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIDialogPopupBControl)
public:
    engine::Ref<engine::ui::Button> lBtn;
    engine::Ref<engine::ui::Label> lBtnLabel;
    engine::Ref<engine::ui::Button> rBtn;
    engine::Ref<engine::ui::Sprite> rBtnIcon;
    engine::Ref<engine::ui::Label> rBtnLabel;
    engine::Ref<engine::ui::Label> msgLabel;
    engine::Ref<engine::SceneObject> blockGO;
    engine::Ref<engine::SceneObject> rewardPartGO;
    engine::Ref<engine::SceneObject> reward1GO;
    engine::Ref<engine::ui::Sprite> reward1Icon;
    engine::Ref<engine::ui::Label> reward1Label;
    engine::Ref<engine::SceneObject> reward2GO;
    engine::Ref<engine::ui::Sprite> reward2Icon;
    engine::Ref<engine::ui::Label> reward2Label;
    std::function<void()> _lEvent;
    std::function<void()> _rEvent;

    void Show(const std::string& text, engine::ui::Pivot pivot, std::function<void()> left,
              std::function<void()> right, Defined::COST_TYPE cost1, int amount1, Defined::COST_TYPE cost2,
              int amount2, const std::string& leftLabel, const std::string& rightLabel,
              bool rightIconVisible);
    void Hide();
    void HandleLeftBtnClick();
    void HandleRightBtnClick();

    static void Describe(engine::TypeDescriber<UtilUIDialogPopupBControl>& d);

protected:
    void Awake() override;
};

}  // namespace VornQel
