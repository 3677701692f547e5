#pragma once
// The root of every battle object (hero, enemy, bullet, turret, effect...). A battle object is a plain
// class that wraps one scene object; the battle ticks it, the engine never calls it. Visual parts hang
// under the wrap object's child "Model", and a stub component on the wrap object leads back here.
#include <string>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class Character;
class ICollider;
class IFighter;
class Player;
class QelActiveObject;
class QelObjectStub;

class QelObject {
public:
    QelObject() = default;
    QelObject(const QelObject&) = delete;
    QelObject& operator=(const QelObject&) = delete;
    // Tells the stub of its scene object, when that object outlives it, that its object is gone.
    virtual ~QelObject();

    // Creates the wrap object from a template: named `name` followed by the id, at `position` turned by
    // `rotation`, on `layer`; then LoadResources.
    virtual void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                            const engine::Vector3& position, const engine::Quaternion& rotation, int layer);
    // Wraps an existing scene object; name and layer are left as they are.
    virtual void Initialize(engine::SceneObject* sceneObject);
    virtual void LoadResources() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual ICollider* GetCollider() { return nullptr; }
    virtual IFighter* GetFighter() { return nullptr; }
    // The hero behind the object, or null: the per-frame lookups ask this rather than walk the type
    // tree, which costs a name comparison at each of its levels.
    virtual Player* AsPlayer() { return nullptr; }
    virtual const Player* AsPlayer() const { return nullptr; }
    // The same for the fighting objects and the characters among them.
    virtual QelActiveObject* AsActive() { return nullptr; }
    virtual Character* AsCharacter() { return nullptr; }
    // false parks the object (wrap object inactive, everything kept, the pool hands it out again); true
    // ends its scene side. The second true does nothing: a disposal may reach one object twice.
    virtual void Destroy(bool destroy);

    // True once the scene side has ended: destroyed, or the wrap object it was given is gone.
    bool Ended() const { return m_destroyed || (m_wrapped && !m_wrapObject); }

    engine::SceneObject* GetSceneObject() const { return m_wrapObject.Get(); }
    // Both answer the wrap transform; nullptr once the wrap object is gone.
    engine::Transform* GetTransform() const {
        engine::SceneObject* wrap = m_wrapObject.Get();
        return wrap ? &wrap->GetTransform() : nullptr;
    }
    engine::Transform* GetModelTransform() const { return GetTransform(); }
    // The model object's transform (the wrap object's when it has no "Model").
    engine::Transform* ModelTransform() const;
    engine::SceneObject* ModelObject() const { return m_modelObject.Get(); }

    // The wrap object's current layer (its children keep theirs).
    int Layer() const;
    void Layer(int layer);

    // Turns to face the target only when the two heights differ by less than 0.2.
    void LookAt(const engine::Transform& target);

    static int IdCounter() { return s_statics.idCounter; }

    // On the user's side: the hero the user plays or a teammate.
    bool IsHeroSide() const {
        return objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER ||
               objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY;
    }
    // The hero the user plays, not a teammate.
    bool IsPlayer() const { return objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER; }

    Defined::OBJECT_TYPE objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
    std::string name;
    int id = 0;
    int m_gameLayer = 0;  // the creation layer, put back by a reset

protected:
    engine::Ref<engine::SceneObject> m_wrapObject;
    engine::Ref<engine::SceneObject> m_modelObject;
    bool m_destroyed = false;
    bool m_wrapped = false;  // it was given a wrap object

private:
    void TakeModel();

    // The stub that leads here; kept when the scene side ends, as the scene object may outlive this
    // object (a component of that object may also own this one: the stub is then asked, not the object).
    engine::Ref<QelObjectStub> m_stub;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        int idCounter = 0;  // ids only grow during a run (a test's fresh start resets it)
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline QelObject::Statics QelObject::s_statics;
inline void QelObject::ResetStatics() { s_statics = {}; }

// The hero behind an object, null for none.
inline Player* PlayerOf(QelObject* obj) { return obj ? obj->AsPlayer() : nullptr; }
inline const Player* PlayerOf(const QelObject* obj) { return obj ? obj->AsPlayer() : nullptr; }

// The object's position: its wrap object's, the origin for none or once the wrap object is gone.
inline engine::Vector3 PositionOf(const QelObject* obj) {
    engine::Transform* t = obj ? obj->GetTransform() : nullptr;
    return t ? t->Position() : engine::Vector3{};
}
// A scene object's position, the origin for none.
inline engine::Vector3 PositionOf(const engine::SceneObject* o) {
    return o ? o->GetTransform().Position() : engine::Vector3{};
}
// Squared distance between two points, and between two objects' positions.
inline float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).SqrMagnitude();
}
inline float SqrDistance(const QelObject* a, const QelObject* b) {
    return SqrDistance(PositionOf(a), PositionOf(b));
}

}  // namespace VornQel
