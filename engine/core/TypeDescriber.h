/*
 * Builds, for a component class T, the record of type-erased functions that set members from text,
 * copy them between instances and deliver messages. ComponentRegistry::Of<T>() makes it on first
 * use by handing a TypeDescriber<T> to T::Describe, whose calls store lambdas in the
 * ComponentType. Those lambdas cast the plain Component& back to T; parameter lambdas then use
 * detail::ParseInto and detail::RemapValue, which choose a branch by the member's type. The casts
 * are unchecked, so a record may only be used on components that are a T.
 */
#pragma once
// How a component class describes itself once: `static void Describe(engine::TypeDescriber<T>& d)`
// with d.Param(...) for every parameter a document may set (and instantiation copies) and
// d.Message(...) for every by-name handler. A class meant to be derived from makes Describe a template
// (`template <class D> static void Describe(engine::TypeDescriber<D>& d)`), so that a derived class can
// call its base's Describe first with its own describer.
#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ValueText.h"

namespace engine {

// A document binding such as onClick="@UIRoot/Manager:OnStartClick": a message sent to an object.
struct EventBinding {
    Ref<SceneObject> target;
    std::string handler;

    // Looks at the handler alone, so a binding whose target is empty still counts as set.
    bool IsSet() const { return !handler.empty(); }
    // Sends the handler's message to the target (an error line when nobody receives it).
    void Invoke(MessageArg arg = {}) const;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {};

// Resolves one reference text: "@path" inside the document, a bare path names a template resource.
SceneObject* ResolveReference(std::string_view text, ValueContext& ctx, bool allowTemplate,
                              std::string& error);
Component* FindComponentIf(SceneObject& object, bool (*match)(Component*));
template <class C>
C* ComponentOn(SceneObject& object);

// Returns an empty string on success and the error text otherwise. out is written only once the
// whole text has been accepted, so a failed parse keeps the old value.
template <class V>
std::string ParseInto(std::string_view text, V& out, ValueContext& ctx) {
    if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        if (text.empty()) {
            out.Reset();
            return {};
        }
        std::string error;
        SceneObject* obj = ResolveReference(text, ctx, std::is_same_v<Target, SceneObject>, error);
        if (!obj) return error;
        if constexpr (std::is_same_v<Target, SceneObject>) {
            out = Ref<SceneObject>(obj);
        } else {
            Target* c = ComponentOn<Target>(*obj);
            if (!c) return "no " + std::string(Target::TypeName()) + " on " + std::string(text);
            out = Ref<Target>(c);
        }
        return {};
    } else if constexpr (IsRefVector<V>::value) {
        // Parts gather in a local list, so one bad reference leaves out as it was. Blank text
        // gives an empty list, because SplitBlanks returns no parts.
        V values;
        for (auto part : SplitBlanks(text)) {
            typename IsVector<V>::Element r;
            std::string error = ParseInto(part, r, ctx);
            if (!error.empty()) return error;
            values.push_back(r);
        }
        out = std::move(values);
        return {};
    } else if constexpr (std::is_same_v<V, EventBinding>) {
        // The last colon divides object from handler: in "@UIRoot/Manager:OnStartClick" it is at
        // index 15, giving "@UIRoot/Manager" and "OnStartClick". Text with no colon, or with
        // nothing after it, is refused, and so is empty text.
        std::size_t colon = text.rfind(':');
        if (colon == std::string_view::npos || colon + 1 >= text.size()) return "expected @Object:Handler";
        std::string error;
        SceneObject* obj = ResolveReference(text.substr(0, colon), ctx, false, error);
        if (!obj) return error;
        out.target = Ref<SceneObject>(obj);
        out.handler = std::string(text.substr(colon + 1));
        return {};
    } else {
        if (!ParseValue(text, out)) return "malformed value \"" + std::string(text) + "\"";
        return {};
    }
}

// References to objects that were copied along must lead to the copies, while others keep their
// target. If A refers to B and map holds a copy of B, the copy of A refers to that copy; if not,
// both refer to the same B.
template <class V>
V RemapValue(const V& value, const CloneMap& map) {
    if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        if (Target* t = value.Get())
            if (Object* copy = map.Find(t)) return V(static_cast<Target*>(copy));
        return value;
    } else if constexpr (IsRefVector<V>::value) {
        V out;
        for (const auto& r : value) out.push_back(RemapValue(r, map));
        return out;
    } else if constexpr (std::is_same_v<V, EventBinding>) {
        EventBinding b = value;
        b.target = RemapValue(value.target, map);
        return b;
    } else {
        return value;
    }
}

}  // namespace detail

template <class T>
class TypeDescriber {
public:
    explicit TypeDescriber(ComponentType& type) : m_type(type) {}

    template <class M, class V>
    requires std::is_base_of_v<M, T>
    void Param(std::string name, V M::*member) {
        ParamInfo info;
        info.name = std::move(name);
        // The lambda captures the member pointer and not the describer, so it stays usable after
        // the describer is gone. The cast goes through T first because M, a base of T, need not
        // derive from Component.
        info.parse = [member](Component& c, std::string_view text, ValueContext& ctx) {
            return detail::ParseInto(text, static_cast<M&>(static_cast<T&>(c)).*member, ctx);
        };
        info.copy = [member](const Component& src, Component& dst, const CloneMap& map) {
            static_cast<M&>(static_cast<T&>(dst)).*member =
                detail::RemapValue(static_cast<const M&>(static_cast<const T&>(src)).*member, map);
        };
        Replace(std::move(info));
    }

    // An enum parameter written by member name.
    template <class M, class E>
    requires std::is_enum_v<E> && std::is_base_of_v<M, T>
    void Param(std::string name, E M::*member, std::initializer_list<std::pair<const char*, E>> names) {
        // The table owns its strings and is copied into the lambda, because the initializer list's
        // array does not outlive this call.
        std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
        ParamInfo info;
        info.name = std::move(name);
        info.parse = [member, table](Component& c, std::string_view text, ValueContext&) -> std::string {
            // Names must match exactly, including case. When a name is listed twice, the first
            // entry wins.
            for (const auto& [n, v] : table)
                if (n == text) {
                    static_cast<M&>(static_cast<T&>(c)).*member = v;
                    return {};
                }
            return "unknown member \"" + std::string(text) + "\"";
        };
        info.copy = [member](const Component& src, Component& dst, const CloneMap&) {
            static_cast<M&>(static_cast<T&>(dst)).*member =
                static_cast<const M&>(static_cast<const T&>(src)).*member;
        };
        Replace(std::move(info));
    }

    // A parameter with its own text form and copy rule.
    void Custom(std::string name, std::function<std::string(T&, std::string_view, ValueContext&)> parse,
                std::function<void(const T&, T&, const CloneMap&)> copy) {
        ParamInfo info;
        info.name = std::move(name);
        info.parse = [parse](Component& c, std::string_view text, ValueContext& ctx) {
            return parse(static_cast<T&>(c), text, ctx);
        };
        info.copy = [copy](const Component& src, Component& dst, const CloneMap& map) {
            copy(static_cast<const T&>(src), static_cast<T&>(dst), map);
        };
        Replace(std::move(info));
    }

    // Child elements of the component's element in a document.
    void Elements(std::function<std::string(T&, const DocumentNode&, ValueContext&)> parse) {
        m_type.childElement = [parse](Component& c, const DocumentNode& node, ValueContext& ctx) {
            return parse(static_cast<T&>(c), node, ctx);
        };
    }

    // A by-name handler with no argument or with arguments convertible from MessageArg.
    template <class M, class... A>
    requires std::is_base_of_v<M, T>
    void Message(std::string name, void (M::*fn)(A...)) {
        // Registering a name again replaces its handler, so a derived class overrides a base's
        // entry by describing its own after the base's.
        m_type.messages[std::move(name)] = [fn](Component& c, std::span<const MessageArg> args) {
            Call<M>(static_cast<M&>(static_cast<T&>(c)), fn, args, std::index_sequence_for<A...>{});
        };
    }

private:
    template <class M, class... A, std::size_t... I>
    static void Call(M& target, void (M::*fn)(A...), std::span<const MessageArg> args,
                     std::index_sequence<I...>) {
        // Decayed copies give the converted arguments storage for the length of the call, so a
        // handler taking const std::string& has something to bind to.
        std::tuple<std::decay_t<A>...> values{};
        bool ok = true;
        static const MessageArg kNone{};
        ((ok = ok && detail::FromMessageArg(I < args.size() ? args[I] : kNone, std::get<I>(values))), ...);
        if (!ok) {
            Log::Error("message argument of the wrong kind for " + std::string(T::TypeName()));
            return;
        }
        (target.*fn)(std::get<I>(values)...);
    }

    // Keeps names unique. A parameter described again takes the old one's place in the list: after
    // base entries a and b, a derived a leaves the order a, b.
    void Replace(ParamInfo info) {
        for (auto& p : m_type.params)
            if (p.name == info.name) {
                p = std::move(info);
                return;
            }
        m_type.params.push_back(std::move(info));
    }

    ComponentType& m_type;
};

template <class T>
const ComponentType& ComponentRegistry::Of() {
    // The function-local static makes this run once, on first use. Describe must not call Of<T>()
    // for its own T, since that would re-enter the initialisation.
    static const ComponentType* s_type = [] {
        if (const ComponentType* existing = FindType(typeid(T))) return existing;
        ComponentType type;
        type.name = std::string(T::TypeName());
        type.type = typeid(T);
        type.create = [] { return std::unique_ptr<Component>(new T()); };
        type.callbacks = T::CallbackMask();
        TypeDescriber<T> describer(type);
        // A class without a Describe that accepts TypeDescriber<T>& is still registered, with no
        // parameters or messages.
        if constexpr (requires { T::Describe(describer); }) T::Describe(describer);
        // Add comes last because type is moved away here and has to be complete by then.
        return static_cast<const ComponentType*>(Add(std::move(type)));
    }();
    return *s_type;
}

namespace detail {
template <class C>
C* ComponentOn(SceneObject& object) {
    Component* found = FindComponentIf(object, [](Component* c) { return As<C>(c) != nullptr; });
    return found ? As<C>(found) : nullptr;
}
}  // namespace detail

}  // namespace engine
