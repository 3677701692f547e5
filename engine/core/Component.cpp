/*
 * Connects components to the rest of the engine and holds the registry of their types. Calls on a
 * component are forwarded to Runtime, which is handed the component as the owner of its delayed
 * calls and routines, or to its scene object. The registry is a process-wide list searched
 * linearly by name or by C++ type, and a name claimed by two types resolves to nothing. Event
 * bindings and document references are resolved here too.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

// Needs the owning object to be set: m_object starts as null and is not checked here.
Transform& Component::GetTransform() const { return m_object->GetTransform(); }
const std::string& Component::Name() const { return m_object->Name(); }

void Component::Enabled(bool enabled) { Runtime::SetEnabled(this, enabled); }

bool Component::IsActiveAndEnabled() const { return m_enabled && m_object->ActiveInHierarchy(); }

void Component::Invoke(std::function<void()> fn, float delay, std::string tag) {
    Runtime::AddInvoke(this, std::move(fn), delay, std::move(tag));
}
void Component::CancelInvoke() { Runtime::CancelInvokes(this, nullptr); }
void Component::CancelInvoke(std::string_view tag) {
    // Passed by pointer, so an empty tag still differs from the null that the overload without
    // arguments passes.
    std::string t(tag);
    Runtime::CancelInvokes(this, &t);
}
bool Component::IsInvoking(std::string_view tag) const { return Runtime::HasInvoke(this, tag); }

RoutineId Component::StartRoutine(Routine routine) { return Runtime::AddRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Runtime::StopRoutine(this, id); }
void Component::StopAllRoutines() { Runtime::StopRoutines(this); }

void Component::SendMessage(const std::string& name, MessageArg arg, bool required) const {
    m_object->SendMessage(name, std::move(arg), required);
}

// The pointer leads into params, so it holds only while that vector is unchanged.
const ParamInfo* ComponentType::FindParam(std::string_view paramName) const {
    for (const auto& p : params)
        if (p.name == paramName) return &p;
    return nullptr;
}

const MessageHandler* ComponentType::FindMessage(const std::string& message) const {
    auto it = messages.find(message);
    return it == messages.end() ? nullptr : &it->second;
}

namespace {
std::vector<std::unique_ptr<ComponentType>>& Types() {
    // Built on first use, so types can register during static initialisation whatever the order of
    // the source files. Each type has its own allocation, so pointers handed out stay valid as the
    // list grows.
    static std::vector<std::unique_ptr<ComponentType>> types;
    return types;
}
}  // namespace

namespace {
// Names that two different types claimed: a document naming one of them cannot be trusted to get the
// right type, so such a name resolves to nothing.
std::vector<std::string>& AmbiguousNames() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

ComponentType* ComponentRegistry::Add(ComponentType type) {
    for (auto& t : Types())
        if (t->name == type.name && t->type != type.type) {
            Log::Error("Component type name registered twice: " + type.name);
            AmbiguousNames().push_back(type.name);
        }
    // Stored even after a name clash: FindType still finds both types, and only Find refuses the
    // name.
    Types().push_back(std::make_unique<ComponentType>(std::move(type)));
    return Types().back().get();
}

const ComponentType* ComponentRegistry::FindType(std::type_index type) {
    for (auto& t : Types())
        if (t->type == type) return t.get();
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    // Checked first, as the scan below would otherwise return whichever type registered earlier.
    for (const auto& n : AmbiguousNames())
        if (n == name) return nullptr;
    for (auto& t : Types())
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& t : Types()) out.push_back(t->name);
    return out;
}

void EventBinding::Invoke(MessageArg arg) const {
    // A binding that was never set is silently ignored, while one whose target is gone logs an
    // error.
    if (!IsSet()) return;
    SceneObject* o = target.Get();
    if (!o) {
        Log::Error("Event binding " + handler + " has no target");
        return;
    }
    o->SendMessage(handler, std::move(arg), true);
}

namespace detail {

// Returns the first match in the object's component order; the object keeps ownership.
Component* FindComponentIf(SceneObject& object, bool (*match)(Component*)) {
    for (const auto& c : object.Components())
        if (match(c.get())) return c.get();
    return nullptr;
}

// Text such as "@A/B" looks up "A/B" in the document, and other text names a template if the
// caller allows one. Each null result comes with a message in `error`, which is left untouched on
// success.
SceneObject* ResolveReference(std::string_view text, ValueContext& ctx, bool allowTemplate,
                              std::string& error) {
    if (!text.empty() && text.front() == '@') {
        SceneObject* o = ctx.ResolveObject(text.substr(1));
        if (!o) error = "no object at " + std::string(text);
        return o;
    }
    if (!allowTemplate) {
        error = "expected an @ reference, got \"" + std::string(text) + "\"";
        return nullptr;
    }
    SceneObject* t = ctx.LoadTemplate(text);
    if (!t) error = "no template resource " + std::string(text);
    return t;
}

}  // namespace detail
}  // namespace engine
