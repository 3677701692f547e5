#pragma once
// The reading rules every table loader shares: the text is one XML document; elements are taken in
// document order; an absent attribute reads as the empty text; an empty or malformed number, a missing
// required child or a duplicate key ends the load with a TableLoadError that reaches the caller.
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/NumberSection.h"

namespace VornQel {

class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace TableReader {

// The deepest element nesting a document may have (the root element is level 1). Deeper documents fail
// to parse, and the element searches below refuse to walk past it.
constexpr int kMaxDepth = 256;

// Parses the whole text; a text that is not a well-formed document with a root element, or that nests
// deeper than kMaxDepth, fails.
void Parse(pugi::xml_document& doc, std::string_view text, std::string_view table);

// Every element of that name anywhere below `node`, in document order.
std::vector<pugi::xml_node> AllElements(const pugi::xml_node& node, const char* name);
// The first element of that name anywhere below `node`, in document order; empty when none.
pugi::xml_node FirstElement(const pugi::xml_node& node, const char* name);
// The first direct child element of that name; fails the load when absent.
pugi::xml_node RequiredChild(const pugi::xml_node& node, const char* name);
// The first element of that name anywhere below; fails the load when absent.
pugi::xml_node RequiredElement(const pugi::xml_node& node, const char* name);

std::string Text(const pugi::xml_node& node, const char* attribute);
bool Has(const pugi::xml_node& node, const char* attribute);
std::int32_t Int(const pugi::xml_node& node, const char* attribute);
std::uint16_t UInt16(const pugi::xml_node& node, const char* attribute);
float Float(const pugi::xml_node& node, const char* attribute);
// "a-b": split at every '-', the first two pieces are the bounds, further pieces are ignored.
NumberSection<float> FloatRange(const pugi::xml_node& node, const char* attribute);
NumberSection<int> IntRange(const pugi::xml_node& node, const char* attribute);
// Integers separated by ','.
std::vector<int> IntList(const pugi::xml_node& node, const char* attribute);
// Numbers separated by ','; every piece must parse, so an empty piece fails the load.
std::vector<float> FloatList(const pugi::xml_node& node, const char* attribute);
std::vector<std::uint16_t> UInt16List(const pugi::xml_node& node, const char* attribute);

// The number parsers behind the attribute reads; empty on an empty or malformed text.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

[[noreturn]] void Fail(const pugi::xml_node& node, const char* attribute, std::string_view what);

}  // namespace TableReader
}  // namespace VornQel
