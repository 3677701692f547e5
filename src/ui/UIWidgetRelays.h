#pragma once
// Small behaviours the screens put on widgets: toggles that show panels or flip themselves, drag-to-turn,
// relays of the toolkit's notifications to other objects and delegates, an alpha fader and the root
// scaling fix of Android screens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"

namespace VornQel {

// When the toggle on its object changes, shows the panels of `activate` and hides those of `deactivate`
// (by panel alpha) while it is on, and the opposite while it is off.
class UIToggledPanelAlpha : public engine::Component {
    ENGINE_COMPONENT(UIToggledPanelAlpha)
public:
    std::vector<engine::Ref<engine::SceneObject>> activate;
    std::vector<engine::Ref<engine::SceneObject>> deactivate;
    engine::Ref<engine::SceneObject> target;
    bool inverse = false;

    static void Describe(engine::TypeDescriber<UIToggledPanelAlpha>& d) {
        d.Param("activate", &UIToggledPanelAlpha::activate);
        d.Param("deactivate", &UIToggledPanelAlpha::deactivate);
        d.Param("target", &UIToggledPanelAlpha::target);
        d.Param("inverse", &UIToggledPanelAlpha::inverse);
    }

protected:
    void Awake() override;

private:
    void Toggle();
};

// Flips the toggle on its object on every press and every click, while that toggle is enabled.
class UIToggleMisc : public engine::Component {
    ENGINE_COMPONENT(UIToggleMisc)
public:
    engine::Ref<engine::ui::Toggle> toggle;

    void OnPress(bool pressed);
    void OnClick();
    static void Describe(engine::TypeDescriber<UIToggleMisc>& d) {
        d.Message("OnPress", &UIToggleMisc::OnPress);
        d.Message("OnClick", &UIToggleMisc::OnClick);
    }

protected:
    void Start() override { toggle = GetComponent<engine::ui::Toggle>(); }

private:
    void Flip();
};

// Forwards the widget's select notification to selectEvent with `target`.
class UIInputExSelectDelegate : public engine::Component {
    ENGINE_COMPONENT(UIInputExSelectDelegate)
public:
    engine::Ref<engine::SceneObject> target;
    std::function<void(bool isSelected, engine::SceneObject* target)> selectEvent;

    void OnSelect(bool selected);
    static void Describe(engine::TypeDescriber<UIInputExSelectDelegate>& d) {
        d.Param("target", &UIInputExSelectDelegate::target);
        d.Message("OnSelect", &UIInputExSelectDelegate::OnSelect);
    }
};

// Turns `target` about its vertical axis by dragging: local yaw -= drag x * rotateFactor.
class UIMoveRotation : public engine::Component {
    ENGINE_COMPONENT(UIMoveRotation)
public:
    engine::Ref<engine::SceneObject> target;
    float rotateFactor = 5.0f;

    void SetTarget(engine::SceneObject* go) { target = go; }
    void SetRotateFactor(float factor) { rotateFactor = factor; }
    void OnDrag(engine::Vector2 delta);
    static void Describe(engine::TypeDescriber<UIMoveRotation>& d) {
        d.Param("target", &UIMoveRotation::target);
        d.Param("rotateFactor", &UIMoveRotation::rotateFactor);
        d.Message("OnDrag", &UIMoveRotation::OnDrag);
    }
};

// Remembers the last drag movement and, when the drag ends, sends callWhenFinished with it to
// eventReceiver (no receiver required).
class UtilUIDragRoation : public engine::Component {
    ENGINE_COMPONENT(UtilUIDragRoation)
public:
    engine::Ref<engine::SceneObject> eventReceiver;
    std::string callWhenFinished;
    engine::Vector2 lastDragDelta;

    void OnDrag(engine::Vector2 delta) { lastDragDelta = delta; }
    void OnDragEnd();
    static void Describe(engine::TypeDescriber<UtilUIDragRoation>& d) {
        d.Param("eventReceiver", &UtilUIDragRoation::eventReceiver);
        d.Param("callWhenFinished", &UtilUIDragRoation::callWhenFinished);
        d.Message("OnDrag", &UtilUIDragRoation::OnDrag);
        d.Message("OnDragEnd", &UtilUIDragRoation::OnDragEnd);
    }
};

// Relays hover ("OnHover") and press ("OnPress") notifications to `target` (no receiver required).
class UIMessageTransfer : public engine::Component {
    ENGINE_COMPONENT(UIMessageTransfer)
public:
    engine::Ref<engine::SceneObject> target;
    bool bHover = false;
    bool bPress = false;

    void OnHover(bool over);
    void OnPress(bool pressed);
    static void Describe(engine::TypeDescriber<UIMessageTransfer>& d) {
        d.Param("target", &UIMessageTransfer::target);
        d.Param("bHover", &UIMessageTransfer::bHover);
        d.Param("bPress", &UIMessageTransfer::bPress);
        d.Message("OnHover", &UIMessageTransfer::OnHover);
        d.Message("OnPress", &UIMessageTransfer::OnPress);
    }
};

// TranMessage(name) sends that message to `target`; a missing receiver is reported.
class TransMessage : public engine::Component {
    ENGINE_COMPONENT(TransMessage)
public:
    engine::Ref<engine::SceneObject> target;

    void TranMessage(std::string functionName);
    static void Describe(engine::TypeDescriber<TransMessage>& d) {
        d.Param("target", &TransMessage::target);
        d.Message("TranMessage", &TransMessage::TranMessage);
    }
};

// The event system's eight pointer notifications as delegates, each called with the pointer's record.
class UIPointerEventListener : public engine::Component {
    ENGINE_COMPONENT(UIPointerEventListener)
public:
    using Delegate = std::function<void(const engine::ui::PointerEventData&)>;
    Delegate on_pointer_click;
    Delegate on_pointer_down;
    Delegate on_pointer_up;
    Delegate on_pointer_enter;
    Delegate on_pointer_exit;
    Delegate on_drag_begin;
    Delegate on_drag;
    Delegate on_drag_end;

    // The object's listener, added when it has none.
    static UIPointerEventListener* Get(engine::SceneObject& go);

    void OnClick() { Relay(on_pointer_click); }
    void OnPress(bool down) { Relay(down ? on_pointer_down : on_pointer_up); }
    void OnHover(bool over) { Relay(over ? on_pointer_enter : on_pointer_exit); }
    void OnDragStart() { Relay(on_drag_begin); }
    void OnDrag(engine::Vector2 delta) { Relay(on_drag, delta); }
    void OnDragEnd() { Relay(on_drag_end); }
    static void Describe(engine::TypeDescriber<UIPointerEventListener>& d) {
        d.Message("OnClick", &UIPointerEventListener::OnClick);
        d.Message("OnPress", &UIPointerEventListener::OnPress);
        d.Message("OnHover", &UIPointerEventListener::OnHover);
        d.Message("OnDragStart", &UIPointerEventListener::OnDragStart);
        d.Message("OnDrag", &UIPointerEventListener::OnDrag);
        d.Message("OnDragEnd", &UIPointerEventListener::OnDragEnd);
    }

private:
    void Relay(const Delegate& delegate, engine::Vector2 delta = {});
};

// Fades its object's alpha with a new alpha tween (the old one is removed).
class AutoAlphaUI : public engine::Component {
    ENGINE_COMPONENT(AutoAlphaUI)
public:
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;

    void Show(float durationTime, float fromA, float toA) { Do(durationTime, fromA, toA); }
    void Hide(float durationTime, float fromA, float toA) { Do(durationTime, fromA, toA); }
    void Do(float durationTime, float fromA, float toA);

protected:
    void Start() override { tweenAlpha = GetComponent<engine::ui::TweenAlpha>(); }
};

// Sets every UI root at or below its object, inactive ones included, to fixed size on mobile devices
// with manual height 640, minimum 320 and maximum 768.
class AndroidUIRootFit : public engine::Component {
    ENGINE_COMPONENT(AndroidUIRootFit)
protected:
    void Awake() override;
};

}  // namespace VornQel
