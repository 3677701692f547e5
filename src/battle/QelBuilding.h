#pragma once
// Buildings: active objects that take hits without damage while marked as buildings.
#include "battle/QelActiveObject.h"

namespace VornQel {

class QelBuilding : public QelActiveObject {
public:
    enum class BuildingType { X1Tower = 0, X1Cannon = 1, Others = 2 };

    // Wraps the object's "Model" child when it has one, else the object, and marks it as a building.
    void Initialize(engine::SceneObject* sceneObject) override;
    using QelActiveObject::Initialize;
    // A building answers a hit with isHit only: no damage, no hp change, nothing reported.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;

    BuildingType type = BuildingType::X1Tower;  // nothing sets it
};

class BuildingX1Tower : public QelBuilding {
public:
    // The building form, on the Computer side.
    void Initialize(engine::SceneObject* sceneObject) override;
    using QelBuilding::Initialize;
};

}  // namespace VornQel
