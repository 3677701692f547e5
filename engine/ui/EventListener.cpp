/*
 * Forwards by-name messages to typed delegates. Describe ties each message name to a method, the
 * event system finds that method through the component's type, and the method invokes the matching
 * delegate with this object first, followed by the message's value if it has one. Handlers hold no
 * state of their own, so the order of notifications is the sender's.
 */
#include "engine/ui/EventListener.h"

#include "engine/ui/Bindings.h"

namespace engine::ui {

void EventListener::Describe(TypeDescriber<EventListener>& d) {
    // The strings must equal the names the event system sends: lookup is by name, and a component
    // without a match is passed over.
    d.Message("OnClick", &EventListener::OnClick);
    d.Message("OnDoubleClick", &EventListener::OnDoubleClick);
    d.Message("OnHover", &EventListener::OnHover);
    d.Message("OnPress", &EventListener::OnPress);
    d.Message("OnSelect", &EventListener::OnSelect);
    d.Message("OnDragStart", &EventListener::OnDragStart);
    d.Message("OnDrag", &EventListener::OnDrag);
    d.Message("OnDragEnd", &EventListener::OnDragEnd);
    d.Message("OnDrop", &EventListener::OnDrop);
}

EventListener* EventListener::Get(SceneObject& object) {
    // Reusing the listener found lets several callers bind to the same delegates instead of each
    // adding a component.
    if (auto* l = object.GetComponent<EventListener>()) return l;
    return object.AddComponent<EventListener>();
}

// Copies are invoked: a delegate may destroy this object at once.
void EventListener::OnClick() {
    if (Enabled()) InvokeCopy(onClick, &GetObject());
}
void EventListener::OnDoubleClick() {
    if (Enabled()) InvokeCopy(onDoubleClick, &GetObject());
}
void EventListener::OnHover(bool over) {
    if (Enabled()) InvokeCopy(onHover, &GetObject(), over);
}
void EventListener::OnPress(bool down) {
    if (Enabled()) InvokeCopy(onPress, &GetObject(), down);
}
void EventListener::OnSelect(bool selected) {
    if (Enabled()) InvokeCopy(onSelect, &GetObject(), selected);
}
void EventListener::OnDragStart() {
    if (Enabled()) InvokeCopy(onDragStart, &GetObject());
}
void EventListener::OnDrag(Vector2 delta) {
    if (Enabled()) InvokeCopy(onDrag, &GetObject(), delta);
}
void EventListener::OnDragEnd() {
    if (Enabled()) InvokeCopy(onDragEnd, &GetObject());
}
void EventListener::OnDrop(SceneObject* dropped) {
    if (Enabled()) InvokeCopy(onDrop, &GetObject(), dropped);
}

}  // namespace engine::ui
