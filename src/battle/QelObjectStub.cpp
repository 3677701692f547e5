#include "battle/QelObjectStub.h"

#include "battle/GameBattle.h"
#include "battle/QelObject.h"

namespace VornQel {

void QelObjectStub::BindObject(engine::SceneObject* sceneObject, QelObject* obj) {
    if (!sceneObject) return;
    QelObjectStub* stub = sceneObject->GetComponent<QelObjectStub>();
    if (!stub) stub = sceneObject->AddComponent<QelObjectStub>();
    stub->m_object = obj;
}

void QelObjectStub::OnDestroy() {
    if (GameBattle* battle = GameBattle::Instance()) battle->RemoveEndedObject(m_object);
}

QelObject* QelObjectStub::Bound(const engine::SceneObject* sceneObject) {
    if (!sceneObject) return nullptr;
    // The stub class is final: its registered type names it exactly, without a cast per component.
    const engine::ComponentType& type = engine::ComponentRegistry::Of<QelObjectStub>();
    for (const auto& c : sceneObject->Components())
        if (&c->Type() == &type) return static_cast<const QelObjectStub*>(c.get())->m_object;
    return nullptr;
}

}  // namespace VornQel
