#pragma once
// The reading rules every table loader shares: the text is one XML document; elements are taken in
// document order; an absent attribute reads as the empty text; an empty or malformed number, a missing
// required child or a duplicate key ends the load with a TableLoadError that reaches the caller.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/NumberSection.h"
#include "data/TableScan.h"
#include "engine/core/InlineList.h"

namespace VornQel {

class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace TableReader {

// The deepest element nesting a document may have (the root element is level 1). Deeper documents fail
// to parse, and the element searches below refuse to walk past it.
constexpr int kMaxDepth = 256;

// An element of a parsed table: of the general document, or of the narrow form's scan (TableScan.h).
// The reads below take either and read both alike.
class Node {
public:
    Node() = default;
    Node(const pugi::xml_node& node) : m_xml(node) {}  // NOLINT: a general element is a table element
    Node(const TableScan& scan, std::uint32_t element) : m_scan(&scan), m_element(element) {}

    explicit operator bool() const { return m_scan != nullptr || static_cast<bool>(m_xml); }
    std::string_view Name() const { return m_scan ? Scanned().name : std::string_view(m_xml.name()); }
    // The first value of that attribute, null when the element has none.
    const char* Value(std::string_view attribute) const;
    // The same with its length; false when the element has none.
    bool Find(std::string_view attribute, std::string_view& value) const;
    // Every attribute's name and value in document order, to visit(std::string_view, const char*).
    template <class Visit>
    void EachAttribute(Visit visit) const {
        if (m_scan) {
            for (const TableScan::Attribute& a : m_scan->AttributesOf(Scanned()))
                visit(a.name, a.value.data());
            return;
        }
        for (pugi::xml_attribute a = m_xml.first_attribute(); a; a = a.next_attribute())
            visit(std::string_view(a.name()), a.value());
    }
    // The general document's element; empty for a scanned one.
    const pugi::xml_node& Xml() const { return m_xml; }
    const TableScan* Scan() const { return m_scan; }
    std::uint32_t ScannedIndex() const { return m_element; }
    // The scanned element; only for a node of a scan.
    const TableScan::Element& Scanned() const { return m_scan->Elements()[m_element]; }

private:
    pugi::xml_node m_xml;
    const TableScan* m_scan = nullptr;
    std::uint32_t m_element = 0;
};

// A parsed table: the narrow form's scan when the text has that form, else the general document.
class Document {
public:
    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    // Hands the scan's buffers back for the next document of this thread.
    ~Document();

    Node Root() const {
        if (m_scanned) return Node(*m_scan, 0);
        return m_xml ? Node(m_xml->document_element()) : Node();
    }
    bool Scanned() const { return m_scanned; }
    // The scan, with buffers a document before it on this thread left, so that a load allocates
    // nothing for it.
    TableScan& Scan();

    // Whether texts of the narrow form are scanned; off, every text takes the general parse, which the
    // tests compare the scan with.
    struct Statics {
        bool scanNarrowForm = true;
    };
    static Statics s_statics;
    static void ResetStatics() { s_statics = {}; }

private:
    friend void Parse(Document& doc, std::string_view text, std::string_view table);
    friend std::vector<Node> ParseRecords(Document& doc, std::string_view text, std::string_view table,
                                          const char* name);

    std::optional<pugi::xml_document> m_xml;  // made only for a text outside the narrow form
    std::unique_ptr<TableScan> m_scan;
    bool m_scanned = false;
};

inline Document::Statics Document::s_statics;

// Parses the whole text; a text that is not a well-formed document with a root element, or that nests
// deeper than kMaxDepth, fails.
void Parse(pugi::xml_document& doc, std::string_view text, std::string_view table);

namespace detail {

// Elements counted from the document: the root element is at level 1.
int LevelOf(pugi::xml_node node);
// Fails the load for a document nested deeper than kMaxDepth; `table` names it, when known.
[[noreturn]] void TooDeep(std::string_view table);

// Hands every node below `top` (elements, and text, comments and the like) and its level to `visit` in
// document order until it answers true. pugixml's own walk follows the links inside the library, without
// recursing, so no document can exhaust the stack; an element nested deeper than kMaxDepth fails the load, as
// nothing the game stores nests that deep. `table` names the document in the error, when known.
template <class Visit>
void Walk(const pugi::xml_node& top, Visit visit, std::string_view table = {}) {
    class Walker : public pugi::xml_tree_walker {
    public:
        Walker(Visit& visit, int level) : m_visit(visit), m_level(level) {}
        bool for_each(pugi::xml_node& node) override {
            const int level = m_level + depth();
            if (level > kMaxDepth && node.type() == pugi::node_element) {
                m_tooDeep = true;
                return false;
            }
            return !m_visit(node, level);
        }
        bool TooDeep() const { return m_tooDeep; }

    private:
        Visit& m_visit;
        int m_level;  // of the nodes right below `top`
        bool m_tooDeep = false;
    };
    pugi::xml_node from = top;
    Walker walker(visit, LevelOf(top) + 1);
    from.traverse(walker);
    if (walker.TooDeep()) detail::TooDeep(table);
}

// Whether the node is an element of that name; the name is compared first, as most nodes differ there.
inline bool IsElement(const pugi::xml_node& node, const char* name) {
    const char* own = node.name();
    return own[0] == name[0] && std::strcmp(own, name) == 0 && node.type() == pugi::node_element;
}

// Checks the text and parses it into `doc`, failing as Parse does.
void Load(pugi::xml_document& doc, std::string_view text, std::string_view table);

}  // namespace detail

// Hands every element of that name anywhere below `node` to `visit`, in document order.
template <class Visit>
void EachElement(const pugi::xml_node& node, const char* name, Visit visit) {
    detail::Walk(node, [&](const pugi::xml_node& e, int) {
        if (detail::IsElement(e, name)) visit(e);
        return false;
    });
}

// Parse, handing every node below the root element to `visit` on the same walk that checks the nesting;
// the load fails before the caller reads anything, as with Parse.
template <class Visit>
void Parse(pugi::xml_document& doc, std::string_view text, std::string_view table, Visit visit) {
    detail::Load(doc, text, table);
    // The root element is the first element of the document; whatever follows it is not its content.
    int roots = 0;
    detail::Walk(
        doc,
        [&](const pugi::xml_node& node, int level) {
            if (level == 1)
                roots += node.type() == pugi::node_element ? 1 : 0;
            else if (roots == 1)
                visit(node);
            return false;
        },
        table);
}

// Parse, giving every element of that name below the root element, in document order: what AllElements
// of the root element gives after Parse, on one walk.
std::vector<pugi::xml_node> ParseRecords(pugi::xml_document& doc, std::string_view text,
                                         std::string_view table, const char* name);

// Parse and ParseRecords into a Document: the narrow form's scan when the text has that form, else the
// general parse above, with its checks and errors.
void Parse(Document& doc, std::string_view text, std::string_view table);
std::vector<Node> ParseRecords(Document& doc, std::string_view text, std::string_view table,
                               const char* name);

// Every element of that name anywhere below `node`, in document order.
std::vector<pugi::xml_node> AllElements(const pugi::xml_node& node, const char* name);
// The first element of that name anywhere below `node`, in document order; empty when none.
pugi::xml_node FirstElement(const pugi::xml_node& node, const char* name);
// The first direct child element of that name; fails the load when absent.
pugi::xml_node RequiredChild(const pugi::xml_node& node, const char* name);
// The first element of that name anywhere below; fails the load when absent.
pugi::xml_node RequiredElement(const pugi::xml_node& node, const char* name);

// The searches above on a table element of either kind.
std::vector<Node> AllElements(const Node& node, const char* name);
// How many elements of that name are below `node`: room to make before EachElement hands them over.
std::size_t CountElements(const Node& node, const char* name);
Node FirstElement(const Node& node, const char* name);
Node RequiredChild(const Node& node, const char* name);
Node RequiredElement(const Node& node, const char* name);
// Hands every element below `node` to `visit`, in document order.
template <class Visit>
void EachElement(const Node& node, Visit visit) {
    if (const TableScan* scan = node.Scan()) {
        const std::uint32_t end = scan->Elements()[node.ScannedIndex()].end;
        for (std::uint32_t i = node.ScannedIndex() + 1; i < end; ++i) visit(Node(*scan, i));
        return;
    }
    detail::Walk(node.Xml(), [&](const pugi::xml_node& e, int) {
        if (e.type() == pugi::node_element) visit(Node(e));
        return false;
    });
}
template <class Visit>
void EachElement(const Node& node, const char* name, Visit visit) {
    const std::string_view wanted(name);
    EachElement(node, [&](const Node& e) {
        if (SameName(e.Name(), wanted)) visit(e);
    });
}

std::string Text(const Node& node, const char* attribute);
// The value in place in the document, "" when absent; valid while the document is.
std::string_view TextView(const Node& node, const char* attribute);
bool Has(const Node& node, const char* attribute);
std::int32_t Int(const Node& node, const char* attribute);
std::uint16_t UInt16(const Node& node, const char* attribute);
float Float(const Node& node, const char* attribute);
// "a-b": split at every '-', the first two pieces are the bounds, further pieces are ignored.
NumberSection<float> FloatRange(const Node& node, const char* attribute);
NumberSection<int> IntRange(const Node& node, const char* attribute);
// Integers separated by ','.
std::vector<int> IntList(const Node& node, const char* attribute);
// Numbers separated by ','; every piece must parse, so an empty piece fails the load.
std::vector<float> FloatList(const Node& node, const char* attribute);
std::vector<std::uint16_t> UInt16List(const Node& node, const char* attribute);

// The number parsers behind the attribute reads; empty on an empty or malformed text.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

[[noreturn]] void Fail(const Node& node, std::string_view attribute, std::string_view what);

// The reads above on a value already in hand: `text` is the attribute's value ("" when absent), `node`
// and `attribute` name it in the error. Both the reads by name and Attributes come here, so the two read
// a value alike.
namespace Value {
std::int32_t Int(const Node& node, std::string_view attribute, std::string_view text);
std::uint16_t UInt16(const Node& node, std::string_view attribute, std::string_view text);
float Float(const Node& node, std::string_view attribute, std::string_view text);
NumberSection<float> FloatRange(const Node& node, std::string_view attribute, std::string_view text);
NumberSection<int> IntRange(const Node& node, std::string_view attribute, std::string_view text);
// The same with the common forms of "a-b" read in place first, to the same values; any other text takes
// the reads above, errors and all.
NumberSection<float> QuickFloatRange(const Node& node, std::string_view attribute, std::string_view text);
NumberSection<int> QuickIntRange(const Node& node, std::string_view attribute, std::string_view text);
std::vector<int> IntList(const Node& node, std::string_view attribute, std::string_view text);
std::vector<float> FloatList(const Node& node, std::string_view attribute, std::string_view text);
std::vector<std::uint16_t> UInt16List(const Node& node, std::string_view attribute, std::string_view text);
// The common forms read straight from the NUL-ended value: a whole number of at most nine digits, or a
// decimal [-]digits[.digits] of at most seven digits. False for anything else, blanks included, which
// the reads above then take, errors and all.
// In line: they take most values, and a call costs about as much as the reading.
inline bool QuickInt(const char* value, std::int32_t& out) {
    // Nine digits at most, counted once at the end: a longer text wraps the unsigned sum and is
    // refused all the same.
    const bool negative = *value == '-';
    const char* p = value + (negative ? 1 : 0);
    const char* const start = p;
    std::uint32_t digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
    const auto count = p - start;
    if (*p != '\0' || count == 0 || count > 9) return false;
    out = negative ? -static_cast<std::int32_t>(digits) : static_cast<std::int32_t>(digits);
    return true;
}

inline bool QuickFloat(const char* value, float& out) {
    // PlainDecimal's form and result, in one pass up to the NUL. The digits are counted once at the
    // end: a longer text wraps the sum, which is unsigned, and is refused all the same.
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const bool negative = *value == '-';
    const char* p = value + (negative ? 1 : 0);
    const char* const start = p;
    std::uint32_t digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
    const auto whole = p - start;
    if (whole == 0) return false;
    std::ptrdiff_t fraction = 0;
    if (*p == '.') {
        const char* const point = ++p;
        for (; *p >= '0' && *p <= '9'; ++p) digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
        fraction = p - point;
        if (fraction == 0) return false;
    }
    if (*p != '\0' || whole + fraction > 7) return false;
    out = static_cast<float>(digits) / kPowers[fraction];
    if (negative) out = -out;
    return true;
}

}  // namespace Value

// One element's attributes, read by name without searching them all for every value. On a scanned
// element the reads follow the element's own attributes: a read mostly names the one after the last
// read's, which costs one comparison. On an element of the general document each attribute whose name is
// in `names` keeps its value in one walk over them, and the reads take it from there. `names` is the
// record's list, best in the order documents write them and the reads come; it must outlive the object.
// A repeated attribute reads its first value, as the lookup by name does; a name outside the list is
// looked up on the element.
class Attributes {
public:
    static constexpr std::size_t kMaxNames = 40;

    Attributes(const Node& node, std::span<const std::string_view> names);

    const TableReader::Node& Element() const { return m_node; }
    // The value in the document, "" when absent; valid while the document is.
    std::string_view Text(std::string_view name) const {
        const std::string_view* value = Find(name);
        return value ? *value : std::string_view();
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::int32_t Int(std::string_view name) const {
        const std::string_view* value = Find(name);
        std::int32_t out = 0;
        return value && Value::QuickInt(value->data(), out) ? out : Value::Int(m_node, name, ViewOf(value));
    }
    std::uint16_t UInt16(std::string_view name) const {
        const std::string_view* value = Find(name);
        std::int32_t out = 0;
        return value && Value::QuickInt(value->data(), out) && out >= 0 && out <= 65535
                   ? static_cast<std::uint16_t>(out)
                   : Value::UInt16(m_node, name, ViewOf(value));
    }
    float Float(std::string_view name) const {
        const std::string_view* value = Find(name);
        float out = 0;
        return value && Value::QuickFloat(value->data(), out) ? out
                                                              : Value::Float(m_node, name, ViewOf(value));
    }
    NumberSection<float> FloatRange(std::string_view name) const {
        return Value::QuickFloatRange(m_node, name, Text(name));
    }
    NumberSection<int> IntRange(std::string_view name) const {
        return Value::QuickIntRange(m_node, name, Text(name));
    }
    std::vector<int> IntList(std::string_view name) const;
    std::vector<float> FloatList(std::string_view name) const;
    std::vector<std::uint16_t> UInt16List(std::string_view name) const;
    // The same into a record's own list, which it replaces: no list to move in afterwards.
    void IntList(std::string_view name, std::vector<int>& into) const;
    void FloatList(std::string_view name, std::vector<float>& into) const;
    void UInt16List(std::string_view name, std::vector<std::uint16_t>& into) const;
    // The same into a list held in the record: a list of up to N values allocates nothing.
    template <std::size_t N>
    void IntList(std::string_view name, engine::InlineList<int, N>& into) const {
        GatherInto(name, into);
    }
    template <std::size_t N>
    void FloatList(std::string_view name, engine::InlineList<float, N>& into) const {
        GatherInto(name, into);
    }
    template <std::size_t N>
    void UInt16List(std::string_view name, engine::InlineList<std::uint16_t, N>& into) const {
        GatherInto(name, into);
    }

private:
    // Reads the list of that name: its values into `room` while they fit, every value into `spill` once
    // they do not; the number of values.
    std::size_t Gather(std::string_view name, std::span<int> room, std::vector<int>& spill) const;
    std::size_t Gather(std::string_view name, std::span<float> room, std::vector<float>& spill) const;
    std::size_t Gather(std::string_view name, std::span<std::uint16_t> room,
                       std::vector<std::uint16_t>& spill) const;
    template <class T, std::size_t N>
    void GatherInto(std::string_view name, engine::InlineList<T, N>& into) const {
        std::array<T, N> room{};
        std::vector<T> spill;
        const std::size_t count = Gather(name, std::span<T>(room), spill);
        if (count <= N)
            into.assign(room, count);
        else
            into.assign(spill.data(), spill.data() + spill.size());
    }

    static std::string_view ViewOf(const std::string_view* value) {
        return value ? *value : std::string_view();
    }
    // Text, NUL-ended even when absent.
    std::string_view EndedText(std::string_view name) const {
        const std::string_view* value = Find(name);
        return value ? *value : std::string_view("");
    }
    // The value of that name, null when the element has no such attribute.
    const std::string_view* Find(std::string_view name) const {
        if (m_scanned) {
            // The attribute after the last one read, unless that name came before it: then the first
            // of the two is the value. Only a name among those passed can have, which m_passed rules
            // out for most names.
            if (m_next < m_count && SameName(m_scanned[m_next].name, name)) {
                const std::uint64_t bit = NameBit(name);
                if (!(m_passed & bit) || !PassedOver(name)) {
                    m_passed |= bit;
                    return &m_scanned[m_next++].value;
                }
            }
            return SearchScanned(name);
        }
        // Reads mostly come in the list's order and name it with the same literal.
        if (m_next < m_names.size() && m_names[m_next].data() == name.data() &&
            m_names[m_next].size() == name.size())
            return Found(m_values[m_next++]);
        return Search(name);
    }
    const std::string_view* Found(const char* value) const {
        if (!value) return nullptr;
        m_found = value;
        return &m_found;
    }
    // A bit for a name, the same for equal names; the name is not empty.
    static std::uint64_t NameBit(std::string_view name) {
        const std::uint32_t first = static_cast<unsigned char>(name.front());
        const std::uint32_t last = static_cast<unsigned char>(name.back());
        const std::uint32_t mixed =
            (static_cast<std::uint32_t>(name.size()) | first << 8 | last << 16) * 0x9E3779B1u;
        return std::uint64_t{1} << (mixed >> 26);
    }
    // Whether a scanned attribute before m_next has that name.
    bool PassedOver(std::string_view name) const;
    const std::string_view* SearchScanned(std::string_view name) const;
    const std::string_view* Search(std::string_view name) const;

    TableReader::Node m_node;
    std::span<const std::string_view> m_names;
    // A scanned element's attributes; null for an element of the general document.
    const TableScan::Attribute* m_scanned = nullptr;
    std::uint32_t m_count = 0;
    // Where the next read most likely is: among the scanned attributes, or in `names`.
    mutable std::size_t m_next = 0;
    // The NameBit of every scanned attribute before m_next, and maybe others.
    mutable std::uint64_t m_passed = 0;
    // The general document's values, by the place of their names; null for none. The first
    // m_names.size() are set.
    std::array<const char*, kMaxNames> m_values;
    mutable std::string_view m_found;  // the last value read from the general element
};

}  // namespace TableReader
}  // namespace VornQel
