/*
 * Maintains the link from a scene object to its battle object, reusing a stub already there and
 * answering null once the battle object is freed.
 */
#include "battle/QelObjectStub.h"

#include "battle/GameBattle.h"
#include "battle/QelObject.h"

namespace VornQel {

void QelObjectStub::BindObject(engine::SceneObject* sceneObject, QelObject* obj) {
    if (!sceneObject) return;
    QelObjectStub* stub = sceneObject->GetComponent<QelObjectStub>();
    if (!stub) stub = sceneObject->AddComponent<QelObjectStub>();
    stub->m_object = obj;
    // A reused stub may still carry the mark of a freed object, which would hide the new one.
    stub->m_objectFreed = false;
}

void QelObjectStub::OnDestroy() {
    if (GameBattle* battle = GameBattle::Instance()) battle->RemoveEndedObject(m_object);
}

QelObject* QelObjectStub::Bound(const engine::SceneObject* sceneObject) {
    if (!sceneObject) return nullptr;
    const QelObjectStub* stub = sceneObject->GetComponent<QelObjectStub>();
    return stub && !stub->m_objectFreed ? stub->m_object : nullptr;
}

}  // namespace VornQel
