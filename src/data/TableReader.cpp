#include "data/TableReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Utf8.h"
#include "engine/core/ValueText.h"

namespace VornQel::TableReader {
namespace {

// The blanks around a table value: spaces, tabs and line ends.
constexpr std::string_view kBlanks = " \t\r\n";

// A short, printable, quoted excerpt of a bad value, followed by what is wrong with it.
std::string Bad(std::string_view value, std::string_view what) {
    std::string out = "\"";
    for (char c : value.substr(0, 24)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (value.size() > 24) out += "...";
    out += "\" ";
    out += what;
    return out;
}

// Elements counted from the document: the root element is at level 1.
int LevelOf(pugi::xml_node node) {
    int level = 0;
    for (; node && node.type() != pugi::node_document; node = node.parent()) ++level;
    return level;
}

// Hands every element below `top` to `visit` in document order until it answers true. The walk follows
// parent and sibling links instead of recursing, so no document can exhaust the stack; an element
// nested deeper than kMaxDepth fails the load, as nothing the game stores nests that deep.
// `table` names the document in the error, when known.
template <class Visit>
void Walk(const pugi::xml_node& top, Visit visit, std::string_view table = {}) {
    int level = LevelOf(top) + 1;
    pugi::xml_node n = top.first_child();
    while (n) {
        if (n.type() == pugi::node_element) {
            if (level > kMaxDepth)
                throw TableLoadError((table.empty() ? std::string() : std::string(table) + ": ") +
                                     "the document nests elements deeper than " + std::to_string(kMaxDepth) +
                                     " levels");
            if (visit(n)) return;
            if (n.first_child()) {
                n = n.first_child();
                ++level;
                continue;
            }
        }
        // Up to the nearest ancestor below `top` that has a next sibling.
        while (!n.next_sibling()) {
            n = n.parent();
            if (--level, n == top) return;
        }
        n = n.next_sibling();
    }
}

void Collect(const pugi::xml_node& node, const char* name, std::vector<pugi::xml_node>& out) {
    Walk(node, [&](const pugi::xml_node& e) {
        if (std::string_view(e.name()) == name) out.push_back(e);
        return false;
    });
}

pugi::xml_node FindFirst(const pugi::xml_node& node, const char* name) {
    pugi::xml_node found;
    Walk(node, [&](const pugi::xml_node& e) {
        if (std::string_view(e.name()) == name) found = e;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

void Parse(pugi::xml_document& doc, std::string_view text, std::string_view table) {
    if (!engine::IsValidUtf8(text))
        throw TableLoadError(std::string(table) + ": the document is not UTF-8 text");
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result || !doc.document_element())
        throw TableLoadError(std::string(table) + ": the document is not well-formed XML (" +
                             result.description() + " at offset " + std::to_string(result.offset) + ")");
    Walk(
        doc, [](const pugi::xml_node&) { return false; }, table);
}

std::vector<pugi::xml_node> AllElements(const pugi::xml_node& node, const char* name) {
    std::vector<pugi::xml_node> out;
    Collect(node, name, out);
    return out;
}

pugi::xml_node FirstElement(const pugi::xml_node& node, const char* name) { return FindFirst(node, name); }

pugi::xml_node RequiredChild(const pugi::xml_node& node, const char* name) {
    pugi::xml_node child = node.child(name);
    if (!child)
        throw TableLoadError(std::string(node.name()) + ": the required element <" + name + "> is missing");
    return child;
}

pugi::xml_node RequiredElement(const pugi::xml_node& node, const char* name) {
    pugi::xml_node found = FindFirst(node, name);
    if (!found) throw TableLoadError(std::string("the required element <") + name + "> is missing");
    return found;
}

std::string Text(const pugi::xml_node& node, const char* attribute) {
    return node.attribute(attribute).value();  // "" when absent
}

bool Has(const pugi::xml_node& node, const char* attribute) {
    return static_cast<bool>(node.attribute(attribute));
}

void Fail(const pugi::xml_node& node, const char* attribute, std::string_view what) {
    throw TableLoadError("<" + std::string(node.name()) + "> attribute \"" + attribute +
                         "\": " + std::string(what));
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    text = engine::Trim(text, kBlanks);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = engine::Trim(text, kBlanks);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Infinity and NaN are no table values: they would poison every sum they enter.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::int32_t Int(const pugi::xml_node& node, const char* attribute) {
    const std::string text = Text(node, attribute);
    auto v = ParseInteger(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        Fail(node, attribute, Bad(text, "is not a whole number"));
    return static_cast<std::int32_t>(*v);
}

std::uint16_t UInt16(const pugi::xml_node& node, const char* attribute) {
    const std::string text = Text(node, attribute);
    auto v = ParseInteger(text);
    if (!v || *v < 0 || *v > 65535) Fail(node, attribute, Bad(text, "is not a number from 0 to 65535"));
    return static_cast<std::uint16_t>(*v);
}

float Float(const pugi::xml_node& node, const char* attribute) {
    const std::string text = Text(node, attribute);
    auto v = ParseFloat(text);
    if (!v) Fail(node, attribute, Bad(text, "is not a number"));
    return *v;
}

NumberSection<float> FloatRange(const pugi::xml_node& node, const char* attribute) {
    const std::string text = Text(node, attribute);
    auto parts = Split(text, '-');
    if (parts.size() < 2) Fail(node, attribute, Bad(text, "is not a range a-b"));
    auto l = ParseFloat(parts[0]);
    auto r = ParseFloat(parts[1]);
    if (!l || !r) Fail(node, attribute, Bad(text, "is not a range of numbers"));
    return {*l, *r};
}

NumberSection<int> IntRange(const pugi::xml_node& node, const char* attribute) {
    const std::string text = Text(node, attribute);
    auto parts = Split(text, '-');
    if (parts.size() < 2) Fail(node, attribute, Bad(text, "is not a range a-b"));
    auto l = ParseInteger(parts[0]);
    auto r = ParseInteger(parts[1]);
    auto fits = [](const std::optional<std::int64_t>& v) {
        return v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max();
    };
    if (!fits(l) || !fits(r)) Fail(node, attribute, Bad(text, "is not a range of whole numbers"));
    return {static_cast<int>(*l), static_cast<int>(*r)};
}

namespace {

// Pieces between ',' each parsed by `parse` (empty on failure); any bad piece fails the load.
template <class T, class ParsePiece>
std::vector<T> List(const pugi::xml_node& node, const char* attribute, ParsePiece parse,
                    std::string_view what) {
    const std::string text = Text(node, attribute);
    std::vector<T> out;
    for (std::string_view piece : Split(text, ',')) {
        std::optional<T> v = parse(piece);
        if (!v) Fail(node, attribute, Bad(text, what));
        out.push_back(*v);
    }
    return out;
}

template <class T>
std::optional<T> IntegerIn(std::string_view piece) {
    auto v = ParseInteger(piece);
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(*v);
}

}  // namespace

std::vector<int> IntList(const pugi::xml_node& node, const char* attribute) {
    return List<int>(node, attribute, IntegerIn<int>, "is not a list of whole numbers");
}

std::vector<float> FloatList(const pugi::xml_node& node, const char* attribute) {
    return List<float>(node, attribute, ParseFloat, "is not a list of numbers");
}

std::vector<std::uint16_t> UInt16List(const pugi::xml_node& node, const char* attribute) {
    return List<std::uint16_t>(node, attribute, IntegerIn<std::uint16_t>,
                               "is not a list of numbers from 0 to 65535");
}

}  // namespace VornQel::TableReader
