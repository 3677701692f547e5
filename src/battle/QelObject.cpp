/*
 * Ties a battle object to one scene object and takes that tie apart again. Both Initialize forms
 * draw an id from the shared counter, set the wrap and model references and bind a stub that leads
 * back here; the template form also creates, names, places and layers the instance. The scene
 * object and the battle object can end separately, in either order.
 */
#include "battle/QelObject.h"

#include <cmath>

#include "battle/GameBattle.h"
#include "battle/QelObjectStub.h"
#include "data/FloatText.h"
#include "engine/core/Log.h"

namespace VornQel {

void QelObject::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                           const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    // A fresh id.
    id = s_statics.idCounter;
    s_statics.idCounter += 1;
    // The name, and the instance named after it and the id (Mike with id 12: "Mike12").
    name = objectName;
    // Cleared first because the early return below would otherwise leave the model of an earlier
    // Initialize in place.
    m_modelObject.Reset();
    engine::SceneObject* instance = engine::Instantiate(templ, position, engine::Quaternion::Identity());
    m_wrapObject = instance;
    m_wrapped = instance != nullptr;
    m_destroyed = false;
    if (!instance) {
        engine::Log::Error("QelObject.Initialize: the template of " + objectName + " could not be copied");
        return;
    }
    instance->Name(objectName + std::to_string(id));
    // The model child.
    TakeModel();
    // Placement.
    instance->GetTransform().Position(position);
    instance->GetTransform().Rotation(rotation);
    // The layer, on the wrap object only.
    Layer(layer);
    // The way back from the scene object.
    QelObjectStub::BindObject(instance, this);
    m_stub = instance->GetComponent<QelObjectStub>();
    LoadResources();
}

QelObject::~QelObject() {
    // The stub may have been bound to another object since; comparing with this keeps a late
    // destructor from hiding the new one.
    if (QelObjectStub* stub = m_stub.Get(); stub && stub->m_object == this) stub->m_objectFreed = true;
}

void QelObject::Initialize(engine::SceneObject* sceneObject) {
    // A wrapped object takes the counter's value like a created one, so no two objects share an id.
    id = s_statics.idCounter;
    s_statics.idCounter += 1;
    m_modelObject.Reset();
    m_wrapObject = sceneObject;
    m_wrapped = sceneObject != nullptr;
    m_destroyed = false;
    if (!sceneObject) return;
    TakeModel();
    QelObjectStub::BindObject(sceneObject, this);
    m_stub = sceneObject->GetComponent<QelObjectStub>();
}

void QelObject::TakeModel() {
    engine::SceneObject* wrap = m_wrapObject.Get();
    engine::SceneObject* model = wrap ? wrap->FindChild("Model") : nullptr;
    m_modelObject = model ? model : wrap;
}

void QelObject::Destroy(bool destroy) {
    engine::SceneObject* wrap = m_wrapObject.Get();
    if (!destroy) {
        if (wrap) wrap->SetActive(false);
        return;
    }
    if (m_destroyed) return;
    // Set before the calls below, so a nested Destroy(true) returns at the check above.
    m_destroyed = true;
    if (wrap) engine::Destroy(wrap);
    m_wrapObject.Reset();
    m_modelObject.Reset();
    // The stub's OnDestroy asks for the same removal, so the battle can be given one pointer
    // twice.
    if (GameBattle* battle = GameBattle::Instance()) battle->RemoveEndedObject(this);
}

engine::Transform* QelObject::ModelTransform() const {
    engine::SceneObject* model = m_modelObject.Get();
    return model ? &model->GetTransform() : nullptr;
}

int QelObject::Layer() const {
    engine::SceneObject* wrap = m_wrapObject.Get();
    return wrap ? wrap->Layer() : m_gameLayer;
}

void QelObject::Layer(int layer) {
    m_gameLayer = layer;
    if (engine::SceneObject* wrap = m_wrapObject.Get()) wrap->Layer(layer);
}

void QelObject::LookAt(const engine::Transform& target) {
    engine::Transform* own = GetTransform();
    if (!own) return;
    const float disY = own->Position().y - target.Position().y;
    // Heights 1.5 and 1.25 differ by 0.25, so the object keeps its rotation and a warning is
    // logged; 1.5 and 1.4 let it turn.
    if (std::fabs(disY) < 0.2f) {
        own->LookAt(target);
    } else {
        engine::Log::Warning("----------LookAt!!----disY: " + FloatText(disY));
    }
}

}  // namespace VornQel
