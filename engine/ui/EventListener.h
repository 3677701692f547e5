#pragma once
// Turns the event system's notifications on an object into delegates a screen binds by code:
// EventListener::Get(button).onClick.Add(owner, [](SceneObject* go) { ... }). Each delegate receives
// the object notified; a disabled listener passes nothing on.
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

class EventListener : public Component {
    ENGINE_COMPONENT(EventListener)
public:
    Event<SceneObject*> onClick;
    Event<SceneObject*> onDoubleClick;
    Event<SceneObject*, bool> onHover;
    Event<SceneObject*, bool> onPress;
    Event<SceneObject*, bool> onSelect;
    Event<SceneObject*> onDragStart;
    Event<SceneObject*, Vector2> onDrag;
    Event<SceneObject*> onDragEnd;
    Event<SceneObject*, SceneObject*> onDrop;  // the object notified, the object dropped on it

    // The object's listener, added when it has none.
    static EventListener* Get(SceneObject& object);

    void OnClick();
    void OnDoubleClick();
    void OnHover(bool over);
    void OnPress(bool down);
    void OnSelect(bool selected);
    void OnDragStart();
    void OnDrag(Vector2 delta);
    void OnDragEnd();
    void OnDrop(SceneObject* dropped);

    static void Describe(TypeDescriber<EventListener>& d);
};

}  // namespace engine::ui
