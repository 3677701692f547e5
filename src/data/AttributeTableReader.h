#pragma once
// What the special-attribute and team talent loaders share: the effect list of an attribute and the
// making of a kind's record, which reaches its DataConf field only once it has been read whole.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/SpecialAttribute.h"
#include "data/TableReader.h"

namespace VornQel::AttributeTableReader {

// One entry per SpecialEffect element below the attribute, in order; empty, not absent, when none.
inline std::vector<SpecialAttribute::SpecialAttributeEffectData> Effects(const pugi::xml_node& attribute) {
    std::vector<SpecialAttribute::SpecialAttributeEffectData> effects;
    for (const pugi::xml_node& e : TableReader::AllElements(attribute, "SpecialEffect")) {
        SpecialAttribute::SpecialAttributeEffectData effect;
        effect.type = static_cast<SpecialAttribute::SpecialAttributeEffectType>(TableReader::Int(e, "type"));
        effect.bufferCount = TableReader::Int(e, "bufferCount");
        effects.push_back(effect);
    }
    return effects;
}

// A kind's record read whole, and what stores it in the kind's field.
template <class Base>
struct Parsed {
    std::shared_ptr<Base> record;  // null for an index that names no kind
    std::function<void()> store;
};

// Makes a record of the field's class and fills it; a fill that fails leaves the field untouched.
template <class Base, class T, class Fill>
Parsed<Base> Make(std::shared_ptr<const T>& field, Fill fill) {
    auto record = std::make_shared<T>();
    fill(*record);
    return {record, [&field, record] { field = record; }};
}

// Reads every Attribute element below `parent` into `table`: the kind's record from readKind (skipped
// when it makes none), its common fields, then its table entry and its kind's field. A repeated kind
// fails the load with `what` + its name.
template <class Type, class Table, class ReadKind, class KindName>
void ReadKinds(const pugi::xml_node& parent, Table& table, ReadKind readKind, KindName kindName,
               const std::string& what) {
    for (const pugi::xml_node& node : TableReader::AllElements(parent, "Attribute")) {
        const auto type = static_cast<Type>(TableReader::Int(node, "index"));
        auto effects = Effects(node);
        auto parsed = readKind(type, node);
        if (!parsed.record) continue;
        auto& record = *parsed.record;
        record.type = type;
        record.name = TableReader::Text(node, "name");
        if constexpr (requires { record.iconFileName; })
            record.iconFileName = TableReader::Text(node, "iconFileName");
        record.description = TableReader::Text(node, "description");
        record.effects = std::move(effects);
        if (!table.Add(type, parsed.record)) throw TableLoadError(what + kindName(type) + " occurs twice");
        // Only a record that was read whole and entered the table becomes the kind's record.
        parsed.store();
    }
}

}  // namespace VornQel::AttributeTableReader
