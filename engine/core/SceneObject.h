#pragma once
// An object of a scene: name, tag, layer, activation, a transform, components. Objects are owned by the
// engine; code that keeps one across frames holds a Ref.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// Scenes an object can belong to: the loaded scene has a positive id.
constexpr int kPersistentScene = -1;  // DontDestroyOnLoad
constexpr int kTemplateScene = -2;    // dormant templates: never woken, never found

class SceneObject : public Object {
public:
    // Creates an active object in the loaded scene (or under the parent, in the parent's scene).
    static SceneObject* Create(std::string name = "GameObject", SceneObject* parent = nullptr);

    const std::string& Name() const { return m_name; }
    void Name(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void Tag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void Layer(int layer);
    // Layer watching, for the collision world, whose pairs depend on layers: a change of layer of an
    // object whose transform is watched calls the hook.
    using LayerHook = void (*)(SceneObject&);
    // Sets the hook and answers the one it replaces.
    static LayerHook SetLayerHook(LayerHook hook) {
        LayerHook previous = s_layerHook;
        s_layerHook = hook;
        return previous;
    }
    int Scene() const { return m_scene; }
    bool IsTemplate() const { return m_scene == kTemplateScene; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    SceneObject* Parent() const { return m_transform.m_parent ? m_transform.m_parent->m_object : nullptr; }
    int RootIndex() const;
    // The object at a direct path of child names below this one ("a/b/c"), inactive ones included, or
    // with a type its component of that type (for Transform, its transform); nullptr when the path leads
    // nowhere or the object has no such component.
    template <class T = SceneObject>
    T* FindChild(std::string_view path) const {
        Transform* t = m_transform.Find(path);
        if constexpr (std::is_same_v<T, Transform>)
            return t;
        else if constexpr (std::is_same_v<T, SceneObject>)
            return t ? t->m_object : nullptr;
        else
            return t ? t->m_object->GetComponent<T>() : nullptr;
    }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(ComponentRegistry::Of<T>()));
    }
    Component* AddComponent(const ComponentType& type);

    // Components being destroyed stay findable until their teardown has freed them, so OnDisable and
    // OnDestroy see the same object whatever the order of its components.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = detail::As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = detail::As<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy && !IsTemplate()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : m_transform.m_children)
            if (T* t = c->m_object->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // The component registered under that type name, if the object has one.
    Component* GetComponentByName(std::string_view typeName) const;

    // Reaches every component that registered the handler, only while the object is active.
    // A required message that nobody receives logs an error.
    void SendMessage(const std::string& name, MessageArg arg = {}, bool required = false);
    // The same for this object and its active descendants.
    void BroadcastMessage(const std::string& name, MessageArg arg = {}, bool required = false);
    // A registered handler with several arguments on the component of that type name.
    bool CallHandler(std::string_view typeName, const std::string& handler, std::span<const MessageArg> args);

    // Finds over the active objects of every loaded scene, persistent ones included.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        for (SceneObject* o : AllLiveObjects())
            if (o->m_activeInHierarchy)
                for (const auto& c : o->m_components)
                    if (!c->m_destroying)
                        if (auto* t = detail::As<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    static T* FindObjectOfType() {
        auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    // Every live object in creation order (templates excluded).
    static std::vector<SceneObject*> AllLiveObjects();

    ~SceneObject() override;

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;

    explicit SceneObject(std::string name);
    void SetParentInternal(SceneObject* parent, bool worldPositionStays);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy && !IsTemplate()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : m_transform.m_children) c->m_object->CollectInChildren(out, includeInactive);
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    static inline LayerHook s_layerHook = nullptr;
    int m_scene = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyPending = false;
    bool m_destroying = false;
    std::size_t m_index = 0;  // slot in the engine's object list
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Deferred to the end of the frame; the object still reads as alive until then.
void Destroy(Object* object);
void Destroy(Object* object, float delay);
// At once: OnDisable, then OnDestroy, children first.
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(SceneObject* object);

// Copies a hierarchy (registered parameters only, references inside it remapped to the copy),
// named template name + "(Clone)", and wakes the active copies.
SceneObject* Instantiate(const SceneObject& original);
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);
namespace detail {
// Copies a hierarchy without waking it; `made` receives every new object in document order.
SceneObject* CopyHierarchy(const SceneObject& original, SceneObject* parent, int scene,
                           std::vector<SceneObject*>& made);
}  // namespace detail

template <class T>
T* Instantiate(const T& original) {
    SceneObject* copy = Instantiate(original.GetObject());
    return copy ? copy->template GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

}  // namespace engine
