#pragma once
// A pooled effect or prop without hp; whichever way it is made, its object type is OTHERS.
#include "battle/QelObject.h"

namespace VornQel {

class QelHalfStaticObject : public QelObject {
public:
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override {
        QelObject::Initialize(templ, objectName, position, rotation, layer);
        objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    }
    void Initialize(engine::SceneObject* sceneObject) override {
        QelObject::Initialize(sceneObject);
        objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    }
};

}  // namespace VornQel
