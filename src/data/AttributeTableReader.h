#pragma once
// What the special-attribute and team talent loaders share: the effect list of an attribute and the
// making of a kind's record, which reaches its DataConf field only once it has been read whole.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/SpecialAttribute.h"
#include "data/TableReader.h"
#include "data/TableRecords.h"

namespace VornQel::AttributeTableReader {

// One entry per SpecialEffect element below the attribute, in order; empty, not absent, when none.
inline std::vector<SpecialAttribute::SpecialAttributeEffectData> Effects(const TableReader::Node& attribute) {
    static constexpr std::string_view kNames[] = {"type", "bufferCount"};
    static constexpr std::string_view kEffect = "SpecialEffect";
    const auto read = [](const TableReader::Node& e) {
        const TableReader::Attributes a(e, kNames);
        SpecialAttribute::SpecialAttributeEffectData effect;
        effect.type = static_cast<SpecialAttribute::SpecialAttributeEffectType>(a.Int("type"));
        effect.bufferCount = a.Int("bufferCount");
        return effect;
    };
    std::vector<SpecialAttribute::SpecialAttributeEffectData> effects;
    if (const TableReader::TableScan* scan = attribute.Scan()) {
        // Counted first, so that the list is allocated once.
        const std::span<const TableReader::TableScan::Element> elements = scan->Elements();
        const std::uint32_t first = attribute.ScannedIndex() + 1;
        const std::uint32_t end = elements[attribute.ScannedIndex()].end;
        std::size_t count = 0;
        for (std::uint32_t i = first; i < end; ++i) count += TableReader::SameName(elements[i].name, kEffect);
        if (count == 0) return effects;
        effects.reserve(count);
        for (std::uint32_t i = first; i < end; ++i)
            if (TableReader::SameName(elements[i].name, kEffect)) effects.push_back(read({*scan, i}));
        return effects;
    }
    TableReader::EachElement(attribute, "SpecialEffect",
                             [&](const TableReader::Node& e) { effects.push_back(read(e)); });
    return effects;
}

// A kind's record read whole, and what stores it in the kind's field.
template <class Base>
struct Parsed {
    using element_type = Base;
    std::shared_ptr<Base> record;  // null for an index that names no kind
    void* field = nullptr;
    void (*store)(void* field, const std::shared_ptr<const Base>& record) = nullptr;

    // `entered` is the record as the table holds it.
    void Store(const std::shared_ptr<const Base>& entered) const { store(field, entered); }
};

// Makes a record of the field's class and fills it; a fill that fails leaves the field untouched.
template <class Base, class T, class Fill>
Parsed<Base> Make(TableRecords::Arena& arena, std::shared_ptr<const T>& field, Fill fill) {
    auto record = arena.Make<T>();
    fill(*record);
    // The field shares the table's record: one count more, and no copy of the pointer that is dropped.
    return {std::move(record), &field, [](void* to, const std::shared_ptr<const Base>& entered) {
                *static_cast<std::shared_ptr<const T>*>(to) = std::static_pointer_cast<const T>(entered);
            }};
}

// Reads the Attribute elements below `parent` into `table`: the kind's record from readKind (skipped
// when it makes none), its common fields, then its table entry and its kind's field. `names` are every
// name an Attribute element of the table may carry. A repeated kind fails the load with `what` + its name.
template <class Type, class Table, class ReadKind, class KindName>
void ReadKinds(const TableReader::Node& parent, std::span<const std::string_view> names, Table& table,
               ReadKind readKind, KindName kindName, const std::string& what) {
    using Base = typename std::invoke_result_t<ReadKind&, Type, const TableReader::Attributes&,
                                               TableRecords::Arena&>::element_type;
    // The table's records share their chunks.
    TableRecords::Arena arena;
    table.Reserve(table.Size() + TableReader::CountElements(parent, "Attribute"));
    TableReader::EachElement(parent, "Attribute", [&](const TableReader::Node& node) {
        const TableReader::Attributes a(node, names);
        const auto type = static_cast<Type>(a.Int("index"));
        // The texts cannot fail, so they are taken here, in the order documents write them, and the
        // numbers still fail as they always did.
        const std::string_view name = a.Text("name");
        std::string_view iconFileName;
        if constexpr (requires(Base & base) { base.iconFileName; }) iconFileName = a.Text("iconFileName");
        const std::string_view description = a.Text("description");
        auto effects = Effects(node);
        auto parsed = readKind(type, a, arena);
        if (!parsed.record) return;
        auto& record = *parsed.record;
        record.type = type;
        // The record is new and its texts empty: appending fills them without the checks of an assignment
        // for a text that overlaps its own.
        record.name.append(name);
        if constexpr (requires { record.iconFileName; }) record.iconFileName.append(iconFileName);
        record.description.append(description);
        record.effects = std::move(effects);
        if (!table.Add(type, std::move(parsed.record)))
            throw TableLoadError(what + kindName(type) + " occurs twice");
        // Only a record that was read whole and entered the table becomes the kind's record.
        parsed.Store(std::prev(table.end())->second);  // a new entry comes last
    });
}

}  // namespace VornQel::AttributeTableReader
