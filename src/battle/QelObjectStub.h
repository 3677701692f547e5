#pragma once
// The component on every battle object's wrap object that leads back to the battle object, so that
// physics queries, contacts and animation events find the object they touched.
#include <string>
#include <type_traits>

#include "battle/QelObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelObjectStub final : public engine::Component {
    ENGINE_COMPONENT(QelObjectStub)
public:
    // Binds the object to the scene object's stub, adding a stub when it has none.
    static void BindObject(engine::SceneObject* sceneObject, QelObject* obj);

    // The bound battle object as a T; nullptr when nothing is bound. A bound object of another class
    // logs an error and also answers nullptr.
    template <class T>
    static T* GetObject(const engine::SceneObject* sceneObject) {
        QelObject* bound = Bound(sceneObject);
        if (!bound) return nullptr;
        if constexpr (std::is_same_v<T, QelObject>) {
            return bound;
        } else {
            T* typed = Typed<T>(bound);
            if (!typed)
                engine::Log::Error("QelObjectStub.GetObject: " + sceneObject->Name() +
                                   " holds another class");
            return typed;
        }
    }

    // The wrap object is going: its battle object leaves the battle's lists (by pointer only, as the
    // battle object may already be gone itself).
    void OnDestroy() override;

    QelObject* m_object = nullptr;
    // The bound object was freed while its wrap object stays (a teardown frees the battle's objects
    // before their scene objects): lookups answer nothing, the removal from the battle's lists still
    // goes by the pointer.
    bool m_objectFreed = false;

private:
    // Contacts and hits ask many times a frame: the common classes answer through the object's own
    // virtual rather than a walk of the type tree.
    template <class T>
    static T* Typed(QelObject* bound) {
        if constexpr (std::is_same_v<T, QelActiveObject>)
            return bound->AsActive();
        else if constexpr (std::is_same_v<T, Character>)
            return bound->AsCharacter();
        else if constexpr (std::is_same_v<T, Player>)
            return bound->AsPlayer();
        else
            return dynamic_cast<T*>(bound);
    }
    static QelObject* Bound(const engine::SceneObject* sceneObject);
};

}  // namespace VornQel
