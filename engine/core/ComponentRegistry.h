#pragma once
// Component types by name and by C++ type: their registered parameters (what asset documents set and
// what instantiation copies), their by-name message handlers, and which per-frame callbacks they have.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Message.h"

namespace engine {

class Component;
class SceneObject;

// Maps originals to their copies while a hierarchy is instantiated.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { m_map[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = m_map.find(original);
        return it == m_map.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

// What a parameter parser may ask of the document being loaded.
class ValueContext {
public:
    virtual ~ValueContext() = default;
    // "@A/B" paths inside the document; nullptr when there is no such object.
    virtual SceneObject* ResolveObject(std::string_view path) = 0;
    // A template resource by path (dormant, never woken); nullptr when missing.
    virtual SceneObject* LoadTemplate(std::string_view path) = 0;
};

struct ParamInfo {
    std::string name;
    // Empty text on success, else what was wrong with the value.
    std::function<std::string(Component&, std::string_view, ValueContext&)> parse;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

// An element of an asset document, for components whose data nests (animation clips and their events).
struct DocumentNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<DocumentNode> children;
    int line = 0;

    const std::string* Attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
};

using MessageHandler = std::function<void(Component&, std::span<const MessageArg>)>;

enum CallbackFlags : unsigned {
    kHasUpdate = 1u << 0,
    kHasFixedUpdate = 1u << 1,
    kHasLateUpdate = 1u << 2,
    kHasOnGUI = 1u << 3,
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<ParamInfo> params;
    std::unordered_map<std::string, MessageHandler> messages;
    unsigned callbacks = 0;
    // Whether this type's components are a given type (keyed by detail::TypeKey), learnt at the first
    // lookup by that type: lookups would otherwise pay a dynamic_cast for every component they pass.
    mutable std::vector<std::pair<const void*, bool>> casts;
    // Reads child elements of the component's element; empty text on success.
    std::function<std::string(Component&, const DocumentNode&, ValueContext&)> childElement;

    const ParamInfo* FindParam(std::string_view paramName) const;
    const MessageHandler* FindMessage(const std::string& message) const;
};

template <class T>
class TypeDescriber;

class ComponentRegistry {
public:
    template <class T>
    static const ComponentType& Of();
    static const ComponentType* Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    static ComponentType* Add(ComponentType type);
    static const ComponentType* FindType(std::type_index type);
};

}  // namespace engine
