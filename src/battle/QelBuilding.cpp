/*
 * Sets up buildings as active objects; while isBuilding holds, their hits are answered here,
 * otherwise they take the ordinary active-object path.
 */
#include "battle/QelBuilding.h"

namespace VornQel {

void QelBuilding::Initialize(engine::SceneObject* sceneObject) {
    engine::SceneObject* target = sceneObject;
    if (sceneObject)
        if (engine::SceneObject* model = sceneObject->FindChild("Model")) target = model;
    QelActiveObject::Initialize(target);
    isBuilding = true;
}

HitResultInfo QelBuilding::OnHit(std::shared_ptr<HitInfo> hit) {
    if (!isBuilding) return QelActiveObject::OnHit(std::move(hit));
    HitResultInfo result;
    result.isHit = true;
    return result;
}

void BuildingX1Tower::Initialize(engine::SceneObject* sceneObject) {
    QelBuilding::Initialize(sceneObject);
    // Set after the base call, so nothing done there can override it.
    clique = Clique::Computer;
}

}  // namespace VornQel
