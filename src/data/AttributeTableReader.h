#pragma once
// What the special-attribute and team talent loaders share: the effect list of an attribute and the
// making of a kind's record, which reaches its DataConf field only once it has been read whole.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "combat/SpecialAttribute.h"
#include "data/TableReader.h"

namespace VornQel::AttributeTableReader {

// One entry per SpecialEffect element below the attribute, in order; empty, not absent, when none.
inline std::vector<SpecialAttribute::SpecialAttributeEffectData> Effects(const TableReader::Node& attribute) {
    static constexpr std::string_view kNames[] = {"type", "bufferCount"};
    std::vector<SpecialAttribute::SpecialAttributeEffectData> effects;
    TableReader::EachElement(attribute, "SpecialEffect", [&](const TableReader::Node& e) {
        const TableReader::Attributes a(e, kNames);
        SpecialAttribute::SpecialAttributeEffectData effect;
        effect.type = static_cast<SpecialAttribute::SpecialAttributeEffectType>(a.Int("type"));
        effect.bufferCount = a.Int("bufferCount");
        effects.push_back(effect);
    });
    return effects;
}

// A kind's record read whole, and what stores it in the kind's field.
template <class Base>
struct Parsed {
    using element_type = Base;
    std::shared_ptr<Base> record;  // null for an index that names no kind
    void* field = nullptr;
    void (*store)(void* field, const std::shared_ptr<Base>& record) = nullptr;

    void Store() const { store(field, record); }
};

// Makes a record of the field's class and fills it; a fill that fails leaves the field untouched.
template <class Base, class T, class Fill>
Parsed<Base> Make(std::shared_ptr<const T>& field, Fill fill) {
    auto record = std::make_shared<T>();
    fill(*record);
    return {record, &field, [](void* to, const std::shared_ptr<Base>& made) {
                *static_cast<std::shared_ptr<const T>*>(to) = std::static_pointer_cast<T>(made);
            }};
}

// Reads the Attribute elements into `table`: the kind's record from readKind (skipped
// when it makes none), its common fields, then its table entry and its kind's field. `names` are every
// name an Attribute element of the table may carry. A repeated kind fails the load with `what` + its name.
template <class Type, class Table, class ReadKind, class KindName>
void ReadKinds(const std::vector<TableReader::Node>& attributes, std::span<const std::string_view> names,
               Table& table, ReadKind readKind, KindName kindName, const std::string& what) {
    using Base = typename std::invoke_result_t<ReadKind&, Type, const TableReader::Attributes&>::element_type;
    table.Reserve(table.Size() + attributes.size());
    for (const TableReader::Node& node : attributes) {
        const TableReader::Attributes a(node, names);
        const auto type = static_cast<Type>(a.Int("index"));
        // The texts cannot fail, so they are taken here, in the order documents write them, and the
        // numbers still fail as they always did.
        const std::string_view name = a.Text("name");
        std::string_view iconFileName;
        if constexpr (requires(Base & base) { base.iconFileName; }) iconFileName = a.Text("iconFileName");
        const std::string_view description = a.Text("description");
        auto effects = Effects(node);
        auto parsed = readKind(type, a);
        if (!parsed.record) continue;
        auto& record = *parsed.record;
        record.type = type;
        record.name = name;
        if constexpr (requires { record.iconFileName; }) record.iconFileName = iconFileName;
        record.description = description;
        record.effects = std::move(effects);
        if (!table.Add(type, parsed.record)) throw TableLoadError(what + kindName(type) + " occurs twice");
        // Only a record that was read whole and entered the table becomes the kind's record.
        parsed.Store();
    }
}

}  // namespace VornQel::AttributeTableReader
