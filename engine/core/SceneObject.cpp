/*
 * Implements scene objects on top of Runtime, which holds the object list that the finds and the
 * root index walk. Messages gather their receivers as Refs before calling them, because a handler
 * may change the hierarchy. Cloning takes two passes: CopyTree builds the objects and components
 * and fills a CloneMap, then the registered parameters are copied through the finished map.
 * Reparenting goes through SetParentInternal, which keeps the child lists, the scene and the
 * cached world values in step.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}

SceneObject::~SceneObject() {
    // Components go first so that their Refs to this object read empty while they are freed.
    m_components.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return Runtime::NewObject(std::move(name), parent, Runtime::ActiveScene());
}

// A layer outside 0 to 31 is logged and the old one stays. The new value is stored before the hook
// runs, so the hook reads it from the object.
void SceneObject::Layer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer out of range: " + std::to_string(layer));
        return;
    }
    if (layer == m_layer) return;
    m_layer = layer;
    if (m_transform.m_watchers && s_layerHook) s_layerHook(*this);
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    Runtime::RefreshActive(this);
}

// Counts the parentless objects of the same scene that precede this one in the engine's list. With
// root A, its child B and root C in that order, C gets 1. An object with a parent gets 0.
int SceneObject::RootIndex() const {
    int i = 0;
    for (auto& o : Runtime::Objects()) {
        if (!o || o->Parent() || o->m_scene != m_scene) continue;
        if (o.get() == this) return i;
        ++i;
    }
    return 0;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    if (!IsAlive() || m_destroying) return nullptr;
    std::unique_ptr<Component> c = type.create();
    // Owner and type must be set before OnComponentAdded gets the component, which by then is also
    // in the list and can be found on the object.
    c->m_object = this;
    c->m_type = &type;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    Runtime::OnComponentAdded(raw);
    return raw;
}

Component* SceneObject::GetComponentByName(std::string_view typeName) const {
    for (const auto& c : m_components)
        if (c->Type().name == typeName) return c.get();
    return nullptr;
}

void SceneObject::SendMessage(const std::string& name, MessageArg arg, bool required) {
    bool received = false;
    if (m_activeInHierarchy) {
        // A handler may add or remove components, which would upset a walk over m_components, so
        // the receivers are collected first. A component added by a handler misses this message.
        std::vector<Ref<Component>> comps;
        for (auto& c : m_components)
            if (c->Type().FindMessage(name)) comps.emplace_back(c.get());
        MessageArg args[1] = {std::move(arg)};
        std::span<const MessageArg> span = std::holds_alternative<std::monostate>(args[0])
                                               ? std::span<const MessageArg>()
                                               : std::span<const MessageArg>(args, 1);
        for (auto& c : comps) {
            // An earlier handler may have destroyed this component or deactivated the object, in
            // which case the remaining receivers are skipped.
            if (!c || !m_activeInHierarchy) continue;
            if (const MessageHandler* h = c->Type().FindMessage(name)) {
                received = true;
                (*h)(*c, span);
            }
        }
    }
    if (required && !received) Log::Error("SendMessage " + name + " has no receiver!");
}

void SceneObject::BroadcastMessage(const std::string& name, MessageArg arg, bool required) {
    std::vector<Ref<SceneObject>> all;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->m_activeInHierarchy) continue;
        all.emplace_back(o);
        auto& ch = o->m_transform.m_children;
        // Children are pushed last to first because the stack returns the newest entry: for A with
        // children B and C the order is A, B, C.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->GetObject());
    }
    bool any = false;
    for (auto& r : all) {
        if (!r) continue;
        for (auto& c : r->m_components)
            if (c->Type().FindMessage(name)) any = true;
        r->SendMessage(name, arg, false);
    }
    if (required && !any) Log::Error("BroadcastMessage " + name + " has no receiver!");
}

// Uses the first component of that type name and, unlike SendMessage, does not look at the active
// flag. False means that the component or its handler is missing.
bool SceneObject::CallHandler(std::string_view typeName, const std::string& handler,
                              std::span<const MessageArg> args) {
    Component* c = GetComponentByName(typeName);
    if (!c) return false;
    const MessageHandler* h = c->Type().FindMessage(handler);
    if (!h) return false;
    (*h)(*c, args);
    return true;
}

std::vector<SceneObject*> SceneObject::AllLiveObjects() {
    std::vector<SceneObject*> out;
    for (auto& o : Runtime::Objects())
        if (o && !o->IsTemplate() && !o->m_destroying) out.push_back(o.get());
    return out;
}

SceneObject* SceneObject::Find(std::string_view name) {
    // A path "a/b" starts at a root object.
    std::size_t slash = name.find('/');
    for (auto& o : Runtime::Objects()) {
        if (!o || o->IsTemplate() || !o->m_activeInHierarchy) continue;
        // Without a slash an active object matches at any depth. For "a/b/c" the root must be
        // named "a" and "b/c" is looked up below it; if that fails, the search goes on with later
        // roots.
        if (slash == std::string_view::npos) {
            if (o->m_name == name) return o.get();
        } else if (!o->Parent() && o->m_name == name.substr(0, slash)) {
            Transform* t = o->m_transform.Find(name.substr(slash + 1));
            // Transform::Find also returns inactive objects, so the target's own state is tested
            // here.
            if (t && t->GetObject().m_activeInHierarchy) return &t->GetObject();
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (auto& o : Runtime::Objects())
        if (o && !o->IsTemplate() && o->m_activeInHierarchy && o->m_tag == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (auto& o : Runtime::Objects())
        if (o && !o->IsTemplate() && o->m_activeInHierarchy && o->m_tag == tag) out.push_back(o.get());
    return out;
}

void SceneObject::SetParentInternal(SceneObject* parent, bool worldPositionStays) {
    if (parent == Parent()) return;
    // IsChildOf counts the transform itself, so this refuses the object and all its descendants; a
    // loop would make walks up the parents endless.
    if (parent && parent->m_transform.IsChildOf(m_transform)) {
        Log::Error("SetParent would make " + m_name + " its own ancestor");
        return;
    }
    // The world values must be read before the link changes, since afterwards they would be
    // computed through the new parent.
    Vector3 pos = m_transform.Position();
    Quaternion rot = m_transform.Rotation();
    Vector3 scale = m_transform.LossyScale();
    if (Transform* old = m_transform.m_parent) {
        auto& sib = old->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), &m_transform), sib.end());
    }
    m_transform.m_parent = parent ? &parent->m_transform : nullptr;
    m_transform.Moved();
    if (parent) {
        parent->m_transform.m_children.push_back(&m_transform);
        if (parent->m_scene != m_scene) Runtime::MoveToScene(this, parent->m_scene);
    }
    if (worldPositionStays) {
        m_transform.Position(pos);
        m_transform.Rotation(rot);
        Vector3 ps = parent ? parent->m_transform.LossyScale() : Vector3::One();
        auto d = [](float a, float b) { return b == 0.0f ? a : a / b; };
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's scale
        // is 0, the world value is used undivided.
        m_transform.LocalScale({d(scale.x, ps.x), d(scale.y, ps.y), d(scale.z, ps.z)});
    }
    Runtime::RefreshActive(this);
}

void Destroy(Object* object) { Runtime::RequestDestroy(object); }
void Destroy(Object* object, float delay) { Runtime::RequestDestroy(object, delay); }
void DestroyImmediate(Object* object) { Runtime::DestroyNow(object); }

void DontDestroyOnLoad(SceneObject* object) {
    if (!object || object->IsTemplate()) return;
    // Only whole hierarchies persist: the root carries its children along.
    SceneObject* root = &object->GetTransform().Root().GetObject();
    Runtime::MoveToScene(root, kPersistentScene);
}

namespace {

// Creates each object before its children, so made is in document order. Parameters wait for the
// caller's second pass over comps, because they may refer to objects further on in the tree that
// the map does not hold yet.
SceneObject* CopyTree(const SceneObject& src, SceneObject* parent, int scene, CloneMap& map,
                      std::vector<std::pair<const Component*, Component*>>& comps,
                      std::vector<SceneObject*>& made) {
    SceneObject* dst = Runtime::NewObject(src.Name(), parent, scene);
    map.Add(&src, dst);
    made.push_back(dst);
    dst->Tag(src.Tag());
    dst->Layer(src.Layer());
    dst->GetTransform().LocalPosition(src.GetTransform().LocalPosition());
    dst->GetTransform().LocalRotation(src.GetTransform().LocalRotation());
    dst->GetTransform().LocalScale(src.GetTransform().LocalScale());
    if (!src.ActiveSelf()) dst->SetActive(false);
    for (const auto& c : src.Components()) {
        Component* copy = dst->AddComponent(c->Type());
        if (!copy) continue;
        map.Add(c.get(), copy);
        comps.emplace_back(c.get(), copy);
    }
    for (Transform* child : src.GetTransform().Children())
        CopyTree(child->GetObject(), dst, scene, map, comps, made);
    return dst;
}

}  // namespace

SceneObject* detail::CopyHierarchy(const SceneObject& original, SceneObject* parent, int scene,
                                   std::vector<SceneObject*>& made) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> comps;
    SceneObject* root = CopyTree(original, parent, scene, map, comps, made);
    // The map now covers the whole tree, so a reference to an object copied later than its holder
    // can be remapped too.
    for (auto& [src, dst] : comps) {
        dst->Enabled(src->Enabled());
        for (const ParamInfo& p : src->Type().params) p.copy(*src, *dst, map);
    }
    return root;
}

SceneObject* InstantiateCopy(const SceneObject& original, SceneObject* parent, bool worldPositionStays,
                             const Vector3* position, const Quaternion* rotation) {
    if (!original.IsAlive()) return nullptr;
    SceneObject* root = nullptr;
    Runtime::BuildAndWake([&] {
        CloneMap map;
        std::vector<std::pair<const Component*, Component*>> comps;
        std::vector<SceneObject*> made;
        // Built without a parent and attached below, so a parent inside the original gains no
        // child while CopyTree walks the child lists.
        root = CopyTree(original, nullptr, Runtime::ActiveScene(), map, comps, made);
        root->Name(original.Name() + "(Clone)");
        for (auto& [src, dst] : comps) {
            dst->Enabled(src->Enabled());
            for (const ParamInfo& p : src->Type().params) p.copy(*src, *dst, map);
        }
        // Position and Rotation convert world values through the parent, so attaching comes first.
        // Under an unturned, unscaled parent at x = 10, a position of x = 12 gives local 2; set
        // earlier and kept as local 12, it would end at 22.
        if (parent) root->GetTransform().SetParent(&parent->GetTransform(), worldPositionStays);
        if (position) root->GetTransform().Position(*position);
        if (rotation) root->GetTransform().Rotation(*rotation);
        return made;
    });
    return root;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    return InstantiateCopy(original, parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject& original) {
    return InstantiateCopy(original, nullptr, false, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
    return InstantiateCopy(original, parent, false, &position, &rotation);
}

}  // namespace engine
